#pragma once
// The expansion loop data file: the project, the inputs and the results of frmExpand.

#include "framework/DataRecord.h"

class ExpansionLoopRecord : public DataRecord {
  public:
    // `window` is the frmExpand that owns the record.
    explicit ExpansionLoopRecord(QWidget* window);

    static constexpr int kLength = 164;
    static constexpr int kFields = 12;
};
