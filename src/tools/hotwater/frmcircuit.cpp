#include "tools/hotwater/frmcircuit.h"

#include "framework/ControlText.h"
#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "tools/hotwater/CircuitControls.h"
#include "tools/hotwater/logic/return_circuit.h"
#include "ui_frmcircuit.h"
#include "tools/common/HelpPages.h"
#include "tools/common/CalculatorPaths.h"

frmcircuit::frmcircuit() : ui(std::make_unique<Ui::frmcircuit>()), record_(this) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmcircuit"));

    setTitleStyle(ui->Label9_1);

    setDefaultButton(ui->Command2);
    finishSetup();
    // The size boxes start at "0", which is not an entry of their lists.
    for (const circuit::SectionControls& s : circuit::kSectionControls)
        setTextOf(s.size, QStringLiteral("0"));
    setFixedWindow(true);
    centerOnScreen();

    bindHandlers(this, {{"Command2", &frmcircuit::Command2_Click},
                        {"Command1_2", &frmcircuit::Command1_Click},
                        {"Command5", [this] { showHelp(help::Complextext); }},
                        {"Command6", [this] { launchCalculator(calculator::kPaths); }},
                        {"Command4", &frmcircuit::printWindow},
                        {"Command3", &frmcircuit::closeAll},
                        {"Open", [this] { record_.open(); }},
                        {"SaveAs", [this] { record_.saveAs(); }}});
}

frmcircuit::~frmcircuit() = default;

QString frmcircuit::textOf(const char* control) const {
    return controlText(this, QString::fromLatin1(control)).value_or(QString());
}

// A combo box shows the text alone, with no item of its list chosen.
void frmcircuit::setTextOf(const char* control, const QString& text) {
    const QString name = QString::fromLatin1(control);
    if (auto* combo = findChild<QComboBox*>(name)) combo->setCurrentIndex(-1);
    setControlText(this, name, text);
}

void frmcircuit::Command2_Click() {
    hwreturn::CircuitInput in;
    for (int i = 0; i < hwreturn::kSections; ++i) {
        const circuit::SectionControls& s = circuit::kSectionControls[i];
        in.sections[i] = {qnum::s(textOf(s.length)), qnum::s(textOf(s.flow)),
                          qnum::s(textOf(s.size))};
    }
    in.valveLoss = qnum::s(ui->Combo17->currentText());
    in.fittings = qnum::s(ui->Combo15->currentText());
    in.cFactor = qnum::s(ui->Combo16->currentText());

    const hwreturn::CircuitTexts t = hwreturn::resultTexts(hwreturn::returnCircuit(in));
    for (int i = 0; i < hwreturn::kSections; ++i)
        setTextOf(circuit::kSectionControls[i].head, qnum::q(t.heads[i]));
    for (int i = 0; i < hwreturn::kSections; ++i)
        setTextOf(circuit::kSectionControls[i].rate, qnum::q(t.rates[i]));
    ui->Text58->setText(qnum::q(t.total));
}

// Clear resets every section and the results and the pump number; the project fields and the
// C factor, fittings and valve boxes keep their text.
void frmcircuit::Command1_Click() {
    const QString zero = QStringLiteral("0");
    const QString blank = QStringLiteral(" ");
    for (const circuit::SectionControls& s : circuit::kSectionControls)
        setTextOf(s.length, zero);
    for (const circuit::SectionControls& s : circuit::kSectionControls)
        setTextOf(s.flow, zero);
    for (const circuit::SectionControls& s : circuit::kSectionControls)
        setTextOf(s.size, zero);
    for (const circuit::SectionControls& s : circuit::kSectionControls)
        setTextOf(s.head, blank);
    for (const circuit::SectionControls& s : circuit::kSectionControls)
        setTextOf(s.rate, blank);
    ui->Text58->setText(blank);
    ui->Text62->setText(blank);
}
