// The fire hydrant flow window: the flow test, the pitot flow, clear and its data
// file.
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"

#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "tools/pumps_fire/HydrantFlowRecord.h"
#include "tools/pumps_fire/frmFireflow.h"

#include <QTest>

using files::handMade;
using ui::allTexts;
using ui::expectSameTexts;
using ui::expectTexts;
using ui::Texts;
using ui::type;

// Boxes start as " " except for Combo1 and Text11, which hold a default butt size and coefficient.
TEST(FireflowWindow, OpensWithItsLayoutTexts) {
    auto* w = WindowRegistry::show<frmFireflow>();
    EXPECT_EQ(w->windowTitle(), "Fire Hydrant Flow Analysis");
    expectTexts(w, {{"Label9_1", "  Fire Hydrant Flow Analysis"},
                    {"Text6", " "},
                    {"Text1", " "},
                    {"Text3_0", " "},
                    {"Text5", " "},
                    {"Combo1", "2-3/8"},
                    {"Text11", "0.9"},
                    {"Text10", " "},
                    {"Label2_5", "Flow at MIn. Press.:"},
                    {"Label2_9", "Coefficent:"}});
    // Combo1 must be editable so that butt sizes missing from its list, such as "2.5" or "4", can
    // be typed.
    EXPECT_TRUE(ui::child<QComboBox>(w, "Combo1")->isEditable());
}

TEST(FireflowWindow, FlowTestAndPitotFlow) {
    auto* w = WindowRegistry::show<frmFireflow>();
    type(w, {{"Text1", "80"},
             {"TEXT2", "60"},
             {"Text3_0", "1000"},
             {"Text4", "20"},
             {"Text12", "1500"}});
    // Return in Text12 runs the flow test, just as cmdCalculate does.
    QTest::keyClick(ui::child(w, "Text12"), Qt::Key_Return);
    expectTexts(w, {{"Text5", "1810.8"}, {"Text13", "37.6"}});
    // Equal pressures and a blank minimum flow: 0 in both.
    type(w, {{"TEXT2", "80"}, {"Text12", " "}});
    ui::click(w, "cmdCalculate");
    // Equal static and residual pressures leave no pressure drop, and both results show "0"
    // instead of an error.
    expectTexts(w, {{"Text5", "0"}, {"Text13", "0"}});

    type(w, {{"Text9", "10"}});
    // Command1 works out the pitot flow from Text9, the Combo1 size and Text11. "2.5" gives "0"
    // because only the listed fraction spellings are recognised as sizes.
    for (const auto& [butt, flow] :
         Texts{{"2-1/2", "511"}, {"4-1/2", "1655.6"}, {"2.5", "0"}, {"2-3/8", "461.1"}}) {
        type(w, {{"Combo1", butt}});
        ui::click(w, "Command1");
        EXPECT_EQ(ui::text(w, "Text10"), flow) << butt.toStdString();
    }
    // The calculated flow is never copied into the test flow.
    EXPECT_EQ(ui::text(w, "Text3_0"), "1000");
}

TEST(FireflowWindow, ClearBlanksTheFiguresAndKeepsTheHeading) {
    auto* w = WindowRegistry::show<frmFireflow>();
    // Text6 and Text7 are heading boxes, while Combo1 and Text11 are settings; Clear is expected
    // to keep all four.
    type(w, {{"Text6", "Jan"},
             {"Text7", "Mill"},
             {"Text9", "10"},
             {"Combo1", "4"},
             {"Text11", "0.8"},
             {"Text1", "80"}});
    ui::click(w, "Command1");
    ui::click(w, "cmdClear");
    // Every figure box goes back to a single space.
    for (const char* box :
         {"Text1", "TEXT2", "Text3_0", "Text4", "Text5", "Text9", "Text10", "Text12", "Text13"})
        EXPECT_EQ(ui::text(w, box), " ") << box;
    expectTexts(w, {{"Text6", "Jan"}, {"Text7", "Mill"}, {"Combo1", "4"}, {"Text11", "0.8"}});
    ui::click(w, "Command1");
    // Once Text9 is blank, the pitot flow is "0".
    EXPECT_EQ(ui::text(w, "Text10"), "0");
}

// ---------------------------------------------------------------- data file

using FireflowFile = TempFiles;

// offsetOf(n) is where field n ends: field 3 spans 40–100 (60 characters), field 4 spans 100–108,
// and field 14 ends at 188, the record length.
TEST_F(FireflowFile, RecordLayoutHandMadeFileAndRoundTrip) {
    DataRecord& r = WindowRegistry::get<frmFireflow>()->record();
    EXPECT_EQ(r.length(), 188);
    EXPECT_EQ(r.length(), HydrantFlowRecord::kLength);
    EXPECT_EQ(r.fields().size(), HydrantFlowRecord::kFields);
    EXPECT_EQ(r.fields().size(), 14);
    const std::pair<int, int> offsets[] = {{1, 20},   {2, 40},   {3, 100}, {4, 108},
                                           {11, 164}, {13, 180}, {14, 188}};
    for (const auto& [field, offset] : offsets)
        EXPECT_EQ(r.offsetOf(field), offset) << field;

    // The residual pressure comes before the static pressure.
    const QByteArray file = handMade(188, {{0, "07/07/26"},
                                           {20, "26-51"},
                                           {40, "Main St"},
                                           {100, "60"},
                                           {108, "80"},
                                           {116, "1000"},
                                           {124, "20"},
                                           {132, "1500"},
                                           {140, "1810.8"},
                                           {148, "37.6"},
                                           {156, "10"},
                                           {164, "4-1/2"},
                                           {172, "0.9"},
                                           {180, "1655.6"}});
    // The hand-made record is kept in `file` so that the save can be compared with it byte for
    // byte.
    write("in.dat", file);
    auto* w = WindowRegistry::show<frmFireflow>();
    fakePlatform().openAnswers = {path("in.dat")};
    ui::click(w, "Open");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    expectTexts(w, {{"Text6", "07/07/26"},
                    {"Text8", "26-51"},
                    {"Text7", "Main St"},
                    {"TEXT2", "60"},
                    {"Text1", "80"},
                    {"Text3_0", "1000"},
                    {"Text4", "20"},
                    {"Text12", "1500"},
                    {"Text5", "1810.8"},
                    {"Text13", "37.6"},
                    {"Text9", "10"},
                    {"Combo1", "4-1/2"},
                    {"Text11", "0.9"},
                    {"Text10", "1655.6"}});
    fakePlatform().saveAnswers = {path("out.dat")};
    ui::click(w, "SaveAs");
    // Loading and saving unchanged values gives back the identical 188 bytes.
    EXPECT_EQ(read("out.dat"), file);

    // Cut to width on saving; a cancelled dialog changes nothing.
    type(w, {{"Text7", QString(70, 'M')}, {"Text3_0", "1234.5678"}});
    fakePlatform().saveAnswers = {path("out.dat")};
    ui::click(w, "SaveAs");
    ui::click(w, "cmdClear");
    const auto before = allTexts(w);
    // With no open answer queued this open is cancelled; the 187-byte file below is then refused
    // for being one byte short.
    ui::click(w, "Open");
    write("short.dat", file.left(187));
    fakePlatform().openAnswers = {path("short.dat")};
    ui::click(w, "Open");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList(2, "You canceled your selection!"));
    // Neither failed open changes any box.
    expectSameTexts(allTexts(w), before);
    fakePlatform().openAnswers = {path("out.dat")};
    ui::click(w, "Open");
    // The reloaded texts are cut to their field widths, and the untouched pressures come back from
    // the same file.
    expectTexts(
        w,
        {{"Text7", QString(60, 'M')}, {"Text3_0", "1234.567"}, {"TEXT2", "60"}, {"Text1", "80"}});
    ui::click(w, "SaveAs");
    // No save answer is queued, so the dialog counts as cancelled.
    EXPECT_EQ(fakePlatform().messageTexts().last(), "You didn't save anything!");
}
