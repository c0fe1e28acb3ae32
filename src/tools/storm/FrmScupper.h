#pragma once
// The scupper sizer: the number of roof scuppers of one opening that drain a roof at a
// rainfall intensity, and the roof area each serves. Reached from the rainwater conductor
// sizer's "Scuppers" button.

#include "framework/ToolWindow.h"
#include "tools/storm/ScupperRecord.h"

#include <memory>

namespace Ui {
class FrmScupper;
}

class FrmScupper : public ToolWindow {
    Q_OBJECT
  public:
    FrmScupper();
    ~FrmScupper() override;

    // The record of the data file, for the tool's own use and for tests.
    ScupperRecord& record() { return *record_; }

  private slots:
    void cmdCalculate_Click();
    void cmdClear_Click();

  private:
    std::unique_ptr<Ui::FrmScupper> ui;
    std::unique_ptr<ScupperRecord> record_;
};
