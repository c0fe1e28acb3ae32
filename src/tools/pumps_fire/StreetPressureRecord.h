#pragma once
// The street pressure analysis's data file record: the project fields, the sixteen inputs, the
// two results and the recommendation as the two option values.

#include "framework/DataRecord.h"

class StreetPressureRecord : public DataRecord {
  public:
    // `street` is the Street2 that owns the record.
    explicit StreetPressureRecord(QWidget* street);

    static constexpr int kLength = 260;
};
