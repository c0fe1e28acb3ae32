#include "tools/demand/frmCooling.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "tools/demand/logic/cooling_tower.h"
#include "ui_frmCooling.h"

namespace {

QList<RecordField> coolingFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    const auto text = [&](int width, const char* control) {
        return textField(width, self, QString::fromLatin1(control));
    };
    return {text(20, "Text5"),
            text(40, "Text6"),
            text(20, "Text7"),
            text(8, "Text1"),
            text(8, "TEXT2"),
            text(8, "Text3_0"),
            text(8, "Text4"),
            optionField(8, self, QStringLiteral("Option2")),
            optionField(8, self, QStringLiteral("Option1")),
            text(15, "Text8")};
}

} // namespace

frmCooling::frmCooling() : ui(std::make_unique<Ui::frmCooling>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCooling"));

    setDefaultButton(ui->Command1);
    finishSetup();
    setFixedWindow(true);

    record_ = std::make_unique<DataRecord>(this, coolingFields(this));

    connect(ui->Command1, &QPushButton::clicked, this, &frmCooling::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &frmCooling::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &frmCooling::Command3_Click);
    connect(ui->Command4, &QPushButton::clicked, this, &frmCooling::Command4_Click);
    connect(ui->Command5, &QPushButton::clicked, this, &frmCooling::Command5_Click);
    connect(ui->Command6, &QPushButton::clicked, this, &frmCooling::Command6_Click);
    connect(ui->Open, &QPushButton::clicked, this, &frmCooling::Open_Click);
    connect(ui->SaveAs, &QPushButton::clicked, this, &frmCooling::SaveAs_Click);
}

frmCooling::~frmCooling() = default;

// Tons or percent that are not numbers leave both results as they were, so the two results
// shown always belong to the same inputs.
void frmCooling::Command1_Click() {
    const auto d = cooling::coolingTowerDemand(
        qnum::s(ui->Text1->text()), qnum::s(ui->TEXT2->text()), ui->Option1->isChecked());
    if (!d) return;
    ui->Text3_0->setText(qnum::text(d->peakFlow));
    ui->Text4->setText(qnum::text(d->dailyDemand));
}

// The bleed percent, the occupancy and the project stay.
void frmCooling::Command2_Click() {
    ui->Text1->setText(QStringLiteral("0"));
    for (QLineEdit* box : {ui->Text3_0, ui->Text4, ui->Text8})
        box->setText(QStringLiteral(" "));
}

void frmCooling::Command3_Click() {
    printWindow();
}

void frmCooling::Command4_Click() {
    closeAll();
}

void frmCooling::Command5_Click() {
    showHelp(QStringLiteral("Cooltext"));
}

void frmCooling::Command6_Click() {
    launchCalculator(kCalculatorPaths);
}

void frmCooling::Open_Click() {
    record_->open();
}

void frmCooling::SaveAs_Click() {
    record_->saveAs();
}
