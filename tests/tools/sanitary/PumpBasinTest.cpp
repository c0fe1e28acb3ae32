// The sump pump sizer and the lift station sizer as a user drives them: calculate, clear,
// preview and print, the horsepower button, and their data files.
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/horsepower/frmHorsepower.h"
#include "tools/sanitary/LiftResult.h"
#include "tools/sanitary/LiftStationRecord.h"
#include "tools/sanitary/SumpPumpRecord.h"
#include "tools/sanitary/SumpResult.h"
#include "tools/sanitary/frmLift.h"
#include "tools/sanitary/frmSump.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using files::handMade;
using ui::expectTexts;
using ui::type;

// The sump tool's worked example.
const std::map<QString, QString> kSumpExample = {
    {"Text1", "50"},   {"TEXT2", "2.5"}, {"Text3_0", "10"}, {"Combo3", "2.0"},
    {"Combo1", "100"}, {"Text9", "100"}, {"Combo2", "50"}};

// The lift station's example inputs.
const std::map<QString, QString> kLiftExample = {{"TEXT2", "2.5"},  {"Text3_0", "10"},
                                                 {"Combo3", "3.0"}, {"Combo1", "130"},
                                                 {"Text9", "120"},  {"Combo2", "50"}};

} // namespace

// Checks what each window shows before any input. A blank box holds a single space rather than
// nothing, which is why later expectations tell " " apart from "". Combo3 offers ten entries and
// Combo2 is editable, so a value outside its list can be typed. The lift window's labels are
// checked on the second window, shown alongside the first.
TEST(SumpWindow, LayoutValues) {
    auto* w = WindowRegistry::show<frmSump>();
    EXPECT_EQ(w->windowTitle(), "Sump Pump and Basin Sizer");
    expectTexts(w, {{"Text1", " "},
                    {"TEXT2", "2.5"},
                    {"Combo3", "2.0"},
                    {"Combo1", "100"},
                    {"Combo2", "50"},
                    {"Label26", "Pump Label"},
                    {"Text18", " "},
                    {"Command6", "Estimate Horsepower"},
                    {"cmdPrint_2", "Print Form"},
                    {"Label37", "System will have "}});
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo3")->count(), 10);
    EXPECT_TRUE(ui::child<QComboBox>(w, "Combo2")->isEditable());

    auto* l = WindowRegistry::show<frmLift>();
    EXPECT_EQ(l->windowTitle(), "Sewage Lift Station Pump and Basin Sizer");
    expectTexts(l, {{"Label26", "Total D.F. Units to Sump:"},
                    {"Label28", "Pump Label"},
                    {"Label5", " or Peak Flow to Sump:"},
                    {"Text18", " "},
                    {"Text19", " "},
                    {"Label37", "Pump will have"}});
}

TEST(SumpWindow, EnterCalculatesTheWorkedExample) {
    auto* w = WindowRegistry::show<frmSump>();
    type(w, kSumpExample);
    // Return in the last input box, Text9, runs the calculation as Calculate would. The expected
    // texts are the worked example's results, and Text1 still holds the typed 50 afterwards.
    QTest::keyClick(ui::child(w, "Text9"), Qt::Key_Return);
    expectTexts(w, {{"Text10", "100"},
                    {"Text13", "0.22"},
                    {"Text11", "250"},
                    {"Text14", "33"},
                    {"Text12", "63"},
                    {"Text16", "10.2"},
                    {"Text17", "35.81"},
                    {"Text4", "5"},
                    {"Text5", "2.5"},
                    {"Text15", "6"},
                    {"Text1", "50"}});

    // After "Clear" the run time is blank too, and so are the dependent results.
    ui::setText(w, "Text6", "12/01/2026");
    // Text6 is set just before Clear and is expected unchanged afterwards, so Clear leaves that
    // box alone. TEXT2 and Text1 go back to a single space, while Combo3 returns to its layout
    // value "2.0" rather than a blank.
    ui::click(w, "cmdClear_1");
    expectTexts(w, {{"TEXT2", " "},
                    {"Text1", " "},
                    {"Text18", " "},
                    {"Text12", " "},
                    {"Combo3", "2.0"},
                    {"Text6", "12/01/2026"}});
    // Calculating on the cleared form shows how blank inputs come out. Text11, Text12, Text4 and
    // Text15 become empty, Text5 keeps a single space, and the other five results show 0.
    ui::click(w, "Command1");
    expectTexts(w, {{"Text11", ""},
                    {"Text12", ""},
                    {"Text4", ""},
                    {"Text15", ""},
                    {"Text5", " "},
                    {"Text10", "0"},
                    {"Text13", "0"},
                    {"Text14", "0"},
                    {"Text16", "0"},
                    {"Text17", "0"}});
}

TEST(LiftWindow, FixtureUnitsSetThePeakFlowBeforeSizing) {
    auto* w = WindowRegistry::show<frmLift>();
    type(w, kLiftExample);
    ui::setText(w, "Text18", "300");
    ui::setText(w, "Text1", "75");
    ui::click(w, "Command1");
    expectTexts(w, {{"Text1", "49.172"},
                    {"Text10", "98"},
                    {"Text13", "0.21"},
                    {"Text11", "245"},
                    {"Text14", "32"},
                    {"Text12", "15"},
                    {"Text16", "4.4"},
                    {"Text17", "4.1"}});

    // No fixture units: the typed peak flow stands.
    ui::setText(w, "Text18", " ");
    // With Text18 holding only a space, the typed 50 is kept and Text10 becomes 100. Text12 and
    // Text17 match the earlier run because the head inputs are unchanged.
    ui::setText(w, "Text1", "50");
    ui::click(w, "Command1");
    expectTexts(w, {{"Text1", "50"}, {"Text10", "100"}, {"Text12", "15"}, {"Text17", "4.1"}});

    // A head that cannot be worked out states no rate: the rate box keeps its text rather
    // than showing a negative rate from a head of 0.
    ui::setText(w, "Combo1", "");
    ui::click(w, "Command1");
    expectTexts(w, {{"Text12", ""}, {"Text17", "4.1"}});
    // Combo1 is given a head again so the later steps size normally.
    ui::setText(w, "Combo1", "100");

    // "Clear" keeps the run time here.
    ui::click(w, "cmdClear_1");
    // The lift window's Clear differs from the sump window's: TEXT2 keeps 2.5 here. Text18, Text19
    // and Text1 go back to a single space.
    expectTexts(w, {{"TEXT2", "2.5"}, {"Text18", " "}, {"Text19", " "}, {"Text1", " "}});
    ui::click(w, "Command1");
    // After Clear, Text11 shows 0 and Text12 is empty, while Text4, Text5 and Text15 show 5, 2.5
    // and 6, the same as in the sump example. Text17 comes back as a single space.
    expectTexts(w, {{"Text11", "0"},
                    {"Text4", "5"},
                    {"Text5", "2.5"},
                    {"Text15", "6"},
                    {"Text12", ""},
                    {"Text17", " "}});
}

// ---------------------------------------------------------------- preview and print

TEST(PumpBasinReport, SumpFillsItsPreviewByTheTable) {
    // Each preview box is checked against the tool control it copies, using a distinct text in
    // every source, so a box filled from the wrong control fails.
    auto* w = WindowRegistry::show<frmSump>();
    // Every control holds its own name, so each box shows where it was filled from.
    for (const char* name : {"Text6",  "Text8",  "Text7",  "Text18", "Text1",  "TEXT2",  "Text3_0",
                             "Combo3", "Combo1", "Text9",  "Combo2", "Text10", "Text13", "Text11",
                             "Text14", "Text12", "Text16", "Text17", "Text4",  "Text5",  "Text15"})
        ui::setText(w, name, QString("from ") + name);
    // Command3 fills the SumpResult preview from the tool and shows it; the registry's find then
    // returns that window.
    ui::click(w, "Command3");
    auto* p = WindowRegistry::find<SumpResult>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowTitle(), "Sump Pump and Basin Print Preview");
    EXPECT_EQ(ui::text(p, "Label1"), "Sump Pump and Basin Form");
    // Maps each preview box to the tool control it copies. Several names differ between the two
    // windows: preview Text4 shows Combo3, Text21 shows Text10, and Text12 shows Text4, so
    // renaming a control on either side breaks this table.
    const std::map<QString, QString> boxFrom = {
        {"Text7", "Text7"},   {"Text8", "Text8"},   {"Text6", "Text6"},     {"Text18", "Text18"},
        {"Text1", "Text1"},   {"TEXT2", "TEXT2"},   {"Text3_0", "Text3_0"}, {"Text4", "Combo3"},
        {"Text5", "Combo1"},  {"Text9", "Text9"},   {"Text10", "Combo2"},   {"Text21", "Text10"},
        {"Text13", "Text13"}, {"Text20", "Text11"}, {"Text14", "Text14"},   {"Text19", "Text12"},
        {"Text16", "Text16"}, {"Text17", "Text17"}, {"Text12", "Text4"},    {"Text11", "Text5"},
        {"Text15", "Text15"}};
    // Streaming the box name into the failure message identifies which mapping went wrong.
    for (const auto& [box, source] : boxFrom)
        EXPECT_EQ(ui::text(p, box), "from " + source) << box.toStdString();

    // The preview keeps its texts through the tool's Clear, Calculate and closing.
    ui::click(w, "cmdClear_1");
    ui::click(w, "Command1");
    w->close();
    // One input, Text1, and one result, Text12 shown as preview Text19, are rechecked. The preview
    // holds copied texts, not links to the tool's boxes.
    EXPECT_EQ(ui::text(p, "Text1"), "from Text1");
    EXPECT_EQ(ui::text(p, "Text19"), "from Text12");
}

// Checks the lift preview's own captions, the pump label and the peak flow worked out from 100
// fixture units.
TEST(PumpBasinReport, LiftShowsItsPumpLabelAndNoFixtureUnits) {
    auto* w = WindowRegistry::show<frmLift>();
    type(w, kLiftExample);
    ui::setText(w, "Text18", "100");
    ui::setText(w, "Text19", "P-1");
    ui::click(w, "Command1");
    ui::click(w, "Command3");
    auto* p = WindowRegistry::find<LiftResult>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "Lift Station and Basin Print Preview");
    EXPECT_EQ(ui::text(p, "Label1"), "Lift Station Pump and Basin Form");
    EXPECT_EQ(ui::text(p, "Label36"), "System will have ");
    // Preview Text18 shows the tool's Text19 pump label, "P-1".
    EXPECT_EQ(ui::text(p, "Text18"), "P-1");
    // The preview's Text1 holds 42, the peak flow the lift tool worked out from 100 fixture units,
    // not the 100 typed.
    EXPECT_EQ(ui::text(p, "Text1"), "42");
    // 100 is typed only as the fixture units, so no preview line edit holding it shows the fixture
    // count is left off the form.
    for (QLineEdit* box : p->findChildren<QLineEdit*>())
        EXPECT_NE(box->text(), "100") << box->objectName().toStdString();
}

// Command4 fills the preview and prints it. The fake platform records each print by the printed
// window's class name.
TEST(PumpBasinReport, PrintFillsAndPrintsWithoutShowing) {
    auto* w = WindowRegistry::show<frmSump>();
    type(w, kSumpExample);
    ui::click(w, "Command4");
    auto* p = WindowRegistry::find<SumpResult>();
    ASSERT_NE(p, nullptr);
    // Command4 prints without showing the preview.
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(ui::text(p, "Text1"), "50");
    EXPECT_EQ(fakePlatform().printed, QStringList({"SumpResult"}));

    // A shown preview stays shown; "Print Form" prints the tool itself.
    ui::click(w, "Command3");
    ui::click(w, "Command4");
    EXPECT_TRUE(p->isVisible());
    // cmdPrint_2 prints the tool window itself, logged as "frmSump", not the preview.
    ui::click(w, "cmdPrint_2");
    EXPECT_EQ(fakePlatform().printed, QStringList({"SumpResult", "SumpResult", "frmSump"}));

    auto* l = WindowRegistry::show<frmLift>();
    // The lift tool's Command4 behaves the same way: its preview is printed and stays hidden.
    ui::click(l, "Command4");
    EXPECT_EQ(fakePlatform().printed.last(), "LiftResult");
    EXPECT_FALSE(WindowRegistry::find<LiftResult>()->isVisible());
}

TEST(PumpBasinReport, HorsepowerButtonShowsTheHorsepowerCalculator) {
    for (QWidget* w : {static_cast<QWidget*>(WindowRegistry::show<frmSump>()),
                       static_cast<QWidget*>(WindowRegistry::show<frmLift>())}) {
        // Both tool windows run through the same steps, and the trace names the window whose check
        // failed.
        SCOPED_TRACE(w->objectName().toStdString());
        ui::click(w, "Command6");
        auto* hp = WindowRegistry::find<frmHorsepower>();
        ASSERT_NE(hp, nullptr);
        EXPECT_TRUE(hp->isVisible());
    }
}

// ---------------------------------------------------------------- data files

namespace {

// Gives each file case a temporary directory; the cases here use its path, read, write and dir
// members.
class PumpBasinFile : public TempFiles {};

} // namespace

// Pins the record layouts. The lift record has one more field, Text18 at index 3, offset 100,
// eight bytes wide. Every later lift field is therefore eight bytes further on: sump Text1 sits at
// 100 and lift Text1 at 108, sump Label26 at 236 and lift Label28 at 244. The last field, Text18
// in sump and Text19 in lift, is 20 bytes wide and ends each record at 276 and 284.
TEST_F(PumpBasinFile, RecordLengthsAndOffsets) {
    DataRecord& sump = WindowRegistry::get<frmSump>()->record();
    EXPECT_EQ(sump.length(), 276);
    EXPECT_EQ(sump.length(), SumpPumpRecord::kLength);
    EXPECT_EQ(sump.fields().size(), SumpPumpRecord::kFields);
    EXPECT_EQ(sump.fields().size(), 22);
    DataRecord& lift = WindowRegistry::get<frmLift>()->record();
    EXPECT_EQ(lift.length(), 284);
    EXPECT_EQ(lift.length(), LiftStationRecord::kLength);
    EXPECT_EQ(lift.fields().size(), LiftStationRecord::kFields);
    EXPECT_EQ(lift.fields().size(), 23);
    // Pairs a field index with its byte offset and the control it maps to.
    struct Field {
        int index, offset;
        const char* control;
    };
    for (const Field& f :
         {Field{3, 100, "Text1"}, Field{10, 156, "Text10"}, Field{14, 188, "Text17"},
          Field{20, 236, "Label26"}, Field{21, 256, "Text18"}}) {
        EXPECT_EQ(sump.offsetOf(f.index), f.offset) << f.control;
        EXPECT_EQ(sump.fields()[f.index].control, f.control);
    }
    for (const Field& f :
         {Field{3, 100, "Text18"}, Field{4, 108, "Text1"}, Field{15, 196, "Text17"},
          Field{21, 244, "Label28"}, Field{22, 264, "Text19"}}) {
        EXPECT_EQ(lift.offsetOf(f.index), f.offset) << f.control;
        EXPECT_EQ(lift.fields()[f.index].control, f.control);
    }
}

TEST_F(PumpBasinFile, FreshWindowsSaveTheirLayoutValuesOnly) {
    auto* w = WindowRegistry::show<frmSump>();
    fakePlatform().saveAnswers = {path("sump.dat")};
    ui::click(w, "SaveAs");
    // A fresh sump window saves only the texts it has from its layout: TEXT2 2.5 at 108, Combo3
    // 2.0 at 124, Combo1 100 at 132, Combo2 50 at 148, and the pump label at 236. Boxes that hold
    // a single space add no text to the record.
    EXPECT_EQ(
        read("sump.dat"),
        handMade(276,
                 {{108, "2.5"}, {124, "2.0"}, {132, "100"}, {148, "50"}, {236, "Pump Label"}}));
    auto* l = WindowRegistry::show<frmLift>();
    fakePlatform().saveAnswers = {path("lift.dat")};
    ui::click(l, "SaveAs");
    // The lift window writes the same five values, each eight bytes later than in the sump record
    // because of the extra fixture-unit field.
    EXPECT_EQ(
        read("lift.dat"),
        handMade(284,
                 {{116, "2.5"}, {132, "2.0"}, {140, "100"}, {156, "50"}, {244, "Pump Label"}}));
    // An empty message list shows neither save was refused.
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST_F(PumpBasinFile, HandMadeFileOpensTrimmedAndCut) {
    // A project name of 70 characters keeps its first 60; a result of ten its first eight.
    const QByteArray name = QByteArray(60, 'N');
    // Fields start at byte 0 for the date, 40 for the 60-byte project name, 100 for Text1, 124 for
    // Combo3, 156 for Text10, 236 for the pump label and 256 for Text18. Leading spaces in the
    // file are trimmed on open. The untouched TEXT2 field at 108 comes back as "" rather than a
    // single space.
    write("in.dat", handMade(276, {{0, "  12/01/26"},
                                   {40, name},
                                   {100, "  50"},
                                   {124, "5"},
                                   {156, "12345678"},
                                   {236, "Pump No."},
                                   {256, "P 1"}}));
    auto* w = WindowRegistry::show<frmSump>();
    // Calculate runs before Open, so the expected texts must come from the file, not from anything
    // the calculation left in the boxes.
    ui::click(w, "Command1");
    fakePlatform().openAnswers = {path("in.dat")};
    ui::click(w, "Open");
    expectTexts(w, {{"Text6", "12/01/26"},
                    {"Text7", QString(name)},
                    {"Text1", "50"},
                    {"TEXT2", ""},
                    {"Combo3", "5"},
                    {"Text10", "12345678"},
                    {"Text12", ""},
                    {"Label26", "Pump No."},
                    {"Text18", "P 1"}});
    EXPECT_TRUE(fakePlatform().messages.isEmpty());

    // Saved back, a longer value is cut to its field.
    ui::setText(w, "Text7", QString(70, 'x'));
    ui::setText(w, "Text10", "1234567890");
    fakePlatform().saveAnswers = {path("out.dat")};
    ui::click(w, "SaveAs");
    const QByteArray out = read("out.dat");
    // The saved record keeps its fixed 276 bytes whatever the box lengths.
    ASSERT_EQ(out.size(), 276);
    EXPECT_EQ(out.mid(40, 60), QByteArray(60, 'x'));
    EXPECT_EQ(out.mid(156, 8), "12345678");
}

TEST_F(PumpBasinFile, RoundTripRestoresWithoutCalculating) {
    auto* w = WindowRegistry::show<frmLift>();
    type(w, kLiftExample);
    type(w, {{"Text18", "300"}, {"Text19", "Lift 2"}, {"Text6", "Jan 5"}, {"Text7", "School"}});
    ui::click(w, "Command1");
    ui::click(w, "Command3");
    fakePlatform().saveAnswers = {path("lift.dat")};
    ui::click(w, "SaveAs");
    // Saved holds one trimmed text per record field, in record order, 23 names in all. Trimming is
    // needed because blank boxes come back empty from Open.
    std::map<QString, QString> saved;
    for (const char* name :
         {"Text6",  "Text8",  "Text7",  "Text18", "Text1",  "TEXT2",   "Text3_0", "Combo3",
          "Combo1", "Text9",  "Combo2", "Text10", "Text11", "Text12",  "Text16",  "Text17",
          "Text13", "Text14", "Text4",  "Text5",  "Text15", "Label28", "Text19"})
        saved[name] = ui::text(w, name).trimmed();

    ui::click(w, "cmdClear_1");
    // Clear, then a changed head and Text9, make the window differ from the file. Matching saved
    // afterwards shows Open restores every field without recalculating.
    ui::setText(w, "Combo1", "150");
    ui::setText(w, "Text9", "999");
    fakePlatform().openAnswers = {path("lift.dat")};
    ui::click(w, "Open");
    expectTexts(w, saved);
    // The preview keeps what it was filled with.
    EXPECT_EQ(ui::text(WindowRegistry::find<LiftResult>(), "Text1"), "49.172");
}

TEST_F(PumpBasinFile, BlankFixtureUnitsStayUnsetAfterOpen) {
    auto* w = WindowRegistry::show<frmLift>();
    type(w, kLiftExample);
    fakePlatform().saveAnswers = {path("lift.dat")};
    ui::click(w, "SaveAs");
    fakePlatform().openAnswers = {path("lift.dat")};
    ui::click(w, "Open");
    // The layout's single space in Text18 is saved as blank and comes back as an empty box.
    EXPECT_EQ(ui::text(w, "Text18"), "");
    // A box saved blank comes back empty; it still means no fixture units were given.
    ui::setText(w, "Text1", "50");
    // Calculate still treats the empty Text18 as no fixture units: the typed 50 stands and Text10
    // is 100, as with a single space.
    ui::click(w, "Command1");
    expectTexts(w, {{"Text1", "50"}, {"Text10", "100"}, {"Text12", "15"}});
}

TEST_F(PumpBasinFile, ASumpFileIsTooShortForTheLiftWindow) {
    // A sump record is 8 bytes shorter than a lift record: the lift window refuses it and
    // keeps what it holds.
    auto* s = WindowRegistry::show<frmSump>();
    type(s, kSumpExample);
    fakePlatform().saveAnswers = {path("sump.dat")};
    ui::click(s, "SaveAs");
    auto* l = WindowRegistry::show<frmLift>();
    ui::setText(l, "Text6", "Lift date");
    ui::setText(l, "Text18", "100");
    fakePlatform().openAnswers = {path("sump.dat")};
    ui::click(l, "Open");
    // A record of the wrong length is refused with the same message a cancelled dialog gives.
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}));
    expectTexts(l, {{"Text6", "Lift date"}, {"Text18", "100"}});
}

TEST_F(PumpBasinFile, MissingOrUnreadableFilesChangeNothing) {
    auto* w = WindowRegistry::show<frmSump>();
    type(w, kSumpExample);
    // Three cases: a file that does not exist, a directory, and an empty name, for which no answer
    // is queued so the dialog acts as cancelled. Each ends with the cancel message and leaves
    // every input and the pump label as they were. reset clears the fake platform between rounds.
    for (const QString& name : {path("missing.dat"), dir.path(), QString()}) {
        fakePlatform().reset();
        if (!name.isEmpty()) fakePlatform().openAnswers = {name};
        ui::click(w, "Open");
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}));
        expectTexts(w, kSumpExample);
        EXPECT_EQ(ui::text(w, "Label26"), "Pump Label");
    }
    // Opening a file that does not exist does not create it.
    EXPECT_FALSE(QFile::exists(path("missing.dat")));

    fakePlatform().reset();
    // After reset no save answer is queued, so the dialog is cancelled and nothing is written.
    ui::click(w, "SaveAs");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You didn't save anything!"}));
}

TEST_F(PumpBasinFile, SavingOverALongerFileKeepsItsTail) {
    // Saving writes the 276-byte record over the start of an existing 400-byte file without
    // shortening it.
    write("long.dat", QByteArray(400, 'z'));
    auto* w = WindowRegistry::show<frmSump>();
    fakePlatform().saveAnswers = {path("long.dat")};
    ui::click(w, "SaveAs");
    const QByteArray bytes = read("long.dat");
    ASSERT_EQ(bytes.size(), 400);
    // The 20-byte Label26 field at 236 is padded with spaces after "Pump Label".
    EXPECT_EQ(bytes.mid(236, 20), "Pump Label          ");
    // Bytes 276 to 399, 124 of them, keep the file's old 'z' fill.
    EXPECT_EQ(bytes.mid(276), QByteArray(124, 'z'));
}
