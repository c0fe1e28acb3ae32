#include "tools/heaters/frmHunters.h"

#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/heaters/frmheater.h"
#include "tools/heaters/logic/hunters_curve.h"
#include "ui_frmHunters.h"

#include <QLineEdit>

frmHunters::frmHunters() : ui(std::make_unique<Ui::frmHunters>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmHunters"));
    setDefaultButton(ui->Command1);
    finishSetup();
    setFixedWindow(true);

    bindHandlers(this, {{ui->Command1, &frmHunters::Command1_Click},
                        {ui->Command2, &frmHunters::hide},
                        {ui->Command3, &frmHunters::Command3_Click}});
}

frmHunters::~frmHunters() = default;

// The general building tool's fixture unit total: its own result, read back as such.
void frmHunters::setFixtureUnits(const QString& text) {
    qnum::setProgramText(ui->Text1, text);
}

void frmHunters::Command1_Click() {
    const QString total = ui->Text1->text();
    if (total.isEmpty()) {
        message(QStringLiteral("You must calculate total HWFU's before pressing this button"));
        return;
    }
    // A total that is not a number (letters, blanks, beyond single precision) gives no flow:
    // nothing is written, and the general building tool keeps the flow it has.
    const std::optional<float> units = num::parseSingle(qnum::inputText(ui->Text1));
    if (!units) return;

    heater::BuildingClass buildingClass = heater::BuildingClass::Restaurants;
    if (ui->Option2->isChecked())
        buildingClass = heater::BuildingClass::HospitalsAndResidences;
    else if (ui->Option3->isChecked())
        buildingClass = heater::BuildingClass::OfficesAndSchools;
    const heater::HuntersFlow flow = heater::huntersLookup(buildingClass, *units);
    if (flow.overLimit)
        message(QStringLiteral("Number of fixture units exceeds the limits of this program!"));

    ui->TEXT2->setText(qnum::textSingle(flow.gpm));
    // The general building tool takes the flow as its design flow at its next "Calculate";
    // it is neither shown nor recalculated here.
    WindowRegistry::get<frmheater>()->takeHuntersFlow(ui->TEXT2->text());
}

void frmHunters::Command3_Click() {
    ui->Text1->setText(QStringLiteral("0"));
    ui->TEXT2->setText(QStringLiteral("0"));
}
