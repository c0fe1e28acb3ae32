#pragma once
// The hydrant flow test data file: the project, the test readings and the results of
// frmFireflow.

#include "framework/DataRecord.h"

class HydrantFlowRecord : public DataRecord {
  public:
    // `window` is the frmFireflow that owns the record.
    explicit HydrantFlowRecord(QWidget* window);

    static constexpr int kLength = 188;
    static constexpr int kFields = 14;
};
