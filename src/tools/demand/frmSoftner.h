#pragma once
// The water softener selector: the grain capacity a simplex or duplex softener system must
// provide per day. Leads to the daily water usage window for the demands and to the mixing
// valve window switched into its softener-bypass mode.

#include "framework/DataRecord.h"
#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class frmSoftner;
}

class frmSoftner : public ToolWindow {
    Q_OBJECT
  public:
    frmSoftner();
    ~frmSoftner() override;

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record() { return *record_; }

  private slots:
    void Command4_Click(); // Calculate
    void Command1_Click(); // Clear

  private:
    void showDuplexResult(bool shown);

    std::unique_ptr<Ui::frmSoftner> ui;
    std::unique_ptr<DataRecord> record_;
};
