#pragma once
// The street pressure analysis: the pressure the street main leaves for pipe friction inside
// the building, the largest friction loss rate it allows, and whether a booster pump is
// recommended. Hands its inputs to the booster pump window, previews and prints its report on
// BoostResutB, and saves and opens a StreetPressureRecord.

#include "framework/ToolWindow.h"
#include "tools/pumps_fire/StreetPressureRecord.h"

#include <memory>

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

  private:
    std::unique_ptr<Ui::Street2> ui;
    StreetPressureRecord record_;
};

// Copies the nineteen inputs of `street` into the booster pump window (created hidden by the
// first write when it has no instance), then shows it. Nothing is computed there.
void boosterInputSend(const QWidget* street);
