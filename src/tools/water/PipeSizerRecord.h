#pragma once
// The water pipe sizer's data file record: the sizer's inputs, results, running total and
// section counter, and from its tabulation window the project fields and every data cell.

#include "framework/DataRecord.h"

class PipeSizerRecord : public DataRecord {
  public:
    // `sizer` is the frmPSizer that owns the record.
    explicit PipeSizerRecord(QWidget* sizer);

    static constexpr int kLength = 1690;
    // Byte offset of the cell in data row r (1 to 29) and column c (0 to 4).
    static constexpr int cellOffset(int row, int col) { return 220 + 290 * col + 10 * row; }
};
