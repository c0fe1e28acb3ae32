#pragma once
// Driving windows as a user does: find a control by its name, type, click, read.

#include "framework/ControlText.h"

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
    if (!child(window, name)) return {};
    if (const std::optional<QString> t = controlText(window, name)) return *t;
    ADD_FAILURE() << name.toStdString() << " holds no text";
    return {};
}

inline void setText(QWidget* window, const QString& name, const QString& value) {
    if (!child(window, name)) return;
    if (!setControlText(window, name, value))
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
