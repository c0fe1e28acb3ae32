#pragma once
// Text as the user types it: keys typed into a box over its old text. Text typed this way is
// the user's own, not text the program wrote. (Buttons: support/MouseClicks.h; option
// buttons, whose mouse clicks are tested on their own, may be set with ui::click.)

#include "support/WidgetHelpers.h"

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

} // namespace user
