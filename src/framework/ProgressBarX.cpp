/*
 * Keeps Min no greater than Max and Value held between them after every setter, and schedules a
 * repaint on each property change. paintEvent draws the background, a one-pixel edge unless Flat,
 * then the filled part one line at a time, then an optional number or percent label. Each filled
 * line is coloured by its position along the whole bar, not along the filled part.
 */
#include "framework/ProgressBarX.h"

#include "framework/Platform.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <limits>

// Back and fore colours start from the palette's button colours; the other properties take the
// member defaults.
ProgressBarX::ProgressBarX(QWidget* parent) : QWidget(parent) {
    backColor_ = palette().color(QPalette::Button);
    foreColor_ = palette().color(QPalette::ButtonText);
}

int ProgressBarX::clamp(int v) const {
    if (v > max_) v = max_;
    if (v < min_) v = min_;
    return v;
}

void ProgressBarX::setMin(int v) {
    min_ = v;
    // Raising Min above Max pulls Max up to it: Min 150 with Max 100 makes both 150, and Value is
    // then held at 150.
    if (max_ < min_) max_ = min_;
    value_ = clamp(value_);
    update();
}

void ProgressBarX::setMax(int v) {
    max_ = v;
    // Lowering Max below Min pulls Min down to it, the mirror of setMin.
    if (min_ > max_) min_ = max_;
    value_ = clamp(value_);
    update();
}

void ProgressBarX::setValue(int v) {
    v = clamp(v);
    // An unchanged value skips the repaint.
    if (v == value_) return;
    value_ = v;
    update();
}

void ProgressBarX::setValue(double v) {
    // NaN compares false against both limits, so it would reach the int conversion unchecked; it
    // is dropped here instead.
    if (std::isnan(v)) return;
    // Held between Min and Max before the conversion, so that any reading, however large,
    // gives a full (or empty) bar instead of overflowing the whole number.
    if (v > max_) v = max_;
    if (v < min_) v = min_;
    // 2.5 gives 2 and 3.5 gives 4; an infinity has already been held to Min or Max.
    setValue(static_cast<int>(std::nearbyint(v))); // default rounding: halves to even
}

void ProgressBarX::setMinColor(const QColor& c) {
    minColor_ = c;
    update();
}

void ProgressBarX::setMaxColor(const QColor& c) {
    maxColor_ = c;
    update();
}

void ProgressBarX::setSpecialEffect(int v) {
    effect_ = v;
    update();
}

void ProgressBarX::setShowNumber(bool on) {
    showNumber_ = on;
    update();
}

void ProgressBarX::setDirection(int v) {
    direction_ = v;
    update();
}

void ProgressBarX::setShowPercent(bool on) {
    showPercent_ = on;
    update();
}

void ProgressBarX::setBackColor(const QColor& c) {
    backColor_ = c;
    update();
}

void ProgressBarX::setForeColor(const QColor& c) {
    foreColor_ = c;
    update();
}

void ProgressBarX::Refresh() {
    // repaint draws at once, where the setters' update only schedules a paint.
    repaint();
}

void ProgressBarX::AboutBox() {
    Platform::get().message(QStringLiteral("ProgressBarX: a bar meter whose colour runs from "
                                           "MinColor to MaxColor with its value."),
                            QStringLiteral("About ProgressBarX"));
}

double ProgressBarX::filledShare() const {
    // Only Max equal to Min reaches here, since the setters keep Min no greater than Max; Value
    // then equals Min, so the share is 0 and the division by zero is avoided.
    if (max_ <= min_) return value_ > min_ ? 1.0 : 0.0;
    // Min 0, Max 200, Value 50 gives 0.25.
    return static_cast<double>(value_ - min_) / static_cast<double>(max_ - min_);
}

QColor ProgressBarX::colorAt(double share) const {
    if (share < 0) share = 0;
    if (share > 1) share = 1;
    // From (0,0,255) to (255,0,0) at share 0.5, red is 127.5 and blue 127.5, both rounded to 128.
    auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(mix(minColor_.red(), maxColor_.red()), mix(minColor_.green(), maxColor_.green()),
                  mix(minColor_.blue(), maxColor_.blue()));
}

void ProgressBarX::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect all = rect();
    p.fillRect(all, backColor_);

    const int edge = effect_ == Flat ? 0 : 1;
    QRect inner = all.adjusted(edge, edge, -edge, -edge);
    if (effect_ != Flat) {
        QColor light = palette().color(QPalette::Light);
        QColor dark = palette().color(QPalette::Dark);
        // Only Sunken puts the dark colour top-left; Raised and any other non-Flat value get the
        // light colour there.
        QColor topLeft = effect_ == Sunken ? dark : light;
        QColor bottomRight = effect_ == Sunken ? light : dark;
        p.setPen(topLeft);
        p.drawLine(all.topLeft(), all.topRight());
        p.drawLine(all.topLeft(), all.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(all.bottomLeft(), all.bottomRight());
        p.drawLine(all.topRight(), all.bottomRight());
    }

    const bool vertical = direction_ == BottomToTop || direction_ == TopToBottom;
    const int length = vertical ? inner.height() : inner.width();
    // Inner width 98 at share 0.25 gives 24.5, which lround takes away from zero to 25 lines.
    const int filled = static_cast<int>(std::lround(filledShare() * length));
    // Each column (row, for a vertical bar) takes the colour at its own share of the length.
    for (int i = 0; i < filled; ++i) {
        // Dividing by length - 1 gives the last line of a full bar exactly MaxColor; a single-line
        // bar takes share 0, avoiding a division by zero.
        const double share = length > 1 ? static_cast<double>(i) / (length - 1) : 0.0;
        p.setPen(colorAt(share));
        switch (direction_) {
        case RightToLeft:
            p.drawLine(inner.right() - i, inner.top(), inner.right() - i, inner.bottom());
            break;
        case BottomToTop:
            p.drawLine(inner.left(), inner.bottom() - i, inner.right(), inner.bottom() - i);
            break;
        case TopToBottom:
            p.drawLine(inner.left(), inner.top() + i, inner.right(), inner.top() + i);
            break;
        // LeftToRight and any unknown direction value fill from the left.
        default:
            p.drawLine(inner.left() + i, inner.top(), inner.left() + i, inner.bottom());
            break;
        }
    }

    if (showNumber_ || showPercent_) {
        QString label;
        // Percent wins when both flags are set and is worked from the share, so 0.25 shows 25%.
        if (showPercent_)
            label = QString::number(static_cast<int>(std::lround(filledShare() * 100))) + "%";
        else
            label = QString::number(value_);
        p.setPen(foreColor_);
        p.setFont(font());
        p.drawText(inner, Qt::AlignCenter, label);
    }
}
