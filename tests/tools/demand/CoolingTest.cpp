// The cooling tower water demand window as a user drives it: calculate, clear and its data
// file.
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"

#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "tools/demand/CoolingTowerRecord.h"
#include "tools/demand/frmCooling.h"
#include "wayin/frmTAMSU.h"

#include <QTest>

using files::handMade;
using ui::allTexts;
using ui::expectTexts;
using ui::Texts;
using ui::type;

TEST(CoolingWindow, InitialTextsAndCalculate) {
    // Reaches the window the way a user does: the launcher frmTAMSU's "Cooling Tower" button opens
    // frmCooling, which the registry then returns.
    auto* l = WindowRegistry::show<frmTAMSU>();
    EXPECT_EQ(ui::text(l, "Command18"), "Cooling Tower");
    ui::click(l, "Command18");
    auto* w = WindowRegistry::find<frmCooling>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Cooling Tower Water Demand");
    // At start the project texts are empty except Text8, which holds a single space; the load is
    // 0, the bleed 100 percent and both results 0.
    expectTexts(w, {{"Text5", ""},
                    {"Text6", ""},
                    {"Text7", ""},
                    {"Text8", " "},
                    {"Text1", "0"},
                    {"TEXT2", "100"},
                    {"Text3_0", "0"},
                    {"Text4", "0"},
                    {"Option1", "Day and Night"},
                    {"Option2", "Day Only"},
                    {"Label14", "Approx. Daily Demand "}});
    EXPECT_TRUE(ui::checked(w, "Option1"));

    ui::click(w, "Command1");
    // Calculating with a zero load gives zero for both results.
    expectTexts(w, {{"Text3_0", "0"}, {"Text4", "0"}});

    // Enter presses "Calculate".
    type(w, {{"Text1", "100"}});
    QTest::keyClick(ui::child(w, "Text1"), Qt::Key_Return);
    // 100 tons at 100 percent bleed with Day and Night gives a peak of 7.5 gpm and a daily demand
    // of 5054.4 gallons.
    expectTexts(w, {{"Text3_0", "7.5"}, {"Text4", "5054.4"}});
    ui::click(w, "Option2");
    ui::click(w, "Command1");
    // Day Only keeps the peak and scales the daily demand by 70/90: 5054.4 × 7 / 9 = 3931.2, in
    // line with the 90% and 70% labels beside the options.
    expectTexts(w, {{"Text3_0", "7.5"}, {"Text4", "3931.2"}});
    type(w, {{"Text1", "1"}, {"TEXT2", "100"}});
    ui::click(w, "Option1");
    ui::click(w, "Command1");
    // One ton gives a hundredth of the 100-ton figures: 50.544 gallons a day, and a peak of 0.075
    // shown as 0.07.
    expectTexts(w, {{"Text3_0", "0.07"}, {"Text4", "50.544"}});
    // The bleed changes the peak flow, never the daily demand.
    type(w, {{"Text1", "100"}, {"TEXT2", "3"}});
    ui::click(w, "Command1");
    expectTexts(w, {{"Text3_0", "3.86"}, {"Text4", "5054.4"}});

    // Inputs that are not numbers leave both results as they were.
    for (const Texts& bad :
         {Texts{{"Text1", "abc"}}, Texts{{"Text1", " "}}, Texts{{"Text1", "100"}, {"TEXT2", ""}}}) {
        type(w, bad);
        ui::click(w, "Command1");
        // A word, a lone space and an empty bleed all leave the last good figures, 3.86 and
        // 5054.4, in place.
        expectTexts(w, {{"Text3_0", "3.86"}, {"Text4", "5054.4"}});
    }
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST(CoolingWindow, ClearBlanksTheFiguresAndKeepsTheHeading) {
    auto* w = WindowRegistry::show<frmCooling>();
    type(w, {{"Text5", "12/01/26"},
             {"Text6", "Tower"},
             {"Text7", "P-7"},
             {"Text8", "CT-1"},
             {"Text1", "250"},
             {"TEXT2", "50"}});
    ui::click(w, "Option2");
    ui::click(w, "Command1");
    // Calculate runs first so that Clear has figures to blank.
    ui::click(w, "Command2");
    // Clear resets the load to "0" and sets the results and the system text to a single space. It
    // leaves the bleed, date, name, number and chosen option as they were.
    expectTexts(w, {{"Text1", "0"},
                    {"Text3_0", " "},
                    {"Text4", " "},
                    {"Text8", " "},
                    {"TEXT2", "50"},
                    {"Text5", "12/01/26"},
                    {"Text6", "Tower"},
                    {"Text7", "P-7"}});
    EXPECT_TRUE(ui::checked(w, "Option2"));
    // A Calculate after Clear works from the reset load of 0 and gives zeros again.
    ui::click(w, "Command1");
    expectTexts(w, {{"Text3_0", "0"}, {"Text4", "0"}});
}

// ---------------------------------------------------------------- data file

using CoolingFile = TempFiles;

TEST_F(CoolingFile, RecordLayoutAgainstAHandMadeFile) {
    auto* w = WindowRegistry::show<frmCooling>();
    // The 143-byte record has 10 fields at offsets 0, 20, 60, 80, 88, 96, 104, 112, 120 and 128.
    // That gives the date and project number 20 bytes each, the name 40, each figure and option
    // flag 8, and the system text the last 15.
    EXPECT_EQ(w->record().length(), 143);
    EXPECT_EQ(w->record().length(), CoolingTowerRecord::kLength);
    EXPECT_EQ(w->record().fields().size(), CoolingTowerRecord::kFields);
    EXPECT_EQ(w->record().fields().size(), 10);
    type(w, {{"Text5", "12/01/26"},
             {"Text6", "Tower"},
             {"Text7", "P-7"},
             {"Text8", "CT-1"},
             {"Text1", "250"}});
    ui::click(w, "Command1");
    // The fake platform answers the save dialog with this path, so SaveAs writes without a real
    // dialog.
    fakePlatform().saveAnswers = {path("tower.dat")};
    ui::click(w, "SaveAs");
    // For 250 tons the file holds the results 18.75 and 12636, the default bleed "100" at 88, and
    // the option states as text: Day Only at offset 112 and Day and Night at 120.
    EXPECT_EQ(QString::fromLatin1(read("tower.dat")),
              QString::fromLatin1(handMade(143, {{0, "12/01/26"},
                                                 {20, "Tower"},
                                                 {60, "P-7"},
                                                 {80, "250"},
                                                 {88, "100"},
                                                 {96, "18.75"},
                                                 {104, "12636"},
                                                 {112, "False"},
                                                 {120, "True"},
                                                 {128, "CT-1"}})));

    // Hand-made: "Day Only" chosen by the two option fields.
    write("dayonly.dat", handMade(143, {{0, "1/2/26"},
                                        {80, "100"},
                                        {88, "100"},
                                        {96, "7.5"},
                                        {104, "3931.2"},
                                        {112, "True"},
                                        {120, "False"},
                                        {128, "Tower 2"}}));
    // Every text is replaced from the file, so Text6 and Text7, left blank there, come back empty;
    // the results are taken as stored, not recalculated.
    fakePlatform().openAnswers = {path("dayonly.dat")};
    ui::click(w, "Open");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    expectTexts(w, {{"Text5", "1/2/26"},
                    {"Text6", ""},
                    {"Text7", ""},
                    {"Text1", "100"},
                    {"Text3_0", "7.5"},
                    {"Text4", "3931.2"},
                    {"Text8", "Tower 2"}});
    EXPECT_TRUE(ui::checked(w, "Option2"));
    EXPECT_FALSE(ui::checked(w, "Option1"));
}

TEST_F(CoolingFile, RoundTripCutsLongTextsWithoutRecalculating) {
    auto* w = WindowRegistry::show<frmCooling>();
    type(w, {{"Text1", "333"},
             {"Text8", "Cooling tower number 1"},
             {"Text6", QString(45, 'N')},
             {"Text5", QString(21, 'D')}});
    ui::click(w, "Command1");
    // 333 × 50.544 = 16831.152, nine characters, one more than its 8-byte field.
    EXPECT_EQ(ui::text(w, "Text4"), "16831.152");
    fakePlatform().saveAnswers = {path("cut.dat")};
    ui::click(w, "SaveAs");
    ui::click(w, "Command2");
    fakePlatform().openAnswers = {path("cut.dat")};
    ui::click(w, "Open");
    // Each text comes back cut to its field width: the daily demand to 8 characters, 16831.15,
    // Text8 to 15, Text6 to 40 and Text5 to 20.
    expectTexts(w, {{"Text4", "16831.15"},
                    {"Text3_0", "24.97"},
                    {"Text1", "333"},
                    {"Text8", "Cooling tower n"},
                    {"Text6", QString(40, 'N')},
                    {"Text5", QString(20, 'D')}});
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST_F(CoolingFile, ForeignFilesAndCancelledDialogsChangeNothing) {
    auto* w = WindowRegistry::show<frmCooling>();
    type(w, {{"Text1", "100"}, {"Text6", "Tower"}});
    ui::click(w, "Command1");
    const auto before = allTexts(w);
    // A daily water usage record: its texts where the option fields belong; a file shorter
    // than this record.
    write("usage.dat", handMade(560, {{80, "40"}, {112, "7000"}, {120, "Hospital"}}));
    write("short.dat", handMade(120, {{0, "Date"}}));
    // Both files are refused with the message a cancelled dialog gives, and neither the texts nor
    // the chosen option change.
    for (const char* file : {"usage.dat", "short.dat"}) {
        fakePlatform().reset();
        fakePlatform().openAnswers = {path(file)};
        ui::click(w, "Open");
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}))
            << file;
        EXPECT_EQ(allTexts(w), before) << file;
        EXPECT_TRUE(ui::checked(w, "Option1")) << file;
    }
    // After reset the fake platform holds no dialog answers, so both dialogs act as cancelled:
    // SaveAs reports nothing saved and Open a cancelled selection.
    fakePlatform().reset();
    ui::click(w, "SaveAs");
    ui::click(w, "Open");
    EXPECT_EQ(fakePlatform().messageTexts(),
              QStringList({"You didn't save anything!", "You canceled your selection!"}));
    EXPECT_EQ(allTexts(w), before);
}
