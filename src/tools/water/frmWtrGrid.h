#pragma once
// The water pipe sizer's tabulation window: the running log that frmPSizer writes.

#include "framework/TabulationWindow.h"

class frmWtrGrid : public TabulationWindow {
    Q_OBJECT
  public:
    frmWtrGrid();
};
