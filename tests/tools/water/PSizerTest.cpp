// The water pipe sizer window: Calculate and its log, the fixture-unit adder, Clear and the
// data file.
#include "tools/water/frmPSizer.h"

#include "framework/ScreenFit.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/MouseClicks.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/water/PipeSizerRecord.h"
#include "tools/water/frmWtrGrid.h"
#include "tools/water/logic/water_pipe_sizing.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using files::put;
using files::readAll;
using files::writeAll;

using PipeSizerRecordFile = TempFiles;

using ui::click;
using ui::setText;
using ui::text;

// Row 0 is compared with this list exactly, so each heading's spelling is checked as it stands,
// including the third heading, which has no final period.
const QStringList kHeadings = {"Section", "New S.F.U.", "Total S.F.U", "Diameter", "% Loaded"};

// A test that needs a fresh window calls WindowRegistry::destroyAll first and then this.
frmPSizer* sizer() {
    return WindowRegistry::get<frmPSizer>();
}
// Called only once a press, Clear, Open or Show Tabulation has made the tabulation window; before
// that, the tests check with find instead.
frmWtrGrid* grid() {
    return WindowRegistry::get<frmWtrGrid>();
}

// Row 0 holds the headings and rows 1 to 29 the log, in the five columns of kHeadings.
QString cell(int row, int col) {
    return grid()->table()->TextMatrix(row, col);
}

QStringList rowOf(int row) {
    return ui::rowOf(grid()->table(), row);
}

// A blank default clears Text5, so the press sizes the running total alone. Text5 is emptied again
// after a press that is accepted.
void calculate(const QString& units = QString()) {
    setText(sizer(), "Text5", units);
    click(sizer(), "Command1");
}

TEST(PSizerWindow, StartsAsItsLayoutGives) {
    frmPSizer* w = sizer();
    EXPECT_EQ(w->windowTitle(), "Water Pipe Sizer");
    // 405 pixels is the laid-out 6075 twips divided by 15.
    EXPECT_EQ(w->size(), QSize(405, 443));
    EXPECT_EQ(text(w, "Combo1"), "4");
    EXPECT_EQ(text(w, "Text1"), "1");
    EXPECT_EQ(text(w, "Text5"), "");
    EXPECT_EQ(text(w, "TEXT2"), "0");
    EXPECT_EQ(text(w, "Text3_0"), "0");
    EXPECT_EQ(text(w, "Text6"), " ");
    EXPECT_EQ(text(w, "Text4"), " ");
    EXPECT_EQ(text(w, "Text7"), "");
    EXPECT_EQ(text(w, "Label9_2"), "  Water Pipe Calculator");
    EXPECT_EQ(text(w, "Command5"), "Show Tabulation Form");
    EXPECT_EQ(text(w, "Command8"), "Open Adder");
    EXPECT_EQ(text(w, "Command28"), "PRIVATE  WC FV");
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_FALSE(ui::checked(w, "Option2"));
    EXPECT_TRUE(ui::checked(w, "Option4"));
    EXPECT_FALSE(ui::checked(w, "Option3"));
    // The running total (TEXT2) and the log counter (Text3_0) are hidden, but the tests read and
    // set them directly.
    EXPECT_FALSE(ui::child(w, "TEXT2")->isVisibleTo(w));
    EXPECT_FALSE(ui::child(w, "Text3_0")->isVisibleTo(w));
    EXPECT_EQ(w->defaultButton(), ui::child<QPushButton>(w, "Command1"));
    // the adder panel lies beyond the client area until the window is widened
    EXPECT_GE(ui::child(w, "Option4")->x(), w->width());
    EXPECT_EQ(WindowRegistry::find<frmWtrGrid>(), nullptr);
    EXPECT_TRUE(QFile::exists(":/icons/frmPSizer_Image1.svg"));
}

// With no units typed, the section goes from 1 to 2, the counter from 0 to 1, the total stays 0
// with diameter 1.5 and 0 %, and the new tabulation window stays hidden.
TEST(PSizerCalculate, FirstPressLogsRowOneInAHiddenTabulation) {
    frmPSizer* w = sizer();
    calculate();
    EXPECT_EQ(text(w, "Text1"), "2");
    EXPECT_EQ(text(w, "Text6"), "0");
    EXPECT_EQ(text(w, "TEXT2"), "0");
    EXPECT_EQ(text(w, "Text4"), "1.5");
    EXPECT_EQ(text(w, "Text7"), "0");
    EXPECT_EQ(text(w, "Text3_0"), "1");
    ASSERT_NE(WindowRegistry::find<frmWtrGrid>(), nullptr);
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_EQ(rowOf(0), kHeadings);
    EXPECT_EQ(rowOf(1), (QStringList{"1", "", "0", "1.5", "0"}));
    EXPECT_EQ(rowOf(2), (QStringList{"", "", "", "", ""}));
}

// The log row follows the hidden counter, not Text1: counter 3 goes to 4, so row 4 is written and
// row 3 stays blank. The total is 4.5 + 12 = 16.5, the friction " 4" is accepted despite its
// space, and the units are logged as typed, " 12".
TEST(PSizerCalculate, RowFollowsTheCounterAndKeepsTheUnitsAsTyped) {
    frmPSizer* w = sizer();
    setText(w, "Text3_0", "3");
    setText(w, "TEXT2", "4.5");
    setText(w, "Text1", "17"); // the section box does not drive the log's section column
    setText(w, "Combo1", " 4");
    calculate(" 12");
    EXPECT_EQ(text(w, "Text5"), "");
    EXPECT_EQ(text(w, "Text1"), "18");
    EXPECT_EQ(text(w, "Text6"), "16.5");
    EXPECT_EQ(text(w, "TEXT2"), "16.5");
    EXPECT_EQ(text(w, "Text4"), "2");
    EXPECT_EQ(text(w, "Text7"), "15.71");
    EXPECT_EQ(text(w, "Text3_0"), "4");
    EXPECT_EQ(rowOf(4), (QStringList{"4", " 12", "16.5", "2", "15.71"}));
    EXPECT_EQ(cell(3, 0), "");

    // The next press adds to the total the box now holds; flush tanks use the other half.
    ui::child<QRadioButton>(w, "Option2")->setChecked(true);
    calculate("203");
    EXPECT_EQ(rowOf(5), (QStringList{"5", "203", "219.5", "2.5", "40.64"}));
}

// With the default Option1 and 4 psi, 203 units show 58 in both the box and the log cell.
TEST(PSizerCalculate, ShownPercentIsCutInSinglePrecision) {
    frmPSizer* w = sizer();
    calculate("203"); // 4 psi flush valves: 58, where double arithmetic would show 57.99
    EXPECT_EQ(text(w, "Text7"), "58");
    EXPECT_EQ(cell(1, 4), "58");
}

TEST(PSizerCalculate, RefusedPressesChangeNothing) {
    struct Case {
        const char* friction;
        const char* running;
        const char* units;
        const char* message;
    };
    // Friction must be 2, 3, 4 or 5, so "4.5", blank and "6" are refused. A running 14999 plus
    // 1.25 is refused as too many units. A blank total with blank units is refused with no
    // message.
    for (const Case& c :
         {Case{"4.5", "0", "5",
               "Please use 2,3,4,or 5 psi only in Maximum "
               "Friction Loss box!"},
          Case{"", "0", "5",
               "Please use 2,3,4,or 5 psi only in Maximum "
               "Friction Loss box!"},
          Case{"6", "0", "5",
               "Please use 2,3,4,or 5 psi only in Maximum "
               "Friction Loss box!"},
          Case{"4", "14999", "1.25", "Number of fixture units exceeds limits of this program!"},
          // neither a total nor new units: nothing to size, nothing said
          Case{"4", "", " ", nullptr}}) {
        SCOPED_TRACE(c.friction);
        // Each case starts from a laid-out window and an empty message list, so the checks below
        // compare against the starting texts.
        WindowRegistry::destroyAll();
        fakePlatform().reset();
        frmPSizer* w = sizer();
        setText(w, "Combo1", c.friction);
        setText(w, "TEXT2", c.running);
        calculate(c.units);
        if (c.message) {
            EXPECT_EQ(fakePlatform().messageTexts(), QStringList{c.message});
            EXPECT_EQ(fakePlatform().messages.value(0).caption, "TAMSU 3.3u");
        } else {
            EXPECT_TRUE(fakePlatform().messages.isEmpty());
        }
        // A refused press leaves the typed units in Text5 and never creates the tabulation window.
        EXPECT_EQ(text(w, "Text5"), c.units);
        EXPECT_EQ(text(w, "TEXT2"), c.running);
        EXPECT_EQ(text(w, "Text1"), "1");
        EXPECT_EQ(text(w, "Text3_0"), "0");
        EXPECT_EQ(text(w, "Text6"), " ");
        EXPECT_EQ(text(w, "Text4"), " ");
        EXPECT_EQ(WindowRegistry::find<frmWtrGrid>(), nullptr); // not even the header
    }
}

// A blank running total takes the typed text as it stands, so "5.0" is not rewritten as "5" in the
// box or in the log.
TEST(PSizerCalculate, TypedUnitsStandAsTheTotalWhenTheRunningTotalIsBlank) {
    frmPSizer* w = sizer();
    setText(w, "TEXT2", "");
    calculate("5.0");
    EXPECT_EQ(text(w, "Text6"), "5.0");
    EXPECT_EQ(text(w, "TEXT2"), "5.0");
    EXPECT_EQ(cell(1, 2), "5.0");
    EXPECT_EQ(text(w, "Text4"), "1.5");
}

// Press 29 shows the only warning, before row 29 is written. Presses 30 and 31 move the counter
// with no row written, after which the counter holds at 31 while the total keeps growing.
TEST(PSizerCalculate, LogFillsTwentyNineRowsThenCountsOnAndStops) {
    frmPSizer* w = sizer();
    int warningsBefore29 = 0;
    // The callback runs while the message is shown, so an empty cell(29, 0) proves the warning
    // comes before row 29.
    fakePlatform().onMessage = [&](const QString&) {
        // the warning comes before row 29 is written
        if (cell(29, 0).isEmpty()) ++warningsBefore29;
    };
    for (int press = 1; press <= 29; ++press)
        calculate("1");
    EXPECT_EQ(fakePlatform().messageTexts(),
              QStringList{"Out of spaces, record values and continue"});
    EXPECT_EQ(warningsBefore29, 1);
    EXPECT_EQ(text(w, "Text3_0"), "29");
    EXPECT_EQ(rowOf(29), (QStringList{"29", "1", "29", "2", "27.61"}));

    // The counter goes 29 to 30 to 31, then stays at 31 on the next press.
    calculate("1");
    calculate("1");
    EXPECT_EQ(text(w, "Text3_0"), "31");
    calculate("1");
    EXPECT_EQ(text(w, "Text3_0"), "31");
    EXPECT_EQ(text(w, "Text6"), "32"); // the sizer keeps working
    EXPECT_EQ(rowOf(0), kHeadings);
    EXPECT_EQ(rowOf(29), (QStringList{"29", "1", "29", "2", "27.61"}));
    EXPECT_EQ(fakePlatform().messages.size(), 1);
}

// A negative, fractional, non-numeric or too-large counter writes no row and is left as typed, yet
// the total is still worked out as 3.
TEST(PSizerCalculate, CountersOutsideTheLogWriteNoRow) {
    for (const char* counter : {"-1", "2.5", "abc", "31"}) {
        SCOPED_TRACE(counter);
        WindowRegistry::destroyAll();
        frmPSizer* w = sizer();
        setText(w, "Text3_0", counter);
        calculate("3");
        EXPECT_EQ(text(w, "Text3_0"), counter);
        EXPECT_EQ(text(w, "Text6"), "3");
        EXPECT_EQ(rowOf(0), kHeadings);
        for (int r = 1; r < 30; ++r)
            EXPECT_EQ(cell(r, 0), "") << r;
    }
}

// The log lives in the tabulation window, while the counter lives in the sizer. A closed and
// remade window therefore has only the headings and the new row 6 (total 6, 1.5 in., 75 %).
TEST(PSizerCalculate, ClosedTabulationComesBackWithOnlyTheNewRow) {
    for (int i = 0; i < 5; ++i)
        calculate("1");
    grid()->close();
    // Closing only schedules deletion; posting the DeferredDelete events lets find return nullptr
    // before the next press.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(WindowRegistry::find<frmWtrGrid>(), nullptr);
    calculate("1");
    EXPECT_EQ(rowOf(0), kHeadings);
    EXPECT_EQ(rowOf(6), (QStringList{"6", "1", "6", "1.5", "75"}));
    EXPECT_EQ(cell(5, 0), "");
}

TEST(PSizerCalculate, EnterPressesCalculate) {
    // The window is shown so that Return reaches Command1, the default button checked at startup.
    frmPSizer* w = WindowRegistry::show<frmPSizer>();
    QLineEdit* units = ui::child<QLineEdit>(w, "Text5");
    units->setText("2");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(units, &press);
    EXPECT_EQ(text(w, "Text6"), "2");
}

TEST(PSizerAdder, ButtonsAddTheirUnits) {
    struct Case {
        bool hot;
        const char* before;
        QStringList buttons;
        const char* after;
    };
    // Command13 adds 0.25 cold and nothing hot; Command15 adds 2.7 cold (4 to 6.7, three presses
    // 8.1) and 1.5 hot. Under hot water, Command24, 25 and 31 add nothing to 4. A blank or letters
    // in Text5 is left unchanged. The adder never sizes, so Text6 keeps its starting " ".
    for (const Case& c : {
             Case{false, "", {"Command27"}, "10"},
             Case{false, "", {"Command13", "Command13"}, "0.5"},
             Case{true, "", {"Command13"}, ""}, // a cold-water fixture under hot water
             Case{true, "4", {"Command24", "Command25", "Command31"}, "4"},
             Case{true, "4", {"Command30"}, "4.5"},
             Case{true, "4", {"Command15"}, "5.5"},
             Case{false, "4", {"Command15"}, "6.7"},
             Case{false, "", {"Command26", "Command26", "Command26"}, "6.6"},
             Case{false, "", {"Command15", "Command15", "Command15"}, "8.1"},
             Case{false, "1.5", {"Command19"}, "11.5"},
             Case{false, " ", {"Command20", "Command27"}, " "}, // a blank is not empty
             Case{false, "abc", {"Command21", "Command9"}, "abc"},
             Case{true, " 2", {"Command12", "Command18", "Command22"}, "8"},
         }) {
        SCOPED_TRACE(c.buttons.join(",").toStdString());
        WindowRegistry::destroyAll();
        frmPSizer* w = sizer();
        // Sets the water option directly, without a mouse click, since only the value the adder
        // reads is under test.
        ui::child<QRadioButton>(w, c.hot ? "Option3" : "Option4")->setChecked(true);
        setText(w, "Text5", c.before);
        for (const QString& b : c.buttons)
            click(w, b);
        EXPECT_EQ(text(w, "Text5"), c.after);
        EXPECT_EQ(text(w, "Text6"), " ");
    }
}

// "Open Adder" clicked, and the sizer shown at its wider form, as its user sees it before
// reaching for the adder: on a window system the window is wider once the system has made it so.
void openAdder(frmPSizer* w) {
    // A real mouse click, then a wait of up to 10 s for the window system to give the wider size.
    mouse::click(w, "Command8");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->width() >= formSize(w).width(); }, 10000))
        << "the sizer is " << w->width() << " wide, its form " << formSize(w).width();
}

// Each button of the adder adds the units of its own fixture of the adder table, cold and hot.
TEST(PSizerAdder, EachButtonAddsItsOwnFixture) {
    WindowRegistry::destroyAll();
    frmPSizer* w = WindowRegistry::show<frmPSizer>();
    openAdder(w);
    for (const bool hot : {false, true}) {
        mouse::click(w, hot ? "Option3" : "Option4");
        // Expected values come from the shared adder table and addFixtureUnits, so the window must
        // agree with the logic for every button. A fixture with no hot value leaves the box empty.
        for (const water::AdderButton& b : water::fixtureUnitAdderTable()) {
            SCOPED_TRACE(std::string(b.control) + (hot ? " hot" : " cold"));
            setText(w, "Text5", "");
            mouse::click(w, b.control);
            const std::optional<double> value = hot ? b.hot : std::optional<double>(b.cold);
            EXPECT_EQ(text(w, "Text5"),
                      value ? QString::fromStdString(water::addFixtureUnits("", *value)) : "");
        }
    }
}

// The water options chosen with the mouse: the last one clicked decides the value added.
TEST(PSizerAdder, TheWaterClickedLastDecides) {
    struct Case {
        QStringList options;
        const char* after;
    };
    // Each list ends on the option that decides: Option3 hot gives 4 + 1.5, Option4 cold gives 4 +
    // 2.7.
    for (const Case& c : {
             Case{{"Option3"}, "5.5"},
             Case{{"Option3", "Option4"}, "6.7"},
             Case{{"Option4", "Option3"}, "5.5"},
             Case{{"Option3", "Option4", "Option4"}, "6.7"},
         }) {
        SCOPED_TRACE(c.options.join(",").toStdString());
        WindowRegistry::destroyAll();
        frmPSizer* w = WindowRegistry::show<frmPSizer>();
        openAdder(w);
        for (const QString& o : c.options)
            mouse::click(w, o);
        // Exactly one of the two water options is checked after any sequence of clicks.
        EXPECT_NE(ui::checked(w, "Option3"), ui::checked(w, "Option4"));
        setText(w, "Text5", "4");
        mouse::click(w, "Command15");
        EXPECT_EQ(text(w, "Text5"), c.after);
        // The water options leave the flush-valve/flush-tank pair untouched.
        EXPECT_TRUE(ui::checked(w, "Option1"));
    }
}

// The outer widths are reckoned with the border the layout gives (6180 twips outer, 6075 of
// client): closed, the form is its laid-out size again, whatever size the window had before.
// The window has its new size once the window system has given it (under X11 a size is asked
// of the server alone, and the widget takes the server's answer).
TEST(PSizerAdder, OpenAndCloseResizeTheOuterWidth) {
    frmPSizer* w = sizer();
    w->show();
    const QSize laidOut = w->size();
    ASSERT_EQ(laidOut.width(), 6075 / 15);
    click(w, "Command8");
    EXPECT_EQ(text(w, "Command8"), "Close Adder");
    // The outer width loses the 105-twip border: (9800 - 105) / 15 = 646 pixels after integer
    // division.
    const int open = (9800 - (6180 - 6075)) / 15;
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->width() == open; }, 10000))
        << "the open sizer is " << w->width() << " wide";
    // Once open, the window is wide enough to show the whole adder up to Command22.
    EXPECT_GT(w->width(), ui::child(w, "Command22")->geometry().right());
    click(w, "Command8");
    EXPECT_EQ(text(w, "Command8"), "Open Adder");
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->size() == laidOut; }, 10000))
        << "the closed sizer is " << w->width() << "x" << w->height();
}

// The form is the layout's, not the window's: maximised, the sizer stays maximised as its
// adder opens and closes, and restored it is back at its laid-out size, fixed, with every
// control on the window itself.
TEST(PSizerAdder, AMaximisedSizerStaysMaximisedAndComesBackAsLaidOut) {
    // A window system maximises only what its window manager lets it: tests/screens maximise
    // through a window manager as a user does.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "no window manager to maximise a window of fixed size";
    WindowRegistry::destroyAll();
    frmPSizer* w = WindowRegistry::show<frmPSizer>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QSize laidOut = w->size();
    w->showMaximized();
    // Waits until the window is both maximised and has left its laid-out size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isMaximized() && w->size() != laidOut; }));
    const QSize maximised = w->size();
    // Each adder toggle flips the caption but keeps the window maximised at the same size.
    for (const char* caption : {"Close Adder", "Open Adder"}) {
        mouse::click(w, "Command8");
        EXPECT_EQ(text(w, "Command8"), caption);
        EXPECT_TRUE(w->isMaximized()) << caption;
        EXPECT_EQ(w->size(), maximised) << caption;
    }
    // The form keeps its laid-out size even while the window is maximised.
    EXPECT_EQ(formSize(w), laidOut);
    w->showNormal();
    // Restored, the window has no scroll area around the form and is back at the laid-out size.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !formScrollArea(w) && w->size() == laidOut; }))
        << "restored at " << w->width() << "x" << w->height();
    // Fixed again once the window system has answered for the size.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->minimumSize() == w->maximumSize(); }))
        << "limits " << w->minimumWidth() << "x" << w->minimumHeight() << " to "
        << w->maximumWidth() << "x" << w->maximumHeight();
    // The controls sit on the window itself, not inside a scroll area.
    EXPECT_EQ(w->findChild<QWidget*>("Command1")->parentWidget(), w);
}

TEST(PSizerClear, SetsTheRunBackAndBlanksTheLog) {
    frmPSizer* w = sizer();
    for (int i = 0; i < 3; ++i)
        calculate("2");
    QLineEdit* name = grid()->box("TEXT2");
    name->setText("Clinic");
    grid()->box("Text4")->setText("R7");
    grid()->box("Text5")->setText("3");
    // The adder is opened first to show that Clear leaves it open.
    click(w, "Command8");
    click(w, "Command2");
    // Clear puts "0" in Text5 and the hidden total, blanks the results, and resets the section to
    // 1 and the counter to 0.
    EXPECT_EQ(text(w, "Text5"), "0");
    EXPECT_EQ(text(w, "Text6"), "");
    EXPECT_EQ(text(w, "Text7"), "");
    EXPECT_EQ(text(w, "Text1"), "1");
    EXPECT_EQ(text(w, "Text4"), "");
    EXPECT_EQ(text(w, "TEXT2"), "0");
    EXPECT_EQ(text(w, "Text3_0"), "0");
    EXPECT_EQ(text(w, "Command8"), "Close Adder");
    EXPECT_EQ(rowOf(0), kHeadings);
    // Log rows become five single spaces, not empty strings, while row 0 keeps its headings.
    for (int r = 1; r < 30; ++r)
        EXPECT_EQ(rowOf(r), QStringList(5, " ")) << r;
    EXPECT_EQ(grid()->box("Text4")->text(), " ");
    // Clear blanks the tabulation's Text4 but keeps its name and Text5.
    EXPECT_EQ(name->text(), "Clinic");
    EXPECT_EQ(grid()->box("Text5")->text(), "3");

    // The run starts over: total 0 + 1 = 1, written in row 1.
    calculate("1");
    EXPECT_EQ(rowOf(1), (QStringList{"1", "1", "1", "1.5", "12.5"}));
}

// Clear alone creates the tabulation window hidden. It writes no headings, so row 0 stays empty
// while the log rows get spaces.
TEST(PSizerClear, CreatesTheTabulationHidden) {
    click(sizer(), "Command2");
    ASSERT_NE(WindowRegistry::find<frmWtrGrid>(), nullptr);
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_EQ(rowOf(29), QStringList(5, " "));
    EXPECT_EQ(rowOf(0), QStringList(5, ""));
}

// The friction text is copied when the button is pressed, so a later change to Combo1 does not
// reach the tabulation window.
TEST(PSizerButtons, ShowTabulationFormCopiesTheFrictionText) {
    frmPSizer* w = sizer();
    setText(w, "Combo1", "4.5");
    click(w, "Command5");
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_EQ(grid()->box("Text5")->text(), "4.5");
    setText(w, "Combo1", "2");
    EXPECT_EQ(grid()->box("Text5")->text(), "4.5");
}

// ---------------------------------------------------------------- data file

// A record made by hand at the offsets the file format gives.
QByteArray handMadeRecord() {
    // Unused bytes are spaces, and each value sits at the start of its fixed-width field.
    QByteArray r(1690, ' ');
    put(r, 0, 5, "3");
    put(r, 5, 5, "6");
    put(r, 10, 8, "2.5");
    put(r, 18, 8, "12.5");
    put(r, 26, 8, "1.25");
    // The two flag fields carry Option1 and Option2 as text; "False"/"True" selects flush tanks.
    put(r, 34, 10, "False");
    put(r, 44, 10, "True");
    put(r, 54, 8, "12.5");
    put(r, 62, 8, "5");
    put(r, 70, 20, "2024-05-01");
    put(r, 90, 60, "Clinic wing");
    put(r, 150, 60, "P-118");
    put(r, 210, 10, "R2");
    put(r, 220, 10, "3");
    // Rows 1 to 5 are filled, row 5 ending with a non-numeric "x". Rows 6 to 29 stay spaces and
    // read back as empty cells.
    for (int row = 1; row <= 5; ++row) {
        put(r, PipeSizerRecord::cellOffset(row, 0), 10, QByteArray::number(row));
        put(r, PipeSizerRecord::cellOffset(row, 1), 10, "2.5");
        put(r, PipeSizerRecord::cellOffset(row, 2), 10, QByteArray::number(row * 2.5));
        put(r, PipeSizerRecord::cellOffset(row, 3), 10, "1");
        put(r, PipeSizerRecord::cellOffset(row, 4), 10, "x");
    }
    // The last field, at 1680 with width 10, holds the percent shown in Text7.
    put(r, 1680, 10, "46.29");
    return r;
}

TEST(PipeSizerRecordLayout, LengthAndOffsets) {
    PipeSizerRecord record(sizer());
    EXPECT_EQ(record.length(), 1690);
    // 14 header fields plus 5 columns x 29 rows plus the percent field gives 160. The header ends
    // at 220 + 10 = 230, the cells take 145 x 10 = 1450 bytes up to 1680, and 1680 + 10 = 1690.
    EXPECT_EQ(record.fields().size(), 160);
    const int expected[] = {0, 5, 10, 18, 26, 34, 44, 54, 62, 70, 90, 150, 210, 220};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(record.offsetOf(i), expected[i]) << "field " << i + 1;
    for (int c = 0; c < 5; ++c)
        for (int r = 1; r <= 29; ++r)
            EXPECT_EQ(record.offsetOf(13 + 29 * c + r), PipeSizerRecord::cellOffset(r, c));
    // 13 + 29 x 4 + 29 = 158 is the last cell, so field 159 is the percent.
    EXPECT_EQ(record.offsetOf(159), 1680);
}

TEST_F(PipeSizerRecordFile, HandMadeFileOpensAndSavesByteForByte) {
    const QString in = dir.filePath("job.dat");
    const QString out = dir.filePath("copy.dat");
    writeAll(in, handMadeRecord());

    frmPSizer* w = sizer();
    fakePlatform().openAnswers = {in};
    // Open fills the controls from the trimmed field texts, shows the tabulation window and leaves
    // its current cell at row 29, column 4.
    click(w, "Open");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_EQ(text(w, "Combo1"), "3");
    EXPECT_EQ(text(w, "Text1"), "6");
    EXPECT_EQ(text(w, "Text5"), "2.5");
    EXPECT_EQ(text(w, "Text6"), "12.5");
    EXPECT_EQ(text(w, "Text4"), "1.25");
    EXPECT_FALSE(ui::checked(w, "Option1"));
    EXPECT_TRUE(ui::checked(w, "Option2"));
    EXPECT_EQ(text(w, "TEXT2"), "12.5");
    EXPECT_EQ(text(w, "Text3_0"), "5");
    EXPECT_EQ(text(w, "Text7"), "46.29");
    EXPECT_EQ(grid()->box("Text1")->text(), "2024-05-01");
    EXPECT_EQ(grid()->box("TEXT2")->text(), "Clinic wing");
    EXPECT_EQ(grid()->box("Text3_0")->text(), "P-118");
    EXPECT_EQ(grid()->box("Text4")->text(), "R2");
    EXPECT_EQ(grid()->box("Text5")->text(), "3");
    EXPECT_EQ(rowOf(0), kHeadings);
    EXPECT_EQ(rowOf(5), (QStringList{"5", "2.5", "12.5", "1", "x"}));
    EXPECT_EQ(rowOf(6), QStringList(5, ""));
    EXPECT_EQ(grid()->table()->Row(), 29);
    EXPECT_EQ(grid()->table()->Col(), 4);

    fakePlatform().saveAnswers = {out};
    click(w, "SaveAs");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    // Saving straight after opening writes back the same 1690 bytes.
    EXPECT_EQ(readAll(out), handMadeRecord());

    // The next press carries on from the restored run: flush tanks, 3 psi, 12.5 + 2.5.
    calculate("2.5");
    // The restored state drives the next press: flush tanks at 3 psi, 12.5 + 2.5 = 15, counter 5
    // to 6.
    EXPECT_EQ(rowOf(6), (QStringList{"6", "2.5", "15", "1.25", "55.55"}));
    EXPECT_EQ(text(w, "Text3_0"), "6");
}

TEST_F(PipeSizerRecordFile, RoundTripCutsFieldsToWidth) {
    const QString path = dir.filePath("run");
    frmPSizer* w = sizer();
    for (int i = 0; i < 5; ++i)
        calculate("1.5");
    // Longer than the 8-byte field at 54, so it is saved as "7.123456".
    setText(w, "TEXT2", "7.123456789");
    setText(w, "Text5", "  9  ");
    grid()->box("Text1")->setText(QString(25, 'd'));
    grid()->box("TEXT2")->setText(QString(70, 'n'));
    grid()->table()->setTextMatrix(3, 1, "0123456789AB");
    fakePlatform().saveAnswers = {path};
    click(w, "SaveAs");
    const QByteArray bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 1690);
    // Padding is spaces, never NUL bytes.
    EXPECT_FALSE(bytes.contains('\0'));
    // The default Option1/Option2 pair is saved as "True" then "False".
    EXPECT_EQ(bytes.mid(34, 20), "True      False     ");
    EXPECT_EQ(bytes.mid(54, 8), "7.123456");
    EXPECT_EQ(bytes.mid(PipeSizerRecord::cellOffset(5, 2), 10), "7.5       ");

    WindowRegistry::destroyAll();
    w = sizer();
    fakePlatform().openAnswers = {path};
    click(w, "Open");
    EXPECT_EQ(text(w, "TEXT2"), "7.123456");
    // The spaces around "  9  " are trimmed on reading back.
    EXPECT_EQ(text(w, "Text5"), "9");
    EXPECT_EQ(text(w, "Text3_0"), "5");
    EXPECT_EQ(text(w, "Text7"), "93.75");
    // Grid boxes and cells come back cut to their widths: 20, 60 and 10 characters.
    EXPECT_EQ(grid()->box("Text1")->text(), QString(20, 'd'));
    EXPECT_EQ(grid()->box("TEXT2")->text(), QString(60, 'n'));
    EXPECT_EQ(cell(3, 1), "0123456789");
    EXPECT_EQ(rowOf(5), (QStringList{"5", "1.5", "7.5", "1.5", "93.75"}));
    EXPECT_EQ(rowOf(6), QStringList(5, ""));

    setText(w, "Text5", "");
    // A blank press logs the restored, shortened total in row 6.
    click(w, "Command1");
    EXPECT_EQ(cell(6, 2), "7.123456");
}

TEST_F(PipeSizerRecordFile, OptionFlagsBothFalseOrBothTrue) {
    const QString path = dir.filePath("flags.dat");
    struct Case {
        const char* opt1;
        const char* opt2;
        bool set1;
        bool set2;
    };
    // "False"/"False" leaves both options clear, "True"/"True" ends with only Option2 set, and a
    // lowercase "true" is read as set while "0" is not.
    for (const Case& c : {Case{"False", "False", false, false}, Case{"True", "True", false, true},
                          Case{"true", "0", true, false}}) {
        SCOPED_TRACE(std::string(c.opt1) + "/" + c.opt2);
        QByteArray r = handMadeRecord();
        put(r, 34, 10, c.opt1);
        put(r, 44, 10, c.opt2);
        writeAll(path, r);
        fakePlatform().openAnswers = {path};
        click(sizer(), "Open");
        EXPECT_EQ(ui::checked(sizer(), "Option1"), c.set1);
        EXPECT_EQ(ui::checked(sizer(), "Option2"), c.set2);
    }
}

TEST_F(PipeSizerRecordFile, ForeignFileIsRefusedAndChangesNothing) {
    const QString path = dir.filePath("other.dat");
    QByteArray foreign = handMadeRecord();
    // A flag field that reads as neither option makes Open refuse the file.
    put(foreign, 34, 10, "Kitchen");
    writeAll(path, foreign);

    frmPSizer* w = sizer();
    calculate("4");
    // Overwrites a heading to show that Open rewrites the headings even when it then refuses the
    // file.
    grid()->table()->setTextMatrix(0, 1, "stale");
    fakePlatform().openAnswers = {path};
    click(w, "Open");
    // A refused file gets the same message as a cancelled dialog, and the sizer keeps the values
    // from its one press.
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList{"You canceled your selection!"});
    EXPECT_EQ(text(w, "Combo1"), "4");
    EXPECT_EQ(text(w, "Text1"), "2");
    EXPECT_EQ(text(w, "TEXT2"), "4");
    EXPECT_EQ(text(w, "Text3_0"), "1");
    // Open shows the tabulation window even when the file is refused.
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_EQ(rowOf(0), kHeadings);
    EXPECT_EQ(rowOf(1), (QStringList{"1", "4", "4", "1.5", "50"}));
}

TEST_F(PipeSizerRecordFile, CancelledDialogsShowTheirMessages) {
    frmPSizer* w = sizer();
    // No open answer is queued, so the dialog acts as cancelled.
    click(w, "Open");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList{"You canceled your selection!"});
    ASSERT_NE(WindowRegistry::find<frmWtrGrid>(), nullptr);
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_EQ(rowOf(0), kHeadings); // the headings are written before the dialog
    EXPECT_EQ(text(w, "Text1"), "1");

    fakePlatform().reset();
    click(w, "SaveAs");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList{"You didn't save anything!"});
    // The save dialog opened once and was cancelled, so nothing is written.
    EXPECT_EQ(fakePlatform().saveDialogs, 1);
}

TEST_F(PipeSizerRecordFile, SavingBeforeTheLogIsShownStoresItsStartingTexts) {
    const QString path = dir.filePath("fresh.dat");
    fakePlatform().saveAnswers = {path};
    click(sizer(), "SaveAs");
    const QByteArray bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 1690);
    // Friction "4" and section "1" fill the first two 5-byte fields. The empty Text5 and the blank
    // Text6 and Text4 save as 24 spaces.
    EXPECT_EQ(bytes.mid(0, 34), QByteArray("4    1    ") + QByteArray(24, ' '));
    EXPECT_EQ(bytes.mid(70, 160), QByteArray(160, ' '));
    // The whole 1450-byte cell block is spaces, since no row has been logged.
    EXPECT_EQ(bytes.mid(230, 1450), QByteArray(1450, ' '));
    // Saving creates the tabulation window but does not show it.
    EXPECT_FALSE(grid()->isVisible());
}

} // namespace
