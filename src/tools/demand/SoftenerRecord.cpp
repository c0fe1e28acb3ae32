/*
 * Lists the 18 fields of the water softener record in file order: three project boxes, ten 8-byte
 * inputs, Option2 then Option1, Text14's visibility and text, and Text15. The widths add to 100 +
 * 80 + 16 + 16 + 20 = 232, which is kLength.
 */
#include "tools/demand/SoftenerRecord.h"

namespace {

QList<RecordField> softenerFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    const auto text = [&](int width, const char* control) {
        return textField(width, self, QString::fromLatin1(control));
    };
    return {text(20, "Text11"),
            text(60, "Text13"),
            text(20, "Text12"),
            text(8, "TEXT2"),
            text(8, "Text1"),
            text(8, "Text3_0"),
            text(8, "Text4"),
            text(8, "Text5"),
            text(8, "Text6"),
            text(8, "Text7"),
            text(8, "Text8"),
            text(8, "Text9"),
            text(8, "Text10"),
            optionField(8, self, QStringLiteral("Option2")),
            optionField(8, self, QStringLiteral("Option1")),
            visibleField(8, self, QStringLiteral("Text14")),
            text(8, "Text14"),
            text(20, "Text15")};
}

} // namespace

SoftenerRecord::SoftenerRecord(QWidget* window) : DataRecord(window, softenerFields(window)) {}
