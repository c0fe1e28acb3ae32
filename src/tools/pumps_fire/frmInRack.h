#pragma once
// In-rack sprinkler flow: the total flow of the flowing in-rack heads, which "Add to Fire
// Pump Form" writes into the fire booster pump window.

#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class frmInRack;
}

class frmInRack : public ToolWindow {
    Q_OBJECT
  public:
    frmInRack();
    ~frmInRack() override;

  private slots:
    void frmInRack_Command1_Click(); // Calculate
    void frmInRack_Command2_Click(); // Clear
    void frmInRack_Command3_Click(); // Add to Fire Pump Form

  private:
    std::unique_ptr<Ui::frmInRack> ui;
    // The total of the most recent "Calculate", uncut; what "Add to Fire Pump Form" sends.
    double total_ = 0;
};
