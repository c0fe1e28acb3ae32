// The standpipe friction loss window: the section grid, clear and its data file.
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"

#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "tools/pumps_fire/StandpipeRecord.h"
#include "tools/pumps_fire/frmStandpipe.h"

#include <QTest>

using files::handMade;
using ui::allTexts;
using ui::expectSameTexts;
using ui::expectTexts;
using ui::Texts;
using ui::type;

namespace {
// The loss box of each of the twelve sections in order: Text6 for section 1, then Text50 to Text60
// for sections 2 to 12, with Text64 holding their sum.
const char* const kLossBoxes[] = {"Text6",  "Text50", "Text51", "Text52", "Text53", "Text54",
                                  "Text55", "Text56", "Text57", "Text58", "Text59", "Text60"};
}

// A fresh window: some boxes start empty and others hold a single space, which is also what Clear
// writes into them; Combo1 shows 50 and offers four items.
TEST(StandpipeWindow, OpensWithItsLayoutTexts) {
    auto* w = WindowRegistry::show<frmStandpipe>();
    EXPECT_EQ(w->windowTitle(), "Standpipe Friction Loss Calculator");
    expectTexts(w, {{"Label9_1", "  Standpipe Friction Loss"},
                    {"TEXT2_0", ""},
                    {"Text13", ""},
                    {"Text3_0", ""},
                    {"Text1", " "},
                    {"Text46", " "},
                    {"Text60", " "},
                    {"Text64", " "},
                    {"Combo1", "50"},
                    {"Combo2", "120"},
                    {"Label12", "Allowarnce for Fittings Loss:"},
                    {"Label13", "\"C\"Value of Piping:"},
                    {"Label1_11", "Section 12"}});
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo1")->count(), 4);
}

TEST(StandpipeWindow, CalculateSectionsAndTotal) {
    auto* w = WindowRegistry::show<frmStandpipe>();
    type(w, {{"Text1", "500"}, {"Text4", "100"}, {"Text5", "4"}});
    // Return in Combo2 calculates: 500, 100 and 4 in section 1 give 11.267, each untouched section
    // shows 0 rather than staying blank, and the total equals that one section.
    QTest::keyClick(ui::child(w, "Combo2"), Qt::Key_Return);
    EXPECT_EQ(ui::text(w, "Text6"), "11.267");
    for (const char* box : kLossBoxes)
        if (QString(box) != "Text6") {
            EXPECT_EQ(ui::text(w, box), "0") << box;
        }
    EXPECT_EQ(ui::text(w, "Text64"), "11.267");

    // Section 2, and a last section with a negative length.
    type(w, {{"Text7", "250"},
             {"Text22", "100"},
             {"Text36", "4"},
             {"Text18", "250"},
             {"Text32", "-100"},
             {"Text46", "4"}});
    ui::click(w, "Command1");
    // The negative length gives a negative loss, and the total adds the sections with their signs:
    // 11.267 + 3.125 − 3.126 = 11.266.
    expectTexts(w, {{"Text50", "3.125"}, {"Text60", "-3.126"}, {"Text64", "11.266"}});

    // An empty setting turns everything to 0.
    type(w, {{"Combo2", ""}});
    ui::click(w, "Command1");
    expectTexts(w, {{"Text6", "0"}, {"Text50", "0"}, {"Text64", "0"}});
}

TEST(StandpipeWindow, ClearBlanksTheFiguresAndKeepsTheHeading) {
    auto* w = WindowRegistry::show<frmStandpipe>();
    type(w, {{"TEXT2_0", "May 2"},
             {"Text1", "500"},
             {"Text4", "100"},
             {"Text5", "4"},
             {"Combo1", "25"}});
    // With Combo1 at 25 instead of 50 the same section gives 9.389 instead of 11.267, so that
    // setting enters the loss.
    ui::click(w, "Command1");
    EXPECT_EQ(ui::text(w, "Text6"), "9.389");
    // Command2 is Clear: it writes a single space into every named line edit except the three
    // heading boxes, and leaves the heading texts and both combos as they were.
    ui::click(w, "Command2");
    for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
        const QString name = box->objectName();
        if (name == "TEXT2_0" || name == "Text13" || name == "Text3_0" || name.isEmpty()) continue;
        EXPECT_EQ(box->text(), " ") << name.toStdString();
    }
    expectTexts(w, {{"TEXT2_0", "May 2"}, {"Combo1", "25"}, {"Combo2", "120"}});
    // Calculating over the cleared boxes gives 0 in every section and in the total, with no
    // message box.
    ui::click(w, "Command1");
    for (const char* box : kLossBoxes)
        EXPECT_EQ(ui::text(w, box), "0") << box;
    EXPECT_EQ(ui::text(w, "Text64"), "0");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

// ---------------------------------------------------------------- data file

using StandpipeFile = TempFiles;

// Fields count from 0 at offset 0: a 20-byte date, text fields of 20 and 60 bytes, then 8 bytes
// for every field from 100, so offsetOf(54), one past the 54th field, equals the record length
// 508.
TEST_F(StandpipeFile, RecordLayoutAndHandMadeFile) {
    DataRecord& r = WindowRegistry::get<frmStandpipe>()->record();
    EXPECT_EQ(r.length(), 508);
    EXPECT_EQ(r.length(), StandpipeRecord::kLength);
    EXPECT_EQ(r.fields().size(), StandpipeRecord::kFields);
    EXPECT_EQ(r.fields().size(), 54);
    // Section k starts at 124 + 32 (k - 1), flow, length, diameter, loss.
    const std::pair<int, int> offsets[] = {{1, 20},   {2, 40},   {3, 100},  {5, 116},
                                           {6, 124},  {9, 148},  {10, 156}, {30, 316},
                                           {50, 476}, {53, 500}, {54, 508}};
    // Worked case: section 7 starts at 124 + 32 × 6 = 316, field 30, which the file below fills
    // with 77 and the window shows in Text12.
    for (const auto& [field, offset] : offsets)
        EXPECT_EQ(r.offsetOf(field), offset) << field;

    // Slots the file leaves unwritten, such as section 2's first one at 156 read into Text7, open
    // as empty boxes, and Save As then writes back the very same 508 bytes.
    const QByteArray file = handMade(508, {{0, "06/06/26"},
                                           {20, "26-44"},
                                           {40, "Tower B"},
                                           {100, "30"},
                                           {108, "140"},
                                           {116, "14.392"},
                                           {124, "500"},
                                           {132, "100"},
                                           {140, "4"},
                                           {148, "11.267"},
                                           {316, "77"},
                                           {492, "6"},
                                           {500, "1.57"}});
    write("in.dat", file);
    auto* w = WindowRegistry::show<frmStandpipe>();
    fakePlatform().openAnswers = {path("in.dat")};
    ui::click(w, "Open");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    expectTexts(w, {{"TEXT2_0", "06/06/26"},
                    {"Text13", "26-44"},
                    {"Text3_0", "Tower B"},
                    {"Combo1", "30"},
                    {"Combo2", "140"},
                    {"Text64", "14.392"},
                    {"Text1", "500"},
                    {"Text4", "100"},
                    {"Text5", "4"},
                    {"Text6", "11.267"},
                    {"Text12", "77"},
                    {"Text7", ""},
                    {"Text46", "6"},
                    {"Text60", "1.57"}});

    fakePlatform().saveAnswers = {path("out.dat")};
    ui::click(w, "SaveAs");
    EXPECT_EQ(read("out.dat"), file);
}

// Saving cuts the 65-character name to its 60-byte slot and the 9-character flow to 8 bytes, and
// boxes holding a single space come back empty; Command1 between save and open changes the
// results, so matching texts show they came from the file.
TEST_F(StandpipeFile, RoundTripCutsAndBlanksComeBackEmpty) {
    auto* w = WindowRegistry::show<frmStandpipe>();
    type(w,
         {{"Text3_0", QString(65, 'P')}, {"Text1", "1234.5678"}, {"Text4", "100"}, {"Text5", "4"}});
    const auto before = allTexts(w);
    fakePlatform().saveAnswers = {path("s.dat")};
    ui::click(w, "SaveAs");
    ui::click(w, "Command1");
    fakePlatform().openAnswers = {path("s.dat")};
    ui::click(w, "Open");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    auto expected = before;
    for (auto& [name, text] : expected)
        if (text == " ") text.clear();
    expected["Text3_0"] = std::string(60, 'P');
    expected["Text1"] = "1234.567";
    expectSameTexts(allTexts(w), expected);
}

// The first Open has no answer queued and counts as a cancel, the second names a missing file and
// the third a short record; each shows the same cancel message and leaves every box as it was.
TEST_F(StandpipeFile, ForeignFilesAndCancel) {
    auto* w = WindowRegistry::show<frmStandpipe>();
    type(w, {{"Text1", "500"}});
    const auto before = allTexts(w);
    ui::click(w, "Open");
    fakePlatform().openAnswers = {path("none.dat")};
    ui::click(w, "Open");
    // A record shorter than this one (another tool's) is refused whole.
    write("short.dat", handMade(164, {{0, "12/01/26"}, {20, "Plant room"}, {100, "PVC II"}}));
    fakePlatform().openAnswers = {path("short.dat")};
    ui::click(w, "Open");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList(3, "You canceled your selection!"));
    expectSameTexts(allTexts(w), before);

    // A file at least as long is read positionally: nothing tells the kind of file.
    write("long.dat", handMade(600, {{0, "12/01/26"}, {20, "Plant room"}, {100, "PVC II"}}));
    fakePlatform().openAnswers = {path("long.dat")};
    ui::click(w, "Open");
    // No new message: the long file is taken without complaint, its bytes landing where this
    // layout places them, so the text at 100 fills Combo1 and blank slots empty Text1 and the
    // total.
    EXPECT_EQ(fakePlatform().messages.size(), 3);
    expectTexts(w, {{"TEXT2_0", "12/01/26"},
                    {"Text13", "Plant room"},
                    {"Combo1", "PVC II"},
                    {"Text1", ""},
                    {"Text64", ""}});
}
