#pragma once
// The scupper sizer's data file record: the project fields, the roof ID, the inputs and the
// three results, as the window shows them.

#include "framework/DataRecord.h"

class ScupperRecord : public DataRecord {
  public:
    // `sizer` is the FrmScupper that owns the record.
    explicit ScupperRecord(QWidget* sizer);

    static constexpr int kLength = 164;
    static constexpr int kFields = 12;
};
