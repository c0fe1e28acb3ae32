#pragma once
// The fire pump data file: the project, the inputs and the results of frmFPump.

#include "framework/DataRecord.h"

class FirePumpRecord : public DataRecord {
  public:
    // `window` is the frmFPump that owns the record.
    explicit FirePumpRecord(QWidget* window);

    static constexpr int kLength = 432;
    static constexpr int kFields = 44;
};
