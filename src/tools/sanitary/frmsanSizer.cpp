#include "tools/sanitary/frmsanSizer.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/sanitary/DrainSizerRecord.h"
#include "tools/sanitary/frmGreasetrap.h"
#include "tools/sanitary/frmSanGrid.h"
#include "tools/sanitary/logic/drain_sizing.h"
#include "ui_frmsanSizer.h"

frmsanSizer::frmsanSizer() : ui(std::make_unique<Ui::frmsanSizer>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmsanSizer"));
    // A text of blanks only does not survive the form file; the blank boxes start with
    // their single space here.
    for (QLineEdit* box : {ui->Text5, ui->Text6, ui->Text4})
        box->setText(QStringLiteral(" "));
    ui->Image1->setPixmap(programIcon().pixmap(32, 32));
    setDefaultButton(ui->Command1);
    finishSetup();
    setFixedWindow(true);
    ui->Text5->setFocus();
    centerOnScreen();

    record_ = std::make_unique<DrainSizerRecord>(this);
    // "Open" puts the "Slope" heading up before its dialog and shows the log once the
    // file is open.
    record_->beforeOpenDialog = [] {
        grid()->writeHeader(qnum::toQStringList(drain::openHeadings()));
    };
    record_->afterFileOpened = [] { WindowRegistry::show(grid()); };
    // A file opened starts a run of its own: the reduced-table flag of the run before does
    // not carry into it, and the percent of the last section calculated no longer belongs
    // to the boxes beside it.
    record_->afterOpen = [this] {
        ui->Check1->setChecked(false);
        ui->Text7->setText(QString());
    };

    bindHandlers(this, {{ui->Command1, &frmsanSizer::Command1_Click},
                        {ui->Command2, &frmsanSizer::Command2_Click},
                        {ui->Command3, &frmsanSizer::printWindow},
                        {ui->Command4, &frmsanSizer::endProgram},
                        {ui->Command5, &frmsanSizer::Command5_Click},
                        {ui->Command6, [this] { showHelp(help::Santext); }},
                        {ui->Command7, [this] { launchCalculator(calculator::kPaths); }},
                        {ui->Command8, [this] { WindowRegistry::show<frmGreasetrap>(); }},
                        {ui->Open, [this] { record_->open(); }},
                        {ui->SaveAs, [this] { record_->saveAs(); }}});
}

frmsanSizer::~frmsanSizer() = default;

frmSanGrid* frmsanSizer::grid() {
    return WindowRegistry::get<frmSanGrid>();
}

// Calculate: size the section, write the results, then log it in the tabulation window.
void frmsanSizer::Command1_Click() {
    drain::DrainSizingInput in;
    in.codeText = qnum::toStdString(ui->Combo1->currentText());
    in.slope = ui->Option1->isChecked()   ? drain::Slope::S1_16
               : ui->Option2->isChecked() ? drain::Slope::S1_8
               : ui->Option3->isChecked() ? drain::Slope::S1_4
               : ui->Option4->isChecked() ? drain::Slope::S1_2
                                          : drain::Slope::None;
    in.reducedFlag = ui->Check1->isChecked();
    in.sectionText = qnum::toStdString(ui->Text1->text());
    in.newUnitsText = qnum::toStdString(ui->Text5->text());
    in.runningTotalText = qnum::toStdString(ui->TEXT2->text());
    in.counterText = qnum::toStdString(ui->Text3_0->text());

    const drain::DrainSizingOutput out = drain::sizeSection(in);
    for (const std::string& text : out.slopeMessages)
        message(qnum::toQString(text));
    if (out.setReducedFlag) ui->Check1->setChecked(true);
    if (out.overTop) message(QString::fromLatin1(drain::kMsgOverLimit));

    ui->Text1->setText(qnum::toQString(out.sectionText));
    ui->Text6->setText(qnum::toQString(out.totalText));
    ui->Text4->setText(qnum::toQString(out.sizeText));
    ui->Text5->setText(QStringLiteral(" "));
    ui->TEXT2->setText(qnum::toQString(out.totalText));
    ui->Text7->setText(qnum::toQString(out.percentText));

    // The tabulation half.
    const drain::TabulationStep step = drain::tabulationStep(out.result);
    frmSanGrid* log = grid();
    log->writeHeader(qnum::toQStringList(drain::calculateHeadings()));
    if (step.warn) message(QString::fromLatin1(drain::kMsgOutOfSpaces));
    if (step.row) log->writeRow(*step.row, qnum::toQStringList(step.cells));
    if (step.counterText) ui->Text3_0->setText(qnum::toQString(*step.counterText));
}

// Clear: a new run from section 1. The plumbing code, the slope and the log's project
// fields stay.
void frmsanSizer::Command2_Click() {
    grid()->clearRows(QStringLiteral(" "));
    ui->Text5->setText(QStringLiteral(" "));
    ui->Text6->setText(QStringLiteral("0"));
    ui->Text1->setText(QStringLiteral("1"));
    ui->Text4->setText(QStringLiteral(" "));
    ui->TEXT2->setText(QStringLiteral("0"));
    ui->Text7->setText(QString());
    ui->Text3_0->setText(QStringLiteral("0"));
    // The reduced-table flag belongs to the run it was set in.
    ui->Check1->setChecked(false);
}

// Show Tabulation Form: the log takes the plumbing code as it stands now.
void frmsanSizer::Command5_Click() {
    frmSanGrid* log = grid();
    if (QLineEdit* code = log->keyBox()) code->setText(ui->Combo1->currentText());
    WindowRegistry::show(log);
}
