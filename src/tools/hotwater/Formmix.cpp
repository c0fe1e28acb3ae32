/*
 * Runs the mixing valve window. The constructor builds the form, hides the three result bars,
 * makes Enter press Calculate, binds every button, and creates the record that opens and saves the
 * window's fields. Calculate passes the three combo texts and the flow box as strings to
 * mixing::mixingValveFlows, writes the cold and hot flows, copies the inputs into the result
 * columns and shows the bars. Clear blanks those result boxes and the flow box and hides the bars
 * again. SoftenerFlowMode only relabels and presets these same controls, so Calculate and Clear
 * behave the same in both modes.
 */
#include "tools/hotwater/Formmix.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/hotwater/MixingValveRecord.h"
#include "tools/hotwater/logic/mixing_valve.h"
#include "ui_Formmix.h"

Formmix::Formmix() : ui(std::make_unique<Ui::Formmix>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("Formmix"));
    // The bars are coloured strips under the result columns, drawn full and shown only once
    // there are results.
    for (ProgressBarX* bar : {ui->ProgressBarX1, ui->ProgressBarX2, ui->ProgressBarX3})
        bar->setVisible(false);
    ui->Image12->load(QStringLiteral(":/icons/launcher/mixing_valve.svg"));

    // Enter presses Calculate wherever the cursor stands.
    setDefaultButton(ui->cmdCalculate_4);
    finishSetup();
    setFixedWindow(true);

    // The record is made only after the form is set up. It lists this window's controls by name,
    // including whether each bar shows, so a saved file restores the bars along with the texts.
    record_ = std::make_unique<MixingValveRecord>(this);

    bindHandlers(this, {{ui->cmdCalculate_4, &Formmix::cmdCalculate_Click},
                        {ui->cmdClear_1, &Formmix::cmdClear_Click},
                        {ui->cmdPrint_2, &Formmix::printWindow},
                        // "Close" ends the whole program, as "Close ALL" does elsewhere.
                        {ui->cmdClose_3, &Formmix::endProgram},
                        {ui->Command1, [this] { showHelp(help::mixtext); }},
                        {ui->Command2, [this] { launchCalculator(calculator::kPaths); }},
                        {ui->cmdLoad, [this] { record_->open(); }},
                        {ui->CmdSaveAs, [this] { record_->saveAs(); }}});
}

Formmix::~Formmix() = default;

void Formmix::SoftenerFlowMode() {
    // The window is shown before it is relabelled, so a window that was already open also takes
    // the softener captions.
    WindowRegistry::show(this);
    setWindowTitle(QStringLiteral("Softener Flow"));
    ui->Label4_0->setText(QStringLiteral("Hardness In"));
    ui->Label4_1->setVisible(false);
    ui->Label1_4->setVisible(false);
    ui->Combo1_1->setVisible(false);
    ui->Label4_2->setText(QStringLiteral("Hardness out"));
    ui->Label4_3->setText(QStringLiteral("Total Flow"));
    ui->Label1_3->setText(QStringLiteral("Grains per Gallon"));
    ui->Label1_5->setText(QStringLiteral("Grains per Gallon"));
    // The hidden hot input holds the softened water's hardness, 0. Calculate's cold and hot flows
    // then become the untreated and softened parts of the total flow, with no change to the
    // calculation.
    ui->Combo1_1->setEditText(QStringLiteral("0"));
    ui->Label8->setText(QStringLiteral("Bypass Flow"));
    ui->Label9->setText(QStringLiteral("Thru Softener"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->Text6, ui->Text8, ui->Text10, ui->Label1_2,
                                         ui->Label1_1, ui->ProgressBarX3, ui->Command1})
        w->setVisible(false);
    ui->Label11->setText(QStringLiteral("Softener Tag"));
    ui->Label10->setText(QStringLiteral("Total Flow"));
    ui->Label1_0->setVisible(false);
    ui->Combo1_0->setEditText(QStringLiteral("10"));
    ui->Combo1_2->setEditText(QStringLiteral("5"));
}

void Formmix::cmdCalculate_Click() {
    mixing::ValveInput in;
    in.cold = qnum::toStdString(ui->Combo1_0->currentText());
    in.hot = qnum::toStdString(ui->Combo1_1->currentText());
    in.mixed = qnum::toStdString(ui->Combo1_2->currentText());
    in.flow = qnum::toStdString(ui->Text1->text());
    // The inputs go to mixingValveFlows as raw text, and the parsing happens there. Only the two
    // flows it returns are shown.
    const mixing::ValveFlows f = mixing::mixingValveFlows(in);
    ui->Text7->setText(qnum::text(f.cold));
    ui->Text9->setText(qnum::text(f.hot));
    // The inputs are echoed as typed.
    ui->Text11->setText(ui->Text1->text());
    ui->Text8->setText(ui->Combo1_1->currentText());
    ui->Text6->setText(ui->Combo1_0->currentText());
    ui->Text10->setText(ui->Combo1_2->currentText());
    // The bars appear only after every result box has been written.
    for (ProgressBarX* bar : {ui->ProgressBarX1, ui->ProgressBarX2, ui->ProgressBarX3})
        bar->setVisible(true);
}

// The combo boxes and the project fields stay.
void Formmix::cmdClear_Click() {
    // The boxes get a single space, not empty text, as every Clear here does.
    for (QLineEdit* box : {ui->Text7, ui->Text9, ui->Text11, ui->Text8, ui->Text6, ui->Text10})
        box->setText(QStringLiteral(" "));
    for (ProgressBarX* bar : {ui->ProgressBarX1, ui->ProgressBarX2, ui->ProgressBarX3})
        bar->setVisible(false);
    // The flow input is blanked too, so the next Calculate starts from a new flow.
    ui->Text1->setText(QStringLiteral(" "));
}
