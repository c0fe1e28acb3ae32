#pragma once
// The project fixture counts' data file: one record of 180 fields, 1690 bytes, bound to the
// controls of frmFixture. Besides the texts it keeps the unit mode, the visibility of the
// controls the mode shows or hides and the unit column headers.

#include "framework/DataRecord.h"

class FixtureRecord : public DataRecord {
  public:
    // `fixture` is the frmFixture that owns the record.
    explicit FixtureRecord(QWidget* fixture);

    static constexpr int kLength = 1690;
    static constexpr int kFields = 180;
};
