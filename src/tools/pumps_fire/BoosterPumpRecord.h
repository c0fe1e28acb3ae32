#pragma once
// The booster pump's data file record: project fields, every input and result box, two
// reserved fields that only ever carry over what an opened file held there, then the pump
// label, the pump flow and the pressure entering the building.

#include "framework/DataRecord.h"

class BoosterPumpRecord : public DataRecord {
  public:
    // `booster` is the frmBooster3 that owns the record.
    explicit BoosterPumpRecord(QWidget* booster);

    static constexpr int kLength = 394;
    // The two reserved fields (0-based indexes) and their bytes.
    static constexpr int kFirstReserved = 29;
    static constexpr int kReservedOffset = 308;
    static constexpr int kReservedLength = 40;
};
