#pragma once
// Water velocity / friction loss rate calculator: velocity and friction loss of one pipe,
// shown as numbers and on two bar meters, with buttons that step the pipe size.

#include "framework/ToolWindow.h"
#include "tools/water/logic/velocity_friction.h"

#include <memory>

namespace Ui {
class frmVelocity;
}

class frmVelocity : public ToolWindow {
    Q_OBJECT
  public:
    frmVelocity();
    ~frmVelocity() override;

  private slots:
    void Command1_Click(); // Calculate

  private:
    bool flowMissing();
    void calculate(velocity::Precision precision);
    void stepSize(bool up);
    void setBands(bool softened);

    std::unique_ptr<Ui::frmVelocity> ui;
};
