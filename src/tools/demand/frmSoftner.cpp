/*
 * Runs the water softener window. Calculate sends the source hardness, four pairs of daily gallons
 * and desired hardness, and the current result texts to softener::grainCapacity as text, then
 * writes back the total and per-softener results. Clear zeroes the inputs and goes back to
 * Option1. Text14 and its two labels are shown or hidden together by showDuplexResult: after a
 * calculation, Option2 decides, and after a file is opened, the box itself decides. A
 * SoftenerRecord owned by the window opens and saves the data.
 */
#include "tools/demand/frmSoftner.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/demand/SoftenerRecord.h"
#include "tools/demand/Usage.h"
#include "tools/demand/logic/water_softener.h"
#include "tools/hotwater/Formmix.h"
#include "ui_frmSoftner.h"

frmSoftner::frmSoftner() : ui(std::make_unique<Ui::frmSoftner>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmSoftner"));
    setTitleStyle(ui->Label9_1, true);
    ui->Image1->load(QStringLiteral(":/icons/launcher/softener.svg"));

    setDefaultButton(ui->Command4);
    finishSetup();
    setFixedWindow(true);

    // The record is made before its afterOpen hook is set. isVisibleTo(Frame2) reads the box's own
    // visibility relative to the frame, so it gives the same answer while the window is off
    // screen.
    record_ = std::make_unique<SoftenerRecord>(this);
    // The duplex result's two labels come and go with its box.
    record_->afterOpen = [this] { showDuplexResult(ui->Text14->isVisibleTo(ui->Frame2)); };

    bindHandlers(this,
                 {{ui->Command4, &frmSoftner::Command4_Click},
                  {ui->Command1, &frmSoftner::Command1_Click},
                  // The mixing valve window splits a total flow into the softener's bypass
                  // and treated flows.
                  {ui->Command8, [this] { WindowRegistry::get<Formmix>()->SoftenerFlowMode(); }},
                  {ui->Command5, [this] { WindowRegistry::show<Usage>(); }},
                  {ui->Command6, [this] { showHelp(help::softtext); }},
                  {ui->Command7, [this] { launchCalculator(calculator::kPathsAlt); }},
                  {ui->Command2, &frmSoftner::printWindow},
                  {ui->Command3, &frmSoftner::endProgram},
                  {ui->Open, [this] { record_->open(); }},
                  {ui->SaveAs, [this] { record_->saveAs(); }}});
}

frmSoftner::~frmSoftner() = default;

void frmSoftner::showDuplexResult(bool shown) {
    ui->Label17->setVisible(shown);
    ui->Text14->setVisible(shown);
    ui->Label18->setVisible(shown);
}

// Each softener's capacity is computed for Simplex too and only kept hidden.
void frmSoftner::Command4_Click() {
    softener::GrainTexts in;
    in.sourceHardness = qnum::toStdString(ui->TEXT2->text());
    // The two arrays pair by index: gallons[i] and desired[i] form one usage row and are passed in
    // this order.
    const QLineEdit* gallons[] = {ui->Text1, ui->Text4, ui->Text6, ui->Text8};
    const QLineEdit* desired[] = {ui->Text3_0, ui->Text5, ui->Text7, ui->Text9};
    for (std::size_t i = 0; i < 4; ++i) {
        in.gallonsPerDay[i] = qnum::toStdString(gallons[i]->text());
        in.desiredHardness[i] = qnum::toStdString(desired[i]->text());
    }
    // The result boxes also go in as input. r.total and r.each always replace them.
    in.total = qnum::toStdString(ui->Text10->text());
    in.each = qnum::toStdString(ui->Text14->text());
    const softener::GrainResult r = softener::grainCapacity(in);
    ui->Text10->setText(qnum::toQString(r.total));
    ui->Text14->setText(qnum::toQString(r.each));
    // Visibility follows Option2 after every calculation.
    showDuplexResult(ui->Option2->isChecked());
}

// The date, project name and project number stay; the softener label is blanked.
void frmSoftner::Command1_Click() {
    for (QLineEdit* box :
         {ui->Text1, ui->Text3_0, ui->Text4, ui->Text5, ui->Text6, ui->Text7, ui->Text8, ui->Text9})
        box->setText(QStringLiteral("0"));
    // The source hardness, both results and the softener label get a single space, not empty text.
    for (QLineEdit* box : {ui->TEXT2, ui->Text10, ui->Text14, ui->Text15})
        box->setText(QStringLiteral(" "));
    // Option1 is checked and the duplex result is hidden together, matching what Calculate would
    // show for Option1.
    ui->Option1->setChecked(true);
    showDuplexResult(false);
}
