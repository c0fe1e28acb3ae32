#include "tools/sanitary/frmSump.h"

#include "framework/HelpWindow.h"
#include "framework/PrintPreview.h"
#include "framework/Windows.h"
#include "tools/sanitary/PumpBasinTool.h"
#include "tools/sanitary/SumpResult.h"
#include "tools/sanitary/logic/sump_basin_sizing.h"
#include "tools/shell/frmHorsepower.h"
#include "ui_frmSump.h"

frmSump::frmSump() : ui(std::make_unique<Ui::frmSump>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmSump"));
    // A text of blanks only does not survive the form file: the blank boxes get their single
    // space here.
    pumpbasin::blank(this, {"Text6", "Text8", "Text7", "Text18", "Text1", "Text3_0", "Text9",
                            "Text10", "Text11", "Text12", "Text13", "Text14", "Text16", "Text17",
                            "Text4", "Text5", "Text15"});
    QFont heading = ui->Label1->font();
    heading.setPointSizeF(13.5);
    ui->Label1->setFont(heading);
    ui->Image1->setPixmap(programIcon().pixmap(32, 32));
    setDefaultButton(ui->Command1);
    finishSetup();
    setFixedWindow(true);
    centerOnScreen();

    record_ = std::make_unique<DataRecord>(this, pumpbasin::recordFields(this, QString(),
                                                                         QStringLiteral("Label26"),
                                                                         QStringLiteral("Text18")));

    connect(ui->Command1, &QPushButton::clicked, this, &frmSump::Command1_Click);
    connect(ui->cmdClear_1, &QPushButton::clicked, this, &frmSump::cmdClear_Click);
    connect(ui->cmdPrint_2, &QPushButton::clicked, this, &frmSump::cmdPrint_Click);
    connect(ui->cmdClose_3, &QPushButton::clicked, this, &frmSump::cmdClose_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &frmSump::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &frmSump::Command3_Click);
    connect(ui->Command4, &QPushButton::clicked, this, &frmSump::Command4_Click);
    connect(ui->Command5, &QPushButton::clicked, this, &frmSump::Command5_Click);
    connect(ui->Command6, &QPushButton::clicked, this, &frmSump::Command6_Click);
    connect(ui->Open, &QPushButton::clicked, this, &frmSump::Open_Click);
    connect(ui->SaveAs, &QPushButton::clicked, this, &frmSump::SaveAs_Click);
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

void frmSump::cmdPrint_Click() {
    printWindow();
}

void frmSump::cmdClose_Click() {
    closeAll();
}

void frmSump::Command2_Click() {
    showHelp(QStringLiteral("Sumptext"));
}

void frmSump::Command3_Click() {
    report::preview<SumpResult>(this, pumpBasinReportFill(QStringLiteral("Text18")));
}

void frmSump::Command4_Click() {
    report::printReport<SumpResult>(this, pumpBasinReportFill(QStringLiteral("Text18")));
}

void frmSump::Command5_Click() {
    launchCalculator();
}

void frmSump::Command6_Click() {
    Windows::show<frmHorsepower>();
}

void frmSump::Open_Click() {
    record_->open();
}

void frmSump::SaveAs_Click() {
    record_->saveAs();
}
