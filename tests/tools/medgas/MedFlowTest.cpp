/*
 * Google tests drive the medical gas flow calculator window through its named child widgets. They
 * check its designed start state, the total and unit Calculate gives for each gas, the adder
 * buttons, how each total passes into the pipe sizer window, Clear All across the calculator,
 * sizer and grid, the gas chart windows, and the 496-byte data file. Windows come from
 * WindowRegistry, and the table-driven loops call destroyAll where a case needs a freshly built
 * window. Message boxes, open and save answers and print jobs go through fakePlatform. A test
 * answers a dialog by queueing a path before the click and reads the messages afterwards.
 */
#include "framework/FlexGrid.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/MouseClicks.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/medgas/GasFlowChart.h"
#include "tools/medgas/frmMEDADD.h"
#include "tools/medgas/frmMed.h"
#include "tools/medgas/frmMedGrid.h"
#include "wayin/frmTAMSU.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <gtest/gtest.h>

namespace {

// Warning that Calculate raises when the pipe sizer's selected gas does not match the
// calculator's. Tests look for it among the fake platform's message texts, or check that it is
// absent.
const QString kAgree = QStringLiteral("PROGRAM GAS TYPES MUST AGREE!");

// Goes through WindowRegistry::show, so the calculator is visible when a test starts clicking.
frmMEDADD* calculator() {
    return WindowRegistry::show<frmMEDADD>();
}

// Fills the boxes in a fixed order: index 0 goes to Text1, index 1 to TEXT2, and so on up to
// Text12. A shorter list leaves the later boxes as they are, so callers pass at most six values.
void setCounts(QWidget* w, const QStringList& counts) {
    const char* boxes[] = {"Text1", "TEXT2", "Text3_0", "Text4", "Text5", "Text12"};
    for (int i = 0; i < counts.size(); ++i)
        ui::setText(w, boxes[i], counts[i]);
}

// False when no such child exists. isVisibleTo the parent ignores whether the window itself is on
// screen, so a hidden window's layout can still be checked.
bool shown(QWidget* w, const char* name) {
    QWidget* c = ui::child(w, name);
    return c && c->isVisibleTo(c->parentWidget());
}

// Every text, selection and shown state of the calculator, for "nothing changed" checks.
QStringList snapshot(QWidget* w) {
    QStringList out;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // Each entry is the object name, then + or - for visible-to-window, then the value: text
        // for line edits and labels, 1 or 0 for radio buttons, and the current text for combos.
        // Other widgets add nothing.
        QString s = c->objectName() + (c->isVisibleTo(w) ? "+" : "-");
        if (auto* e = qobject_cast<QLineEdit*>(c))
            s += e->text();
        else if (auto* l = qobject_cast<QLabel*>(c))
            s += l->text();
        else if (auto* b = qobject_cast<QRadioButton*>(c))
            s += b->isChecked() ? "1" : "0";
        else if (auto* x = qobject_cast<QComboBox*>(c))
            s += x->currentText();
        // Entries keep findChildren order, so two snapshots of one window layout compare entry by
        // entry.
        out << s;
    }
    return out;
}

// Only a key press is sent, straight to the box. Return then fires whichever button is currently
// the default, and the test below relies on that to follow the default button as it moves.
void pressEnterIn(QWidget* box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
}

} // namespace

// Designed state: Command1 is the default button and the six count boxes hold "0". Oxygen
// (Option1) and Option8 are selected, the Text12 group is shown and the Combo1 group is hidden.
TEST(MedFlowWindow, OpensInItsDesignedState) {
    auto* w = calculator();
    EXPECT_EQ(w->windowTitle(), "Medical Gas Flow Calculator");
    EXPECT_EQ(w->defaultButton(), ui::child<QPushButton>(w, "Command1"));
    EXPECT_EQ(ui::text(w, "Command1"), "Calculate Flow/Transfer Results");
    for (const char* box : {"Text1", "TEXT2", "Text3_0", "Text4", "Text5", "Text12"})
        EXPECT_EQ(ui::text(w, box), "0") << box;
    EXPECT_EQ(ui::text(w, "Text10"), " ");
    EXPECT_EQ(ui::text(w, "Text6"), "");
    EXPECT_EQ(ui::text(w, "Combo1"), "3.5");
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_TRUE(ui::checked(w, "Option8"));
    for (const char* c : {"Label17", "Text12", "Command17", "Command18"})
        EXPECT_TRUE(shown(w, c)) << c;
    for (const char* c : {"Label10", "Combo1", "Label11"})
        EXPECT_FALSE(shown(w, c)) << c;
}

TEST(MedFlowWindow, CalculateShowsTheTotalAndItsUnit) {
    // Each case names a gas option and a probability option. It lists six counts in setCounts
    // order, with the expected total in Text6 and unit in Label7.
    struct Case {
        const char* gas;
        const char* probability;
        QStringList counts;
        const char* total;
        const char* unit;
    };
    const Case cases[] = {
        {"Option1", "Option8", {"2", "3", "4", "6", "0", "1"}, "460", "LPM"},
        {"Option2", "Option8", {"2", "3", "4", "6", "10", "1"}, "21", "SCFM"},
        {"Option3", "Option9", {"3", "10", "2", "10", "20", "0"}, "45.5", "SCFM"},
        {"Option3", "Option7", {"1", "1", "1", "1", "1", "0"}, "8.5", "SCFM"},
        {"Option4", "Option8", {"3", "5", "5", "5", "5", "5"}, "70", "LPM"},
        {"Option5", "Option8", {"2", "0", "0", "0", "0", "0"}, "30", "SCFM"},
        {"Option6", "Option8", {"4", "0", "0", "0", "0", "0"}, "4", "SCFM"},
        {"Option10", "Option8", {"3", "0", "0", "0", "0", "7"}, "6", "SCFM"},
        {"Option1", "Option8", {"0", "0", "0", "0", "0", "0"}, "0", "LPM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gas);
        // A new window for every case, so options, the default button and Label7 left by the
        // previous case cannot change the result.
        WindowRegistry::destroyAll();
        auto* w = calculator();
        ui::click(w, c.gas);
        ui::click(w, c.probability);
        setCounts(w, c.counts);
        ui::click(w, "Command1");
        EXPECT_EQ(ui::text(w, "Text6"), c.total);
        EXPECT_EQ(ui::text(w, "Label7"), c.unit);
    }
}

// After the first Calculate the default button moves to Command4. The second Return therefore
// clears the six inputs back to "0" and leaves the result "640" in Text6.
TEST(MedFlowWindow, EnterAfterTheFirstResultClearsTheInputs) {
    auto* w = calculator();
    setCounts(w, {"2", "3", "4", "6", "1", "2"});
    pressEnterIn(ui::child(w, "Text1")); // Calculate
    EXPECT_EQ(ui::text(w, "Text6"), "640");
    EXPECT_EQ(w->defaultButton(), ui::child<QPushButton>(w, "Command4"));
    pressEnterIn(ui::child(w, "TEXT2")); // Clear Inputs
    for (const char* box : {"Text1", "TEXT2", "Text3_0", "Text4", "Text5", "Text12"})
        EXPECT_EQ(ui::text(w, box), "0") << box;
    EXPECT_EQ(ui::text(w, "Text6"), "640");
}

// Option10 shows the Combo1 group with "2.0" and hides Text12. Switching to Option3 resets the
// combo to "3.5" even after it was edited to "4.5", and going back to Option10 sets "2.0" again.
TEST(MedFlowWindow, GasOptionsSetTheInputGroups) {
    auto* w = calculator();
    ui::click(w, "Option10");
    EXPECT_EQ(ui::text(w, "Combo1"), "2.0");
    // The label is padded with 39 leading spaces.
    EXPECT_EQ(ui::text(w, "Label10"), QString(39, ' ') + "WAGD Flow:");
    EXPECT_TRUE(shown(w, "Combo1"));
    EXPECT_FALSE(shown(w, "Text12"));
    ui::setText(w, "Combo1", "4.5");
    ui::click(w, "Option3");
    EXPECT_EQ(ui::text(w, "Combo1"), "3.5");
    EXPECT_EQ(ui::text(w, "Label10"), "Operating Rm. Flow: (include WAGD flow if applicable)");
    ui::click(w, "Option10");
    EXPECT_EQ(ui::text(w, "Combo1"), "2.0");

    // Option5 hides both groups but leaves the combo's value alone. That is why "2.0" is still
    // there afterwards.
    ui::click(w, "Option5"); // nitrogen: neither group
    for (const char* c :
         {"Label10", "Combo1", "Label11", "Label17", "Text12", "Command17", "Command18"})
        EXPECT_FALSE(shown(w, c)) << c;
    EXPECT_EQ(ui::text(w, "Combo1"), "2.0");
    ui::click(w, "Option1");
    for (const char* c : {"Label17", "Text12", "Command17", "Command18"})
        EXPECT_TRUE(shown(w, c)) << c;
    EXPECT_FALSE(shown(w, "Combo1"));
    // The unit follows only at the next calculation.
    EXPECT_EQ(ui::text(w, "Label7"), "");
}

// Each adder adds a fixed step to its own box. Command5, 7, 9, 11, 13 and 17 add 1, and Command6,
// 8, 10, 12, 14 and 18 add 5: "2.5" becomes "7.5" and "-1" becomes "4". Text that is not a number,
// or is empty, stays as it was.
TEST(MedFlowWindow, AddersAddToTheirBox) {
    struct Case {
        const char* button;
        const char* box;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"Command5", "Text1", "2", "3"},     {"Command6", "Text1", "2.5", "7.5"},
        {"Command7", "TEXT2", "0", "1"},     {"Command8", "TEXT2", "-1", "4"},
        {"Command9", "Text3_0", "9", "10"},  {"Command10", "Text3_0", "0.1", "5.1"},
        {"Command11", "Text4", "4", "5"},    {"Command12", "Text4", "4", "9"},
        {"Command13", "Text5", "1", "2"},    {"Command14", "Text5", "1", "6"},
        {"Command17", "Text12", "0", "1"},   {"Command18", "Text12", "0", "5"},
        {"Command5", "Text1", "abc", "abc"}, {"Command6", "Text1", "", ""},
    };
    // One window serves every case. Each case sets its own box first, so the order of the cases
    // does not matter.
    auto* w = calculator();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ui::setText(w, c.box, c.before);
        ui::click(w, c.button);
        EXPECT_EQ(ui::text(w, c.box), c.after);
    }
}

// ---------------------------------------------------------------- MedFlowTransfer

TEST(MedFlowTransfer, PipeSizerClosedGetsTheTotalButIsNotShownOrPressed) {
    // The sizer is created but never shown. Text13 starts at "123" so the check below can see the
    // transfer reset it to "0".
    auto* sizer = WindowRegistry::get<frmMed>();
    ui::setText(sizer, "Text13", "123");
    // Counts how often the sizer's Calculate button fires.
    QSignalSpy calculate(ui::child<QPushButton>(sizer, "Command4"), &QPushButton::clicked);
    auto* w = calculator();
    ui::click(w, "Option2"); // the closed sizer is on oxygen: no agreement check
    setCounts(w, {"1", "1", "1", "1", "1", "0"});
    ui::click(w, "Command1");
    // Lets any queued press run. The count must stay 0, because a sizer that is not visible is not
    // pressed.
    QCoreApplication::processEvents();
    EXPECT_EQ(ui::text(sizer, "Text13"), "0");
    // Total 4.5 from five counts of 1 on air arrives in Text17.
    EXPECT_EQ(ui::text(sizer, "Text17"), "4.5");
    EXPECT_FALSE(sizer->isVisible());
    EXPECT_EQ(calculate.count(), 0);
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

// With no sizer open, Calculate creates one hidden. With every count at its designed "0", both
// Text17 and Text13 receive "0".
TEST(MedFlowTransfer, CreatesThePipeSizerHiddenWhenItIsAbsent) {
    auto* w = calculator();
    ui::click(w, "Command1");
    auto* sizer = WindowRegistry::find<frmMed>();
    ASSERT_NE(sizer, nullptr);
    EXPECT_FALSE(sizer->isVisible());
    EXPECT_EQ(ui::text(sizer, "Text13"), "0");
    EXPECT_EQ(ui::text(sizer, "Text17"), "0");
}

// When the sizer is visible, its Calculate press is queued rather than made inside the
// calculator's handler.
TEST(MedFlowTransfer, OpenPipeSizerIsPressedOnceAfterTheHandler) {
    auto* sizer = WindowRegistry::show<frmMed>();
    auto* w = calculator();
    QSignalSpy calculate(ui::child<QPushButton>(sizer, "Command4"), &QPushButton::clicked);
    // What "Calculate" finds when it runs.
    QString seenTotal, seenRunning;
    // The pressed hook records Text17 and Text13 at the moment Calculate runs. This proves the
    // total 140 had already arrived and the running total had been zeroed.
    QObject::connect(ui::child<QPushButton>(sizer, "Command4"), &QPushButton::pressed, sizer, [&] {
        seenTotal = ui::text(sizer, "Text17");
        seenRunning = ui::text(sizer, "Text13");
    });
    ui::setText(sizer, "Text13", "77");
    setCounts(w, {"5", "0", "0", "0", "0", "0"});
    ui::click(w, "Command1");
    EXPECT_EQ(calculate.count(), 0); // queued behind the handler
    QCoreApplication::processEvents();
    EXPECT_EQ(calculate.count(), 1);
    EXPECT_EQ(seenTotal, "140");
    EXPECT_EQ(seenRunning, "0");
    EXPECT_FALSE(fakePlatform().messageTexts().contains(kAgree));
}

// The sizer is on Option3 and the calculator on oxygen. The warning appears exactly once, yet
// Text6, Label7 and the sizer's Text17 still receive the total, and the queued press still fires.
TEST(MedFlowTransfer, DisagreeingGasWarnsAndStillTransfers) {
    auto* sizer = WindowRegistry::show<frmMed>();
    ui::click(sizer, "Option3"); // Compressed Air (SCFM)
    auto* w = calculator();      // on oxygen
    QSignalSpy calculate(ui::child<QPushButton>(sizer, "Command4"), &QPushButton::clicked);
    setCounts(w, {"1", "0", "0", "0", "0", "0"});
    ui::click(w, "Command1");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList{kAgree});
    EXPECT_EQ(ui::text(w, "Text6"), "50");
    EXPECT_EQ(ui::text(w, "Label7"), "LPM");
    EXPECT_EQ(ui::text(sizer, "Text17"), "50");
    QCoreApplication::processEvents();
    EXPECT_EQ(calculate.count(), 1);
}

TEST(MedFlowTransfer, EachGasAgreesWithItsPipeSizerOption) {
    // Pairs each calculator gas option with the sizer option that counts as the same gas. The
    // numbering differs between the windows: calculator Option1 matches sizer Option2, and
    // Option10 matches Option7.
    const std::pair<const char*, const char*> pairs[] = {
        {"Option1", "Option2"},  {"Option2", "Option3"}, {"Option3", "Option1"},
        {"Option4", "Option5"},  {"Option5", "Option4"}, {"Option6", "Option6"},
        {"Option10", "Option7"},
    };
    auto* sizer = WindowRegistry::show<frmMed>();
    auto* w = calculator();
    for (const auto& [mine, theirs] : pairs) {
        SCOPED_TRACE(mine);
        ui::click(w, mine);
        ui::click(sizer, theirs);
        // Cleared per pair, so each pair checks only the messages from its own Calculate.
        fakePlatform().messages.clear();
        ui::click(w, "Command1");
        EXPECT_FALSE(fakePlatform().messageTexts().contains(kAgree));
        // Drains the queued sizer press before the next pair changes the options.
        QCoreApplication::processEvents();
    }
}

// Fills the calculator, sizer and grid, then presses Command2 (Clear All). Counts and Text6 become
// "0" and Label7 becomes " ". The gas, probability and Text7 are kept, and sizer boxes go to "0"
// except Text13. Grid rows 1 to 29 blank to " " under kept headings, grid Text4 blanks while Text1
// stays, and both windows end hidden.
TEST(MedFlowWindow, ClearAllClearsTheWholeMedicalGasWork) {
    auto* sizer = WindowRegistry::get<frmMed>();
    auto* grid = WindowRegistry::get<frmMedGrid>();
    grid->writeHeader({"Section", "New Flow", "Tot.Flow", "Pipe Size", "% Loaded"});
    grid->writeRow(1, {"1", "50", "50", "0.75", "12.5"});
    grid->writeRow(29, {"29", "5", "500", "2", "80"});
    ui::setText(grid, "Text4", "R-7");
    ui::setText(grid, "Text1", "May 1");
    auto* w = calculator();
    ui::click(w, "Option3");
    ui::click(w, "Option9");
    setCounts(w, {"1", "2", "3", "4", "5", "6"});
    ui::click(w, "Command1");
    ui::setText(w, "Text7", "June 2");
    for (const char* box : {"Text10", "Text11", "Text12", "Text1", "Text14", "Text18", "Text13"})
        ui::setText(sizer, box, "9");
    ui::click(w, "Command2");

    for (const char* box : {"Text1", "TEXT2", "Text3_0", "Text4", "Text5", "Text12", "Text6"})
        EXPECT_EQ(ui::text(w, box), "0") << box;
    EXPECT_EQ(ui::text(w, "Label7"), " ");
    EXPECT_TRUE(ui::checked(w, "Option3"));
    EXPECT_TRUE(ui::checked(w, "Option9"));
    EXPECT_EQ(ui::text(w, "Combo1"), "3.5");
    EXPECT_EQ(ui::text(w, "Text7"), "June 2");
    for (const char* box : {"Text10", "Text11", "Text12", "Text1", "Text14", "Text18"})
        EXPECT_EQ(ui::text(sizer, box), "0") << box;
    EXPECT_EQ(ui::text(sizer, "Text13"), "9"); // the running total starts again at Calculate
    for (int r = 1; r <= 29; ++r)
        for (int c = 0; c <= 4; ++c)
            EXPECT_EQ(grid->table()->TextMatrix(r, c), " ") << r << "," << c;
    EXPECT_EQ(grid->table()->TextMatrix(0, 2), "Tot.Flow");
    EXPECT_EQ(ui::text(grid, "Text4"), " ");
    EXPECT_EQ(ui::text(grid, "Text1"), "May 1");
    EXPECT_FALSE(grid->isVisible());
    EXPECT_FALSE(sizer->isVisible());
}

// Clear All with neither window in existence creates both hidden. Grid cells are reset to " " and
// the sizer's Text13 keeps its opening "0".
TEST(MedFlowWindow, ClearAllCreatesTheOtherWindowsHidden) {
    auto* w = calculator();
    ui::click(w, "Command2");
    auto* grid = WindowRegistry::find<frmMedGrid>();
    auto* sizer = WindowRegistry::find<frmMed>();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(sizer, nullptr);
    EXPECT_FALSE(grid->isVisible());
    EXPECT_FALSE(sizer->isVisible());
    EXPECT_EQ(grid->table()->TextMatrix(29, 4), " ");
    EXPECT_EQ(ui::text(sizer, "Text13"), "0"); // as it opened
}

TEST(MedFlowWindow, SizerButtonShowsTheSizer) {
    auto* w = calculator();
    ui::click(w, "Command19");
    EXPECT_TRUE(WindowRegistry::get<frmMed>()->isVisible());
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST(MedFlowWindow, LauncherShowsIt) {
    auto* launcher = WindowRegistry::show<frmTAMSU>();
    // The launcher button must exist and be enabled, because a disabled button would ignore the
    // real mouse click below.
    ASSERT_TRUE(ui::child(launcher, "Command29") && ui::child(launcher, "Command29")->isEnabled());
    mouse::click(launcher, "Command29");
    auto* w = WindowRegistry::find<frmMEDADD>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
}

// ---------------------------------------------------------------- charts

TEST(MedFlowCharts, GetChartShowsTheChartOfTheGas) {
    // Each gas option maps to the object name of its chart window, which Command15 opens for the
    // selected gas.
    const std::pair<const char*, const char*> charts[] = {
        {"Option1", "OXYGASFLOW"},    {"Option2", "AirGasFlow"},      {"Option3", "VacGasFlow"},
        {"Option4", "NitroxGasFlow"}, {"Option5", "NitrogenGasFlow"}, {"Option6", "CarbonGasFlow"},
        {"Option10", "WAGDGasFlow"},
    };
    auto* w = calculator();
    for (const auto& [option, chart] : charts) {
        SCOPED_TRACE(chart);
        ui::click(w, option);
        ui::click(w, "Command15");
        ui::click(w, "Command15"); // again: the same window
        QWidget* shownChart = WindowRegistry::find(chart);
        ASSERT_NE(shownChart, nullptr);
        EXPECT_TRUE(shownChart->isVisible());
        EXPECT_EQ(shownChart->windowTitle(), "Medical Gas Flow Chart");
        // Counting top-level widgets with the chart's name checks that a second Command15 reuses
        // the window rather than making another.
        int instances = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            instances += top->objectName() == chart;
        EXPECT_EQ(instances, 1);
    }
    // Every chart stays open beside the others.
    for (const auto& [option, chart] : charts)
        EXPECT_TRUE(WindowRegistry::find(chart)->isVisible()) << chart;
    // Closing the calculator leaves them open.
    w->close();
    // Flushes deferred deletions so anything deleted by closing the calculator is really gone
    // before the chart is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(WindowRegistry::find("OXYGASFLOW")->isVisible());
}

// Three charts are SVG pictures whose renderer must hold valid content. The other four show their
// table as text in Text1: a gas heading, then a fixed tab-separated tail.
TEST(MedFlowCharts, PicturesAndTextsHoldTheirCharts) {
    for (QWidget* chart : std::initializer_list<QWidget*>{WindowRegistry::get<OXYGASFLOW>(),
                                                          WindowRegistry::get<AirGasFlow>(),
                                                          WindowRegistry::get<VacGasFlow>()}) {
        auto* image = ui::child<QSvgWidget>(chart, "Image1");
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->renderer()->isValid()) << chart->objectName().toStdString();
    }
    const std::pair<QWidget*, QString> texts[] = {
        {WindowRegistry::get<CarbonGasFlow>(), "Carbon Dioxide\n\nCatagory"},
        {WindowRegistry::get<NitrogenGasFlow>(), "Nitrogen\n\nCatagroy"},
        {WindowRegistry::get<NitroxGasFlow>(), "Nitrous Oxide\n\nCatagory"},
        {WindowRegistry::get<WAGDGasFlow>(), "W.A.G.D.\n\nCatagory"},
    };
    for (const auto& [chart, head] : texts)
        EXPECT_EQ(ui::text(chart, "Text1"),
                  head + "\t\t\tLocations\n\nA/Outlet\t\t\tAll Locations");
}

// Command1 on a chart prints that chart alone; the printed list holds only its object name.
// Reopening it through Command15 reuses the window, so the typed notes survive.
TEST(MedFlowCharts, PrintPrintsTheChartOnlyAndTypedTextStays) {
    auto* w = calculator();
    ui::click(w, "Option6");
    ui::click(w, "Command15");
    auto* chart = WindowRegistry::find<CarbonGasFlow>();
    ASSERT_NE(chart, nullptr);
    ui::setText(chart, "Text1", "my notes");
    ui::click(chart, "Command1");
    EXPECT_EQ(fakePlatform().printed, QStringList{"CarbonGasFlow"});
    ui::click(w, "Command15");
    EXPECT_EQ(ui::text(chart, "Text1"), "my notes");
}

// ---------------------------------------------------------------- data file

namespace {

// A record written by hand: each field at the offset the record gives it.
QByteArray handMadeRecord() {
    // The record starts as 496 spaces and put overwrites from an offset, so every field stays
    // space-padded to its width. The flag at 176 selects Option3, and 216 to 248 go to Text1,
    // TEXT2, Text3_0, Text4 and Text5. 256 goes to Combo1, 280 selects Option9 and 288 is Text6.
    // 296, 336 and 376 are Text10, Text11 and Text12.
    QByteArray bytes(496, ' ');
    const auto put = [&](int offset, const QByteArray& text) {
        bytes.replace(offset, text.size(), text);
    };
    put(0, "Jan 5");
    put(40, "P-12");
    put(80, "Clinic wing");
    put(160, "False");
    put(168, "False");
    put(176, "True");
    put(184, "False");
    put(192, "False");
    put(200, "False");
    put(208, "False");
    put(216, "3");
    put(224, "10");
    put(232, "2");
    put(240, "10");
    put(248, "20");
    put(256, "4.5");
    put(264, "False");
    put(272, "False");
    put(280, "True");
    put(288, "48.5");
    put(296, "Pump 1");
    put(336, "R-2");
    put(376, "0");
    put(396, "False");
    put(416, "False");
    put(436, "False");
    put(466, "False");
    return bytes;
}

using MedFlowFile = TempFiles;

} // namespace

TEST(MedFlowRecord, LayoutIs27FieldsIn496Bytes) {
    auto* w = WindowRegistry::get<frmMEDADD>();
    // The length must equal both the class constant and 496, and the field count must equal
    // kFields.
    EXPECT_EQ(w->record().length(), MedFlowRecord::kLength);
    EXPECT_EQ(w->record().length(), 496);
    EXPECT_EQ(w->record().fields().size(), MedFlowRecord::kFields);
}

TEST_F(MedFlowFile, OpensAHandMadeFileAndSavesItBackByteForByte) {
    const QString in = dir.filePath("vacuum.dat");
    const QString out = dir.filePath("again.dat");
    // Saving this file back must match it byte for byte, so the writer pads exactly as the
    // hand-made record does.
    files::writeAll(in, handMadeRecord());

    auto* w = calculator();
    // Calculating first puts "LPM" in Label7, and the later check shows that opening does not
    // touch the unit.
    ui::click(w, "Command1"); // Label7 "LPM" from the oxygen state
    // Queued before the click so the fake open dialog answers with this path.
    fakePlatform().openAnswers << in;
    ui::click(w, "cmdOpen");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());

    EXPECT_EQ(ui::text(w, "Text7"), "Jan 5");
    EXPECT_EQ(ui::text(w, "Text8"), "P-12");
    EXPECT_EQ(ui::text(w, "Text9"), "Clinic wing");
    EXPECT_TRUE(ui::checked(w, "Option3"));
    EXPECT_FALSE(ui::checked(w, "Option1"));
    EXPECT_EQ(ui::text(w, "Text1"), "3");
    EXPECT_EQ(ui::text(w, "TEXT2"), "10");
    EXPECT_EQ(ui::text(w, "Text3_0"), "2");
    EXPECT_EQ(ui::text(w, "Text4"), "10");
    EXPECT_EQ(ui::text(w, "Text5"), "20");
    EXPECT_EQ(ui::text(w, "Combo1"), "4.5"); // the stored flow wins over the option's 3.5
    EXPECT_TRUE(ui::checked(w, "Option9"));
    EXPECT_EQ(ui::text(w, "Text6"), "48.5");
    EXPECT_EQ(ui::text(w, "Text10"), "Pump 1");
    EXPECT_EQ(ui::text(w, "Text11"), "R-2");
    EXPECT_EQ(ui::text(w, "Text12"), "0");
    // The opened vacuum selection hides the Text12 group and shows the Combo1 group, just as
    // clicking Option3 would.
    for (const char* c : {"Label17", "Text12", "Command17", "Command18"})
        EXPECT_FALSE(shown(w, c)) << c;
    for (const char* c : {"Label10", "Combo1", "Label11"})
        EXPECT_TRUE(shown(w, c)) << c;
    EXPECT_EQ(ui::text(w, "Label10"), "Operating Rm. Flow: (include WAGD flow if applicable)");
    EXPECT_EQ(ui::text(w, "Label7"), "LPM"); // until the next calculation

    fakePlatform().saveAnswers << out;
    ui::click(w, "CmdSaveAs");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_EQ(read("again.dat"), handMadeRecord());

    // The opened state calculates as vacuum at 99%: 3 rooms at 4.5 SCFM.
    ui::click(w, "Command1");
    EXPECT_EQ(ui::text(w, "Text6"), "48.5");
    EXPECT_EQ(ui::text(w, "Label7"), "SCFM");
}

// Every control goes through a save and a reopen in a fresh window, compared by snapshot.
TEST_F(MedFlowFile, RoundTripOfEveryControl) {
    const QString path = dir.filePath("air.dat");
    auto* w = calculator();
    ui::click(w, "Option2");
    ui::click(w, "Option7");
    setCounts(w, {"2", "3", "4", "6", "10", "1"});
    ui::setText(w, "Text7", "2024-03-01");
    ui::setText(w, "Text8", "Project number that is longer than forty characters");
    ui::setText(w, "Text9", "Name");
    ui::setText(w, "Text10", "Label");
    ui::setText(w, "Text11", "9");
    ui::click(w, "Command1");
    const QStringList saved = snapshot(w);
    fakePlatform().saveAnswers << path;
    ui::click(w, "CmdSaveAs");
    // The file is exactly 496 bytes even though Text8 is longer than its field.
    EXPECT_EQ(read("air.dat").size(), 496);

    WindowRegistry::destroyAll();
    auto* again = calculator();
    fakePlatform().openAnswers << path;
    ui::click(again, "cmdOpen");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    // Text8's field holds 40 characters, so the reopened text is cut to its first 40.
    EXPECT_EQ(ui::text(again, "Text8"), "Project number that is longer than forty");
    // Restoring the long text and the unstored Label7 by hand leaves those two as the only allowed
    // differences.
    ui::setText(again, "Text8", "Project number that is longer than forty characters");
    ui::child<QLabel>(again, "Label7")->setText("SCFM"); // not stored
    EXPECT_EQ(snapshot(again), saved);
}

TEST_F(MedFlowFile, BlankCountsAndNoGas) {
    const QString path = dir.filePath("nogas.dat");
    QByteArray bytes = handMadeRecord();
    // "False" padded to 8 bytes leaves no gas flag set, and eight blanks in Text1's count field
    // come back as an empty box.
    bytes.replace(176, 8, "False   "); // no gas selected
    bytes.replace(216, 8, "        "); // count "A" of blanks
    files::writeAll(path, bytes);
    auto* w = calculator();
    fakePlatform().openAnswers << path;
    ui::click(w, "cmdOpen");
    EXPECT_EQ(ui::text(w, "Text1"), "");
    for (const char* gas :
         {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option10"})
        EXPECT_FALSE(ui::checked(w, gas)) << gas;
    // With no gas selected, Command15 opens no chart at all.
    ui::click(w, "Command15");
    for (const char* chart : {"OXYGASFLOW", "AirGasFlow", "VacGasFlow", "NitroxGasFlow",
                              "NitrogenGasFlow", "CarbonGasFlow", "WAGDGasFlow"})
        EXPECT_EQ(WindowRegistry::find(chart), nullptr) << chart;
    // No gas computes by the oxygen rules (3 operating rooms, no ventilator).
    ui::setText(w, "TEXT2", "0");
    ui::setText(w, "Text3_0", "0");
    ui::setText(w, "Text4", "0");
    ui::setText(w, "Text1", "3");
    ui::click(w, "Command1");
    EXPECT_EQ(ui::text(w, "Text6"), "100");
    EXPECT_EQ(ui::text(w, "Label7"), "LPM");
}

TEST_F(MedFlowFile, ForeignOrCancelledOpenLeavesTheWindowAsItWas) {
    // A 164-byte file is too short to be a record.
    const QString shortFile = dir.filePath("scupper.dat");
    files::writeAll(shortFile, QByteArray(164, 'x'));
    const QString badTruth = dir.filePath("bad.dat");
    QByteArray bytes = handMadeRecord();
    // A flag reading "Maybe" is neither True nor False, so the whole file is refused.
    bytes.replace(436, 5, "Maybe");
    files::writeAll(badTruth, bytes);

    auto* w = calculator();
    setCounts(w, {"1", "2", "3", "4", "5", "6"});
    const QStringList before = snapshot(w);
    // The four failures are a short file, a bad flag, a missing path and a cancel. Each must show
    // the same cancel message and leave the snapshot unchanged.
    for (const QString& answer : {shortFile, badTruth, dir.filePath("missing.dat"), QString()}) {
        SCOPED_TRACE(answer.toStdString());
        fakePlatform().messages.clear();
        // Nothing is queued for the last case, which the open command reports as a cancel.
        if (!answer.isEmpty()) fakePlatform().openAnswers << answer;
        ui::click(w, "cmdOpen");
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList{"You canceled your selection!"});
        EXPECT_EQ(snapshot(w), before);
    }
    // A failed open does not create the file it was given.
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.dat")));

    fakePlatform().messages.clear();
    // No save answer is queued, so the save is treated as cancelled.
    ui::click(w, "CmdSaveAs"); // cancelled
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList{"You didn't save anything!"});
}
