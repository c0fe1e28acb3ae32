#pragma once
// The street pressure analysis: the pressure the street main leaves for pipe friction inside
// the building, the largest friction loss rate it allows, and whether a booster pump is
// recommended. Hands its inputs to the booster pump window, previews and prints its report on
// BoostResutB, and saves and opens a StreetPressureRecord.

#include "framework/ToolWindow.h"
#include "tools/pumps_fire/StreetPressureRecord.h"

#include <QString>

#include <memory>

class BoostResutB;

namespace Ui {
class Street2;
}

class Street2 : public ToolWindow {
    Q_OBJECT
  public:
    Street2();
    ~Street2() override;

    // The record of the data file, for the tool's own use and for tests.
    StreetPressureRecord& record() { return record_; }

  private slots:
    void Command7_Click(); // Calculate
    void Command2_Click(); // Clear

  public:
    // The fixture counts' total building demand: that tool's result, read back as the
    // program's own.
    void takeDemand(const QString& demand);

  private:
    // The nineteen inputs into the booster pump window (created hidden when it has no
    // instance), which is then shown. Nothing is computed there.
    void sendBoosterInputs();
    // The report filled from this window: its texts, then its two option values.
    BoostResutB* fillReport();

    std::unique_ptr<Ui::Street2> ui;
    StreetPressureRecord record_;
};
