#pragma once
// Driving windows as a user does: find a control by its name, type, click, read.

#include "framework/ControlText.h"
#include "framework/FlexGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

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

// Destroys now the windows and controls whose deletion is pending.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes the window as its close box does; a window that destroys itself on close is gone
// when this returns.
inline void closeByCloseBox(QWidget* window) {
    window->close();
    flushDeletes();
}

// How many top-level windows carry the object name `name`.
inline int windowsNamed(const QString& name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) ++n;
    return n;
}

// The first control that Tab reaches in the window.
inline QWidget* firstInTabOrder(QWidget* window) {
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) return w;
    return nullptr;
}

// The texts of one row of a grid, column by column.
inline QStringList rowOf(FlexGrid* grid, int row) {
    QStringList out;
    for (int c = 0; c < grid->Cols(); ++c)
        out << grid->TextMatrix(row, c);
    return out;
}

// Whether the control shows when its window does.
inline bool shown(QWidget* window, const QString& name) {
    QWidget* c = child(window, name);
    return c && c->isVisibleTo(window);
}

// Texts by control name, typed or checked in the order given. Any range of name and text
// pairs will do (a map types in the order of its names); a braced list is a Texts.
using Texts = std::vector<std::pair<QString, QString>>;

template <class Pairs> void type(QWidget* window, const Pairs& texts) {
    for (const auto& [name, value] : texts)
        setText(window, name, value);
}
inline void type(QWidget* window, const Texts& texts) {
    type<Texts>(window, texts);
}

template <class Pairs> void expectTexts(QWidget* window, const Pairs& texts) {
    for (const auto& [name, value] : texts)
        EXPECT_EQ(text(window, name).toStdString(), value.toStdString()) << name.toStdString();
}
inline void expectTexts(QWidget* window, const Texts& texts) {
    expectTexts<Texts>(window, texts);
}

// Every named text box and label and every combo box with its text, and each option button's
// state: a window before and after an operation that must change nothing compares equal.
inline std::map<std::string, std::string> allTexts(QWidget* window) {
    std::map<std::string, std::string> texts;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty())
            texts[e->objectName().toStdString()] = e->text().toStdString();
    for (QComboBox* c : window->findChildren<QComboBox*>())
        texts[c->objectName().toStdString()] = c->currentText().toStdString();
    for (QLabel* l : window->findChildren<QLabel*>())
        if (!l->objectName().isEmpty())
            texts[l->objectName().toStdString()] = l->text().toStdString();
    for (QRadioButton* r : window->findChildren<QRadioButton*>())
        texts[r->objectName().toStdString()] = r->isChecked() ? "checked" : "clear";
    return texts;
}

// Reports each control whose text differs, by name.
inline void expectSameTexts(const std::map<std::string, std::string>& actual,
                            const std::map<std::string, std::string>& expected) {
    EXPECT_EQ(actual.size(), expected.size());
    for (const auto& [name, value] : expected) {
        const auto found = actual.find(name);
        ASSERT_NE(found, actual.end()) << name;
        EXPECT_EQ(found->second, value) << name;
    }
}

} // namespace ui
