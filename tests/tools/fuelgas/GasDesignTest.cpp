// The designed controls of the gas piping sizer and its tabulation window: every named
// control exists with its kind and its caption or starting text, exactly as written.
#include "tools/fuelgas/frmGas.h"

#include "framework/WindowRegistry.h"
#include "support/LayoutCheck.h"
#include "support/WidgetHelpers.h"
#include "tools/fuelgas/frmGasGrid.h"

#include <gtest/gtest.h>

namespace {

using layout::expectDesigned;

// Each triple names the widget class, the object name and its exact caption or starting text, so
// leading spaces (Option1), a single space (Text15) and the combo's starting "20" all count.
TEST(GasDesign, SizerControlsAndCaptions) {
    // The window is fetched through the registry, so the check sees the controls as the window
    // builds them.
    expectDesigned(WindowRegistry::get<frmGas>(),
                   {
                       {"QGroupBox", "Frame2", "Pressure range"},
                       {"QGroupBox", "Frame5", "Flow Units"},
                       {"QGroupBox", "Frame3", "Input"},
                       {"QGroupBox", "Frame4_0", "Results"},
                       {"QLabel", "Label9_1", "Compressed Gas Calculator"},
                       {"QRadioButton", "Option1", " Low pressure gas (7\" - 28\" W.C.)"},
                       {"QRadioButton", "Option2", "High pressure gas"},
                       {"QRadioButton", "Option5", "Cubic Ft. per Minute (CFM)"},
                       {"QRadioButton", "Option6", "Cubic Ft. per Hour (CFH)"},
                       {"QLabel", "Label4", "Longest Run of Piping:"},
                       {"QLabel", "Label11", "Feet (Actual)"},
                       {"QLabel", "Label6", "Allowance for Fittings:"},
                       {"QComboBox", "Combo1", "20"},
                       {"QLabel", "Label12", "Percent"},
                       {"QLabel", "Label7", "Max. Pressure Drop:"},
                       {"QLabel", "Label13", "Inches W.C."},
                       {"QLabel", "Label8", "Specific Gravity:"},
                       {"QLabel", "Label16", "Dimensionless"},
                       {"QLabel", "Label22", "Regulator Outlet Pressure"},
                       {"QLineEdit", "Text15", " "},
                       {"QLabel", "Label23", "P.S.I.G."},
                       {"QLabel", "Label9_0", "New Gas Load on Section:"},
                       {"QLabel", "Label14", "Cubic Feet per Hour"},
                       {"QLabel", "Label24", "Piping Material: "},
                       {"QRadioButton", "Option3", "Steel"},
                       {"QRadioButton", "Option4", "Copper/plastic"},
                       {"QLabel", "Label25", "Maximum Velocity:"},
                       {"QLineEdit", "Text3", "12000"},
                       {"QLabel", "Label26", "Feet per Minute"},
                       {"QLabel", "Label17", "Section No. :"},
                       {"QLabel", "Label18", "Total Flow in Section:"},
                       {"QLabel", "Label20", "Cubic Feet per Hour"},
                       {"QLabel", "Label19", "Required Pipe Size:"},
                       {"QLabel", "Label21", "Inches"},
                       {"QLabel", "Label1", "Percent Loaded:"},
                       {"QLabel", "Label2", "%"},
                       {"QLabel", "Label15", "Velocity:"},
                       {"QLabel", "Label10", "Feet per Minute"},
                       {"QPushButton", "Command6", "Help"},
                       {"QPushButton", "Command1", "Clear"},
                       {"QPushButton", "Command12", "Calculator"},
                       {"QPushButton", "Command2", "Print"},
                       {"QPushButton", "Command3", "Close ALL"},
                       {"QPushButton", "cmdOpen", "Open"},
                       {"QPushButton", "cmdSave", "SaveAs"},
                       {"QPushButton", "Command5", "Show Tabulation Form"},
                       {"QPushButton", "Command4", "Calculate"},
                   });
}

// The tabulation window holds four project information boxes that start as one space, with Print
// and Close ALL beside them.
TEST(GasDesign, TabulationControlsAndCaptions) {
    frmGasGrid* grid = WindowRegistry::get<frmGasGrid>();
    expectDesigned(grid, {
                             {"QGroupBox", "Frame1", "Project Information"},
                             {"QLabel", "Label1", "Date:"},
                             {"QLineEdit", "Text1", " "},
                             {"QLabel", "Label2", "Project Name:"},
                             {"QLineEdit", "TEXT2", " "},
                             {"QLabel", "Label3", "Project Number:"},
                             {"QLineEdit", "Text3_0", " "},
                             {"QLabel", "Label4", "Pipe Route Number:"},
                             {"QLineEdit", "Text4", " "},
                             {"QPushButton", "Command1", "Print"},
                             {"QPushButton", "Command2", "Close ALL"},
                         });
    // 30 rows give one heading row plus 29 rows of sections, matching the 29 rows per column that
    // the data file stores; the 5 columns are Section, New Flow, Tot.Flow, Pipe Size and % Loaded.
    EXPECT_EQ(grid->table()->Rows(), 30);
    EXPECT_EQ(grid->table()->Cols(), 5);
}

} // namespace
