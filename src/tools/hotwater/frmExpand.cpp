/*
 * Runs the expansion loop window. The constructor loads the diagram, binds the buttons and creates
 * the ExpansionLoopRecord for Open and Save As. Calculate gathers the length, temperature rise,
 * material and size as text and calls loop::expansionLoop. It shows the warning box when the
 * result asks for one, then writes the expansion and the loop's developed length, leg and width.
 * Clear blanks the length, the results and the loop number.
 */
#include "tools/hotwater/frmExpand.h"

#include "framework/HelpWindow.h"
#include "framework/Platform.h"
#include "framework/QtNum.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/hotwater/ExpansionLoopRecord.h"
#include "tools/hotwater/logic/expansion_loop.h"
#include "ui_frmExpand.h"

frmExpand::frmExpand() : ui(std::make_unique<Ui::frmExpand>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmExpand"));
    setTitleStyle(ui->Label9_1);
    ui->Image1->load(QStringLiteral(":/icons/expansion_loop_diagram.svg"));
    ui->Image2->load(QStringLiteral(":/icons/launcher/expansion_loop.svg"));

    setDefaultButton(ui->cmdCalculate);
    finishSetup();
    setFixedWindow(true);

    record_ = std::make_unique<ExpansionLoopRecord>(this);

    bindHandlers(this, {{ui->cmdCalculate, &frmExpand::cmdCalculate_Click},
                        {ui->cmdClear, &frmExpand::cmdClear_Click},
                        {ui->cmdPrint, &frmExpand::printWindow},
                        {ui->cmdClose, &frmExpand::endProgram},
                        {ui->Command1, [this] { showHelp(help::Lintext); }},
                        {ui->Command2, [this] { launchCalculator(calculator::kPaths); }},
                        {ui->Open, [this] { record_->open(); }},
                        {ui->SaveAs, [this] { record_->saveAs(); }}});
}

frmExpand::~frmExpand() = default;

void frmExpand::cmdCalculate_Click() {
    loop::LoopInput in;
    in.length = qnum::toStdString(ui->Text1->text());
    in.tempRise = qnum::toStdString(ui->Combo3->currentText());
    in.material = qnum::toStdString(ui->Combo1->currentText());
    in.size = qnum::toStdString(ui->Combo2->currentText());
    // All parsing and every failure are handled inside expansionLoop. The window only displays
    // what it returns.
    const loop::LoopResult r = loop::expansionLoop(in);
    // The warning comes while the boxes still show their earlier results.
    if (r.warning)
        Platform::get().warning(qnum::toQString(loop::warningText(r.longestSection)),
                                QString::fromLatin1(loop::kWarningTitle));
    // A missing expansion shows as empty text, whereas Clear writes a space.
    ui->Text8->setText(r.expansion ? qnum::text(*r.expansion) : QString());
    // These three are always written. A step that failed in the logic shows here as 0.
    ui->Text9->setText(qnum::text(r.developedLength));
    ui->Text7->setText(qnum::text(r.legLength));
    ui->Text6->setText(qnum::text(r.width));
}

// The project date, name and number and the three lists stay; the loop number is blanked.
void frmExpand::cmdClear_Click() {
    // Text5, the loop number, is blanked together with the length and the four results.
    for (QLineEdit* box : {ui->Text1, ui->Text8, ui->Text9, ui->Text7, ui->Text6, ui->Text5})
        box->setText(QStringLiteral(" "));
}
