/*
 * Brake horsepower window. Calculate reads flow, head, pressure, gravity and efficiency as texts
 * and passes them to shell::brakeHorsepower. It writes Text6 only when that call returns a value.
 * Clear blanks the first three inputs and the result.
 */
#include "tools/shell/frmHorsepower.h"

#include "ui_frmHorsepower.h"

#include "framework/QtNum.h"
#include "tools/shell/logic/brake_horsepower.h"

frmHorsepower::frmHorsepower(QWidget* parent) : ToolWindow(parent), ui(new Ui::frmHorsepower) {
    ui->setupUi(this);
    setFixedWindow(false);
    finishSetup();
    centerOnScreen();

    // The title's point size is set in code, after setupUi has applied the layout's fonts.
    QFont title = ui->Label9_1->font();
    title.setPointSizeF(13.5);
    ui->Label9_1->setFont(title);
    // A face a little wider than the one the layout was measured with must not cut a label:
    // each has free room to its right.
    for (QLabel* label : findChildren<QLabel*>()) {
        // Only widths grow, never heights. A label already wide enough keeps its size.
        const int needed = label->sizeHint().width();
        if (needed > label->width()) label->resize(needed, label->height());
    }
    ui->Image1->load(QStringLiteral(":/icons/launcher/lightning_bolt.svg"));

    setDefaultButton(ui->Command1);
    connect(ui->Command1, &QPushButton::clicked, this, &frmHorsepower::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &frmHorsepower::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &frmHorsepower::Command3_Click);
    connect(ui->Command4, &QPushButton::clicked, this, &frmHorsepower::Command4_Click);

    ui->Text1->setFocus();
}

frmHorsepower::~frmHorsepower() {
    delete ui;
}

// Calculate
void frmHorsepower::Command1_Click() {
    shell::BrakeHorsepowerInput in;
    in.flow = qnum::s(ui->Text1->text());
    in.head = qnum::s(ui->Text3->text());
    in.pressure = qnum::s(ui->Text5->text());
    in.gravity = qnum::s(ui->Text7->text());
    in.efficiency = qnum::s(ui->Text8->text());
    // When brakeHorsepower returns nothing, Text6 keeps whatever it showed before.
    if (auto shown = shell::brakeHorsepower(in)) ui->Text6->setText(qnum::q(*shown));
}

// Print
void frmHorsepower::Command2_Click() {
    printWindow();
}

// Clear: gravity and efficiency keep their values.
void frmHorsepower::Command3_Click() {
    // Each box gets a single space, not an empty string. Text7 and Text8 are left untouched.
    ui->Text1->setText(QStringLiteral(" "));
    ui->Text3->setText(QStringLiteral(" "));
    ui->Text5->setText(QStringLiteral(" "));
    ui->Text6->setText(QStringLiteral(" "));
}

// Close ALL
void frmHorsepower::Command4_Click() {
    closeAll();
}
