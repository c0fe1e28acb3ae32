#pragma once
// The electrical checklist's data file record: the project header, then the rows column by
// column (device, volts, phase, power, location/notes), the check boxes last. A checklist
// saves exactly the controls of its record, and "Clear" blanks exactly those.

#include "framework/DataRecord.h"

class ElecChecklistRecord : public DataRecord {
  public:
    // `checklist` is the frmElec that owns the record.
    explicit ElecChecklistRecord(QWidget* checklist);

    static constexpr int kLength = 1980;
    static constexpr int kFields = 94;
};
