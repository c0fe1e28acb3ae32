#pragma once
// The general building water heater's data file: one record of 97 fields, 892 bytes, bound to
// the controls of frmheater. Besides the texts it keeps the unit captions, the selected method
// and the visibility of the method's controls, so an opened file shows the window as saved.

#include "framework/DataRecord.h"

class WaterHeaterRecord : public DataRecord {
  public:
    // `heater` is the frmheater that owns the record.
    explicit WaterHeaterRecord(QWidget* heater);

    static constexpr int kLength = 892;
    static constexpr int kFields = 97;
};
