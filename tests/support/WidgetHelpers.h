#pragma once
// Driving windows as a user does: find a control by its name, type, click, read.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace ui {

// The control `name` of `window`; fails the test when it is missing.
template <class T = QWidget> T* child(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "no control " << name.toStdString() << " in "
                              << window->objectName().toStdString();
    return found;
}

// Text of a text box, combo box, label or button.
inline QString text(QWidget* window, const QString& name) {
    QWidget* w = child(window, name);
    if (!w) return {};
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    ADD_FAILURE() << name.toStdString() << " holds no text";
    return {};
}

inline void setText(QWidget* window, const QString& name, const QString& value) {
    QWidget* w = child(window, name);
    if (!w) return;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(value);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            c->setEditText(value);
        else
            c->setCurrentIndex(c->findText(value));
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(value);
    else
        ADD_FAILURE() << name.toStdString() << " takes no text";
}

inline void click(QWidget* window, const QString& name) {
    if (auto* b = child<QAbstractButton>(window, name)) b->click();
}

inline bool checked(QWidget* window, const QString& name) {
    auto* b = child<QAbstractButton>(window, name);
    return b && b->isChecked();
}

} // namespace ui
