#pragma once
// The rainwater conductor sizer's data file record: the sizer's inputs, results, section
// counter and running roof area, and from its tabulation window the project fields and every
// data cell, column by column.

#include "framework/DataRecord.h"

class RoofDrainRecord : public DataRecord {
  public:
    // `sizer` is the frmStorm2 that owns the record.
    explicit RoofDrainRecord(QWidget* sizer);

    static constexpr int kLength = 2556;
    static constexpr int kFields = 249;
    // Byte offset of the cell in data row r (1 to 29) and column c (0 to 7).
    static constexpr int cellOffset(int row, int col) { return 236 + 290 * col + 10 * (row - 1); }
};
