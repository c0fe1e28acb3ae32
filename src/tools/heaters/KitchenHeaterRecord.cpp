#include "tools/heaters/KitchenHeaterRecord.h"

namespace {

QList<RecordField> kitchenFields(QWidget* kitchen) {
    const auto self = [kitchen]() -> QWidget* { return kitchen; };
    const auto text = [&](int width, const char* control) {
        return textField(width, self, QString::fromLatin1(control));
    };
    const auto visible = [&](const char* control) {
        return visibleField(10, self, QString::fromLatin1(control));
    };
    QList<RecordField> f;
    // 1 to 3: the project block.
    f << text(20, "Text20") << text(20, "Text22") << text(40, "Text21");
    // 4 to 12: counts of the left column; 13 to 21: their rates.
    for (const char* c : {"Text1", "TEXT2", "Text3_0", "Text4", "Text5", "Text6", "Text7", "Text8",
                          "Text17", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7",
                          "Combo1", "Combo8", "Combo19"})
        f << text(8, c);
    // 22 to 25: counts of the right column's fixed rows.
    for (const char* c : {"Text9", "Text10", "Text11_0", "Text12_0"})
        f << text(8, c);
    f << text(20, "Text13_1");                        // 26 name, user row 1
    f << text(8, "Text27") << text(8, "Text28");      // 27, 28 volume demand, first copies
    f << text(8, "Text11_1");                         // 29 count, user row 1
    f << text(20, "Text14_1") << text(8, "Text12_1"); // 30, 31 user row 2
    f << text(20, "Text13_2") << text(8, "Text11_2"); // 32, 33 user row 3
    f << text(20, "Text14_2") << text(8, "Text12_2"); // 34, 35 user row 4
    // 36 to 59: right column rates, user rates, total, design conditions, results.
    for (const char* c : {"Combo9",   "Combo10",  "Combo12", "Combo13",  "Text15_1",  "Text15_0",
                          "Text15_3", "Text15_2", "Text16",  "Combo20",  "Combo11_0", "Combo14",
                          "Combo21",  "Combo22",  "Combo23", "Text18_4", "Text18_0",  "Text18_5",
                          "Text19",   "Text23",   "Text24",  "Text18_7", "Text18_1",  "Text18_8"})
        f << text(8, c);
    f << text(20, "Text26"); // 60 heater label
    // 61 to 78: unit captions (user row 2's before user row 1's).
    for (const char* c :
         {"Label11_0", "Label11_1", "Label11_2", "Label11_3", "Label11_4", "Label11_5", "Label11_6",
          "Label11_7", "Label14", "Label11_8", "Label11_9", "Label11_10", "Label11_11",
          "Label11_13", "Label11_12", "Label11_17", "Label11_14", "Label11_16"})
        f << text(10, c);
    // 79 to 83: the storage inputs shown.
    for (const char* c : {"Label21_3", "Combo14", "Label17_3", "Label29", "Combo21"})
        f << visible(c);
    f << optionField(10, self, QStringLiteral("Option1")); // 84 Storage
    f << optionField(10, self, QStringLiteral("Option2")); // 85 I/SI
    f << reservedField(10);                                // 86 reserved
    f << text(10, "Text27") << text(10, "Text28");         // 87, 88 volume demand again
    f << visible("Frame2");                                // 89 storage results shown
    return f;
}

} // namespace

KitchenHeaterRecord::KitchenHeaterRecord(QWidget* kitchen)
    : DataRecord(kitchen, kitchenFields(kitchen)) {
    // Open: the rows and results, then the volume demand's short copies, the captions, the
    // shown states and the method (whose switch may rewrite rates and captions), then the
    // volume demand's long copies and the storage results frame.
    for (int i = 0; i <= 25; ++i)
        restoreOrder += i;
    for (int i = 28; i <= 59; ++i)
        restoreOrder += i;
    restoreOrder << 26 << 27;
    for (int i = 60; i <= 84; ++i)
        restoreOrder += i;
    restoreOrder << 86 << 87 << 88;
}
