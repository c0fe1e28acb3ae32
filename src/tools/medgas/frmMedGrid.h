#pragma once
// The medical gases pipe sizer's tabulation window: the running log that frmMed writes.

#include "framework/TabulationWindow.h"

class frmMedGrid : public TabulationWindow {
    Q_OBJECT
  public:
    frmMedGrid();
};
