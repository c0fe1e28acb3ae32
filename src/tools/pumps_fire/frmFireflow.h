#pragma once
// Fire hydrant flow analysis: a hydrant flow test extrapolated to a required minimum pressure
// and a required minimum flow, and a pitot flow calculator.

#include "framework/DataRecord.h"
#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class frmFireflow;
}

class frmFireflow : public ToolWindow {
    Q_OBJECT
  public:
    frmFireflow();
    ~frmFireflow() override;

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record() { return *record_; }

  private slots:
    void cmdCalculate_Click();
    void Command1_Click(); // Calculate Hydrant Flow
    void cmdClear_Click();

  private:
    std::unique_ptr<Ui::frmFireflow> ui;
    std::unique_ptr<DataRecord> record_;
};
