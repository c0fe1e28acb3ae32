#pragma once
// The building drain sizer's tabulation window: the running log that frmsanSizer writes.

#include "framework/TabulationWindow.h"

class frmSanGrid : public TabulationWindow {
    Q_OBJECT
  public:
    frmSanGrid();
};
