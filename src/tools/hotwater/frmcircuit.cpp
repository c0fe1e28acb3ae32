#include "tools/hotwater/frmcircuit.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "tools/hotwater/CircuitControls.h"
#include "tools/hotwater/logic/return_circuit.h"
#include "ui_frmcircuit.h"

frmcircuit::frmcircuit() : ui(std::make_unique<Ui::frmcircuit>()), record_(this) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmcircuit"));

    QFont titleFont = ui->Label9_1->font();
    titleFont.setPointSizeF(13.5);
    ui->Label9_1->setFont(titleFont);

    setDefaultButton(ui->Command2);
    finishSetup();
    // The size boxes start at "0", which is not an entry of their lists.
    for (const circuit::SectionControls& s : circuit::kSectionControls)
        setTextOf(s.size, QStringLiteral("0"));
    setFixedWindow(true);
    centerOnScreen();

    connect(ui->Command2, &QPushButton::clicked, this, &frmcircuit::Command2_Click);
    connect(ui->Command1_2, &QPushButton::clicked, this, &frmcircuit::Command1_Click);
    connect(ui->Command5, &QPushButton::clicked, this, &frmcircuit::Command5_Click);
    connect(ui->Command6, &QPushButton::clicked, this, &frmcircuit::Command6_Click);
    connect(ui->Command4, &QPushButton::clicked, this, &frmcircuit::Command4_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &frmcircuit::Command3_Click);
    connect(ui->Open, &QPushButton::clicked, this, &frmcircuit::Open_Click);
    connect(ui->SaveAs, &QPushButton::clicked, this, &frmcircuit::SaveAs_Click);
}

frmcircuit::~frmcircuit() = default;

QString frmcircuit::textOf(const char* control) const {
    const QString name = QString::fromLatin1(control);
    if (const auto* box = findChild<QLineEdit*>(name)) return box->text();
    if (const auto* combo = findChild<QComboBox*>(name)) return combo->currentText();
    return {};
}

void frmcircuit::setTextOf(const char* control, const QString& text) {
    const QString name = QString::fromLatin1(control);
    if (auto* box = findChild<QLineEdit*>(name)) {
        box->setText(text);
    } else if (auto* combo = findChild<QComboBox*>(name)) {
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    }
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

void frmcircuit::Command5_Click() {
    showHelp(QStringLiteral("Complextext"));
}

void frmcircuit::Command6_Click() {
    launchCalculator();
}

void frmcircuit::Command4_Click() {
    printWindow();
}

void frmcircuit::Command3_Click() {
    closeAll();
}

void frmcircuit::Open_Click() {
    record_.open();
}

void frmcircuit::SaveAs_Click() {
    record_.saveAs();
}
