#include "tools/sanitary/frmLift.h"

#include "framework/QtNum.h"
#include "tools/common/HelpPages.h"
#include "tools/sanitary/LiftResult.h"
#include "tools/sanitary/LiftStationRecord.h"
#include "tools/sanitary/PumpBasinTool.h"
#include "tools/sanitary/logic/sump_basin_sizing.h"
#include "ui_frmLift.h"

frmLift::frmLift() : ui(std::make_unique<Ui::frmLift>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmLift"));
    // A text of blanks only does not survive the form file: the blank boxes get their single
    // space here.
    pumpbasin::blank({ui->Text6, ui->Text8, ui->Text7, ui->Text18, ui->Text19, ui->Text1,
                      ui->Text3_0, ui->Text9, ui->Text10, ui->Text11, ui->Text12, ui->Text13,
                      ui->Text14, ui->Text16, ui->Text17, ui->Text4, ui->Text5, ui->Text15});
    setTitleStyle(ui->Label1);
    ui->Image1->setPixmap(programIcon().pixmap(32, 32));
    setDefaultButton(ui->Command1);
    finishSetup();
    setFixedWindow(true);
    centerOnScreen();

    record_ = std::make_unique<LiftStationRecord>(this);

    bindHandlers(this, {{ui->Command1, &frmLift::Command1_Click},
                        {ui->cmdClear_1, &frmLift::cmdClear_Click},
                        {ui->cmdPrint_2, &frmLift::printWindow},
                        {ui->cmdClose_3, &frmLift::endProgram},
                        {ui->Open, [this] { record_->open(); }},
                        {ui->SaveAs, [this] { record_->saveAs(); }}});
    pumpbasin::bindSharedButtons<LiftResult>(this, *ui, help::Sewgtext, QStringLiteral("Text19"));
}

frmLift::~frmLift() = default;

// Calculate: the fixture units, when given, set the peak-flow box first; the sizing then reads
// the peak flow from that box.
void frmLift::Command1_Click() {
    sump::SumpInputs in = pumpbasin::readInputs(*ui);
    const std::string dfu = qnum::toStdString(ui->Text18->text());
    if (const auto peak = sump::LiftPeakFlowText(dfu)) ui->Text1->setText(qnum::toQString(*peak));
    in.peakFlow = qnum::toStdString(ui->Text1->text());
    const sump::SumpResults r = sump::SumpBasinSizing(in, sump::FrictionRule::HeadPerHundredFeet);
    pumpbasin::writeResults(*ui, sump::resultTexts(r, sump::FrictionRule::HeadPerHundredFeet));
}

// Clear blanks the results, the peak flow, static lift, length, the fixture units and the pump
// label; unlike the sump tool it keeps the run time.
void frmLift::cmdClear_Click() {
    pumpbasin::blank({ui->Text10, ui->Text11, ui->Text12, ui->Text13, ui->Text14, ui->Text1,
                      ui->Text3_0, ui->Text9, ui->Text16, ui->Text17, ui->Text18, ui->Text4,
                      ui->Text5, ui->Text15, ui->Text19});
}
