/*
 * Runs the brake horsepower calculator window. The constructor builds the form, widens labels and
 * wires the four buttons to calculate, print, clear and exit. Calculate passes the box texts to
 * shell::brakeHorsepower and writes the result box only when a result comes back.
 */
#include "tools/horsepower/frmHorsepower.h"

#include "ui_frmHorsepower.h"

#include "framework/QtNum.h"
#include "tools/horsepower/logic/brake_horsepower.h"

frmHorsepower::frmHorsepower(QWidget* parent) : ToolWindow(parent), ui(new Ui::frmHorsepower) {
    ui->setupUi(this);
    setFixedWindow(false);
    finishSetup();
    centerOnScreen();

    setTitleStyle(ui->Label9_1);
    // A face a little wider than the one the layout was measured with must not cut a label:
    // each has free room to its right.
    for (QLabel* label : findChildren<QLabel*>()) {
        const int needed = label->sizeHint().width();
        if (needed > label->width()) label->resize(needed, label->height());
    }
    ui->Image1->load(QStringLiteral(":/icons/launcher/lightning_bolt.svg"));

    setDefaultButton(ui->Command1);
    bindHandlers(this, {{ui->Command1, &frmHorsepower::Command1_Click},
                        {ui->Command2, &frmHorsepower::printWindow},
                        {ui->Command3, &frmHorsepower::Command3_Click},
                        {ui->Command4, &frmHorsepower::endProgram}});

    ui->Text1->setFocus();
}

frmHorsepower::~frmHorsepower() {
    delete ui;
}

// Calculate
void frmHorsepower::Command1_Click() {
    shell::BrakeHorsepowerInput in;
    in.flow = qnum::toStdString(ui->Text1->text());
    in.head = qnum::toStdString(ui->Text3->text());
    in.pressure = qnum::toStdString(ui->Text5->text());
    in.gravity = qnum::toStdString(ui->Text7->text());
    in.efficiency = qnum::toStdString(ui->Text8->text());
    // When brakeHorsepower returns nullopt, Text6 keeps whatever it showed before.
    if (auto shown = shell::brakeHorsepower(in)) ui->Text6->setText(qnum::toQString(*shown));
}

// Clear: gravity and efficiency keep their values.
void frmHorsepower::Command3_Click() {
    // Each cleared box gets a single space, not an empty text. Text7 and Text8 are not touched.
    ui->Text1->setText(QStringLiteral(" "));
    ui->Text3->setText(QStringLiteral(" "));
    ui->Text5->setText(QStringLiteral(" "));
    ui->Text6->setText(QStringLiteral(" "));
}
