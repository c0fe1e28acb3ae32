#pragma once
// The medical gases pipe sizer's data file record: the sizer's inputs, results, gas,
// running total and counter, its flow calculator mode and relabelled captions, and from its
// tabulation window the project fields and every data cell.

#include "framework/DataRecord.h"

class MedSizerRecord : public DataRecord {
  public:
    // `sizer` is the frmMed that owns the record.
    explicit MedSizerRecord(QWidget* sizer);

    static constexpr int kLength = 1952;
    static constexpr int kFields = 194;
    // Byte offset of the cell in data row r (1 to 29) and column c (0 to 4).
    static constexpr int cellOffset(int row, int col) { return 492 + 10 * (29 * col + row - 1); }
    // 0-based index of field n as the layout numbers them (1 to 194).
    static constexpr int index(int field) { return field - 1; }
};
