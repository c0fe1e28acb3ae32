#pragma once
// Where a window opens and how large it is: its whole frame, title bar included, inside its
// screen's available area, as the screen counts it in its own pixels at any scale. A form
// larger than that area at the current scale is shown in a window that fits it, with scroll
// bars over the form, and its user may resize and maximise that window up to the whole desktop
// (a form it holds then stands whole in its middle); a form that fits is left exactly as it is
// laid out (same size, same controls, no scroll area). Whatever size the window system gives a
// window, every control stays in reach: the form shows as laid out, or scrolls in that size, and
// the program's account of the window's place and size is the window system's. Under X11 no
// top-level window of the program, fitted or not, is drawn past the whole desktop of now, and
// none has a largest size past the largest desktop the X server can have; under a compositor,
// which bounds what it gives by its outputs, none has a largest size at all.

#include <QSize>

class QScrollArea;
class QWidget;

// Centres a window on its screen as it will open: its position (the top left of its frame)
// goes where it centres the window's client area, or, with `clientArea`, the client area
// itself goes there.
void centerOnScreen(QWidget* window, bool clientArea = false);

// Applied once to every window, just before it is first shown (`WindowRegistry::show`): a window
// whose frame would not fit the available area is made to fit, its form in a scroll area; a
// window with a position of its own stays where it is when its frame lies inside the area, a
// centred one that had to shrink is centred again, any other is moved the least way inside.
// A window without a position of its own is left to the window system to place.
void fitOnScreen(QWidget* window);

// The one way a window changes its own size once it is up: its form becomes `form` (a client
// size), and the window is fitted again. Where the new form fits, the window is exactly that
// size, as laid out; where it does not, the form scrolls in the largest window that fits. The
// frame is moved left or up the least way that puts it inside the available area, with its new
// size or, for a window of fixed size that grows, just before it. A maximised window stays
// maximised, its form in a scroll area inside it, and is fitted to its form once restored. Under
// Wayland the compositor places every window and owns a size it gives: a window at a size from
// outside (a tile, its user's drag), there or once restored, keeps it, the new form laid out in
// it and scrolled where smaller; only one at a size the program gave it is fitted to the new
// form. A window not yet shown is only resized: it is fitted when it is.
void resizeForm(QWidget* window, QSize form);

// The size of the window's form: its layout's, or the last one `resizeForm` gave it. Never the
// window's own size, which may be its user's, a maximised one, or the window system's.
QSize formSize(const QWidget* window);

// Shows the form of `window` in a scroll area that fills a client area of `client`, and gives
// the window that size: every control keeps its objectName, its place in the form, its
// stacking, its tab order and the window's focus. A window of fixed size can then be resized
// by its user, from a small size up to past its whole form, and maximised.
void scrollForm(QWidget* window, QSize client);

// The scroll area over the form of a window that could not fit its screen; nullptr where the
// window shows its form as laid out.
QScrollArea* formScrollArea(const QWidget* window);

// How often the fits of all the program's windows have woken since it started: a look at the
// window system, a decision, a wait come to its end. Once every window is calm nothing of the
// fit wakes, so a program left alone keeps this still.
long long fitWakeUps();
// Under a compositor, the objectName of the window that asks it the room of a maximised window on
// a screen: one per screen at most, gone at the compositor's answer or the screen's next change.
inline constexpr char kRoomAskName[] = "CompositorRoomAsk";

// Whether the fit of `window` has nothing on its way: no decision to make, no rest running, no
// size asked whose report has not come, no state asked of a compositor that has not configured it
// yet, no change of a screen still to take in and no fit to the area of now after one, and no
// change of the X server's monitors still to be judged. What the window shows then stays until
// the window system or the program changes something. A window the fit never saw has none on its
// way but the last.
bool fitSettled(const QWidget* window);
