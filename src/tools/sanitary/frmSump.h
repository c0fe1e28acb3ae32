#pragma once
// The sump pump and basin sizer: from the peak inflow, the minimum run time and the discharge
// piping, the pump flow, the basin's working volume, the head, run times, cycles, velocity and
// friction loss rate. Previews and prints its results on SumpResult.

#include "framework/DataFile.h"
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
    void cmdPrint_Click(); // Print Form
    void cmdClose_Click(); // Close ALL
    void Command2_Click(); // Help
    void Command3_Click(); // Print Preview
    void Command4_Click(); // Print
    void Command5_Click(); // Calculator
    void Command6_Click(); // Estimate Horsepower
    void Open_Click();
    void SaveAs_Click();

  private:
    std::unique_ptr<Ui::frmSump> ui;
    std::unique_ptr<DataRecord> record_;
};
