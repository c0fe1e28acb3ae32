#pragma once
// The drain sizer data file: the sizer's fields, the tabulation window's project fields, the
// last two slope options, then the grid's rows 1 to 29, column by column.

#include "framework/DataRecord.h"

class DrainSizerRecord : public DataRecord {
  public:
    // `sizer` is the frmsanSizer that owns the record.
    explicit DrainSizerRecord(QWidget* sizer);

    static constexpr int kLength = 2025;
    static constexpr int kFields = 190;
};
