#include "framework/FlexGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>

#include <algorithm>

namespace {
// Default cell size: wide enough for a heading such as "% Loaded", low enough that the
// grids of the tabulation windows show most of their rows without scrolling.
constexpr int kDefaultColumnWidth = 64;
constexpr int kMinimumRowHeight = 16;
} // namespace

FlexGrid::FlexGrid(int rows, int cols, QWidget* parent)
    : QTableWidget(std::max(rows, 0), std::max(cols, 0), parent) {
    // Row 0 and column 0 are the grid's own fixed cells, drawn like headers; Qt's headers
    // would add a second, unnumbered set beside them.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
    verticalHeader()->setMinimumSectionSize(kMinimumRowHeight);
    verticalHeader()->setDefaultSectionSize(
        std::max(kMinimumRowHeight, QFontMetrics(font()).height() + 2));
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, kDefaultColumnWidth);

    // Only the program writes the grid: the user may select and look, never edit.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            setItem(r, c, makeItem(r, c));
}

bool FlexGrid::isFixed(int row, int col) {
    return row == 0 || col == 0;
}

QTableWidgetItem* FlexGrid::makeItem(int row, int col) const {
    auto* item = new QTableWidgetItem(QString());
    if (isFixed(row, col)) {
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(palette().brush(QPalette::Button));
        item->setForeground(palette().brush(QPalette::ButtonText));
    } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    return item;
}

bool FlexGrid::contains(int row, int col) const {
    return row >= 0 && row < rowCount() && col >= 0 && col < columnCount();
}

// An index outside the grid is refused: Row/Col keep their last valid value, and the
// current cell counts as off the grid until that axis is set to a valid index again, so a
// stray index never redirects a write into a neighbouring cell.
void FlexGrid::setRow(int row) {
    rowOff_ = row < 0 || row >= rowCount();
    if (!rowOff_) row_ = row;
}

void FlexGrid::setCol(int col) {
    colOff_ = col < 0 || col >= columnCount();
    if (!colOff_) col_ = col;
}

void FlexGrid::setText(const QString& text) {
    if (rowOff_ || colOff_) return;
    setTextMatrix(row_, col_, text);
}

QString FlexGrid::Text() const {
    if (rowOff_ || colOff_) return QString();
    return TextMatrix(row_, col_);
}

QString FlexGrid::TextMatrix(int row, int col) const {
    if (!contains(row, col)) return QString();
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (!contains(row, col)) return;
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        // Rows or columns added after construction start without cells.
        cell = makeItem(row, col);
        setItem(row, col, cell);
    }
    cell->setText(text);
}
