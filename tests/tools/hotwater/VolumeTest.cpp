// The piping volume window as a user drives it: the three calculators, moving the volume into
// the flowtime calculator and Enter.
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"

#include "framework/WindowRegistry.h"
#include "logic/number_text.h"
#include "support/FakePlatform.h"
#include "tools/hotwater/Volume.h"
#include "tools/hotwater/logic/piping_volume.h"

#include <QPlainTextEdit>
#include <QTest>

using files::handMade;
using ui::allTexts;
using ui::expectTexts;
using ui::Texts;
using ui::type;

TEST(VolumeWindow, OpensWithItsLayoutTexts) {
    auto* w = WindowRegistry::show<Volume>();
    EXPECT_EQ(w->windowTitle(), "Volume of Piping System");
    // All ten length boxes start at "0", including Text1, which Clear does not reset.
    for (const char* box :
         {"txtA", "txtB", "txtC", "txtD", "txtE", "txtF", "txtG", "txtH_0", "txtI_1", "Text1"})
        EXPECT_EQ(ui::text(w, box), "0") << box;
    expectTexts(w, {{"Label2", ""},
                    {"Text4", " "},
                    {"Text6", " "},
                    {"Combo1", " "},
                    {"Text9", " "},
                    {"Label9_1", "Pipe Volume/Purge Time Calculator"},
                    {"Command9", "Place Result in Flowtime Calc."},
                    {"Label18", "Actual Inside PIpe Diameter:"}});
    EXPECT_EQ(ui::child<QPlainTextEdit>(w, "Text3")->toPlainText(),
              "Note: Volume based on type L \ncopper tube and fittings.");
    auto* combo = ui::child<QComboBox>(w, "Combo1");
    // The combo has 7 entries; the last one, at index 6, is "2.465".
    EXPECT_EQ(combo->count(), 7);
    EXPECT_EQ(combo->itemText(6), "2.465");
}

TEST(VolumeWindow, PipeVolumeClearKeepsTheSixInchLength) {
    auto* w = WindowRegistry::show<Volume>();
    // Before any result, the place button copies the empty caption.
    ui::setText(w, "Text4", "5");
    // Command9 copies whatever Label2 shows, even an empty caption, over a value already typed in
    // Text4.
    ui::click(w, "Command9");
    EXPECT_EQ(ui::text(w, "Text4"), "");

    type(w, {{"txtA", "100"}, {"txtB", "50"}, {"txtC", "25"}, {"Text1", "10"}});
    ui::click(w, "Command1_1");
    EXPECT_EQ(ui::text(w, "Label2"), "17.467");
    ui::click(w, "Command9");
    EXPECT_EQ(ui::text(w, "Text4"), "17.467");

    // Clear resets the nine supply boxes and sets Label2 to a space, but keeps Text1 at 10. After
    // Clear, Command9 copies that space.
    ui::click(w, "Command2");
    expectTexts(w,
                {{"txtA", "0"}, {"txtC", "0"}, {"txtI_1", "0"}, {"Text1", "10"}, {"Label2", " "}});
    ui::click(w, "Command9");
    EXPECT_EQ(ui::text(w, "Text4"), " ");
    ui::click(w, "Command1_1");
    // With only Text1 at 10 the volume is 13.93. The 175 ft in txtA to txtC added 3.537 to reach
    // 17.467.
    EXPECT_EQ(ui::text(w, "Label2"), "13.93");

    // A length that is not a number: a message, and the shown volume stays.
    type(w, {{"txtE", ""}});
    ui::click(w, "Command1_1");
    EXPECT_EQ(fakePlatform().messageTexts(),
              QStringList({"Please enter a number of feet for each pipe size!"}));
    // The refused length leaves the last volume, 13.93, on screen.
    EXPECT_EQ(ui::text(w, "Label2"), "13.93");
}

// Each length box counts at its own size's gallons per foot.
TEST(VolumeWindow, EachLengthBoxCountsAtItsSize) {
    // Only box i is set to 1000 and every other box to "0". The shown volume must match pipeVolume
    // of the same lengths, in box order, formatted by num::text.
    auto* w = WindowRegistry::show<Volume>();
    const char* boxes[] = {"txtA", "txtB", "txtC",   "txtD",   "txtE",
                           "txtF", "txtG", "txtH_0", "txtI_1", "Text1"};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        SCOPED_TRACE(boxes[i]);
        std::vector<std::string> lengths(std::size(boxes), "0");
        lengths[i] = "1000";
        for (const char* box : boxes)
            ui::setText(w, box, "0");
        ui::setText(w, boxes[i], "1000");
        ui::click(w, "Command1_1");
        EXPECT_EQ(ui::text(w, "Label2"),
                  QString::fromStdString(num::text(*pipevol::pipeVolume(lengths))));
    }
}

TEST(VolumeWindow, FlowtimeAndBranchLengthFailSilently) {
    auto* w = WindowRegistry::show<Volume>();
    type(w, {{"Text4", "1.21"}, {"Text5", "0.5"}});
    ui::click(w, "Command4");
    // 1.21 gallons at 0.5 gpm gives 2.42 minutes in Text11 and 145.2 seconds in Text6.
    expectTexts(w, {{"Text6", "145.2"}, {"Text11", "2.42"}});
    type(w, {{"Text5", "0"}});
    // A zero flow, and then a blank volume, change neither result and show no message.
    ui::click(w, "Command4");
    type(w, {{"Text4", " "}, {"Text5", "2"}});
    ui::click(w, "Command4");
    expectTexts(w, {{"Text6", "145.2"}, {"Text11", "2.42"}});
    ui::click(w, "Command5");
    expectTexts(w, {{"Text4", " "}, {"Text5", " "}, {"Text6", " "}, {"Text11", " "}});

    type(w, {{"Text7", "30"}, {"Text8", "2.5"}, {"Combo1", ".785"}});
    ui::click(w, "Command6");
    EXPECT_EQ(ui::text(w, "Text9"), "49.74");
    type(w, {{"Combo1", "0"}});
    ui::click(w, "Command6");
    // A zero diameter leaves the last result, 49.74. A zero Text8 gives "0".
    EXPECT_EQ(ui::text(w, "Text9"), "49.74");
    type(w, {{"Combo1", "1.025"}, {"Text8", "0"}});
    ui::click(w, "Command6");
    EXPECT_EQ(ui::text(w, "Text9"), "0");
    ui::click(w, "Command7");
    expectTexts(w, {{"Text7", " "}, {"Text8", " "}, {"Text9", " "}, {"Combo1", " "}});
    // None of the flowtime or branch refusals above produced a message.
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST(VolumeWindow, EnterAnywhereRunsThePipeVolume) {
    auto* w = WindowRegistry::show<Volume>();
    type(w, {{"txtA", "100"},
             {"Text4", "2.5"},
             {"Text5", "1.5"},
             {"Text7", "10"},
             {"Text8", "0.5"},
             {"Combo1", ".545"}});
    // Return anywhere, even in the flowtime and branch boxes, runs only the pipe volume. Text6 and
    // Text9 stay blank.
    QTest::keyClick(ui::child(w, "Text5"), Qt::Key_Return);
    EXPECT_EQ(ui::text(w, "Label2"), "1.21");
    EXPECT_EQ(ui::text(w, "Text6"), " ");
    type(w, {{"txtA", "200"}});
    QTest::keyClick(ui::child(w, "Combo1"), Qt::Key_Return);
    // Doubling txtA from 100 to 200 doubles the volume from 1.21 to 2.42.
    EXPECT_EQ(ui::text(w, "Label2"), "2.42");
    EXPECT_EQ(ui::text(w, "Text9"), " ");
    // The frames' own buttons still work by click.
    ui::click(w, "Command4");
    ui::click(w, "Command6");
    // 2.5 gallons at 1.5 gpm gives 2.5 / 1.5 = 1.666… minutes, shown as 1.66, and 100 seconds.
    expectTexts(w, {{"Text6", "100"}, {"Text11", "1.66"}, {"Text9", "6.88"}});
}
