#pragma once
// General building hot water loads: fixture counts times per-fixture rates give the hot water
// load, which sizes the water heater by the storage method (gallons per hour, storage gallons)
// or the instantaneous / semi-instantaneous method (fixture units turned into gpm on the
// modified Hunter's curve). Other windows write into it by control name: the kitchen tool its
// totals, the Hunter's curve its flow, the fixture counts tool its counts and project fields.

#include "framework/DataFile.h"
#include "framework/ToolWindow.h"
#include "tools/heaters/logic/heater_method.h"

#include <memory>

namespace Ui {
class frmheater;
}

class frmheater : public ToolWindow {
    Q_OBJECT
  public:
    frmheater();
    ~frmheater() override;

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record() { return *record_; }

  private slots:
    void cmdCalculate_Click();
    void cmdClear_Click();
    void Command6_Click(); // Get Hunters
    void Command3_Click(); // Print Preview
    void Command4_Click(); // Print

  private:
    // Rates, efficiency, unit captions and the method's controls for the new method; counts,
    // user rows, results, addends and project fields are left alone.
    void HeaterMethodSwitch(heater::HeaterMethod method);

    std::unique_ptr<Ui::frmheater> ui;
    std::unique_ptr<DataRecord> record_;
};
