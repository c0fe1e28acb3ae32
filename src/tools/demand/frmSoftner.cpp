#include "tools/demand/frmSoftner.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/Windows.h"
#include "tools/demand/Usage.h"
#include "tools/demand/logic/water_softener.h"
#include "tools/hotwater/Formmix.h"
#include "ui_frmSoftner.h"

namespace {

QList<RecordField> softenerFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    const auto text = [&](int width, const char* control) {
        return textField(width, self, QString::fromLatin1(control));
    };
    return {text(20, "Text11"),
            text(60, "Text13"),
            text(20, "Text12"),
            text(8, "TEXT2"),
            text(8, "Text1"),
            text(8, "Text3_0"),
            text(8, "Text4"),
            text(8, "Text5"),
            text(8, "Text6"),
            text(8, "Text7"),
            text(8, "Text8"),
            text(8, "Text9"),
            text(8, "Text10"),
            optionField(8, self, QStringLiteral("Option2")),
            optionField(8, self, QStringLiteral("Option1")),
            visibleField(8, self, QStringLiteral("Text14")),
            text(8, "Text14"),
            text(20, "Text15")};
}

} // namespace

frmSoftner::frmSoftner() : ui(std::make_unique<Ui::frmSoftner>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmSoftner"));
    QFont title = ui->Label9_1->font();
    title.setPointSizeF(13.5);
    title.setBold(true);
    ui->Label9_1->setFont(title);
    ui->Image1->load(QStringLiteral(":/icons/launcher/softener.svg"));

    setDefaultButton(ui->Command4);
    finishSetup();
    setFixedWindow(true);

    record_ = std::make_unique<DataRecord>(this, softenerFields(this));
    // The duplex result's two labels come and go with its box.
    record_->afterOpen = [this] { showDuplexResult(ui->Text14->isVisibleTo(ui->Frame2)); };

    connect(ui->Command4, &QPushButton::clicked, this, &frmSoftner::Command4_Click);
    connect(ui->Command1, &QPushButton::clicked, this, &frmSoftner::Command1_Click);
    connect(ui->Command8, &QPushButton::clicked, this, &frmSoftner::Command8_Click);
    connect(ui->Command5, &QPushButton::clicked, this, &frmSoftner::Command5_Click);
    connect(ui->Command6, &QPushButton::clicked, this, &frmSoftner::Command6_Click);
    connect(ui->Command7, &QPushButton::clicked, this, &frmSoftner::Command7_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &frmSoftner::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &frmSoftner::Command3_Click);
    connect(ui->Open, &QPushButton::clicked, this, &frmSoftner::Open_Click);
    connect(ui->SaveAs, &QPushButton::clicked, this, &frmSoftner::SaveAs_Click);
}

frmSoftner::~frmSoftner() = default;

void frmSoftner::showDuplexResult(bool shown) {
    ui->Label17->setVisible(shown);
    ui->Text14->setVisible(shown);
    ui->Label18->setVisible(shown);
}

// Each softener's capacity is computed for Simplex too and only kept hidden.
void frmSoftner::Command4_Click() {
    softener::GrainTexts in;
    in.sourceHardness = qnum::s(ui->TEXT2->text());
    const QLineEdit* gallons[] = {ui->Text1, ui->Text4, ui->Text6, ui->Text8};
    const QLineEdit* desired[] = {ui->Text3_0, ui->Text5, ui->Text7, ui->Text9};
    for (std::size_t i = 0; i < 4; ++i) {
        in.gallonsPerDay[i] = qnum::s(gallons[i]->text());
        in.desiredHardness[i] = qnum::s(desired[i]->text());
    }
    in.total = qnum::s(ui->Text10->text());
    in.each = qnum::s(ui->Text14->text());
    const softener::GrainResult r = softener::grainCapacity(in);
    ui->Text10->setText(qnum::q(r.total));
    ui->Text14->setText(qnum::q(r.each));
    showDuplexResult(ui->Option2->isChecked());
}

// The date, project name and project number stay; the softener label is blanked.
void frmSoftner::Command1_Click() {
    for (QLineEdit* box :
         {ui->Text1, ui->Text3_0, ui->Text4, ui->Text5, ui->Text6, ui->Text7, ui->Text8, ui->Text9})
        box->setText(QStringLiteral("0"));
    for (QLineEdit* box : {ui->TEXT2, ui->Text10, ui->Text14, ui->Text15})
        box->setText(QStringLiteral(" "));
    ui->Option1->setChecked(true);
    showDuplexResult(false);
}

// The mixing valve window splits a total flow into the softener's bypass and treated flows.
void frmSoftner::Command8_Click() {
    Windows::get<Formmix>()->SoftenerFlowMode();
}

void frmSoftner::Command5_Click() {
    Windows::show<Usage>();
}

void frmSoftner::Command6_Click() {
    showHelp(QStringLiteral("softtext"));
}

void frmSoftner::Command7_Click() {
    launchCalculator(kCalculatorPathsAlt);
}

void frmSoftner::Command2_Click() {
    printWindow();
}

void frmSoftner::Command3_Click() {
    closeAll();
}

void frmSoftner::Open_Click() {
    record_->open();
}

void frmSoftner::SaveAs_Click() {
    record_->saveAs();
}
