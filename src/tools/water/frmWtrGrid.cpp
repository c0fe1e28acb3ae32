/*
 * Builds the water piping tabulation window from a fixed TabulationConfig. The config holds the
 * captions and a header with date, number, name and run-number boxes. It adds a key box for the
 * sizer's friction rate and a 30-row, 5-column table with print and close buttons. The constructor
 * only names the window and rewraps one caption; TabulationWindow lays out everything else.
 */
#include "tools/water/frmWtrGrid.h"

#include <QLabel>

namespace {

TabulationConfig wtrGridConfig() {
    TabulationConfig c;
    c.caption = QStringLiteral("Water Piping Tabulation");
    c.title = QStringLiteral("Water Pipe Tabulation Form");
    c.clientSize = QSize(6045, 10185);
    c.bandRect = QRect(0, 0, 6015, 615);
    c.titleRect = QRect(960, 120, 3735, 375);
    c.frameRect = QRect(0, 480, 6015, 2295);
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
    // The friction rate the sizer was set to, copied by its "Show Tabulation Form".
    c.keyLabel = QStringLiteral("PSI/100 Ft Friction Loss Rate");
    c.keyInitialText = QString();
    c.keyRect = QRect(3360, 1680, 495, 285);
    c.keyLabelRect = QRect(4200, 1560, 1455, 495);
    // Must agree with water::kGridRows and kGridCols: row 0 holds the five headings and
    // tabulationStep writes data rows 1 to 29.
    c.rows = 30;
    c.cols = 5;
    c.tableRect = QRect(0, 2880, 4875, 7275);
    c.printRect = QRect(4800, 8400, 1215, 375);
    c.closeRect = QRect(4800, 8880, 1215, 375);
    c.closeCaption = QStringLiteral("Close ALL");
    c.iconRect = QRect(5160, 9480, 540, 540);
    return c;
}

} // namespace

frmWtrGrid::frmWtrGrid() : TabulationWindow(wtrGridConfig()) {
    setObjectName(QStringLiteral("frmWtrGrid"));
    // The rate's caption is one line of text that its box breaks in two.
    if (auto* rate = findChild<QLabel*>(QStringLiteral("Label5"))) {
        // The box is 1455 by 495 twips, converted to pixels here; when no Label5 child is found
        // the caption stays as laid out.
        const QRect at = config().keyLabelRect;
        rate->setWordWrap(true);
        rate->setGeometry(pixelsFromTwips(at.x()), pixelsFromTwips(at.y()),
                          pixelsFromTwips(at.width()), pixelsFromTwips(at.height()));
    }
}
