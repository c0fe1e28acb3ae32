#pragma once
// An option button whose caption wraps onto several lines beside its indicator, as captions
// longer than the button's width do. The caption stays one text (text() returns it as
// given); only its drawing wraps.

#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

class WrapRadioButton : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        const QRect indicator =
            style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        // The indicator stands level with the first line of the caption.
        option.rect.setHeight(qMin(height(), fontMetrics().height() + 4));
        painter.drawControl(QStyle::CE_RadioButton, option);
        QRect area = rect();
        area.setLeft(indicator.right() + 5);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
    }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
