#pragma once
// Kitchen hot water loads: counts of commercial kitchen fixtures times their demand rates give
// the kitchen's hot water load, and from it the heater input (BTUH, kilowatts) and storage, by
// the storage or the instantaneous / semi-instantaneous method. Its totals can be added to the
// general building tool; the fixture counts tool writes counts and project fields into it by
// control name. Previews and prints its results on KitResult; saves to its own data file.

#include "framework/DataFile.h"
#include "framework/ToolWindow.h"
#include "tools/heaters/logic/heater_method.h"

#include <memory>

class KitchenHeaterRecord;

namespace Ui {
class frmkitchen2;
}

class frmkitchen2 : public ToolWindow {
    Q_OBJECT
  public:
    frmkitchen2();
    ~frmkitchen2() override;

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record();

  private slots:
    void cmdCalculate_Click();
    void cmdClear_Click();

  private:
    // Default rates, demand factor and efficiency of the method, its unit captions and which
    // storage inputs and results show; counts, user rows, temperatures, storage factor, other
    // amounts, results and project fields are left alone.
    void HeaterMethodSwitch(heater::HeaterMethod method);

    std::unique_ptr<Ui::frmkitchen2> ui;
    std::unique_ptr<KitchenHeaterRecord> record_;
};

// KitchenTotalsSend: the kitchen window's total BTUH, total kilowatts and total storage texts
// into the kitchen boxes of the general building window, which is created hidden when absent,
// neither shown nor recalculated.
void sendKitchenTotals(const QWidget* kitchen);
