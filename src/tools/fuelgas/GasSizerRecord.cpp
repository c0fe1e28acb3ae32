#include "tools/fuelgas/GasSizerRecord.h"

#include "framework/WindowRegistry.h"
#include "tools/fuelgas/frmGasGrid.h"
#include "tools/fuelgas/logic/gas_pipe_sizing.h"

namespace {

QList<RecordField> gasSizerFields(QWidget* sizer) {
    const auto gas = [sizer]() -> QWidget* { return sizer; };
    const auto grid = []() -> QWidget* { return WindowRegistry::get<frmGasGrid>(); };
    QList<RecordField> f = {
        textField(8, gas, QStringLiteral("Text4")),     // 1 longest run
        textField(8, gas, QStringLiteral("Combo1")),    // 2 fittings allowance
        textField(8, gas, QStringLiteral("Text6")),     // 3 maximum pressure drop
        textField(8, gas, QStringLiteral("Text7")),     // 4 specific gravity
        textField(20, gas, QStringLiteral("Text15")),   // 5 regulator outlet pressure
        textField(8, gas, QStringLiteral("Text8")),     // 6 new gas load
        textField(8, gas, QStringLiteral("Text10")),    // 7 section number
        textField(8, gas, QStringLiteral("Text11")),    // 8 total flow
        textField(8, gas, QStringLiteral("Text12")),    // 9 pipe size
        optionField(8, gas, QStringLiteral("Option1")), // 10 low pressure
        optionField(8, gas, QStringLiteral("Option2")), // 11 high pressure
        textField(8, gas, QStringLiteral("Text13")),    // 12 running total
        textField(8, gas, QStringLiteral("Text14")),    // 13 section counter
        visibleField(8, gas, QStringLiteral("Text15")), // 14 regulator box shown
        textField(20, grid, QStringLiteral("Text1")),   // 15 date
        textField(60, grid, QStringLiteral("TEXT2")),   // 16 project name
        textField(20, grid, QStringLiteral("Text3_0")), // 17 project number
        textField(8, grid, QStringLiteral("Text4")),    // 18 pipe route number
        textField(8, gas, QStringLiteral("Text1")),     // 19 percent loaded
    };
    // 20 to 164: the data cells, column by column.
    f +=
        cellFields(10, grid, QStringLiteral("Table"), 1, gas::kGridRows - 1, 0, gas::kGridCols - 1);
    f += optionField(10, gas, QStringLiteral("Option3")); // 165 steel
    f += optionField(10, gas, QStringLiteral("Option4")); // 166 copper/plastic
    f += textField(10, gas, QStringLiteral("TEXT2"));     // 167 velocity
    f += textField(10, gas, QStringLiteral("Text3"));     // 168 maximum velocity
    return f;
}

} // namespace

GasSizerRecord::GasSizerRecord(QWidget* sizer) : DataRecord(sizer, gasSizerFields(sizer)) {
    // 0-based field indexes, in the order Open puts them back: the results first, then the
    // inputs, the pressure options (whose handlers show or hide the regulator box), the
    // hidden totals, the regulator box's own visibility, the material options (whose
    // handlers set a velocity limit) and then the stored limit, the project fields and the
    // log's cells.
    restoreOrder = {18, 166};
    for (int i = 0; i <= 8; ++i)
        restoreOrder += i;
    restoreOrder += {9, 10, 11, 12, 13, 164, 165, 167, 14, 15, 16, 17};
    for (int i = 19; i <= 163; ++i)
        restoreOrder += i;

    // The headings are not saved; Open writes them before its dialog, even when it is
    // cancelled, and shows the log as soon as the file is open.
    beforeOpenDialog = [] {
        QStringList headings;
        for (const std::string& h : gas::headings())
            headings += QString::fromStdString(h);
        WindowRegistry::get<frmGasGrid>()->writeHeader(headings);
    };
    afterFileOpened = [] { WindowRegistry::show<frmGasGrid>(); };
}
