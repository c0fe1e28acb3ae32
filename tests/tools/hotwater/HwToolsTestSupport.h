#pragma once
// Shared by the expansion tank, mixing valve, expansion loop and pipe volume window tests:
// typing several boxes at once, checking several texts, and data files in a temporary folder.

#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace hwtools {

using Texts = std::vector<std::pair<QString, QString>>;

inline void type(QWidget* w, const Texts& texts) {
    for (const auto& [name, text] : texts)
        ui::setText(w, name, text);
}

inline void expectTexts(QWidget* w, const Texts& texts) {
    for (const auto& [name, text] : texts)
        EXPECT_EQ(ui::text(w, name), text) << name.toStdString();
}

// Every text box and combo box of the window with its text, to compare a window before and
// after an operation that must change nothing.
inline std::map<QString, QString> allTexts(QWidget* w) {
    std::map<QString, QString> texts;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty()) texts[e->objectName()] = e->text();
    for (QComboBox* c : w->findChildren<QComboBox*>())
        texts[c->objectName()] = c->currentText();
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

} // namespace hwtools
