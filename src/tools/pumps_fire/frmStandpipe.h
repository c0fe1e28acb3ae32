#pragma once
// Standpipe friction loss: the Hazen-Williams loss of up to twelve sections of the longest
// run and their total, which "Add Friction Loss to Firepump Form" writes into the fire
// booster pump window.

#include "framework/DataRecord.h"
#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class frmStandpipe;
}

class frmStandpipe : public ToolWindow {
    Q_OBJECT
  public:
    frmStandpipe();
    ~frmStandpipe() override;

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record() { return *record_; }

  private slots:
    void frmStandpipe_Command1_Click(); // Calculate
    void frmStandpipe_Command2_Click(); // Clear
    void frmStandpipe_Command3_Click(); // Add Friction Loss to Firepump Form

  private:
    std::unique_ptr<Ui::frmStandpipe> ui;
    std::unique_ptr<DataRecord> record_;
};
