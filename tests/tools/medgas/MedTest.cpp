// The medical gases pipe sizer window: Calculate and its log, the gas options, the flow
// calculator panel, Clear/Reset and the tabulation.
#include "tools/medgas/frmMed.h"

#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/MouseClicks.h"
#include "support/WidgetHelpers.h"
#include "tools/medgas/frmMEDADD.h"
#include "tools/medgas/frmMedGrid.h"
#include "wayin/frmTAMSU.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using ui::click;
using ui::setText;
using ui::text;

const QStringList kHeadings = {"Section", "New Flow", "Tot.Flow", "Pipe Size", "% Loaded"};

// Every helper below goes through this, and the Stops test calls it right after destroyAll, so
// each case relies on get handing back a usable window where find would give null.
frmMed* sizer() {
    return WindowRegistry::get<frmMed>();
}
frmMedGrid* grid() {
    return WindowRegistry::get<frmMedGrid>();
}
// Reads the five cells of one log row as strings, so a whole row can be compared in one
// expectation.
QStringList rowOf(int row) {
    return ui::rowOf(grid()->table(), row);
}
bool shown(const char* name) {
    return ui::shown(sizer(), QString::fromLatin1(name));
}

// The worked vacuum job: 150 ft, 20 % fittings, 2 in. Hg loss at a 15 in. Hg setting.
void typeVacuumJob() {
    // Option1 is the vacuum gas (see the relabel cases); Text4 is the run length, Text6 the
    // allowed loss and Text15 the pressure setting.
    click(sizer(), "Option1");
    setText(sizer(), "Text4", "150");
    setText(sizer(), "Text6", "2");
    setText(sizer(), "Text15", "15");
}

// Oxygen at 50 psig with a 5 psi loss over 200 ft.
void typeOxygenJob() {
    setText(sizer(), "Text4", "200");
    setText(sizer(), "Text6", "5");
    setText(sizer(), "Text15", "50");
}

// A new flow through the flow calculator panel, then Calculate.
void calculate(const QString& flow) {
    // Text17 holds the new flow that Calculate (Command4) reads; a successful Calculate blanks it
    // back to " ".
    setText(sizer(), "Text17", flow);
    click(sizer(), "Command4");
}

// Results as the sizer shows them: section, total, size, velocity, percent, running total,
// counter.
QStringList results() {
    QStringList out;
    // Order matters: index 3 is the velocity (Text1), which the Stops test overwrites from its
    // snapshot before comparing.
    for (const char* box : {"Text10", "Text11", "Text12", "Text1", "Text18", "Text13", "Text14"})
        out += text(sizer(), box);
    return out;
}

TEST(MedWindow, StartsAsDesignedAndTheLauncherShowsIt) {
    auto* launcher = WindowRegistry::show<frmTAMSU>();
    ASSERT_TRUE(ui::child(launcher, "Command2") && ui::child(launcher, "Command2")->isEnabled());
    mouse::click(launcher, "Command2");
    frmMed* w = WindowRegistry::find<frmMed>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Medical Gases Pipe Sizer");
    EXPECT_EQ(text(w, "Label100_1"), "  Medical Gases Pipe Calculator");
    EXPECT_TRUE(ui::checked(w, "Option2"));
    EXPECT_EQ(w->selectedGas(), medgas::Gas::Oxygen);
    // The box shows 20 while the list's first entry is 25, so the shown text is checked apart from
    // the four list items.
    EXPECT_EQ(text(w, "Combo1"), "20");
    auto* combo = ui::child<QComboBox>(w, "Combo1");
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(0), "25");
    EXPECT_EQ(combo->itemText(3), "50");
    // Blank inputs hold a single space rather than an empty string, and the stop messages treat
    // that as missing input.
    for (const char* box : {"Text4", "Text6", "Text15", "Text7", "Text9", "Text16", "Text17"})
        EXPECT_EQ(text(w, box), " ") << box;
    for (const char* box : {"Text13", "Text14", "Text22", "Text19", "Text20", "Text21", "Text10",
                            "Text11", "Text12", "Text18"})
        EXPECT_EQ(text(w, box), "0") << box;
    // Velocity alone starts as " 0" with a leading space; every other result starts as "0".
    EXPECT_EQ(text(w, "Text1"), " 0");
    EXPECT_EQ(text(w, "Text8"), "");
    EXPECT_EQ(text(w, "Text5"), "100");
    EXPECT_EQ(text(w, "Label20_0"), "");
    EXPECT_EQ(text(w, "Label13_0"), "P.S.I.");
    EXPECT_EQ(text(w, "Label13_1"), "P.S.I.G.");
    EXPECT_EQ(text(w, "Label22"), "Regulator Outlet Pressure: ");
    EXPECT_EQ(text(w, "Label23"), "Flow / Outlet:");
    for (const char* on : {"Frame5", "Command10", "Command12", "Label10"})
        EXPECT_TRUE(shown(on)) << on;
    for (const char* off :
         {"Command11", "Label9_0", "Text8", "Label14", "Label8", "Text5", "Label16_0", "Text13",
          "Text14", "Text22", "Text19", "Text20", "Text21"})
        EXPECT_FALSE(shown(off)) << off;
    // Command4 is the default button, which is what lets Return in a box run Calculate in the
    // Enter tests.
    EXPECT_EQ(w->defaultButton(), ui::child<QPushButton>(w, "Command4"));
    // Opening the sizer does not create the log grid; the first logged section or Command5 does.
    EXPECT_EQ(WindowRegistry::find<frmMedGrid>(), nullptr);
}

TEST(MedCalculate, VacuumSectionWritesResultsAndLogsRowOne) {
    typeVacuumJob();
    // Text22 is preset so the test can see that a successful Calculate resets it to "0".
    setText(sizer(), "Text22", "300");
    calculate("300");
    // Vacuum worked numbers: 300 SCFM sizes to a 6 in. pipe at velocity 4039 and 80.78 % loaded;
    // running total 300, counter 1.
    EXPECT_EQ(results(), (QStringList{"1", "300", "6", "4039", "80.78", "300", "1"}));
    EXPECT_EQ(text(sizer(), "Label20_0"), "SCFM");
    EXPECT_EQ(text(sizer(), "Text17"), " ");
    EXPECT_EQ(text(sizer(), "Text22"), "0");
    EXPECT_EQ(text(sizer(), "Text8"), " ");
    // Row 0 receives the headings only once a section is logged; row 1 gets section, new flow,
    // total, size and percent.
    EXPECT_EQ(rowOf(0), kHeadings);
    EXPECT_EQ(rowOf(1), (QStringList{"1", "300", "300", "6", "80.78"}));
    EXPECT_FALSE(grid()->isVisible()); // Calculate never shows the log

    // A second section adds to the running total; the panel being closed, the manual flow
    // times the use factor is the new flow.
    click(sizer(), "Command10");
    // With the panel closed by Command10, Text8 is the manual flow and Text5 the use factor in
    // percent: 100 × 50 % = 50 new flow, taking the total from 300 to 350.
    setText(sizer(), "Text8", "100");
    setText(sizer(), "Text5", "50");
    click(sizer(), "Command4");
    EXPECT_EQ(rowOf(2), (QStringList{"2", "50", "350", "6", "94.25"}));
    EXPECT_EQ(text(sizer(), "Text14"), "2");
    // No message box was raised by either section.
    EXPECT_TRUE(fakePlatform().messageTexts().isEmpty());
}

TEST(MedCalculate, OxygenTotalStaysInLitres) {
    typeOxygenJob();
    calculate("283.2");
    // The oxygen total is shown as typed (283.2) in LPM, not converted, sizing to 0.75 in. at
    // 50.72 %.
    EXPECT_EQ(results(), (QStringList{"1", "283.2", "0.75", "703", "50.72", "283.2", "1"}));
    EXPECT_EQ(text(sizer(), "Label20_0"), "LPM");
}

// The stops: what each leaves and what it changes.
TEST(MedCalculate, StopsChangeOnlyWhatTheyMust) {
    struct Case {
        const char* name;
        std::function<void()> type;
        QString message;
        // Each stop either leaves Text17 as typed or blanks it; these three fields record which.
        QString text17;   // after the press; "5" was typed
        QString text22;   // "7" before the press
        QString velocity; // Text1 " 0" before the press
    };
    const Case cases[] = {
        {"blank run",
         [] {
             typeOxygenJob();
             setText(sizer(), "Text4", " ");
         },
         "YOU MUST FIRST ENTER INPUT INFORMATION!", " ", "7", " 0"},
        {"blank regulator with reversed loss",
         [] {
             // Loss 80 above an empty setting: the blank-input check is reported, not the reversal
             // message.
             typeOxygenJob();
             setText(sizer(), "Text6", "80");
             setText(sizer(), "Text15", "");
         },
         "YOU MUST FIRST ENTER INPUT INFORMATION!", " ", "7", " 0"},
        {"reversed pressures",
         [] {
             typeOxygenJob();
             // A 60 psi loss against a 50 psig setting is refused; only this stop keeps the typed
             // "5" in Text17.
             setText(sizer(), "Text6", "60");
         },
         "PLEASE REVERSE THE PRESSURE DROP AND REGULATOR OUTLET PRESSURES!", "5", "7", " 0"},
        {"vacuum too fast at 12 inches",
         [] {
             typeVacuumJob();
             // This range stop still leaves its computed velocity 14812 in Text1, while the
             // diameter stop below leaves " 0"; both reset Text22 to "0".
             setText(sizer(), "Text4", "400");
             setText(sizer(), "Text17", "4000");
         },
         "You have exceeded the range of this program!", " ", "0", "14812"},
        {"diameter above 12 inches",
         [] {
             typeVacuumJob();
             setText(sizer(), "Text4", "1000");
             setText(sizer(), "Text17", "2500");
         },
         "You have exceeded the range of this program!", " ", "0", " 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh windows and an empty message record, so counts and messages
        // belong to this case only.
        WindowRegistry::destroyAll();
        fakePlatform().reset();
        // Nonblank seeds let the case show which of the two boxes a stop clears.
        setText(sizer(), "Text17", "5");
        setText(sizer(), "Text22", "7");
        c.type();
        const QStringList before = results();
        click(sizer(), "Command4");
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList{c.message});
        EXPECT_EQ(text(sizer(), "Text17"), c.text17);
        EXPECT_EQ(text(sizer(), "Text22"), c.text22);
        EXPECT_EQ(text(sizer(), "Text1"), c.velocity);
        QStringList after = results();
        // Velocity is excluded here because one range case writes it before stopping.
        after[3] = before[3]; // the velocity, checked above
        EXPECT_EQ(after, before);
        // No stop creates the log grid.
        EXPECT_EQ(WindowRegistry::find<frmMedGrid>(), nullptr);
        // The same inputs again give the same message again.
        c.type();
        click(sizer(), "Command4");
        // The message is not shown once only; repeating the same inputs records a second one.
        EXPECT_EQ(fakePlatform().messageTexts().size(), 2);
    }
}

TEST(MedCalculate, FullTabulationWarnsButStillSizes) {
    typeVacuumJob();
    // Counter 28 makes this section land in row 29, the last of the grid's 30 rows (0 to 29).
    setText(sizer(), "Text14", "28");
    calculate("300");
    EXPECT_EQ(rowOf(29), (QStringList{"29", "300", "300", "6", "80.78"}));
    EXPECT_EQ(text(sizer(), "Text14"), "29");
    EXPECT_TRUE(fakePlatform().messageTexts().isEmpty());

    calculate("10");
    // With the grid full, the section is still sized (section 2, total 310) and Text17 is blanked,
    // but the counter stays 29 and row 29 keeps the earlier section.
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList{"Out of space, save results and proceed"});
    EXPECT_EQ(text(sizer(), "Text14"), "29");
    EXPECT_EQ(text(sizer(), "Text10"), "2");
    EXPECT_EQ(text(sizer(), "Text13"), "310");
    EXPECT_EQ(rowOf(29), (QStringList{"29", "300", "300", "6", "80.78"}));
    EXPECT_EQ(text(sizer(), "Text17"), " ");

    // A counter beyond the grid (only a data file holds one): no row, no message.
    setText(sizer(), "Text14", "40");
    // Counter 40 is past the grid: nothing is written and no second message appears, so the count
    // stays 1.
    calculate("10");
    EXPECT_EQ(fakePlatform().messageTexts().size(), 1);
    EXPECT_EQ(text(sizer(), "Text14"), "40");
}

TEST(MedCalculate, EnterPressesCalculate) {
    frmMed* w = WindowRegistry::show<frmMed>();
    typeVacuumJob();
    QLineEdit* total = ui::child<QLineEdit>(w, "Text17");
    total->setText("300");
    // The Return key is sent straight to the focused-style line edit; the default button turns it
    // into Calculate.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(total, &press);
    EXPECT_EQ(text(w, "Text12"), "6");
    EXPECT_EQ(text(w, "Text14"), "1");
}

// After a button of the window was clicked, Enter (as the flow calculator's transfer sends
// it) still presses Calculate: the buttons do not keep the focus from the boxes.
TEST(MedCalculate, EnterAfterAButtonClickPressesCalculate) {
    frmMed* w = WindowRegistry::show<frmMed>();
    // Activating the window gives the focus widget the key click below can target.
    QApplication::setActiveWindow(w);
    typeVacuumJob();
    ui::child<QLineEdit>(w, "Text7")->setFocus();
    setText(w, "Text7", "100");
    setText(w, "Text9", "3");
    setText(w, "Text16", "100");
    // Command7 multiplies outlets, flow and use percent (100 × 3 × 100 %) into Text17, giving 300.
    QTest::mouseClick(ui::child<QPushButton>(w, "Command7"), Qt::LeftButton);
    EXPECT_EQ(text(w, "Text17"), "300");
    // Falls back to the window itself if no widget holds focus, so the key press is still
    // delivered.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_EQ(text(w, "Text12"), "6");
    EXPECT_EQ(text(w, "Text14"), "1");
}

// Each gas relabels the window; a gas change recalculates nothing.
TEST(MedOptions, GasSelectionRelabels) {
    struct Case {
        const char* option;
        QString flowLabel, outletsLabel, regulatorLabel, regulatorUnit, lossLabel, lossUnit, unit;
        bool vacuum;
    };
    const Case cases[] = {
        {"Option3", "Flow/Outlet", "Outlets", "Regulator Outlet Pressure:", "PSIG",
         " Maximum Pressure Loss:", "PSI", "SCFM", false},
        {"Option5", "Flow/Outlet", "Outlets", "Regulator Outlet Pressure:", "PSIG",
         " Maximum Pressure Loss:", "PSI", "LPM", false},
        {"Option1", "Flow/Inlet", "Inlets", "Vacuum Pressure Setting:", "Inches Hg.",
         " Maximum Vacuum 'Loss'", "Inches Hg.", "SCFM", true},
        {"Option7", "Flow/Inlet", "Inlets", "Vacuum Pressure Setting:", "Inches Hg.",
         " Maximum Vacuum 'Loss'", "Inches Hg.", "SCFM", true},
        {"Option2", "Flow/Outlet", "Outlets", "Regulator Outlet Pressure:", "PSIG",
         " Maximum Pressure Loss:", "PSI", "LPM", false},
    };
    frmMed* w = sizer();
    // A nonzero running total shows that switching gases recalculates nothing: it is still 42
    // after all five selections.
    setText(w, "Text13", "42");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        click(w, c.option);
        EXPECT_EQ(text(w, "Label23"), c.flowLabel);
        EXPECT_EQ(text(w, "Label15"), c.outletsLabel);
        EXPECT_EQ(text(w, "Label22"), c.regulatorLabel);
        EXPECT_EQ(text(w, "Label13_1"), c.regulatorUnit);
        EXPECT_EQ(text(w, "Label7"), c.lossLabel);
        EXPECT_EQ(text(w, "Label13_0"), c.lossUnit);
        EXPECT_EQ(text(w, "Label20_0"), c.unit);
        // Only the vacuum-type gases (Option1 and Option7) show Command12.
        EXPECT_EQ(shown("Command12"), c.vacuum);
        EXPECT_FALSE(shown("Command11"));
    }
    EXPECT_EQ(text(w, "Text13"), "42");
    // Selecting vacuum makes Text5 focusable, and later gas changes leave it so.
    EXPECT_EQ(ui::child(w, "Text5")->focusPolicy(), Qt::StrongFocus); // vacuum put it in

    // With the flow calculator on screen, vacuum leaves the calculator button hidden.
    WindowRegistry::show<frmMEDADD>();
    // While frmMEDADD is on screen, choosing vacuum keeps Command12 hidden.
    click(w, "Option1");
    EXPECT_FALSE(shown("Command12"));
}

TEST(MedPanel, CloseAndOpenCalc) {
    frmMed* w = sizer();
    // Command10 hides the calculator panel and shows the manual flow and use-factor widgets plus
    // Command11 to reopen.
    click(w, "Command10");
    EXPECT_FALSE(shown("Frame5"));
    EXPECT_FALSE(shown("Command10"));
    EXPECT_TRUE(shown("Command11"));
    for (const char* manual : {"Label9_0", "Text8", "Label14", "Label8", "Text5", "Label16_0"})
        EXPECT_TRUE(shown(manual)) << manual;
    setText(w, "Text8", "12");
    click(w, "Command11");
    EXPECT_TRUE(shown("Frame5"));
    EXPECT_TRUE(shown("Command10"));
    EXPECT_FALSE(shown("Command11"));
    EXPECT_FALSE(shown("Text8"));
    // Reopening blanks the manual flow typed while the panel was closed.
    EXPECT_EQ(text(w, "Text8"), " ");

    // Close Calc. then WAGD: neither panel button; Clear/Reset brings the panel back.
    click(w, "Command10");
    // WAGD with the panel closed leaves neither panel button; only Clear/Reset (Command1) restores
    // the panel.
    click(w, "Option7");
    EXPECT_FALSE(shown("Command10"));
    EXPECT_FALSE(shown("Command11"));
    click(w, "Command1");
    EXPECT_TRUE(shown("Frame5"));
    EXPECT_TRUE(shown("Command10"));
}

TEST(MedPanel, CalculateFlowForSection) {
    frmMed* w = sizer();
    // Each press adds outlets × flow × use % to both Text17 and Text22 and blanks the three
    // inputs.
    const auto press = [w](const char* outlets, const char* flow, const char* use) {
        setText(w, "Text7", outlets);
        setText(w, "Text9", flow);
        setText(w, "Text16", use);
        click(w, "Command7");
    };
    press("10", "1.5", "50");
    // 10 × 1.5 × 50 % = 7.5; the next press adds 4 × 2 × 100 % = 8, giving 15.5.
    EXPECT_EQ(text(w, "Text17"), "7.5");
    press("4", "2", "100");
    EXPECT_EQ(text(w, "Text17"), "15.5");
    EXPECT_EQ(text(w, "Text22"), "15.5");
    for (const char* box : {"Text7", "Text9", "Text16"})
        EXPECT_EQ(text(w, box), " ") << box;
    // A group with a blank flow adds nothing and keeps what was counted.
    press("3", " ", "100");
    EXPECT_EQ(text(w, "Text17"), "15.5");
    EXPECT_EQ(text(w, "Text22"), "15.5");
    press("1", "0.239", "100");
    // 0.239 more gives 15.739: Text17 shows two decimals (15.73) while Text22 keeps all three.
    EXPECT_EQ(text(w, "Text17"), "15.73");
    EXPECT_EQ(text(w, "Text22"), "15.739");
    EXPECT_EQ(w->defaultButton(), ui::child<QPushButton>(w, "Command4"));

    // Command8 blanks the panel inputs and Text17 and zeroes Text22.
    click(w, "Command8");
    for (const char* box : {"Text7", "Text9", "Text16", "Text17"})
        EXPECT_EQ(text(w, box), " ") << box;
    EXPECT_EQ(text(w, "Text22"), "0");
}

TEST(MedClear, ResetsTheRunAndBlanksTheLog) {
    frmMed* w = sizer();
    typeVacuumJob();
    calculate("300");
    // Grid Text4 is blanked by Clear while TEXT2 keeps its text.
    setText(grid(), "Text4", "R2");
    setText(grid(), "TEXT2", "Clinic");
    // Choosing nitrogen first makes the reset's switch to oxygen visible through the relabelled
    // captions.
    click(w, "Option4"); // nitrogen
    click(w, "Command10");
    click(w, "Command1");
    EXPECT_EQ(text(w, "Label23"), "Flow/Outlet"); // the oxygen selection ran
    EXPECT_EQ(text(w, "Label20_0"), "LPM");
    EXPECT_FALSE(shown("Command12"));
    // After Clear, Label7 reads without the leading space the gas-selection captions use.
    EXPECT_EQ(text(w, "Label7"), "Maximum Pressure Loss");
    EXPECT_EQ(text(w, "Label22"), "Regulator Outlet Pressure:");
    EXPECT_EQ(text(w, "Label8"), "Use Factor");
    EXPECT_EQ(text(w, "Label14"), "SCFM or LPM");
    EXPECT_TRUE(ui::checked(w, "Option2"));
    EXPECT_EQ(results(), (QStringList{"0", "0", "0", "0", "0", "0", "0"}));
    for (const char* box : {"Text4", "Text6", "Text15", "Text8", "Text7", "Text17"})
        EXPECT_EQ(text(w, box), " ") << box;
    EXPECT_EQ(text(w, "Text5"), "100");
    EXPECT_TRUE(shown("Frame5"));
    EXPECT_FALSE(shown("Text5"));
    EXPECT_EQ(rowOf(0), kHeadings);
    // Clear blanks rows 1 to 29 to " " but leaves the heading row.
    for (int row = 1; row <= 29; ++row)
        EXPECT_EQ(rowOf(row), QStringList(5, " ")) << row;
    EXPECT_EQ(text(grid(), "Text4"), " ");
    EXPECT_EQ(text(grid(), "TEXT2"), "Clinic");

    // With oxygen already selected the misspelt caption stays.
    click(w, "Command1");
    EXPECT_EQ(text(w, "Label23"), "Flow/ Oulet");
}

TEST(MedButtons, TabulationAndFlowCalculator) {
    frmMed* w = sizer();
    click(w, "Option5");
    // Command5 opens the tabulation, naming the selected gas (Option5, nitrous oxide) in its
    // Text5.
    click(w, "Command5");
    ASSERT_NE(WindowRegistry::find<frmMedGrid>(), nullptr);
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_EQ(grid()->windowTitle(), "Medical Gas Piping Tabulation");
    EXPECT_EQ(text(grid(), "Text5"), "Nitrous Oxide");
    EXPECT_EQ(text(grid(), "Label4_1"), "Gas: ");
    EXPECT_EQ(text(grid(), "Label4_0"), "Run Number:");
    EXPECT_EQ(text(grid(), "Label9_1"), "  Medical Gases Tabulation Form");
    // The grid exists with 30 × 5 cells, but row 0 stays empty until a section is logged.
    EXPECT_EQ(rowOf(0), QStringList(5, "")); // no headings until a section is logged
    EXPECT_EQ(grid()->table()->Rows(), 30);
    EXPECT_EQ(grid()->table()->Cols(), 5);

    click(w, "Command13");
    // The flow calculator is looked up by class name.
    QWidget* flowCalculator = WindowRegistry::find(QStringLiteral("frmMEDADD"));
    ASSERT_NE(flowCalculator, nullptr);
    EXPECT_TRUE(flowCalculator->isVisible());
}

} // namespace
