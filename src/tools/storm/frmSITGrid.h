#pragma once
// The site storm sewer sizer's tabulation window: the running log that SiteSTorm writes,
// 19 sections deep.

#include "framework/TabulationWindow.h"

class frmSITGrid : public TabulationWindow {
    Q_OBJECT
  public:
    frmSITGrid();
};
