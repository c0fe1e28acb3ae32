#pragma once
// The site storm sewer sizer's data file record: the sizer's inputs and results with second
// copies of four of them, its section counter and last total flow, the tabulation window's
// project fields, every data cell of the log column by column, and last the percent loaded.

#include "framework/DataRecord.h"

class StormSewerRecord : public DataRecord {
  public:
    // `sizer` is the SiteSTorm that owns the record.
    explicit StormSewerRecord(QWidget* sizer);

    static constexpr int kLength = 1416;
    static constexpr int kFields = 135;
    // Byte offset of the cell in data row r (1 to 19) and column c (0 to 5).
    static constexpr int cellOffset(int row, int col) { return 266 + 190 * col + 10 * (row - 1); }
};
