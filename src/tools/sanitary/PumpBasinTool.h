#pragma once
// What the sump pump sizer and the lift station sizer share beyond their computation and their
// data records (PumpBasinRecord): reading the seven inputs, writing the ten results and the
// buttons both bind alike.

#include "framework/HelpWindow.h"
#include "framework/PrintPreview.h"
#include "framework/ToolWindow.h"
#include "framework/Windows.h"
#include "tools/sanitary/PumpBasinReport.h"
#include "tools/sanitary/logic/sump_basin_sizing.h"
#include "tools/horsepower/frmHorsepower.h"
#include "tools/common/CalculatorPaths.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace pumpbasin {

// The seven input texts, in the order "Calculate" reads them.
sump::SumpInputs readInputs(const QWidget* tool);

// The result boxes, in the order "Calculate" writes them.
void writeResults(QWidget* tool, const sump::SumpResultTexts& texts);

// Sets each named box to the single space of a blank box, in order.
void blank(QWidget* tool, const QStringList& boxes);

// The buttons the two sizers bind alike: "Help" on `helpPage`, the report `Report` (its pump
// label read from `pumpLabelBox`) previewed and printed, the calculator and the horsepower
// window.
template <class Report>
void bindSharedButtons(QWidget* tool, const HelpPage& helpPage, const QString& pumpLabelBox) {
    bindHandler(tool, "Command2", [page = &helpPage] { showHelp(*page); });
    bindHandler(tool, "Command3", [tool, pumpLabelBox] {
        report::preview<Report>(tool, pumpBasinReportFill(pumpLabelBox));
    });
    bindHandler(tool, "Command4", [tool, pumpLabelBox] {
        report::printReport<Report>(tool, pumpBasinReportFill(pumpLabelBox));
    });
    bindHandler(tool, "Command5", [] { launchCalculator(calculator::kPaths); });
    bindHandler(tool, "Command6", [] { Windows::show<frmHorsepower>(); });
}

} // namespace pumpbasin
