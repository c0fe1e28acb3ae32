/*
 * Tests the water piping tabulation window as the window registry hands it out. It checks how the
 * window is built and laid out, and how its owner writes a heading row and data rows into its
 * five-column grid. It also checks that clearing blanks the data while keeping the headings, and
 * that closing the window destroys it so the next request builds a fresh, empty one. The
 * filledCells helper, which counts non-empty grid cells, is the measure of "empty" throughout.
 */
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/WidgetHelpers.h"
#include "tools/water/frmWtrGrid.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The five heading texts, one per grid column; writeHeader puts them in row 0 and every test
// expects them back unchanged.
const QStringList kHeadings = {"Section", "New S.F.U.", "Total S.F.U", "Diameter", "% Loaded"};

using ui::rowOf;

// A cell holding a single blank counts as filled, so after clearRows all 29 × 5 = 145 data cells
// would count here.
int filledCells(FlexGrid* grid) {
    int n = 0;
    for (int r = 0; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c)
            n += !grid->TextMatrix(r, c).isEmpty();
    return n;
}

} // namespace

TEST(WtrGrid, CreatedHiddenAndEmptyWithItsLayout) {
    frmWtrGrid* w = WindowRegistry::get<frmWtrGrid>();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->objectName(), "frmWtrGrid");
    EXPECT_EQ(w->windowTitle(), "Water Piping Tabulation");
    // 6045/15 and 10185/15 truncate to 403 by 679 pixels; equal minimum and maximum sizes make the
    // window fixed-size.
    EXPECT_EQ(w->size(), QSize(6045 / 15, 10185 / 15));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);

    EXPECT_EQ(ui::text(w, "Label9_1"), "Water Pipe Tabulation Form");
    EXPECT_DOUBLE_EQ(ui::child(w, "Label9_1")->font().pointSizeF(), 13.5);
    EXPECT_EQ(ui::child<QGroupBox>(w, "Frame1")->title(), "Project Information");
    EXPECT_EQ(ui::child<QGroupBox>(w, "Frame4")->title(), "");
    EXPECT_EQ(ui::text(w, "Label1"), "Date:");
    EXPECT_EQ(ui::text(w, "Label2"), "Project Name:");
    EXPECT_EQ(ui::text(w, "Label3"), "Project Number:");
    EXPECT_EQ(ui::text(w, "Label4"), "Pipe Run Number:");
    // One caption, broken in two by its box.
    auto* rate = ui::child<QLabel>(w, "Label5");
    EXPECT_EQ(rate->text(), "PSI/100 Ft Friction Loss Rate");
    // At a width of 97, word wrap must need more than one text line yet still fit the 33-pixel
    // height, so the caption splits rather than being clipped.
    EXPECT_EQ(rate->geometry(), QRect(280, 104, 97, 33));
    EXPECT_TRUE(rate->wordWrap());
    EXPECT_GT(rate->heightForWidth(rate->width()), rate->fontMetrics().height());
    EXPECT_LE(rate->heightForWidth(rate->width()), rate->height());
    // These four boxes open holding a single blank, while Text5 opens empty.
    for (const char* name : {"Text1", "TEXT2", "Text3_0", "Text4"})
        EXPECT_EQ(ui::text(w, name), " ") << name;
    EXPECT_EQ(ui::text(w, "Text5"), "");
    EXPECT_EQ(ui::text(w, "Command1"), "Print");
    EXPECT_EQ(ui::text(w, "Command2"), "Close ALL");
    EXPECT_NE(w->findChild<QLabel*>("Image1"), nullptr);

    // Places are the layout's twips over 15.
    EXPECT_EQ(ui::child(w, "Text5")->geometry(), QRect(224, 112, 33, 19));
    EXPECT_EQ(ui::child(w, "Table")->geometry(), QRect(0, 192, 325, 485));
    EXPECT_EQ(ui::child(w, "Command2")->geometry(), QRect(320, 592, 81, 25));

    FlexGrid* grid = w->table();
    EXPECT_EQ(grid, ui::child<FlexGrid>(w, "Table"));
    // Row 0 holds the headings and rows 1 through 29 hold data, which is why lastRow is 29.
    EXPECT_EQ(grid->Rows(), 30);
    EXPECT_EQ(grid->Cols(), 5);
    EXPECT_EQ(w->lastRow(), 29);
    EXPECT_EQ(filledCells(grid), 0);

    // Tab order of the project boxes.
    QWidget* next = w->box("Text1");
    QStringList order;
    // Walks the focus chain from Text1, skipping anything that is not a line edit, until it has
    // five names; the expected order puts Text3_0 before TEXT2.
    for (int i = 0; i < 5 && next; ++i, next = next->nextInFocusChain()) {
        while (next && !qobject_cast<QLineEdit*>(next))
            next = next->nextInFocusChain();
        if (next) order << next->objectName();
    }
    EXPECT_EQ(order, QStringList({"Text1", "Text3_0", "TEXT2", "Text4", "Text5"}));
}

TEST(WtrGrid, OwnerWritesHeaderAndOnlyDataRows) {
    frmWtrGrid* w = WindowRegistry::get<frmWtrGrid>();
    FlexGrid* grid = w->table();
    w->writeHeader(kHeadings);
    EXPECT_EQ(rowOf(grid, 0), kHeadings);

    w->writeRow(1, {"1", "12", "16.5", "1", "82.5"});
    // Row 29 is the last data row, and the leading blank in " 3" is stored as written.
    w->writeRow(29, {"29", " 3", "40", "1.25", "100"});
    EXPECT_EQ(rowOf(grid, 1), QStringList({"1", "12", "16.5", "1", "82.5"}));
    EXPECT_EQ(rowOf(grid, 29), QStringList({"29", " 3", "40", "1.25", "100"}));

    // The header and rows beyond the grid never receive data.
    for (int row : {0, 30, 31, -1})
        w->writeRow(row, {"x", "x", "x", "x", "x"});
    EXPECT_EQ(rowOf(grid, 0), kHeadings);
    // 15 = the five headings plus the five cells each of rows 1 and 29; the rejected rows 0, 30,
    // 31 and -1 added nothing.
    EXPECT_EQ(filledCells(grid), 15);

    // Extra texts are dropped; a short list leaves the rest of the row alone.
    w->writeRow(2, {"2", "a", "b", "c", "d", "beyond"});
    // A one-text list replaces only column 0 of row 1.
    w->writeRow(1, {"9"});
    EXPECT_EQ(rowOf(grid, 2), QStringList({"2", "a", "b", "c", "d"}));
    EXPECT_EQ(rowOf(grid, 1), QStringList({"9", "12", "16.5", "1", "82.5"}));
}

TEST(WtrGrid, ClearRowsBlanksDataCellsAndRunNumberOnly) {
    frmWtrGrid* w = WindowRegistry::get<frmWtrGrid>();
    FlexGrid* grid = w->table();
    w->writeHeader(kHeadings);
    w->writeRow(1, {"1", "12", "12", "1", "50"});
    w->writeRow(7, {"7", "3", "15", "1", "60"});
    ui::setText(w, "Text1", "5/5/2024");
    ui::setText(w, "TEXT2", "Clinic");
    ui::setText(w, "Text3_0", "P-12");
    ui::setText(w, "Text4", "R3");
    ui::setText(w, "Text5", "4");

    // Only the data rows and Text4 are blanked; the header and the other project boxes keep their
    // text.
    w->clearRows();

    EXPECT_EQ(rowOf(grid, 0), kHeadings);
    for (int r = 1; r <= 29; ++r)
        EXPECT_EQ(rowOf(grid, r), QStringList(5, " ")) << "row " << r;
    EXPECT_EQ(ui::text(w, "Text4"), " ");
    EXPECT_EQ(ui::text(w, "Text1"), "5/5/2024");
    EXPECT_EQ(ui::text(w, "TEXT2"), "Clinic");
    EXPECT_EQ(ui::text(w, "Text3_0"), "P-12");
    EXPECT_EQ(ui::text(w, "Text5"), "4");
}

TEST(WtrGrid, ClosedByItsCloseBoxComesBackEmpty) {
    frmWtrGrid* w = WindowRegistry::show<frmWtrGrid>();
    w->writeHeader(kHeadings);
    w->writeRow(5, {"5", "1", "1", "0.5", "10"});
    ui::setText(w, "TEXT2", "Clinic");
    w->close();
    // close() only schedules deletion; flushing DeferredDelete events runs it now, so the registry
    // no longer finds the window and get builds a new one with an empty grid and TEXT2 back to a
    // single blank.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowRegistry::find<frmWtrGrid>(), nullptr);
    frmWtrGrid* again = WindowRegistry::get<frmWtrGrid>();
    EXPECT_EQ(filledCells(again->table()), 0);
    EXPECT_EQ(ui::text(again, "TEXT2"), " ");
}
