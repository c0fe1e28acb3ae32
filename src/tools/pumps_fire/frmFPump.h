#pragma once
// Fire booster pump sizing: the flow through the fire service and the suction pressure,
// system pressure and dynamic head of the fire pump. Opens the in-rack sprinkler and
// standpipe windows, which write their totals back into it, and previews and prints its
// results on FireResult.

#include "framework/DataFile.h"
#include "framework/PrintPreview.h"
#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class frmFPump;
}

class frmFPump : public ToolWindow {
    Q_OBJECT
  public:
    frmFPump();
    ~frmFPump() override;

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record() { return *record_; }

  private slots:
    void frmFPump_cmdCalculate_Click();
    void frmFPump_cmdClear_Click();

  private:
    std::unique_ptr<Ui::frmFPump> ui;
    std::unique_ptr<DataRecord> record_;
};

// The report fill of FireResult, in the order its boxes are written.
const ReportFill& fireReportFill();
