/*
 * Builds a TabulationWindow from a TabulationConfig and checks two configurations: one without key
 * input, and one with a coloured title, renamed labels, a unit label, an icon and a six-column
 * grid. Both start from the same layout of rectangles in config units, and the window is expected
 * to place each at a fifteenth of its size, using integer division. Each test then writes rows,
 * clears them, and checks which cells clearRows blanks.
 */
#include "framework/TabulationWindow.h"
#include "support/WidgetHelpers.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

// Members differ only by their table; these check the differences the members need, on a
// layout of the tests' own.

namespace {
// Holds only the shared rectangles; each test sets the caption, labels, key input, grid size and
// icon. The table rectangle (0, 2880, 5400, 5800) is expected at (0, 192, 360, 386), since 5800 /
// 15 truncates to 386.
TabulationConfig layout() {
    TabulationConfig c;
    c.clientSize = QSize(7200, 9000);
    c.bandRect = QRect(0, 0, 7200, 600);
    c.titleRect = QRect(600, 120, 6000, 375);
    c.frameRect = QRect(0, 480, 7200, 2300);
    c.dateLabelRect = QRect(120, 360, 900, 255);
    c.dateRect = QRect(1200, 360, 1200, 285);
    c.numberLabelRect = QRect(2700, 360, 1300, 255);
    c.numberRect = QRect(4100, 360, 1000, 285);
    c.nameLabelRect = QRect(120, 840, 1200, 255);
    c.nameRect = QRect(1400, 840, 3800, 285);
    c.runLabelRect = QRect(120, 1320, 1400, 255);
    c.runRect = QRect(1600, 1320, 700, 285);
    c.keyLabelRect = QRect(2700, 1320, 1300, 255);
    c.keyRect = QRect(4100, 1320, 700, 285);
    c.tableRect = QRect(0, 2880, 5400, 5800);
    c.printRect = QRect(5600, 7000, 1300, 375);
    c.closeRect = QRect(5600, 7500, 1300, 375);
    c.closeCaption = "Close ALL";
    return c;
}
} // namespace

TEST(TabulationWindow, MemberWithoutKeyInputHasNoText5AndStillClears) {
    TabulationConfig c = layout();
    c.caption = "Gas Piping Tabulation Form";
    c.runLabel = "Pipe Route Number:";
    c.hasKeyInput = false;
    c.rows = 30;
    c.cols = 5;
    auto w = std::make_unique<TabulationWindow>(c);
    // Every place is the member's own.
    EXPECT_EQ(w->size(), QSize(7200 / 15, 9000 / 15));
    EXPECT_EQ(w->table()->geometry(), QRect(0, 2880 / 15, 5400 / 15, 5800 / 15));
    EXPECT_EQ(ui::child(w.get(), "Text4")->geometry(),
              QRect(1600 / 15, 1320 / 15, 700 / 15, 285 / 15));
    // Without key input, neither the box nor its label exists, and box() answers nullptr for the
    // missing name.
    EXPECT_EQ(w->box("Text5"), nullptr);
    EXPECT_EQ(w->findChild<QLabel*>("Label5"), nullptr);
    EXPECT_EQ(w->findChild<QLabel*>("Image1"), nullptr); // no icon place given
    EXPECT_EQ(ui::text(w.get(), "Label4"), "Pipe Route Number:");
    // A cleared cell holds a single space, not an empty string, and clearRows blanks the run box
    // Text4 as well.
    w->writeRow(3, {"3", "a"});
    w->clearRows();
    EXPECT_EQ(w->table()->TextMatrix(3, 1), " ");
    EXPECT_EQ(ui::text(w.get(), "Text4"), " ");
}

TEST(TabulationWindow, MemberTableSetsNamesUnitLabelColoursAndGridSize) {
    TabulationConfig c = layout();
    c.caption = "Site";
    c.title = "  Storm Water Piping Tabulation Form";
    c.titleColor = QColor(255, 0, 0);
    c.runLabel = "Run Number:";
    c.runLabelName = "Label4_0";
    c.keyLabel = "Gas: ";
    c.keyLabelName = "Label4_1";
    c.keyInitialText = " ";
    c.hasKeyInput = true;
    c.keyUnit = "Inches/Hour";
    // The key box ends at 4800 config units (4100 + 700) and the unit label starts at 4900, so the
    // unit label is expected to sit right of Text5.
    c.keyUnitRect = QRect(4900, 1320, 1200, 255);
    c.rows = 20;
    c.cols = 6;
    c.closeCaption = "Close All";
    c.iconRect = QRect(5160, 9480, 540, 540);
    c.iconName = "Image24";
    auto w = std::make_unique<TabulationWindow>(c);

    EXPECT_EQ(ui::text(w.get(), "Label9_1"), "  Storm Water Piping Tabulation Form");
    EXPECT_EQ(ui::child(w.get(), "Label9_1")->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
    EXPECT_EQ(ui::text(w.get(), "Label4_0"), "Run Number:");
    EXPECT_EQ(ui::text(w.get(), "Label4_1"), "Gas: ");
    EXPECT_EQ(ui::text(w.get(), "Label6"), "Inches/Hour");
    EXPECT_GT(ui::child(w.get(), "Label6")->x(), ui::child(w.get(), "Text5")->geometry().right());
    EXPECT_EQ(ui::text(w.get(), "Text5"), " ");
    EXPECT_EQ(ui::text(w.get(), "Command2"), "Close All");
    EXPECT_NE(w->findChild<QLabel*>("Image24"), nullptr);
    // With 20 rows, the last writable row is 19.
    EXPECT_EQ(w->lastRow(), 19);
    EXPECT_EQ(w->table()->Cols(), 6);

    w->writeHeader({"Section", "SLOPE (%)", "Flow(CFS)", "Total(CFS)", "Size(In.)", "% Loaded"});
    w->writeRow(19, {"19", "1", "2", "3", "4", "5"});
    // Row 20 is one past lastRow; the test only needs the call to return and leave the checked
    // cells as described below.
    w->writeRow(20, {"20", "x", "x", "x", "x", "x"});
    w->clearRows();
    // The header in row 0 survives clearRows, while every column of row 19 goes back to a single
    // space.
    EXPECT_EQ(w->table()->TextMatrix(0, 4), "Size(In.)");
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(w->table()->TextMatrix(19, col), " ");
}
