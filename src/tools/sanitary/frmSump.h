#pragma once
// The sump pump and basin sizer: from the peak inflow, the minimum run time and the discharge
// piping, the pump flow, the basin's working volume, the head, run times, cycles, velocity and
// friction loss rate. Previews and prints its results on SumpResult.

#include "framework/DataRecord.h"
#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class frmSump;
}

class frmSump : public ToolWindow {
    Q_OBJECT
  public:
    frmSump();
    ~frmSump() override;

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record() { return *record_; }

  private slots:
    void Command1_Click(); // Calculate
    void cmdClear_Click();

  private:
    std::unique_ptr<Ui::frmSump> ui;
    std::unique_ptr<DataRecord> record_;
};
