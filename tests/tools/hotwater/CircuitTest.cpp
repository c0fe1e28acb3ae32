// The complex return circuit window as a user drives it: calculate, clear and its data
// file.
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/hotwater/ReturnCircuitRecord.h"
#include "tools/hotwater/frmcircuit.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace {

using Texts = std::map<QString, QString>;
using ui::expectTexts;
using ui::type;

// Boxes of each section: length, flow, size, head, rate.
struct Row {
    // These are the object names used to find each section's widgets. They follow no single
    // pattern (TEXT2, Text3_1, and Text25 for section 13), so they are listed rather than built.
    const char *length, *flow, *size, *head, *rate;
};
// The fourteen sections in window order. Index i is section i + 1, which is the number printed
// with a failing expectation.
const Row kRows[] = {
    {"Text1", "Text13", "Combo1", "Text29", "Text43"},
    {"TEXT2", "Text14", "Combo2", "Text30", "Text44"},
    {"Text3_1", "Text15", "Combo3", "Text31", "Text45"},
    {"Text4", "Text16", "Combo4", "Text32", "Text46"},
    {"Text5", "Text17", "Combo5", "Text33", "Text47"},
    {"Text6", "Text18", "Combo6", "Text34", "Text48"},
    {"Text7", "Text19", "Combo7", "Text35", "Text49"},
    {"Text8", "Text20", "Combo8", "Text36", "Text50"},
    {"Text9", "Text21", "Combo9", "Text37", "Text51"},
    {"Text10", "Text22", "Combo10", "Text38", "Text52"},
    {"Text11", "Text23", "Combo11", "Text39", "Text53"},
    {"Text12", "Text24", "Combo12", "Text40", "Text54"},
    {"Text25", "Text27", "Combo13", "Text41", "Text55"},
    {"Text26", "Text28", "Combo14", "Text42", "Text56"},
};

// Sections 1 and 2 of the circuit example.
const Texts kTwoSections = {{"Text1", "100"}, {"Text13", "2"}, {"Combo1", "0.5"},
                            {"TEXT2", "50"},  {"Text14", "4"}, {"Combo2", "0.75"}};

// Checks sections from index from through 13. After a calculation, a section with no input shows
// an empty head and a rate of "0", unlike the single space both boxes hold before any calculation.
void expectEmptyHeadsAndZeroRates(QWidget* w, int from) {
    for (int i = from; i < 14; ++i) {
        EXPECT_EQ(ui::text(w, kRows[i].head), "") << i + 1;
        EXPECT_EQ(ui::text(w, kRows[i].rate), "0") << i + 1;
    }
}

} // namespace

// A fresh window holds "0" in each section's input boxes and a single space in its result boxes.
// The last section's size list has six entries and also accepts typed values.
TEST(CircuitWindow, StartsWithItsLayoutTexts) {
    auto* w = WindowRegistry::show<frmcircuit>();
    EXPECT_EQ(w->windowTitle(), "Complex Return Circuit ");
    expectTexts(w, {{"Label9_1", " Complex Hot Water Return Circuit  "},
                    {"Text59", " "},
                    {"Text62", " "},
                    {"Combo16", "140"},
                    {"Combo15", "50"},
                    {"Combo17", "0"},
                    {"Text58", " "},
                    {"Command1_2", "Clear"},
                    {"Command2", "Calculate"}});
    for (const Row& r : kRows)
        expectTexts(w,
                    {{r.length, "0"}, {r.flow, "0"}, {r.size, "0"}, {r.head, " "}, {r.rate, " "}});
    auto* size = ui::child<QComboBox>(w, "Combo14");
    ASSERT_EQ(size->count(), 6);
    EXPECT_EQ(size->itemText(4), "1.50");
    EXPECT_TRUE(size->isEditable());
}

TEST(CircuitWindow, EnterCalculatesSectionsAndTotal) {
    auto* w = WindowRegistry::show<frmcircuit>();
    // Enter in a box calculates just as the Calculate button does. With every section empty, each
    // section gives no head, a rate of 0 and a total of "0".
    QTest::keyClick(ui::child(w, "Text1"), Qt::Key_Return);
    expectEmptyHeadsAndZeroRates(w, 0);
    EXPECT_EQ(ui::text(w, "Text58"), "0");

    // Text58 is the sum of the section heads plus 2.31 times Combo17: 11.61 + 3.54 + 2.31 × 5 =
    // 26.7.
    type(w, kTwoSections);
    ui::setText(w, "Combo17", "5");
    QTest::keyClick(ui::child(w, "Combo17"), Qt::Key_Return);
    expectTexts(w, {{"Text29", "11.61"},
                    {"Text43", "11.6"},
                    {"Text30", "3.54"},
                    {"Text44", "7"},
                    {"Text58", "26.7"}});
    expectEmptyHeadsAndZeroRates(w, 2);

    // A size typed outside the list is an inside diameter; a C factor that is a word fails
    // every head and leaves the valve term.
    ui::setText(w, "Combo2", "3");
    // Section 2's size of 3 gives a head and rate of 0, so the total drops to 11.61 + 11.55 =
    // 23.16.
    ui::click(w, "Command2");
    expectTexts(w, {{"Text30", "0"}, {"Text44", "0"}, {"Text58", "23.16"}});
    // A word in Combo16 empties every head and zeroes every rate. Only the Combo17 term of 2.31 ×
    // 5 = 11.55 remains.
    ui::setText(w, "Combo16", "high");
    ui::click(w, "Command2");
    expectEmptyHeadsAndZeroRates(w, 0);
    EXPECT_EQ(ui::text(w, "Text58"), "11.55");
}

// Every section reads its own boxes and writes its own results.
TEST(CircuitWindow, EachSectionWritesItsOwnResults) {
    auto* w = WindowRegistry::show<frmcircuit>();
    // Clear runs first so the previous section's inputs are gone. The same inputs (100, 2, 0.5)
    // must give 11.61 and 11.6 in whichever section holds them, and the empty pattern everywhere
    // else.
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i + 1);
        ui::click(w, "Command1_2");
        type(w, {{kRows[i].length, "100"}, {kRows[i].flow, "2"}, {kRows[i].size, "0.5"}});
        ui::click(w, "Command2");
        for (int j = 0; j < 14; ++j) {
            const bool own = j == i;
            EXPECT_EQ(ui::text(w, kRows[j].head), own ? "11.61" : "") << j + 1;
            EXPECT_EQ(ui::text(w, kRows[j].rate), own ? "11.6" : "0") << j + 1;
        }
    }
}

// Clear resets every section, the total and Text62. It keeps the date, the project fields and the
// three option boxes.
TEST(CircuitWindow, ClearKeepsProjectAndOptions) {
    auto* w = WindowRegistry::show<frmcircuit>();
    type(w, kTwoSections);
    type(w, {{"Text59", "Jan 5"},
             {"Text60", "School"},
             {"Text61", "1234"},
             {"Text62", "P-2"},
             {"Combo16", "130"},
             {"Combo15", "30"},
             {"Combo17", "30"}});
    ui::click(w, "Command2");
    ui::click(w, "Command1_2");
    for (const Row& r : kRows)
        expectTexts(w,
                    {{r.length, "0"}, {r.flow, "0"}, {r.size, "0"}, {r.head, " "}, {r.rate, " "}});
    expectTexts(w, {{"Text58", " "},
                    {"Text62", " "},
                    {"Text59", "Jan 5"},
                    {"Text60", "School"},
                    {"Text61", "1234"},
                    {"Combo16", "130"},
                    {"Combo15", "30"},
                    {"Combo17", "30"}});
    // Calculating after Clear uses the kept Combo17 of 30. With every head empty, the total is
    // 2.31 × 30 = 69.3.
    ui::click(w, "Command2");
    expectEmptyHeadsAndZeroRates(w, 0);
    EXPECT_EQ(ui::text(w, "Text58"), "69.3");
}

// ---------------------------------------------------------------- data file

namespace {

// Each helper presets the fake platform's answer to a file dialog with path(name), then clicks the
// button. Open or SaveAs then reads or writes that file with no dialog shown.
class CircuitFile : public TempFiles {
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

// Offset of box k (0 length, 1 flow, 2 size, 3 head, 4 rate) of section s (1 to 14).
constexpr int at(int s, int k) {
    // Each section takes 40 bytes of five 8-byte boxes, starting at 140. For example, section 14's
    // rate sits at 140 + 40 × 13 + 8 × 4 = 692, the offset checked for field 78.
    return 140 + 40 * (s - 1) + 8 * k;
}

// A fresh window's record: the options, and "0" in each section's length, flow and size.
QByteArray freshRecord() {
    // The record starts as kLength spaces. A fresh window's save puts "140" at 100, "50" at 108
    // and "0" at 132 for the option boxes. It also puts a "0" at the first byte of each section's
    // length, flow and size, and leaves the rest as space padding.
    QByteArray bytes(ReturnCircuitRecord::kLength, ' ');
    bytes.replace(100, 3, "140");
    bytes.replace(108, 2, "50");
    bytes.replace(132, 1, "0");
    for (int s = 1; s <= 14; ++s)
        for (int k = 0; k < 3; ++k)
            bytes[at(s, k)] = '0';
    return bytes;
}

} // namespace

TEST_F(CircuitFile, RecordLayoutAndFreshSave) {
    auto* w = WindowRegistry::show<frmcircuit>();
    ReturnCircuitRecord& r = w->record();
    EXPECT_EQ(r.length(), ReturnCircuitRecord::kLength);
    ASSERT_EQ(r.fields().size(), ReturnCircuitRecord::kFields);
    struct Field {
        int number, offset;
        const char* control;
    };
    for (const Field& f :
         {Field{2, 20, "Text61"}, Field{3, 40, "Text60"}, Field{4, 100, "Combo16"},
          Field{6, 116, "Text58"}, Field{7, 124, "Text62"}, Field{8, 132, "Combo17"},
          Field{9, 140, "Text1"}, Field{19, 220, "Text3_1"}, Field{69, 620, "Text25"},
          Field{70, 628, "Text27"}, Field{78, 692, "Text56"}}) {
        // Field numbers in this table count from 1, while offsetOf and fields() index from 0,
        // hence the − 1.
        EXPECT_EQ(r.offsetOf(f.number - 1), f.offset) << f.number;
        EXPECT_EQ(r.fields()[f.number - 1].control, f.control) << f.number;
    }

    // Saving an untouched window must give exactly freshRecord and show no message.
    save(w, "fresh.dat");
    EXPECT_EQ(read("fresh.dat"), freshRecord());
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST_F(CircuitFile, HandMadeFileOpensTrimmedAsTyped) {
    QByteArray bytes = freshRecord();
    auto put = [&](int offset, const QByteArray& text) {
        bytes.replace(offset, text.size(), text);
    };
    // The date field "  12/01/26" opens trimmed. The all-space bytes at 20 open as an empty
    // Text61, and the 60-byte name at 40 fills its field and opens whole.
    put(0, "  12/01/26");
    put(40, QByteArray(60, 'N'));
    put(100, " 120");
    put(116, "26.7");
    put(124, "P-2");
    put(at(1, 0), "100");
    put(at(1, 2), "3"); // outside the list
    put(at(1, 3), "11.61");
    put(at(1, 4), "11.6");
    put(at(14, 1), "9");
    write("in.dat", bytes);

    auto* w = WindowRegistry::show<frmcircuit>();
    // Calculating first fills every result box. Text30 is then empty after Open, which shows that
    // Open replaces results with the file's fields rather than recalculating.
    ui::click(w, "Command2");
    open(w, "in.dat");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    expectTexts(w, {{"Text59", "12/01/26"},
                    {"Text60", QString(60, 'N')},
                    {"Text61", ""},
                    {"Combo16", "120"},
                    {"Text58", "26.7"},
                    {"Text62", "P-2"},
                    {"Text1", "100"},
                    {"Combo1", "3"},
                    {"Text29", "11.61"},
                    {"Text43", "11.6"},
                    {"Text30", ""},
                    {"Text28", "9"},
                    {"Text56", ""}});
}

TEST_F(CircuitFile, RoundTripCutsLongTexts) {
    auto* w = WindowRegistry::show<frmcircuit>();
    type(w, kTwoSections);
    // Saving cuts each text to its field's width: 25 characters into 20 bytes, 70 into 60, and
    // "Pump number 3" into 8. Shorter values are padded with spaces, and an empty head is written
    // as eight spaces.
    type(w,
         {{"Text59", QString(25, 'D')}, {"Text60", QString(70, 'p')}, {"Text62", "Pump number 3"}});
    ui::click(w, "Command2");
    save(w, "a.dat");
    const QByteArray a = read("a.dat");
    ASSERT_EQ(a.size(), ReturnCircuitRecord::kLength);
    EXPECT_EQ(a.mid(0, 20), QByteArray(20, 'D'));
    EXPECT_EQ(a.mid(40, 60), QByteArray(60, 'p'));
    EXPECT_EQ(a.mid(124, 8), "Pump num");
    EXPECT_EQ(a.mid(at(1, 3), 8), "11.61   ");
    EXPECT_EQ(a.mid(at(3, 3), 8), QByteArray(8, ' ')); // an empty head

    // Clear runs before Open, so the values seen must come from the file. Saving them again yields
    // identical bytes, so a record that was already cut round-trips unchanged.
    ui::click(w, "Command1_2");
    open(w, "a.dat");
    expectTexts(w, {{"Text1", "100"},
                    {"Combo2", "0.75"},
                    {"Text30", "3.54"},
                    {"Text44", "7"},
                    {"Text31", ""},
                    {"Text58", "15.15"},
                    {"Text62", "Pump num"}});
    save(w, "b.dat");
    EXPECT_EQ(read("b.dat"), a);
}

TEST_F(CircuitFile, RefusedOpenChangesNothing) {
    auto* w = WindowRegistry::show<frmcircuit>();
    type(w, kTwoSections);
    ui::click(w, "Command2");
    // A directory with a .dat name exists but cannot be read as a record. Like the missing file,
    // it makes Open report a cancelled selection and leave every box as it was.
    QDir(dir.path()).mkdir("folder.dat");
    for (const char* name : {"missing.dat", "folder.dat"}) {
        SCOPED_TRACE(name);
        fakePlatform().messages.clear();
        open(w, name);
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}));
        expectTexts(w, kTwoSections);
        expectTexts(w, {{"Text29", "11.61"}, {"Text58", "15.15"}});
    }
    fakePlatform().messages.clear();
    // Saving onto that directory fails and reports that nothing was saved.
    save(w, "folder.dat");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You didn't save anything!"}));
}
