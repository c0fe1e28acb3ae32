#pragma once
// Where a window opens and how large it opens: its whole frame, title bar included, inside its
// screen's available area. A form larger than that area at the current scale is shown in a
// window that fits it, with scroll bars over the form; a form that fits is left exactly as it
// is laid out (same size, same controls, no scroll area).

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

// Shows the form of `window` in a scroll area that fills a client area of `client`: every
// control keeps its objectName, its place in the form, its stacking, its tab order and the
// window's focus.
void scrollForm(QWidget* window, QSize client);

// The scroll area over the form of a window that could not fit its screen; nullptr where the
// window shows its form as laid out.
QScrollArea* formScrollArea(const QWidget* window);
