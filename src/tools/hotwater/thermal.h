#pragma once
// Thermal expansion tank sizing: the minimum tank and acceptance volumes of a domestic hot
// water system's diaphragm expansion tank. Opens the piping volume calculator for users who
// need the piping volume; the user carries that volume back by hand.

#include "framework/DataRecord.h"
#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class thermal;
}

class thermal : public ToolWindow {
    Q_OBJECT
  public:
    thermal();
    ~thermal() override;

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record() { return *record_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    void cmdCalculate_Click();
    void cmdClear_Click();
    void Picture2_Click(); // Calculate Pipe Volume

  private:
    std::unique_ptr<Ui::thermal> ui;
    std::unique_ptr<DataRecord> record_;
};
