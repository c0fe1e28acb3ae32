#pragma once
// Shared by the fire pump, in-rack, standpipe and hydrant window tests: typing several boxes
// at once, checking several texts, and data files in a temporary folder.

#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace firetest {

using Texts = std::vector<std::pair<QString, QString>>;

inline void type(QWidget* w, const Texts& texts) {
    for (const auto& [name, text] : texts)
        ui::setText(w, name, text);
}

inline void expectTexts(QWidget* w, const Texts& texts) {
    for (const auto& [name, text] : texts)
        EXPECT_EQ(ui::text(w, name).toStdString(), text.toStdString()) << name.toStdString();
}

// Every named text box, combo box and label of the window with its text, to compare a window
// before and after an operation that must change nothing.
inline std::map<std::string, std::string> allTexts(QWidget* w) {
    std::map<std::string, std::string> texts;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty())
            texts[e->objectName().toStdString()] = e->text().toStdString();
    for (QComboBox* c : w->findChildren<QComboBox*>())
        texts[c->objectName().toStdString()] = c->currentText().toStdString();
    for (QLabel* l : w->findChildren<QLabel*>())
        if (!l->objectName().isEmpty())
            texts[l->objectName().toStdString()] = l->text().toStdString();
    return texts;
}

// Reports each control whose text differs.
inline void expectSameTexts(const std::map<std::string, std::string>& actual,
                            const std::map<std::string, std::string>& expected) {
    EXPECT_EQ(actual.size(), expected.size());
    for (const auto& [name, text] : expected) {
        const auto found = actual.find(name);
        ASSERT_NE(found, actual.end()) << name;
        EXPECT_EQ(found->second, text) << name;
    }
}

// A record of spaces with texts put at their offsets, built by hand.
inline QByteArray handMade(int length, const std::map<int, QByteArray>& at) {
    QByteArray bytes(length, ' ');
    for (const auto& [offset, text] : at)
        bytes.replace(offset, text.size(), text);
    return bytes;
}

class FileTest : public TempFiles {};

} // namespace firetest
