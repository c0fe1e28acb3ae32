#include "tools/storm/StormSewerRecord.h"

#include "framework/WindowRegistry.h"
#include "tools/storm/frmSITGrid.h"
#include "tools/storm/logic/site_storm_sizing.h"

namespace {

QList<RecordField> stormSewerFields(QWidget* sizer) {
    const auto self = [sizer]() -> QWidget* { return sizer; };
    const auto grid = []() -> QWidget* { return WindowRegistry::get<frmSITGrid>(); };
    QList<RecordField> f = {
        textField(8, self, QStringLiteral("Text1")),    // 1 rainfall intensity
        textField(8, self, QStringLiteral("Text15")),   // 2 n factor
        textField(8, self, QStringLiteral("Text4")),    // 3 runoff coefficient
        textField(8, self, QStringLiteral("Text14")),   // 4 slope
        textField(8, self, QStringLiteral("TEXT2")),    // 5 area drained
        textField(8, self, QStringLiteral("Text5")),    // 6 section number
        textField(8, self, QStringLiteral("Text10")),   // 7 total flow, cfs
        textField(8, self, QStringLiteral("Text13")),   // 8 total flow, gpm
        textField(8, self, QStringLiteral("Text11")),   // 9 pipe size
        textField(8, self, QStringLiteral("Text16")),   // 10 last total flow, uncut
        textField(8, self, QStringLiteral("Text17")),   // 11 section counter
        textField(8, self, QStringLiteral("Text1")),    // 12 rainfall intensity again
        textField(8, self, QStringLiteral("TEXT2")),    // 13 area drained again
        textField(8, self, QStringLiteral("Text4")),    // 14 runoff coefficient again
        textField(8, self, QStringLiteral("Text5")),    // 15 section number again
        textField(30, grid, QStringLiteral("Text1")),   // 16 date
        textField(70, grid, QStringLiteral("TEXT2")),   // 17 project name
        textField(30, grid, QStringLiteral("Text3_0")), // 18 project number
        textField(8, grid, QStringLiteral("Text4")),    // 19 run number
        textField(8, grid, QStringLiteral("Text5")),    // 20 rainfall intensity of the log
    };
    // 21 to 134: the data cells, column by column.
    f += cellFields(10, grid, QStringLiteral("Table"), 1, storm::kSiteLastRow, 0,
                    storm::kSiteGridCols - 1);
    f += textField(10, self, QStringLiteral("Text7")); // 135 percent loaded
    return f;
}

void writeHeader() {
    QStringList headings;
    for (const std::string& h : storm::SiteHeadings())
        headings += QString::fromStdString(h);
    WindowRegistry::get<frmSITGrid>()->writeHeader(headings);
}

} // namespace

StormSewerRecord::StormSewerRecord(QWidget* sizer) : DataRecord(sizer, stormSewerFields(sizer)) {
    // Open puts the sizer's fields back first (the second copies of the rainfall, area,
    // coefficient and section number win), then the percent loaded, the project fields and
    // the cells.
    const int last = kFields - 1;
    for (int i = 0; i <= 14; ++i)
        restoreOrder += i;
    restoreOrder += last;
    for (int i = 15; i < last; ++i)
        restoreOrder += i;

    // The headings are not saved; Open writes them before the dialog, even when it is
    // cancelled, and shows the log as soon as the file is open.
    beforeOpenDialog = [] { writeHeader(); };
    afterFileOpened = [] { WindowRegistry::show<frmSITGrid>(); };
}
