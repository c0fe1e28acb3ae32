/*
 * Lists the drain sizer data file's fields in file order and hands them to DataRecord. The sizer's
 * own controls come first, then project texts from the tabulation window, two more of the sizer's
 * option buttons, then the table's cells. Each field pairs a width with a function that returns
 * its window. The tabulation window is looked up through WindowRegistry each time that function
 * runs.
 */
#include "tools/sanitary/DrainSizerRecord.h"

#include "framework/WindowRegistry.h"
#include "tools/sanitary/frmSanGrid.h"
#include "tools/sanitary/logic/drain_sizing.h"

namespace {

QList<RecordField> drainSizerFields(QWidget* sizer) {
    auto self = [sizer]() -> QWidget* { return sizer; };
    auto tab = []() -> QWidget* { return WindowRegistry::get<frmSanGrid>(); };
    QList<RecordField> f = {
        textField(25, self, QStringLiteral("Combo1")),
        textField(5, self, QStringLiteral("Text1")),
        textField(8, self, QStringLiteral("Text5")),
        textField(8, self, QStringLiteral("Text6")),
        textField(8, self, QStringLiteral("Text4")),
        optionField(10, self, QStringLiteral("Option1")),
        optionField(10, self, QStringLiteral("Option2")),
        textField(8, self, QStringLiteral("TEXT2")),
        textField(8, self, QStringLiteral("Text3_0")),
        textField(20, tab, QStringLiteral("Text1")),
        textField(60, tab, QStringLiteral("TEXT2")),
        textField(60, tab, QStringLiteral("Text3_0")),
        textField(10, tab, QStringLiteral("Text4")),
        textField(25, tab, QStringLiteral("Text5")),
        optionField(10, self, QStringLiteral("Option3")),
        optionField(10, self, QStringLiteral("Option4")),
    };
    // Takes rows 1 to kTabulationRows - 1 and columns 0 to kTabulationCols - 1, with row 0 left
    // out, each cell 10 characters wide.
    f += cellFields(10, tab, QStringLiteral("Table"), 1, drain::kTabulationRows - 1, 0,
                    drain::kTabulationCols - 1);
    return f;
}

} // namespace

DrainSizerRecord::DrainSizerRecord(QWidget* sizer) : DataRecord(sizer, drainSizerFields(sizer)) {}
