// The standard buttons of every window (Help, Calculator, Print, Close ALL), clicked with the
// mouse as a user does. Each window names its own buttons, help member and calculator paths,
// so they are listed here window by window; the fake platform records what each click did.
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/LayoutFiles.h"
#include "support/MouseClicks.h"
#include "support/WidgetHelpers.h"
#include "tools/checklists/frmElec.h"
#include "tools/checklists/frmHVAC.h"
#include "tools/demand/Usage.h"
#include "tools/demand/frmCooling.h"
#include "tools/demand/frmFixture.h"
#include "tools/demand/frmSoftner.h"
#include "tools/fuelgas/frmGas.h"
#include "tools/fuelgas/frmGasGrid.h"
#include "tools/heaters/frmheater.h"
#include "tools/heaters/frmkitchen2.h"
#include "tools/horsepower/frmHorsepower.h"
#include "tools/hotwater/Formmix.h"
#include "tools/hotwater/Volume.h"
#include "tools/hotwater/frmExpand.h"
#include "tools/hotwater/frmRecirc.h"
#include "tools/hotwater/frmcircuit.h"
#include "tools/hotwater/thermal.h"
#include "tools/medgas/frmMEDADD.h"
#include "tools/medgas/frmMed.h"
#include "tools/medgas/frmMedGrid.h"
#include "tools/pumps_fire/Street2.h"
#include "tools/pumps_fire/frmBooster3.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/pumps_fire/frmFireflow.h"
#include "tools/pumps_fire/frmStandpipe.h"
#include "tools/sanitary/frmLift.h"
#include "tools/sanitary/frmSanGrid.h"
#include "tools/sanitary/frmSump.h"
#include "tools/sanitary/frmsanSizer.h"
#include "tools/storm/FrmScupper.h"
#include "tools/storm/SiteSTorm.h"
#include "tools/storm/frmSITGrid.h"
#include "tools/storm/frmStmGrid.h"
#include "tools/storm/frmStorm2.h"
#include "tools/water/frmPSizer.h"
#include "tools/water/frmVelocity.h"
#include "tools/water/frmWtrGrid.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

// The calculator path lists, written out: most tools try the WINNT path before the WINDOWS
// path, the softener and kitchen heater the other way round, the standpipe a path of its own.
const QStringList kCalc = {"c:\\windows\\calc.exe", "c:\\WINNT\\SYSTEM32\\CALC.EXE",
                           "c:\\WINDOWS\\SYSTEM32\\CALC.EXE"};
// The same three paths as kCalc with the last two swapped.
const QStringList kCalcWindowsFirst = {"c:\\windows\\calc.exe", "c:\\WINDOWS\\SYSTEM32\\CALC.EXE",
                                       "c:\\WINNT\\SYSTEM32\\CALC.EXE"};
// Differs from kCalc only in its third path.
const QStringList kCalcStandpipe = {"c:\\windows\\calc.exe", "c:\\WINNT\\SYSTEM32\\CALC.EXE",
                                    "c:\\SYSTEM32\\CALC.EXE"};

// The help row for one window; a null button skips the whole help step.
struct Help {
    const char* button = nullptr; // none: the window has no Help button
    // Object name the registry finds the help window by.
    const char* member = nullptr; // the help window it shows
    const char* title = nullptr;
    // Object name of the second help page, opened by the help window's Command1; continueCaption
    // is that button's expected caption.
    const char* continued = nullptr; // the second page, where the help has one
    const char* continueCaption = nullptr;
};

struct Calculator {
    const char* button = nullptr; // none: the window has no Calculator button
    // Compared in full with the programs the fake tried; the default empty list is what is
    // expected where there is no button.
    QStringList paths;            // tried in this order
};

struct Print {
    const char* button = nullptr;
    // Compared in full with the fake's record after the single Print click.
    QStringList printed; // the windows printed by one click
};

// One row for each window; name is both the suffix of the test name and the object name the window
// must have.
struct StandardWindow {
    const char* name;
    std::function<QWidget*()> show;
    Help help;
    Calculator calculator;
    Print print;
    const char* closeAll = nullptr; // none: the window has no Close ALL button
};

// Failures name the window, not the bytes of its row.
void PrintTo(const StandardWindow& entry, std::ostream* os) {
    *os << entry.name;
}

// Wrapping the call defers making the window until the test runs, not when the static table is
// built.
template <class T> std::function<QWidget*()> showWindow() {
    return [] { return static_cast<QWidget*>(WindowRegistry::show<T>()); };
}

// For the usual case, in which one click prints only its own window.
Print prints(const char* button, const char* window) {
    return {button, {QString::fromLatin1(window)}};
}

// Built once on first call and shared by the parameterised suite and the table test at 955.
const std::vector<StandardWindow>& standardWindows() {
    static const std::vector<StandardWindow> table = {
        // checklists
        {"frmElec",
         showWindow<frmElec>(),
         {"Command6", "ETEXT", "Electrical Checklist Help Form"},
         {},
         prints("Command1", "frmElec"),
         "End"},
        {"frmHVAC",
         showWindow<frmHVAC>(),
         {"Command1", "MTEXT", "HVAC Checklist Help Form"},
         {},
         prints("cmdPrint", "frmHVAC"),
         "CmdCloseAll"},
        // demand
        {"Usage",
         showWindow<Usage>(),
         {},
         {"Command5", kCalc},
         prints("Command2", "Usage"),
         "Command3"},
        {"frmCooling",
         showWindow<frmCooling>(),
         {"Command5", "Cooltext", "Cooling Tower Water Demand Help Form"},
         {"Command6", kCalc},
         prints("Command3", "frmCooling"),
         "Command4"},
        {"frmFixture",
         showWindow<frmFixture>(),
         {"Command1", "Fixtext", "Project Fixture Counts Help Form"},
         {"Command2", kCalc},
         prints("cmdPrint_2", "frmFixture"),
         "cmdClose_3"},
        {"frmSoftner",
         showWindow<frmSoftner>(),
         {"Command6", "softtext", "Water Softener Help Form"},
         {"Command7", kCalcWindowsFirst},
         prints("Command2", "frmSoftner"),
         "Command3"},
        // fuel gas
        {"frmGas",
         showWindow<frmGas>(),
         {"Command6", "Gastext", "Gas Piping Sizer Help Form"},
         {"Command12", kCalc},
         prints("Command2", "frmGas"),
         "Command3"},
        {"frmGasGrid",
         showWindow<frmGasGrid>(),
         {},
         {},
         prints("Command1", "frmGasGrid"),
         "Command2"},
        // heaters
        {"frmheater",
         showWindow<frmheater>(),
         {"Command2", "Htrtext1", "General Building Hot Water Loads Help Form", "Htrtext2",
          "Continue"},
         {"Command5", kCalc},
         prints("cmdPrint_2", "frmheater"),
         "cmdClose_3"},
        {"frmkitchen2",
         showWindow<frmkitchen2>(),
         {"Command2", "Kittext1", "Kitchen Hot Water Loads Help Form", "Kittext2", "Continue"},
         {"Command5", kCalcWindowsFirst},
         prints("cmdPrint_2", "frmkitchen2"),
         "cmdClose_3"},
        // hot water
        {"Formmix",
         showWindow<Formmix>(),
         {"Command1", "mixtext", "Hot Water Mixing Valve Help Form"},
         {"Command2", kCalc},
         prints("cmdPrint_2", "Formmix"),
         "cmdClose_3"},
        {"Volume",
         showWindow<Volume>(),
         {},
         {"Command10", kCalc},
         prints("Command8", "Volume"),
         "Command3_0"},
        {"frmExpand",
         showWindow<frmExpand>(),
         {"Command1", "Lintext", "Linear Expansion Loop Sizer Help Form"},
         {"Command2", kCalc},
         prints("cmdPrint", "frmExpand"),
         "cmdClose"},
        {"frmRecirc",
         showWindow<frmRecirc>(),
         {"Command2", "Recirctext", "Hot Water Recirculation Pump Sizing Help Form", "Recirctext2",
          "Continued"},
         {"Command3", kCalc},
         prints("cmdPrint_2", "frmRecirc"),
         "cmdClose_3"},
        {"frmcircuit",
         showWindow<frmcircuit>(),
         {"Command5", "Complextext", "Complex Return Help Form"},
         {"Command6", kCalc},
         prints("Command4", "frmcircuit"),
         "Command3"},
        {"thermal",
         showWindow<thermal>(),
         {"Command2", "Thertext", "Thermal Expansion Tank Sizing Help  Form"},
         {"Command3", kCalc},
         prints("cmdPrint", "thermal"),
         "cmdClose"},
        // medical gas
        {"frmMEDADD",
         showWindow<frmMEDADD>(),
         {"Command3", "frmMedAddText", "Medical Gas Flow Help Form"},
         {"Command20", kCalc},
         prints("Command16", "frmMEDADD"),
         nullptr},
        {"frmMed",
         showWindow<frmMed>(),
         {"Command9", "Medtext1", "Medical Gases Pipe Sizer Help Form", "Medtext2", "Continue"},
         {"Command12", kCalc},
         prints("Command2", "frmMed"),
         "Command3"},
        {"frmMedGrid",
         showWindow<frmMedGrid>(),
         {},
         {},
         prints("Command1", "frmMedGrid"),
         "Command2"},
        // pumps and fire protection
        {"Street2",
         showWindow<Street2>(),
         {"Command1", "strtext", "Street Pressure Analysis Help Form", "strtext2", "Continue"},
         {"Command11", kCalc},
         prints("Command3", "Street2"),
         "Command4"},
        {"frmBooster3",
         showWindow<frmBooster3>(),
         {"Command1", "BOOSTTEXT", "Domestic Water Booster Pump Help", "Boosttext2", "Continue"},
         {"Command11", kCalc},
         prints("Command3", "frmBooster3"),
         "Command4"},
        {"frmFPump",
         showWindow<frmFPump>(),
         {"Command3", "Firetext", "Fire Booster Pump Sizing Help Form", "Firetext2", "Continue"},
         {"Command7", kCalc},
         prints("cmdPrint_2", "frmFPump"),
         "cmdClose_3"},
        {"frmFireflow",
         showWindow<frmFireflow>(),
         {"Command2", "Hydranttext", "Fire Hydrant Flow Analyis Help Form"},
         {"Command3", kCalc},
         prints("cmdPrint", "frmFireflow"),
         "cmdClose"},
        {"frmStandpipe",
         showWindow<frmStandpipe>(),
         {"Command5", "Standtext", "Standpipe Friction Loss Calculator Help Form"},
         {"Command6", kCalcStandpipe},
         prints("Command4", "frmStandpipe"),
         nullptr},
        // sanitary
        {"frmLift",
         showWindow<frmLift>(),
         {"Command2", "Sewgtext", "Sewage Lift Pump Help Form"},
         {"Command5", kCalc},
         prints("cmdPrint_2", "frmLift"),
         "cmdClose_3"},
        {"frmSump",
         showWindow<frmSump>(),
         {"Command2", "Sumptext", "Sump Pump Help Form"},
         {"Command5", kCalc},
         prints("cmdPrint_2", "frmSump"),
         "cmdClose_3"},
        {"frmsanSizer",
         showWindow<frmsanSizer>(),
         {"Command6", "Santext", "Sanitary Building Drain Sizer Help Form"},
         {"Command7", kCalc},
         prints("Command3", "frmsanSizer"),
         "Command4"},
        {"frmSanGrid",
         showWindow<frmSanGrid>(),
         {},
         {},
         prints("Command1", "frmSanGrid"),
         "Command2"},
        // shell
        {"frmHorsepower",
         showWindow<frmHorsepower>(),
         {},
         {},
         prints("Command2", "frmHorsepower"),
         "Command4"},
        // storm
        {"FrmScupper",
         showWindow<FrmScupper>(),
         {},
         {"Command1", kCalc},
         prints("cmdPrint", "FrmScupper"),
         "CmdCloseAll"},
        {"SiteSTorm",
         showWindow<SiteSTorm>(),
         {"Command6", "esttext", "Storm Sewer Pipe Sizer Form"},
         {"Command8", kCalc},
         prints("Command2", "SiteSTorm"),
         "Command3"},
        {"frmSITGrid",
         showWindow<frmSITGrid>(),
         {},
         {},
         prints("Command1", "frmSITGrid"),
         "Command2"},
        {"frmStorm2",
         showWindow<frmStorm2>(),
         {"Command6", "Rooftext", "Interior Roof Drainage Pipe Sizer Help Form"},
         {"Command9", kCalc},
         prints("Command2", "frmStorm2"),
         "Command3"},
        {"frmStmGrid",
         showWindow<frmStmGrid>(),
         {},
         {},
         prints("Command1", "frmStmGrid"),
         "Command2"},
        // water
        {"frmPSizer",
         showWindow<frmPSizer>(),
         {"Command6", "Szrtext", "Water Pipe Sizer Help Form"},
         {"Command7", kCalc},
         prints("Command3", "frmPSizer"),
         "Command4"},
        {"frmVelocity",
         showWindow<frmVelocity>(),
         {"Command4", "velocitytext", "Velocity/Friction Loss Help Form"},
         {},
         prints("Command6", "frmVelocity"),
         "Command5"},
        {"frmWtrGrid",
         showWindow<frmWtrGrid>(),
         {},
         {},
         prints("Command1", "frmWtrGrid"),
         "Command2"},
    };
    return table;
}

// Counts top-level widgets by object name whether shown or not, so a second hidden copy would
// still be counted.
int topLevelsNamed(const QString& name) {
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        count += top->objectName() == name;
    return count;
}

class StandardButtons : public ::testing::TestWithParam<StandardWindow> {};

TEST_P(StandardButtons, DoWhatTheirWindowSays) {
    const StandardWindow& entry = GetParam();
    // The checks compare the fake's whole records, so the test expects it to hold nothing from
    // before this window was shown.
    FakePlatform& fake = fakePlatform();
    QWidget* w = entry.show();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The name must match, because the rows and the registry find windows by object name.
    EXPECT_EQ(w->objectName(), entry.name);

    // Print prints the window and ends nothing.
    mouse::click(w, entry.print.button);
    // After one click the printed list is exactly the row's list, for example {"frmElec"}.
    EXPECT_EQ(fake.printed, entry.print.printed);
    // endCount stays 0, so printing did not end the program.
    EXPECT_EQ(fake.endCount, 0);
    EXPECT_TRUE(w->isVisible());

    if (entry.help.button) {
        mouse::click(w, entry.help.button);
        // The help window is found by its member name, not taken from the click.
        QWidget* help = WindowRegistry::find(entry.help.member);
        ASSERT_NE(help, nullptr) << entry.help.member << " not shown";
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->windowTitle(), entry.help.title);
        EXPECT_TRUE(w->isVisible());
        // A second click brings back the same help, not a second one.
        mouse::click(w, entry.help.button);
        EXPECT_EQ(WindowRegistry::find(entry.help.member), help);
        // One top-level widget of that name, so the second click did not build another.
        EXPECT_EQ(topLevelsNamed(entry.help.member), 1);

        if (entry.help.continued) {
            EXPECT_EQ(ui::text(help, "Command1"), entry.help.continueCaption);
            // Clicked twice, so the second page must also come up only once.
            mouse::click(help, "Command1");
            mouse::click(help, "Command1");
            QWidget* second = WindowRegistry::find(entry.help.continued);
            ASSERT_NE(second, nullptr) << entry.help.continued << " not shown";
            EXPECT_TRUE(second->isVisible());
            // The first help page stays open while the second is shown.
            EXPECT_TRUE(help->isVisible());
            EXPECT_EQ(topLevelsNamed(entry.help.continued), 1);
        }
    }

    // Rows without a Calculator button skip the click and still expect an empty list, so no
    // earlier step such as Print or Help may have tried a program.
    if (entry.calculator.button) mouse::click(w, entry.calculator.button);
    EXPECT_EQ(fake.triedPrograms, entry.calculator.paths);

    // frmMEDADD and frmStandpipe have no Close ALL, so their runs end without an end count.
    if (entry.closeAll) {
        EXPECT_EQ(fake.endCount, 0);
        mouse::click(w, entry.closeAll);
        // One click counts exactly one end.
        EXPECT_EQ(fake.endCount, 1);
    }
    // Checked again after every click, so Help, Calculator and Close ALL printed nothing more.
    EXPECT_EQ(fake.printed, entry.print.printed); // nothing else printed
    // The fake must have recorded no message box over the whole sequence.
    EXPECT_TRUE(fake.messages.isEmpty());
}

// Each instance is named after its window, so a failing test names the window it ran on.
INSTANTIATE_TEST_SUITE_P(EveryWindow, StandardButtons, ::testing::ValuesIn(standardWindows()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every layout with a Help, Calculator or Close ALL button is in the table above.
TEST(StandardButtonsTable, NamesEveryWindowWithStandardButtons) {
    QSet<QString> listed;
    for (const StandardWindow& entry : standardWindows())
        listed.insert(QString::fromLatin1(entry.name));
    // Matches a Help, Calculator or Close ALL caption inside a layout's string element; Print is
    // not in the pattern, so a layout whose only standard button is Print is not required to be
    // listed.
    const QRegularExpression standard(
        QStringLiteral("<string>\\s*(Help|Calculator|Close ALL)\\s*</string>"));
    layouts::expectListed(QStringLiteral(TAMSU_SOURCE_DIR), standard, listed, "standard buttons");
}

} // namespace
