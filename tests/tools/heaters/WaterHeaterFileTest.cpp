// The general water heater's data file: layout, byte positions against hand-made files, round
// trips, the method switch that Open runs, and files that are not heater files.
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/heaters/WaterHeaterRecord.h"
#include "tools/heaters/frmheater.h"

#include <QFile>
#include <gtest/gtest.h>

#include <map>

namespace {

using ui::expectTexts;
using ui::shown;

// save and open replace the answer queue with exactly one path, so an answer left over from an
// earlier step cannot be used by the next dialog.
class WaterHeaterFile : public TempFiles {
  protected:
    void save(frmheater* w, const QString& name) {
        fakePlatform().saveAnswers = {path(name)};
        ui::click(w, "SaveAs");
    }
    void open(frmheater* w, const QString& name) {
        fakePlatform().openAnswers = {path(name)};
        ui::click(w, "Open");
    }
};

// A whole record of spaces with texts put at their offsets, built by hand.
QByteArray handMade(const std::map<int, QByteArray>& at, int length = 892) {
    return files::handMade(length, at);
}

// What a fresh window holds: the rates and design values, the "Gal/Hour" captions, Storage,
// and the Storage arrangement of shown and hidden controls.
std::map<int, QByteArray> freshWindow() {
    // Offsets of every non-blank field in a fresh window. 772 holds Option1, 780 and 788 are False
    // flags, and 884 holds Combo15.
    std::map<int, QByteArray> at = {
        {152, "2"},  {160, "5"},    {168, "10"},    {176, "5"},     {184, "15"},    {192, "10"},
        {200, "20"}, {208, "20"},   {216, "40"},    {384, "15"},    {392, "15"},    {400, "20"},
        {408, "40"}, {456, "40"},   {464, "120"},   {472, "120"},   {480, "1.0"},   {488, "1.00"},
        {496, "80"}, {772, "True"}, {780, "False"}, {788, "False"}, {860, "False"}, {884, "7.5"}};
    // Nineteen 8-wide caption fields from 620 to 764 all hold "Gal/Hour".
    for (int offset = 620; offset <= 764; offset += 8)
        at[offset] = "Gal/Hour";
    // Eight flags from 796 to 852 hold True. The last of them, at 852, is Frame2.
    for (int offset = 796; offset <= 852; offset += 8)
        at[offset] = "True";
    return at;
}

} // namespace

// Field numbers in the table count from 1, while offsetOf and fields() count from 0, hence number
// - 1.
TEST_F(WaterHeaterFile, LayoutAndFreshWindow) {
    auto* w = WindowRegistry::show<frmheater>();
    DataRecord& record = w->record();
    EXPECT_EQ(record.length(), 892);
    EXPECT_EQ(record.length(), WaterHeaterRecord::kLength);
    EXPECT_EQ(record.fields().size(), WaterHeaterRecord::kFields);
    ASSERT_EQ(record.fields().size(), 97);
    struct Field {
        int number, at;
        const char* control;
    };
    // Label11_5 owns two fields, 69 and 70, at 660 and 668. Reading by position means the later
    // field, 668, decides its text.
    for (const Field& f :
         {Field{3, 40, "Text23"}, Field{26, 256, "Text13_1"}, Field{27, 276, "Text31"},
          Field{41, 424, "Text15_0"}, Field{44, 448, "Text16"}, Field{63, 600, "Text30"},
          Field{69, 660, "Label11_5"}, Field{70, 668, "Label11_5"}, Field{80, 748, "Label14"},
          Field{83, 772, "Option1"}, Field{93, 852, "Frame2"}, Field{95, 868, "Text33"},
          Field{97, 884, "Combo15"}}) {
        EXPECT_EQ(record.offsetOf(f.number - 1), f.at) << f.control;
        EXPECT_EQ(record.fields()[f.number - 1].control, f.control) << f.number;
    }

    // A fresh save must equal the hand-made record byte for byte, so any new default text changes
    // freshWindow too.
    save(w, "fresh.dat");
    EXPECT_EQ(read("fresh.dat"), handMade(freshWindow()));
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST_F(WaterHeaterFile, HandMadeFileOpensByPosition) {
    std::map<int, QByteArray> at = freshWindow();
    // Leading and trailing spaces are dropped on read: "  Jan 5" becomes "Jan 5", and "  6  "
    // becomes "6".
    at[0] = "  Jan 5";
    at[40] = QByteArray(40, 'N');
    at[80] = "12";
    at[152] = "3";
    at[256] = "Sauna";
    at[292] = "2";
    at[416] = "  6  ";
    at[504] = "12345678";
    at[660] = "AAA     ";
    at[668] = "BBB     ";
    // The Frame2 flag also accepts a number, so "0" hides the frame.
    at[852] = "0    "; // a number: zero is off
    at[868] = "7";
    at[876] = "2";
    at[884] = "9";
    write("in.dat", handMade(at));
    auto* w = WindowRegistry::show<frmheater>();
    open(w, "in.dat");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    // Label11_5 takes BBB, the later of its two fields. Fields left as spaces, such as TEXT2_0 and
    // Text30, come back empty.
    expectTexts(w, {{"Text22", "Jan 5"},
                    {"Text23", QString(40, 'N')},
                    {"Text1", "12"},
                    {"Combo2", "3"},
                    {"Text13_1", "Sauna"},
                    {"Text11_1", "2"},
                    {"Text15_1", "6"},
                    {"Text18_4", "12345678"},
                    {"Label11_5", "BBB"},
                    {"Text33", "7"},
                    {"Text34", "2"},
                    {"Combo15", "9"},
                    {"TEXT2_0", ""},
                    {"Text30", ""},
                    {"Label11_0", "Gal/Hour"}});
    EXPECT_FALSE(shown(w, "Frame2"));
    EXPECT_TRUE(ui::checked(w, "Option1"));
}

// The window is put under I/SI and calculated, so the saved results and the method captions are
// the values the round trip must bring back.
TEST_F(WaterHeaterFile, RoundTripAndCutToWidth) {
    auto* w = WindowRegistry::show<frmheater>();
    ui::click(w, "Option2");
    const std::map<QString, QString> typed = {
        {"Text22", "Jan 5"}, {"Text23", "School"},  {"Text24", "P-7"},  {"Text30", "WH-1"},
        {"Text9", "100"},    {"Text14_2", "Sauna"}, {"Text12_2", "3"},  {"Text15_2", "4"},
        {"Text16", "46"},    {"Text21", "5000"},    {"Combo15", "3.5"}, {"Text34", "2"}};
    for (const auto& [name, text] : typed)
        ui::setText(w, name, text);
    ui::click(w, "cmdCalculate_4");
    save(w, "job.dat");
    std::map<QString, QString> saved;
    for (const char* name :
         {"Text9", "Text33", "Text18_4", "Text28", "Text18_7", "Text29", "Combo3", "Combo23",
          "Label11_0", "Label11_17", "Text22", "Text23", "Text14_2", "Text16", "Combo15", "Text34"})
        saved[name] = ui::text(w, name);

    // Clear and the later edits of Combo3 and Text22 prove that Open rewrites these fields.
    ui::click(w, "cmdClear_1");
    ui::setText(w, "Combo3", "9");
    ui::setText(w, "Text22", "Feb 1");
    open(w, "job.dat");
    expectTexts(w, saved);
    EXPECT_TRUE(ui::checked(w, "Option2"));
    EXPECT_TRUE(shown(w, "Command6"));
    EXPECT_FALSE(shown(w, "Frame2"));

    // Longer texts are cut to their fields; blanks come back empty.
    ui::setText(w, "Text23", QString(50, 'x'));
    ui::setText(w, "Text18_4", "1234567890");
    save(w, "job.dat");
    const QByteArray bytes = read("job.dat");
    ASSERT_EQ(bytes.size(), 892);
    EXPECT_EQ(bytes.mid(40, 40), QByteArray(40, 'x'));
    EXPECT_EQ(bytes.mid(504, 8), "12345678");
    // Text27 holds a single space, which is saved as eight spaces and read back empty.
    EXPECT_EQ(bytes.mid(552, 8), QByteArray(8, ' ')); // Text27 holds " "
    open(w, "job.dat");
    expectTexts(w, {{"Text23", QString(40, 'x')}, {"Text18_4", "12345678"}, {"Text27", ""}});
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

// A Storage file opened into an I/SI window runs the switch. The file's rates, Combo23 and
// captions are then replaced by the switch defaults, while Combo15, counts and names keep the
// file's values.
TEST_F(WaterHeaterFile, OpenOfTheOtherMethodRunsTheSwitch) {
    auto* w = WindowRegistry::show<frmheater>();
    ui::click(w, "Option2");
    // Switching to I/SI and back leaves the captions as "GPH" rather than a fresh window's
    // "Gal/Hour".
    ui::click(w, "Option1"); // Storage, with the switch's own captions and rates
    for (const auto& [name, text] : std::map<QString, QString>{{"Combo2", "7"},
                                                               {"Combo23", "85"},
                                                               {"Combo15", "30"},
                                                               {"Text15_0", "5"},
                                                               {"Text1", "4"},
                                                               {"Text26", "99"},
                                                               {"Text23", "Plant"}})
        ui::setText(w, name, text);
    save(w, "storage.dat");

    ui::click(w, "Option2");
    open(w, "storage.dat");
    EXPECT_TRUE(ui::checked(w, "Option1"));
    // The Storage switch ran after the rates, efficiency and captions were restored, and
    // before the Bathroom Grp. rate was.
    expectTexts(w, {{"Combo2", "2"},
                    {"Combo23", "80"},
                    {"Combo15", "30"},
                    {"Text15_0", "5"},
                    {"Text1", "4"},
                    {"Text26", "99"},
                    {"Text23", "Plant"},
                    {"Label11_0", "GPH"},
                    {"Label11_18", "GPH"},
                    {"Label11_17", "GPH"}});
    EXPECT_TRUE(shown(w, "Frame2"));
    EXPECT_FALSE(shown(w, "Command6"));

    // Opening a file of the window's own method restores every field; the Bathroom Grp.
    // unit, which is not stored, stays as it was.
    ui::setText(w, "Combo2", "3");
    ui::child<QLabel>(w, "Label11_18")->setText("unit");
    open(w, "storage.dat");
    expectTexts(w, {{"Combo2", "7"}, {"Combo23", "85"}, {"Label11_18", "unit"}});
}

// Each of the three files is refused, shows the cancel message, and leaves the typed texts and the
// Storage rate 2 in Combo2.
TEST_F(WaterHeaterFile, FilesThatAreNotHeaterFilesChangeNothing) {
    auto* w = WindowRegistry::show<frmheater>();
    ui::setText(w, "Text22", "Jan 5");
    ui::setText(w, "Text1", "3");

    // A file of another tool: text fields would take anything, the option field refuses.
    std::map<int, QByteArray> at = freshWindow();
    at[0] = "Other tool";
    at[80] = "99";
    // The text fields would take anything, but "Maybe" in the Option1 flag is refused, and with it
    // the whole file.
    at[772] = "Maybe";
    write("other.dat", handMade(at));
    write("short.dat", "Project date");
    const QString missing = path("missing.dat");
    for (const QString& name :
         {QString("other.dat"), QString("short.dat"), QString("missing.dat")}) {
        fakePlatform().reset();
        open(w, name);
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}))
            << name.toStdString();
        expectTexts(w, {{"Text22", "Jan 5"}, {"Text1", "3"}, {"Combo2", "2"}});
    }
    // Opening a missing file does not create it.
    EXPECT_FALSE(QFile::exists(missing));

    // Cancelled dialogs.
    fakePlatform().reset();
    ui::click(w, "Open");
    ui::click(w, "SaveAs");
    EXPECT_EQ(fakePlatform().messageTexts(),
              QStringList({"You canceled your selection!", "You didn't save anything!"}));
}

// Saving twice into a 1000-byte file overwrites only the first 892 bytes each time, so the second
// date replaces the first and 108 z bytes remain.
TEST_F(WaterHeaterFile, SavingKeepsTheRestOfALongerFile) {
    auto* w = WindowRegistry::show<frmheater>();
    write("long.dat", QByteArray(1000, 'z'));
    ui::setText(w, "Text22", "first");
    save(w, "long.dat");
    ui::setText(w, "Text22", "second");
    save(w, "long.dat");
    const QByteArray bytes = read("long.dat");
    ASSERT_EQ(bytes.size(), 1000);
    EXPECT_EQ(bytes.left(20), QByteArray("second").leftJustified(20, ' '));
    EXPECT_EQ(bytes.mid(892), QByteArray(108, 'z'));
}
