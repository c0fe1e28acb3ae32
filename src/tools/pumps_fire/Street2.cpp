#include "tools/pumps_fire/Street2.h"

#include "framework/ControlText.h"
#include "framework/HelpWindow.h"
#include "framework/PrintPreview.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/pumps_fire/BoostResutB.h"
#include "tools/pumps_fire/frmBooster3.h"
#include "tools/pumps_fire/logic/street_pressure.h"
#include "ui_Street2.h"

#include <QRadioButton>

namespace {

// Gives an option button a value. False clears it even when it is the checked one of its
// group, so that two false values leave neither chosen, as they do in the street window.
void setOptionValue(QRadioButton* button, bool value) {
    if (value || !button->isChecked()) {
        button->setChecked(value);
        return;
    }
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

// The street window's texts into the preview, line by line, then its two option values.
const ReportFill& streetReportFill() {
    static const ReportFill table = {
        {QStringLiteral("Text1_0"), QStringLiteral("Text23")},
        {QStringLiteral("Text4_0"), QStringLiteral("Text22")},
        {QStringLiteral("TEXT2"), QStringLiteral("Text12")},
        {QStringLiteral("Text5"), QStringLiteral("Text29")},
        {QStringLiteral("Text6"), QStringLiteral("Text1")},
        {QStringLiteral("Combo1"), QStringLiteral("TEXT2")},
        {QStringLiteral("Combo2"), QStringLiteral("Text3")},
        {QStringLiteral("Text7"), QStringLiteral("Text4")},
        {QStringLiteral("Combo3"), QStringLiteral("Text5")},
        {QStringLiteral("Combo4"), QStringLiteral("Text6")},
        {QStringLiteral("Text8"), QStringLiteral("Text7")},
        {QStringLiteral("Combo5"), QStringLiteral("Text8")},
        {QStringLiteral("Text9"), QStringLiteral("Text9")},
        {QStringLiteral("Combo6"), QStringLiteral("Text10")},
        {QStringLiteral("Text10"), QStringLiteral("Text27")},
        {QStringLiteral("Text11"), QStringLiteral("Text13")},
        {QStringLiteral("Combo7"), QStringLiteral("Text14")},
        {QStringLiteral("Combo8"), QStringLiteral("Text15")},
        {QStringLiteral("Text12"), QStringLiteral("Text16")},
        {QStringLiteral("Text13"), QStringLiteral("Text18")},
        {QStringLiteral("Text14"), QStringLiteral("Text19")},
    };
    return table;
}

} // namespace

BoostResutB* Street2::fillReport() {
    BoostResutB* member = WindowRegistry::get<BoostResutB>();
    report::fill(this, member, streetReportFill());
    for (auto [source, name] :
         {std::pair{ui->Option1, "Option1"}, std::pair{ui->Option2, "Option2"}})
        if (auto* target = namedControl<QRadioButton>(member, name))
            setOptionValue(target, source->isChecked());
    return member;
}

// A value that the program wrote here (the demand sent by the fixture counts) stays the
// program's own over there.
void Street2::sendBoosterInputs() {
    const auto box = [](const QLineEdit* b) {
        return frmBooster3::SentText{b->text(), qnum::isProgramText(b)};
    };
    const auto combo = [](const QComboBox* c) { return frmBooster3::SentText{c->currentText()}; };
    frmBooster3::StreetInputs in;
    in.demand = box(ui->Text5);
    in.streetPressure = box(ui->Text6);
    in.tapDrop = combo(ui->Combo1);
    in.futureDrop = combo(ui->Combo2);
    in.pumpHeight = box(ui->Text7);
    in.pipeSize = combo(ui->Combo3);
    in.cValue = combo(ui->Combo4);
    in.serviceLength = box(ui->Text8);
    in.outsideLosses = combo(ui->Combo5);
    in.insideLosses = box(ui->Text9);
    in.backflowLoss = combo(ui->Combo6);
    in.highestFixture = box(ui->Text10);
    in.longestRun = box(ui->Text11);
    in.fittings = combo(ui->Combo7);
    in.minimumPressure = combo(ui->Combo8);
    in.otherLosses = box(ui->Text12);
    in.date = box(ui->Text1_0);
    in.projectNumber = box(ui->Text4_0);
    in.projectName = box(ui->TEXT2);
    WindowRegistry::get<frmBooster3>()->takeStreetInputs(in);
    WindowRegistry::show<frmBooster3>();
}

Street2::Street2() : ui(std::make_unique<Ui::Street2>()), record_(this) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("Street2"));
    // The first texts of the tap drop and the drop in the main are not items of their lists.
    ui->Combo1->setEditText(QStringLiteral("2"));
    ui->Combo2->setEditText(QStringLiteral("0"));

    setTitleStyle(ui->Label1);
    ui->Image1->setPixmap(programIcon().pixmap(64, 64));

    setDefaultButton(ui->Command7);
    finishSetup();
    setFixedWindow(true);
    centerOnScreen();

    bindHandlers(
        this, {{ui->Command7, &Street2::Command7_Click},
               {ui->Command2, &Street2::Command2_Click},
               {ui->Command8, &Street2::sendBoosterInputs},
               {ui->Command9, [this] { WindowRegistry::show(fillReport()); }},
               // The preview has no Close button: it is printed as it is, neither shown nor hidden.
               {ui->Command10, [this] { report::print(fillReport()); }},
               {ui->Command3, &Street2::printWindow},
               {ui->Command4, &Street2::endProgram},
               {ui->Command1, [this] { showHelp(help::strtext); }},
               {ui->Command11, [this] { launchCalculator(calculator::kPaths); }},
               {ui->Command5, [this] { record_.open(); }},
               {ui->Command6, [this] { record_.saveAs(); }}});
}

Street2::~Street2() = default;

void Street2::takeDemand(const QString& demand) {
    qnum::setProgramText(ui->Text5, demand);
}

void Street2::Command7_Click() {
    street::StreetInput in;
    in.demand = qnum::inputText(ui->Text5);
    in.streetPressure = qnum::toStdString(ui->Text6->text());
    in.tapDrop = qnum::toStdString(ui->Combo1->currentText());
    in.mainDrop = qnum::toStdString(ui->Combo2->currentText());
    in.riserHeight = qnum::toStdString(ui->Text7->text());
    in.pipeSize = qnum::toStdString(ui->Combo3->currentText());
    in.cValue = qnum::toStdString(ui->Combo4->currentText());
    in.serviceLength = qnum::toStdString(ui->Text8->text());
    in.meterDrop = qnum::toStdString(ui->Combo5->currentText());
    in.serviceLosses = qnum::toStdString(ui->Text9->text());
    in.backflowLoss = qnum::toStdString(ui->Combo6->currentText());
    in.highestFixture = qnum::toStdString(ui->Text10->text());
    in.longestRun = qnum::toStdString(ui->Text11->text());
    in.fittings = qnum::toStdString(ui->Combo7->currentText());
    in.minimumPressure = qnum::toStdString(ui->Combo8->currentText());
    in.otherLosses = qnum::toStdString(ui->Text12->text());

    const street::StreetResult r = street::streetPressure(in);
    ui->Text13->setText(qnum::toQString(r.available));
    if (r.rate) ui->Text14->setText(qnum::toQString(*r.rate));
    // Both buttons are set on every press; checking one clears the other.
    (r.boosterRecommended ? ui->Option1 : ui->Option2)->setChecked(true);
}

// Clear blanks the demand, pressures, distances and results, zeroes the heights and losses
// and the drop in the main, and sets the recommendation back to "No"; the other combo boxes
// and the project fields stay.
void Street2::Command2_Click() {
    const QString blank = QStringLiteral(" ");
    const QString zero = QStringLiteral("0");
    ui->Text5->setText(blank);
    ui->Text6->setText(blank);
    ui->Text7->setText(zero);
    ui->Text8->setText(blank);
    ui->Text9->setText(zero);
    ui->Text10->setText(blank);
    ui->Text11->setText(blank);
    ui->Text12->setText(zero);
    ui->Text13->setText(blank);
    ui->Text14->setText(blank);
    ui->Combo2->setEditText(zero);
    setOptionValue(ui->Option1, false);
    ui->Option2->setChecked(true);
}
