/*
 * Hydrant flow test window. Calculate reads static and residual pressure, test flow, minimum
 * pressure and minimum flow as text into hydrant::flowTest and shows its two extrapolated results.
 * Command1 runs hydrant::pitotFlow on its own three inputs. Both results are optional, and
 * showResult writes only those present.
 */
#include "tools/pumps_fire/frmFireflow.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/pumps_fire/HydrantFlowRecord.h"
#include "tools/pumps_fire/logic/hydrant_flow.h"
#include "ui_frmFireflow.h"

namespace {

// A result whose cut could not be written leaves its box as it was.
void showResult(QLineEdit* box, const std::optional<double>& value) {
    // With no value the old text remains, so after a failed calculation the box can still show the
    // result of earlier inputs.
    if (value) box->setText(qnum::text(*value));
}

} // namespace

frmFireflow::frmFireflow() : ui(std::make_unique<Ui::frmFireflow>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmFireflow"));
    setTitleStyle(ui->Label9_1);
    ui->Image1->load(QStringLiteral(":/icons/launcher/fire_hydrant.svg"));

    setDefaultButton(ui->cmdCalculate);
    finishSetup();
    setFixedWindow(true);

    // Made before any click can reach the Open and SaveAs lambdas, which dereference record_.
    record_ = std::make_unique<HydrantFlowRecord>(this);

    bindHandlers(this, {{ui->cmdCalculate, &frmFireflow::cmdCalculate_Click},
                        {ui->Command1, &frmFireflow::Command1_Click},
                        {ui->cmdClear, &frmFireflow::cmdClear_Click},
                        {ui->cmdPrint, &frmFireflow::printWindow},
                        {ui->cmdClose, &frmFireflow::endProgram},
                        {ui->Command2, [this] { showHelp(help::Hydranttext); }},
                        {ui->Command3, [this] { launchCalculator(calculator::kPaths); }},
                        {ui->Open, [this] { record_->open(); }},
                        {ui->SaveAs, [this] { record_->saveAs(); }}});
}

frmFireflow::~frmFireflow() = default;

void frmFireflow::cmdCalculate_Click() {
    hydrant::TestInputs in;
    in.staticPressure = qnum::toStdString(ui->Text1->text());
    in.residualPressure = qnum::toStdString(ui->TEXT2->text());
    in.testFlow = qnum::toStdString(ui->Text3_0->text());
    in.minimumPressure = qnum::toStdString(ui->Text4->text());
    in.minimumFlow = qnum::toStdString(ui->Text12->text());
    // Each result is shown on its own: flow at the minimum pressure in Text5, pressure at the
    // minimum flow in Text13.
    const hydrant::TestResults r = hydrant::flowTest(in);
    showResult(ui->Text5, r.flowAtMinimumPressure);
    showResult(ui->Text13, r.pressureAtMinimumFlow);
}

void frmFireflow::Command1_Click() {
    // Text9, Combo1's text and Text11 go in as text; only Text10 can change.
    showResult(ui->Text10, hydrant::pitotFlow(qnum::toStdString(ui->Text9->text()),
                                              qnum::toStdString(ui->Combo1->currentText()),
                                              qnum::toStdString(ui->Text11->text())));
}

// The coefficient, the butt size and the project fields stay.
void frmFireflow::cmdClear_Click() {
    // Text11 and Combo1 are not in the list. Every other input and result gets a single space
    // rather than an empty string.
    for (QLineEdit* box : {ui->Text1, ui->TEXT2, ui->Text3_0, ui->Text4, ui->Text5, ui->Text9,
                           ui->Text10, ui->Text12, ui->Text13})
        box->setText(QStringLiteral(" "));
}
