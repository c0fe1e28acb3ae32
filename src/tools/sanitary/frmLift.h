#pragma once
// The sewage lift station pump and basin sizer: the sump pump sizer applied to a lift station.
// The peak inflow may be given as drainage fixture units, which "Calculate" turns into gpm in
// the peak-flow box, and the friction loss rate is the head's friction part per 100 ft of
// discharge pipe. Previews and prints its results on LiftResult.

#include "framework/DataRecord.h"
#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class frmLift;
}

class frmLift : public ToolWindow {
    Q_OBJECT
  public:
    frmLift();
    ~frmLift() override;

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record() { return *record_; }

  private slots:
    void Command1_Click(); // Calculate
    void cmdClear_Click();

  private:
    std::unique_ptr<Ui::frmLift> ui;
    std::unique_ptr<DataRecord> record_;
};
