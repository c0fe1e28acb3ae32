#pragma once
// The electrical checklist: for the project's electrical engineer, the devices that need an
// electrical connection (device, volts, phase, power, location), fifteen rows a page, each
// ticked off once relayed. Computes nothing; saves one page a data file.

#include "tools/checklists/ChecklistWindow.h"

#include <memory>

namespace Ui {
class frmElec;
}

class frmElec : public ChecklistWindow {
    Q_OBJECT
  public:
    frmElec();
    ~frmElec() override;

  private:
    std::unique_ptr<Ui::frmElec> ui;
};
