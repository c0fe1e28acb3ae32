/*
 * Lays out the rainwater conductor log as one TabulationConfig for the TabulationWindow base, then
 * sets each table column to a width of 66 so the longest heading fits. Unlike the site log, this
 * config sets no icon rectangle.
 */
#include "tools/storm/frmStmGrid.h"

#include "tools/storm/logic/roof_drainage.h"

namespace {

TabulationConfig stmGridConfig() {
    TabulationConfig c;
    c.caption = QStringLiteral("Rainwater Conductor Tabulation Form");
    c.title = QStringLiteral("  Rainwater Conductor Pipe Tabulation Form");
    // Eight columns need a wider window than the water log.
    c.clientSize = QSize(9960, 10185);
    c.bandRect = QRect(0, 0, 9930, 615);
    c.titleRect = QRect(1950, 120, 6000, 375);
    c.frameRect = QRect(0, 480, 9930, 2295);
    c.dateLabelRect = QRect(120, 720, 495, 255);
    c.dateRect = QRect(1560, 720, 1215, 285);
    c.numberLabelRect = QRect(3120, 720, 1215, 255);
    c.numberRect = QRect(4680, 720, 1455, 285);
    c.nameLabelRect = QRect(120, 1200, 1215, 255);
    c.nameRect = QRect(1560, 1200, 4575, 285);
    c.runLabel = QStringLiteral("Run Number:");
    c.runLabelRect = QRect(120, 1680, 1335, 255);
    c.runRect = QRect(1560, 1680, 735, 285);
    c.hasKeyInput = true;
    // The rainfall intensity, copied from the sizer by its "Show Tabulation Form".
    c.keyLabel = QStringLiteral("Rainfall Intensity:");
    // A single space, as the sizer's blank boxes start with one.
    c.keyInitialText = QStringLiteral(" ");
    c.keyLabelRect = QRect(3120, 1680, 1335, 255);
    c.keyRect = QRect(4680, 1680, 735, 285);
    c.keyUnit = QStringLiteral("Inches/Hour");
    c.keyUnitRect = QRect(5520, 1680, 1215, 255);
    // roof::kGridRows is 30 with the header row, leaving data rows 1 to 29: the 29 by 8 cells that
    // RoofDrainRecord saves as fields 18 to 249.
    c.rows = roof::kGridRows;
    c.cols = roof::kGridCols;
    c.tableRect = QRect(0, 2880, 8415, 7275);
    c.printRect = QRect(8520, 8400, 1335, 375);
    c.closeRect = QRect(8520, 8880, 1335, 375);
    c.closeCaption = QStringLiteral("Close ALL");
    return c;
}

} // namespace

// The base builds the table from the config first, so table() and its Cols() are ready for the
// widths set below.
frmStmGrid::frmStmGrid() : TabulationWindow(stmGridConfig()) {
    setObjectName(QStringLiteral("frmStmGrid"));
    // Room for the longest heading, "Total (S.F.)".
    for (int col = 0; col < table()->Cols(); ++col)
        table()->setColumnWidth(col, 66);
}
