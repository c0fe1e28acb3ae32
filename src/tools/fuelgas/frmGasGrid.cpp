#include "tools/fuelgas/frmGasGrid.h"

#include "tools/fuelgas/logic/gas_pipe_sizing.h"

namespace {

TabulationConfig gasGridConfig() {
    TabulationConfig c;
    c.caption = QStringLiteral("Gas Piping Tabulation Form");
    c.title = QStringLiteral("  Fuel Gas Piping Tabulation Form");
    c.clientSize = QSize(6135, 10320);
    c.bandRect = QRect(0, 0, 6015, 615);
    c.titleRect = QRect(720, 120, 5175, 375);
    c.frameRect = QRect(0, 480, 6015, 2415);
    // Labels down the left, boxes in one column; the route number sits apart, below.
    c.dateLabelRect = QRect(360, 360, 1215, 255);
    c.dateRect = QRect(1680, 360, 1215, 285);
    c.nameLabelRect = QRect(360, 720, 1215, 255);
    c.nameRect = QRect(1680, 720, 3735, 285);
    c.numberLabelRect = QRect(360, 1080, 1215, 255);
    c.numberRect = QRect(1680, 1080, 1215, 285);
    c.runLabel = QStringLiteral("Pipe Route Number:");
    c.runLabelRect = QRect(120, 1800, 1455, 255);
    c.runRect = QRect(1680, 1800, 495, 285);
    // The sizer copies none of its inputs here: no fifth project field.
    c.hasKeyInput = false;
    c.rows = gas::kGridRows;
    c.cols = gas::kGridCols;
    c.tableRect = QRect(0, 3000, 4875, 7275);
    c.printRect = QRect(4920, 8640, 1095, 375);
    c.closeRect = QRect(4920, 9120, 1095, 375);
    c.closeCaption = QStringLiteral("Close ALL");
    c.iconRect = QRect(5280, 9600, 480, 480);
    return c;
}

} // namespace

frmGasGrid::frmGasGrid() : TabulationWindow(gasGridConfig()) {
    setObjectName(QStringLiteral("frmGasGrid"));
}
