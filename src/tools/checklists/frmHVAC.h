#pragma once
// The HVAC checklist: for the project's HVAC engineer, where mechanical equipment needs a
// plumbing service (location, requirement, demand, notes), fifteen rows a page, each ticked
// off once picked up on the plumbing drawings. Computes nothing; saves one page a data file.

#include "tools/checklists/ChecklistWindow.h"

#include <memory>

namespace Ui {
class frmHVAC;
}

class frmHVAC : public ChecklistWindow {
    Q_OBJECT
  public:
    frmHVAC();
    ~frmHVAC() override;

  private:
    std::unique_ptr<Ui::frmHVAC> ui;
};
