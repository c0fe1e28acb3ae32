/*
 * Lists the street pressure record's fields in file order, each bound to a named control of the
 * street window, and hands them to DataRecord.
 */
#include "tools/pumps_fire/StreetPressureRecord.h"

namespace {

// The widths add up to kLength: 20+60+20 = 100, eighteen text fields of 8 (144), and two option
// fields of 8 (16), for 260.
QList<RecordField> streetFields(QWidget* street) {
    const auto w = [street]() -> QWidget* { return street; };
    QList<RecordField> f = {
        textField(20, w, QStringLiteral("Text1_0")), // 1 date
        textField(60, w, QStringLiteral("TEXT2")),   // 2 project name
        textField(20, w, QStringLiteral("Text4_0")), // 3 project number
    };
    // 4 to 21: inputs and results, 8 characters each.
    for (const char* name :
         {"Text5", "Text6", "Combo1", "Combo2", "Text7", "Combo3", "Combo4", "Text8", "Combo5",
          "Text9", "Combo6", "Text10", "Text11", "Combo7", "Combo8", "Text12", "Text13", "Text14"})
        f += textField(8, w, QString::fromLatin1(name));
    // The recommendation is stored as two separate option values, one field per button, rather
    // than as one text.
    f += optionField(8, w, QStringLiteral("Option1")); // 22 "Yes"
    f += optionField(8, w, QStringLiteral("Option2")); // 23 "No"
    return f;
}

} // namespace

StreetPressureRecord::StreetPressureRecord(QWidget* street)
    : DataRecord(street, streetFields(street)) {}
