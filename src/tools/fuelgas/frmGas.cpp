/*
 * Runs the gas piping sizer window. Each Calculate press copies the boxes into a
 * gas::GasSizingInput, lets gas::GasPipeSizing size one section, writes the results back and
 * appends the section to the frmGasGrid log, advancing the hidden counter in Text14. The running
 * total in Text13 and the section number in Text10 carry over from press to press, so presses
 * build up a run section by section until Clear resets them. The option handlers only switch
 * labels, the regulator box and the velocity limit, because Calculate reads the options itself.
 */
#include "tools/fuelgas/frmGas.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/fuelgas/frmGasGrid.h"
#include "tools/fuelgas/logic/gas_pipe_sizing.h"
#include "ui_frmGas.h"

frmGas::frmGas() : ui(std::make_unique<Ui::frmGas>()), record_(this) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmGas"));

    setTitleStyle(ui->Label9_1);

    // Option3 and Option4 (steel, copper/plastic) only write a velocity limit of 12000 or 4000
    // into Text3, which Calculate then reads as the limit.
    bindHandlers(this, {{ui->Command4, &frmGas::Command4_Click},
                        {ui->Command1, &frmGas::Command1_Click},
                        {ui->Command12, [this] { launchCalculator(calculator::kPaths); }},
                        {ui->Command2, &frmGas::printWindow},
                        {ui->Command3, &frmGas::endProgram},
                        {ui->Command6, [this] { showHelp(help::Gastext); }},
                        {ui->Command5, [this] { WindowRegistry::show<frmGasGrid>(); }},
                        {ui->cmdOpen, [this] { record_.open(); }},
                        {ui->cmdSave, [this] { record_.saveAs(); }},
                        {ui->Option1, &frmGas::Option1_Click},
                        {ui->Option2, &frmGas::Option2_Click},
                        {ui->Option3, [this] { ui->Text3->setText(QStringLiteral("12000")); }},
                        {ui->Option4, [this] { ui->Text3->setText(QStringLiteral("4000")); }},
                        {ui->Option5, &frmGas::Option5_Click},
                        {ui->Option6, &frmGas::Option6_Click}});

    setDefaultButton(ui->Command4);
    finishSetup();
    setFixedWindow(true);
    ui->Text4->setFocus();

    centerOnScreen();
}

frmGas::~frmGas() = default;

// ---------------------------------------------------------------- Calculate

void frmGas::Command4_Click() {
    const bool low = ui->Option1->isChecked();
    // This is set before sizing, so the drop unit matches the pressure option even when the press
    // stops with a message.
    ui->Label13->setText(QString::fromLatin1(gas::dropUnitLabel(low)));

    gas::GasSizingInput in;
    in.lowPressure = low;
    in.cubicFeetPerMinute = ui->Option5->isChecked();
    in.runLength = qnum::toStdString(ui->Text4->text());
    in.fittings = qnum::toStdString(ui->Combo1->currentText());
    in.maxDrop = qnum::toStdString(ui->Text6->text());
    in.specificGravity = qnum::toStdString(ui->Text7->text());
    in.regulatorPressure = qnum::toStdString(ui->Text15->text());
    in.newLoad = qnum::toStdString(ui->Text8->text());
    in.runningTotal = qnum::toStdString(ui->Text13->text());
    in.sectionNumber = qnum::toStdString(ui->Text10->text());
    in.velocityLimit = qnum::toStdString(ui->Text3->text());
    // The counter is read with the inputs; a text that is no number counts as 0.
    std::int32_t counter = 0;
    num::step([&] { counter = num::int32(num::readBack(qnum::toStdString(ui->Text14->text()))); });

    const gas::GasSizingOutcome out = gas::GasPipeSizing(in);
    // A stop writes nothing more. The result boxes, the log and the counter keep their texts from
    // the last completed press.
    if (out.stopMessage) {
        message(QString::fromStdString(*out.stopMessage));
        return;
    }
    const gas::GasSizingResult& r = out.result;
    ui->TEXT2->setText(qnum::toQString(r.velocityText));
    // The section is empty when Text10 did not read, and the box then keeps its text.
    if (r.section) ui->Text10->setText(qnum::toQString(r.sectionText));
    ui->Text11->setText(qnum::toQString(r.totalText));
    // The new total also becomes the running total, and the new load is blanked below, so the next
    // press adds only its own load; a blank load counts as 0.
    ui->Text13->setText(qnum::toQString(r.totalText));
    ui->Text12->setText(qnum::toQString(r.sizeText));
    ui->Text8->setText(QStringLiteral(" "));
    ui->Text1->setText(qnum::toQString(r.percentText));

    // The log: the headings on every completed press, then the section's row.
    frmGasGrid* grid = WindowRegistry::get<frmGasGrid>();
    grid->writeHeader(qnum::toQStringList(gas::headings()));
    const gas::GasTabulationRow row =
        gas::gasTabulationRow(counter, r, qnum::toStdString(ui->Text13->text()));
    // The warning comes before the write, on the press that fills the log's last row.
    if (row.warn) message(QString::fromLatin1(gas::kMsgOutOfSpaces));
    grid->writeRow(row.row, qnum::toQStringList(row.cells));
    // There is no counter text only when the counter stands at the int32 maximum, and Text14 then
    // keeps its value.
    if (row.counterText) ui->Text14->setText(qnum::toQString(*row.counterText));
}

// ---------------------------------------------------------------- Clear

void frmGas::Command1_Click() {
    // Empties the log's data rows and its route number; the headings and the project
    // fields stay. The log is created hidden if it is not open, and not shown.
    WindowRegistry::get<frmGasGrid>()->clearRows(QString());
    // Run length and new load are emptied, and the other result boxes are set to 0, so the next
    // press starts at section 1 and log row 1.
    ui->Text4->setText(QString());
    ui->Text8->setText(QString());
    for (QLineEdit* box :
         {ui->Text10, ui->Text11, ui->Text12, ui->Text13, ui->Text14, ui->Text1, ui->TEXT2})
        box->setText(QStringLiteral("0"));
}

// ---------------------------------------------------------------- options

void frmGas::showRegulator(bool shown) {
    ui->Label22->setVisible(shown);
    ui->Text15->setVisible(shown);
    ui->Label23->setVisible(shown);
}

void frmGas::Option1_Click() {
    // Low pressure has no regulator, so the outlet pressure box and its labels are hidden.
    showRegulator(false);
    ui->Label13->setText(QStringLiteral("Inches W.C."));
}

void frmGas::Option2_Click() {
    showRegulator(true);
    ui->Label13->setText(QStringLiteral("P.S.I."));
}

// Only the labels change. Calculate reads Option5 itself to decide whether to multiply the flow by
// 60.
void frmGas::Option5_Click() {
    ui->Label14->setText(QStringLiteral("Cubic Ft.per Minute"));
    ui->Label20->setText(QStringLiteral("Cubic Ft. per Minute"));
}

void frmGas::Option6_Click() {
    ui->Label14->setText(QStringLiteral("Cubic Ft. per Hour"));
    ui->Label20->setText(QStringLiteral("Cubic Ft. per Hour"));
}
