#pragma once
// The gas piping sizer's tabulation window: the running log that frmGas writes.

#include "framework/TabulationWindow.h"

class frmGasGrid : public TabulationWindow {
    Q_OBJECT
  public:
    frmGasGrid();
};
