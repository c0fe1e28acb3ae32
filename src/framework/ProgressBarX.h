#pragma once
// A bar meter: a bar that fills from one end over the share (Value - Min) / (Max - Min) of
// its length, each column of the filled part taking the colour found at the same share of
// the way from MinColor to MaxColor, so that a low reading is a short bar in MinColor and a
// full-scale reading runs from MinColor to MaxColor.
//
// Value is a whole number: a number given to it is rounded to the nearest whole number
// (halves to even) and held between Min and Max.

#include <QColor>
#include <QWidget>

class ProgressBarX : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Min READ min WRITE setMin)
    Q_PROPERTY(int Max READ max WRITE setMax)
    Q_PROPERTY(int Value READ value WRITE setValue)
    Q_PROPERTY(QColor MinColor READ minColor WRITE setMinColor)
    Q_PROPERTY(QColor MaxColor READ maxColor WRITE setMaxColor)
    Q_PROPERTY(int SpecialEffect READ specialEffect WRITE setSpecialEffect)
    Q_PROPERTY(bool ShowNumber READ showNumber WRITE setShowNumber)
    Q_PROPERTY(int Direction READ direction WRITE setDirection)
    Q_PROPERTY(bool ShowPercent READ showPercent WRITE setShowPercent)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QFont Font READ font WRITE setFont)

  public:
    // Edge drawn around the bar.
    enum Effect { Flat = 0, Sunken = 1, Raised = 2 };
    // The end the bar fills from.
    enum Fill { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    explicit ProgressBarX(QWidget* parent = nullptr);

    int min() const { return min_; }
    void setMin(int v);
    int max() const { return max_; }
    void setMax(int v);

    int value() const { return value_; }
    void setValue(int v);
    // Any number: rounded to the nearest whole number (halves to even), then held between
    // Min and Max. NaN leaves the value unchanged.
    void setValue(double v);

    QColor minColor() const { return minColor_; }
    void setMinColor(const QColor& c);
    QColor maxColor() const { return maxColor_; }
    void setMaxColor(const QColor& c);

    int specialEffect() const { return effect_; }
    void setSpecialEffect(int v);
    bool showNumber() const { return showNumber_; }
    void setShowNumber(bool on);
    int direction() const { return direction_; }
    void setDirection(int v);
    bool showPercent() const { return showPercent_; }
    void setShowPercent(bool on);

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& c);
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& c);

    // Redraws the bar now.
    void Refresh();
    // A short note on the control.
    void AboutBox();

    // The share of the bar that is filled, 0 to 1.
    double filledShare() const;
    // The colour at `share` (0 to 1) of the way from MinColor to MaxColor.
    QColor colorAt(double share) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int clamp(int v) const;

    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
    QColor minColor_{0, 0, 255};
    QColor maxColor_{0, 0, 255};
    int effect_ = Sunken;
    bool showNumber_ = false;
    int direction_ = LeftToRight;
    bool showPercent_ = false;
    QColor backColor_;
    QColor foreColor_;
};
