#pragma once
// The medical gas flow calculator: counts of outlets, inlets, rooms and beds by category,
// the gas and the satisfactory performance probability give the simultaneous-use flow of a
// section, which is handed to the medical gases pipe sizer (frmMed) and, when that window is
// open, sized there at once. Also the flow charts of the gases, its data file and a clear
// of the whole medical gas work.

#include "framework/ToolWindow.h"
#include "tools/medgas/MedFlowRecord.h"
#include "tools/medgas/logic/med_gas_flow.h"

#include <memory>

namespace Ui {
class frmMEDADD;
}
class QLineEdit;

class frmMEDADD : public ToolWindow {
    Q_OBJECT
  public:
    frmMEDADD();
    ~frmMEDADD() override;

    // The record of the data file, for the tool's own use and for tests.
    MedFlowRecord& record() { return record_; }

    // The gas the computation uses: the first selected of medical air, vacuum, nitrous
    // oxide, nitrogen, carbon dioxide and WAGD, else oxygen.
    medflow::Gas computedGas() const;

  private slots:
    void Command1_Click();  // Calculate Flow/Transfer Results
    void Command15_Click(); // Get Chart
    void Command2_Click();  // Clear All
    void Command4_Click();  // Clear Inputs

    // Gas options: run when an option becomes selected, by a click or by Open.
    void Option3_Click();
    void Option10_Click();

  private:
    double probabilityFactor() const;
    // Which input groups the gas uses: the ventilators (oxygen, medical air) or the room
    // flow (vacuum, WAGD).
    void showGroups(bool ventilators, bool roomFlow);
    static void addTo(QLineEdit* box, double step);

    std::unique_ptr<Ui::frmMEDADD> ui;
    MedFlowRecord record_;
};

// The hand-over of the flow calculator's total to the medical gases pipe sizer.
namespace MedFlowTransfer {
// Every press starts the pipe sizer's running total again (creating the sizer hidden).
void resetRunningTotal();
// Whether the pipe sizer is on screen.
bool pipeSizerShown();
// Whether the shown pipe sizer is set to the same gas.
bool gasAgrees(medflow::Gas gas);
// The total into the pipe sizer's flow calculator box.
void writeTotal(const QString& total);
// Brings the pipe sizer to the front and sends it one Enter key stroke, which presses its
// "Calculate" once the current handler has returned.
void activateAndCalculate();
} // namespace MedFlowTransfer
