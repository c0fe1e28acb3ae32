/*
 * Runs the complex return circuit window. The constructor gathers the five controls of each of the
 * fourteen sections into sections_, in section order, so that Calculate and Clear can loop over
 * them. Calculate packs each section's length, flow and size, plus the valve loss, fittings and C
 * factor, into hwreturn::CircuitInput. It runs returnCircuit, turns the result into texts with
 * resultTexts, and writes every head, every rate and the total. The record saves and reloads these
 * boxes with the project fields.
 */
#include "tools/hotwater/frmcircuit.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/hotwater/logic/return_circuit.h"
#include "ui_frmcircuit.h"

namespace {

// A combo box shows the text alone, with no item of its list chosen.
void setSizeText(QComboBox* size, const QString& text) {
    // Clearing the index comes first because setting it to -1 also empties an editable combo's
    // text. The other order would erase the text just set.
    size->setCurrentIndex(-1);
    size->setEditText(text);
}

} // namespace

frmcircuit::frmcircuit() : ui(std::make_unique<Ui::frmcircuit>()), record_(this) {
    ui->setupUi(this);
    // The table is filled after setupUi because its pointers come from the built form.
    sections_ = {{
        {ui->Text1, ui->Text13, ui->Combo1, ui->Text29, ui->Text43},
        {ui->TEXT2, ui->Text14, ui->Combo2, ui->Text30, ui->Text44},
        {ui->Text3_1, ui->Text15, ui->Combo3, ui->Text31, ui->Text45},
        {ui->Text4, ui->Text16, ui->Combo4, ui->Text32, ui->Text46},
        {ui->Text5, ui->Text17, ui->Combo5, ui->Text33, ui->Text47},
        {ui->Text6, ui->Text18, ui->Combo6, ui->Text34, ui->Text48},
        {ui->Text7, ui->Text19, ui->Combo7, ui->Text35, ui->Text49},
        {ui->Text8, ui->Text20, ui->Combo8, ui->Text36, ui->Text50},
        {ui->Text9, ui->Text21, ui->Combo9, ui->Text37, ui->Text51},
        {ui->Text10, ui->Text22, ui->Combo10, ui->Text38, ui->Text52},
        {ui->Text11, ui->Text23, ui->Combo11, ui->Text39, ui->Text53},
        {ui->Text12, ui->Text24, ui->Combo12, ui->Text40, ui->Text54},
        {ui->Text25, ui->Text27, ui->Combo13, ui->Text41, ui->Text55},
        {ui->Text26, ui->Text28, ui->Combo14, ui->Text42, ui->Text56},
    }};
    setObjectName(QStringLiteral("frmcircuit"));

    setTitleStyle(ui->Label9_1);

    setDefaultButton(ui->Command2);
    finishSetup();
    // The size boxes start at "0", which is not an entry of their lists.
    for (const Section& s : sections_)
        setSizeText(s.size, QStringLiteral("0"));
    setFixedWindow(true);
    centerOnScreen();

    bindHandlers(this, {{ui->Command2, &frmcircuit::Command2_Click},
                        {ui->Command1_2, &frmcircuit::Command1_Click},
                        {ui->Command5, [this] { showHelp(help::Complextext); }},
                        {ui->Command6, [this] { launchCalculator(calculator::kPaths); }},
                        {ui->Command4, &frmcircuit::printWindow},
                        {ui->Command3, &frmcircuit::endProgram},
                        {ui->Open, [this] { record_.open(); }},
                        {ui->SaveAs, [this] { record_.saveAs(); }}});
}

frmcircuit::~frmcircuit() = default;

void frmcircuit::Command2_Click() {
    hwreturn::CircuitInput in;
    // Section i of the input comes from the ith row of sections_, section 1 first.
    for (int i = 0; i < hwreturn::kSections; ++i) {
        const Section& s = sections_[i];
        in.sections[i] = {qnum::toStdString(s.length->text()), qnum::toStdString(s.flow->text()),
                          qnum::toStdString(s.size->currentText())};
    }
    in.valveLoss = qnum::toStdString(ui->Combo17->currentText());
    in.fittings = qnum::toStdString(ui->Combo15->currentText());
    in.cFactor = qnum::toStdString(ui->Combo16->currentText());

    // The numbers become text inside the logic, so every head, every rate and the total are
    // written on each Calculate, blank or not.
    const hwreturn::CircuitTexts t = hwreturn::resultTexts(hwreturn::returnCircuit(in));
    for (int i = 0; i < hwreturn::kSections; ++i)
        sections_[i].head->setText(qnum::toQString(t.heads[i]));
    for (int i = 0; i < hwreturn::kSections; ++i)
        sections_[i].rate->setText(qnum::toQString(t.rates[i]));
    ui->Text58->setText(qnum::toQString(t.total));
}

// Clear resets every section and the results and the pump number; the project fields and the
// C factor, fittings and valve boxes keep their text.
void frmcircuit::Command1_Click() {
    const QString zero = QStringLiteral("0");
    const QString blank = QStringLiteral(" ");
    // Lengths, flows and sizes become "0", the state the constructor starts in, while heads,
    // rates, the total and the pump number are blanked.
    for (const Section& s : sections_)
        s.length->setText(zero);
    for (const Section& s : sections_)
        s.flow->setText(zero);
    for (const Section& s : sections_)
        setSizeText(s.size, zero);
    for (const Section& s : sections_)
        s.head->setText(blank);
    for (const Section& s : sections_)
        s.rate->setText(blank);
    ui->Text58->setText(blank);
    ui->Text62->setText(blank);
}
