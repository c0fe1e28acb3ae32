/*
 * Implements the medical gases pipe sizer window. The constructor binds buttons and gas options,
 * and sets a record hook that rebuilds a WAGD selection after Open. Calculate gathers every input
 * box's text into a MedSizingInput and lets medgas::calculate decide whether to stop. On a
 * completed section it writes the results and one log row into frmMedGrid through grid(). The flow
 * calculator (frmMEDADD) calls restartRunningTotal, takeFlowCalculatorTotal, isGasSelected and
 * clearAllWork. The flow calculator panel (Frame5) and the manual flow rows are shown alternately
 * by Open Calc. and Close Calc.
 */
#include "tools/medgas/frmMed.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "logic/record_codec.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/medgas/frmMEDADD.h"
#include "tools/medgas/frmMedGrid.h"
#include "ui_frmMed.h"

using medgas::Gas;

namespace {

// Cleared boxes get one blank rather than empty text, throughout this window.
const QString kBlank = QStringLiteral(" ");

} // namespace

frmMed::frmMed() : ui(std::make_unique<Ui::frmMed>()), record_(this) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmMed"));

    setTitleStyle(ui->Label100_1);
    ui->Combo1->setEditText(QStringLiteral("20")); // not one of its list entries

    bindHandlers(this, {{ui->Command4, &frmMed::Command4_Click},
                        {ui->Command5, &frmMed::Command5_Click},
                        {ui->Command1, &frmMed::Command1_Click},
                        {ui->Command2, &frmMed::printWindow},
                        {ui->Command3, &frmMed::endProgram},
                        {ui->Command9, [this] { showHelp(help::Medtext1); }},
                        {ui->Command12, [this] { launchCalculator(calculator::kPaths); }},
                        {ui->Command13, [] { showFlowCalculator(); }},
                        {ui->Command10, &frmMed::Command10_Click},
                        {ui->Command11, &frmMed::Command11_Click},
                        {ui->Command7, &frmMed::Command7_Click},
                        {ui->Command8, &frmMed::Command8_Click},
                        {ui->Open, [this] { record_.open(); }},
                        {ui->SaveAs, [this] { record_.saveAs(); }},
                        {ui->Option1, [this] { gasSelected(Gas::Vacuum); }},
                        {ui->Option2, [this] { gasSelected(Gas::Oxygen); }},
                        {ui->Option3, [this] { gasSelected(Gas::CompressedAir); }},
                        {ui->Option4, [this] { gasSelected(Gas::Nitrogen); }},
                        {ui->Option5, [this] { gasSelected(Gas::NitrousOxide); }},
                        {ui->Option6, [this] { gasSelected(Gas::CarbonDioxide); }},
                        {ui->Option7, [this] { gasSelected(Gas::Wagd); }}});

    // Runs after the record's fields have been written back to the controls, so it can check which
    // gas option came back checked.
    record_.afterOpen = [this] { restoreUnstoredGas(); };

    // A click leaves the focus in the box where it was, so that an Enter key stroke (typed,
    // or sent by the flow calculator's transfer) reaches "Calculate" and not the button
    // last clicked.
    for (QPushButton* button :
         {ui->Command7, ui->Command8, ui->Command4, ui->Command5, ui->Command1, ui->Command2,
          ui->Command3, ui->Command9, ui->Command12, ui->Command13, ui->Command10, ui->Command11,
          ui->Open, ui->SaveAs})
        button->setFocusPolicy(Qt::TabFocus);

    // Calculate is the default button; the panel and clear handlers set it back to Calculate as
    // well.
    setDefaultButton(ui->Command4);
    finishSetup();
    setFixedWindow(true);
    ui->Text4->setFocus();
    centerOnScreen();
}

frmMed::~frmMed() = default;

frmMedGrid* frmMed::grid() {
    return WindowRegistry::get<frmMedGrid>();
}

bool frmMed::flowCalculatorVisible() {
    // find, unlike get, creates nothing: with no flow calculator this returns false instead of
    // building one.
    const QWidget* calculator = WindowRegistry::find<frmMEDADD>();
    return calculator && calculator->isVisible();
}

void frmMed::showFlowCalculator() {
    WindowRegistry::show<frmMEDADD>();
}

// ---------------------------------------------------------------- from the flow calculator

void frmMed::restartRunningTotal() {
    // Text13 is the running total that Calculate reads and replaces.
    ui->Text13->setText(QStringLiteral("0"));
}

void frmMed::takeFlowCalculatorTotal(const QString& total) {
    // Calculate reads this box as the calculator total and blanks it once the checks pass or input
    // is missing.
    ui->Text17->setText(total);
}

bool frmMed::isGasSelected(Gas gas) const {
    // Maps each gas to its option button; None has no option and gives false.
    switch (gas) {
    case Gas::Vacuum:
        return ui->Option1->isChecked();
    case Gas::Oxygen:
        return ui->Option2->isChecked();
    case Gas::CompressedAir:
        return ui->Option3->isChecked();
    case Gas::Nitrogen:
        return ui->Option4->isChecked();
    case Gas::NitrousOxide:
        return ui->Option5->isChecked();
    case Gas::CarbonDioxide:
        return ui->Option6->isChecked();
    case Gas::Wagd:
        return ui->Option7->isChecked();
    case Gas::None:
        break;
    }
    return false;
}

// Zeroes the section, the running result, the size and velocity, blanks the log's rows, and zeroes
// the counter and percent; the running total Text13 is not touched here.
void frmMed::clearAllWork() {
    const QString zero = QStringLiteral("0");
    for (QLineEdit* box : {ui->Text10, ui->Text11, ui->Text12, ui->Text1})
        box->setText(zero);
    grid()->clearRows(kBlank);
    ui->Text14->setText(zero);
    ui->Text18->setText(zero);
}

// Returns None when no option is checked, which is the state a file saved on WAGD opens in.
Gas frmMed::selectedGas() const {
    if (ui->Option1->isChecked()) return Gas::Vacuum;
    if (ui->Option2->isChecked()) return Gas::Oxygen;
    if (ui->Option3->isChecked()) return Gas::CompressedAir;
    if (ui->Option4->isChecked()) return Gas::Nitrogen;
    if (ui->Option5->isChecked()) return Gas::NitrousOxide;
    if (ui->Option6->isChecked()) return Gas::CarbonDioxide;
    if (ui->Option7->isChecked()) return Gas::Wagd;
    return Gas::None;
}

// ---------------------------------------------------------------- Calculate

void frmMed::Command4_Click() {
    // Every box goes in as raw text; parsing, checks and defaults are left to medgas::calculate.
    medgas::MedSizingInput in;
    in.gas = selectedGas();
    // Checks Frame5 relative to this window, so the panel counts as shown even while the whole
    // sizer is hidden.
    in.calculatorShown = ui->Frame5->isVisibleTo(this);
    in.runLength = qnum::toStdString(ui->Text4->text());
    in.fittings = qnum::toStdString(ui->Combo1->currentText());
    in.maxLoss = qnum::toStdString(ui->Text6->text());
    in.regulator = qnum::toStdString(ui->Text15->text());
    in.useFactor = qnum::toStdString(ui->Text5->text());
    in.newFlow = qnum::toStdString(ui->Text8->text());
    in.calculatorTotal = qnum::toStdString(ui->Text17->text());
    in.sectionNumber = qnum::toStdString(ui->Text10->text());
    in.runningTotal = qnum::toStdString(ui->Text13->text());
    in.counter = qnum::toStdString(ui->Text14->text());

    using Stop = medgas::MedSizingOutcome::Stop;
    const medgas::MedSizingOutcome out = medgas::calculate(in);
    // Reversed pressures stop with only a message: no box changes, and the transferred total in
    // Text17 stays for a second try.
    if (out.stop == Stop::ReversedPressures) {
        message(qnum::toQString(out.message));
        return;
    }
    // Missing input also stops, but uses up the transferred total.
    if (out.stop == Stop::MissingInput) {
        message(qnum::toQString(out.message));
        ui->Text17->setText(kBlank);
        return;
    }

    // The checks passed: the panel's sum starts again, and its total is used up.
    ui->Text22->setText(QStringLiteral("0"));
    ui->Text17->setText(kBlank);
    if (!out.unitText.empty()) ui->Label20_0->setText(qnum::toQString(out.unitText));
    if (out.velocityText) ui->Text1->setText(qnum::toQString(*out.velocityText));
    // Out of range: nothing further is written, so the section, totals, size, percent and log keep
    // their earlier values.
    if (out.stop == Stop::RangeExceeded) {
        message(qnum::toQString(out.message));
        ui->Text17->setText(kBlank);
        return;
    }

    // The section number changes only when the logic returns one.
    if (out.sectionText) ui->Text10->setText(qnum::toQString(*out.sectionText));
    // The running total and the results' total box both receive the same text.
    ui->Text13->setText(qnum::toQString(out.totalText));
    ui->Text11->setText(qnum::toQString(out.totalText));
    ui->Text12->setText(qnum::toQString(out.sizeText));
    // The additional flow is blanked after it has gone into this section.
    ui->Text8->setText(kBlank);
    ui->Text18->setText(qnum::toQString(out.percentText));

    // The log: the headings on every completed section, then its row at counter + 1.
    frmMedGrid* log = grid();
    // Headings are written again on each completed section, not only when the log is first shown.
    log->writeHeader(qnum::toQStringList(medgas::headings()));
    const medgas::MedTabulationStep& step = out.tabulation;
    // When the log is full, the message is shown and the row and counter are written only if the
    // logic still supplies them.
    if (step.full) message(QString::fromLatin1(medgas::kMsgOutOfSpace));
    if (step.row) log->writeRow(*step.row, qnum::toQStringList(step.cells));
    if (step.counterText) ui->Text14->setText(qnum::toQString(*step.counterText));
    ui->Text17->setText(kBlank);
}

// ---------------------------------------------------------------- gas selection

void frmMed::gasSelected(Gas gas) {
    // Each caption switches on one test of the gas; Label10 is shown for vacuum but never hidden
    // here.
    const bool vacuum = medgas::isVacuum(gas);
    ui->Label23->setText(vacuum ? QStringLiteral("Flow/Inlet") : QStringLiteral("Flow/Outlet"));
    ui->Label15->setText(vacuum ? QStringLiteral("Inlets") : QStringLiteral("Outlets"));
    if (vacuum) ui->Label10->show();
    ui->Label22->setText(vacuum ? QStringLiteral("Vacuum Pressure Setting:")
                                : QStringLiteral("Regulator Outlet Pressure:"));
    ui->Label13_1->setText(vacuum ? QStringLiteral("Inches Hg.") : QStringLiteral("PSIG"));
    ui->Label7->setText(vacuum ? QStringLiteral(" Maximum Vacuum 'Loss'")
                               : QStringLiteral(" Maximum Pressure Loss:"));
    if (vacuum) {
        // Only vacuum changes the use factor box's focus policy; Clear/Reset sets it back to
        // ClickFocus.
        ui->Text5->setFocusPolicy(Qt::StrongFocus);
        // The calculator button gives way to the flow calculator window when that is up.
        ui->Command12->show();
        // Hidden when the flow calculator window is up, even though it was just shown.
        if (flowCalculatorVisible()) ui->Command12->hide();
        ui->Command11->hide();
    } else {
        ui->Command12->hide();
    }
    ui->Label13_0->setText(vacuum ? QStringLiteral("Inches Hg.") : QStringLiteral("PSI"));
    // The flow unit label always follows the gas, vacuum or not.
    ui->Label20_0->setText(QString::fromLatin1(medgas::unitLabel(gas)));
}

// Every field of the record but the gas comes back as saved; the WAGD option alone has no
// field, so a file saved with it holds no selected gas. Such a file comes back as WAGD (when
// the window was not on WAGD already), and the captions and buttons that the record does
// hold keep their saved state over what the selection set.
void frmMed::restoreUnstoredGas() {
    // A gas that came back from the file is left alone; only a file with no gas checked is treated
    // as WAGD.
    if (selectedGas() != Gas::None) return;
    // Checking WAGD runs its selection handler, which relabels the captions that the lines below
    // then overwrite from the file.
    ui->Option7->setChecked(true);
    // Reads the raw record bytes again, because the selection above may have changed the controls
    // that Open had already filled.
    const std::string_view bytes(record_.buffer.constData(),
                                 static_cast<std::size_t>(record_.buffer.size()));
    const auto field = [&](int number) {
        // Field numbers are 1-based, as the layout numbers them; the layout's widths put field 43
        // at byte 468, 8 bytes wide.
        const int at = record_.offsetOf(MedSizerRecord::index(number));
        const int width = record_.fields()[MedSizerRecord::index(number)].width;
        return bytes.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(width));
    };
    const auto caption = [&](QLabel* label, int number) {
        label->setText(QString::fromStdString(record::decodeField(field(number))));
    };
    const auto visibility = [&](QWidget* control, int number) {
        // An empty or unreadable shown-state leaves the control as the selection set it.
        if (const auto shown = record::toTruth(record::fieldText(field(number))))
            control->setVisible(*shown);
    };
    // Fields 43 to 45 are the relabelled captions; 31 and 37 are the shown-states of Command12 and
    // Command11.
    caption(ui->Label13_0, 43);
    caption(ui->Label13_1, 44);
    caption(ui->Label22, 45);
    visibility(ui->Command12, 31);
    visibility(ui->Command11, 37);
}

// ---------------------------------------------------------------- flow calculator panel

void frmMed::showManualRows(bool shown) {
    // The manual flow rows are the alternative to the panel: shown when the panel is closed,
    // hidden when it is open.
    for (QWidget* control :
         {static_cast<QWidget*>(ui->Label9_0), static_cast<QWidget*>(ui->Text8),
          static_cast<QWidget*>(ui->Label14), static_cast<QWidget*>(ui->Label8),
          static_cast<QWidget*>(ui->Text5), static_cast<QWidget*>(ui->Label16_0)})
        control->setVisible(shown);
}

// Close Calc.
void frmMed::Command10_Click() {
    setDefaultButton(ui->Command4);
    // Closing the panel swaps its button for Open Calc. and brings back the manual flow rows,
    // keeping whatever they hold.
    ui->Frame5->hide();
    ui->Command11->show();
    ui->Command10->hide();
    showManualRows(true);
}

// Open Calc.
void frmMed::Command11_Click() {
    setDefaultButton(ui->Command4);
    ui->Frame5->show();
    ui->Command11->hide();
    ui->Command10->show();
    // Opening the panel hides the manual rows and blanks the additional flow box.
    showManualRows(false);
    ui->Text8->setText(kBlank);
}

// Calculate flow for section: one outlet kind at a time into the section's sum.
void frmMed::Command7_Click() {
    // Adds one outlet kind to the section sum held in Text22. The total goes to Text17, where
    // Calculate reads it, and the new sum goes back to Text22 for the next kind.
    const medgas::OutletGroupSum sum = medgas::addOutletGroup(
        qnum::toStdString(ui->Text22->text()), qnum::toStdString(ui->Text7->text()),
        qnum::toStdString(ui->Text9->text()), qnum::toStdString(ui->Text16->text()));
    ui->Text17->setText(qnum::toQString(sum.totalText));
    // The three outlet inputs are blanked ready for the next kind; the section sum carries on.
    ui->Text7->setText(kBlank);
    ui->Text9->setText(kBlank);
    ui->Text16->setText(kBlank);
    ui->Text22->setText(qnum::toQString(sum.accumulatorText));
    setDefaultButton(ui->Command4);
}

// Clear Calc.
void frmMed::Command8_Click() {
    // Blanks the panel's inputs and its total, and starts its sum at "0".
    ui->Text7->setText(kBlank);
    ui->Text9->setText(kBlank);
    ui->Text16->setText(kBlank);
    ui->Text17->setText(kBlank);
    ui->Text22->setText(QStringLiteral("0"));
}

// ---------------------------------------------------------------- Clear/Reset

void frmMed::Command1_Click() {
    ui->Label23->setText(QStringLiteral("Flow/ Oulet"));
    ui->Label15->setText(QStringLiteral("Outlets"));
    for (QLineEdit* box : {ui->Text1, ui->Text4, ui->Text8})
        box->setText(kBlank);
    for (QLineEdit* box : {ui->Text10, ui->Text11, ui->Text12, ui->Text13, ui->Text14})
        box->setText(QStringLiteral("0"));
    ui->Label8->setText(QStringLiteral("Use Factor"));
    ui->Label9_0->setText(QStringLiteral("Additional Gas Flow"));
    ui->Label14->setText(QStringLiteral("SCFM or LPM"));
    ui->Label16_0->setText(QStringLiteral("Percent"));
    // After this, the captions are set explicitly whether or not the oxygen handler ran.
    ui->Option2->setChecked(true); // relabels for oxygen only when oxygen was not selected
    ui->Label22->setText(QStringLiteral("Regulator Outlet Pressure:"));
    ui->Label13_1->setText(QStringLiteral("PSIG"));
    // Puts the window in the open-panel state, the same state Open Calc. gives.
    ui->Frame5->show();
    ui->Text5->setText(QStringLiteral("100"));
    for (QLineEdit* box : {ui->Text19, ui->Text20, ui->Text21})
        box->setText(QStringLiteral("0"));
    ui->Text15->setText(kBlank);
    // Undoes the StrongFocus that selecting vacuum sets.
    ui->Text5->setFocusPolicy(Qt::ClickFocus);
    ui->Text7->setText(kBlank);
    setDefaultButton(ui->Command4);
    ui->Text17->setText(kBlank);
    ui->Text22->setText(QStringLiteral("0"));
    ui->Command11->hide();
    ui->Label13_0->setText(QStringLiteral("PSI"));
    ui->Command10->show();
    ui->Label7->setText(QStringLiteral("Maximum Pressure Loss"));
    ui->Text6->setText(kBlank);
    ui->Text1->setText(QStringLiteral("0"));
    ui->Text18->setText(QStringLiteral("0"));
    showManualRows(false);
    grid()->clearRows(kBlank); // rows 1 to 29 and the run number
}

// ---------------------------------------------------------------- other buttons

// Show Tabulation Form: the log takes the name of the gas selected now.
void frmMed::Command5_Click() {
    // The log is shown before the gas is checked; with no gas selected, its name box keeps its
    // current text.
    frmMedGrid* log = grid();
    WindowRegistry::show(log);
    const Gas gas = selectedGas();
    if (gas == Gas::None) return;
    // keyBox may give no box, in which case no name is written.
    if (QLineEdit* name = log->keyBox())
        name->setText(QString::fromLatin1(medgas::tabulationName(gas)));
}
