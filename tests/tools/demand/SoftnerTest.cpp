// The water softener selector as a user drives it: grain capacity, the duplex result, clear,
// the windows it leads to (the mixing valve in its softener-bypass mode, the daily water usage)
// and its data file.
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"

#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "tools/demand/SoftenerRecord.h"
#include "tools/demand/Usage.h"
#include "tools/demand/frmSoftner.h"
#include "tools/hotwater/Formmix.h"
#include "wayin/frmTAMSU.h"

#include <QTest>

using files::handMade;
using ui::allTexts;
using ui::expectTexts;
using ui::Texts;
using ui::type;

namespace {

// Whether the duplex result ("or ", its box, "Grains Each Softner") would show with the window;
// fails the test when the three part ways.
bool duplexShown(QWidget* w) {
    // isVisibleTo asks whether each widget would show if the window did, so the answer does not
    // depend on the window being on screen; the box sets the expected value and the two labels
    // must agree with it.
    const bool box = ui::child(w, "Text14")->isVisibleTo(w);
    EXPECT_EQ(ui::child(w, "Label17")->isVisibleTo(w), box);
    EXPECT_EQ(ui::child(w, "Label18")->isVisibleTo(w), box);
    return box;
}

// The eight demand boxes hold "0" in a fresh window, after Clear and after opening a file saved
// straight after Clear; the hardness box TEXT2 is not among them and starts as a single space
// instead.
const Texts kDemandsAtStart = {{"Text1", "0"}, {"Text3_0", "0"}, {"Text4", "0"}, {"Text5", "0"},
                               {"Text6", "0"}, {"Text7", "0"},   {"Text8", "0"}, {"Text9", "0"}};

using ui::closeByCloseBox;

} // namespace

// With no source hardness typed, the results stay a single space rather than a number, and no
// message is raised.
TEST(SoftnerWindow, FreshWindowAndCalculateWithoutSourceHardness) {
    auto* w = WindowRegistry::show<frmSoftner>();
    EXPECT_EQ(w->windowTitle(), "Water Softener Selector Form");
    expectTexts(w, kDemandsAtStart);
    expectTexts(w, {{"TEXT2", " "},
                    {"Text10", " "},
                    {"Text14", " "},
                    {"Text15", " "},
                    {"Text11", " "},
                    {"Label9_1", "  Water Softener"},
                    {"Label9_0", "Boiler Demand:"},
                    {"Label17", "or "},
                    {"Label18", "Grains Each Softner"},
                    {"Command5", "Get Water Estimation Form"}});
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_FALSE(ui::checked(w, "Option2"));
    EXPECT_FALSE(duplexShown(w));

    // Choosing Duplex alone changes nothing; "Calculate" then shows the blank result.
    ui::click(w, "Option2");
    EXPECT_FALSE(duplexShown(w));
    // Return in a demand box runs the calculation, and only then does the duplex part appear: its
    // visibility follows the option as it stands when the calculation runs, not the click on
    // Duplex two steps earlier.
    QTest::keyClick(ui::child(w, "Text9"), Qt::Key_Return);
    expectTexts(w, {{"Text10", " "}, {"Text14", " "}});
    EXPECT_TRUE(duplexShown(w));
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST(SoftnerWindow, CalculateSimplexAndDuplex) {
    auto* w = WindowRegistry::show<frmSoftner>();
    type(w,
         {{"TEXT2", "10"}, {"Text1", "1000"}, {"Text4", "500"}, {"Text5", "15"}, {"Text6", "200"}});
    ui::click(w, "Command4");
    expectTexts(w, {{"Text10", "14250"}, {"Text14", "7125"}});
    // Under Simplex the share is still written, so Text14 holds 7125 although none of the duplex
    // part shows.
    EXPECT_FALSE(duplexShown(w)); // computed for Simplex too, kept hidden

    ui::click(w, "Option2");
    type(w, {{"TEXT2", "12.5"}, {"Text1", "3"}, {"Text4", "0"}, {"Text5", "0"}, {"Text6", "0"}});
    ui::click(w, "Command4");
    expectTexts(w, {{"Text10", "55.5"}, {"Text14", "27"}});
    EXPECT_TRUE(duplexShown(w));

    // An emptied demand box: the total stays, each softener is half of it.
    type(w, {{"Text14", "1"}, {"Text1", ""}});
    // The "1" typed into Text14 is overwritten and the total 55.5 is kept although Text1 is now
    // empty.
    ui::click(w, "Command4");
    expectTexts(w, {{"Text10", "55.5"}, {"Text14", "27"}});

    // Choosing Simplex leaves the duplex part on screen until the next calculation hides it.
    ui::click(w, "Option1");
    EXPECT_TRUE(duplexShown(w));
    ui::click(w, "Command4");
    EXPECT_FALSE(duplexShown(w));
}

// Clear resets the demands, the hardness, the results, the label Text15 and the option to Simplex,
// but leaves the three project boxes Text11, Text13 and Text12 as typed.
TEST(SoftnerWindow, ClearKeepsTheProjectButNotTheLabel) {
    auto* w = WindowRegistry::show<frmSoftner>();
    type(w, {{"Text11", "12/01/26"},
             {"Text13", "Clinic"},
             {"Text12", "P-7"},
             {"Text15", "WS-1"},
             {"TEXT2", "20"},
             {"Text1", "1000"},
             {"Text9", "3"}});
    ui::click(w, "Option2");
    ui::click(w, "Command4");
    ui::click(w, "Command1");
    expectTexts(w, kDemandsAtStart);
    expectTexts(w, {{"TEXT2", " "},
                    {"Text10", " "},
                    {"Text14", " "},
                    {"Text15", " "},
                    {"Text11", "12/01/26"},
                    {"Text13", "Clinic"},
                    {"Text12", "P-7"}});
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_FALSE(ui::checked(w, "Option2"));
    EXPECT_FALSE(duplexShown(w));
}

// Command8 reuses the open mixing valve window rather than making a second one, renames it
// "Softener Flow" and loads its own hardness values 10, 0 and 5, replacing the 55 typed into it
// and ignoring the selector's 25; only the flow of 20 survives.
TEST(SoftnerWindow, FlowSwitchesTheMixingValveIntoSoftenerBypass) {
    // A mixing valve window that holds a flow of 20 gpm.
    auto* valve = WindowRegistry::show<Formmix>();
    type(valve, {{"Text1", "20"}, {"Combo1_0", "55"}});
    auto* w = WindowRegistry::show<frmSoftner>();
    type(w, {{"TEXT2", "25"}});
    ui::click(w, "Command8");
    ASSERT_EQ(WindowRegistry::find<Formmix>(), valve);
    EXPECT_TRUE(valve->isVisible());
    EXPECT_EQ(valve->windowTitle(), "Softener Flow");
    // Its own hardness texts, whatever the selector holds.
    expectTexts(valve, {{"Text1", "20"},
                        {"Combo1_0", "10"},
                        {"Combo1_1", "0"},
                        {"Combo1_2", "5"},
                        {"Label8", "Bypass Flow"}});
    // In this mode the second hardness box is hidden, and the progress bar appears only once the
    // valve calculates.
    EXPECT_FALSE(ui::child(valve, "Combo1_1")->isVisibleTo(valve));
    EXPECT_FALSE(ui::child(valve, "ProgressBarX3")->isVisibleTo(valve));
    ui::click(valve, "cmdCalculate_4");
    // The numbers match a bypass of flow × 5 / raw hardness with a softened hardness of 0, so 20
    // gpm at a raw hardness of 10 splits into 10 and 10.
    expectTexts(valve, {{"Text7", "10"}, {"Text9", "10"}, {"Text11", "20"}});
    EXPECT_TRUE(ui::child(valve, "ProgressBarX3")->isVisibleTo(valve));
    // 7 gpm from 12 down to 5 grains: each flow cut to hundredths.
    type(valve, {{"Text1", "7"}, {"Combo1_0", "12"}});
    ui::click(valve, "cmdCalculate_4");
    // 7 × 5/12 = 2.916… shows as 2.91 and 7 × 7/12 = 4.083… as 4.08: each is cut to hundredths,
    // where rounding would have given 2.92.
    expectTexts(valve, {{"Text7", "2.91"}, {"Text9", "4.08"}, {"Text11", "7"}});
    // The selector itself is untouched.
    expectTexts(w, {{"TEXT2", "25"}, {"Text10", " "}});

    // Closed with its close box, the valve window opens from the launcher as a mixing valve.
    closeByCloseBox(valve);
    // Once closed, the window loses the bypass mode: opened from the launcher's Command12, it
    // comes back titled as a plain mixing valve.
    auto* l = WindowRegistry::show<frmTAMSU>();
    ui::click(l, "Command12");
    auto* fresh = WindowRegistry::find<Formmix>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->windowTitle(), "Hot Water Mixing Valves");

    // "Flow" also creates the window when it does not exist.
    closeByCloseBox(fresh);
    // The close box removes the window from the registry, so the next Command8 has to create it,
    // and it still sets the softener mode.
    ASSERT_EQ(WindowRegistry::find<Formmix>(), nullptr);
    ui::click(w, "Command8");
    ASSERT_NE(WindowRegistry::find<Formmix>(), nullptr);
    EXPECT_EQ(WindowRegistry::find<Formmix>()->windowTitle(), "Softener Flow");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

// The launcher's Command13 opens the selector, and the selector's Command5 opens the daily water
// usage window.
TEST(SoftnerWindow, ShownFromTheLauncherAndShowsTheUsage) {
    auto* l = WindowRegistry::show<frmTAMSU>();
    EXPECT_EQ(ui::text(l, "Command13"), "Water Softener");
    ui::click(l, "Command13");
    auto* w = WindowRegistry::find<frmSoftner>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());

    ui::click(w, "Command5");
    ASSERT_NE(WindowRegistry::find<Usage>(), nullptr);
    EXPECT_TRUE(WindowRegistry::find<Usage>()->isVisible());
}

// ---------------------------------------------------------------- data file

using SoftnerFile = TempFiles;

// The record is 232 bytes in 18 fields: Text11 in 20 characters at 0, Text13 in 60 at 20, Text12
// in 20 at 80, fourteen 8-character fields from 100 to 204, and Text15 in 20 at 212.
TEST_F(SoftnerFile, RecordLayoutAgainstAHandMadeFile) {
    auto* w = WindowRegistry::show<frmSoftner>();
    EXPECT_EQ(w->record().length(), 232);
    EXPECT_EQ(w->record().length(), SoftenerRecord::kLength);
    EXPECT_EQ(w->record().fields().size(), SoftenerRecord::kFields);
    EXPECT_EQ(w->record().fields().size(), 18);
    // Offsets 100 and 108 take TEXT2 and Text1, 116 to 164 the other seven demands, 172 the total
    // (20 × 1000 × 1.5 = 30000) and 204 each softener's half; the flags at 180, 188 and 196 read
    // as Duplex chosen, Simplex not chosen and the duplex result shown.
    const QByteArray expected = handMade(232, {{0, "12/01/26"},
                                               {20, "Clinic"},
                                               {80, "P-7"},
                                               {100, "20"},
                                               {108, "1000"},
                                               {116, "0"},
                                               {124, "0"},
                                               {132, "0"},
                                               {140, "0"},
                                               {148, "0"},
                                               {156, "0"},
                                               {164, "0"},
                                               {172, "30000"},
                                               {180, "True"},
                                               {188, "False"},
                                               {196, "True"},
                                               {204, "15000"},
                                               {212, "WS-1"}});

    type(w, {{"Text11", "12/01/26"},
             {"Text13", "Clinic"},
             {"Text12", "P-7"},
             {"Text15", "WS-1"},
             {"TEXT2", "20"},
             {"Text1", "1000"}});
    ui::click(w, "Option2");
    ui::click(w, "Command4");
    // The fake platform answers the next save dialog with this path; with no answer queued, SaveAs
    // reports that nothing was saved, as the refusal test shows.
    fakePlatform().saveAnswers = {path("soft.dat")};
    ui::click(w, "SaveAs");
    EXPECT_EQ(QString::fromLatin1(read("soft.dat")), QString::fromLatin1(expected));

    // Hand-made: Simplex with the duplex result shown, as field 16 says.
    write("hand.dat", handMade(232, {{0, "1/2/26"},
                                     {100, "12.5"},
                                     {108, "3"},
                                     {172, "55.5"},
                                     {180, "False"},
                                     {188, "true"},
                                     {196, " -1"},
                                     {204, "27"},
                                     {212, "Tag"}}));
    // A new window makes the loaded state come from the file alone, not from what the saving
    // window still held.
    closeByCloseBox(w);
    w = WindowRegistry::show<frmSoftner>();
    fakePlatform().openAnswers = {path("hand.dat")};
    ui::click(w, "Open");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    // Positions the hand-made file leaves out load as empty boxes; lowercase "true" and " -1" are
    // both accepted as truth values, and the options follow 180 for Duplex and 188 for Simplex, so
    // False at 180 means Simplex.
    expectTexts(w, {{"Text11", "1/2/26"},
                    {"Text13", ""},
                    {"TEXT2", "12.5"},
                    {"Text1", "3"},
                    {"Text3_0", ""},
                    {"Text10", "55.5"},
                    {"Text14", "27"},
                    {"Text15", "Tag"}});
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_FALSE(ui::checked(w, "Option2"));
    EXPECT_TRUE(duplexShown(w));
}

// The 8-character fields cut 4500001.5 to "4500001.", and the 20-character label field keeps
// "Softener label long " with its trailing space dropped on load; the opened total shows as stored
// and is not recalculated.
TEST_F(SoftnerFile, RoundTripRestoresOptionAndDuplexResult) {
    auto* w = WindowRegistry::show<frmSoftner>();
    // A sum of 3000001 gives a total of 4500001.5, nine characters.
    type(w, {{"TEXT2", "3000001"}, {"Text1", "1"}, {"Text15", "Softener label long text"}});
    ui::click(w, "Option2");
    ui::click(w, "Command4");
    expectTexts(w, {{"Text10", "4500001.5"}, {"Text14", "2250000"}});
    fakePlatform().saveAnswers = {path("duplex.dat")};
    ui::click(w, "SaveAs");
    // The file saved after Clear holds spaces where the total and hardness were, so they open as
    // empty boxes while the demands open as "0".
    ui::click(w, "Command1");
    fakePlatform().saveAnswers = {path("cleared.dat")};
    ui::click(w, "SaveAs");

    fakePlatform().openAnswers = {path("duplex.dat")};
    ui::click(w, "Open");
    expectTexts(w, {{"Text10", "4500001."},
                    {"Text14", "2250000"},
                    {"TEXT2", "3000001"},
                    {"Text15", "Softener label long"},
                    {"Text1", "1"}});
    EXPECT_TRUE(ui::checked(w, "Option2"));
    EXPECT_FALSE(ui::checked(w, "Option1"));
    EXPECT_TRUE(duplexShown(w));

    fakePlatform().openAnswers = {path("cleared.dat")};
    ui::click(w, "Open");
    expectTexts(w, kDemandsAtStart);
    expectTexts(w, {{"Text10", ""}, {"TEXT2", ""}});
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_FALSE(duplexShown(w));
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

// Each refused file raises "You canceled your selection!" and leaves every box, the option and the
// duplex part as they were, so no field of a refused file reaches the window.
TEST_F(SoftnerFile, FileThatIsNotASoftenerRecordIsRefusedWithTheWindowUnchanged) {
    auto* w = WindowRegistry::show<frmSoftner>();
    type(w, {{"TEXT2", "20"}, {"Text1", "1000"}, {"Text13", "Clinic"}});
    ui::click(w, "Command4");
    const auto before = allTexts(w);
    // A flag field that is no truth value, in each of the three places; a daily water usage
    // record (its quantities where the flags belong); a short file.
    for (int flag : {180, 188, 196}) {
        // Each flag file is valid except for one flag, so its refusal rests on that flag alone;
        // the 99 at TEXT2's position would show if any field had been loaded.
        std::map<int, QByteArray> at = {{100, "99"}, {180, "True"}, {188, "False"}, {196, "True"}};
        at[flag] = "Maybe";
        write(QString("flag%1.dat").arg(flag), handMade(232, at));
    }
    // The usage record is longer than 232 bytes and is still refused, since its values at 180, 188
    // and 196 are not truth values; the 143-byte file is shorter than the record.
    write("usage.dat", handMade(560, {{80, "0"}, {180, "0"}, {188, "40"}, {196, "x"}}));
    write("short.dat", handMade(143, {{0, "Date"}}));
    for (const char* file :
         {"flag180.dat", "flag188.dat", "flag196.dat", "usage.dat", "short.dat"}) {
        fakePlatform().reset();
        fakePlatform().openAnswers = {path(file)};
        ui::click(w, "Open");
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}))
            << file;
        EXPECT_EQ(allTexts(w), before) << file;
        EXPECT_TRUE(ui::checked(w, "Option1")) << file;
        EXPECT_FALSE(duplexShown(w)) << file;
    }
    // Cancelled dialogs.
    fakePlatform().reset();
    // With no answers queued, both dialogs count as cancelled, each with its own message, and the
    // window keeps its texts.
    ui::click(w, "SaveAs");
    ui::click(w, "Open");
    EXPECT_EQ(fakePlatform().messageTexts(),
              QStringList({"You didn't save anything!", "You canceled your selection!"}));
    EXPECT_EQ(allTexts(w), before);
}
