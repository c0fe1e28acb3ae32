#pragma once
// The site storm sewer pipe sizer: sizes site storm sewers section by section from a running
// total of drained area, a runoff coefficient and the design rainfall by the Manning
// full-flow formula, and logs every section in its tabulation window frmSITGrid. Its data
// file holds both windows.

#include "framework/ToolWindow.h"
#include "tools/storm/StormSewerRecord.h"

#include <memory>

namespace Ui {
class SiteSTorm;
}
class frmSITGrid;

class SiteSTorm : public ToolWindow {
    Q_OBJECT
  public:
    SiteSTorm();
    ~SiteSTorm() override;

    // The record of the data file, for the tool's own use and for tests.
    StormSewerRecord& record() { return *record_; }

  private slots:
    void Command5_Click(); // Calculate
    void Command1_Click(); // Clear
    void Command4_Click(); // Show Tabulation Form

  private:
    static frmSITGrid* grid();
    void rebuildRunningArea();

    std::unique_ptr<Ui::SiteSTorm> ui;
    std::unique_ptr<StormSewerRecord> record_;
};
