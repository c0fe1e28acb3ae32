#pragma once
// What the X server and the window manager tell of the program's windows and of the monitors,
// read on Qt's own connection before Qt hands it on (a documented native event filter), and the
// few requests the fit sends there itself. Every figure here is in the server's pixels. On any
// other window system there is no such connection: each read gives nothing.

#include "framework/ScreenFitMonitors.h"
#include "framework/ScreenFitPlan.h"

#include <QPoint>
#include <QRect>
#include <QWindow>

#include <functional>
#include <optional>

struct xcb_connection_t;
class QObject;

namespace fit {

// Qt's own connection to the X server; none on any other window system.
xcb_connection_t* x11Connection();

// Starts hearing the server's reports, once; the fits of the program's windows are told theirs
// (their map, their ConfigureNotify, the ways _NET_WM_STATE holds them, their frame extents).
void hearServer();

// Under X11, the monitors the X server has now (RandR's), each with its part of the work area.
// Qt's own screens can lag them: a monitor laid anew under its old name within one batch of
// events kept its former geometry there.
Monitors monitorsOnServer();

// Under X11, for as long as `context` lives: `starts` at the first notify of a change of the
// monitors, and `changed` once it is over. A change is heard by RandR's notifies of the screen,
// its CRTCs and its outputs and by the root's ConfigureNotify (which alone tells of a RandR 1.5
// monitor set or deleted); an output's property (a backlight a brightness key sets) changes no
// monitor. It is over once no notify has come for a moment (a desktop lays monitors out in
// several requests, and the server marks no end of a change), or at the latest a couple of
// seconds after its first notify, however many follow: what comes after is a change of its own.
// A layout with no monitor at all (a laptop's lid closed as it is undocked) ends no change: the
// change stays due, with what was before it, until a monitor comes. Whether `changed` is still
// to come.
void followServerMonitors(QObject* context, const std::function<void()>& starts,
                          const std::function<void()>& changed);
bool serverMonitorsDue();
// The monitors as the last change that left one left them (or as the program found them), read
// then: what a window is fitted to between changes.
Monitors monitorsStood();

// The frame of the program's top-level window `id` as the server has it now: its client's place
// and size with the frame the window manager tells around it. None where the server has no such
// window.
std::optional<QRect> frameOnServer(WId id);
// The frame of the program's top-level window as the server last told it (its ConfigureNotify,
// and its frame extents), read from the server only where it told too little.
std::optional<QRect> frameHeard(const QWindow* handle);
// Asks the window manager for `frame` as the frame of window `id`: its client's size within it,
// placed by its client or by its frame as its hints' gravity says, as a window manager reads a
// request. The client asked.
QRect askFrameOnServer(WId id, const QRect& frame);

// Where the pointer is while a button of it is held (its user drags or sizes a window, or
// presses on one); none while every button is up.
std::optional<QPoint> pointerHeldAt();
// Whether `frame` is in its user's hand with the pointer held at `pointer`: within the few pixels
// around a frame a window manager sizes it by.
bool inHandAt(const QRect& frame, QPoint pointer);
// Whether the program's window `id` is in its user's hand now (dragged, sized, or pressed on).
bool inUsersHand(WId id);

// The place of window `id`'s client at `size` where it stands, moved the least way that puts its
// frame inside the work area (the first _NET_WORKAREA, as Qt reads it, within the root); none
// where it lies inside.
std::optional<QPoint> placeInsideWorkArea(WId id, QSize size);

// Whether Qt's frame `m` of window `id` is not yet the window manager's (its report wakes the
// fit): fluxbox maps a window before it tells its frame; with none, Qt reads one off a stale size.
bool frameUnread(WId id, const Frame& m);

// Asks the window manager to let window `id` go and hold it again as it holds it (full screen,
// or maximised either way), in two messages as a desktop's controls send them (EWMH's
// _NET_WM_STATE), which it reads one after the other: the window's state reads as held
// throughout.
void holdAgain(WId id);

} // namespace fit
