#pragma once
// The domestic water booster pump: the suction pressure the street main leaves at the pump,
// the pressure the building needs from it and the total dynamic head between them, in psi and
// feet of head. Previews and prints its report on BoostResut, saves and opens a
// BoosterPumpRecord, and takes the inputs of the street pressure analysis and the building
// demand of the fixture counts as control texts.

#include "framework/ToolWindow.h"
#include "tools/pumps_fire/BoosterPumpRecord.h"

#include <memory>

namespace Ui {
class frmBooster3;
}

class frmBooster3 : public ToolWindow {
    Q_OBJECT
  public:
    frmBooster3();
    ~frmBooster3() override;

    // The record of the data file, for the tool's own use and for tests.
    BoosterPumpRecord& record() { return record_; }

  private slots:
    void Command7_Click(); // Calculate
    void Command2_Click(); // Clear

  private:
    std::unique_ptr<Ui::frmBooster3> ui;
    BoosterPumpRecord record_;
};
