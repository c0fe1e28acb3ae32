#pragma once
// Shared by the booster pump and street pressure window tests: typing and checking several
// boxes at once, the texts of a whole window, and data files in a temporary folder.

#include "support/FakePlatform.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"

#include <QByteArray>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace waterpressure {

using Texts = std::vector<std::pair<QString, QString>>;

inline void type(QWidget* w, const Texts& texts) {
    for (const auto& [name, text] : texts)
        ui::setText(w, name, text);
}

inline void expectTexts(QWidget* w, const Texts& texts) {
    for (const auto& [name, text] : texts)
        EXPECT_EQ(ui::text(w, name), text) << name.toStdString();
}

// Every named text box and combo box with its text, and each option button's state.
inline std::map<std::string, std::string> allTexts(QWidget* w) {
    std::map<std::string, std::string> texts;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty())
            texts[e->objectName().toStdString()] = e->text().toStdString();
    for (QComboBox* c : w->findChildren<QComboBox*>())
        texts[c->objectName().toStdString()] = c->currentText().toStdString();
    for (QRadioButton* r : w->findChildren<QRadioButton*>())
        texts[r->objectName().toStdString()] = r->isChecked() ? "checked" : "clear";
    return texts;
}

// A record of spaces with texts put at their offsets, built by hand.
inline QByteArray handMade(int length, const std::map<int, QByteArray>& at) {
    QByteArray bytes(length, ' ');
    for (const auto& [offset, text] : at)
        bytes.replace(offset, text.size(), text);
    return bytes;
}

class FileTest : public TempFiles {};

} // namespace waterpressure
