#pragma once
// The gas piping sizer's data file record: the sizer's inputs, results, running total and
// section counter, the tabulation window's project fields and every data cell of its log,
// and at the end the pipe material, the velocity and the velocity limit.

#include "framework/DataRecord.h"

class GasSizerRecord : public DataRecord {
  public:
    // `sizer` is the frmGas that owns the record.
    explicit GasSizerRecord(QWidget* sizer);

    static constexpr int kLength = 1730;
    static constexpr int kFields = 168;
    // Byte offset of the cell in data row r (1 to 29) and column c (0 to 4).
    static constexpr int cellOffset(int row, int col) { return 240 + 290 * col + 10 * (row - 1); }
};
