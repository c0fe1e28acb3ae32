#pragma once
// General building hot water loads: fixture counts times per-fixture rates give the hot water
// load, which sizes the water heater by the storage method (gallons per hour, storage gallons)
// or the instantaneous / semi-instantaneous method (fixture units turned into gpm on the
// modified Hunter's curve). Other windows hand it values through its take... methods: the
// kitchen tool its totals, the Hunter's curve its flow, the fixture counts tool its counts,
// project fields and method.

#include "framework/DataRecord.h"
#include "framework/ToolWindow.h"
#include "tools/heaters/logic/heater_method.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace Ui {
class frmheater;
}

class frmheater : public ToolWindow {
    Q_OBJECT
  public:
    frmheater();
    ~frmheater() override;

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record() { return *record_; }

    // What the project fixture counts hand on: texts as they read there, unchanged.
    struct FixtureCounts {
        QString privateLavs, publicLavs, sinks, comboLavs, clothesWashers, bathtubs, mopReceptors,
            serviceSinks, whirlpools, dishwashers, scrubSinks, privateShowers, publicShowers;
        struct UserRow {
            QString name, quantity;
        };
        std::array<UserRow, 4> userRows;
        QString date, projectNumber, projectName, bathroomGroups;
        // Selected after the counts are in, so that its switch runs as a click on it does;
        // the method already selected is left alone.
        std::optional<heater::HeaterMethod> method;
    };
    void takeFixtureCounts(const FixtureCounts& counts);
    // The kitchen tool's total BTUH, kilowatts and storage; neither shown nor recalculated.
    void takeKitchenTotals(const QString& btuh, const QString& kw, const QString& storage);
    // The Hunter's curve flow: the design flow of the next "Calculate".
    void takeHuntersFlow(const QString& gpm);

  private slots:
    void cmdCalculate_Click();
    void cmdClear_Click();
    void Command6_Click(); // Get Hunters
    void Command3_Click(); // Print Preview
    void Command4_Click(); // Print

  private:
    // Rates, efficiency, unit captions and the method's controls for the new method; counts,
    // user rows, results, addends and project fields are left alone.
    void HeaterMethodSwitch(heater::HeaterMethod method);

    std::unique_ptr<Ui::frmheater> ui;
    std::unique_ptr<DataRecord> record_;
};
