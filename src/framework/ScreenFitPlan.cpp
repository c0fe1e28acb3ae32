#include "framework/ScreenFitPlan.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace fit {

bool fractional(qreal ratio) {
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
    for (int pass = 0; pass < 2; ++pass) {
        if (client.height() < form.height())
            client.setWidth(qMin(form.width() + bar, room.width()));
        if (client.width() < form.width())
            client.setHeight(qMin(form.height() + bar, room.height()));
    }
    return client;
}

QRect movedInside(QRect frame, const QRect& area) {
    frame.moveLeft(qMax(area.left(), qMin(frame.left(), area.right() - frame.width() + 1)));
    frame.moveTop(qMax(area.top(), qMin(frame.top(), area.bottom() - frame.height() + 1)));
    return frame;
}

QSize largestClient(QSize desktop, int bar) {
    return desktop.expandedTo(kSmallestClient) + QSize(bar, bar);
}

Limits scrolledLimits(QSize client, QSize desktop, int bar) {
    const QSize most = largestClient(desktop, bar);
    return {kSmallestClient.boundedTo(client).boundedTo(most), most};
}

Limits boundedLimits(const Limits& own, QSize current, QSize desktop, int bar) {
    const QSize most = largestClient(desktop, bar).boundedTo(own.most);
    QSize least = own.least;
    // No least of its own: a small one, never above the size it has.
    if (least.width() <= 0) least.setWidth(qMin(kSmallestClient.width(), qMax(1, current.width())));
    if (least.height() <= 0)
        least.setHeight(qMin(kSmallestClient.height(), qMax(1, current.height())));
    return {least.boundedTo(most), most};
}

Limits compositorLimits(const Limits& limits, QSize desktop, int bar) {
    return {limits.least, limits.most.expandedTo(largestClient(desktop, bar))};
}

Plan planClient(QSize form, const QRect& area, int bar, bool fixedLayout, const Frame& fixedFrame,
                const Frame& resizableFrame) {
    if (fixedLayout) {
        const QSize client = fittedClient(form, fixedFrame.roomIn(area), bar);
        if (client == form) return {client, fixedFrame, true};
    }
    const QSize client = fittedClient(form, resizableFrame.roomIn(area), bar);
    return {client, resizableFrame, !fixedLayout && client == form};
}

QRect placedClient(QPoint frameTopLeft, QSize client, const Frame& frame, const QRect& area) {
    QRect outer(frameTopLeft, frame.around(client));
    if (!area.contains(outer)) outer = movedInside(outer, area);
    return {outer.topLeft() + QPoint(frame.left, frame.top), client};
}

QPoint stepPlace(const QRect& from, const QRect& to) {
    return {to.width() >= from.width() ? to.x() : from.x(),
            to.height() >= from.height() ? to.y() : from.y()};
}

namespace {

// A window manager that takes a request to maximise a window both ways as two (fluxbox does,
// one way at a time) reports the first: the window moved straight to the maximised top edge,
// as wide as it was and no shorter, or straight to the maximised left edge, as tall as it was
// and no narrower. A way maximised takes off the border of that side: a pixel or two.
bool halfWay(const Placed& step, const Placed& from, const QRect& maximised) {
    constexpr int kBorder = 1;
    const QRect& s = step.client;
    const QRect& f = from.client;
    auto near = [](int a, int b, int by) { return std::abs(a - b) <= by; };
    const bool upward = s.y() != f.y() && near(s.y(), maximised.y(), kBorder) &&
                        near(s.x(), f.x(), kBorder) && near(s.width(), f.width(), 2 * kBorder) &&
                        s.height() >= f.height();
    const bool leftward = s.x() != f.x() && near(s.x(), maximised.x(), kBorder) &&
                          near(s.y(), f.y(), kBorder) &&
                          near(s.height(), f.height(), 2 * kBorder) && s.width() >= f.width();
    return upward || leftward;
}

} // namespace

std::optional<Placed> placeBefore(const std::deque<Placed>& reports, const QRect& maximised,
                                  bool placed) {
    // A window that had the maximised size all along (one of fixed size, which a window manager
    // maximises by moving it only) tells nothing by its size.
    const bool sizeTells = reports.empty() || reports.front().client.size() != maximised.size();
    for (auto it = reports.rbegin(); it != reports.rend(); ++it) {
        // A step of the window manager's on the way to the maximised place: moved there first,
        // or sized first, or maximised one way first.
        if ((placed && it->client.topLeft() == maximised.topLeft()) ||
            (sizeTells && it->client.size() == maximised.size()))
            continue;
        if (placed && std::next(it) != reports.rend() && halfWay(*it, *std::next(it), maximised))
            continue;
        return *it;
    }
    return std::nullopt;
}

} // namespace fit
