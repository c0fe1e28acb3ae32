#pragma once
// The frames the window system draws around the program's windows: the one a window has now,
// the ones seen so far by kind, and the one a window is expected to get.

#include "framework/ScreenFitPlan.h"

class QWidget;

namespace fit {

// Whether the window system frames a window of this type at all.
bool hasFrame(const QWidget* window);

// The frame drawn around `window` now, as its QWindow has it: Qt reads the frame anew as it
// handles the window manager's report of it (under X11 a change of _NET_FRAME_EXTENTS, which may
// come with no move or resize: a grip added to a window that became resizable).
Frame frameNow(const QWidget* window);

// Records the frame drawn around `window` (none, where nothing frames it) as the frame of its
// kind, fixed or resizable: a window manager may frame a window its user can resize otherwise
// than one of fixed size (openbox adds a grip along its bottom). A maximised window's frame is
// the window system's own business (openbox drops its borders).
void noteFrame(const QWidget* window, bool fixed, const Frame& frame);

// Records `frame` as the frame of every kind, around each of the program's windows alike (under
// Wayland: Qt's own title bar, or none where the compositor draws the frame); whether it differs
// from the frames recorded before.
bool noteFrameOfEveryKind(const Frame& frame);

// The frame `window` is expected to have once it is of fixed size (`fixed`) or resizable: its own
// where it is of that kind (`isFixed`) and framed already, else the last seen on a window of that
// kind, else its own, else that of any framed window of the program, else none where no window of
// the program has been framed once shown (nothing frames them), else a title bar's height as the
// style gives it.
Frame plannedFrame(const QWidget* window, bool fixed, bool isFixed);

// Whether the frame the window system draws is known: one has been seen, or it is known that
// none is drawn.
bool frameKnown(const QWidget* window);

} // namespace fit
