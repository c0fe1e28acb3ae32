#pragma once
// Whether a user can reach every control of a top-level window, whatever size the window has:
// each control scrolled into view with the window's own scroll bars, where its form scrolls
// (the fit's scroll area, `formScrollArea`), or as the window lays it out, where it does not.
// For any top-level window: one of the program's, or one of Qt's own dialogs, which shows its
// controls wherever its layout puts them in the size it is given.

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <string>
#include <vector>

namespace reach {

// A control of a window's form, as the form showed it when the control was taken.
struct Control {
    QPointer<QWidget> widget;
    std::string name;
    QSize size;
};

// The controls a user works with on the form of `window`: its buttons, and every other widget
// that takes the focus (boxes, lists, tables, text to edit; not a label, whose text a user may
// select but which is no control), as the window shows them now. Not the widgets inside them
// (the box of an editable list, the view of a table), reached through them; not the bars of the
// form's own scroll area, which are the way to the others; and only those visible on the form
// with their middle inside `form` (a size from the form's top left): a control the form's size
// leaves out (the pipe sizer's adder, closed) is out of view by design. Take them while the
// window shows its form as laid out or as the fit first showed it: a Qt dialog squeezed into a
// smaller size has its controls squeezed too.
std::vector<Control> controlsOf(QWidget* window, QSize form);

// Why each of `controls` cannot be reached on `window` as it stands now; empty where every one
// can. Each is scrolled into view as a user drags the window's scroll bars, only with a bar that
// shows inside the window, the least way that shows it whole or, where it is larger than the
// view, with its middle in the middle of the view. Then as much of it as it had on its form
// shows, or all the view holds of it each way; the middle of what shows lies under the pointer
// (the control or a widget inside it), on the screen.
std::vector<std::string> outOfReach(QWidget* window, const std::vector<Control>& controls);

} // namespace reach
