/*
 * Standpipe friction window. Each of the standpipe::kSections rows has flow, length, diameter and
 * loss boxes, found by object name through kSectionBoxes, so Calculate and Clear walk the same
 * table. Calculate sends the rows, with the fittings and C-value combos, to
 * standpipe::frictionLoss and writes every row's loss and the total in Text64. Command3 passes
 * Text64's text, as it stands, to the fire pump window.
 */
#include "tools/pumps_fire/frmStandpipe.h"

#include "framework/ControlText.h"
#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/pumps_fire/StandpipeRecord.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/pumps_fire/logic/standpipe_friction.h"
#include "ui_frmStandpipe.h"

frmStandpipe::frmStandpipe() : ui(std::make_unique<Ui::frmStandpipe>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmStandpipe"));
    setTitleStyle(ui->Label9_1);
    ui->Image1->load(QStringLiteral(":/icons/launcher/fire_pump.svg"));
    // Not among its list items.
    ui->Combo1->setEditText(QStringLiteral("50"));

    setDefaultButton(ui->Command1);
    finishSetup();
    setFixedWindow(true);

    // Made before any click can reach the Open and SaveAs lambdas, which dereference record_.
    record_ = std::make_unique<StandpipeRecord>(this);

    bindHandlers(this, {{ui->Command1, &frmStandpipe::frmStandpipe_Command1_Click},
                        {ui->Command2, &frmStandpipe::frmStandpipe_Command2_Click},
                        {ui->Command3, &frmStandpipe::frmStandpipe_Command3_Click},
                        {ui->Command4, &frmStandpipe::printWindow},
                        {ui->Command5, [this] { showHelp(help::Standtext); }},
                        // This window's own third path.
                        {ui->Command6, [this] { launchCalculator(calculator::kPathsStandpipe); }},
                        {ui->Open, [this] { record_->open(); }},
                        {ui->SaveAs, [this] { record_->saveAs(); }}});
}

frmStandpipe::~frmStandpipe() = default;

void frmStandpipe::frmStandpipe_Command1_Click() {
    standpipe::Inputs in;
    in.fittings = qnum::toStdString(ui->Combo1->currentText());
    in.cValue = qnum::toStdString(ui->Combo2->currentText());
    // Row k of kSectionBoxes fills sections[k]; namedControl finds each box by the name stored in
    // that row.
    for (int k = 0; k < standpipe::kSections; ++k) {
        const SectionBoxes& s = kSectionBoxes[k];
        in.sections[k] = {qnum::toStdString(namedControl<QLineEdit>(this, s.flow)->text()),
                          qnum::toStdString(namedControl<QLineEdit>(this, s.length)->text()),
                          qnum::toStdString(namedControl<QLineEdit>(this, s.diameter)->text())};
    }
    const standpipe::Results r = standpipe::frictionLoss(in);
    // Every row's loss box is overwritten with what frictionLoss returned for that row, blank rows
    // included.
    for (int k = 0; k < standpipe::kSections; ++k)
        namedControl<QLineEdit>(this, kSectionBoxes[k].loss)->setText(qnum::text(r.losses[k]));
    ui->Text64->setText(qnum::text(r.total));
}

// The settings and the project fields stay.
void frmStandpipe::frmStandpipe_Command2_Click() {
    const QString blank = QStringLiteral(" ");
    // All four columns of every row get a single space, then the total; the fittings and C-value
    // combos are untouched.
    for (const SectionBoxes& s : kSectionBoxes)
        namedControl<QLineEdit>(this, s.flow)->setText(blank);
    for (const SectionBoxes& s : kSectionBoxes)
        namedControl<QLineEdit>(this, s.length)->setText(blank);
    for (const SectionBoxes& s : kSectionBoxes)
        namedControl<QLineEdit>(this, s.diameter)->setText(blank);
    for (const SectionBoxes& s : kSectionBoxes)
        namedControl<QLineEdit>(this, s.loss)->setText(blank);
    ui->Text64->setText(blank);
}

// The total as it reads goes into the fire pump window (created hidden when it has none),
// which is neither shown nor recalculated.
void frmStandpipe::frmStandpipe_Command3_Click() {
    // Sends Text64 exactly as shown. That is the total of the last Calculate, or a blank after
    // Clear, even if the sections were edited since.
    WindowRegistry::get<frmFPump>()->takeStandpipeLoss(ui->Text64->text());
}
