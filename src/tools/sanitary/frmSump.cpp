#include "tools/sanitary/frmSump.h"

#include "tools/common/HelpPages.h"
#include "tools/sanitary/PumpBasinTool.h"
#include "tools/sanitary/SumpPumpRecord.h"
#include "tools/sanitary/SumpResult.h"
#include "tools/sanitary/logic/sump_basin_sizing.h"
#include "ui_frmSump.h"

frmSump::frmSump() : ui(std::make_unique<Ui::frmSump>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmSump"));
    // A text of blanks only does not survive the form file: the blank boxes get their single
    // space here.
    pumpbasin::blank({ui->Text6, ui->Text8, ui->Text7, ui->Text18, ui->Text1, ui->Text3_0,
                      ui->Text9, ui->Text10, ui->Text11, ui->Text12, ui->Text13, ui->Text14,
                      ui->Text16, ui->Text17, ui->Text4, ui->Text5, ui->Text15});
    setTitleStyle(ui->Label1);
    ui->Image1->setPixmap(programIcon().pixmap(32, 32));
    setDefaultButton(ui->Command1);
    finishSetup();
    setFixedWindow(true);
    centerOnScreen();

    record_ = std::make_unique<SumpPumpRecord>(this);

    bindHandlers(this, {{ui->Command1, &frmSump::Command1_Click},
                        {ui->cmdClear_1, &frmSump::cmdClear_Click},
                        {ui->cmdPrint_2, &frmSump::printWindow},
                        {ui->cmdClose_3, &frmSump::endProgram},
                        {ui->Open, [this] { record_->open(); }},
                        {ui->SaveAs, [this] { record_->saveAs(); }}});
    pumpbasin::bindSharedButtons<SumpResult>(this, *ui, help::Sumptext, QStringLiteral("Text18"));
}

frmSump::~frmSump() = default;

void frmSump::Command1_Click() {
    const sump::SumpResults r = sump::SumpBasinSizing(pumpbasin::readInputs(*ui));
    pumpbasin::writeResults(*ui, sump::resultTexts(r, sump::FrictionRule::HazenWilliamsRate));
}

// Clear blanks the results, the peak flow, static lift, length, pump label and also the run
// time; the combo boxes and the project fields stay.
void frmSump::cmdClear_Click() {
    pumpbasin::blank({ui->Text10, ui->Text11, ui->Text12, ui->Text13, ui->Text14, ui->Text1,
                      ui->TEXT2, ui->Text3_0, ui->Text9, ui->Text16, ui->Text17, ui->Text4,
                      ui->Text5, ui->Text15, ui->Text18});
}
