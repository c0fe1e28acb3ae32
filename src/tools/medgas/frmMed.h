#pragma once
// The medical gases pipe sizer: sizes copper piping for the medical gases, medical vacuum
// and WAGD section by section, with its own flow calculator panel for the section's new
// flow, logs every section in its tabulation window frmMedGrid and keeps both in a data
// file. The medical gas flow calculator (frmMEDADD) writes its total into Text17 and presses
// "Calculate" here with an Enter key stroke.

#include "framework/ToolWindow.h"
#include "tools/medgas/MedSizerRecord.h"
#include "tools/medgas/logic/med_gas_sizing.h"

#include <memory>

namespace Ui {
class frmMed;
}
class frmMedGrid;
class QRadioButton;

class frmMed : public ToolWindow {
    Q_OBJECT
  public:
    frmMed();
    ~frmMed() override;

    MedSizerRecord& record() { return record_; }

    // The gas whose option is selected (None when no option is).
    medgas::Gas selectedGas() const;

    // What the medical gas flow calculator hands over: the running total starts again; its
    // total goes into the panel's flow box; whether the option of `gas` is selected.
    void restartRunningTotal();
    void takeFlowCalculatorTotal(const QString& total);
    bool isGasSelected(medgas::Gas gas) const;
    // The calculator's "Clear All": section, total, size and velocity to 0, the tabulation's
    // rows and run number blank, then the section counter and the percentage to 0.
    void clearAllWork();

  private slots:
    void Command4_Click();  // Calculate
    void Command5_Click();  // Show Tabulation Form
    void Command1_Click();  // Clear/Reset
    void Command10_Click(); // Close Calc.
    void Command11_Click(); // Open Calc.
    void Command7_Click();  // Calculate flow for section
    void Command8_Click();  // Clear Calc.

  private:
    // Relabels the window for the gas just selected.
    void gasSelected(medgas::Gas gas);
    // The manual flow rows (additional gas flow and use factor), shown while the flow
    // calculator panel is closed.
    void showManualRows(bool shown);
    // A file of the WAGD state stores no gas; it comes back as WAGD.
    void restoreUnstoredGas();

    static frmMedGrid* grid();
    // The medical gas flow calculator window: whether it is on screen (without creating it),
    // and showing it.
    static bool flowCalculatorVisible();
    static void showFlowCalculator();

    std::unique_ptr<Ui::frmMed> ui;
    MedSizerRecord record_;
};
