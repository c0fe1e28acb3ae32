#pragma once
// The rainwater conductor pipe sizer: sizes interior roof drainage piping section by section
// from a running roof area with the Manning full-flow formula, logs each section in its
// tabulation window frmStmGrid, and keeps the run in a data file.

#include "framework/ToolWindow.h"
#include "tools/storm/RoofDrainRecord.h"

#include <memory>

namespace Ui {
class frmStorm2;
}
class frmStmGrid;

class frmStorm2 : public ToolWindow {
    Q_OBJECT
  public:
    frmStorm2();
    ~frmStorm2() override;

    RoofDrainRecord& record() { return record_; }

  private slots:
    void Command4_Click(); // Calculate
    void Command1_Click(); // Clear
    void Command5_Click(); // Show Tabulation Form

  private:
    static frmStmGrid* grid();

    std::unique_ptr<Ui::frmStorm2> ui;
    RoofDrainRecord record_;
};
