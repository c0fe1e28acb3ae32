/*
 * Scupper sizing window. Calculate copies five texts into scupper::ScupperInput and runs
 * ScupperSizing. It then either shows the not-listed message and writes nothing, or writes the
 * minimum and whichever per-scupper values came back. Open and Save As go through a ScupperRecord
 * owned by the window, and Command1 launches the calculator found through calculator::kPaths.
 */
#include "tools/storm/FrmScupper.h"

#include "framework/QtNum.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/storm/logic/scupper_sizing.h"
#include "ui_FrmScupper.h"

FrmScupper::FrmScupper() : ui(std::make_unique<Ui::FrmScupper>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("FrmScupper"));
    // A text of blanks only does not survive the form file: the project boxes get their
    // single space here. The two opening lists start with nothing chosen.
    for (QLineEdit* box : {ui->Text3_0, ui->Text4, ui->Text10, ui->Text5})
        box->setText(QStringLiteral(" "));
    // An index of -1 with empty edit text leaves both lists showing nothing.
    for (QComboBox* combo : {ui->Combo1, ui->Combo2}) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    ui->Image1->setPixmap(programIcon().pixmap(32, 32));
    setDefaultButton(ui->cmdCalculate);
    finishSetup();
    setFixedWindow(true);
    ui->Text1->setFocus();
    centerOnScreen();

    // This must be set before any click, since the Open and Save As handlers use record_ without a
    // check.
    record_ = std::make_unique<ScupperRecord>(this);

    bindHandlers(this, {{ui->cmdCalculate, &FrmScupper::cmdCalculate_Click},
                        {ui->cmdClear, &FrmScupper::cmdClear_Click},
                        {ui->cmdPrint, &FrmScupper::printWindow},
                        {ui->CmdCloseAll, &FrmScupper::endProgram},
                        {ui->cmdOpen, [this] { record_->open(); }},
                        {ui->CmdSaveAs, [this] { record_->saveAs(); }},
                        {ui->Command1, [this] { launchCalculator(calculator::kPaths); }}});
}

FrmScupper::~FrmScupper() = default;

void FrmScupper::cmdCalculate_Click() {
    scupper::ScupperInput in;
    in.intensity = qnum::toStdString(ui->Text1->text());
    in.area = qnum::toStdString(ui->TEXT2->text());
    // currentText returns what the box shows, so a typed size is read as well as a chosen one.
    // With nothing chosen, the text is empty.
    in.height = qnum::toStdString(ui->Combo1->currentText());
    in.width = qnum::toStdString(ui->Combo2->currentText());
    in.desired = qnum::toStdString(ui->Text7->text());

    const scupper::ScupperResult out = scupper::ScupperSizing(in);
    // Returning here leaves Text6, Text8 and Text9 as they were.
    if (out.notListed) {
        message(QString::fromLatin1(scupper::kMsgNotListed));
        return;
    }
    ui->Text6->setText(qnum::toQString(out.minimum));
    // When a per-scupper value is absent, its box keeps its earlier text.
    if (out.eachAtMinimum) ui->Text8->setText(qnum::toQString(*out.eachAtMinimum));
    if (out.eachAtDesired) ui->Text9->setText(qnum::toQString(*out.eachAtDesired));
}

// Clear: a new roof of the same project. The date, project name and project number stay.
void FrmScupper::cmdClear_Click() {
    const QString blank = QStringLiteral(" ");
    ui->Text1->setText(blank);
    ui->TEXT2->setText(blank);
    // The lists get a single-space edit text rather than index -1, so the next Calculate reads " "
    // as the height and width.
    ui->Combo1->setEditText(blank);
    ui->Combo2->setEditText(blank);
    ui->Text5->setText(blank);
    ui->Text6->setText(blank);
    ui->Text7->setText(blank);
    ui->Text8->setText(blank);
    ui->Text9->setText(blank);
}
