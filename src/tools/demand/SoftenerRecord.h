#pragma once
// The water softener data file: the project, the inputs, the option pair and the hardness box
// with its visibility, as frmSoftner shows them.

#include "framework/DataRecord.h"

class SoftenerRecord : public DataRecord {
  public:
    // `window` is the frmSoftner that owns the record.
    explicit SoftenerRecord(QWidget* window);

    static constexpr int kLength = 232;
    static constexpr int kFields = 18;
};
