#include "tools/storm/RoofDrainRecord.h"

#include "framework/WindowRegistry.h"
#include "tools/storm/frmStmGrid.h"
#include "tools/storm/logic/roof_drainage.h"

namespace {

QList<RecordField> roofDrainFields(QWidget* sizer) {
    const auto self = [sizer]() -> QWidget* { return sizer; };
    const auto grid = []() -> QWidget* { return WindowRegistry::get<frmStmGrid>(); };
    QList<RecordField> f = {
        textField(8, self, QStringLiteral("Text4")),    // 1 rainfall intensity
        textField(8, self, QStringLiteral("Combo1")),   // 2 slope
        textField(8, self, QStringLiteral("Text12")),   // 3 roughness
        textField(8, self, QStringLiteral("Text6")),    // 4 added roof area
        textField(8, self, QStringLiteral("Text7")),    // 5 section number
        textField(8, self, QStringLiteral("Text8")),    // 6 total roof area
        textField(8, self, QStringLiteral("Text9")),    // 7 total flow, cfs
        textField(8, self, QStringLiteral("Text11")),   // 8 total flow, gpm
        textField(8, self, QStringLiteral("Text10")),   // 9 pipe size
        textField(8, self, QStringLiteral("Text1")),    // 10 percent loaded
        textField(8, self, QStringLiteral("Text14")),   // 11 section counter
        textField(8, self, QStringLiteral("Text15")),   // 12 running roof area
        textField(20, grid, QStringLiteral("Text1")),   // 13 date
        textField(20, grid, QStringLiteral("Text3_0")), // 14 project number
        textField(60, grid, QStringLiteral("TEXT2")),   // 15 project name
        textField(20, grid, QStringLiteral("Text4")),   // 16 run number
        textField(20, grid, QStringLiteral("Text5")),   // 17 rainfall of the log
    };
    // 18 to 249: rows 1 to 29 of every column, column by column.
    f += cellFields(10, grid, QStringLiteral("Table"), 1, roof::kGridRows - 1, 0,
                    roof::kGridCols - 1);
    return f;
}

void writeHeader() {
    QStringList headings;
    for (const char* h : roof::headings())
        headings += QString::fromLatin1(h);
    WindowRegistry::get<frmStmGrid>()->writeHeader(headings);
}

} // namespace

RoofDrainRecord::RoofDrainRecord(QWidget* sizer) : DataRecord(sizer, roofDrainFields(sizer)) {
    // The headings are not saved; Open writes them before the dialog, even when it is
    // cancelled, and shows the log as soon as the file is open.
    beforeOpenDialog = [] { writeHeader(); };
    afterFileOpened = [] { WindowRegistry::show<frmStmGrid>(); };
}
