/*
 * Cooling tower demand window: Calculate passes the tons in Text1, the percent in TEXT2 and
 * whether Option1 is checked to cooling::coolingTowerDemand, then shows the peak flow in Text3_0
 * and the daily demand in Text4. Clear resets only the boxes it names, and open and save go
 * through CoolingTowerRecord.
 */
#include "tools/demand/frmCooling.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/demand/CoolingTowerRecord.h"
#include "tools/demand/logic/cooling_tower.h"
#include "ui_frmCooling.h"

frmCooling::frmCooling() : ui(std::make_unique<Ui::frmCooling>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCooling"));

    setDefaultButton(ui->Command1);
    finishSetup();
    setFixedWindow(true);

    // The record binds to this window's controls, which setupUi has already created by this point.
    record_ = std::make_unique<CoolingTowerRecord>(this);

    bindHandlers(this, {{ui->Command1, &frmCooling::Command1_Click},
                        {ui->Command2, &frmCooling::Command2_Click},
                        {ui->Command3, &frmCooling::printWindow},
                        {ui->Command4, &frmCooling::endProgram},
                        {ui->Command5, [this] { showHelp(help::Cooltext); }},
                        {ui->Command6, [this] { launchCalculator(calculator::kPaths); }},
                        {ui->Open, [this] { record_->open(); }},
                        {ui->SaveAs, [this] { record_->saveAs(); }}});
}

frmCooling::~frmCooling() = default;

// Tons or percent that are not numbers leave both results as they were, so the two results
// shown always belong to the same inputs.
void frmCooling::Command1_Click() {
    const auto d =
        cooling::coolingTowerDemand(qnum::toStdString(ui->Text1->text()),
                                    qnum::toStdString(ui->TEXT2->text()), ui->Option1->isChecked());
    if (!d) return;
    ui->Text3_0->setText(qnum::text(d->peakFlow));
    ui->Text4->setText(qnum::text(d->dailyDemand));
}

// The bleed percent, the occupancy and the project stay.
void frmCooling::Command2_Click() {
    // The tons go back to "0", while the two results and Text8 get a single space rather than
    // empty text.
    ui->Text1->setText(QStringLiteral("0"));
    for (QLineEdit* box : {ui->Text3_0, ui->Text4, ui->Text8})
        box->setText(QStringLiteral(" "));
}
