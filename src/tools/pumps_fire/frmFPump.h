#pragma once
// Fire booster pump sizing: the flow through the fire service and the suction pressure,
// system pressure and dynamic head of the fire pump. Opens the in-rack sprinkler and
// standpipe windows, which hand their totals back through takeInRackFlow and
// takeStandpipeLoss, and previews and prints its results on FireResult.

#include "framework/DataRecord.h"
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

    // The in-rack sprinkler total and the standpipe friction loss: the senders' results, read
    // back as the program's own. The window is neither shown nor recalculated.
    void takeInRackFlow(const QString& gpm);
    void takeStandpipeLoss(const QString& psi);

  private slots:
    void frmFPump_cmdCalculate_Click();
    void frmFPump_cmdClear_Click();

  private:
    std::unique_ptr<Ui::frmFPump> ui;
    std::unique_ptr<DataRecord> record_;
};

// The report fill of FireResult, in the order its boxes are written.
const ReportFill& fireReportFill();
