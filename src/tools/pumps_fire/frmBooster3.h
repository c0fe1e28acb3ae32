#pragma once
// The domestic water booster pump: the suction pressure the street main leaves at the pump,
// the pressure the building needs from it and the total dynamic head between them, in psi and
// feet of head. Previews and prints its report on BoostResut, saves and opens a
// BoosterPumpRecord, and takes the inputs of the street pressure analysis (takeStreetInputs)
// and the building demand of the fixture counts (takeDemand).

#include "framework/ToolWindow.h"
#include "tools/pumps_fire/BoosterPumpRecord.h"

#include <QString>

#include <memory>

namespace Ui {
class frmBooster3;
}

class frmBooster3 : public ToolWindow {
    Q_OBJECT
  public:
    frmBooster3();
    ~frmBooster3() override;

    // The record of the data file, for the tool's own use and for tests.
    BoosterPumpRecord& record() { return record_; }

    // The fixture counts' total building demand: that tool's result, read back as the
    // program's own.
    void takeDemand(const QString& demand);

    // A text as the sending window shows it; `programText` where that window wrote it itself
    // (a text box only), so that this window reads it back as the program's own too.
    struct SentText {
        QString text;
        bool programText = false;
    };
    // The street pressure analysis's inputs, in the order they are written.
    struct StreetInputs {
        SentText demand, streetPressure, tapDrop, futureDrop, pumpHeight, pipeSize, cValue,
            serviceLength, outsideLosses, insideLosses, backflowLoss, highestFixture, longestRun,
            fittings, minimumPressure, otherLosses, date, projectNumber, projectName;
    };
    // Written as a program writes: the controls' own handlers do not run. Nothing is computed.
    void takeStreetInputs(const StreetInputs& in);

  private slots:
    void Command7_Click(); // Calculate
    void Command2_Click(); // Clear

  private:
    std::unique_ptr<Ui::frmBooster3> ui;
    BoosterPumpRecord record_;
};
