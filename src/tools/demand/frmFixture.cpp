#include "tools/demand/frmFixture.h"

#include "framework/ControlText.h"
#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/Windows.h"
#include "tools/demand/FixtureRecord.h"
#include "tools/demand/logic/fixture_transfers.h"
#include "tools/heaters/frmheater.h"
#include "tools/heaters/frmkitchen2.h"
#include "tools/pumps_fire/Street2.h"
#include "tools/pumps_fire/frmBooster3.h"
#include "ui_frmFixture.h"
#include "tools/common/HelpPages.h"
#include "tools/common/CalculatorPaths.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <vector>

namespace {

QLineEdit* box(const QWidget* window, const char* name) {
    return namedControl<QLineEdit>(window, name);
}

std::string boxText(const QWidget* window, const char* name) {
    const QLineEdit* b = box(window, name);
    return b ? qnum::s(b->text()) : std::string();
}

// A transfer writes the receiving window's box by name: the text goes across as it is.
void copyBox(const QWidget* from, const char* fromName, QWidget* to, const char* toName) {
    const QLineEdit* source = box(from, fromName);
    QLineEdit* target = box(to, toName);
    if (source && target) target->setText(source->text());
}

void copyBoxes(const QWidget* from, QWidget* to, std::span<const fixture::BoxCopy> copies) {
    for (const fixture::BoxCopy& copy : copies)
        copyBox(from, copy.from, to, copy.to);
}

// Selecting the option switches the receiving window as the user's click does; one already
// selected is left alone.
void select(QWidget* window, const char* option) {
    if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(option)))
        button->setChecked(true);
}

} // namespace

frmFixture::frmFixture() : ui(std::make_unique<Ui::frmFixture>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmFixture"));
    setTitleStyle(ui->Label30, true);
    ui->Image1->setPixmap(programIcon().pixmap(32, 32));
    // The totals of the HW/CW mode show only in that mode.
    for (QWidget* w : {static_cast<QWidget*>(ui->Text13), static_cast<QWidget*>(ui->Text14),
                       static_cast<QWidget*>(ui->Label35), static_cast<QWidget*>(ui->Label36)})
        w->hide();

    setDefaultButton(ui->cmdCalculate_4);
    finishSetup();
    setFixedWindow(true);
    centerOnScreen();

    record_ = std::make_unique<FixtureRecord>(this);

    bindHandlers(this,
                 {
                     {"cmdCalculate_4", &frmFixture::cmdCalculate_Click},
                     {"cmdClear_1", &frmFixture::cmdClear_Click},
                     {"cmdPrint_2", &frmFixture::printWindow},
                     {"cmdClose_3", &frmFixture::closeAll},
                     {"Command1", [this] { showHelp(help::Fixtext); }},
                     {"Command2", [this] { launchCalculator(calculator::kPaths); }},
                     {"cmdOpen", [this] { record_->open(); }},
                     {"cmdSave", [this] { record_->saveAs(); }},
                     {"Command5", [this] { EstimateDemand(fixture::DemandCurve::FlushValve); }},
                     {"Command6", [this] { EstimateDemand(fixture::DemandCurve::FlushTank); }},
                     {"Command3", &frmFixture::Command3_Click},
                     {"Command4", &frmFixture::Command4_Click},
                     {"Command7", &frmFixture::Command7_Click},
                     {"Command8", &frmFixture::Command8_Click},
                     {"Option1", [this] { UnitModeSwitch(fixture::UnitMode::SfuDfu); }},
                     {"Option2", [this] { UnitModeSwitch(fixture::UnitMode::HwCw); }},
                 });
    // A mode switch runs whenever a mode becomes selected: by a click, or by Open putting a
    // file's mode back (before the fields after the mode are put back). Selecting the mode
    // already selected changes nothing, so units the user typed stay.
}

frmFixture::~frmFixture() = default;

// Two steps: the unit totals, then the total building water demand. A step whose boxes do
// not all read as numbers leaves its results as they were.
void frmFixture::cmdCalculate_Click() {
    std::vector<fixture::RowTexts> rows;
    rows.reserve(fixture::kFixtureRowCount);
    for (const fixture::FixtureRow& row : fixture::fixtureRows())
        rows.push_back(
            {boxText(this, row.quantity), boxText(this, row.unit1), boxText(this, row.unit2)});
    if (const auto totals = fixture::unitTotals(rows)) {
        ui->Text1_1->setText(qnum::text(totals->column2));
        ui->Text1_2->setText(qnum::text(totals->column1));
        ui->Text13->setText(qnum::text(totals->column1));
        ui->Text14->setText(qnum::text(totals->column2));
    }

    // The estimated demand is typed, or written by "F.V." / "Tank".
    const fixture::DemandTexts demands{qnum::inputText(ui->Text1_0), qnum::s(ui->Text9->text()),
                                       qnum::s(ui->Text10->text()), qnum::s(ui->Text11->text())};
    if (const auto demand = fixture::buildingDemand(demands))
        ui->Text12->setText(qnum::textSingle(*demand));
}

// Quantities and demands back to "0", results and project fields blank; the units typed or
// loaded by a mode stay (user row R5's go back to "0").
void frmFixture::cmdClear_Click() {
    for (const fixture::FixtureRow& row : fixture::fixtureRows())
        if (QLineEdit* quantity = box(this, row.quantity)) quantity->setText(QStringLiteral("0"));
    for (QLineEdit* b : {ui->Text1_0, ui->Text9, ui->Text10, ui->Text11})
        b->setText(QStringLiteral("0"));
    for (QLineEdit* b : {ui->Text12, ui->Text1_1, ui->Text1_2, ui->Text4, ui->Text5, ui->Text6,
                         ui->Text13, ui->Text14})
        b->setText(QStringLiteral(" "));
    ui->Text44->setText(QStringLiteral("0"));
    ui->Text45->setText(QStringLiteral("0"));
}

void frmFixture::UnitModeSwitch(fixture::UnitMode mode) {
    const bool sfu = mode == fixture::UnitMode::SfuDfu;
    ui->Command3->setVisible(sfu);
    ui->Command4->setVisible(sfu);
    ui->Frame2_0->setVisible(sfu);
    ui->Text13->setVisible(!sfu);
    ui->Text14->setVisible(!sfu);
    ui->Label35->setVisible(!sfu);
    ui->Label36->setVisible(!sfu);
    const QString column1 = sfu ? QStringLiteral("SFU") : QStringLiteral("CW");
    const QString column2 = sfu ? QStringLiteral("DFU") : QStringLiteral("HW");
    ui->Label29_2->setText(column1);
    ui->Label29_4->setText(column2);
    ui->Label29_3->setText(column1);
    ui->Label29_5->setText(column2);
    for (const auto& [name, text] : fixture::modeUnitWrites(mode))
        if (QLineEdit* b = box(this, name.c_str())) b->setText(qnum::q(text));
    // The totals that the mode shows are stale until the next "Calculate".
    if (sfu) {
        ui->Text1_1->setText(QString());
        ui->Text1_2->setText(QString());
    } else {
        ui->Text13->setText(QStringLiteral(" "));
        ui->Text14->setText(QStringLiteral(" "));
    }
}

void frmFixture::EstimateDemand(fixture::DemandCurve curve) {
    const float units = fixture::demandSupplyUnits(qnum::s(ui->Text1_2->text()));
    const fixture::DemandEstimate estimate = fixture::estimateDemand(curve, units);
    if (estimate.overLimit) {
        message(QString::fromLatin1(fixture::kSupplyUnitLimitMessage));
        return;
    }
    qnum::setProgramText(ui->Text1_0, qnum::q(fixture::demandText(estimate)));
}

void frmFixture::Command3_Click() {
    auto* street = Windows::get<Street2>();
    copyBox(this, fixture::kDemandBox, street, fixture::kStreetDemandBox);
    // The demand is this tool's result: the street window reads it back as the program's own.
    qnum::markProgramText(box(street, fixture::kStreetDemandBox));
    Windows::show(street);
}

void frmFixture::Command4_Click() {
    auto* booster = Windows::get<frmBooster3>();
    copyBox(this, fixture::kDemandBox, booster, fixture::kBoosterDemandBox);
    qnum::markProgramText(box(booster, fixture::kBoosterDemandBox));
    Windows::show(booster);
}

// The counts go across first; then the heater takes the method of the unit mode (cold/hot
// supply units go with the instantaneous method, supply/drainage units with storage).
void frmFixture::Command7_Click() {
    auto* heater = Windows::get<frmheater>();
    copyBoxes(this, heater, fixture::heaterCountCopies());
    if (ui->Option2->isChecked()) select(heater, "Option2");
    if (ui->Option1->isChecked()) select(heater, "Option1");
    Windows::show(heater);
}

void frmFixture::Command8_Click() {
    auto* kitchen = Windows::get<frmkitchen2>();
    copyBoxes(this, kitchen, fixture::kitchenCountCopies());
    Windows::show(kitchen);
}
