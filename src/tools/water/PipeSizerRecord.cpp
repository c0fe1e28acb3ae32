#include "tools/water/PipeSizerRecord.h"

#include "framework/WindowRegistry.h"
#include "tools/water/frmWtrGrid.h"
#include "tools/water/logic/water_pipe_sizing.h"

namespace {

QList<RecordField> pipeSizerFields(QWidget* sizer) {
    const auto psizer = [sizer]() -> QWidget* { return sizer; };
    const auto grid = []() -> QWidget* { return WindowRegistry::get<frmWtrGrid>(); };
    QList<RecordField> f = {
        textField(5, psizer, QStringLiteral("Combo1")),     // 1 friction loss
        textField(5, psizer, QStringLiteral("Text1")),      // 2 section number
        textField(8, psizer, QStringLiteral("Text5")),      // 3 new units
        textField(8, psizer, QStringLiteral("Text6")),      // 4 total on the section
        textField(8, psizer, QStringLiteral("Text4")),      // 5 pipe size
        optionField(10, psizer, QStringLiteral("Option1")), // 6 flush valves
        optionField(10, psizer, QStringLiteral("Option2")), // 7 flush tanks
        textField(8, psizer, QStringLiteral("TEXT2")),      // 8 running total
        textField(8, psizer, QStringLiteral("Text3_0")),    // 9 section counter
        textField(20, grid, QStringLiteral("Text1")),       // 10 date
        textField(60, grid, QStringLiteral("TEXT2")),       // 11 project name
        textField(60, grid, QStringLiteral("Text3_0")),     // 12 project number
        textField(10, grid, QStringLiteral("Text4")),       // 13 run number
        textField(10, grid, QStringLiteral("Text5")),       // 14 friction rate
    };
    // 15 to 159: the data cells, column by column.
    f += cellFields(10, grid, QStringLiteral("Table"), 1, water::kGridRows - 1, 0,
                    water::kGridCols - 1);
    f += textField(10, psizer, QStringLiteral("Text7")); // 160 percent loaded
    return f;
}

void writeHeader() {
    QStringList headings;
    for (const std::string& h : water::headings())
        headings += QString::fromStdString(h);
    WindowRegistry::get<frmWtrGrid>()->writeHeader(headings);
}

} // namespace

PipeSizerRecord::PipeSizerRecord(QWidget* sizer) : DataRecord(sizer, pipeSizerFields(sizer)) {
    // Open puts the sizer's boxes back first (percent loaded with them), then the tabulation
    // window's project fields and cells.
    for (int i = 0; i <= 8; ++i)
        restoreOrder += i;
    restoreOrder += 159;
    for (int i = 9; i <= 158; ++i)
        restoreOrder += i;

    // The headings are not saved; Open writes them before the dialog, even when it is
    // cancelled, and shows the log as soon as the file is open.
    beforeOpenDialog = [] { writeHeader(); };
    afterFileOpened = [] { WindowRegistry::show<frmWtrGrid>(); };
}
