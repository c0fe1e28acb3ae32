#pragma once
// The water pipe sizer: sizes a domestic water run section by section in type "L" copper,
// logs each section in the tabulation window frmWtrGrid, and keeps the job in a data file.
// The fixture-unit adder at the right comes into view when the window is widened.

#include "framework/ToolWindow.h"
#include "tools/water/PipeSizerRecord.h"

#include <memory>

namespace Ui {
class frmPSizer;
}

class frmPSizer : public ToolWindow {
    Q_OBJECT
  public:
    frmPSizer();
    ~frmPSizer() override;

    PipeSizerRecord& record() { return record_; }

  private slots:
    void Command1_Click(); // Calculate
    void Command2_Click(); // Clear
    void Command3_Click(); // Print
    void Command4_Click(); // Close ALL
    void Command5_Click(); // Show Tabulation Form
    void Command6_Click(); // Help
    void Command7_Click(); // Calculator
    void Command8_Click(); // Open Adder / Close Adder
    void Open_Click();
    void SaveAs_Click();

    // The fixture-unit adder buttons.
    void Command9_Click();
    void Command10_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void Command19_Click();
    void Command20_Click();
    void Command21_Click();
    void Command22_Click();
    void Command23_Click();
    void Command24_Click();
    void Command25_Click();
    void Command26_Click();
    void Command27_Click();
    void Command28_Click();
    void Command29_Click();
    void Command30_Click();
    void Command31_Click();

  private:
    // Adds the SFU of the adder button `control` to the new-units box.
    void addFixture(const char* control);
    // Sets the window's outer width (border included), in twips.
    void setOuterWidth(int twips);

    std::unique_ptr<Ui::frmPSizer> ui;
    PipeSizerRecord record_;
};
