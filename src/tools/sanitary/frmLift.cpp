#include "tools/sanitary/frmLift.h"

#include "framework/HelpWindow.h"
#include "framework/PrintPreview.h"
#include "framework/QtNum.h"
#include "framework/Windows.h"
#include "tools/sanitary/LiftResult.h"
#include "tools/sanitary/PumpBasinTool.h"
#include "tools/sanitary/logic/sump_basin_sizing.h"
#include "tools/shell/frmHorsepower.h"
#include "ui_frmLift.h"

frmLift::frmLift() : ui(std::make_unique<Ui::frmLift>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmLift"));
    // A text of blanks only does not survive the form file: the blank boxes get their single
    // space here.
    pumpbasin::blank(this, {"Text6", "Text8", "Text7", "Text18", "Text19", "Text1", "Text3_0",
                            "Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text16",
                            "Text17", "Text4", "Text5", "Text15"});
    QFont heading = ui->Label1->font();
    heading.setPointSizeF(13.5);
    ui->Label1->setFont(heading);
    ui->Image1->setPixmap(programIcon().pixmap(32, 32));
    setDefaultButton(ui->Command1);
    finishSetup();
    setFixedWindow(true);
    centerOnScreen();

    // Text18 is the drainage fixture unit box here; the pump label is Text19 beside Label28.
    record_ = std::make_unique<DataRecord>(
        this, pumpbasin::recordFields(this, QStringLiteral("Text18"), QStringLiteral("Label28"),
                                      QStringLiteral("Text19")));

    connect(ui->Command1, &QPushButton::clicked, this, &frmLift::Command1_Click);
    connect(ui->cmdClear_1, &QPushButton::clicked, this, &frmLift::cmdClear_Click);
    connect(ui->cmdPrint_2, &QPushButton::clicked, this, &frmLift::cmdPrint_Click);
    connect(ui->cmdClose_3, &QPushButton::clicked, this, &frmLift::cmdClose_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &frmLift::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &frmLift::Command3_Click);
    connect(ui->Command4, &QPushButton::clicked, this, &frmLift::Command4_Click);
    connect(ui->Command5, &QPushButton::clicked, this, &frmLift::Command5_Click);
    connect(ui->Command6, &QPushButton::clicked, this, &frmLift::Command6_Click);
    connect(ui->Open, &QPushButton::clicked, this, &frmLift::Open_Click);
    connect(ui->SaveAs, &QPushButton::clicked, this, &frmLift::SaveAs_Click);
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

void frmLift::cmdPrint_Click() {
    printWindow();
}

void frmLift::cmdClose_Click() {
    closeAll();
}

void frmLift::Command2_Click() {
    showHelp(QStringLiteral("Sewgtext"));
}

void frmLift::Command3_Click() {
    report::preview<LiftResult>(this, pumpBasinReportFill(QStringLiteral("Text19")));
}

void frmLift::Command4_Click() {
    report::printReport<LiftResult>(this, pumpBasinReportFill(QStringLiteral("Text19")));
}

void frmLift::Command5_Click() {
    launchCalculator();
}

void frmLift::Command6_Click() {
    Windows::show<frmHorsepower>();
}

void frmLift::Open_Click() {
    record_->open();
}

void frmLift::SaveAs_Click() {
    record_->saveAs();
}
