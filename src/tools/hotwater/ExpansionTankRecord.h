#pragma once
// The thermal expansion tank data file: the project, the inputs and the results of thermal.

#include "framework/DataRecord.h"

class ExpansionTankRecord : public DataRecord {
  public:
    // `window` is the thermal that owns the record.
    explicit ExpansionTankRecord(QWidget* window);

    static constexpr int kLength = 172;
    static constexpr int kFields = 13;
};
