/*
 * Daily water usage window: its buttons calculate, clear, print, end, start the calculator, and
 * open or save the data file through DailyUsageRecord. All the per-row box names come from
 * usage::DailyUsageTable, so Calculate and Clear look the boxes up by name rather than through ui.
 */
#include "tools/demand/Usage.h"

#include "framework/ControlText.h"
#include "framework/QtNum.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/demand/DailyUsageRecord.h"
#include "tools/demand/logic/daily_water_usage.h"
#include "ui_Usage.h"

#include <QLineEdit>

Usage::Usage() : ui(std::make_unique<Ui::Usage>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("Usage"));
    setTitleStyle(ui->Label9_1);
    ui->Image1->load(QStringLiteral(":/icons/launcher/water_meter.svg"));

    setDefaultButton(ui->Command4);
    finishSetup();
    setFixedWindow(true);

    record_ = std::make_unique<DailyUsageRecord>(this);

    bindHandlers(this, {{ui->Command4, &Usage::Command4_Click},
                        {ui->Command1, &Usage::Command1_Click},
                        {ui->Command2, &Usage::printWindow},
                        {ui->Command3, &Usage::endProgram},
                        {ui->Command5, [this] { launchCalculator(calculator::kPaths); }},
                        {ui->Open, [this] { record_->open(); }},
                        {ui->SaveAs, [this] { record_->saveAs(); }}});
}

Usage::~Usage() = default;

// Every row is computed before any box is written: a quantity that is not a number, or a
// product beyond the range of a double, leaves all results as they were.
void Usage::Command4_Click() {
    const auto rows = usage::DailyUsageTable();
    // The array has usage::kRows slots and rows is indexed up to kRows, so the table must hold at
    // least that many rows.
    std::array<std::string, usage::kRows> quantities;
    for (int i = 0; i < usage::kRows; ++i)
        quantities[i] = qnum::toStdString(namedControl<QLineEdit>(this, rows[i].quantity)->text());
    const auto water = usage::dailyWaterUsage(quantities);
    if (!water) return;
    // Results are written column by column: every CW box, then every HW box, then every TOTAL WTR
    // box.
    for (int i = 0; i < usage::kRows; ++i)
        namedControl<QLineEdit>(this, rows[i].cw)->setText(qnum::text((*water)[i].cold));
    for (int i = 0; i < usage::kRows; ++i)
        namedControl<QLineEdit>(this, rows[i].hw)->setText(qnum::text((*water)[i].hot));
    for (int i = 0; i < usage::kRows; ++i)
        namedControl<QLineEdit>(this, rows[i].total)->setText(qnum::text((*water)[i].total));
}

// The project boxes keep their text.
void Usage::Command1_Click() {
    const auto rows = usage::DailyUsageTable();
    // The member pointers pick the column, so every row's CW, HW and TOTAL box, and finally its
    // quantity, is set to "0".
    for (const char* usage::DailyUsageRow::*column :
         {&usage::DailyUsageRow::cw, &usage::DailyUsageRow::hw, &usage::DailyUsageRow::total,
          &usage::DailyUsageRow::quantity})
        for (const usage::DailyUsageRow& row : rows)
            namedControl<QLineEdit>(this, row.*column)->setText(QStringLiteral("0"));
}
