#pragma once
// Kitchen hot water loads: counts of commercial kitchen fixtures times their demand rates give
// the kitchen's hot water load, and from it the heater input (BTUH, kilowatts) and storage, by
// the storage or the instantaneous / semi-instantaneous method. Its totals can be added to the
// general building tool; the fixture counts tool hands it counts and project fields through
// takeFixtureCounts. Previews and prints its results on KitResult; saves to its own data file.

#include "framework/DataRecord.h"
#include "framework/ToolWindow.h"
#include "tools/heaters/logic/heater_method.h"

#include <QString>

#include <array>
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

    // What the project fixture counts hand on: texts as they read there, unchanged.
    struct FixtureCounts {
        QString preRinseHoses, dishSoakSinks, potPanSinks, vegetableSinks, soupKettles, canWashers,
            glasswareWashers, potPanWashers, silverWashers;
        struct UserRow {
            QString quantity, name;
        };
        std::array<UserRow, 4> userRows;
        QString date, projectNumber, projectName;
    };
    void takeFixtureCounts(const FixtureCounts& counts);

  private slots:
    void cmdCalculate_Click();
    void cmdClear_Click();

  private:
    // Default rates, demand factor and efficiency of the method, its unit captions and which
    // storage inputs and results show; counts, user rows, temperatures, storage factor, other
    // amounts, results and project fields are left alone.
    void HeaterMethodSwitch(heater::HeaterMethod method);
    // KitchenTotalsSend: the total BTUH, total kilowatts and total storage texts into the
    // kitchen boxes of the general building window, which is created hidden when absent,
    // neither shown nor recalculated.
    void sendKitchenTotals();

    std::unique_ptr<Ui::frmkitchen2> ui;
    std::unique_ptr<KitchenHeaterRecord> record_;
};
