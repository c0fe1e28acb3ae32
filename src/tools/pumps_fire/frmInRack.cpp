#include "tools/pumps_fire/frmInRack.h"

#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/pumps_fire/logic/in_rack.h"
#include "ui_frmInRack.h"

#include <QLineEdit>

frmInRack::frmInRack() : ui(std::make_unique<Ui::frmInRack>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmInRack"));
    ui->Image1->load(QStringLiteral(":/icons/launcher/fire_pump.svg"));
    setDefaultButton(ui->Command1_1);
    finishSetup();
    setFixedWindow(true);

    bindHandlers(this, {{ui->Command1_1, &frmInRack::frmInRack_Command1_Click},
                        {ui->Command2_0, &frmInRack::frmInRack_Command2_Click},
                        {ui->Command3_1, &frmInRack::frmInRack_Command3_Click}});
}

frmInRack::~frmInRack() = default;

// An input that is not a number, or a negative pressure, leaves the shown total and the
// total kept for the fire pump as they were.
void frmInRack::frmInRack_Command1_Click() {
    inrack::Inputs in;
    in.pressure = qnum::toStdString(ui->Text6_4->text());
    in.heads = qnum::toStdString(ui->Text6_5->text());
    in.overflow = qnum::toStdString(ui->Combo2_10->currentText());
    in.kFactor = qnum::toStdString(ui->Text1->text());
    const std::optional<double> total = inrack::totalFlow(in);
    if (!total) return;
    total_ = *total;
    ui->Label33_2->setText(qnum::text(*inrack::shownTotal(total_)));
}

// The kept total goes with the shown one, so that the fire pump never receives a flow the
// window no longer shows.
void frmInRack::frmInRack_Command2_Click() {
    ui->Text6_4->setText(QStringLiteral(" "));
    ui->Text6_5->setText(QStringLiteral(" "));
    ui->Label33_2->setText(QStringLiteral(" "));
    total_ = 0;
}

// Hands the total to the fire pump window (creating it hidden when it has none), neither showing
// nor recalculating it.
void frmInRack::frmInRack_Command3_Click() {
    WindowRegistry::get<frmFPump>()->takeInRackFlow(
        qnum::text(inrack::shownTotal(total_).value_or(0)));
}
