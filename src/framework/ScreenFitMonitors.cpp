/*
 * Judges one window against a change of monitors, in the X server's pixels. pastEvery counts the
 * frame's pixels outside the union of all monitors. keptFrame compares that count under the old
 * and the new layout and calls broughtWhole only when it grew. broughtWhole picks the target
 * monitor through monitorOf, insets its area, and places the frame through movedInside from the
 * plan arithmetic.
 */
#include "framework/ScreenFitMonitors.h"

#include "framework/ScreenFitPlan.h"

#include <QRegion>

#include <limits>

namespace fit {

qint64 pastEvery(const QRect& frame, const Monitors& monitors) {
    if (frame.isEmpty()) return 0;
    QRegion shown;
    for (const Monitor& m : monitors)
        shown += m.geometry;
    qint64 past = 0;
    // QRegion splits the uncovered part into disjoint rectangles, so summing them counts no pixel
    // twice. A 100 x 100 frame at x 1900 beside one monitor spanning 0..1919 has 8000 pixels past.
    for (const QRect& r : QRegion(frame).subtracted(shown))
        past += qint64(r.width()) * r.height();
    return past;
}

int monitorOf(const QRect& frame, const Monitors& monitors) {
    int best = -1;
    qint64 most = 0;
    for (int i = 0; i < monitors.size(); ++i) {
        const QRect shared = frame & monitors[i].geometry;
        const qint64 area = qint64(shared.width()) * shared.height();
        // Strictly greater keeps the earlier monitor on a tie.
        if (!shared.isEmpty() && area > most) {
            most = area;
            best = i;
        }
    }
    if (best >= 0) return best;
    // None shows any of it: the nearest, by the gap between the two rectangles.
    qint64 nearest = std::numeric_limits<qint64>::max();
    for (int i = 0; i < monitors.size(); ++i) {
        const QRect& m = monitors[i].geometry;
        // The gap is zero along a way where the two overlap, so only the other way counts.
        const qint64 dx = qMax(0, qMax(m.left() - frame.right(), frame.left() - m.right()));
        const qint64 dy = qMax(0, qMax(m.top() - frame.bottom(), frame.top() - m.bottom()));
        if (dx * dx + dy * dy < nearest) {
            nearest = dx * dx + dy * dy;
            best = i;
        }
    }
    return best;
}

QRect keptFrame(const QRect& frame, const Monitors& before, const Monitors& after, int inset,
                QSize least) {
    // An equal count keeps the frame, even one lying partly off every monitor before and after.
    if (after.isEmpty() || pastEvery(frame, after) <= pastEvery(frame, before)) return frame;
    return broughtWhole(frame, after, inset, least);
}

QRect broughtWhole(const QRect& frame, const Monitors& monitors, int inset, QSize least) {
    if (monitors.isEmpty()) return frame;
    const Monitor& m = monitors[monitorOf(frame, monitors)];
    QRect room = m.available.isEmpty() ? m.geometry : m.available;
    // The inset applies only where room is left inside it.
    if (room.width() > 2 * inset && room.height() > 2 * inset)
        room.adjust(inset, inset, -inset, -inset);
    // The `least` bound is applied last and wins over the room. A 2000 x 1200 frame with a 1920 x
    // 1040 room becomes 1920 x 1040.
    const QSize size = frame.size().boundedTo(room.size()).expandedTo(least);
    return movedInside(QRect(frame.topLeft(), size), room);
}

} // namespace fit
