/*
 * Arithmetic of fitting a window, in logical pixels. A fractional scale adds a pixel of slack: a
 * free edge in usableArea and a wider bar in barBreadth. fittedClient sizes the client, and
 * planClient picks which frame to expect from it. movedInside, keptInPlace, placedClient and
 * stepPlace place frames. The limit functions build on largestClient.
 */
#include "framework/ScreenFitPlan.h"

#include <cmath>

namespace fit {

bool fractional(qreal ratio) {
    // 1.25 is fractional, 2.0 is not.
    return ratio != std::floor(ratio);
}

QRect usableArea(const QRect& available, qreal ratio) {
    return fractional(ratio) ? available.adjusted(1, 1, -1, -1) : available;
}

int barBreadth(int extent, qreal ratio) {
    return extent + (fractional(ratio) ? 1 : 0);
}

QSize fittedClient(QSize form, QSize room, int bar) {
    QSize client = form.boundedTo(room);
    // Form 800 x 600, room 700 x 1000, bar 16: bounded to 700 x 600. The width falls short, so a
    // horizontal bar comes and the height becomes 616.
    for (int pass = 0; pass < 2; ++pass) {
        if (client.height() < form.height())
            client.setWidth(qMin(form.width() + bar, room.width()));
        if (client.width() < form.width())
            client.setHeight(qMin(form.height() + bar, room.height()));
    }
    return client;
}

QRect movedInside(QRect frame, const QRect& area) {
    // The min keeps the right edge inside and the max, taken last, wins for the left. A 2000-wide
    // frame at x 100 in 0..1919 gives min -80, then left 0.
    frame.moveLeft(qMax(area.left(), qMin(frame.left(), area.right() - frame.width() + 1)));
    frame.moveTop(qMax(area.top(), qMin(frame.top(), area.bottom() - frame.height() + 1)));
    return frame;
}

namespace {

// Along one way, the start of a frame `length` long that stood `was` long from `start`, in an
// area from `low` to `high` (its last pixel); `inside` where it is moved inside the area.
int keptAlong(int start, int was, int length, int low, int high, int inside) {
    if (length == was) return start;
    // A frame longer than the area cannot keep an edge inside, so it takes the moved-in place.
    if (was > high - low + 1) return inside;
    // An edge within the pixels a fractional scale rounds a frame by lies inside.
    constexpr int kRounding = 2;
    const auto isInside = [&](int edge) {
        return edge >= low - kRounding && edge <= high + kRounding;
    };
    const bool nearInside = isInside(start);
    const bool farInside = isInside(start + was - 1);
    if (nearInside && !farInside) return start;
    // Keeps the last pixel: start 1800, was 200, now 250 gives 1750, ending at 1999 either way.
    if (farInside && !nearInside) return start + was - length;
    return inside;
}

} // namespace

QPoint keptInPlace(const QRect& before, QSize size, const QRect& area) {
    const QRect inside = movedInside(QRect(before.topLeft(), size), area);
    int top = keptAlong(before.top(), before.height(), size.height(), area.top(), area.bottom(),
                        inside.top());
    // Applied after keptAlong, so a frame kept by its foot still never rises above the area.
    if (size.height() != before.height()) top = qMax(top, area.top());
    return {keptAlong(before.left(), before.width(), size.width(), area.left(), area.right(),
                      inside.left()),
            top};
}

QSize largestClient(QSize screen, int bar) {
    return screen.expandedTo(kSmallestClient) + QSize(bar, bar);
}

Limits scrolledLimits(QSize client, QSize screen, int bar) {
    const QSize most = largestClient(screen, bar);
    return {kSmallestClient.boundedTo(client).boundedTo(most), most};
}

Limits boundedLimits(const Limits& own, QSize current, QSize screen, int bar) {
    const QSize most = largestClient(screen, bar).boundedTo(own.most);
    QSize least = own.least;
    // No least of its own: a small one, never above the size it has.
    if (least.width() <= 0) least.setWidth(qMin(kSmallestClient.width(), qMax(1, current.width())));
    if (least.height() <= 0)
        least.setHeight(qMin(kSmallestClient.height(), qMax(1, current.height())));
    return {least.boundedTo(most), most};
}

Limits compositorLimits(const Limits& limits) {
    return {limits.least, kNoLargest};
}

Limits scrollingCompositorLimits(const Limits& limits, int bar) {
    // Four bars' breadth each way, never above the window's own least.
    return {QSize(4 * bar, 4 * bar).boundedTo(limits.least), kNoLargest};
}

Plan planClient(QSize form, const QRect& area, int bar, bool fixedLayout, const Frame& fixedFrame,
                const Frame& resizableFrame) {
    if (fixedLayout) {
        const QSize client = fittedClient(form, fixedFrame.roomIn(area), bar);
        // The fixed frame is used only where the form fits whole in its room. Otherwise the
        // resizable frame is planned, and asLaidOut stays false for a fixed layout.
        if (client == form) return {client, fixedFrame, true};
    }
    const QSize client = fittedClient(form, resizableFrame.roomIn(area), bar);
    return {client, resizableFrame, !fixedLayout && client == form};
}

QRect placedClient(QPoint frameTopLeft, QSize client, const Frame& frame, const QRect& area) {
    QRect outer(frameTopLeft, frame.around(client));
    if (!area.contains(outer)) outer = movedInside(outer, area);
    // The client sits inside the moved frame, offset by the frame's left and top margins.
    return {outer.topLeft() + QPoint(frame.left, frame.top), client};
}

QPoint stepPlace(const QRect& from, const QRect& to) {
    // Per axis: a growing side takes the new place, a shrinking one keeps the old.
    return {to.width() >= from.width() ? to.x() : from.x(),
            to.height() >= from.height() ? to.y() : from.y()};
}

} // namespace fit
