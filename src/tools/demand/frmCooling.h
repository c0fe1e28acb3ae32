#pragma once
// Cooling tower water demand: the peak make-up flow of a cooling tower, with its bleed and
// windage, and an approximate daily make-up demand, from the peak cooling load in tons.

#include "framework/DataRecord.h"
#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class frmCooling;
}

class frmCooling : public ToolWindow {
    Q_OBJECT
  public:
    frmCooling();
    ~frmCooling() override;

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record() { return *record_; }

  private slots:
    void Command1_Click(); // Calculate
    void Command2_Click(); // Clear

  private:
    std::unique_ptr<Ui::frmCooling> ui;
    std::unique_ptr<DataRecord> record_;
};
