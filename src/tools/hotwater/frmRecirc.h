#pragma once
// Hot water recirculating pump sizing: heat loss of the supply piping, the minimum
// recirculation flow, and the head, velocity and friction rate of a simplex return line at
// that flow and at a selected flow. Opens the complex return circuit for branched returns.

#include "framework/ToolWindow.h"
#include "tools/hotwater/RecircPumpRecord.h"

#include <memory>

namespace Ui {
class frmRecirc;
}

class frmRecirc : public ToolWindow {
    Q_OBJECT
  public:
    frmRecirc();
    ~frmRecirc() override;

    // The record of the data file, for the tool's own use and for tests.
    RecircPumpRecord& record() { return record_; }

  private slots:
    void cmdCalculate_Click();
    void cmdClear_Click();

  private:
    std::unique_ptr<Ui::frmRecirc> ui;
    RecircPumpRecord record_;
};
