#pragma once
// A control's text by the control's name: what records, reports and transfers between tools
// read and write, and what the window tests type and read.

#include <QString>
#include <QWidget>

#include <optional>

// The text that control `name` of `window` shows: a text box's or combo box's text, a label's
// or button's caption, a multi-line box's text. Nothing where the window holds no such control
// or the control shows no text.
std::optional<QString> controlText(const QWidget* window, const QString& name);

// Puts `text` into control `name` of `window`: a text box, the text of an editable combo box,
// the item of that text in a drop-down list (none where no item has it), a label, a multi-line
// box. False where the window holds no such control or the control takes no text.
bool setControlText(QWidget* window, const QString& name, const QString& text);

// Control `name` of `window` as a `T` (a text box, an option, ...), for code that walks a table
// of control names. A name the window does not hold, or a control of another kind, is a fault
// of that table: it is reported, and the caller gets nothing.
template <class T> T* namedControl(const QWidget* window, const char* name) {
    T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qWarning("%s has no control %s", window ? qPrintable(window->objectName()) : "(none)",
                 name);
    return found;
}
