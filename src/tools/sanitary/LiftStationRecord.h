#pragma once
// The lift station sizer's data file record: the shared pump basin layout with the drainage
// fixture units (Text18) after the project block, the pump label being Text19 beside Label28.

#include "tools/sanitary/PumpBasinRecord.h"

class LiftStationRecord : public PumpBasinRecord {
  public:
    // `sizer` is the frmLift that owns the record.
    explicit LiftStationRecord(QWidget* sizer);

    static constexpr int kLength = 284;
    static constexpr int kFields = 23;
};
