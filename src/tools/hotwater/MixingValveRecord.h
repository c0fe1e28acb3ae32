#pragma once
// The mixing valve data file: the project, the inputs and results of Formmix, then whether each
// of its three bars shows.

#include "framework/DataRecord.h"

class MixingValveRecord : public DataRecord {
  public:
    // `window` is the Formmix that owns the record.
    explicit MixingValveRecord(QWidget* window);

    static constexpr int kLength = 212;
    static constexpr int kFields = 17;
};
