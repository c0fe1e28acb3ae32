#pragma once
// The complex return circuit's data file record: the project fields, the three options, the
// total and pump number, then the five boxes of each of the fourteen sections.

#include "framework/DataRecord.h"

class ReturnCircuitRecord : public DataRecord {
  public:
    // `window` is the frmcircuit that owns the record.
    explicit ReturnCircuitRecord(QWidget* window);

    static constexpr int kLength = 700;
    static constexpr int kFields = 78;
};
