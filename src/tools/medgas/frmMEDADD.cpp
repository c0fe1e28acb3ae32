/*
 * Implements the flow calculator window and the MedFlowTransfer hand-over to the pipe sizer. The
 * constructor sets the designed state and binds every button and gas option. Calculate reads the
 * counts, the room flow, the gas and the probability factor, computes the flow with medflow, and
 * shows the total. It then passes that total to frmMed, whose calculation it triggers when the
 * sizer is on screen. The MedFlowTransfer functions reach frmMed only through WindowRegistry.
 * Clear All clears this window and then asks frmMed to clear its results and log.
 */
#include "tools/medgas/frmMEDADD.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/medgas/GasFlowChart.h"
#include "tools/medgas/frmMed.h"
#include "ui_frmMEDADD.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>

using medflow::Gas;

namespace {

// A warning only: Calculate still computes and transfers the total after showing it.
const QString kGasTypesMustAgree = QStringLiteral("PROGRAM GAS TYPES MUST AGREE!");
const QString kVacuumRoomFlowLabel =
    QStringLiteral("Operating Rm. Flow: (include WAGD flow if applicable)");
// Blanks before the caption set it at the right end of the label, beside the box.
const QString kWagdFlowLabel = QString(39, QLatin1Char(' ')) + QStringLiteral("WAGD Flow:");

} // namespace

// record_ is built after ui, as the header declares ui first; the record keeps this window to find
// its controls by name.
frmMEDADD::frmMEDADD() : ui(std::make_unique<Ui::frmMEDADD>()), record_(this) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmMEDADD"));

    // The designed state: oxygen with its ventilator group, 97.5%, 3.5 SCFM per room.
    ui->Combo1->setCurrentIndex(ui->Combo1->findText(QStringLiteral("3.5")));
    // Oxygen uses the ventilator group, so the room flow label, combo and unit start hidden.
    for (QWidget* w : {static_cast<QWidget*>(ui->Label10), static_cast<QWidget*>(ui->Combo1),
                       static_cast<QWidget*>(ui->Label11)})
        w->setVisible(false);
    ui->Text10->setText(QStringLiteral(" "));
    ui->Image1->setPixmap(programIcon().pixmap(32, 32));

    // Adder buttons step their count box by 1 or 5. Oxygen and medical air show the ventilator
    // group, and the other gases hide both groups. Vacuum and WAGD have their own handlers, which
    // also set the room flow caption and default.
    bindHandlers(this, {{ui->Command1, &frmMEDADD::Command1_Click},
                        {ui->Command5, [this] { addTo(ui->Text1, 1); }},
                        {ui->Command6, [this] { addTo(ui->Text1, 5); }},
                        {ui->Command7, [this] { addTo(ui->TEXT2, 1); }},
                        {ui->Command8, [this] { addTo(ui->TEXT2, 5); }},
                        {ui->Command9, [this] { addTo(ui->Text3_0, 1); }},
                        {ui->Command10, [this] { addTo(ui->Text3_0, 5); }},
                        {ui->Command11, [this] { addTo(ui->Text4, 1); }},
                        {ui->Command12, [this] { addTo(ui->Text4, 5); }},
                        {ui->Command13, [this] { addTo(ui->Text5, 1); }},
                        {ui->Command14, [this] { addTo(ui->Text5, 5); }},
                        {ui->Command17, [this] { addTo(ui->Text12, 1); }},
                        {ui->Command18, [this] { addTo(ui->Text12, 5); }},
                        {ui->Command15, &frmMEDADD::Command15_Click},
                        {ui->Command16, &frmMEDADD::printWindow},
                        {ui->Command19, [this] { WindowRegistry::show<frmMed>(); }},
                        {ui->Command2, &frmMEDADD::Command2_Click},
                        {ui->Command4, &frmMEDADD::Command4_Click},
                        {ui->Command20, [this] { launchCalculator(calculator::kPaths); }},
                        {ui->Command3, [this] { showHelp(help::frmMedAddText); }},
                        {ui->cmdOpen, [this] { record_.open(); }},
                        {ui->CmdSaveAs, [this] { record_.saveAs(); }},
                        {ui->Option1, [this] { showGroups(true, false); }},
                        {ui->Option2, [this] { showGroups(true, false); }},
                        {ui->Option3, &frmMEDADD::Option3_Click},
                        {ui->Option4, [this] { showGroups(false, false); }},
                        {ui->Option5, [this] { showGroups(false, false); }},
                        {ui->Option6, [this] { showGroups(false, false); }},
                        {ui->Option10, &frmMEDADD::Option10_Click}});

    // Enter runs Calculate until the first result, which moves the default to Clear Inputs.
    setDefaultButton(ui->Command1);
    finishSetup();
    setFixedWindow(true);
    ui->Text1->setFocus();
    centerOnScreen();
}

frmMEDADD::~frmMEDADD() = default;

// ---------------------------------------------------------------- Calculate

Gas frmMEDADD::computedGas() const {
    // The checks run in a fixed order and the first checked option wins; with none of these
    // checked, the gas is oxygen.
    if (ui->Option2->isChecked()) return Gas::CompressedAir;
    if (ui->Option3->isChecked()) return Gas::Vacuum;
    if (ui->Option4->isChecked()) return Gas::NitrousOxide;
    if (ui->Option5->isChecked()) return Gas::Nitrogen;
    if (ui->Option6->isChecked()) return Gas::CarbonDioxide;
    if (ui->Option10->isChecked()) return Gas::Wagd;
    return Gas::Oxygen;
}

// With none of the three checked, the factor is 0, and that 0 is what goes into flowInput.
double frmMEDADD::probabilityFactor() const {
    if (ui->Option7->isChecked()) return medflow::kZ95;
    if (ui->Option8->isChecked()) return medflow::kZ975;
    if (ui->Option9->isChecked()) return medflow::kZ99;
    return 0;
}

void frmMEDADD::Command1_Click() {
    // After the first result, Enter clears the counts for the next section.
    setDefaultButton(ui->Command4);
    // Runs on every press, before any input is read; this also creates the sizer if it does not
    // exist yet.
    MedFlowTransfer::resetRunningTotal();

    // Reads the factor before the counts; each count box is read as typed text and parsed inside
    // the flow logic.
    const double z = probabilityFactor();
    medflow::FlowTexts texts;
    // The counts are typed or counted up by the adder buttons.
    texts.a = qnum::inputText(ui->Text1);
    texts.b = qnum::inputText(ui->TEXT2);
    texts.c = qnum::inputText(ui->Text3_0);
    texts.d = qnum::inputText(ui->Text4);
    texts.e = qnum::inputText(ui->Text5);
    texts.ventilators = qnum::inputText(ui->Text12);
    texts.roomFlow = qnum::toStdString(ui->Combo1->currentText());
    const Gas gas = computedGas();

    // The gas check applies only when the sizer is on screen; a hidden sizer's gas is not
    // compared.
    if (MedFlowTransfer::pipeSizerShown() && !MedFlowTransfer::gasAgrees(gas))
        message(kGasTypesMustAgree);
    // The unit label follows the gas even when the gases disagree.
    ui->Label7->setText(QString::fromLatin1(medflow::flowUnit(gas)));
    const medflow::FlowResult result =
        medflow::SimultaneousUseFlow(medflow::flowInput(gas, z, texts));
    // The total box shows the result as formatted by medflow::totalText.
    ui->Text6->setText(qnum::toQString(medflow::totalText(result.total)));

    // The total reaches the sizer's flow calculator box whether or not the sizer is shown; only
    // the automatic calculation needs it on screen.
    MedFlowTransfer::writeTotal(ui->Text6->text());
    if (MedFlowTransfer::pipeSizerShown()) MedFlowTransfer::activateAndCalculate();
}

// ---------------------------------------------------------------- adders

void frmMEDADD::addTo(QLineEdit* box, double step) {
    // A box that holds no number is left as it is.
    num::step([&] {
        // For example, a box holding "3" with a step of 5 becomes "8"; num::checked guards the sum
        // before it is written back.
        const double count = num::readDouble(qnum::inputText(box));
        qnum::setProgramText(box, qnum::text(num::checked(count + step)));
    });
}

// ---------------------------------------------------------------- gas options

void frmMEDADD::showGroups(bool ventilators, bool roomFlow) {
    // The ventilator group and the room flow group are set together, so any call fixes both groups
    // in one step.
    ui->Label17->setVisible(ventilators);
    ui->Text12->setVisible(ventilators);
    ui->Command17->setVisible(ventilators);
    ui->Command18->setVisible(ventilators);
    ui->Label10->setVisible(roomFlow);
    ui->Combo1->setVisible(roomFlow);
    ui->Label11->setVisible(roomFlow);
}

void frmMEDADD::Option3_Click() {
    showGroups(false, true);
    // Vacuum uses the operating room flow caption and a default of 3.5 in the combo's edit text.
    ui->Label10->setText(kVacuumRoomFlowLabel);
    ui->Combo1->setEditText(QStringLiteral("3.5"));
}

void frmMEDADD::Option10_Click() {
    showGroups(false, true);
    // WAGD keeps the combo but relabels it with the blank-padded caption and a default of 2.0.
    ui->Label10->setText(kWagdFlowLabel);
    ui->Combo1->setEditText(QStringLiteral("2.0"));
}

// ---------------------------------------------------------------- other buttons

void frmMEDADD::Command15_Click() {
    // The chart follows the checked gas, with oxygen tested first; if no option is checked, no
    // chart opens.
    if (ui->Option1->isChecked())
        WindowRegistry::show<OXYGASFLOW>();
    else if (ui->Option3->isChecked())
        WindowRegistry::show<VacGasFlow>();
    else if (ui->Option2->isChecked())
        WindowRegistry::show<AirGasFlow>();
    else if (ui->Option4->isChecked())
        WindowRegistry::show<NitroxGasFlow>();
    else if (ui->Option5->isChecked())
        WindowRegistry::show<NitrogenGasFlow>();
    else if (ui->Option6->isChecked())
        WindowRegistry::show<CarbonGasFlow>();
    else if (ui->Option10->isChecked())
        WindowRegistry::show<WAGDGasFlow>();
}

// Clears the whole medical gas work: the counts and total here, the pipe sizer's results and
// section counter, and the tabulation's rows and run number. The pipe sizer's running total
// starts again at the next calculation.
void frmMEDADD::Command2_Click() {
    // Counts, ventilators and the total go to "0", and the unit label to a blank, before the sizer
    // clears its part.
    const QString zero = QStringLiteral("0");
    for (QLineEdit* box :
         {ui->Text1, ui->TEXT2, ui->Text3_0, ui->Text4, ui->Text5, ui->Text12, ui->Text6})
        box->setText(zero);
    ui->Label7->setText(QStringLiteral(" "));

    WindowRegistry::get<frmMed>()->clearAllWork();
}

void frmMEDADD::Command4_Click() {
    const QString zero = QStringLiteral("0");
    // Same boxes as Clear All except the total; the unit label and the sizer are left as they are.
    for (QLineEdit* box : {ui->Text1, ui->TEXT2, ui->Text3_0, ui->Text4, ui->Text5, ui->Text12})
        box->setText(zero);
}

// ---------------------------------------------------------------- MedFlowTransfer

namespace MedFlowTransfer {

void resetRunningTotal() {
    // Text13 on the sizer, its running total, is what is set back to "0".
    WindowRegistry::get<frmMed>()->restartRunningTotal();
}

bool pipeSizerShown() {
    // Shown on screen, not merely created: the sizer may exist hidden after resetRunningTotal.
    return WindowRegistry::get<frmMed>()->isVisible();
}

bool gasAgrees(Gas gas) {
    // The pipe sizer's gas for each gas of the flow calculator.
    medgas::Gas sizerGas = medgas::Gas::Oxygen;
    switch (gas) {
    case Gas::CompressedAir:
        sizerGas = medgas::Gas::CompressedAir;
        break;
    case Gas::Vacuum:
        sizerGas = medgas::Gas::Vacuum;
        break;
    case Gas::NitrousOxide:
        sizerGas = medgas::Gas::NitrousOxide;
        break;
    case Gas::Nitrogen:
        sizerGas = medgas::Gas::Nitrogen;
        break;
    case Gas::CarbonDioxide:
        sizerGas = medgas::Gas::CarbonDioxide;
        break;
    case Gas::Wagd:
        sizerGas = medgas::Gas::Wagd;
        break;
    case Gas::Oxygen:
    case Gas::None:
        break;
    }
    // Returns false when the sizer has no option for the gas checked.
    return WindowRegistry::get<frmMed>()->isGasSelected(sizerGas);
}

void writeTotal(const QString& total) {
    // Lands in the sizer's Text17, which its Calculate reads as the flow calculator total.
    WindowRegistry::get<frmMed>()->takeFlowCalculatorTotal(total);
}

void activateAndCalculate() {
    // The window is found by its title, without regard to case. The key stroke goes to the
    // pipe sizer itself, so that its default button takes it even when the activation did
    // not reach the window manager; it is queued, so "Calculate" runs after this handler.
    const QString title = QStringLiteral("Medical gases pipe sizer");
    // Only the first visible window whose title matches is raised; if none matches, the key stroke
    // is still posted.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle().compare(title, Qt::CaseInsensitive) == 0) {
            window->raise();
            window->activateWindow();
            break;
        }
    }
    frmMed* sizer = WindowRegistry::get<frmMed>();
    // The key press is queued on the sizer itself, and Qt takes ownership of the posted event.
    QCoreApplication::postEvent(sizer,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
}

} // namespace MedFlowTransfer
