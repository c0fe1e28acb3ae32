#pragma once
// Input as the user gives it: keys typed into a box over its old text, buttons pressed with
// the mouse. Text typed this way is the user's own, not text the program wrote.

#include "support/WidgetHelpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace user {

// Selects the box's text and types `text` over it, key by key (an empty text deletes it).
inline void type(QWidget* window, const QString& name, const QString& text) {
    QLineEdit* box = window->findChild<QLineEdit*>(name);
    if (!box)
        if (auto* combo = window->findChild<QComboBox*>(name)) box = combo->lineEdit();
    if (!box) {
        ADD_FAILURE() << "no box " << name.toStdString() << " to type into";
        return;
    }
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

inline void press(QWidget* window, const QString& name) {
    if (auto* button = ui::child<QAbstractButton>(window, name))
        QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace user
