#pragma once
// The gas piping sizer: sizes low- or high-pressure Schedule 40 gas piping section by section,
// logs each section in the tabulation window frmGasGrid, and keeps the job in a data file.

#include "framework/ToolWindow.h"
#include "tools/fuelgas/GasSizerRecord.h"

#include <memory>

namespace Ui {
class frmGas;
}

class frmGas : public ToolWindow {
    Q_OBJECT
  public:
    frmGas();
    ~frmGas() override;

    GasSizerRecord& record() { return record_; }

  private slots:
    void Command4_Click(); // Calculate
    void Command1_Click(); // Clear
    // Each runs when its button becomes selected, by a click or by Open.
    void Option1_Click(); // low pressure
    void Option2_Click(); // high pressure
    void Option5_Click(); // cubic feet per minute
    void Option6_Click(); // cubic feet per hour

  private:
    void showRegulator(bool shown);

    std::unique_ptr<Ui::frmGas> ui;
    GasSizerRecord record_;
};
