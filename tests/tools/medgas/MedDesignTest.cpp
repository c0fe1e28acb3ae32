// The designed controls of the medical gas windows: every named control exists with its
// kind and its caption or starting text, exactly as written (misspellings and blanks
// included).
#include "framework/HelpWindow.h"
#include "framework/WindowRegistry.h"
#include "support/LayoutCheck.h"
#include "support/WidgetHelpers.h"
#include "tools/common/HelpPages.h"
#include "tools/medgas/GasFlowChart.h"
#include "tools/medgas/frmMEDADD.h"
#include "tools/medgas/frmMed.h"
#include "tools/medgas/frmMedGrid.h"

#include <gtest/gtest.h>

namespace {

using layout::expectDesigned;

// Checks the pipe sizer window: seven gas options, the input labels with their units, the results
// and flow calculator frames and every command button. Captions keep their trailing spaces, as in
// "Regulator Outlet Pressure: " and "Additional Gas Flow:  ", and must match with them.
TEST(MedDesign, PipeSizerControlsAndCaptions) {
    // Each entry gives the widget class, the object name within the window passed first and the
    // caption or starting text. Names such as Command1 and Text8 recur in other windows, so each
    // list holds only for its own window.
    expectDesigned(WindowRegistry::get<frmMed>(),
                   {
                       {"QGroupBox", "Frame2", "Medical Gas Selection"},
                       {"QRadioButton", "Option2", "Oxygen (LPM)"},
                       {"QRadioButton", "Option3", "Compressed Air (SCFM)"},
                       {"QRadioButton", "Option4", "Nitrogen (SCFM)"},
                       {"QRadioButton", "Option5", "Nitrous Oxide (LPM)"},
                       {"QRadioButton", "Option6", "Carbon Dioxide (SCFM)"},
                       {"QRadioButton", "Option1", "Vacuum/WAGD (SCFM)"},
                       {"QRadioButton", "Option7", "WAGD (SCFM)"},
                       {"QGroupBox", "Frame3", "Input"},
                       {"QLabel", "Label4", "Longest Run of Piping"},
                       {"QLabel", "Label11", "Feet (Actual)"},
                       {"QLabel", "Label6", "Allowance for Fittings:"},
                       {"QLabel", "Label12", "Percent"},
                       {"QLabel", "Label7", "Maximum Pressure Loss:"},
                       {"QLabel", "Label13_0", "P.S.I."},
                       {"QLabel", "Label22", "Regulator Outlet Pressure: "},
                       {"QLabel", "Label13_1", "P.S.I.G."},
                       {"QLabel", "Label9_0", "Additional Gas Flow:  "},
                       {"QLineEdit", "Text8", ""},
                       {"QLabel", "Label14", "LPM or SCFM"},
                       {"QLabel", "Label8", "Simultaneous Use Factor:  "},
                       {"QLabel", "Label16_0", "Percent"},
                       {"QGroupBox", "Frame4_0", "Results"},
                       {"QLabel", "Label17", "Section No. :"},
                       {"QLabel", "Label18", "Total Flow in Section:"},
                       {"QLabel", "Label19", "Required Pipe Size:"},
                       {"QLabel", "Label21", "Inches"},
                       {"QLabel", "Label1", "Velocity:"},
                       {"QLabel", "Label2", "FPM"},
                       {"QLabel", "Label3", "Percent Loaded:"},
                       {"QLabel", "Label10", "%"},
                       {"QGroupBox", "Frame5", "Flow Calculator"},
                       {"QLabel", "Label15", "Outlets:"},
                       {"QLabel", "Label23", "Flow / Outlet:"},
                       {"QLabel", "Label24", "U.Factor: (Percent)"},
                       {"QLabel", "Label25", "Total "},
                       {"QPushButton", "Command7", "Calculate flow for section"},
                       {"QPushButton", "Command8", "Clear Calc."},
                       {"QPushButton", "Command4", "Calculate"},
                       {"QPushButton", "Command5", "Show Tabulation Form"},
                       {"QPushButton", "Command1", "Clear/Reset"},
                       {"QPushButton", "Command2", "Print"},
                       {"QPushButton", "Command3", "Close ALL"},
                       {"QPushButton", "Command9", "Help"},
                       {"QPushButton", "Command12", "Calculator"},
                       {"QPushButton", "Command13", "Flow Calc."},
                       {"QPushButton", "Command10", "Close Calc."},
                       {"QPushButton", "Command11", "Open Calc."},
                       {"QPushButton", "Open", "Open"},
                       {"QPushButton", "SaveAs", "SaveAs"},
                   });
}

// In the tabulation window the text boxes start with a single space, not an empty text, so an
// entry of "" for them would fail; Frame4 is the one frame with an empty caption.
TEST(MedDesign, TabulationControlsAndCaptions) {
    // TEXT2 is spelled in capitals here while its neighbours are Text1 and Text3_0, and the check
    // needs the name exactly as given.
    expectDesigned(WindowRegistry::get<frmMedGrid>(),
                   {
                       {"QGroupBox", "Frame4", ""},
                       {"QGroupBox", "Frame1", "Project Information"},
                       {"QLabel", "Label1", "Date:"},
                       {"QLineEdit", "Text1", " "},
                       {"QLabel", "Label2", "Project Name:"},
                       {"QLineEdit", "TEXT2", " "},
                       {"QLabel", "Label3", "Project Number:"},
                       {"QLineEdit", "Text3_0", " "},
                       {"QLineEdit", "Text4", " "},
                       {"QLineEdit", "Text5", " "},
                       {"QPushButton", "Command1", "Print"},
                       {"QPushButton", "Command2", "Close ALL"},
                   });
    // Image2 is checked only for being present: findChild<QWidget*> matches any widget class, and
    // no caption is compared.
    EXPECT_NE(WindowRegistry::get<frmMedGrid>()->findChild<QWidget*>("Image2"), nullptr);
}

// Checks the flow calculator window, whose captions keep their misspellings ("Catagory", "Projet
// Number:") and the uneven adder captions "+ 1", "+5" and "+ 5".
TEST(MedDesign, FlowCalculatorControlsAndCaptions) {
    expectDesigned(WindowRegistry::get<frmMEDADD>(),
                   {
                       {"QGroupBox", "Frame1", "Gas Type"},
                       {"QRadioButton", "Option1", "Oxygen"},
                       {"QRadioButton", "Option2", "Med. Air"},
                       {"QRadioButton", "Option3", "Med. Vacuum/WAGD"},
                       {"QRadioButton", "Option4", "Nitrous Oxide"},
                       {"QRadioButton", "Option5", "Nitrogen"},
                       {"QRadioButton", "Option6", "Carbon Dioxide"},
                       {"QRadioButton", "Option10", "WAGD"},
                       {"QGroupBox", "Frame2", "Flow Calculator"},
                       {"QLabel", "Label18", "Catagory"},
                       {"QLabel", "Label1", "\"A\""},
                       {"QLabel", "Label2", "\"B\""},
                       {"QLabel", "Label3", "\"C\" "},
                       {"QLabel", "Label4", "\"D\" "},
                       {"QLabel", "Label5", "\"E\" "},
                       {"QLabel", "Label8", "Adder Buttons"},
                       {"QPushButton", "Command5", "+ 1"},
                       {"QPushButton", "Command6", "+5"},
                       {"QPushButton", "Command7", "+ 1"},
                       {"QPushButton", "Command8", "+ 5"},
                       {"QPushButton", "Command9", "+ 1"},
                       {"QPushButton", "Command10", "+ 5"},
                       {"QPushButton", "Command11", "+ 1"},
                       {"QPushButton", "Command12", "+ 5"},
                       {"QPushButton", "Command13", "+ 1"},
                       {"QPushButton", "Command14", "+5"},
                       {"QLabel", "Label17", "Ventilators:"},
                       {"QPushButton", "Command17", "+1"},
                       {"QPushButton", "Command18", "+5"},
                       {"QLabel", "Label10", "Operating Rm. Flow:"},
                       {"QComboBox", "Combo1", "3.5"},
                       {"QLabel", "Label11", "SCFM"},
                       {"QPushButton", "Command1", "Calculate Flow/Transfer Results"},
                       {"QPushButton", "Command15", "Get Chart"},
                       {"QPushButton", "Command16", "Print"},
                       {"QPushButton", "Command19", "Med Pipe Sizer"},
                       {"QPushButton", "Command2", " Clear All"},
                       {"QPushButton", "Command4", "Clear Inputs"},
                       {"QPushButton", "Command20", "Calculator"},
                       {"QPushButton", "Command3", "Help"},
                       {"QPushButton", "cmdOpen", "Open"},
                       {"QPushButton", "CmdSaveAs", "SaveAs"},
                       {"QGroupBox", "Frame5", "Satisfactory Performance Probability"},
                       {"QRadioButton", "Option7", "95%"},
                       {"QRadioButton", "Option8", "97.5%"},
                       {"QRadioButton", "Option9", "99%"},
                       {"QGroupBox", "Frame3", "Results"},
                       {"QLabel", "Label6", "Total Flow:"},
                       {"QLineEdit", "Text6", ""},
                       {"QLabel", "Label7", ""},
                       {"QGroupBox", "Frame6", "Job Information"},
                       {"QLabel", "Label12", "Date:"},
                       {"QLineEdit", "Text7", ""},
                       {"QLabel", "Label13_0", "Projet Number:"},
                       {"QLineEdit", "Text8", ""},
                       {"QLabel", "Label14", "Project Name:"},
                       {"QLineEdit", "Text9", ""},
                       {"QLabel", "Label15", "Pump Label:"},
                       {"QLineEdit", "Text10", " "},
                       {"QLabel", "Label16", "Run no. "},
                       {"QLineEdit", "Text11", ""},
                   });
    // If Combo1 is missing or not a combo box, the combo guard in the loop leaves the list empty,
    // so the comparison below fails without dereferencing a null pointer.
    const auto* combo = ui::child<QComboBox>(WindowRegistry::get<frmMEDADD>(), "Combo1");
    QStringList entries;
    for (int i = 0; combo && i < combo->count(); ++i)
        entries << combo->itemText(i);
    // Eleven entries from 1.0 to 6.0 in steps of 0.5, each with one decimal, so "1" in place of
    // "1.0" would not match; the starting text 3.5 is the sixth entry.
    EXPECT_EQ(entries, (QStringList{"1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0",
                                    "5.5", "6.0"}));
}

// Checks the seven gas flow chart windows, then the two-page help for the pipe sizer.
TEST(MedDesign, ChartAndHelpButtons) {
    for (QWidget* chart : std::initializer_list<QWidget*>{
             WindowRegistry::get<OXYGASFLOW>(), WindowRegistry::get<AirGasFlow>(),
             WindowRegistry::get<VacGasFlow>(), WindowRegistry::get<NitroxGasFlow>(),
             WindowRegistry::get<NitrogenGasFlow>(), WindowRegistry::get<CarbonGasFlow>(),
             WindowRegistry::get<WAGDGasFlow>()}) {
        // All seven charts share one title, so the object name in the trace tells which chart
        // failed.
        SCOPED_TRACE(chart->objectName().toStdString());
        EXPECT_EQ(chart->windowTitle(), "Medical Gas Flow Chart");
        // Each chart is checked for its Print button only.
        expectDesigned(chart, {{"QPushButton", "Command1", "Print"}});
    }
    // Opens the first help page, which is then looked up in the registry by its object name
    // Medtext1.
    showHelp(help::Medtext1);
    QWidget* help = WindowRegistry::find(QStringLiteral("Medtext1"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Medical Gases Pipe Sizer Help Form");
    expectDesigned(help, {{"QPushButton", "Command1", "Continue"}});
    // Clicking Continue must bring up the second page, Medtext2, while the first page stays
    // visible beside it.
    ui::click(help, "Command1");
    QWidget* page2 = WindowRegistry::find(QStringLiteral("Medtext2"));
    ASSERT_NE(page2, nullptr);
    EXPECT_TRUE(page2->isVisible());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(page2->windowTitle(), "Medical Gases Pipe Sizer Help Form (continued)");
}

} // namespace
