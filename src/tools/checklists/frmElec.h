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

  private slots:
    void cmdClear_Click();
    void cmdOpen_Click();
    void cmdSave_Click();
    void Command1_Click(); // Print
    void End_Click();      // Close ALL
    void Command6_Click(); // Help

  private:
    std::unique_ptr<Ui::frmElec> ui;
};
