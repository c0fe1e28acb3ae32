#include "tools/storm/ScupperRecord.h"

namespace {

QList<RecordField> scupperFields(QWidget* sizer) {
    const auto self = [sizer]() -> QWidget* { return sizer; };
    return {
        textField(20, self, QStringLiteral("Text3_0")), // 1 date
        textField(40, self, QStringLiteral("Text4")),   // 2 project name
        textField(20, self, QStringLiteral("Text10")),  // 3 project number
        textField(20, self, QStringLiteral("Text5")),   // 4 roof ID
        textField(8, self, QStringLiteral("Text1")),    // 5 rainfall intensity
        textField(8, self, QStringLiteral("TEXT2")),    // 6 roof area
        textField(8, self, QStringLiteral("Combo1")),   // 7 height
        textField(8, self, QStringLiteral("Combo2")),   // 8 width
        textField(8, self, QStringLiteral("Text6")),    // 9 minimum scuppers
        textField(8, self, QStringLiteral("Text8")),    // 10 square feet each at the minimum
        textField(8, self, QStringLiteral("Text7")),    // 11 desired count
        textField(8, self, QStringLiteral("Text9")),    // 12 square feet each at the desired count
    };
}

} // namespace

ScupperRecord::ScupperRecord(QWidget* sizer) : DataRecord(sizer, scupperFields(sizer)) {}
