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
    void cmdPrint_Click(); // Print Form
    void cmdClose_Click(); // Close ALL
    void Command2_Click(); // Help
    void Command5_Click(); // Calculator
    void Command1_Click(); // Get Kitchen Form
    void Command6_Click(); // Get Hunters
    void Option1_Click();  // Storage
    void Option2_Click();  // Instantaneous/Semi-inst.
    void Command3_Click(); // Print Preview
    void Command4_Click(); // Print
    void Open_Click();
    void SaveAs_Click();

  private:
    // Rates, efficiency, unit captions and the method's controls for the new method; counts,
    // user rows, results, addends and project fields are left alone.
    void HeaterMethodSwitch(heater::HeaterMethod method);

    std::unique_ptr<Ui::frmheater> ui;
    std::unique_ptr<DataRecord> record_;
};
