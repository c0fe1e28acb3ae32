#include "tools/hotwater/frmExpand.h"

#include "framework/HelpWindow.h"
#include "framework/Platform.h"
#include "framework/QtNum.h"
#include "tools/hotwater/logic/expansion_loop.h"
#include "ui_frmExpand.h"

namespace {

QList<RecordField> expansionLoopFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    QList<RecordField> f;
    const std::pair<int, const char*> fields[] = {
        {20, "Text3_0"}, {40, "Text4"}, {20, "Text10"}, {8, "Text1"}, {8, "Combo3"}, {8, "Combo1"},
        {8, "Combo2"},   {8, "Text8"},  {8, "Text9"},   {8, "Text7"}, {8, "Text6"},  {20, "Text5"},
    };
    for (const auto& [width, control] : fields)
        f.append(textField(width, self, QString::fromLatin1(control)));
    return f;
}

} // namespace

frmExpand::frmExpand() : ui(std::make_unique<Ui::frmExpand>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmExpand"));
    QFont title = ui->Label9_1->font();
    title.setPointSizeF(13.5);
    ui->Label9_1->setFont(title);
    ui->Image1->load(QStringLiteral(":/icons/expansion_loop_diagram.svg"));
    ui->Image2->load(QStringLiteral(":/icons/launcher/expansion_loop.svg"));

    setDefaultButton(ui->cmdCalculate);
    finishSetup();
    setFixedWindow(true);

    record_ = std::make_unique<DataRecord>(this, expansionLoopFields(this));

    connect(ui->cmdCalculate, &QPushButton::clicked, this, &frmExpand::cmdCalculate_Click);
    connect(ui->cmdClear, &QPushButton::clicked, this, &frmExpand::cmdClear_Click);
    connect(ui->cmdPrint, &QPushButton::clicked, this, &frmExpand::cmdPrint_Click);
    connect(ui->cmdClose, &QPushButton::clicked, this, &frmExpand::cmdClose_Click);
    connect(ui->Command1, &QPushButton::clicked, this, &frmExpand::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &frmExpand::Command2_Click);
    connect(ui->Open, &QPushButton::clicked, this, &frmExpand::Open_Click);
    connect(ui->SaveAs, &QPushButton::clicked, this, &frmExpand::SaveAs_Click);
}

frmExpand::~frmExpand() = default;

void frmExpand::cmdCalculate_Click() {
    loop::LoopInput in;
    in.length = qnum::s(ui->Text1->text());
    in.tempRise = qnum::s(ui->Combo3->currentText());
    in.material = qnum::s(ui->Combo1->currentText());
    in.size = qnum::s(ui->Combo2->currentText());
    const loop::LoopResult r = loop::expansionLoop(in);
    // The warning comes while the boxes still show their earlier results.
    if (r.warning)
        Platform::get().warning(qnum::q(loop::warningText(r.longestSection)),
                                QString::fromLatin1(loop::kWarningTitle));
    ui->Text8->setText(r.expansion ? qnum::text(*r.expansion) : QString());
    ui->Text9->setText(qnum::text(r.developedLength));
    ui->Text7->setText(qnum::text(r.legLength));
    ui->Text6->setText(qnum::text(r.width));
}

// The project date, name and number and the three lists stay; the loop number is blanked.
void frmExpand::cmdClear_Click() {
    for (QLineEdit* box : {ui->Text1, ui->Text8, ui->Text9, ui->Text7, ui->Text6, ui->Text5})
        box->setText(QStringLiteral(" "));
}

void frmExpand::cmdPrint_Click() {
    printWindow();
}

void frmExpand::cmdClose_Click() {
    closeAll();
}

void frmExpand::Command1_Click() {
    showHelp(QStringLiteral("Lintext"));
}

void frmExpand::Command2_Click() {
    launchCalculator();
}

void frmExpand::Open_Click() {
    record_->open();
}

void frmExpand::SaveAs_Click() {
    record_->saveAs();
}
