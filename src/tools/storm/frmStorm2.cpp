#include "tools/storm/frmStorm2.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/storm/FrmScupper.h"
#include "tools/storm/frmStmGrid.h"
#include "tools/storm/logic/roof_drainage.h"
#include "ui_frmStorm2.h"

frmStorm2::frmStorm2() : ui(std::make_unique<Ui::frmStorm2>()), record_(this) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmStorm2"));
    // A text of blanks only does not survive the form file; the blank boxes start with
    // their single space here.
    for (QLineEdit* box :
         {ui->Text4, ui->Text6, ui->Text7, ui->Text8, ui->Text9, ui->Text11, ui->Text10})
        box->setText(QStringLiteral(" "));
    ui->Text1->setText(QString());
    setDefaultButton(ui->Command4);
    finishSetup();
    setFixedWindow(true);
    ui->Text6->setFocus();
    centerOnScreen();

    bindHandlers(this, {{ui->Command4, &frmStorm2::Command4_Click},
                        {ui->Command1, &frmStorm2::Command1_Click},
                        {ui->Command2, &frmStorm2::printWindow},
                        {ui->Command3, &frmStorm2::endProgram},
                        {ui->Command5, &frmStorm2::Command5_Click},
                        {ui->Command6, [this] { showHelp(help::Rooftext); }},
                        // Scuppers: the scupper sizer stands on its own; nothing passes either way.
                        {ui->Command7, [this] { WindowRegistry::show<FrmScupper>(); }},
                        {ui->Command9, [this] { launchCalculator(calculator::kPaths); }},
                        {ui->cmdOpen, [this] { record_.open(); }},
                        {ui->cmdClose, [this] { record_.saveAs(); }}});
}

frmStorm2::~frmStorm2() = default;

frmStmGrid* frmStorm2::grid() {
    return WindowRegistry::get<frmStmGrid>();
}

// Calculate: size the section on the running roof area, show the results, then log it.
void frmStorm2::Command4_Click() {
    roof::SectionInput in;
    in.rainfall = qnum::toStdString(ui->Text4->text());
    in.addedArea = qnum::toStdString(ui->Text6->text());
    in.slope = qnum::toStdString(ui->Combo1->currentText());
    in.roughness = qnum::toStdString(ui->Text12->text());
    in.runningArea = qnum::toStdString(ui->Text15->text());
    in.counter = qnum::toStdString(ui->Text14->text());

    const roof::SectionOutput out = roof::calculateSection(in);
    if (out.overLimit) {
        // Nothing has been written: the section's area stays in its box for another try.
        message(QString::fromLatin1(roof::kMsgOverLimit));
        return;
    }

    ui->Text1->setText(qnum::toQString(out.percent));
    if (out.sectionNumber) ui->Text7->setText(qnum::toQString(*out.sectionNumber));
    ui->Text9->setText(qnum::toQString(out.totalFlow));
    ui->Text11->setText(qnum::toQString(out.gpm));
    ui->Text10->setText(qnum::toQString(out.size));
    ui->Text8->setText(qnum::toQString(out.totalArea));
    ui->Text15->setText(qnum::toQString(out.totalArea));

    frmStmGrid* log = grid();
    QStringList headings;
    for (const char* h : roof::headings())
        headings += QString::fromLatin1(h);
    log->writeHeader(headings);
    if (out.warn) message(QString::fromLatin1(roof::kMsgOutOfSpaces));
    if (out.row) {
        QStringList cells;
        for (const std::string& cell : out.cells)
            cells += qnum::toQString(cell);
        log->writeRow(*out.row, cells);
    }
    if (out.full) message(QString::fromLatin1(roof::kMsgOutOfSpace));
    if (out.counter) ui->Text14->setText(qnum::toQString(*out.counter));
    ui->Text6->setText(QStringLiteral(" "));
}

// Clear: a new run from section 1. The design inputs, the log's headings and its project
// fields other than the run number stay.
void frmStorm2::Command1_Click() {
    for (QLineEdit* box :
         {ui->Text6, ui->Text7, ui->Text8, ui->Text9, ui->Text10, ui->Text11, ui->Text1})
        box->setText(QStringLiteral(" "));
    ui->Text14->setText(QStringLiteral("0"));
    ui->Text15->setText(QStringLiteral("0"));
    grid()->clearRows(QStringLiteral(" "));
}

// Show Tabulation Form: the log takes the rainfall intensity as it stands now, unchecked.
void frmStorm2::Command5_Click() {
    frmStmGrid* log = grid();
    if (QLineEdit* rainfall = log->keyBox()) rainfall->setText(ui->Text4->text());
    WindowRegistry::show(log);
}
