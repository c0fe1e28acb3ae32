#include "tools/sanitary/frmSanGrid.h"

#include "tools/sanitary/logic/drain_sizing.h"

namespace {

TabulationConfig sanGridConfig() {
    TabulationConfig c;
    c.caption = QStringLiteral("Sanitary Drain Piping Tabulation");
    c.title = QStringLiteral("Sanitary Drain Tabulation Form");
    c.titleColor = QColor(255, 0, 0);
    // Six columns need a wider window than the water log; the project boxes keep their
    // places and the plumbing code box takes the room of a 25-character code name.
    c.clientSize = QSize(7695, 10185);
    c.bandRect = QRect(0, 0, 7665, 615);
    c.titleRect = QRect(1560, 120, 4560, 375);
    c.frameRect = QRect(0, 480, 7665, 2295);
    c.dateLabelRect = QRect(120, 720, 495, 255);
    c.dateRect = QRect(1560, 720, 1215, 285);
    c.numberLabelRect = QRect(3120, 720, 1215, 255);
    c.numberRect = QRect(4440, 720, 975, 285);
    c.nameLabelRect = QRect(120, 1200, 1215, 255);
    c.nameRect = QRect(1560, 1200, 3855, 285);
    c.runLabel = QStringLiteral("Pipe Run Number:");
    c.runLabelRect = QRect(120, 1680, 1335, 255);
    c.runRect = QRect(1560, 1680, 735, 285);
    c.hasKeyInput = true;
    // The plumbing code, copied from the sizer by its "Show Tabulation Form".
    c.keyLabel = QStringLiteral("Plumbing Code:");
    c.keyInitialText = QString();
    c.keyLabelRect = QRect(3120, 1680, 1215, 255);
    c.keyRect = QRect(4440, 1680, 2055, 285);
    c.rows = drain::kTabulationRows;
    c.cols = drain::kTabulationCols;
    c.tableRect = QRect(0, 2880, 6135, 7275);
    c.printRect = QRect(6240, 8400, 1335, 375);
    c.closeRect = QRect(6240, 8880, 1335, 375);
    c.closeCaption = QStringLiteral("Close All");
    // The picture is 32 by 32 pixels, centred under the buttons.
    c.iconRect = QRect(6660, 9480, 480, 480);
    c.iconName = QStringLiteral("Image24");
    return c;
}

} // namespace

frmSanGrid::frmSanGrid() : TabulationWindow(sanGridConfig()) {
    setObjectName(QStringLiteral("frmSanGrid"));
}
