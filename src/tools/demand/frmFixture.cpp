#include "tools/demand/frmFixture.h"

#include "framework/ControlText.h"
#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/demand/FixtureRecord.h"
#include "tools/heaters/frmheater.h"
#include "tools/heaters/frmkitchen2.h"
#include "tools/pumps_fire/Street2.h"
#include "tools/pumps_fire/frmBooster3.h"
#include "ui_frmFixture.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <vector>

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
                     {ui->cmdCalculate_4, &frmFixture::cmdCalculate_Click},
                     {ui->cmdClear_1, &frmFixture::cmdClear_Click},
                     {ui->cmdPrint_2, &frmFixture::printWindow},
                     {ui->cmdClose_3, &frmFixture::endProgram},
                     {ui->Command1, [this] { showHelp(help::Fixtext); }},
                     {ui->Command2, [this] { launchCalculator(calculator::kPaths); }},
                     {ui->cmdOpen, [this] { record_->open(); }},
                     {ui->cmdSave, [this] { record_->saveAs(); }},
                     {ui->Command5, [this] { EstimateDemand(fixture::DemandCurve::FlushValve); }},
                     {ui->Command6, [this] { EstimateDemand(fixture::DemandCurve::FlushTank); }},
                     {ui->Command3, &frmFixture::Command3_Click},
                     {ui->Command4, &frmFixture::Command4_Click},
                     {ui->Command7, &frmFixture::Command7_Click},
                     {ui->Command8, &frmFixture::Command8_Click},
                     {ui->Option1, [this] { UnitModeSwitch(fixture::UnitMode::SfuDfu); }},
                     {ui->Option2, [this] { UnitModeSwitch(fixture::UnitMode::HwCw); }},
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
        rows.push_back({qnum::toStdString(namedControl<QLineEdit>(this, row.quantity)->text()),
                        qnum::toStdString(namedControl<QLineEdit>(this, row.unit1)->text()),
                        qnum::toStdString(namedControl<QLineEdit>(this, row.unit2)->text())});
    if (const auto totals = fixture::unitTotals(rows)) {
        ui->Text1_1->setText(qnum::text(totals->column2));
        ui->Text1_2->setText(qnum::text(totals->column1));
        ui->Text13->setText(qnum::text(totals->column1));
        ui->Text14->setText(qnum::text(totals->column2));
    }

    // The estimated demand is typed, or written by "F.V." / "Tank".
    const fixture::DemandTexts demands{
        qnum::inputText(ui->Text1_0), qnum::toStdString(ui->Text9->text()),
        qnum::toStdString(ui->Text10->text()), qnum::toStdString(ui->Text11->text())};
    if (const auto demand = fixture::buildingDemand(demands))
        ui->Text12->setText(qnum::textSingle(*demand));
}

// Quantities and demands back to "0", results and project fields blank; the units typed or
// loaded by a mode stay (user row R5's go back to "0").
void frmFixture::cmdClear_Click() {
    for (const fixture::FixtureRow& row : fixture::fixtureRows())
        if (QLineEdit* quantity = namedControl<QLineEdit>(this, row.quantity))
            quantity->setText(QStringLiteral("0"));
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
        if (QLineEdit* b = namedControl<QLineEdit>(this, name.c_str()))
            b->setText(qnum::toQString(text));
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
    const float units = fixture::demandSupplyUnits(qnum::toStdString(ui->Text1_2->text()));
    const fixture::DemandEstimate estimate = fixture::estimateDemand(curve, units);
    if (estimate.overLimit) {
        message(QString::fromLatin1(fixture::kSupplyUnitLimitMessage));
        return;
    }
    qnum::setProgramText(ui->Text1_0, qnum::toQString(fixture::demandText(estimate)));
}

// The demand is this tool's result: the receivers read it back as the program's own.
void frmFixture::Command3_Click() {
    auto* street = WindowRegistry::get<Street2>();
    street->takeDemand(ui->Text12->text());
    WindowRegistry::show(street);
}

void frmFixture::Command4_Click() {
    auto* booster = WindowRegistry::get<frmBooster3>();
    booster->takeDemand(ui->Text12->text());
    WindowRegistry::show(booster);
}

// The counts go across first; then the heater takes the method of the unit mode (cold/hot
// supply units go with the instantaneous method, supply/drainage units with storage).
void frmFixture::Command7_Click() {
    frmheater::FixtureCounts c;
    c.privateLavs = ui->Text3_46->text();
    c.publicLavs = ui->TEXT2_18->text();
    c.sinks = ui->TEXT2_17->text();
    c.comboLavs = ui->TEXT2_58->text();
    c.clothesWashers = ui->Text3_50->text();
    c.bathtubs = ui->TEXT2_42->text();
    c.mopReceptors = ui->TEXT2_21->text();
    c.serviceSinks = ui->Text3_43->text();
    c.whirlpools = ui->TEXT2_14->text();
    c.dishwashers = ui->TEXT2_12->text();
    c.scrubSinks = ui->TEXT2_15->text();
    c.privateShowers = ui->TEXT2_27->text();
    c.publicShowers = ui->TEXT2_16->text();
    // The user rows L1 to L4.
    c.userRows = {{{ui->Text7->text(), ui->TEXT2_67->text()},
                   {ui->Text18->text(), ui->Text15->text()},
                   {ui->Text19->text(), ui->Text16->text()},
                   {ui->Text20->text(), ui->Text17->text()}}};
    c.date = ui->Text4->text();
    c.projectNumber = ui->Text6->text();
    c.projectName = ui->Text5->text();
    c.bathroomGroups = ui->Text39->text();
    if (ui->Option2->isChecked()) c.method = heater::HeaterMethod::Instantaneous;
    if (ui->Option1->isChecked()) c.method = heater::HeaterMethod::Storage;
    auto* heater = WindowRegistry::get<frmheater>();
    heater->takeFixtureCounts(c);
    WindowRegistry::show(heater);
}

void frmFixture::Command8_Click() {
    frmkitchen2::FixtureCounts c;
    c.preRinseHoses = ui->TEXT2_24->text();
    c.dishSoakSinks = ui->Text3_39->text();
    c.potPanSinks = ui->Text3_47->text();
    c.vegetableSinks = ui->TEXT2_56->text();
    c.soupKettles = ui->Text3_40->text();
    c.canWashers = ui->Text3_28->text();
    c.glasswareWashers = ui->TEXT2_29->text();
    c.potPanWashers = ui->Text3_41->text();
    c.silverWashers = ui->Text3_38->text();
    // The first four user rows of the right half, R1 to R4.
    c.userRows = {{{ui->TEXT2_70->text(), ui->Text8->text()},
                   {ui->Text27->text(), ui->Text30->text()},
                   {ui->Text28->text(), ui->Text31->text()},
                   {ui->Text29->text(), ui->Text32->text()}}};
    c.date = ui->Text4->text();
    c.projectNumber = ui->Text6->text();
    c.projectName = ui->Text5->text();
    auto* kitchen = WindowRegistry::get<frmkitchen2>();
    kitchen->takeFixtureCounts(c);
    WindowRegistry::show(kitchen);
}
