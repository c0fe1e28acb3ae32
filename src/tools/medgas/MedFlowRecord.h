#pragma once
// The medical gas flow calculator's data file record: the job fields, the gas, the counts,
// the room flow, the probability, the total and the ventilator group's state.

#include "framework/DataRecord.h"

class MedFlowRecord : public DataRecord {
  public:
    // `calculator` is the frmMEDADD that owns the record.
    explicit MedFlowRecord(QWidget* calculator);

    static constexpr int kLength = 496;
    static constexpr int kFields = 27;
};
