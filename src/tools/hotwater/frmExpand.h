#pragma once
// Linear expansion loop sizer: the growth of a straight pipe section for a temperature rise,
// a warning past 1-1/2 inches with the longest section that stays within it, and the U-shaped
// loop (developed length, legs, width) that absorbs the growth.

#include "framework/DataRecord.h"
#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class frmExpand;
}

class frmExpand : public ToolWindow {
    Q_OBJECT
  public:
    frmExpand();
    ~frmExpand() override;

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record() { return *record_; }

  private slots:
    void cmdCalculate_Click();
    void cmdClear_Click();

  private:
    std::unique_ptr<Ui::frmExpand> ui;
    std::unique_ptr<DataRecord> record_;
};
