/*
 * Checks FlexGrid, a table whose cells are items. Construction gives every cell an empty,
 * read-only item, and row 0 and column 0 are fixed and painted in the palette's Button colour.
 * Text is reached in two ways: through a current cell chosen with setRow and setCol and used by
 * Text and setText, or directly with TextMatrix and setTextMatrix. Both must see the same cells,
 * and indices outside the grid must neither write nor crash.
 */
#include "framework/FlexGrid.h"

#include <QHeaderView>
#include <QPalette>

#include <climits>
#include <gtest/gtest.h>

TEST(FlexGrid, StartsEmptyWithFixedHeaderRowAndColumnAndNoQtHeaders) {
    FlexGrid grid(30, 5);
    EXPECT_EQ(grid.Rows(), 30);
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_FALSE(grid.horizontalHeader()->isVisibleTo(&grid));
    EXPECT_FALSE(grid.verticalHeader()->isVisibleTo(&grid));
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    const QColor fixedColour = grid.palette().color(QPalette::Button);
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Cols(); ++c) {
            SCOPED_TRACE(testing::Message() << "cell " << r << "," << c);
            EXPECT_EQ(grid.TextMatrix(r, c), "");
            const QTableWidgetItem* cell = grid.item(r, c);
            ASSERT_NE(cell, nullptr);
            EXPECT_FALSE(cell->flags() & Qt::ItemIsEditable);
            const bool fixed = r == 0 || c == 0;
            EXPECT_EQ(FlexGrid::isFixed(r, c), fixed);
            // A cell is fixed exactly when its background equals the Button colour, so (0,3) and
            // (29,0) match it while (1,1) must not.
            EXPECT_EQ(cell->background().color() == fixedColour, fixed);
        }
    }
}

TEST(FlexGrid, RowAndColAddressTextIncludingFixedCells) {
    FlexGrid grid(30, 5);
    grid.setRow(0);
    grid.setCol(3);
    grid.setText("Diameter");
    grid.setRow(29);
    grid.setCol(0);
    grid.setText("29");
    grid.setCol(4);
    grid.setText(" 82.5 "); // kept exactly, blanks included
    EXPECT_EQ(grid.TextMatrix(0, 3), "Diameter");
    EXPECT_EQ(grid.TextMatrix(29, 0), "29");
    EXPECT_EQ(grid.TextMatrix(29, 4), " 82.5 ");
    EXPECT_EQ(grid.Row(), 29);
    EXPECT_EQ(grid.Col(), 4);
    EXPECT_EQ(grid.Text(), " 82.5 ");
    grid.setRow(0);
    grid.setCol(3);
    EXPECT_EQ(grid.Text(), "Diameter");

    // Writing by address must reach the underlying item too, not only what Text reads back.
    grid.setTextMatrix(5, 2, "16.5");
    grid.setRow(5);
    grid.setCol(2);
    EXPECT_EQ(grid.Text(), "16.5");
    EXPECT_EQ(grid.item(5, 2)->text(), "16.5");
}

TEST(FlexGrid, IndicesOutsideTheGridWriteNothingAndKeepRowColInside) {
    FlexGrid grid(20, 6);
    grid.setRow(3);
    grid.setCol(2);
    grid.setText("kept");

    struct Case {
        int row, col;
    };
    // The cases are one past the end (row 20 of 20, column 6 of 6), minus one, far outside, and
    // the int extremes.
    for (Case bad : {Case{20, 2}, Case{-1, 2}, Case{3, 6}, Case{3, -1}, Case{1000, 1000},
                     Case{INT_MIN, INT_MAX}}) {
        SCOPED_TRACE(testing::Message() << bad.row << "," << bad.col);
        grid.setRow(bad.row);
        grid.setCol(bad.col);
        // Row and Col must report an index inside the grid. Text must still read "" rather than
        // the "kept" cell, so the grid remembers that the requested index was invalid.
        EXPECT_GE(grid.Row(), 0);
        EXPECT_LT(grid.Row(), grid.Rows());
        EXPECT_GE(grid.Col(), 0);
        EXPECT_LT(grid.Col(), grid.Cols());
        // A stray index must not redirect the write into the last valid cell.
        grid.setText("stray");
        EXPECT_EQ(grid.Text(), "");
        grid.setTextMatrix(bad.row, bad.col, "stray");
        EXPECT_EQ(grid.TextMatrix(bad.row, bad.col), "");
        // Restores the valid cell (3,2) so that each case starts from the same state.
        grid.setRow(3);
        grid.setCol(2);
    }
    // Sweeps all 120 cells: only (3,2) may hold text, so no stray write landed anywhere.
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            EXPECT_EQ(grid.TextMatrix(r, c), r == 3 && c == 2 ? "kept" : "");

    // Once both indices are valid again, writes land where they are sent.
    grid.setRow(19);
    grid.setCol(5);
    grid.setText("last");
    EXPECT_EQ(grid.TextMatrix(19, 5), "last");
}

TEST(FlexGrid, DegenerateSizesDoNotCrash) {
    // A 0×0 grid has no cell, so the cursor write has nowhere to go and (0,0) reads "".
    FlexGrid empty(0, 0);
    empty.setText("x");
    EXPECT_EQ(empty.Text(), "");
    EXPECT_EQ(empty.TextMatrix(0, 0), "");
    // Negative sizes give an empty grid rather than failing.
    FlexGrid negative(-3, -1);
    EXPECT_EQ(negative.Rows(), 0);
    EXPECT_EQ(negative.Cols(), 0);

    // Cells added after construction work like the others.
    FlexGrid grown(2, 2);
    // The row is added through the table's own setRowCount, after construction, and must take text
    // like the original rows.
    grown.setRowCount(3);
    grown.setRow(2);
    grown.setCol(1);
    grown.setText("new");
    EXPECT_EQ(grown.TextMatrix(2, 1), "new");
}
