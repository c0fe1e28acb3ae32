/*
 * Runs three independent calculators in one window, each with a Calculate and a Clear slot. Pipe
 * volume sums the lengths of the ten sizes through pipevol::pipeVolume. Purge time turns a volume
 * and a flow into seconds and minutes. Branch length finds the longest branch for a flow, a time
 * and a size. Command9 copies the pipe volume result into the purge time's volume box, which links
 * the first calculator to the second.
 */
#include "tools/hotwater/Volume.h"

#include "framework/QtNum.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/hotwater/logic/piping_volume.h"
#include "ui_Volume.h"

#include <QLineEdit>

#include <string>
#include <vector>

namespace {
// The message shown when pipeVolume reports that a length is not a number.
const QString kLengthNotANumber =
    QStringLiteral("Please enter a number of feet for each pipe size!");
}

Volume::Volume() : ui(std::make_unique<Ui::Volume>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("Volume"));
    setTitleStyle(ui->Label9_1);
    ui->Combo1->setEditText(QStringLiteral(" "));
    ui->Image22->load(QStringLiteral(":/icons/launcher/pipe_volume.svg"));

    // Of the three "Calculate" buttons, Enter presses the pipe volume's, wherever the cursor
    // stands.
    setDefaultButton(ui->Command1_1);
    finishSetup();
    setFixedWindow(true);

    // Command9 copies the shown volume, even a blank one, into the purge time's volume box for the
    // next Calculate there.
    bindHandlers(this,
                 {{ui->Command1_1, &Volume::Command1_Click},
                  {ui->Command2, &Volume::Command2_Click},
                  {ui->Command9, [this] { qnum::setProgramText(ui->Text4, ui->Label2->text()); }},
                  {ui->Command4, &Volume::Command4_Click},
                  {ui->Command5, &Volume::Command5_Click},
                  {ui->Command6, &Volume::Command6_Click},
                  {ui->Command7, &Volume::Command7_Click},
                  {ui->Command8, &Volume::printWindow},
                  {ui->Command3_0, &Volume::endProgram},
                  {ui->Command10, [this] { launchCalculator(calculator::kPaths); }}});
}

Volume::~Volume() = default;

// A length that is not a number stops the sum: the shown volume is never that of part of the
// system.
void Volume::Command1_Click() {
    // One length box per size of the tube table, in its order.
    std::vector<std::string> lengths;
    // Text1 is the last size, the 6 in. length, so the vector keeps the tube table's order from
    // the smallest size up.
    for (const QLineEdit* box : {ui->txtA, ui->txtB, ui->txtC, ui->txtD, ui->txtE, ui->txtF,
                                 ui->txtG, ui->txtH_0, ui->txtI_1, ui->Text1})
        lengths.push_back(qnum::toStdString(box->text()));
    // No value means some length failed to read. The message then appears and Label2 keeps its
    // earlier text.
    const std::optional<double> v = pipevol::pipeVolume(lengths);
    if (!v) {
        message(kLengthNotANumber);
        return;
    }
    ui->Label2->setText(qnum::text(*v));
}

// The 6 in. length stays.
void Volume::Command2_Click() {
    // The lengths are reset to "0" rather than blanked, so the next Calculate sums only the sizes
    // the user fills in.
    for (QLineEdit* box : {ui->txtA, ui->txtB, ui->txtC, ui->txtD, ui->txtE, ui->txtF, ui->txtG,
                           ui->txtH_0, ui->txtI_1})
        box->setText(QStringLiteral("0"));
    ui->Label2->setText(QStringLiteral(" "));
}

void Volume::Command4_Click() {
    const pipevol::PurgeTime t =
        pipevol::purgeTime(qnum::inputText(ui->Text4), qnum::toStdString(ui->Text5->text()));
    // Each result is written only when purgeTime produced it. A missing one leaves the box's
    // earlier text in place.
    if (t.seconds) ui->Text6->setText(qnum::textSingle(*t.seconds));
    if (t.minutes) ui->Text11->setText(qnum::textSingle(*t.minutes));
}

void Volume::Command5_Click() {
    for (QLineEdit* box : {ui->Text4, ui->Text5, ui->Text6, ui->Text11})
        box->setText(QStringLiteral(" "));
}

void Volume::Command6_Click() {
    const std::optional<float> l = pipevol::maxBranchLength(
        qnum::toStdString(ui->Text7->text()), qnum::toStdString(ui->Text8->text()),
        qnum::toStdString(ui->Combo1->currentText()));
    // When no length comes back, Text9 keeps whatever it showed before.
    if (l) ui->Text9->setText(qnum::textSingle(*l));
}

void Volume::Command7_Click() {
    for (QLineEdit* box : {ui->Text7, ui->Text8, ui->Text9})
        box->setText(QStringLiteral(" "));
    // The size combo is blanked by its edit text, the same way the constructor starts it.
    ui->Combo1->setEditText(QStringLiteral(" "));
}
