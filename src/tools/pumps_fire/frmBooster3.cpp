/*
 * Runs the domestic water booster pump window. Calculate gathers twenty input texts, passes them
 * to booster::boosterPump and writes back only the result texts that step produced. The window
 * also takes the demand, or the whole set of street inputs from Street2, without firing change
 * signals. It clears its boxes, previews or prints BoostResut through boostResutFill, and opens or
 * saves its BoosterPumpRecord.
 */
#include "tools/pumps_fire/frmBooster3.h"

#include "framework/HelpWindow.h"
#include "framework/PrintPreview.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/horsepower/frmHorsepower.h"
#include "tools/pumps_fire/BoostResut.h"
#include "tools/pumps_fire/logic/booster_pump.h"
#include "ui_frmBooster3.h"

#include <QSignalBlocker>

namespace {

// The box's signals are blocked while the sent text goes in, so filling it triggers no change
// handlers. A text that was the program's own in the sending window is marked so here as well.
void put(QLineEdit* box, const frmBooster3::SentText& sent) {
    const QSignalBlocker blocker(box);
    box->setText(sent.text);
    if (sent.programText) qnum::markProgramText(box);
}

// A drop-down list takes the item of that text, none where no item has it.
void put(QComboBox* box, const frmBooster3::SentText& sent) {
    // In a list that is not editable, findText returns -1 when no item has that text, which leaves
    // the list with no current item.
    const QSignalBlocker blocker(box);
    if (box->isEditable())
        box->setEditText(sent.text);
    else
        box->setCurrentIndex(box->findText(sent.text));
}

// With no text, the box keeps whatever it showed before.
void write(QLineEdit* box, const std::optional<std::string>& text) {
    if (text) box->setText(qnum::toQString(*text));
}

} // namespace

frmBooster3::frmBooster3() : ui(std::make_unique<Ui::frmBooster3>()), record_(this) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmBooster3"));

    setTitleStyle(ui->Label1);
    ui->Image1->setPixmap(programIcon().pixmap(64, 64));

    // Command7 is Calculate, so Enter runs the calculation.
    setDefaultButton(ui->Command7);
    finishSetup();
    setFixedWindow(true);
    centerOnScreen();

    // Both report buttons build the fill table afresh on each press, so the three computed figures
    // reflect the texts at that press.
    bindHandlers(
        this,
        {
            {ui->Command7, &frmBooster3::Command7_Click},
            {ui->Command2, &frmBooster3::Command2_Click},
            {ui->Command1, [this] { showHelp(help::BOOSTTEXT); }},
            {ui->Command8, [this] { WindowRegistry::show<frmHorsepower>(); }},
            {ui->Command10, [this] { report::preview<BoostResut>(this, boostResutFill(this)); }},
            {ui->Command9, [this] { report::printReport<BoostResut>(this, boostResutFill(this)); }},
            {ui->Command3, &frmBooster3::printWindow},
            {ui->Command5, [this] { record_.open(); }},
            {ui->Command6, [this] { record_.saveAs(); }},
            {ui->Command11, [this] { launchCalculator(calculator::kPaths); }},
            {ui->Command4, &frmBooster3::endProgram},
        });
}

frmBooster3::~frmBooster3() = default;

// The demand goes in through setProgramText, as Street2 does with its own demand, so the box is
// marked as the program's own text.
void frmBooster3::takeDemand(const QString& demand) {
    qnum::setProgramText(ui->Text4, demand);
}

// Names differ between the two windows. futureDrop, a combo text in Street2, lands in the text box
// Text6, and the project number goes to Text3. Combo8, Combo9 and every result box are left
// untouched, so old results stay beside the new inputs until Calculate runs.
void frmBooster3::takeStreetInputs(const StreetInputs& in) {
    put(ui->Text4, in.demand);
    put(ui->Text5, in.streetPressure);
    put(ui->Combo1, in.tapDrop);
    put(ui->Text6, in.futureDrop);
    put(ui->Text7, in.pumpHeight);
    put(ui->Combo2, in.pipeSize);
    put(ui->Combo3, in.cValue);
    put(ui->Text8, in.serviceLength);
    put(ui->Combo4, in.outsideLosses);
    put(ui->Text9, in.insideLosses);
    put(ui->Combo5, in.backflowLoss);
    put(ui->Text10, in.highestFixture);
    put(ui->Text11, in.longestRun);
    put(ui->Combo6, in.fittings);
    put(ui->Combo7, in.minimumPressure);
    put(ui->Text12, in.otherLosses);
    put(ui->Text1_0, in.date);
    put(ui->Text3, in.projectNumber);
    put(ui->TEXT2, in.projectName);
}

// Only the demand is read through inputText; every other box is read as its plain text.
void frmBooster3::Command7_Click() {
    booster::BoosterInput in;
    in.demand = qnum::inputText(ui->Text4);
    in.streetPressure = qnum::toStdString(ui->Text5->text());
    in.tapDrop = qnum::toStdString(ui->Combo1->currentText());
    in.futureDrop = qnum::toStdString(ui->Text6->text());
    in.pumpHeight = qnum::toStdString(ui->Text7->text());
    in.pipeSize = qnum::toStdString(ui->Combo2->currentText());
    in.cValue = qnum::toStdString(ui->Combo3->currentText());
    in.serviceLength = qnum::toStdString(ui->Text8->text());
    in.outsideLosses = qnum::toStdString(ui->Combo4->currentText());
    in.insideLosses = qnum::toStdString(ui->Text9->text());
    in.backflowLoss = qnum::toStdString(ui->Combo5->currentText());
    in.highestFixture = qnum::toStdString(ui->Text10->text());
    in.longestRun = qnum::toStdString(ui->Text11->text());
    in.fittings = qnum::toStdString(ui->Combo6->currentText());
    in.minimumPressure = qnum::toStdString(ui->Combo7->currentText());
    in.otherLosses = qnum::toStdString(ui->Text12->text());
    in.valveLoss = qnum::toStdString(ui->Combo8->currentText());
    in.frictionAllowance = qnum::toStdString(ui->Combo9->currentText());
    // The previous suction and entering results are read back as inputs, so the boxes written by
    // the last press feed this one.
    in.previousSuction = qnum::toStdString(ui->Text13->text());
    in.previousEntering = qnum::toStdString(ui->Text23->text());

    // Each result is optional, and write skips a missing one, so that box keeps the text of the
    // previous press.
    const booster::BoosterTexts t = booster::boosterPump(in);
    write(ui->Text16, t.velocity);
    write(ui->Text17, t.frictionRate);
    write(ui->Text15, t.tdh);
    write(ui->Text20, t.tdhFeet);
    write(ui->Text14, t.discharge);
    write(ui->Text19, t.dischargeFeet);
    write(ui->Text13, t.suction);
    write(ui->Text18, t.suctionFeet);
    // Text23 is both an output here and the previousEntering input of the next press.
    write(ui->Text23, t.entering);
    write(ui->Text24, t.enteringFeet);
}

// Clear blanks the demand, street pressure, distances, heights, the results and the pump
// label, and zeroes the losses; the combo boxes, the project fields and the pump flow stay.
void frmBooster3::Command2_Click() {
    // Blanked boxes get a single space rather than an empty string. Only Text23 and Text24 are
    // emptied.
    const QString blank = QStringLiteral(" ");
    const QString zero = QStringLiteral("0");
    for (QLineEdit* box : {ui->Text4, ui->Text5, ui->Text8, ui->Text10, ui->Text11})
        box->setText(blank);
    for (QLineEdit* box : {ui->Text6, ui->Text7, ui->Text9, ui->Text12})
        box->setText(zero);
    // Text21, the pump label, is blanked with the results, while Text22, the pump flow, keeps its
    // value.
    for (QLineEdit* box : {ui->Text13, ui->Text14, ui->Text15, ui->Text16, ui->Text17, ui->Text18,
                           ui->Text19, ui->Text20, ui->Text21})
        box->setText(blank);
    // Emptying Text23 means the next Calculate reads an empty previous entering value.
    ui->Text23->clear();
    ui->Text24->clear();
}
