#pragma once
// A straight line from one corner of its rectangle to the opposite one; two of them draw the
// tick mark over a checklist's check-box column.

#include <QPainter>
#include <QWidget>

class DiagonalLine : public QWidget {
    Q_OBJECT
    // True: from the bottom left up to the top right; false: from the top left down.
    Q_PROPERTY(bool rising READ rising WRITE setRising)

  public:
    using QWidget::QWidget;

    bool rising() const { return rising_; }
    void setRising(bool rising) {
        rising_ = rising;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (rising_)
            painter.drawLine(r.bottomLeft(), r.topRight());
        else
            painter.drawLine(r.topLeft(), r.bottomRight());
    }

  private:
    bool rising_ = false;
};
