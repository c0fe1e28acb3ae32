#pragma once
// The tabulation grid: rows and columns with one fixed header row and one fixed column;
// the program sets the current cell by Row and Col and sets or reads its Text.
// Cells are read-only for the user. Row and Col never leave the grid: an index outside it
// is refused and Text operations do nothing until a valid index is set again.

#include <QTableWidget>

class FlexGrid : public QTableWidget {
    Q_OBJECT
  public:
    FlexGrid(int rows, int cols, QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    int Cols() const { return columnCount(); }

    void setRow(int row);
    int Row() const { return row_; }
    void setCol(int col);
    int Col() const { return col_; }

    // The cell at the current row and column, fixed cells included.
    void setText(const QString& text);
    QString Text() const;

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // Whether (row, col) is a fixed cell: the header row or the section column.
    static bool isFixed(int row, int col);

  private:
    bool contains(int row, int col) const;
    QTableWidgetItem* makeItem(int row, int col) const;

    int row_ = 0;
    int col_ = 0;
    bool rowOff_ = false; // the last Row asked for was outside the grid
    bool colOff_ = false;
};
