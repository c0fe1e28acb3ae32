#pragma once
// The kitchen hot water loads window's data file record: project fields, every load row, the
// design conditions, every result box, the unit captions, the storage controls' shown state
// and the method, 886 bytes in 89 fields. Open checks the whole record before the window
// changes: a cancelled Open, a missing or short file, or one whose flags are no truth values
// (another tool's file read by position) shows "You canceled your selection!" and leaves the
// window as it was; a cancelled or failed SaveAs shows "You didn't save anything!". The record
// lasts for the run: a window opened again starts from what the last one held.

#include "framework/DataRecord.h"

class KitchenHeaterRecord : public DataRecord {
  public:
    // `kitchen` is the frmkitchen2 that owns the record.
    explicit KitchenHeaterRecord(QWidget* kitchen);

    static constexpr int kLength = 886;
    static constexpr int kFields = 89;
    static constexpr int kReservedOffset = 846; // field 86, ten bytes no control fills
};
