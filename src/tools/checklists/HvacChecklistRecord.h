#pragma once
// The HVAC checklist's data file record: the 48 text boxes by number, the 16 combo boxes by
// number, the 15 check boxes last. A checklist saves exactly the controls of its record, and
// "Clear" blanks exactly those.

#include "framework/DataRecord.h"

class HvacChecklistRecord : public DataRecord {
  public:
    // `checklist` is the frmHVAC that owns the record.
    explicit HvacChecklistRecord(QWidget* checklist);

    static constexpr int kLength = 2060;
    static constexpr int kFields = 79;
};
