// The recirculating pump window as a user drives it: calculate, clear, the button to the
// complex return circuit and its data file.
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/hotwater/RecircPumpRecord.h"
#include "tools/hotwater/frmRecirc.h"
#include "tools/hotwater/frmcircuit.h"
#include "wayin/frmTAMSU.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace {

using Texts = std::map<QString, QString>;
using ui::expectTexts;
using ui::type;

// 100 ft of 1/2 in. and 50 ft of 1 in. supply, 100 ft of return, 1 gpm selected; the rest as
// the window starts.
const Texts kExample = {{"txtA", "100"}, {"txtC", "50"}, {"Text9", "100"}, {"Text6", "1"}};

// Expected results once kExample is calculated. The Enter test compares against them, and the
// refused-open test checks that they survive a failed Open.
const Texts kExampleResults = {{"lblS_3", "995.5"}, {"lblT_4", "0.39"}, {"lblT_5", "0.58"},
                               {"Text10", "0.53"},  {"Text11", "0.58"}, {"Text7", "3.22"},
                               {"Text12", "1.37"},  {"Text13", "3.22"}};

// These are the nine supply length boxes, one per pipe size. Clear sets each of them back to "0",
// so the Clear test walks this list instead of naming them twice.
const char* const kSupply[] = {"txtA", "txtB", "txtC",   "txtD",  "txtE",
                               "txtF", "txtG", "txtH_0", "txtI_1"};

} // namespace

// The expected texts deliberately mix a single space, an empty string and "0". A fresh window uses
// all three, and later tests tell a blank result from a zero one.
TEST(RecircWindow, StartsWithItsLayoutTexts) {
    auto* w = WindowRegistry::show<frmRecirc>();
    EXPECT_EQ(w->windowTitle(), "Hot Water Recirculating Pump Sizing");
    expectTexts(w, {{"Label9_1", "  Hot Water Recirculating Pump "},
                    {"Command1", "Go to Complex Return  Form"},
                    {"Label13", "Pump Label:"},
                    {"Text3_1", " "},
                    {"Text8", " "},
                    {"Text9", " "},
                    {"lblS_3", " "},
                    {"lblT_5", ""},
                    {"Text6", "0"},
                    {"txtI_1", "0"},
                    {"lblPreD", "1-1/4\""},
                    {"cboM_2", "70"},
                    {"cboN_3", "120"},
                    {"cboO_4", "5"},
                    {"Combo5", "1"},
                    {"Combo1", ".5"},
                    {"Combo2", "50"},
                    {"Combo3", "140"},
                    {"Combo4", "0"}});
    // Every combo must be editable, so the user can type a value that is not in its list, as the
    // Clear and file tests do with Combo1 and Combo5.
    for (QComboBox* combo : w->findChildren<QComboBox*>())
        EXPECT_TRUE(combo->isEditable()) << combo->objectName().toStdString();
    // Index 5, the sixth entry, is "SC-1". The Clear and file tests later type or load this value
    // into Combo5.
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo5")->itemText(5), "SC-1");
}

TEST(RecircWindow, EnterCalculatesTheWorkedExample) {
    auto* w = WindowRegistry::show<frmRecirc>();
    // A fresh window first: the blank return length leaves the minimum-flow rate empty.
    ui::click(w, "cmdCalculate_4");
    // Every other result reads "0" when calculated from the starting texts.
    expectTexts(w, {{"lblS_3", "0"},
                    {"lblT_4", "0"},
                    {"lblT_5", "0"},
                    {"Text10", "0"},
                    {"Text11", ""},
                    {"Text7", "0"},
                    {"Text12", "0"},
                    {"Text13", "0"}});

    type(w, kExample);
    // Return in a text box runs the same calculation as the Calculate button.
    QTest::keyClick(ui::child(w, "Text9"), Qt::Key_Return);
    expectTexts(w, kExampleResults);

    // Typing changes no result until the next Calculate.
    ui::setText(w, "Combo4", "5");
    // setText alone does not recompute, so lblT_5 still shows the value from the last calculation.
    EXPECT_EQ(ui::text(w, "lblT_5"), "0.58");
    // Return in a combo also recalculates. With Combo4 at 5, lblT_5 goes from 0.58 to 12.13 and
    // Text7 from 3.22 to 14.77. Both rise by 11.55, while Text11 stays at 0.58.
    QTest::keyClick(ui::child(w, "Combo4"), Qt::Key_Return);
    expectTexts(w, {{"lblT_5", "12.13"}, {"Text11", "0.58"}, {"Text7", "14.77"}});
}

// Clear resets the lengths, the return length Text9, the flow rate Text6, the results and the pump
// label Text8. It keeps the project texts Text3_1, Text4 and Text5 and the combos Combo5 and
// Combo1.
TEST(RecircWindow, ClearResetsLengthsResultsAndPumpLabel) {
    auto* w = WindowRegistry::show<frmRecirc>();
    type(w, kExample);
    type(w, {{"txtI_1", "7"},
             {"Text3_1", "Jan 5"},
             {"Text4", "School"},
             {"Text5", "1234"},
             {"Text8", "P-1"},
             {"Combo5", "SC-1"},
             {"Combo1", "2.0"}});
    // Calculating first gives the results non-blank values, so their reset to a single space is
    // visible.
    ui::click(w, "cmdCalculate_4");
    ui::click(w, "cmdClear_1");
    // This covers txtI_1 too, which was typed as 7 above, so every supply box is shown to reset.
    for (const char* box : kSupply)
        EXPECT_EQ(ui::text(w, box), "0") << box;
    expectTexts(w, {{"Text6", "0"},
                    {"Text7", " "},
                    {"Text10", " "},
                    {"Text11", " "},
                    {"Text12", " "},
                    {"Text13", " "},
                    {"Text9", " "},
                    {"lblS_3", " "},
                    {"lblT_4", " "},
                    {"lblT_5", " "},
                    {"Text8", " "},
                    {"Text3_1", "Jan 5"},
                    {"Text4", "School"},
                    {"Text5", "1234"},
                    {"Combo5", "SC-1"},
                    {"Combo1", "2.0"}});
}

// The window found after the first click must be the same object shown by the second click,
// because c is reused unchanged.
TEST(RecircWindow, CircuitButtonShowsTheCircuitAsItWasLeft) {
    auto* w = WindowRegistry::show<frmRecirc>();
    ui::click(w, "Command1");
    auto* c = WindowRegistry::find<frmcircuit>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    // Shown again, the circuit keeps what the user typed.
    ui::setText(c, "Text1", "75");
    // Hidden rather than closed, so the object and its typed text still exist when the button is
    // clicked again.
    c->hide();
    ui::click(w, "Command1");
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(ui::text(c, "Text1"), "75");
}

// The launcher's Command3, captioned "HW Recirc", opens the recirculating pump window.
TEST(RecircWindow, LauncherButtonShowsIt) {
    auto* l = WindowRegistry::show<frmTAMSU>();
    EXPECT_EQ(ui::text(l, "Command3"), "HW Recirc");
    ui::click(l, "Command3");
    auto* w = WindowRegistry::find<frmRecirc>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
}

// ---------------------------------------------------------------- data file

namespace {

// Each helper queues one answer for the fake file dialog, a path in the temporary folder, before
// clicking the window's button. The dialog then returns that path without a user.
class RecircFile : public TempFiles {
  protected:
    void save(QWidget* w, const QString& name) {
        fakePlatform().saveAnswers = {path(name)};
        ui::click(w, "SaveAs");
    }
    void open(QWidget* w, const QString& name) {
        fakePlatform().openAnswers = {path(name)};
        ui::click(w, "Open");
    }
};

// A record of spaces with the reserved field's NUL bytes and texts put at their offsets.
QByteArray handMade(const std::map<int, QByteArray>& at, const QByteArray& reserved = {}) {
    // The record starts as kLength spaces. Text fields that were not given are blank in the file,
    // as a window writes them.
    QByteArray bytes(RecircPumpRecord::kLength, ' ');
    // The 8 reserved bytes default to NULs, which is what a fresh window writes.
    // FreshWindowSavesItsLayoutTexts compares against this default.
    bytes.replace(RecircPumpRecord::kReservedOffset, 8,
                  reserved.isEmpty() ? QByteArray(8, '\0') : reserved);
    // Each replace swaps equal lengths, so the record stays kLength long as long as every text
    // ends inside it.
    for (const auto& [offset, text] : at)
        bytes.replace(offset, text.size(), text);
    return bytes;
}

// What a fresh window saves.
const std::map<int, QByteArray> kFresh = {
    {108, "Pump Label:"}, {148, "0"},  {156, "0"},  {164, "0"},   {172, "0"},
    {180, "0"},           {188, "0"},  {196, "0"},  {204, "0"},   {212, "0"},
    {220, "0"},           {228, ".5"}, {244, "50"}, {252, "140"}, {260, "70"},
    {268, "120"},         {276, "5"},  {324, "0"},  {364, "1"}};

} // namespace

// The table uses 1-based field numbers. The record is indexed from 0, hence f.number - 1. Text8 is
// bound twice: field 4 at offset 100 holds 8 bytes (100 to 108) and field 6 at offset 128 holds 20
// (128 to 148).
TEST_F(RecircFile, RecordLayout) {
    RecircPumpRecord& r = WindowRegistry::get<frmRecirc>()->record();
    EXPECT_EQ(r.length(), RecircPumpRecord::kLength);
    ASSERT_EQ(r.fields().size(), RecircPumpRecord::kFields);
    struct Field {
        int number, offset;
        const char* control;
    };
    for (const Field& f :
         {Field{1, 0, "Text3_1"}, Field{3, 40, "Text4"}, Field{4, 100, "Text8"},
          Field{5, 108, "Label13"}, Field{6, 128, "Text8"}, Field{7, 148, "Combo4"},
          Field{16, 220, "txtI_1"}, Field{17, 228, "Combo1"}, Field{24, 284, "lblS_3"},
          Field{29, 324, "Text6"}, Field{32, 348, "Text13"}, Field{34, 364, "Combo5"}}) {
        EXPECT_EQ(r.offsetOf(f.number - 1), f.offset) << f.number;
        EXPECT_EQ(r.fields()[f.number - 1].control, f.control) << f.number;
    }
    // kReservedField is an index, not a field number, so it is passed to offsetOf unchanged.
    EXPECT_EQ(r.offsetOf(RecircPumpRecord::kReservedField), RecircPumpRecord::kReservedOffset);
    // The one field no control fills is reserved; every other is bound to a control.
    for (int i = 0; i < r.fields().size(); ++i)
        EXPECT_EQ(r.fields()[i].kind == RecordField::Reserved,
                  i == RecircPumpRecord::kReservedField)
            << i;
}

TEST_F(RecircFile, FreshWindowSavesItsLayoutTexts) {
    auto* w = WindowRegistry::show<frmRecirc>();
    save(w, "fresh.dat");
    // The byte-for-byte match with kFresh shows that blank boxes are written as spaces and that
    // the reserved field gets its NULs.
    EXPECT_EQ(read("fresh.dat"), handMade(kFresh));
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST_F(RecircFile, HandMadeFileOpensTrimmedWithoutCalculating) {
    const QByteArray reserved("\x01RESV\xff\0\x7f", 8);
    std::map<int, QByteArray> at = kFresh;
    // The leading spaces are dropped on opening, so Text3_1 shows "12/01/26".
    at[0] = "  12/01/26";
    at[40] = QByteArray(60, 'N');
    at[100] = "SHORT";              // field 4 loses to field 6
    at[108] = " Tag:";              // the label's caption
    at[128] = "Pump P-1 east wing"; // the pump label
    at[148] = "5";
    // "abc" lands in txtB at offset 164 and is shown as read, because opening runs no calculation
    // that would refuse it.
    at[164] = "abc";
    at[228] = "3";
    // This fills the 8-byte field 24 exactly. The result labels that were left as spaces (lblT_4,
    // Text13) open empty.
    at[284] = "1234567.";
    at[300] = "0.58";
    at[332] = "3.22";
    at[364] = "SC-1";
    write("in.dat", handMade(at, reserved));

    auto* w = WindowRegistry::show<frmRecirc>();
    open(w, "in.dat");
    // No message appears, and lblT_4 stays empty even though lengths are present. Open only copies
    // texts; it does not calculate.
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    expectTexts(w, {{"Text3_1", "12/01/26"},
                    {"Text4", QString(60, 'N')},
                    {"Text5", ""},
                    {"Label13", "Tag:"},
                    {"Text8", "Pump P-1 east wing"},
                    {"Combo4", "5"},
                    {"txtB", "abc"},
                    {"Combo1", "3"},
                    {"Text9", ""},
                    {"lblS_3", "1234567."},
                    {"lblT_4", ""},
                    {"lblT_5", "0.58"},
                    {"Text7", "3.22"},
                    {"Text13", ""},
                    {"Combo5", "SC-1"}});

    // Saved again: the pump label is cut to 8 in field 4 and whole in field 6; the reserved
    // field is written as it was read.
    save(w, "out.dat");
    // The 18-character pump label fills field 4 with its first 8 characters, "Pump P-1". It fills
    // field 6 whole, plus 2 spaces to reach 20. The caption "Tag:" is padded to 20 with 16 spaces.
    const QByteArray out = read("out.dat");
    ASSERT_EQ(out.size(), RecircPumpRecord::kLength);
    EXPECT_EQ(out.mid(100, 8), "Pump P-1");
    EXPECT_EQ(out.mid(108, 20), "Tag:" + QByteArray(16, ' '));
    EXPECT_EQ(out.mid(128, 20), "Pump P-1 east wing  ");
    EXPECT_EQ(out.mid(RecircPumpRecord::kReservedOffset, 8), reserved);
}

// A QLabel in PlainText format shows markup-like text literally. All four captions that a file can
// fill are checked.
TEST_F(RecircFile, CaptionsFromAFileShowAsTheyRead) {
    // A caption that looks like markup is shown as its characters, not rendered.
    std::map<int, QByteArray> at = kFresh;
    at[108] = "<b>Tag</b>";
    at[284] = "<i>1</i>";
    write("in.dat", handMade(at));
    auto* w = WindowRegistry::show<frmRecirc>();
    open(w, "in.dat");
    expectTexts(w, {{"Label13", "<b>Tag</b>"}, {"lblS_3", "<i>1</i>"}});
    for (const char* label : {"Label13", "lblS_3", "lblT_4", "lblT_5"})
        EXPECT_EQ(ui::child<QLabel>(w, label)->textFormat(), Qt::PlainText) << label;
}

TEST_F(RecircFile, RoundTripIsByteForByte) {
    auto* w = WindowRegistry::show<frmRecirc>();
    type(w, kExample);
    type(w, {{"Text3_1", "Jan 5"}, {"Text8", "Recirc pump 2"}, {"Combo5", "3/4"}});
    ui::click(w, "cmdCalculate_4");
    save(w, "a.dat");
    Texts saved;
    for (const char* name : {"Text3_1", "Text8", "Combo5", "lblS_3", "lblT_4", "lblT_5", "Text10",
                             "Text11", "Text7", "Text12", "Text13", "txtA", "Text9"})
        saved[name] = ui::text(w, name);

    ui::click(w, "cmdClear_1");
    // Clear leaves Combo5 alone, so it is changed by hand. This way Open must restore it along
    // with the cleared boxes.
    ui::setText(w, "Combo5", "0");
    open(w, "a.dat");
    expectTexts(w, saved);
    save(w, "b.dat");
    // Saving what was opened reproduces the first file exactly, so reading and writing lose
    // nothing for these values.
    EXPECT_EQ(read("b.dat"), read("a.dat"));

    // A long result keeps its digits on the window and its first eight in the file.
    ui::setText(w, "Text7", "1234567.89");
    save(w, "c.dat");
    // Field 332 is 8 bytes wide, so the 10-character "1234567.89" is written as "1234567." while
    // the window keeps all its digits.
    EXPECT_EQ(read("c.dat").mid(332, 8), "1234567.");
    EXPECT_EQ(ui::text(w, "Text7"), "1234567.89");
}

// The record keeps the bytes it last read even after its window is closed.
TEST_F(RecircFile, RecordOutlivesTheWindow) {
    const QByteArray reserved("RESERVED");
    write("in.dat", handMade({{108, "Caption"}}, reserved));
    auto* w = WindowRegistry::show<frmRecirc>();
    open(w, "in.dat");
    EXPECT_EQ(ui::text(w, "Label13"), "Caption");
    w->close();
    // This flushes pending deferred deletions, so a window deleted by close is gone before the
    // next show builds another.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A new window shows its own caption again but writes the reserved bytes last read.
    w = WindowRegistry::show<frmRecirc>();
    EXPECT_EQ(ui::text(w, "Label13"), "Pump Label:");
    save(w, "out.dat");
    // The new window's layout texts, written with the reserved bytes "RESERVED" from the file
    // opened through the old window.
    EXPECT_EQ(read("out.dat"), handMade(kFresh, reserved));
}

TEST_F(RecircFile, RefusedOpenAndCancelledSaveChangeNothing) {
    auto* w = WindowRegistry::show<frmRecirc>();
    type(w, kExample);
    ui::click(w, "cmdCalculate_4");
    // A directory named like a data file: the path exists but cannot be read as a record.
    QDir(dir.path()).mkdir("folder.dat");
    for (const char* name : {"missing.dat", "folder.dat"}) {
        SCOPED_TRACE(name);
        fakePlatform().messages.clear();
        open(w, name);
        // A missing file and a directory both give the same cancel message and leave every text as
        // it was, including the caption Label13.
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}));
        expectTexts(w, kExample);
        expectTexts(w, kExampleResults);
        EXPECT_EQ(ui::text(w, "Label13"), "Pump Label:");
    }
    // A failed Open does not create the file it was asked for.
    EXPECT_FALSE(QFile::exists(path("missing.dat")));

    fakePlatform().messages.clear();
    ui::click(w, "Open"); // the dialog cancelled
    // No save answer has been queued in this test, so SaveAs reports that nothing was saved.
    ui::click(w, "SaveAs");
    // One message per click, in click order.
    EXPECT_EQ(fakePlatform().messageTexts(),
              QStringList({"You canceled your selection!", "You didn't save anything!"}));
    expectTexts(w, kExampleResults);
}
