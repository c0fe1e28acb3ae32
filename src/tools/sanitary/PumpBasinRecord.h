#pragma once
// The layout the sump pump sizer's and the lift station sizer's records share: the project
// block, on the lift station its drainage fixture units, the seven inputs and the ten results,
// then the caption of the pump-label label and the pump label.

#include "framework/DataRecord.h"

class PumpBasinRecord : public DataRecord {
  protected:
    // `tool` is the sizer that owns the record; `dfuBox` its drainage fixture unit box (empty
    // on the sump tool); `pumpLabelCaption` and `pumpLabelBox` the label beside the pump-label
    // box and the box itself.
    PumpBasinRecord(QWidget* tool, const QString& dfuBox, const QString& pumpLabelCaption,
                    const QString& pumpLabelBox);
};
