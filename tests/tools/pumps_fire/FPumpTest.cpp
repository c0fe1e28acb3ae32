// The fire booster pump window as a user drives it: calculate, the "N/A" boxes, clear, the
// windows it opens, the two sends into it, its print preview and its data file.
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"

#include "framework/PrintPreview.h"
#include "framework/WindowRegistry.h"
#include "logic/constants.h"
#include "support/FakePlatform.h"
#include "tools/horsepower/frmHorsepower.h"
#include "tools/pumps_fire/FirePumpRecord.h"
#include "tools/pumps_fire/FireResult.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/pumps_fire/frmInRack.h"
#include "tools/pumps_fire/frmStandpipe.h"
#include "wayin/frmTAMSU.h"

#include <QPushButton>
#include <QTest>

using files::handMade;
using ui::allTexts;
using ui::expectSameTexts;
using ui::expectTexts;
using ui::Texts;
using ui::type;

namespace {

// Inputs for one complete calculation, as box name and typed text. Combo2_6 is the pipe size that
// WorkedExampleByEnter later sets to 0.
const Texts kWorkedExample = {
    {"Combo2_8", "0.15"}, {"Combo2_7", "2500"}, {"Combo2_9", "20"}, {"Combo2_10", "250"},
    {"Text3_0", "50"},    {"Combo4", "140"},    {"Text5", "2"},     {"Text6_0", "5"},
    {"Text4", "0"},       {"Combo2_6", "8"},    {"Text7_1", "150"}, {"Combo2_2", "5"},
    {"Text9", "0"},       {"Text28", "0"},      {"Combo3", "12"},   {"Text11", "0"},
    {"Text12", "300"},    {"Combo2_1", "50"},   {"Combo2_4", "65"}, {"Text15", "0"},
    {"Combo2_3", "0"},    {"Combo2_5", "2"},    {"Text8", "0"},
};

// Opens the pump window, types kWorkedExample and picks Option1, but does not calculate. Each
// caller presses Return or clicks cmdCalculate_4 itself, so the result boxes still hold their
// starting texts when this returns.
frmFPump* workedExample() {
    auto* w = WindowRegistry::show<frmFPump>();
    type(w, kWorkedExample);
    ui::click(w, "Option1");
    return w;
}

} // namespace

// Every box is compared character for character, so the leading spaces in texts such as "  Fire
// Pump", " 2" and " 0" belong to the layout; several result boxes start as " " rather than empty.
TEST(FPumpWindow, OpensWithItsLayoutTexts) {
    auto* w = WindowRegistry::show<frmFPump>();
    EXPECT_EQ(w->windowTitle(), "Fire Booster Pump Sizing");
    expectTexts(w, {{"Label9_1", "  Fire Pump"},
                    {"Text10", " "},
                    {"Text22", ""},
                    {"Text27", " "},
                    {"Label45", "Pump Label"},
                    {"Combo1_1", "Light"},
                    {"Combo2_8", "0.10"},
                    {"Combo2_7", "0"},
                    {"Combo2_9", "20"},
                    {"Combo2_10", "0"},
                    {"Combo2_11", "0"},
                    {"Combo2_3", "0"},
                    {"Text1", " "},
                    {"Text29", ""},
                    {"Text3_0", " "},
                    {"Text5", " 2"},
                    {"Text28", " 0"},
                    {"Combo2_6", "8"},
                    {"Combo3", "12"},
                    {"Combo2_4", "15"},
                    {"Text13", "  "},
                    {"Text18", " "},
                    {"Label7", "TOTAL FLOW (THRU FIRE SERVICE) "},
                    {"Label21_0", "System Pressure "},
                    {"Label35", "\"C\" Value of Fire Service Piping"},
                    {"Label13", "Longest Run of Piping in Building             (Sprinklers Only)"},
                    {"cmdCalculate_4", "Calculate"},
                    {"Command4", "Estimate Horsepower"}});
    // Option2 is the starting choice; workedExample switches to Option1, which later tests rely
    // on.
    EXPECT_TRUE(ui::checked(w, "Option2"));
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo2_11")->count(), 9);
    // All combos must be editable so that type() can set values missing from their lists, such as
    // "N/A", "0" or "140".
    for (QComboBox* combo : w->findChildren<QComboBox*>())
        EXPECT_TRUE(combo->isEditable()) << combo->objectName().toStdString();
}

TEST(FPumpWindow, WorkedExampleByEnter) {
    auto* w = workedExample();
    // Return in Combo2_5, the last box of the worked example, runs the same calculation as
    // cmdCalculate_4.
    QTest::keyClick(ui::child(w, "Combo2_5"), Qt::Key_Return);
    expectTexts(w, {{"Text1", "835"},
                    {"Text20", "28"},
                    {"Text16", "64.6"},
                    {"Text19", "74"},
                    {"Text14", "170.9"},
                    {"Text18", "46"},
                    {"Text13", "106.2"},
                    {"Text25", "5.33"},
                    {"Text26", "1.13"}});
    // Complete, valid input raises no message box.
    EXPECT_TRUE(fakePlatform().messages.isEmpty());

    // A pipe size of 0: the boxes that need it keep their texts.
    type(w, {{"Combo2_6", "0"}});
    ui::click(w, "cmdCalculate_4");
    // The other results are checked as well, to show that the failed pipe-size step leaves the
    // whole result set at its previous values.
    expectTexts(w, {{"Text20", "28"},
                    {"Text16", "64.6"},
                    {"Text25", "5.33"},
                    {"Text26", "1.13"},
                    {"Text19", "74"},
                    {"Text18", "46"},
                    {"Text13", "106.2"}});
}

TEST(FPumpWindow, NotApplicableBoxesAndTheCapitalsMessage) {
    auto* w = WindowRegistry::show<frmFPump>();
    // Capital "N/A" in Combo2_8 is accepted as "not applicable". Text21 takes the in-rack flow
    // directly, as the sends do.
    type(w, {{"Combo2_8", "N/A"}, {"Combo2_7", "1500"}, {"Text21", "60"}, {"Combo2_10", "250"}});
    ui::click(w, "cmdCalculate_4");
    // The typed inputs keep their texts: calculating does not rewrite "N/A", and Combo2_9 keeps
    // its starting "20".
    expectTexts(w,
                {{"Text1", "310"}, {"Combo2_8", "N/A"}, {"Combo2_7", "1500"}, {"Combo2_9", "20"}});

    // Lower case: one message, shown before anything changes; the text stays and the flow is 0.
    type(w, {{"Combo2_8", "n/a"}});
    QStringList shownMeanwhile;
    // The hook records Text1 at the moment the message appears. Getting "310" proves the check
    // runs before any result box is touched.
    fakePlatform().onMessage = [&](const QString&) { shownMeanwhile << ui::text(w, "Text1"); };
    ui::click(w, "cmdCalculate_4");
    // The message is compared exactly, so any change to its wording or spacing in the window
    // breaks this test.
    EXPECT_EQ(fakePlatform().messageTexts(),
              QStringList({"Must use CAPITAL LETTERS (N/A)in sprinkler info. boxes"}));
    // The caption is the application title from the launcher's constants, not the window title.
    EXPECT_EQ(fakePlatform().messages[0].caption, QString::fromLatin1(tamsu::kAppTitle));
    EXPECT_EQ(shownMeanwhile, QStringList({"310"}));
    // After the message the lower-case text stays in Combo2_8 and the flow and the two ratio boxes
    // read "0", not blank.
    expectTexts(w, {{"Text1", "0"}, {"Combo2_8", "n/a"}, {"Text25", "0"}, {"Text26", "0"}});
}

TEST(FPumpWindow, ClearResetsItsBoxesAndKeepsTheSettings) {
    auto* w = workedExample();
    // Text10, Text22 and Combo1_1 are heading boxes that Clear must leave alone; Text29 is one
    // Clear resets.
    type(w, {{"Text10", "Jan 5"}, {"Text22", "Depot"}, {"Text29", "900"}, {"Combo1_1", "N/A"}});
    ui::click(w, "cmdCalculate_4");
    ui::click(w, "cmdClear_1");
    // These boxes go back to a single space, not to an empty string.
    for (const char* blank :
         {"Text1", "Text29", "Text3_0", "Text6_0", "Text7_1", "Text11", "Text27", "Text20",
          "Text19", "Text18", "Text13", "Text14", "Text16", "Text25", "Text26"})
        EXPECT_EQ(ui::text(w, blank), " ") << blank;
    // These boxes go back to "0", which for the combos means "0" is put into the edit text.
    for (const char* zero :
         {"Text21", "Text17", "TEXT2_1", "Combo2_10", "Combo2_11", "Text24", "Combo2_7", "Text4",
          "Text9", "Text12", "Text15", "Combo2_3", "Text8", "Text28"})
        EXPECT_EQ(ui::text(w, zero), "0") << zero;
    // The remaining worked-example settings, the heading boxes and the "N/A" hazard survive Clear.
    expectTexts(w, {{"Text10", "Jan 5"},
                    {"Text22", "Depot"},
                    {"Combo1_1", "N/A"},
                    {"Combo2_8", "0.15"},
                    {"Combo2_9", "20"},
                    {"Text5", "2"},
                    {"Combo2_4", "65"}});
    // Clear does not reset the dry-pipe choice.
    EXPECT_TRUE(ui::checked(w, "Option1"));

    // Then only the street pressure is missing.
    type(w, {{"Text6_0", "5"}, {"Text7_1", "150"}, {"Text11", "0"}});
    ui::click(w, "cmdCalculate_4");
    // With the street pressure missing, Text20 and Text16 stay at their cleared " " while Text18,
    // Text13 and the two ratio boxes are set to "0". A missing input therefore blanks some results
    // and zeroes others.
    expectTexts(w, {{"Text1", "0"},
                    {"Text19", "65"},
                    {"Text14", "150.1"},
                    {"Text20", " "},
                    {"Text16", " "},
                    {"Text18", "0"},
                    {"Text13", "0"},
                    {"Text25", "0"},
                    {"Text26", "0"}});
}

TEST(FPumpWindow, ButtonsShowTheirWindows) {
    auto* w = WindowRegistry::show<frmFPump>();
    // Command1, Command2 and Command4 open the in-rack, standpipe and horsepower windows. The
    // registry's find shows that each one was created and shown.
    ui::click(w, "Command1");
    ASSERT_NE(WindowRegistry::find<frmInRack>(), nullptr);
    EXPECT_TRUE(WindowRegistry::find<frmInRack>()->isVisible());
    ui::click(w, "Command2");
    ASSERT_NE(WindowRegistry::find<frmStandpipe>(), nullptr);
    EXPECT_TRUE(WindowRegistry::find<frmStandpipe>()->isVisible());
    ui::click(w, "Command4");
    ASSERT_NE(WindowRegistry::find<frmHorsepower>(), nullptr);
    EXPECT_TRUE(WindowRegistry::find<frmHorsepower>()->isVisible());
}

TEST(FPumpWindow, LauncherButtonsShowTheFireTools) {
    // frmTAMSU is the launcher window, and its Command7 and Command9 open the pump and hydrant
    // tools.
    auto* l = WindowRegistry::show<frmTAMSU>();
    EXPECT_EQ(ui::text(l, "Command7"), "Fire Pump");
    EXPECT_EQ(ui::text(l, "Command9"), " Flow Test");
    ui::click(l, "Command7");
    // Here the windows are looked up by object name instead of by type.
    ASSERT_NE(WindowRegistry::find("frmFPump"), nullptr);
    EXPECT_TRUE(WindowRegistry::find("frmFPump")->isVisible());
    ui::click(l, "Command9");
    ASSERT_NE(WindowRegistry::find("frmFireflow"), nullptr);
    EXPECT_TRUE(WindowRegistry::find("frmFireflow")->isVisible());
}

// ---------------------------------------------------------------- the two sends

TEST(FPumpSends, InRackTotalGoesIntoText21WithoutRecalculating) {
    auto* pump = workedExample();
    // The pump is calculated first, so Text1 holds the worked-example total of 835 before anything
    // is sent.
    ui::click(pump, "cmdCalculate_4");
    auto* rack = WindowRegistry::show<frmInRack>();
    // Before any "Calculate": 0.
    ui::click(rack, "Command3_1");
    // An in-rack total that was never calculated is sent as "0".
    EXPECT_EQ(ui::text(pump, "Text21"), "0");
    type(rack, {{"Text6_4", "25"}, {"Text6_5", "4"}});
    ui::click(rack, "Command1_1");
    ui::click(rack, "Command3_1");
    // With the in-rack defaults of K 5.4 and overflow 20, 5.4 × √25 × 4 = 108, and adding 20%
    // gives 129.6.
    EXPECT_EQ(ui::text(pump, "Text21"), "129.6");
    // The send only writes Text21; Text1 keeps the old total.
    EXPECT_EQ(ui::text(pump, "Text1"), "835");
    // Sending leaves the in-rack window open.
    EXPECT_TRUE(rack->isVisible());
    // Takes effect at the next "Calculate".
    ui::click(pump, "cmdCalculate_4");
    // 835 + 129.6 = 964.6, so the next calculation adds Text21 to the total flow.
    EXPECT_EQ(ui::text(pump, "Text1"), "964.6");
}

TEST(FPumpSends, StandpipeTotalGoesIntoText8AsItReads) {
    auto* pump = WindowRegistry::show<frmFPump>();
    auto* stand = WindowRegistry::show<frmStandpipe>();
    type(stand, {{"Text1", "500"}, {"Text4", "100"}, {"Text5", "4"}});
    // Command1 calculates, Command3 sends and Command2 clears the standpipe window.
    ui::click(stand, "Command1");
    ui::click(stand, "Command3");
    // The standpipe total is written to Text8 with its three decimals, without rounding to the
    // pump window's own precision.
    EXPECT_EQ(ui::text(pump, "Text8"), "11.267");
    ui::click(stand, "Command2");
    ui::click(stand, "Command3");
    // After a standpipe Clear, the send writes a single space into Text8.
    EXPECT_EQ(ui::text(pump, "Text8"), " ");
    // Text1 is still its starting " ", so this send does not calculate either.
    EXPECT_EQ(ui::text(pump, "Text1"), " ");
}

TEST(FPumpSends, ASendCreatesAClosedPumpWindowHidden) {
    auto* pump = WindowRegistry::show<frmFPump>();
    type(pump, {{"Text3_0", "50"}});
    auto* rack = WindowRegistry::show<frmInRack>();
    auto* stand = WindowRegistry::show<frmStandpipe>();
    // Closing destroys the window, but only once the deferred delete is processed, which the next
    // line forces.
    pump->close(); // the close box destroys it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(WindowRegistry::find<frmFPump>(), nullptr);

    type(rack, {{"Text6_4", "7"}, {"Text6_5", "2"}, {"Text1", "5.6"}});
    ui::click(rack, "Command1_1");
    EXPECT_EQ(ui::text(rack, "Label33_2"), "35.5");
    ui::click(rack, "Command3_1");
    // The send builds a new pump window and leaves it hidden.
    pump = WindowRegistry::find<frmFPump>();
    ASSERT_NE(pump, nullptr);
    EXPECT_FALSE(pump->isVisible());
    // The new window has starting texts: the "50" typed into the old Text3_0 is gone, and only the
    // sent box changed.
    expectTexts(pump, {{"Text21", "35.5"}, {"Text3_0", " "}, {"Text8", "0"}});

    pump->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The standpipe window was never calculated, so a send from it also creates a hidden pump
    // window with Text8 " ".
    ui::click(stand, "Command3");
    pump = WindowRegistry::find<frmFPump>();
    ASSERT_NE(pump, nullptr);
    EXPECT_FALSE(pump->isVisible());
    // The in-rack total sent to the previous pump window did not carry over: Text21 is back at its
    // starting "0".
    expectTexts(pump, {{"Text8", " "}, {"Text21", "0"}});
}

// ---------------------------------------------------------------- print preview

TEST(FireReport, PreviewCopiesTheFireboxesByTable) {
    auto* w = WindowRegistry::show<frmFPump>();
    // Inputs are typed but not calculated, so the preview must copy the window's texts as they
    // stand.
    type(w, {{"Text29", "1200"}, {"Text22", "Warehouse"}, {"Text27", "FP-1"}, {"Combo2_6", "10"}});
    // Before any "Calculate": the report shows the window's blanks.
    ui::click(w, "Command5");
    // Command5 opens the FireResult preview.
    auto* r = WindowRegistry::find<FireResult>();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    // The expected title ends with a space.
    EXPECT_EQ(r->windowTitle(), "Fire Pump Print Preview ");
    // fireReportFill pairs each report box with the pump box it copies; the table has 31 entries.
    EXPECT_EQ(fireReportFill().size(), 31);
    // Each preview box must equal its source box in the pump window. A failure names the report
    // box that differs.
    for (const ReportBox& entry : fireReportFill())
        EXPECT_EQ(r->boxText(entry.box), ui::text(w, entry.source)) << entry.box.toStdString();
    // Report box names differ from their sources; Text31 holds the pump's Text29. Texts such as "
    // 0" and "  " are copied with their spaces.
    expectTexts(r, {{"Text31", "1200"},
                    {"Text22", "Warehouse"},
                    {"Text27", "FP-1"},
                    {"TEXT2", "140"},
                    {"Text17", "10"},
                    {"Text21", "5"},
                    {"Text28", " 0"},
                    {"Text13", "  "},
                    {"Text20", " "},
                    {"Label1", "Fire Pump Form"}});
    // Copying into the preview leaves the source box untouched.
    EXPECT_EQ(ui::text(w, "Text29"), "1200");

    // "Close" hides it and keeps its content.
    ui::click(r, "Command1");
    // Hiding the preview does not destroy it, so it can be found and shown again.
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(ui::text(r, "Text31"), "1200");
}

TEST(FireReport, PrintHidesTheOpenPreviewAndItsCloseForGood) {
    auto* w = workedExample();
    ui::click(w, "cmdCalculate_4");
    ui::click(w, "Command5");
    auto* r = WindowRegistry::find<FireResult>();
    ASSERT_NE(r, nullptr);
    // Text29 is changed after the preview was filled, so the later "835" in Text31 shows that
    // printing copies the boxes again.
    type(w, {{"Text29", "835"}});
    // Command6 prints the preview and hides it.
    ui::click(w, "Command6");
    EXPECT_FALSE(r->isVisible());
    // Printing also hides the preview's close button inside the window.
    EXPECT_FALSE(r->closeButton()->isVisibleTo(r));
    // The fake platform records each printed widget by object name.
    EXPECT_EQ(fakePlatform().printed, QStringList({"FireResult"}));
    expectTexts(r, {{"Text18", "46"}, {"Text13", "106.2"}, {"Text31", "835"}});
    ui::click(w, "Command5");
    EXPECT_TRUE(r->isVisible());
    // Showing the preview again with Command5 does not bring the close button back.
    EXPECT_FALSE(r->closeButton()->isVisible());
}

// Printing with no preview open creates one hidden FireResult, fills it and prints it.
TEST(FireReport, PrintWithNoPreviewPrintsAHiddenOne) {
    auto* w = WindowRegistry::show<frmFPump>();
    ui::click(w, "Command6");
    auto* r = WindowRegistry::find<FireResult>();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(fakePlatform().printed, QStringList({"FireResult"}));
    // The copy still works without a preview window: the pump's starting " 2" is carried over.
    EXPECT_EQ(ui::text(r, "Text5"), " 2");
}

// ---------------------------------------------------------------- data file

using FPumpFile = TempFiles;

// offsetOf(n) is where field n ends. Field 1 spans 0–20, field 3 spans 40–80 (40 characters),
// field 42 spans 396–416 (20) and field 44 spans 424–432 (8), which is the record length.
TEST_F(FPumpFile, RecordLayoutAndHandMadeFile) {
    DataRecord& r = WindowRegistry::get<frmFPump>()->record();
    EXPECT_EQ(r.length(), 432);
    EXPECT_EQ(r.length(), FirePumpRecord::kLength);
    EXPECT_EQ(r.fields().size(), FirePumpRecord::kFields);
    EXPECT_EQ(r.fields().size(), 44);
    const std::pair<int, int> offsets[] = {{1, 20},   {2, 40},   {3, 80},   {13, 160},
                                           {31, 304}, {39, 368}, {40, 376}, {41, 396},
                                           {42, 416}, {43, 424}, {44, 432}};
    for (const auto& [field, offset] : offsets)
        EXPECT_EQ(r.offsetOf(field), offset) << field;

    // Each text is placed at its field's start over a record of spaces. Text22's field is given
    // leading and trailing spaces to test trimming.
    write("in.dat", handMade(432, {{0, "03/04/26"},
                                   {20, "26-07"},
                                   {40, "  Cold Store  "},
                                   {80, "Ord. Gro"},
                                   {88, "N/A"},
                                   {96, "3000"},
                                   {112, "12.5"},
                                   {136, "500"},
                                   {160, "1234.5"},
                                   {176, "120"},
                                   {208, "6"},
                                   {304, "11.267"},
                                   {368, "99.9"},
                                   {376, "Pump Tag"},
                                   {396, "FP-2"},
                                   {416, "3"},
                                   {424, "1500"}}));
    auto* w = WindowRegistry::show<frmFPump>();
    // Option1 is chosen before opening, to show that loading does not change it.
    ui::click(w, "Option1");
    // The fake open dialog answers with this path.
    fakePlatform().openAnswers = {path("in.dat")};
    ui::click(w, "Open");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    // Loaded texts are trimmed, so "  Cold Store  " becomes "Cold Store", and a field of only
    // spaces, such as Combo2_9's, comes back empty.
    expectTexts(w, {{"Text10", "03/04/26"},
                    {"Text23", "26-07"},
                    {"Text22", "Cold Store"},
                    {"Combo1_1", "Ord. Gro"},
                    {"Combo2_8", "N/A"},
                    {"Combo2_7", "3000"},
                    {"Combo2_9", ""},
                    {"Text21", "12.5"},
                    {"Combo2_10", "500"},
                    {"Text1", "1234.5"},
                    {"Combo4", "120"},
                    {"Combo2_6", "6"},
                    {"Text8", "11.267"},
                    {"Text13", "99.9"},
                    {"Label45", "Pump Tag"},
                    {"Text27", "FP-2"},
                    {"Text28", "3"},
                    {"Text29", "1500"}});
    // The dry-pipe choice is not in the file.
    EXPECT_TRUE(ui::checked(w, "Option1"));

    // Saved back over a longer file: the first 432 bytes change, the tail stays.
    write("long.dat", QByteArray(500, 'x'));
    // Saving writes the record over the start of the existing 500-byte file.
    fakePlatform().saveAnswers = {path("long.dat")};
    ui::click(w, "SaveAs");
    const QByteArray out = read("long.dat");
    ASSERT_EQ(out.size(), 500);
    // The saved bytes match the hand-made record, except that Text22 is now written from the start
    // of its field, with no leading spaces.
    EXPECT_EQ(out.left(432), handMade(432, {{0, "03/04/26"},
                                            {20, "26-07"},
                                            {40, "Cold Store"},
                                            {80, "Ord. Gro"},
                                            {88, "N/A"},
                                            {96, "3000"},
                                            {112, "12.5"},
                                            {136, "500"},
                                            {160, "1234.5"},
                                            {176, "120"},
                                            {208, "6"},
                                            {304, "11.267"},
                                            {368, "99.9"},
                                            {376, "Pump Tag"},
                                            {396, "FP-2"},
                                            {416, "3"},
                                            {424, "1500"}}));
    // 500 − 432 = 68, so the file is not truncated and its trailing x's survive.
    EXPECT_EQ(out.mid(432), QByteArray(68, 'x'));
}

TEST_F(FPumpFile, RoundTripCutsToTheFieldWidths) {
    auto* w = workedExample();
    // Each text is longer than its field: Text22 has 45 characters for 40, Text27 has 24 for 20,
    // and Text29 has 9 for 8.
    type(w, {{"Text22", QString(45, 'N')},
             {"Text27", QString(24, 'L')},
             {"Text29", "1234.5678"},
             {"Combo2_8", "N/A"},
             {"Text5", " 2"}});
    ui::click(w, "cmdCalculate_4");
    const auto before = allTexts(w);
    fakePlatform().saveAnswers = {path("pump.dat")};
    ui::click(w, "SaveAs");
    // The saved file is exactly one record, 432 bytes long.
    EXPECT_EQ(read("pump.dat").size(), 432);
    // Clearing and switching to Option2 before reopening means every recovered text must come from
    // the file.
    ui::click(w, "cmdClear_1");
    ui::click(w, "Option2");
    fakePlatform().openAnswers = {path("pump.dat")};
    ui::click(w, "Open");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    auto expected = before;
    expected["Text22"] = std::string(40, 'N');
    expected["Text27"] = std::string(20, 'L');
    // "1234.5678" cut to the 8 characters of field 44 is "1234.567".
    expected["Text29"] = "1234.567";
    // The leading space of " 2" is trimmed on loading.
    expected["Text5"] = "2";
    // Boxes that held a blank come back empty.
    expected["Text10"] = expected["Text23"] = "";
    // The option is no field of the record: it stays as clicked.
    expected["Option1"] = "clear";
    // Option1 and Option2 appear in allTexts as "clear" and "checked", so the expected map records
    // them that way.
    expected["Option2"] = "checked";
    expectSameTexts(allTexts(w), expected);
    EXPECT_TRUE(ui::checked(w, "Option2"));
}

TEST_F(FPumpFile, CancelOrNoFileChangesNothing) {
    auto* w = workedExample();
    const auto before = allTexts(w);
    // With no open answer queued, the fake dialog acts as cancelled.
    ui::click(w, "Open"); // dialog cancelled
    fakePlatform().openAnswers = {path("missing.dat")};
    ui::click(w, "Open");
    // A folder instead of a file is treated like a cancelled selection.
    fakePlatform().openAnswers = {dir.path()};
    ui::click(w, "Open");
    // Another tool's shorter record is refused whole.
    write("standpipe.dat", handMade(508, {{0, "06/06/26"}, {100, "30"}}).left(431));
    fakePlatform().openAnswers = {path("standpipe.dat")};
    ui::click(w, "Open");
    // All four failed opens give the same message, and none of them changes any box.
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList(4, "You canceled your selection!"));
    expectSameTexts(allTexts(w), before);
    ui::click(w, "SaveAs");
    // With no save answer queued, SaveAs reports that nothing was saved.
    EXPECT_EQ(fakePlatform().messageTexts().last(), "You didn't save anything!");
}
