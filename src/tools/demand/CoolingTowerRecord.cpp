/*
 * Lists the ten fields that the DataRecord base binds to frmCooling's controls, in file order:
 * three project boxes, the four number boxes, Option2 then Option1, then Text8. The widths sum to
 * kLength: 20 + 40 + 20, six 8s and 15 make 143.
 */
#include "tools/demand/CoolingTowerRecord.h"

namespace {

QList<RecordField> coolingTowerFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    const auto text = [&](int width, const char* control) {
        return textField(width, self, QString::fromLatin1(control));
    };
    return {text(20, "Text5"),
            text(40, "Text6"),
            text(20, "Text7"),
            text(8, "Text1"),
            text(8, "TEXT2"),
            text(8, "Text3_0"),
            text(8, "Text4"),
            optionField(8, self, QStringLiteral("Option2")),
            optionField(8, self, QStringLiteral("Option1")),
            text(15, "Text8")};
}

} // namespace

CoolingTowerRecord::CoolingTowerRecord(QWidget* window)
    : DataRecord(window, coolingTowerFields(window)) {}
