#pragma once
// What the sump pump sizer and the lift station sizer share beyond their computation and their
// data records (PumpBasinRecord): reading the seven inputs, writing the ten results and the
// buttons both bind alike.

#include "framework/HelpWindow.h"
#include "framework/PrintPreview.h"
#include "framework/QtNum.h"
#include "framework/ToolWindow.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/horsepower/frmHorsepower.h"
#include "tools/sanitary/PumpBasinReport.h"
#include "tools/sanitary/logic/sump_basin_sizing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace pumpbasin {

// The seven input texts of the window whose form is `ui`, in the order "Calculate" reads them.
template <class Form> sump::SumpInputs readInputs(const Form& ui) {
    sump::SumpInputs in;
    in.peakFlow = qnum::toStdString(ui.Text1->text());
    in.runTime = qnum::toStdString(ui.TEXT2->text());
    in.staticLift = qnum::toStdString(ui.Text3_0->text());
    in.pipeSize = qnum::toStdString(ui.Combo3->currentText());
    in.cFactor = qnum::toStdString(ui.Combo1->currentText());
    in.length = qnum::toStdString(ui.Text9->text());
    in.fittings = qnum::toStdString(ui.Combo2->currentText());
    return in;
}

// The result boxes, in the order "Calculate" writes them.
template <class Form> void writeResults(const Form& ui, const sump::SumpResultTexts& t) {
    ui.Text10->setText(qnum::toQString(t.pumpFlow));
    ui.Text11->setText(qnum::toQString(t.volume));
    ui.Text12->setText(qnum::toQString(t.head));
    ui.Text13->setText(qnum::toQString(t.cfs));
    ui.Text14->setText(qnum::toQString(t.cubicFeet));
    ui.Text4->setText(qnum::toQString(t.runAtMaximum));
    ui.Text5->setText(qnum::toQString(t.runAtMinimum));
    ui.Text15->setText(qnum::toQString(t.cycles));
    ui.Text16->setText(qnum::toQString(t.velocity));
    if (t.writeFrictionRate) ui.Text17->setText(qnum::toQString(t.frictionRate));
}

// Sets each box to the single space of a blank box, in order.
void blank(std::initializer_list<QLineEdit*> boxes);

// The buttons the two sizers bind alike, from the window's form `ui`: "Help" on `helpPage`,
// the report `Report` (its pump label read from `pumpLabelBox`) previewed and printed, the
// calculator and the horsepower window.
template <class Report, class Form>
void bindSharedButtons(QWidget* tool, const Form& ui, const HelpPage& helpPage,
                       const QString& pumpLabelBox) {
    bindHandler(tool, ui.Command2, [page = &helpPage] { showHelp(*page); });
    bindHandler(tool, ui.Command3, [tool, pumpLabelBox] {
        report::preview<Report>(tool, pumpBasinReportFill(pumpLabelBox));
    });
    bindHandler(tool, ui.Command4, [tool, pumpLabelBox] {
        report::printReport<Report>(tool, pumpBasinReportFill(pumpLabelBox));
    });
    bindHandler(tool, ui.Command5, [] { launchCalculator(calculator::kPaths); });
    bindHandler(tool, ui.Command6, [] { WindowRegistry::show<frmHorsepower>(); });
}

} // namespace pumpbasin
