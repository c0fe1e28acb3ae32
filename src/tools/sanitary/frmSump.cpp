#include "tools/sanitary/frmSump.h"

#include "tools/sanitary/PumpBasinTool.h"
#include "tools/sanitary/SumpPumpRecord.h"
#include "tools/sanitary/SumpResult.h"
#include "tools/sanitary/logic/sump_basin_sizing.h"
#include "ui_frmSump.h"
#include "tools/common/HelpPages.h"

frmSump::frmSump() : ui(std::make_unique<Ui::frmSump>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmSump"));
    // A text of blanks only does not survive the form file: the blank boxes get their single
    // space here.
    pumpbasin::blank(this, {"Text6", "Text8", "Text7", "Text18", "Text1", "Text3_0", "Text9",
                            "Text10", "Text11", "Text12", "Text13", "Text14", "Text16", "Text17",
                            "Text4", "Text5", "Text15"});
    setTitleStyle(ui->Label1);
    ui->Image1->setPixmap(programIcon().pixmap(32, 32));
    setDefaultButton(ui->Command1);
    finishSetup();
    setFixedWindow(true);
    centerOnScreen();

    record_ = std::make_unique<SumpPumpRecord>(this);

    bindHandlers(this, {{"Command1", &frmSump::Command1_Click},
                        {"cmdClear_1", &frmSump::cmdClear_Click},
                        {"cmdPrint_2", &frmSump::printWindow},
                        {"cmdClose_3", &frmSump::closeAll},
                        {"Open", [this] { record_->open(); }},
                        {"SaveAs", [this] { record_->saveAs(); }}});
    pumpbasin::bindSharedButtons<SumpResult>(this, help::Sumptext,
                                             QStringLiteral("Text18"));
}

frmSump::~frmSump() = default;

void frmSump::Command1_Click() {
    const sump::SumpResults r = sump::SumpBasinSizing(pumpbasin::readInputs(this));
    pumpbasin::writeResults(this, sump::resultTexts(r, sump::FrictionRule::HazenWilliamsRate));
}

// Clear blanks the results, the peak flow, static lift, length, pump label and also the run
// time; the combo boxes and the project fields stay.
void frmSump::cmdClear_Click() {
    pumpbasin::blank(this,
                     {"Text10", "Text11", "Text12", "Text13", "Text14", "Text1", "TEXT2", "Text3_0",
                      "Text9", "Text16", "Text17", "Text4", "Text5", "Text15", "Text18"});
}
