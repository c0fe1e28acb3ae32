#pragma once
// The water pipe sizer: sizes a domestic water run section by section in type "L" copper,
// logs each section in the tabulation window frmWtrGrid, and keeps the job in a data file.
// The fixture-unit adder at the right comes into view when the window is widened.

#include "framework/ToolWindow.h"
#include "tools/water/PipeSizerRecord.h"

#include <memory>

namespace water {
struct AdderButton;
}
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
    void Command5_Click(); // Show Tabulation Form
    void Command8_Click(); // Open Adder / Close Adder

  private:
    // Adds the SFU of the adder's `fixture` to the new-units box.
    void addFixture(const water::AdderButton& fixture);
    // Sets the window's outer width (border included, the border as the layout reckons it), in
    // twips.
    void setOuterWidth(int twips);

    std::unique_ptr<Ui::frmPSizer> ui;
    PipeSizerRecord record_;
};
