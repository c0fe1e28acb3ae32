#pragma once
// The gas piping sizer's tabulation window: the running log that frmGas writes.

#include "common/TabulationWindow.h"

class frmGasGrid : public TabulationWindow {
    Q_OBJECT
  public:
    frmGasGrid();
};
