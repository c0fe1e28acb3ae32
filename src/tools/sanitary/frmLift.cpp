#include "tools/sanitary/frmLift.h"

#include "framework/QtNum.h"
#include "tools/sanitary/LiftResult.h"
#include "tools/sanitary/LiftStationRecord.h"
#include "tools/sanitary/PumpBasinTool.h"
#include "tools/sanitary/logic/sump_basin_sizing.h"
#include "ui_frmLift.h"
#include "tools/common/HelpPages.h"

frmLift::frmLift() : ui(std::make_unique<Ui::frmLift>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmLift"));
    // A text of blanks only does not survive the form file: the blank boxes get their single
    // space here.
    pumpbasin::blank(this, {"Text6", "Text8", "Text7", "Text18", "Text19", "Text1", "Text3_0",
                            "Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text16",
                            "Text17", "Text4", "Text5", "Text15"});
    setTitleStyle(ui->Label1);
    ui->Image1->setPixmap(programIcon().pixmap(32, 32));
    setDefaultButton(ui->Command1);
    finishSetup();
    setFixedWindow(true);
    centerOnScreen();

    record_ = std::make_unique<LiftStationRecord>(this);

    bindHandlers(this, {{"Command1", &frmLift::Command1_Click},
                        {"cmdClear_1", &frmLift::cmdClear_Click},
                        {"cmdPrint_2", &frmLift::printWindow},
                        {"cmdClose_3", &frmLift::closeAll},
                        {"Open", [this] { record_->open(); }},
                        {"SaveAs", [this] { record_->saveAs(); }}});
    pumpbasin::bindSharedButtons<LiftResult>(this, help::Sewgtext,
                                             QStringLiteral("Text19"));
}

frmLift::~frmLift() = default;

// Calculate: the fixture units, when given, set the peak-flow box first; the sizing then reads
// the peak flow from that box.
void frmLift::Command1_Click() {
    sump::SumpInputs in = pumpbasin::readInputs(this);
    const std::string dfu = qnum::s(ui->Text18->text());
    if (const auto peak = sump::LiftPeakFlowText(dfu)) ui->Text1->setText(qnum::q(*peak));
    in.peakFlow = qnum::s(ui->Text1->text());
    const sump::SumpResults r = sump::SumpBasinSizing(in, sump::FrictionRule::HeadPerHundredFeet);
    pumpbasin::writeResults(this, sump::resultTexts(r, sump::FrictionRule::HeadPerHundredFeet));
}

// Clear blanks the results, the peak flow, static lift, length, the fixture units and the pump
// label; unlike the sump tool it keeps the run time.
void frmLift::cmdClear_Click() {
    pumpbasin::blank(this,
                     {"Text10", "Text11", "Text12", "Text13", "Text14", "Text1", "Text3_0", "Text9",
                      "Text16", "Text17", "Text18", "Text4", "Text5", "Text15", "Text19"});
}
