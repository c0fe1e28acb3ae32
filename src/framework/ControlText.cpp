/*
 * Reads and writes a control's text by its object name: the first widget of that name found
 * anywhere under the window is tried against each widget kind in turn, and the first kind that
 * matches decides how its text is read or set.
 */
#include "framework/ControlText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// With no window or no control of that name, every cast gets null and the result is nullopt.
std::optional<QString> controlText(const QWidget* window, const QString& name) {
    const QWidget* w = window ? window->findChild<QWidget*>(name) : nullptr;
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w)) return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return plain->toPlainText();
    return std::nullopt;
}

bool setControlText(QWidget* window, const QString& name, const QString& text) {
    QWidget* w = window ? window->findChild<QWidget*>(name) : nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // findText gives -1 when no item has the text, and setCurrentIndex(-1) leaves no item
        // chosen, yet true is still returned.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        plain->setPlainText(text);
    } else {
        // Buttons are read by controlText but have no case here, so setting one returns false.
        return false;
    }
    return true;
}
