/*
 * Lists the booster pump record's fields in file order, each bound to a named control of the
 * booster window, and hands them to DataRecord.
 */
#include "tools/pumps_fire/BoosterPumpRecord.h"

namespace {

// The widths add up to kLength: 20+60+20 = 100, then 26 fields of 8 (208) ending at byte 308, two
// reserved fields of 20, then 20+10+8+8, for 394 in all.
QList<RecordField> boosterFields(QWidget* booster) {
    // textField takes a getter for the window, not the pointer itself. This getter always returns
    // `booster`.
    const auto w = [booster]() -> QWidget* { return booster; };
    QList<RecordField> f = {
        textField(20, w, QStringLiteral("Text1_0")), // 1 date
        textField(60, w, QStringLiteral("TEXT2")),   // 2 project name
        textField(20, w, QStringLiteral("Text3")),   // 3 project number
    };
    // 4 to 29: inputs and results, 8 characters each.
    for (const char* name :
         {"Text4",  "Text5",  "Combo1", "Text6",  "Text7",  "Combo2", "Combo3", "Text8",  "Combo4",
          "Text9",  "Combo5", "Text10", "Text11", "Combo6", "Combo7", "Text12", "Combo8", "Combo9",
          "Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19", "Text20"})
        f += textField(8, w, QString::fromLatin1(name));
    // 30 and 31: reserved.
    f += reservedField(20);
    // The reserved fields are the 0-based entries 29 and 30, spanning bytes 308 to 347. This
    // matches kFirstReserved, kReservedOffset and kReservedLength.
    f += reservedField(20);
    f += textField(20, w, QStringLiteral("Text21")); // 32 pump label
    f += textField(10, w, QStringLiteral("Text22")); // 33 pump flow
    f += textField(8, w, QStringLiteral("Text23"));  // 34 pressure entering, psi
    f += textField(8, w, QStringLiteral("Text24"));  // 35 pressure entering, ft
    return f;
}

} // namespace

BoosterPumpRecord::BoosterPumpRecord(QWidget* booster)
    : DataRecord(booster, boosterFields(booster)) {}
