/*
 * Lays out the site storm sewer log as one TabulationConfig and passes it to the TabulationWindow
 * base, which builds the window from it; frmSITGrid itself only sets its object name. The column
 * count is storm::kSiteGridCols, the same constant StormSewerRecord uses when it saves the cells
 * column by column, so the table and the saved cells stay in step.
 */
#include "tools/storm/frmSITGrid.h"

#include "tools/storm/logic/site_storm_sizing.h"

namespace {

TabulationConfig sitGridConfig() {
    TabulationConfig c;
    c.caption = QStringLiteral("Site Storm Water Tabulation Form");
    c.title = QStringLiteral("  Storm Water Piping Tabulation Form");
    // Six columns need the width of the sanitary log; 19 data rows fit without scrolling.
    c.clientSize = QSize(7695, 8460);
    c.bandRect = QRect(0, 0, 7665, 615);
    c.titleRect = QRect(1320, 120, 5040, 375);
    c.frameRect = QRect(0, 480, 7665, 2295);
    c.dateLabelRect = QRect(120, 720, 495, 255);
    c.dateRect = QRect(1560, 720, 1215, 285);
    c.numberLabelRect = QRect(3120, 720, 1215, 255);
    c.numberRect = QRect(4440, 720, 975, 285);
    c.nameLabelRect = QRect(120, 1200, 1215, 255);
    c.nameRect = QRect(1560, 1200, 3855, 285);
    c.runLabel = QStringLiteral("Run Number:");
    c.runLabelRect = QRect(120, 1680, 1335, 255);
    c.runRect = QRect(1560, 1680, 735, 285);
    c.hasKeyInput = true;
    // The rainfall intensity, copied from the sizer by its "Show Tabulation Form".
    c.keyLabel = QStringLiteral("Rainfall Intensity:");
    // A single space, as the sizer's own blank boxes start with one.
    c.keyInitialText = QStringLiteral(" ");
    c.keyLabelRect = QRect(3120, 1680, 1215, 255);
    c.keyRect = QRect(4680, 1680, 735, 285);
    c.keyUnit = QStringLiteral("Inches/Hour");
    c.keyUnitRect = QRect(5520, 1680, 1215, 255);
    // The counts come from the sizing module's constants, not from numbers written here.
    c.rows = storm::kSiteGridRows;
    c.cols = storm::kSiteGridCols;
    c.tableRect = QRect(0, 2880, 6135, 5460);
    c.printRect = QRect(6240, 6720, 1335, 375);
    c.closeRect = QRect(6240, 7200, 1335, 375);
    c.closeCaption = QStringLiteral("Close ALL");
    c.iconRect = QRect(6630, 7740, 540, 540);
    return c;
}

} // namespace

frmSITGrid::frmSITGrid() : TabulationWindow(sitGridConfig()) {
    setObjectName(QStringLiteral("frmSITGrid"));
}
