#pragma once
// The recirculating pump window's data file record: the project fields, the pump label (twice,
// with the caption of its label between), every input and every shown result.

#include "framework/DataRecord.h"

class RecircPumpRecord : public DataRecord {
  public:
    // `window` is the frmRecirc that owns the record.
    explicit RecircPumpRecord(QWidget* window);

    static constexpr int kLength = 372;
    static constexpr int kFields = 34;
    // The reserved field, written as the record holds it and never read back.
    static constexpr int kReservedField = 32; // 0-based
    static constexpr int kReservedOffset = 356;
};
