#pragma once
// The cooling tower make-up data file: the project, the inputs, the load option and the result
// of frmCooling.

#include "framework/DataRecord.h"

class CoolingTowerRecord : public DataRecord {
  public:
    // `window` is the frmCooling that owns the record.
    explicit CoolingTowerRecord(QWidget* window);

    static constexpr int kLength = 143;
    static constexpr int kFields = 10;
};
