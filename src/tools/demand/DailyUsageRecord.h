#pragma once
// The daily water usage data file: the project, then row by row the quantity, CW, HW and TOTAL
// WTR boxes of Usage.

#include "framework/DataRecord.h"

class DailyUsageRecord : public DataRecord {
  public:
    // `window` is the Usage that owns the record.
    explicit DailyUsageRecord(QWidget* window);

    static constexpr int kLength = 560;
    static constexpr int kFields = 63;
};
