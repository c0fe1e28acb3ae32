#pragma once
// The project fixture counts: the number of each kind of fixture in a whole building, totalled
// into supply and drainage fixture units (or cold-water and hot-water supply units), the peak
// demand read off Hunter's curve, and the total building water demand. Hands the demand on to
// the street pressure and booster pump tools and the counts on to the two water heater tools;
// saves and opens a FixtureRecord.

#include "framework/DataRecord.h"
#include "framework/ToolWindow.h"
#include "tools/demand/logic/fixture_demand.h"
#include "tools/demand/logic/fixture_units.h"

#include <memory>

namespace Ui {
class frmFixture;
}

class frmFixture : public ToolWindow {
    Q_OBJECT
  public:
    frmFixture();
    ~frmFixture() override;

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record() { return *record_; }

  private slots:
    void cmdCalculate_Click();
    void cmdClear_Click();
    void Command3_Click(); // Send Flow Info. to Street Pressure Analylsis Form
    void Command4_Click(); // Send Flow Information to Booster Pump Form
    void Command7_Click(); // Send Information to General Water Heater Form
    void Command8_Click(); // Send Information to Kitchen Water Heater Form

  private:
    // Shown and hidden results, column headers and the unit table of the mode.
    void UnitModeSwitch(fixture::UnitMode mode);
    void EstimateDemand(fixture::DemandCurve curve);

    std::unique_ptr<Ui::frmFixture> ui;
    std::unique_ptr<DataRecord> record_;
};
