/*
 * Qt window of the expansion tank tool. The constructor builds the form, loads both pictures and
 * binds each button to a handler. Calculate copies the combo and box texts into a tank::TankInput
 * and runs tank::expansionTankSizing. It then either shows the outcome's message or writes the two
 * volumes. An event filter makes the pipe-volume picture work as a link to the Volume window, and
 * record_ serves Open and Save As.
 */
#include "tools/hotwater/thermal.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/hotwater/ExpansionTankRecord.h"
#include "tools/hotwater/Volume.h"
#include "tools/hotwater/logic/thermal_expansion.h"
#include "ui_thermal.h"

#include <QMouseEvent>

thermal::thermal() : ui(std::make_unique<Ui::thermal>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("thermal"));
    // The input frame carries the window's own name.
    ui->thermalFrame->setObjectName(QStringLiteral("thermal"));
    setTitleStyle(ui->Label9_1);
    ui->Image1->load(QStringLiteral(":/icons/launcher/expansion_tank.svg"));
    ui->Picture2->load(QStringLiteral(":/icons/launcher/pipe_volume.svg"));
    // A click on the picture opens the pipe volume calculator; the button around it does
    // nothing of its own.
    ui->Picture2->installEventFilter(this);
    ui->Picture2->setCursor(Qt::PointingHandCursor);

    setDefaultButton(ui->cmdCalculate);
    finishSetup();
    setFixedWindow(true);

    record_ = std::make_unique<ExpansionTankRecord>(this);

    // Every lambda captures this. The bound controls belong to ui, which the window owns, so the
    // lambdas cannot outlive the window.
    bindHandlers(this, {{ui->cmdCalculate, &thermal::cmdCalculate_Click},
                        {ui->cmdClear, &thermal::cmdClear_Click},
                        {ui->cmdPrint, &thermal::printWindow},
                        {ui->cmdClose, &thermal::endProgram},
                        {ui->Command2, [this] { showHelp(help::Thertext); }},
                        {ui->Command3, [this] { launchCalculator(calculator::kPaths); }},
                        {ui->Open, [this] { record_->open(); }},
                        {ui->SaveAs, [this] { record_->saveAs(); }}});
}

thermal::~thermal() = default;

// Presses and double-clicks on the picture are swallowed, so the button underneath never sees a
// press. A release is always consumed as well, and it opens the calculator only for the left
// button released inside the picture. Dragging off the picture before releasing therefore cancels
// the click. Events for any other watched object go to the base class.
bool thermal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->Picture2) {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            return true; // the button underneath is not pressed
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // pos() is in the picture's own coordinates, which is the space rect() uses.
            if (mouse->button() == Qt::LeftButton && ui->Picture2->rect().contains(mouse->pos()))
                Picture2_Click();
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void thermal::cmdCalculate_Click() {
    tank::TankInput in;
    // currentText is read rather than the selected item, so a value typed into an editable combo
    // reaches the calculation as text.
    in.precharge = qnum::toStdString(ui->Combo1_0->currentText());
    in.staticPressure = qnum::toStdString(ui->Combo1_1->currentText());
    in.maximumPressure = qnum::toStdString(ui->Combo1_2->currentText());
    in.cold = qnum::toStdString(ui->Combo4->currentText());
    in.hot = qnum::toStdString(ui->Combo5_0->currentText());
    in.storageVolume = qnum::toStdString(ui->Text3_0->text());
    in.pipingVolume = qnum::toStdString(ui->Text4->text());
    const tank::TankResult r = tank::expansionTankSizing(in);
    // Every outcome other than Results, including a non-numeric input, ends here after the
    // message.
    if (r.outcome != tank::TankOutcome::Results) {
        // The results keep their earlier text.
        message(QString::fromLatin1(tank::outcomeMessage(r.outcome)));
        return;
    }
    ui->Text1->setText(qnum::text(r.tankVolume));
    ui->TEXT2->setText(qnum::text(r.acceptanceVolume));
}

// The pressures, temperatures and project fields stay.
void thermal::cmdClear_Click() {
    // Only the two volume boxes return to "0". The result boxes and Text8 get a single space.
    ui->Text3_0->setText(QStringLiteral("0"));
    ui->Text4->setText(QStringLiteral("0"));
    ui->Text1->setText(QStringLiteral(" "));
    ui->TEXT2->setText(QStringLiteral(" "));
    ui->Text8->setText(QStringLiteral(" "));
}

void thermal::Picture2_Click() {
    WindowRegistry::show<Volume>();
}
