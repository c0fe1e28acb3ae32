#pragma once
// Hot water mixing valves: the flows that a thermostatic mixing valve's cold and hot inlets
// deliver for a mixed flow demand. The same window serves the water softener selector in its
// softener-bypass mode, splitting a total flow into the softener's bypass and treated flows.

#include "framework/DataRecord.h"
#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class Formmix;
}

class Formmix : public ToolWindow {
    Q_OBJECT
  public:
    Formmix();
    ~Formmix() override;

    // The softener-bypass mode, as the water softener selector's "Flow" button puts the
    // window into it: shows the window, then relabels the inputs as hardness and the results
    // as bypass and treated flows, hides the temperature controls and Help, and sets the
    // hardness texts to 10 (in), 0 (softened) and 5 (out). Every call applies all of it again,
    // over whatever the user typed. There is no flag: the mode is the changed captions,
    // visibility and texts, and lasts as long as this window does.
    //     WindowRegistry::get<Formmix>()->SoftenerFlowMode();
    void SoftenerFlowMode();

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record() { return *record_; }

  private slots:
    void cmdCalculate_Click();
    void cmdClear_Click();

  private:
    std::unique_ptr<Ui::Formmix> ui;
    std::unique_ptr<DataRecord> record_;
};
