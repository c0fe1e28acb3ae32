/*
 * Fire pump sizing window. The constructor wires each button to a calculation, a sibling window,
 * help, the report or the data record. Two public setters let the in-rack and standpipe windows
 * drop their totals into Text21 and Text8. Calculate gathers every input as text, hands them and
 * the result boxes' current texts to firepump::calculate, shows its messages, then writes the nine
 * result boxes and three combos back. fireReportFill maps controls to FireResult's report boxes;
 * preview and print share it.
 */
#include "tools/pumps_fire/frmFPump.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/horsepower/frmHorsepower.h"
#include "tools/pumps_fire/FirePumpRecord.h"
#include "tools/pumps_fire/FireResult.h"
#include "tools/pumps_fire/frmInRack.h"
#include "tools/pumps_fire/frmStandpipe.h"
#include "tools/pumps_fire/logic/fire_pump.h"
#include "ui_frmFPump.h"

// Built on the first call and kept from then on, so preview and print use one table in one order.
const ReportFill& fireReportFill() {
    static const ReportFill table = [] {
        ReportFill t;
        // Report box <- fire pump control.
        const std::pair<const char*, const char*> boxes[] = {
            {"Text10", "Text10"},   {"Text23", "Text23"},   {"Text22", "Text22"},
            {"Text1", "Text1"},     {"Text3_0", "Text3_0"}, {"TEXT2", "Combo4"},
            {"Text5", "Text5"},     {"Text6_0", "Text6_0"}, {"Text4", "Text4"},
            {"Text17", "Combo2_6"}, {"Text7_1", "Text7_1"}, {"Text21", "Combo2_2"},
            {"Text9", "Text9"},     {"Text24", "Combo3"},   {"Text11", "Text11"},
            {"Text12", "Text12"},   {"Text25", "Combo2_1"}, {"Text26", "Combo2_4"},
            {"Text15", "Text15"},   {"Text29", "Combo2_3"}, {"Text30", "Combo2_5"},
            {"Text8", "Text8"},     {"Text27", "Text27"},   {"Text28", "Text28"},
            {"Text20", "Text20"},   {"Text16", "Text16"},   {"Text19", "Text19"},
            {"Text14", "Text14"},   {"Text18", "Text18"},   {"Text13", "Text13"},
            {"Text31", "Text29"},
        };
        // Each pair is listed report box first but appended source control first. Most names
        // match, but several report boxes take a combo (TEXT2 from Combo4), and Text31 takes
        // Text29.
        for (const auto& [box, source] : boxes)
            t.append({QString::fromLatin1(source), QString::fromLatin1(box)});
        return t;
    }();
    return table;
}

frmFPump::frmFPump() : ui(std::make_unique<Ui::frmFPump>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmFPump"));
    setTitleStyle(ui->Label9_1);
    ui->Image1->load(QStringLiteral(":/icons/launcher/fire_pump.svg"));
    // Typed texts that are not among their lists.
    for (QComboBox* combo : {ui->Combo2_10, ui->Combo2_11, ui->Combo2_3})
        combo->setEditText(QStringLiteral("0"));

    setDefaultButton(ui->cmdCalculate_4);
    finishSetup();
    setFixedWindow(true);

    // Made before any click can reach the Open and SaveAs lambdas, which dereference record_.
    record_ = std::make_unique<FirePumpRecord>(this);

    // Command5 and Command6 build the same FireResult report from fireReportFill, one as a preview
    // and one straight to print.
    bindHandlers(
        this,
        {
            {ui->cmdCalculate_4, &frmFPump::frmFPump_cmdCalculate_Click},
            {ui->cmdClear_1, &frmFPump::frmFPump_cmdClear_Click},
            {ui->cmdPrint_2, &frmFPump::printWindow},
            {ui->cmdClose_3, &frmFPump::endProgram},
            {ui->Command1, [this] { WindowRegistry::show<frmInRack>(); }},
            {ui->Command2, [this] { WindowRegistry::show<frmStandpipe>(); }},
            {ui->Command3, [this] { showHelp(help::Firetext); }},
            {ui->Command4, [this] { WindowRegistry::show<frmHorsepower>(); }},
            {ui->Command5, [this] { report::preview<FireResult>(this, fireReportFill()); }},
            {ui->Command6, [this] { report::printReport<FireResult>(this, fireReportFill()); }},
            {ui->Command7, [this] { launchCalculator(calculator::kPaths); }},
            {ui->Open, [this] { record_->open(); }},
            {ui->SaveAs, [this] { record_->saveAs(); }},
        });
}

frmFPump::~frmFPump() = default;

void frmFPump::takeInRackFlow(const QString& gpm) {
    // Written through setProgramText, the same way takeStandpipeLoss writes Text8, so Calculate
    // later reads it as program text; nothing is recalculated here.
    qnum::setProgramText(ui->Text21, gpm);
}

void frmFPump::takeStandpipeLoss(const QString& psi) {
    qnum::setProgramText(ui->Text8, psi);
}

void frmFPump::frmFPump_cmdCalculate_Click() {
    // s reads a line edit and c a combo's current text, both as std::string, so every input
    // reaches firepump::calculate as text.
    auto s = [](const QLineEdit* box) { return qnum::toStdString(box->text()); };
    auto c = [](const QComboBox* box) { return qnum::toStdString(box->currentText()); };
    firepump::Inputs in;
    in.density = c(ui->Combo2_8);
    in.area = c(ui->Combo2_7);
    in.overage = c(ui->Combo2_9);
    in.dryPipe = ui->Option1->isChecked();
    // Text21 and Text8, the two boxes the in-rack and standpipe windows write, are read through
    // qnum::inputText rather than as plain text.
    in.inRack = qnum::inputText(ui->Text21);
    in.largeDrop = s(ui->Text17);
    in.esfr = s(ui->TEXT2_1);
    in.hoseStreams = c(ui->Combo2_10);
    in.standpipes = c(ui->Combo2_11);
    in.other = s(ui->Text24);
    in.streetPressure = s(ui->Text3_0);
    in.cValue = c(ui->Combo4);
    in.tap = s(ui->Text5);
    in.height = s(ui->Text6_0);
    in.allowance = s(ui->Text4);
    in.pipeSize = c(ui->Combo2_6);
    in.distance = s(ui->Text7_1);
    in.detectorCheck = c(ui->Combo2_2);
    in.alarmValve = s(ui->Text9);
    in.fireMeter = s(ui->Text28);
    in.backflow = c(ui->Combo3);
    in.highest = s(ui->Text11);
    in.longestRun = s(ui->Text12);
    in.fittings = c(ui->Combo2_1);
    in.minimumPressure = c(ui->Combo2_4);
    in.otherLosses = s(ui->Text15);
    in.dryPipeValve = c(ui->Combo2_3);
    in.frictionRate = c(ui->Combo2_5);
    in.standpipeLoss = qnum::inputText(ui->Text8);

    // The nine result boxes start out holding what they show now. calculate updates them in place,
    // so any it leaves alone are written back unchanged below.
    firepump::ResultBoxes boxes{s(ui->Text1),  s(ui->Text20), s(ui->Text16),
                                s(ui->Text19), s(ui->Text14), s(ui->Text18),
                                s(ui->Text13), s(ui->Text25), s(ui->Text26)};
    const firepump::Outcome out = firepump::calculate(in, boxes);

    // The messages come before any box changes.
    for (const std::string& text : out.messages)
        message(qnum::toQString(text));

    ui->Text1->setText(qnum::toQString(boxes.totalFlow));
    ui->Text20->setText(qnum::toQString(boxes.suctionPsi));
    ui->Text16->setText(qnum::toQString(boxes.suctionFeet));
    ui->Text19->setText(qnum::toQString(boxes.systemPsi));
    ui->Text14->setText(qnum::toQString(boxes.systemFeet));
    ui->Text18->setText(qnum::toQString(boxes.headPsi));
    ui->Text13->setText(qnum::toQString(boxes.headFeet));
    ui->Text25->setText(qnum::toQString(boxes.velocity));
    ui->Text26->setText(qnum::toQString(boxes.frictionLoss));
    // The density, area and overage combos take back the values calculate returns in out,
    // replacing what was typed.
    ui->Combo2_8->setEditText(qnum::toQString(out.density));
    ui->Combo2_7->setEditText(qnum::toQString(out.area));
    ui->Combo2_9->setEditText(qnum::toQString(out.overage));
}

// The project fields, the classification, density, overage, dry-pipe choice and the
// settings of the fire service stay.
void frmFPump::frmFPump_cmdClear_Click() {
    // Blanked boxes get a single space, not an empty string. Text29, the source of the report's
    // Text31, is cleared along with the results.
    for (QLineEdit* box : {ui->Text1, ui->Text29, ui->Text3_0, ui->Text6_0, ui->Text7_1, ui->Text11,
                           ui->Text27, ui->Text20, ui->Text19, ui->Text18, ui->Text13, ui->Text14,
                           ui->Text16, ui->Text25, ui->Text26})
        box->setText(QStringLiteral(" "));
    // These go back to 0 instead, among them Text21 and Text8, which the other two windows fill,
    // and the area combo Combo2_7.
    const QString zero = QStringLiteral("0");
    ui->Text21->setText(zero);
    ui->Text17->setText(zero);
    ui->TEXT2_1->setText(zero);
    ui->Combo2_10->setEditText(zero);
    ui->Combo2_11->setEditText(zero);
    ui->Text24->setText(zero);
    ui->Combo2_7->setEditText(zero);
    ui->Text4->setText(zero);
    ui->Text9->setText(zero);
    ui->Text12->setText(zero);
    ui->Text15->setText(zero);
    ui->Combo2_3->setEditText(zero);
    ui->Text8->setText(zero);
    ui->Text28->setText(zero);
}
