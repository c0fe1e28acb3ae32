#include "tools/pumps_fire/frmFireflow.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "tools/pumps_fire/logic/hydrant_flow.h"
#include "ui_frmFireflow.h"

namespace {

// Date, project number and name first; the residual pressure before the static pressure.
QList<RecordField> hydrantFlowFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    QList<RecordField> f;
    const std::pair<int, const char*> fields[] = {
        {20, "Text6"},  {20, "Text8"}, {60, "Text7"}, {8, "TEXT2"},  {8, "Text1"},
        {8, "Text3_0"}, {8, "Text4"},  {8, "Text12"}, {8, "Text5"},  {8, "Text13"},
        {8, "Text9"},   {8, "Combo1"}, {8, "Text11"}, {8, "Text10"},
    };
    for (const auto& [width, control] : fields)
        f.append(textField(width, self, QString::fromLatin1(control)));
    return f;
}

// A result whose cut could not be written leaves its box as it was.
void showResult(QLineEdit* box, const std::optional<double>& value) {
    if (value) box->setText(qnum::text(*value));
}

} // namespace

frmFireflow::frmFireflow() : ui(std::make_unique<Ui::frmFireflow>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmFireflow"));
    QFont title = ui->Label9_1->font();
    title.setPointSizeF(13.5);
    ui->Label9_1->setFont(title);
    ui->Image1->load(QStringLiteral(":/icons/launcher/fire_hydrant.svg"));

    setDefaultButton(ui->cmdCalculate);
    finishSetup();
    setFixedWindow(true);

    record_ = std::make_unique<DataRecord>(this, hydrantFlowFields(this));

    connect(ui->cmdCalculate, &QPushButton::clicked, this, &frmFireflow::cmdCalculate_Click);
    connect(ui->Command1, &QPushButton::clicked, this, &frmFireflow::Command1_Click);
    connect(ui->cmdClear, &QPushButton::clicked, this, &frmFireflow::cmdClear_Click);
    connect(ui->cmdPrint, &QPushButton::clicked, this, &frmFireflow::cmdPrint_Click);
    connect(ui->cmdClose, &QPushButton::clicked, this, &frmFireflow::cmdClose_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &frmFireflow::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &frmFireflow::Command3_Click);
    connect(ui->Open, &QPushButton::clicked, this, &frmFireflow::Open_Click);
    connect(ui->SaveAs, &QPushButton::clicked, this, &frmFireflow::SaveAs_Click);
}

frmFireflow::~frmFireflow() = default;

void frmFireflow::cmdCalculate_Click() {
    hydrant::TestInputs in;
    in.staticPressure = qnum::s(ui->Text1->text());
    in.residualPressure = qnum::s(ui->TEXT2->text());
    in.testFlow = qnum::s(ui->Text3_0->text());
    in.minimumPressure = qnum::s(ui->Text4->text());
    in.minimumFlow = qnum::s(ui->Text12->text());
    const hydrant::TestResults r = hydrant::flowTest(in);
    showResult(ui->Text5, r.flowAtMinimumPressure);
    showResult(ui->Text13, r.pressureAtMinimumFlow);
}

void frmFireflow::Command1_Click() {
    showResult(ui->Text10,
               hydrant::pitotFlow(qnum::s(ui->Text9->text()), qnum::s(ui->Combo1->currentText()),
                                  qnum::s(ui->Text11->text())));
}

// The coefficient, the butt size and the project fields stay.
void frmFireflow::cmdClear_Click() {
    for (QLineEdit* box : {ui->Text1, ui->TEXT2, ui->Text3_0, ui->Text4, ui->Text5, ui->Text9,
                           ui->Text10, ui->Text12, ui->Text13})
        box->setText(QStringLiteral(" "));
}

void frmFireflow::cmdPrint_Click() {
    printWindow();
}

void frmFireflow::cmdClose_Click() {
    closeAll();
}

void frmFireflow::Command2_Click() {
    showHelp(QStringLiteral("Hydranttext"));
}

void frmFireflow::Command3_Click() {
    launchCalculator();
}

void frmFireflow::Open_Click() {
    record_->open();
}

void frmFireflow::SaveAs_Click() {
    record_->saveAs();
}
