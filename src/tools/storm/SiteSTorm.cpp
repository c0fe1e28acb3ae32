#include "tools/storm/SiteSTorm.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/storm/frmSITGrid.h"
#include "tools/storm/logic/site_storm_sizing.h"
#include "tools/storm/logic/storm_sizing.h"
#include "ui_SiteSTorm.h"

SiteSTorm::SiteSTorm() : ui(std::make_unique<Ui::SiteSTorm>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("SiteSTorm"));
    // A text of blanks only does not survive the form file; the blank boxes start with
    // their single space here, the last total flow with its " 0".
    for (QLineEdit* box : {ui->Text1, ui->TEXT2, ui->Text5, ui->Text10, ui->Text13, ui->Text11})
        box->setText(QStringLiteral(" "));
    ui->Text16->setText(QStringLiteral(" 0"));
    setTitleStyle(ui->Label9_1);
    ui->Image1->setPixmap(programIcon().pixmap(32, 32));
    setDefaultButton(ui->Command5);
    finishSetup();
    setFixedWindow(true);
    ui->Text1->setFocus();
    centerOnScreen();

    record_ = std::make_unique<StormSewerRecord>(this);
    // The file keeps the run's last total flow but not its running area, which the next
    // section adds to: a run opened takes the area its flow stands for.
    record_->afterOpen = [this] { rebuildRunningArea(); };

    bindHandlers(this, {{ui->Command5, &SiteSTorm::Command5_Click},
                        {ui->Command1, &SiteSTorm::Command1_Click},
                        {ui->Command2, &SiteSTorm::printWindow},
                        {ui->Command3, &SiteSTorm::endProgram},
                        {ui->Command4, &SiteSTorm::Command4_Click},
                        {ui->Command6, [this] { showHelp(help::esttext); }},
                        {ui->Command8, [this] { launchCalculator(calculator::kPaths); }},
                        {ui->cmdOpen, [this] { record_->open(); }},
                        {ui->cmdSave, [this] { record_->saveAs(); }}});
}

SiteSTorm::~SiteSTorm() = default;

frmSITGrid* SiteSTorm::grid() {
    return WindowRegistry::get<frmSITGrid>();
}

// Calculate: size the section on the running area, write the results, then log it.
void SiteSTorm::Command5_Click() {
    storm::SiteSectionInput in;
    in.intensity = qnum::toStdString(ui->Text1->text());
    in.area = qnum::toStdString(ui->TEXT2->text());
    in.coefficient = qnum::toStdString(ui->Text4->text());
    in.slope = qnum::toStdString(ui->Text14->text());
    in.roughness = qnum::toStdString(ui->Text15->text());
    in.runningArea = qnum::toStdString(ui->Text6->text());
    in.counter = qnum::toStdString(ui->Text17->text());

    const storm::SiteSectionResult out = storm::SiteSection(in);
    if (out.beyondLadder) {
        message(QString::fromLatin1(storm::kMsgSiteLimit));
        return;
    }

    ui->Text7->setText(qnum::toQString(out.percent));
    if (out.section) ui->Text5->setText(qnum::toQString(*out.section));
    ui->Text10->setText(qnum::toQString(out.flow));
    ui->Text13->setText(qnum::toQString(out.gpm));
    ui->Text11->setText(qnum::toQString(out.size));
    ui->Text6->setText(qnum::toQString(out.runningArea));
    ui->Text16->setText(qnum::toQString(out.lastFlow));

    frmSITGrid* log = grid();
    log->writeHeader(qnum::toQStringList(storm::SiteHeadings()));
    if (out.outOfSpaces) message(QString::fromLatin1(storm::kMsgSiteOutOfSpaces));
    if (out.row) log->writeRow(*out.row, qnum::toQStringList(out.cells));
    if (out.counter) ui->Text17->setText(qnum::toQString(*out.counter));
    ui->TEXT2->setText(QStringLiteral(" "));
}

// Clear: a new run from section 1. The rainfall, roughness, runoff coefficient and slope,
// the log's header and its date, project name, project number and rainfall stay.
void SiteSTorm::Command1_Click() {
    grid()->clearRows(QStringLiteral(" "));
    const QString blank = QStringLiteral(" ");
    for (QLineEdit* box : {ui->TEXT2, ui->Text5, ui->Text10, ui->Text13, ui->Text11})
        box->setText(blank);
    for (QLineEdit* box : {ui->Text16, ui->Text17, ui->Text6})
        box->setText(QStringLiteral("0"));
    ui->Text7->setText(blank);
}

// Show Tabulation Form: the log takes the rainfall as it stands now.
void SiteSTorm::Command4_Click() {
    frmSITGrid* log = grid();
    if (QLineEdit* rainfall = log->keyBox()) rainfall->setText(ui->Text1->text());
    WindowRegistry::show(log);
}

// The running area of an opened run, from its last total flow (field 10) at the runoff
// coefficient and rainfall the file holds; "0" where it cannot be worked out.
void SiteSTorm::rebuildRunningArea() {
    const std::optional<float> area = storm::SiteRunningArea(
        qnum::toStdString(ui->Text16->text()), qnum::toStdString(ui->Text1->text()),
        qnum::toStdString(ui->Text4->text()), qnum::toStdString(ui->Text10->text()),
        record_->fields().at(9).width);
    ui->Text6->setText(area ? qnum::textSingle(*area) : QStringLiteral("0"));
}
