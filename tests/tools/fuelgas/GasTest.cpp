// The gas piping sizer window: Calculate and its log, the option handlers, Clear and the
// tabulation.
#include "tools/fuelgas/frmGas.h"

#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/MouseClicks.h"
#include "support/WidgetHelpers.h"
#include "tools/fuelgas/frmGasGrid.h"
#include "wayin/frmTAMSU.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using ui::click;
using ui::setText;
using ui::text;

const QStringList kHeadings = {"Section", "New Flow", "Tot.Flow", "Pipe Size", "% Loaded"};

frmGas* sizer() {
    return WindowRegistry::get<frmGas>();
}
frmGasGrid* grid() {
    return WindowRegistry::get<frmGasGrid>();
}
// Reads one row of the grid's table as five cell texts, so whole rows can be compared against a
// QStringList in one assertion.
QStringList rowOf(int row) {
    return ui::rowOf(grid()->table(), row);
}
bool shown(const char* name) {
    return ui::shown(sizer(), QString::fromLatin1(name));
}

// Low-pressure natural gas: 100 ft run, 20 % fittings, 0.5 in. W.C. drop.
void typeLowPressureJob() {
    setText(sizer(), "Text4", "100");
    setText(sizer(), "Text6", "0.5");
    setText(sizer(), "Text7", "0.65");
}

void calculate(const QString& load) {
    setText(sizer(), "Text8", load);
    click(sizer(), "Command4");
}

// The launcher's Command8 must open the sizer; the rest pins the starting state: inputs hold a
// single space, outputs hold "0", Text3 holds 12000, the total and counter boxes are hidden, and
// no grid window exists yet.
TEST(GasWindow, StartsAsDesignedAndTheLauncherShowsIt) {
    auto* launcher = WindowRegistry::show<frmTAMSU>();
    ASSERT_TRUE(ui::child(launcher, "Command8") && ui::child(launcher, "Command8")->isEnabled());
    mouse::click(launcher, "Command8");
    frmGas* w = WindowRegistry::find<frmGas>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Gas Piping Sizer");
    EXPECT_EQ(text(w, "Option1"), " Low pressure gas (7\" - 28\" W.C.)");
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_TRUE(ui::checked(w, "Option6"));
    EXPECT_TRUE(ui::checked(w, "Option3"));
    EXPECT_EQ(text(w, "Combo1"), "20");
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo1")->count(), 5);
    for (const char* box : {"Text4", "Text6", "Text7", "Text15", "Text8"})
        EXPECT_EQ(text(w, box), " ") << box;
    for (const char* box : {"Text10", "Text11", "Text12", "Text1", "TEXT2", "Text13", "Text14"})
        EXPECT_EQ(text(w, box), "0") << box;
    EXPECT_EQ(text(w, "Text3"), "12000");
    EXPECT_EQ(text(w, "Label9_0"), "New Gas Load on Section:");
    EXPECT_EQ(text(w, "Label14"), "Cubic Feet per Hour");
    for (const char* hidden : {"Text13", "Text14", "Text15", "Label22", "Label23"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_EQ(w->defaultButton(), ui::child<QPushButton>(w, "Command4"));
    EXPECT_EQ(WindowRegistry::find<frmGasGrid>(), nullptr);
}

// One press at 100 CFH gives section 1, total 100, size 0.75, velocity 441 and 85.72 % loaded,
// resets the load box to a single space, advances the counter Text14 to 1 and writes log row 1
// without showing the grid.
TEST(GasCalculate, FirstPressWritesResultsAndLogsRowOne) {
    typeLowPressureJob();
    calculate("100");
    frmGas* w = sizer();
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_EQ(text(w, "Label13"), "Inches W.C.");
    EXPECT_EQ(text(w, "Text10"), "1");
    EXPECT_EQ(text(w, "Text11"), "100");
    EXPECT_EQ(text(w, "Text13"), "100");
    EXPECT_EQ(text(w, "Text12"), "0.75");
    EXPECT_EQ(text(w, "TEXT2"), "441");
    EXPECT_EQ(text(w, "Text1"), "85.72");
    EXPECT_EQ(text(w, "Text8"), " ");
    EXPECT_EQ(text(w, "Text14"), "1");
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_EQ(rowOf(0), kHeadings);
    EXPECT_EQ(rowOf(1), (QStringList{"1", "100", "100", "0.75", "85.72"}));

    // Again with no new load: a row of 0 on the same total, the next section.
    calculate(" ");
    EXPECT_EQ(rowOf(2), (QStringList{"2", "0", "100", "0.75", "85.72"}));
    EXPECT_EQ(text(w, "Text10"), "2");
}

// Option5 switches to cubic feet per minute; Text13 preset to 5 acts as the running total, so a
// load of 10 gives 15, which the boxes and the log keep in CFM even though sizing is done on 900
// CFH.
TEST(GasCalculate, CubicFeetPerMinuteLogsTheFiguresAsEntered) {
    typeLowPressureJob();
    click(sizer(), "Option5");
    setText(sizer(), "Text13", "5");
    calculate("10"); // 15 CFM is 900 CFH
    EXPECT_EQ(text(sizer(), "Text11"), "15");
    EXPECT_EQ(text(sizer(), "Text12"), "2");
    EXPECT_EQ(rowOf(1), (QStringList{"1", "10", "15", "2", "76.8"}));
}

// Counter 27 writes row 28; counter 28 writes row 29 after a warning; counters at or above 29, and
// negative ones, overwrite row 29 silently; text that is no number counts as 0 and writes row 1.
// In every case the counter text becomes the counter plus one.
TEST(GasCalculate, RowFollowsTheCounter) {
    struct Case {
        const char* counter;
        int row;
        bool warned;
        const char* after;
    } const cases[] = {
        {"27", 28, false, "28"}, {"28", 29, true, "29"},  {"29", 29, false, "30"},
        {"57", 29, false, "58"}, {"-3", 29, false, "-2"}, {"x", 1, false, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        WindowRegistry::destroyAll();
        fakePlatform().reset();
        QStringList atMessage;
        // The hook captures the target row at the moment the warning appears, which proves the row
        // is written only after the message is dismissed.
        fakePlatform().onMessage = [&](const QString&) { atMessage = rowOf(c.row); };
        typeLowPressureJob();
        setText(sizer(), "Text14", c.counter);
        calculate("100");
        fakePlatform().onMessage = nullptr;
        EXPECT_EQ(fakePlatform().messageTexts(),
                  c.warned ? QStringList{"Out of spaces, record results and continue"}
                           : QStringList{});
        if (c.warned) {
            EXPECT_EQ(atMessage, QStringList(5, "")); // the row follows the OK
        }
        EXPECT_EQ(rowOf(c.row),
                  (QStringList{QString::number(c.row), "100", "100", "0.75", "85.72"}));
        EXPECT_EQ(text(sizer(), "Text14"), c.after);
        // Every row other than the target must stay blank, so each press touches exactly one row.
        for (int r = 1; r <= 29; ++r) {
            if (r == c.row) continue;
            EXPECT_EQ(rowOf(r), QStringList(5, "")) << r;
        }
    }
}

// A first good press makes a baseline; then two presses that stop (a load too big for the largest
// pipe, or a blank limit that counts as 0) must each show their message and leave every output,
// the load box and the log as they were.
TEST(GasCalculate, LimitStopsChangeNothing) {
    struct Case {
        const char* name;
        const char* load;
        const char* limit;
        const char* message;
    } const cases[] = {
        {"diameter", "105489", "12000", "FLOW EXCEEDS LIMITS OF THIS PROGRAM!"},
        {"velocity", "500", " ", "You have exceeded the range of this program!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRegistry::destroyAll();
        fakePlatform().reset();
        typeLowPressureJob();
        calculate("10");
        setText(sizer(), "Text3", c.limit);
        const QStringList before = {text(sizer(), "Text10"), text(sizer(), "Text11"),
                                    text(sizer(), "Text12"), text(sizer(), "Text13"),
                                    text(sizer(), "Text14"), text(sizer(), "Text1"),
                                    text(sizer(), "TEXT2")};
        // A stale heading shows that a stopped press does not rewrite the log's headings either.
        grid()->table()->setTextMatrix(0, 1, "stale");
        for (int press = 0; press < 2; ++press)
            calculate(c.load);
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList(2, c.message));
        EXPECT_EQ(
            (QStringList{text(sizer(), "Text10"), text(sizer(), "Text11"), text(sizer(), "Text12"),
                         text(sizer(), "Text13"), text(sizer(), "Text14"), text(sizer(), "Text1"),
                         text(sizer(), "TEXT2")}),
            before);
        EXPECT_EQ(text(sizer(), "Text8"), c.load);
        EXPECT_EQ(grid()->table()->TextMatrix(0, 1), "stale");
        EXPECT_EQ(rowOf(2), QStringList(5, ""));
    }
}

// Five presses of 20 reach row 5; after the grid is closed and destroyed, the next press builds a
// new grid holding the headings and only row 6, while the sizer's own counter and total (6 × 20 =
// 120) carry on.
TEST(GasCalculate, ClosedTabulationComesBackWithOnlyTheNewRow) {
    typeLowPressureJob();
    for (int i = 0; i < 5; ++i)
        calculate("20");
    WindowRegistry::show<frmGasGrid>()->close();
    // Deferred deletions are flushed so the closed grid is really destroyed before the registry is
    // asked for it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(WindowRegistry::find<frmGasGrid>(), nullptr);
    calculate("20");
    EXPECT_EQ(rowOf(0), kHeadings);
    EXPECT_EQ(rowOf(5), QStringList(5, ""));
    EXPECT_EQ(rowOf(6)[0], "6");
    EXPECT_EQ(rowOf(6)[2], "120");
}

TEST(GasCalculate, EnterPressesCalculate) {
    frmGas* w = WindowRegistry::show<frmGas>();
    typeLowPressureJob();
    QLineEdit* load = ui::child<QLineEdit>(w, "Text8");
    load->setText("100");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(load, &press);
    EXPECT_EQ(text(w, "Text11"), "100");
}

TEST(GasOptions, HandlersRelabelAndSetTheLimit) {
    frmGas* w = sizer();
    setText(w, "Text3", "9999");
    click(w, "Option4");
    EXPECT_EQ(text(w, "Text3"), "4000");
    click(w, "Option3");
    EXPECT_EQ(text(w, "Text3"), "12000");

    click(w, "Option2");
    EXPECT_TRUE(shown("Text15") && shown("Label22") && shown("Label23"));
    EXPECT_EQ(text(w, "Label13"), "P.S.I.");
    setText(w, "Text15", "2");
    click(w, "Option1");
    EXPECT_FALSE(shown("Text15") || shown("Label22") || shown("Label23"));
    EXPECT_EQ(text(w, "Label13"), "Inches W.C.");
    EXPECT_EQ(text(w, "Text15"), "2");

    click(w, "Option5");
    EXPECT_EQ(text(w, "Label14"), "Cubic Ft.per Minute");
    EXPECT_EQ(text(w, "Label20"), "Cubic Ft. per Minute");
    click(w, "Option6");
    EXPECT_EQ(text(w, "Label14"), "Cubic Ft. per Hour");
    EXPECT_EQ(text(w, "Label20"), "Cubic Ft. per Hour");
}

// Clear (Command1) empties the run length and load boxes, resets each output to "0", empties the
// log body and the grid's Text4 box, and keeps the headings, the drop, gravity, pressure, limit,
// chosen option and the grid's Text1.
TEST(GasClear, ResetsTheRunAndEmptiesTheLog) {
    frmGas* w = sizer();
    typeLowPressureJob();
    click(w, "Option2");
    setText(w, "Text15", "2");
    setText(w, "Text6", "1");
    calculate("5000");
    grid()->box("Text1")->setText("2025-03-04");
    grid()->box("Text4")->setText("R7");
    click(w, "Command1");
    EXPECT_EQ(text(w, "Text4"), "");
    EXPECT_EQ(text(w, "Text8"), "");
    for (const char* box : {"Text10", "Text11", "Text12", "Text13", "Text14", "Text1", "TEXT2"})
        EXPECT_EQ(text(w, box), "0") << box;
    EXPECT_EQ(text(w, "Text6"), "1");
    EXPECT_EQ(text(w, "Text7"), "0.65");
    EXPECT_EQ(text(w, "Text15"), "2");
    EXPECT_EQ(text(w, "Text3"), "12000");
    EXPECT_TRUE(ui::checked(w, "Option2"));
    EXPECT_EQ(rowOf(0), kHeadings);
    EXPECT_EQ(rowOf(1), QStringList(5, ""));
    EXPECT_EQ(grid()->box("Text4")->text(), "");
    EXPECT_EQ(grid()->box("Text1")->text(), "2025-03-04");
    EXPECT_FALSE(grid()->isVisible());
}

// Command5 shows the grid even before any calculation; its row 0 is still blank because only
// Calculate writes the headings.
TEST(GasButtons, TabulationShowsAnEmptyGrid) {
    frmGas* w = WindowRegistry::show<frmGas>();
    click(w, "Command5");
    ASSERT_NE(WindowRegistry::find<frmGasGrid>(), nullptr);
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_EQ(grid()->windowTitle(), "Gas Piping Tabulation Form");
    EXPECT_EQ(rowOf(0), QStringList(5, ""));
    EXPECT_EQ(grid()->box("Text5"), nullptr);
    EXPECT_EQ(text(grid(), "Label9_1"), "  Fuel Gas Piping Tabulation Form");
    EXPECT_EQ(text(grid(), "Label4"), "Pipe Route Number:");
}

} // namespace
