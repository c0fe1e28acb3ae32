// The expansion loop window as a user drives it: calculate with and without the warning,
// clear and the data file.
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"

#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "tools/hotwater/ExpansionLoopRecord.h"
#include "tools/hotwater/frmExpand.h"

#include <QTest>

using files::handMade;
using ui::allTexts;
using ui::expectTexts;
using ui::Texts;
using ui::type;

// A fresh window shows a single space or nothing in its input and result boxes, and the lists show
// their defaults. The material list holds nine entries and accepts typed text.
TEST(ExpandWindow, OpensWithItsLayoutTexts) {
    auto* w = WindowRegistry::show<frmExpand>();
    EXPECT_EQ(w->windowTitle(), "Linear Expansion Loop Sizer");
    expectTexts(w, {{"Label9_1", "  Pipe Expansion Loop"},
                    {"Text1", " "},
                    {"Combo3", "80"},
                    {"Combo1", "Copper"},
                    {"Combo2", "1"},
                    {"Text8", ""},
                    {"Text9", " "},
                    {"Text7", " "},
                    {"Text6", ""},
                    {"Text5", " "}});
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo1")->count(), 9);
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo2")->count(), 14);
    EXPECT_TRUE(ui::child<QComboBox>(w, "Combo1")->isEditable());
}

TEST(ExpandWindow, CalculateWithoutAndWithTheWarning) {
    auto* w = WindowRegistry::show<frmExpand>();
    // No length yet: no expansion, a loop of 0.
    ui::click(w, "cmdCalculate");
    expectTexts(w, {{"Text8", ""}, {"Text9", "0"}, {"Text7", "0"}, {"Text6", "0"}});

    type(w, {{"Text1", "100"}});
    // Enter in the size list calculates just as the button does.
    QTest::keyClick(ui::child(w, "Combo2"), Qt::Key_Return);
    expectTexts(w, {{"Text8", "0.94"}, {"Text9", "7.1"}, {"Text7", "2.8"}, {"Text6", "1.4"}});
    EXPECT_TRUE(fakePlatform().messages.isEmpty());

    // The warning comes while the boxes still show the earlier results.
    QStringList shownMeanwhile;
    // The hook records Text8 at the moment the warning appears. The earlier "0.94" proves the new
    // results are written only after the message.
    fakePlatform().onMessage = [&](const QString&) { shownMeanwhile << ui::text(w, "Text8"); };
    type(w, {{"Text1", "200"}});
    ui::click(w, "cmdCalculate");
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    // The suggested length scales the typed length to the 1.5-inch limit: 200 × 1.5 ÷ 1.881 ≈
    // 159.5, shown as 159.
    EXPECT_EQ(fakePlatform().messages[0].text,
              "Expansion exceeds recommended 1-1/2 inches maximum. Recommend reducing maximum "
              "length of section to 159 feet.");
    EXPECT_EQ(fakePlatform().messages[0].caption, "Expansion Warning");
    EXPECT_TRUE(fakePlatform().messages[0].exclamation);
    EXPECT_EQ(shownMeanwhile, QStringList({"0.94"}));
    expectTexts(w, {{"Text8", "1.881"}, {"Text9", "10.1"}, {"Text7", "4"}, {"Text6", "2"}});

    // A material the list does not spell so: everything 0, no warning.
    fakePlatform().reset();
    // Material matching is case-sensitive. "copper" is not the list's "Copper", so every result is
    // 0 and no warning appears.
    type(w, {{"Combo1", "copper"}});
    ui::click(w, "cmdCalculate");
    expectTexts(w, {{"Text8", "0"}, {"Text9", "0"}, {"Text7", "0"}, {"Text6", "0"}});
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST(ExpandWindow, ClearBlanksTheFiguresAndKeepsTheHeading) {
    auto* w = WindowRegistry::show<frmExpand>();
    type(w, {{"Text1", "150"},
             {"Combo3", "100"},
             {"Combo2", "2"},
             {"Text3_0", "Jan 5"},
             {"Text4", "Clinic"},
             {"Text10", "26-01"},
             {"Text5", "L-4"}});
    ui::click(w, "cmdCalculate");
    expectTexts(w, {{"Text8", "1.763"}, {"Text9", "13.8"}, {"Text7", "5.5"}, {"Text6", "2.7"}});
    // Clear puts a single space in the length, the four results and Text5. The heading fields and
    // the temperature and size lists keep their values.
    ui::click(w, "cmdClear");
    expectTexts(w, {{"Text1", " "},
                    {"Text8", " "},
                    {"Text9", " "},
                    {"Text7", " "},
                    {"Text6", " "},
                    {"Text5", " "},
                    {"Text3_0", "Jan 5"},
                    {"Text4", "Clinic"},
                    {"Text10", "26-01"},
                    {"Combo3", "100"},
                    {"Combo2", "2"}});
}

// ---------------------------------------------------------------- data file

using ExpandFile = TempFiles;

TEST_F(ExpandFile, RecordLayoutAndHandMadeFile) {
    DataRecord& r = WindowRegistry::get<frmExpand>()->record();
    // The record is 164 bytes in 12 fields. offsetOf indexes from 0 here, so field 2 is the third
    // field, at 60, after the 20-byte date and the 40-byte project name.
    EXPECT_EQ(r.length(), 164);
    EXPECT_EQ(r.length(), ExpansionLoopRecord::kLength);
    EXPECT_EQ(r.fields().size(), ExpansionLoopRecord::kFields);
    EXPECT_EQ(r.fields().size(), 12);
    const std::pair<int, int> offsets[] = {{2, 60}, {3, 80}, {7, 112}, {10, 136}, {11, 144}};
    for (const auto& [field, offset] : offsets)
        EXPECT_EQ(r.offsetOf(field), offset) << field;

    // Each value sits at its field's offset with spaces around it. "  Plant room  " opens trimmed.
    // The result fields open exactly as written, with no calculation.
    write("in.dat", handMade(164, {{0, "12/01/26"},
                                   {20, "  Plant room  "},
                                   {60, "26-14"},
                                   {80, "120"},
                                   {88, "140"},
                                   {96, "PVC II"},
                                   {104, "3"},
                                   {112, "9.999"},
                                   {120, "88.8"},
                                   {128, "7.7"},
                                   {136, "6.6"},
                                   {144, "Loop 12"}}));
    auto* w = WindowRegistry::show<frmExpand>();
    fakePlatform().openAnswers = {path("in.dat")};
    ui::click(w, "Open");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    expectTexts(w, {{"Text3_0", "12/01/26"},
                    {"Text4", "Plant room"},
                    {"Text10", "26-14"},
                    {"Text1", "120"},
                    {"Combo3", "140"},
                    {"Combo1", "PVC II"},
                    {"Combo2", "3"},
                    {"Text8", "9.999"},
                    {"Text9", "88.8"},
                    {"Text7", "7.7"},
                    {"Text6", "6.6"},
                    {"Text5", "Loop 12"}});

    // Saved back over a longer file: the first 164 bytes change, the tail stays.
    write("long.dat", QByteArray(200, 'x'));
    // Saving over a longer file writes the record over its first 164 bytes without shortening the
    // file. The project name is saved as its trimmed text, and the 36 'x' bytes after the record
    // remain.
    fakePlatform().saveAnswers = {path("long.dat")};
    ui::click(w, "SaveAs");
    const QByteArray out = read("long.dat");
    ASSERT_EQ(out.size(), 200);
    EXPECT_EQ(out.left(164), handMade(164, {{0, "12/01/26"},
                                            {20, "Plant room"},
                                            {60, "26-14"},
                                            {80, "120"},
                                            {88, "140"},
                                            {96, "PVC II"},
                                            {104, "3"},
                                            {112, "9.999"},
                                            {120, "88.8"},
                                            {128, "7.7"},
                                            {136, "6.6"},
                                            {144, "Loop 12"}}));
    EXPECT_EQ(out.mid(164), QByteArray(36, 'x'));
}

TEST_F(ExpandFile, RoundTripCutsTheProjectNameToForty) {
    auto* w = WindowRegistry::show<frmExpand>();
    type(w, {{"Text4", QString(45, 'P')}, {"Text1", "100"}, {"Combo1", "PVC I"}, {"Combo2", "2"}});
    ui::click(w, "cmdCalculate");
    // The reset discards that warning so the final check sees only messages from saving and
    // opening.
    fakePlatform().reset();
    fakePlatform().saveAnswers = {path("loop.dat")};
    ui::click(w, "SaveAs");
    ui::click(w, "cmdClear");
    type(w, {{"Combo1", "Steel"}});
    fakePlatform().openAnswers = {path("loop.dat")};
    ui::click(w, "Open");
    expectTexts(w, {{"Text4", QString(40, 'P')},
                    {"Combo1", "PVC I"},
                    {"Text8", "2.88"},
                    {"Text9", "41.5"},
                    {"Text7", "16.6"},
                    {"Text6", "8.3"}});
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}
