#pragma once
// The sump pump sizer's data file record: the shared pump basin layout, the pump label being
// Text18 beside Label26.

#include "tools/sanitary/PumpBasinRecord.h"

class SumpPumpRecord : public PumpBasinRecord {
  public:
    // `sizer` is the frmSump that owns the record.
    explicit SumpPumpRecord(QWidget* sizer);

    static constexpr int kLength = 276;
    static constexpr int kFields = 22;
};
