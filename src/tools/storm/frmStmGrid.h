#pragma once
// The rainwater conductor sizer's tabulation window: the running log that frmStorm2 writes.

#include "framework/TabulationWindow.h"

class frmStmGrid : public TabulationWindow {
    Q_OBJECT
  public:
    frmStmGrid();
};
