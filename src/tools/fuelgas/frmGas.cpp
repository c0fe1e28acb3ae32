#include "tools/fuelgas/frmGas.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/Windows.h"
#include "tools/fuelgas/frmGasGrid.h"
#include "tools/fuelgas/logic/gas_pipe_sizing.h"
#include "ui_frmGas.h"

namespace {

QStringList qlist(const std::vector<std::string>& v) {
    QStringList out;
    for (const std::string& s : v)
        out += QString::fromStdString(s);
    return out;
}

// Option handlers run when an option becomes selected, whether the user clicked it or Open
// selected it; clearing an option runs nothing.
template <class Slot> void onSelected(QRadioButton* option, frmGas* window, Slot slot) {
    QObject::connect(option, &QRadioButton::toggled, window, [window, slot](bool on) {
        if (on) (window->*slot)();
    });
}

} // namespace

frmGas::frmGas() : ui(std::make_unique<Ui::frmGas>()), record_(this) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmGas"));

    QFont titleFont = ui->Label9_1->font();
    titleFont.setPointSizeF(13.5);
    ui->Label9_1->setFont(titleFont);

    connect(ui->Command4, &QPushButton::clicked, this, &frmGas::Command4_Click);
    connect(ui->Command1, &QPushButton::clicked, this, &frmGas::Command1_Click);
    connect(ui->Command12, &QPushButton::clicked, this, &frmGas::Command12_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &frmGas::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &frmGas::Command3_Click);
    connect(ui->Command6, &QPushButton::clicked, this, &frmGas::Command6_Click);
    connect(ui->Command5, &QPushButton::clicked, this, &frmGas::Command5_Click);
    connect(ui->cmdOpen, &QPushButton::clicked, this, &frmGas::cmdOpen_Click);
    connect(ui->cmdSave, &QPushButton::clicked, this, &frmGas::cmdSave_Click);
    onSelected(ui->Option1, this, &frmGas::Option1_Click);
    onSelected(ui->Option2, this, &frmGas::Option2_Click);
    onSelected(ui->Option3, this, &frmGas::Option3_Click);
    onSelected(ui->Option4, this, &frmGas::Option4_Click);
    onSelected(ui->Option5, this, &frmGas::Option5_Click);
    onSelected(ui->Option6, this, &frmGas::Option6_Click);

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
    ui->Label13->setText(QString::fromLatin1(gas::dropUnitLabel(low)));

    gas::GasSizingInput in;
    in.lowPressure = low;
    in.cubicFeetPerMinute = ui->Option5->isChecked();
    in.runLength = qnum::s(ui->Text4->text());
    in.fittings = qnum::s(ui->Combo1->currentText());
    in.maxDrop = qnum::s(ui->Text6->text());
    in.specificGravity = qnum::s(ui->Text7->text());
    in.regulatorPressure = qnum::s(ui->Text15->text());
    in.newLoad = qnum::s(ui->Text8->text());
    in.runningTotal = qnum::s(ui->Text13->text());
    in.sectionNumber = qnum::s(ui->Text10->text());
    in.velocityLimit = qnum::s(ui->Text3->text());
    // The counter is read with the inputs; a text that is no number counts as 0.
    std::int32_t counter = 0;
    num::step([&] { counter = num::int32(num::readBack(qnum::s(ui->Text14->text()))); });

    const gas::GasSizingOutcome out = gas::GasPipeSizing(in);
    if (out.stopMessage) {
        message(QString::fromStdString(*out.stopMessage));
        return;
    }
    const gas::GasSizingResult& r = out.result;
    ui->TEXT2->setText(qnum::q(r.velocityText));
    if (r.section) ui->Text10->setText(qnum::q(r.sectionText));
    ui->Text11->setText(qnum::q(r.totalText));
    ui->Text13->setText(qnum::q(r.totalText));
    ui->Text12->setText(qnum::q(r.sizeText));
    ui->Text8->setText(QStringLiteral(" "));
    ui->Text1->setText(qnum::q(r.percentText));

    // The log: the headings on every completed press, then the section's row.
    frmGasGrid* grid = Windows::get<frmGasGrid>();
    grid->writeHeader(qlist(gas::headings()));
    const gas::GasTabulationRow row =
        gas::gasTabulationRow(counter, r, qnum::s(ui->Text13->text()));
    if (row.warn) message(QString::fromLatin1(gas::kMsgOutOfSpaces));
    grid->writeRow(row.row, qlist(row.cells));
    if (row.counterText) ui->Text14->setText(qnum::q(*row.counterText));
}

// ---------------------------------------------------------------- Clear

void frmGas::Command1_Click() {
    // Empties the log's data rows and its route number; the headings and the project
    // fields stay. The log is created hidden if it is not open, and not shown.
    Windows::get<frmGasGrid>()->clearRows(QString());
    ui->Text4->setText(QString());
    ui->Text8->setText(QString());
    for (QLineEdit* box :
         {ui->Text10, ui->Text11, ui->Text12, ui->Text13, ui->Text14, ui->Text1, ui->TEXT2})
        box->setText(QStringLiteral("0"));
}

// ---------------------------------------------------------------- standard buttons

void frmGas::Command12_Click() {
    launchCalculator();
}

void frmGas::Command2_Click() {
    printWindow();
}

void frmGas::Command3_Click() {
    closeAll();
}

void frmGas::Command6_Click() {
    showHelp(QStringLiteral("Gastext"));
}

void frmGas::Command5_Click() {
    Windows::show<frmGasGrid>();
}

void frmGas::cmdOpen_Click() {
    record_.open();
}

void frmGas::cmdSave_Click() {
    record_.saveAs();
}

// ---------------------------------------------------------------- options

void frmGas::showRegulator(bool shown) {
    ui->Label22->setVisible(shown);
    ui->Text15->setVisible(shown);
    ui->Label23->setVisible(shown);
}

void frmGas::Option1_Click() {
    showRegulator(false);
    ui->Label13->setText(QStringLiteral("Inches W.C."));
}

void frmGas::Option2_Click() {
    showRegulator(true);
    ui->Label13->setText(QStringLiteral("P.S.I."));
}

void frmGas::Option3_Click() {
    ui->Text3->setText(QStringLiteral("12000"));
}

void frmGas::Option4_Click() {
    ui->Text3->setText(QStringLiteral("4000"));
}

void frmGas::Option5_Click() {
    ui->Label14->setText(QStringLiteral("Cubic Ft.per Minute"));
    ui->Label20->setText(QStringLiteral("Cubic Ft. per Minute"));
}

void frmGas::Option6_Click() {
    ui->Label14->setText(QStringLiteral("Cubic Ft. per Hour"));
    ui->Label20->setText(QStringLiteral("Cubic Ft. per Hour"));
}
