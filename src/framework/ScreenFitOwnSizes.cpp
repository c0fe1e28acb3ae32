/*
 * Compares window sizes through Qt's rounding at a scale, and tracks the fit's asks. OwnSizes is
 * advanced by calls in the order of the window system's reports: asked, then configured, then
 * deciding and decided around each decision. own() accepts a size converted from the current ask
 * or the form. It also accepts the size before an answered ask, but only during the decision on
 * its configure. While a restore is due it accepts the last standing size.
 */
#include "framework/ScreenFitOwnSizes.h"

#include "framework/ScreenFitPlan.h"

#include <QtMath>

#include <utility>

namespace fit {

QSize convertedBack(QSize given, qreal ratio) {
    if (!given.isValid() || ratio <= 0) return given;
    // 405 at 1.25 gives 506.25, rounded 506, and back 404.8, rounded 405.
    const auto back = [ratio](int side) { return qRound(qRound(side * ratio) / ratio); };
    return {back(given.width()), back(given.height())};
}

bool convertedFrom(QSize size, QSize given, Conversion conversion) {
    if (conversion.pixelOff) return restoredFrom(size, given, conversion.ratio);
    return given.isValid() && size == convertedBack(given, conversion.ratio);
}

bool restoredFrom(QSize size, QSize given, qreal ratio) {
    if (!given.isValid()) return false;
    // At a fractional scale one pixel either way passes; at a whole scale only the exact size
    // does.
    const int rounding = fractional(ratio) ? 1 : 0;
    return qAbs(size.width() - given.width()) <= rounding &&
           qAbs(size.height() - given.height()) <= rounding;
}

void OwnSizes::asked(QSize asked, QSize before, bool answered) {
    client_ = asked;
    if (answered && before.isValid()) {
        former_ = before;
        configureDue_ = true;
        // A configure told before the ask is no answer to it, and one decided on now counts no
        // longer: the next one does.
        configureCame_ = formerCounts_ = false;
    }
}

void OwnSizes::forget() {
    client_ = former_ = stood_ = askedBack_ = QSize();
    configureDue_ = configureCame_ = formerCounts_ = restoreDue_ = false;
}

void OwnSizes::configured() {
    // A configure counts only while an answered ask awaits one; any other is ignored.
    if (std::exchange(configureDue_, false)) configureCame_ = true;
}

void OwnSizes::letGo() {
    restoreDue_ = true;
}

void OwnSizes::deciding() {
    // A configure that came makes former_ count for this one decision; decided then drops it.
    formerCounts_ = std::exchange(configureCame_, false);
}

void OwnSizes::decided(bool restoreAnswered) {
    if (std::exchange(formerCounts_, false)) former_ = QSize();
    if (restoreAnswered) restoreDue_ = false;
}

void OwnSizes::standsAt(QSize size) {
    stood_ = size;
}

bool OwnSizes::own(QSize size, QSize form, Conversion conversion) const {
    return convertedFrom(size, client_, conversion) || convertedFrom(size, form, conversion) ||
           (formerCounts_ && convertedFrom(size, former_, conversion)) ||
           (restoreDue_ && restoredFrom(size, stood_, conversion.ratio));
}

bool OwnSizes::askBack(QSize size, QSize form, Conversion conversion) {
    // The fit's exact size needs no ask. A size already asked back is refused, so Qt answering
    // with it again causes no second ask.
    if (!client_.isValid() || size == client_ || size == askedBack_ || !own(size, form, conversion))
        return false;
    askedBack_ = size;
    return true;
}

} // namespace fit
