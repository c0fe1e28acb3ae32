/*
 * Builds the fixed layout of the medical gas tabulation window as one TabulationConfig and hands
 * it to the TabulationWindow base constructor, so this class adds only its layout and object name.
 * The layout carries the date, name, number and run fields, an extra key box for the gas, the
 * table, and the print and close buttons.
 */
#include "tools/medgas/frmMedGrid.h"

namespace {

TabulationConfig medGridConfig() {
    TabulationConfig c;
    c.caption = QStringLiteral("Medical Gas Piping Tabulation");
    c.title = QStringLiteral("  Medical Gases Tabulation Form");
    c.clientSize = QSize(6300, 10080);
    c.bandRect = QRect(0, 0, 6255, 615);
    c.titleRect = QRect(480, 120, 5295, 375);
    c.frameRect = QRect(0, 480, 6255, 2175);
    // One field a line; the gas stands beside the run number.
    c.dateLabelRect = QRect(120, 390, 1260, 255);
    c.dateRect = QRect(1440, 360, 972, 288);
    c.nameLabelRect = QRect(120, 750, 1260, 255);
    c.nameRect = QRect(1440, 720, 3495, 288);
    c.numberLabelRect = QRect(120, 1110, 1260, 255);
    c.numberRect = QRect(1440, 1080, 972, 288);
    c.runLabel = QStringLiteral("Run Number:");
    c.runLabelName = QStringLiteral("Label4_0");
    c.runLabelRect = QRect(120, 1590, 1260, 255);
    c.runRect = QRect(1440, 1560, 732, 288);
    c.hasKeyInput = true;
    // The gas, written by the sizer's "Show Tabulation Form".
    c.keyLabel = QStringLiteral("Gas: ");
    c.keyLabelName = QStringLiteral("Label4_1");
    c.keyInitialText = QStringLiteral(" ");
    c.keyLabelRect = QRect(2640, 1590, 780, 255);
    c.keyRect = QRect(3480, 1560, 1215, 288);
    // Thirty rows because the sizer's tabulationStep writes section rows 1 to 29 for counters 0 to
    // 28 and reports the table full at counter 29. The five columns match the five entries of
    // headings().
    c.rows = 30;
    c.cols = 5;
    c.tableRect = QRect(0, 2760, 4875, 7275);
    c.printRect = QRect(5040, 8400, 1092, 372);
    c.closeRect = QRect(5040, 8880, 1092, 372);
    c.closeCaption = QStringLiteral("Close ALL");
    c.iconRect = QRect(5400, 9480, 432, 432);
    c.iconName = QStringLiteral("Image2");
    return c;
}

} // namespace

frmMedGrid::frmMedGrid() : TabulationWindow(medGridConfig()) {
    setObjectName(QStringLiteral("frmMedGrid"));
}
