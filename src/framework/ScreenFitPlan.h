#pragma once
// The arithmetic of fitting a window to its screen, apart from any window: given the screen's
// available area, the frame the window system draws, the scale and the form, where the window
// goes, how large its client is and what limits it gets. Everything is in Qt's logical pixels.

#include <QRect>
#include <QSize>

namespace fit {

// The frame the window system draws around a client area: title bar, borders, grip.
struct Frame {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Frame&) const = default;
    bool drawn() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    QSize around(QSize client) const {
        return {client.width() + left + right, client.height() + top + bottom};
    }
    QRect around(const QRect& client) const { return client.adjusted(-left, -top, right, bottom); }
    // The room left for a client inside `area`.
    QSize roomIn(const QRect& area) const {
        return {area.width() - left - right, area.height() - top - bottom};
    }
};

// A window's least and largest client size.
struct Limits {
    QSize least;
    QSize most;
    bool fixed() const { return least == most; }
    bool holds(QSize size) const {
        return size.width() >= least.width() && size.height() >= least.height() &&
               size.width() <= most.width() && size.height() <= most.height();
    }
    bool operator==(const Limits&) const = default;
};

// Under X11, the smallest client a user can make a scrolled window: a few controls and both
// scroll bars. Under Wayland a window's least is `scrollingCompositorLimits`'s, smaller still (a
// tile may be narrower), and a window of fixed layout is its user's to size there too.
inline constexpr QSize kSmallestClient(160, 120);

// Whether `ratio` (device pixels to a logical pixel) is a fraction: the window system then
// sizes and places windows in pixels of its own, each a fraction of a logical one.
bool fractional(qreal ratio);

// The area a frame must lie in. At a fractional scale the frame's margins, and the window's
// place and size, each round to either side of a logical pixel, so a frame that meets the edge
// in logical pixels can run a pixel of the screen past it: a logical pixel is kept free of
// every edge there.
QRect usableArea(const QRect& available, qreal ratio);

// The room a scroll bar of `extent` takes beside a form that shows whole along it. At a
// fractional scale Qt asks the window system to size a resizable window in steps of a rounded
// logical pixel, and the size given can fall a pixel short: a pixel more keeps that side whole.
int barBreadth(int extent, qreal ratio);

// The client in which a form of `form` shows whole or scrolls within `room`: where a scroll bar
// runs along one side, the other side grows by its breadth where there is room, so that only
// one bar is needed.
QSize fittedClient(QSize form, QSize room, int bar);

// The frame moved the least way that puts it inside `area`; one larger than the area keeps its
// title bar and left edge on it.
QRect movedInside(QRect frame, const QRect& area);

// Where a frame that stood at `before` stands at `size` in `area`, moved only along a way its size
// changes: along a way its length keeps, where it stood; where it was no longer than the area
// there and one of its edges lay inside the area and the other past it (where its user put it),
// the edge inside stays, and it grows or shrinks past the other (a scroll bar that comes or
// goes); else moved inside the area the least way. An edge lies inside only between the area's
// two ends (within the two pixels a fractional scale rounds a frame by). Never with its top above
// the area's where its height changes: a frame that grew upward from a foot kept inside would
// take its title bar, where its user takes the window, off the screen.
QPoint keptInPlace(const QRect& before, QSize size, const QRect& area);

// The largest client any window may have where the program bounds it (X11): the largest screen
// the window system can ever have (`screen`, in the program's pixels), and a scroll bar's breadth
// (`bar`, as the style gives it: no more, at any scale). A bound that the screen never outgrows
// cannot go stale: a window manager reads a window's limits as it sizes it for a changed screen,
// before the program has heard of the change. A window manager may refuse to maximise a window
// whose maximum lies below its work area (xfwm4 does), and Qt's "no maximum" reaches it at a
// fractional scale as a very large size, which some take as one to give (fluxbox made a window
// 65534 pixels wide).
QSize largestClient(QSize screen, int bar);

// A scrolled window is its user's to resize, from a small size (never above `client`) up to the
// largest client.
Limits scrolledLimits(QSize client, QSize screen, int bar);

// The limits of a window the fit does not size (a resizable window, a dialog): its own, kept
// between a usable least size and the largest client; never Qt's "none".
Limits boundedLimits(const Limits& own, QSize current, QSize screen, int bar);

// Qt's "no largest size" (QWIDGETSIZE_MAX either way): a compositor takes it as none.
inline constexpr QSize kNoLargest((1 << 24) - 1, (1 << 24) - 1);

// The limits a window gets where the compositor sizes a maximised, full-screen or tiled window
// itself (Wayland): no largest at all, whatever its own; its least as it is. Qt holds every size
// the compositor configures to the window's limits, and the compositor bounds what it gives by
// its outputs as they are when it gives it, which the program hears of only after: any largest
// of the program's own could hold a tile or a full screen on a grown output to the output as it
// was.
Limits compositorLimits(const Limits& limits);

// The same for a window whose form scrolls in any size smaller than the form (every window the
// fit sizes): its least is the least in which a form still scrolls, both bars each with room for
// its arrows and a handle (four bars' breadth either way), never above its own. Qt holds the
// compositor's size to a window's least, and a tiling compositor shows no more of a window than
// its tile: a tile narrower than the form must reach the window for the form to scroll in it,
// and tiles are narrow (six windows side by side at 150 % on 1280 pixels get 138 each).
Limits scrollingCompositorLimits(const Limits& limits, int bar);

// What the fit gives a window of fixed layout for a form of `form`.
struct Plan {
    QSize client;
    Frame frame; // the frame it will have: of a window of fixed size where it shows as laid out
    bool asLaidOut = false;
};

// `fixedLayout`: the window is laid out at a fixed size; `fixedFrame` and `resizableFrame`: the
// frames the window system is expected to draw around a window of each kind.
Plan planClient(QSize form, const QRect& area, int bar, bool fixedLayout, const Frame& fixedFrame,
                const Frame& resizableFrame);

// The client area a window of client `client`, whose frame now starts at `frameTopLeft`, gets
// with `frame` around it: where it is, unless the frame would run past the area, when it is moved
// the least way inside.
QRect placedClient(QPoint frameTopLeft, QSize client, const Frame& frame, const QRect& area);

// The place a window of fixed size moves to before its size changes in place, so that neither
// step shows it outside the area: on a side that grows, its new place; on one that shrinks, its
// old place, which the fit leaves as it is.
QPoint stepPlace(const QRect& from, const QRect& to);

} // namespace fit
