#pragma once
// The building sanitary drain sizer: sizes a building drain section by section from a
// running total of drainage fixture units, by plumbing code and slope, and logs every section
// in its tabulation window frmSanGrid. Its data file holds both windows.

#include "framework/DataRecord.h"
#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class frmsanSizer;
}
class frmSanGrid;

class frmsanSizer : public ToolWindow {
    Q_OBJECT
  public:
    frmsanSizer();
    ~frmsanSizer() override;

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record() { return *record_; }

  private slots:
    void Command1_Click(); // Calculate
    void Command2_Click(); // Clear
    void Command5_Click(); // Show Tabulation Form

  private:
    static frmSanGrid* grid();
    std::unique_ptr<Ui::frmsanSizer> ui;
    std::unique_ptr<DataRecord> record_;
};
