#pragma once
// The one rule for every top-level window of the program at a change of monitors (their number,
// size or place), as arithmetic in the X server's pixels, apart from any window: a window comes
// back, whole, only where the change put more of its frame past every monitor than was past
// before; every other window keeps its place and size, as a plain Qt window does. Before and after
// are layouts at rest: the frame where the window's user (or its window manager) last left it
// with the monitors as they were then, and the monitors once the change has been taken in.

#include <QList>
#include <QRect>

namespace fit {

// One monitor: the whole of it, and the part of it a window may take (less panels).
struct Monitor {
    QRect geometry;
    QRect available;
    bool operator==(const Monitor&) const = default;
};
using Monitors = QList<Monitor>;

// The pixels of `frame` that no monitor of `monitors` shows.
qint64 pastEvery(const QRect& frame, const Monitors& monitors);

// The index of the monitor of `monitors` that shows most of `frame`, or, where none shows any of
// it, the nearest; -1 where there is none.
int monitorOf(const QRect& frame, const Monitors& monitors);

// `frame` brought back whole inside the available area of the monitor of `monitors` it mostly
// lies on (or the nearest), inset by `inset` pixels from each edge, at no more than the room there
// and no less than `least`, the least way from where it stands; `frame` itself where there is no
// monitor.
QRect broughtWhole(const QRect& frame, const Monitors& monitors, int inset = 0, QSize least = {});

// Where a window whose frame stood at `frame` under `before` goes once the monitors are `after`:
// `frame` itself where the change put no more of it past every monitor; else brought back whole
// inside the available area of the monitor of `after` it mostly lies on (or the nearest), inset
// by `inset` pixels from each edge, at no more than the room there and no less than `least`, the
// least way from where it stood.
QRect keptFrame(const QRect& frame, const Monitors& before, const Monitors& after, int inset = 0,
                QSize least = {});

} // namespace fit
