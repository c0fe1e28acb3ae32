/*
 * Runs the recirculating pump window. Calculate copies the nine supply lengths and every option
 * box into a recirc::RecircInput as text and calls recirc::recircPumpSizing. It then writes each
 * result text that came back into its label or box. The complex return circuit opens from Command1
 * through the window registry. The record is a member that holds the project fields and all the
 * inputs and results for Open and Save As.
 */
#include "tools/hotwater/frmRecirc.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/hotwater/frmcircuit.h"
#include "tools/hotwater/logic/recirc_pump_sizing.h"
#include "ui_frmRecirc.h"

namespace {

// Writes only when a text is present. When a result is missing, the label keeps whatever it showed
// before.
void write(QLabel* label, const std::optional<std::string>& text) {
    if (text) label->setText(qnum::toQString(*text));
}

// Writes only when a text is present, the same rule as for labels but for line edits.
void write(QLineEdit* box, const std::optional<std::string>& text) {
    if (text) box->setText(qnum::toQString(*text));
}

} // namespace

frmRecirc::frmRecirc() : ui(std::make_unique<Ui::frmRecirc>()), record_(this) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmRecirc"));

    setTitleStyle(ui->Label9_1);
    ui->Image1->setPixmap(programIcon().pixmap(48, 48));

    setDefaultButton(ui->cmdCalculate_4);
    finishSetup();
    setFixedWindow(true);
    centerOnScreen();

    bindHandlers(this, {{ui->cmdCalculate_4, &frmRecirc::cmdCalculate_Click},
                        {ui->cmdClear_1, &frmRecirc::cmdClear_Click},
                        {ui->cmdPrint_2, &frmRecirc::printWindow},
                        {ui->cmdClose_3, &frmRecirc::endProgram},
                        {ui->Command1, [this] { WindowRegistry::show<frmcircuit>(); }},
                        {ui->Command2, [this] { showHelp(help::Recirctext); }},
                        {ui->Command3, [this] { launchCalculator(calculator::kPaths); }},
                        {ui->Open, [this] { record_.open(); }},
                        {ui->SaveAs, [this] { record_.saveAs(); }}});
}

frmRecirc::~frmRecirc() = default;

void frmRecirc::cmdCalculate_Click() {
    recirc::RecircInput in;
    const QLineEdit* supply[] = {ui->txtA, ui->txtB, ui->txtC,   ui->txtD,  ui->txtE,
                                 ui->txtF, ui->txtG, ui->txtH_0, ui->txtI_1};
    // The nine boxes run from the smallest supply size to the largest, the order of supplyLengths.
    for (int i = 0; i < recirc::kSupplySizes; ++i)
        in.supplyLengths[i] = qnum::toStdString(supply[i]->text());
    in.insulation = qnum::toStdString(ui->Combo5->currentText());
    in.ambient = qnum::toStdString(ui->cboM_2->currentText());
    in.hotWater = qnum::toStdString(ui->cboN_3->currentText());
    in.allowableDrop = qnum::toStdString(ui->cboO_4->currentText());
    in.returnSize = qnum::toStdString(ui->Combo1->currentText());
    in.returnLength = qnum::toStdString(ui->Text9->text());
    in.fittings = qnum::toStdString(ui->Combo2->currentText());
    in.cValue = qnum::toStdString(ui->Combo3->currentText());
    in.valveLoss = qnum::toStdString(ui->Combo4->currentText());
    in.selectedFlow = qnum::toStdString(ui->Text6->text());
    in.minimumFlowCaption = qnum::toStdString(ui->lblT_4->text());

    const recirc::RecircTexts t = recirc::recircPumpSizing(in);
    write(ui->lblS_3, t.heatLoss);
    write(ui->lblT_4, t.minimumFlow);
    write(ui->lblT_5, t.minimumHead);
    write(ui->Text10, t.minimumVelocity);
    write(ui->Text11, t.minimumFrictionRate);
    write(ui->Text7, t.selectedHead);
    write(ui->Text12, t.selectedVelocity);
    write(ui->Text13, t.selectedFrictionRate);
}

// Clear resets the lengths, the selected flow, the results and the pump label; the project
// fields and every combo box keep their text.
void frmRecirc::cmdClear_Click() {
    const QString zero = QStringLiteral("0");
    const QString blank = QStringLiteral(" ");
    // The supply lengths and the selected flow get "0", not a blank, so they still read as numbers
    // on the next Calculate.
    for (QLineEdit* box : {ui->txtA, ui->txtB, ui->txtC, ui->txtD, ui->txtE, ui->txtF, ui->txtG,
                           ui->txtH_0, ui->txtI_1, ui->Text6})
        box->setText(zero);
    // The return length Text9 is blanked here, unlike the supply lengths, which get "0".
    for (QLineEdit* box : {ui->Text7, ui->Text10, ui->Text11, ui->Text12, ui->Text13, ui->Text9})
        box->setText(blank);
    for (QLabel* label : {ui->lblS_3, ui->lblT_4, ui->lblT_5})
        label->setText(blank);
    ui->Text8->setText(blank);
}
