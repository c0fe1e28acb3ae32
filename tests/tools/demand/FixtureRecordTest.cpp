// The project fixture counts' data file: layout, byte positions against hand-made files,
// round trips through the unit modes, cut texts, and files that are not fixture files.
#include "tools/demand/FixtureRecord.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/demand/frmFixture.h"

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui::expectTexts;
using ui::shown;
using ui::Texts;
using ui::type;

// Tests how the project fixture counts window saves its inputs to a single 1690-byte record of 180
// fields and opens that record again. FixtureFile drives the fake platform's file dialogs: it
// queues one answer path, then clicks cmdSave or cmdOpen, so the queued answer must be set before
// the click. Expected files are built by hand as space-filled records with texts placed at fixed
// offsets, and saved files are compared slice by slice at those offsets. The tests also cover
// round trips between the two unit modes, texts cut to their field widths, a file with both mode
// flags set, and files that are refused. The state() snapshot of every control proves that a
// refused open leaves the window exactly as it was.
class FixtureFile : public TempFiles {
  protected:
    // Queues exactly one save-dialog answer (the temp path for name) and then clicks cmdSave, so
    // the click's dialog returns that path.
    void save(QWidget* w, const QString& name) {
        fakePlatform().saveAnswers = {path(name)};
        ui::click(w, "cmdSave");
    }
    // Same as save, but for the open dialog and cmdOpen.
    void open(QWidget* w, const QString& name) {
        fakePlatform().openAnswers = {path(name)};
        ui::click(w, "cmdOpen");
    }
};

// A whole record of spaces with texts put at their offsets, built by hand.
QByteArray handMade(const std::map<int, QByteArray>& at, int length = 1690) {
    // The default length of 1690 equals FixtureRecord::kLength, as the first test checks. A
    // smaller length, such as the 1200 used later, produces a file shorter than one record.
    return files::handMade(length, at);
}

QByteArray field(const QByteArray& text, int width = 8) {
    // The default width of 8 is the width most fields have in the layout table. The 20-, 30- and
    // 80-wide fields pass their width explicitly, and tests compare bytes.mid(offset,
    // text.size()), so the whole returned width is checked.
    return files::field(text, width);
}

// Every text box and label with its text, each option's state and each control's visibility.
std::map<std::string, std::string> state(QWidget* w) {
    // Map keys are object names, so two snapshots compare equal only if every text, every radio
    // state and every visibility matches. This lets EXPECT_EQ(state(...)) catch any change
    // anywhere in the window.
    std::map<std::string, std::string> s;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        s[e->objectName().toStdString()] = e->text().toStdString();
    for (QLabel* l : w->findChildren<QLabel*>())
        s[l->objectName().toStdString()] = l->text().toStdString();
    for (QRadioButton* r : w->findChildren<QRadioButton*>())
        s[r->objectName().toStdString()] = r->isChecked() ? "checked" : "clear";
    // isVisibleTo(w) judges visibility relative to the window itself, so the result does not
    // depend on whether the window is on screen.
    for (QWidget* c : w->findChildren<QWidget*>())
        if (!c->objectName().isEmpty())
            s["shown " + c->objectName().toStdString()] = c->isVisibleTo(w) ? "yes" : "no";
    return s;
}

} // namespace

TEST_F(FixtureFile, LayoutAndBytesOfAFreshWindow) {
    auto* w = WindowRegistry::show<frmFixture>();
    DataRecord& record = w->record();
    // Length and field count are checked both against the FixtureRecord constants and against
    // literal numbers, so a change on either side fails the test.
    EXPECT_EQ(record.length(), 1690);
    EXPECT_EQ(record.length(), FixtureRecord::kLength);
    EXPECT_EQ(record.fields().size(), FixtureRecord::kFields);
    EXPECT_EQ(FixtureRecord::kLength, 1690);
    ASSERT_EQ(record.fields().size(), 180);
    // Sample of the layout with 1-based field numbers. Offsets accumulate the widths before them:
    // field 115 at 912, width 20, puts 116 at 932; width 80 puts 117 at 1012; width 20 puts 118 at
    // 1032. One control can back two fields, as TEXT2_67 does at fields 19 and 62.
    struct Field {
        int number, offset, width;
        const char* control;
    } fields[] = {
        {1, 0, 8, "TEXT2_20"},      {8, 56, 8, "Text3_47"},      {19, 144, 8, "TEXT2_67"},
        {20, 152, 8, "TEXT2_36"},   {57, 448, 8, "TEXT2_69"},    {61, 480, 8, "TEXT2_41"},
        {62, 488, 8, "TEXT2_67"},   {65, 512, 8, "TEXT2_31"},    {75, 592, 8, "TEXT2_58"},
        {89, 704, 8, "Text3_54"},   {114, 904, 8, "TEXT2_72"},   {115, 912, 20, "Text4"},
        {116, 932, 80, "Text5"},    {117, 1012, 20, "Text6"},    {118, 1032, 8, "Text1_2"},
        {126, 1096, 8, "Text8"},    {127, 1104, 8, "Option1"},   {128, 1112, 8, "Option2"},
        {129, 1120, 8, "Frame2_0"}, {136, 1176, 8, "Label29_2"}, {139, 1200, 8, "Label29_5"},
        {141, 1216, 8, "Command4"}, {145, 1248, 30, "Text18"},   {148, 1338, 8, "Text21"},
        {157, 1410, 30, "Text30"},  {165, 1540, 8, "Text38"},    {166, 1548, 8, "TEXT2_15"},
        {173, 1604, 8, "Text3_41"}, {174, 1612, 8, "Text39"},    {178, 1644, 30, "Text43"},
        {180, 1682, 8, "Text45"},
    };
    for (const Field& f : fields) {
        // offsetOf and fields() take a zero-based index, hence number - 1. Streaming the number
        // names the failing field.
        EXPECT_EQ(record.offsetOf(f.number - 1), f.offset) << f.number;
        EXPECT_EQ(record.fields()[f.number - 1].width, f.width) << f.number;
        EXPECT_EQ(record.fields()[f.number - 1].control, f.control) << f.number;
    }

    // Each typed value lands at its field in the layout: TEXT2_31 is field 65 at offset 512,
    // Text43 is field 178 at 1644 (30 wide) and Text45 is field 180 at 1682. The other expected
    // slices are the fresh window's own texts and flags.
    type(w, {{"TEXT2_31", "7"}, {"Text43", "Drinking Fountain - Bottle Fill"}, {"Text45", "9"}});
    save(w, "fresh.dat");
    const QByteArray bytes = read("fresh.dat");
    // A newly created file is exactly one record long.
    ASSERT_EQ(bytes.size(), 1690);
    // Leading spaces are written as they stand (" 6" at 272, " 0" at 1040), and the option flags
    // at 1104 onward are written as the texts True and False.
    const std::map<int, QByteArray> expected = {
        {0, field("0")},        {152, field("5")},
        {168, field("6")},      {280, field("1.4")},
        {272, field(" 6")},     {504, field("7")},
        {512, field("7")},      {664, field("7")},
        {912, field("", 20)},   {932, field("", 80)},
        {1032, field(" ")},     {1040, field(" 0")},
        {1048, field("0")},     {1072, field(" ")},
        {1088, field("")},      {1104, field("True")},
        {1112, field("False")}, {1120, field("True")},
        {1128, field("False")}, {1136, field("False")},
        {1144, field("False")}, {1152, field("False")},
        {1160, field("")},      {1176, field("SFU")},
        {1184, field("DFU")},   {1208, field("True")},
        {1216, field("True")},  {1248, field("", 30)},
        {1620, field("8")},     {1644, field("Drinking Fountain - Bottle Fill", 30)},
        {1674, field("0")},     {1682, field("9")},
    };
    for (const auto& [offset, text] : expected)
        EXPECT_EQ(bytes.mid(offset, text.size()), text) << offset;
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST_F(FixtureFile, HandMadeFileOpensFieldByField) {
    // A record in the SFU/DFU mode written by hand, opened into a window in the HW/CW mode.
    const QByteArray bytes = handMade({
        {0, "12"},         {144, "3"},     {152, "99"},       {296, "4"},        {448, "5"},
        {488, "3"},        {504, "77"},    {512, "78"},       {600, "6"},        {912, "  1/2/03 "},
        {932, "Clinic"},   {1012, "P-42"}, {1032, "123"},     {1040, "45.5"},    {1048, "10"},
        {1072, "57.75"},   {1080, "88"},   {1088, "Sink L1"}, {1096, "Sink R1"}, {1104, "true"},
        {1112, "0"},       {1120, "-1"},   {1128, "FALSE"},   {1136, "False"},   {1144, "False"},
        {1152, "False"},   {1160, "40"},   {1176, "SFU"},     {1184, "DFU"},     {1192, "SFU"},
        {1200, "DFU"},     {1208, "True"}, {1216, "True"},    {1224, "2"},       {1248, "Bidet"},
        {1338, "3"},       {1362, "1"},    {1548, "11"},      {1620, "9"},       {1628, "7"},
        {1644, "Eyewash"}, {1674, "0.5"},  {1682, "0.25"},
    });
    // The flag texts "true", "0", "-1" and "FALSE" are all accepted here, whereas "Maybe" in a
    // later test causes a refusal.
    write("hand.dat", bytes);
    auto* w = WindowRegistry::show<frmFixture>();
    // Putting the window into the HW/CW mode first shows that the file's flag at 1104 (Option1,
    // "true") decides the mode after opening.
    ui::click(w, "Option2");
    open(w, "hand.dat");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_FALSE(ui::checked(w, "Option2"));
    EXPECT_TRUE(shown(w, "Frame2_0"));
    // Text13 is loaded with 40 but stays hidden, because it is shown only in the HW/CW mode.
    EXPECT_FALSE(shown(w, "Text13"));
    // Both fields backed by TEXT2_67 (offsets 144 and 488) hold 3, so the expectation holds
    // whichever field is read last. TEXT2_31, stored at 512 as 78, reads 3 after opening, and
    // Text4 loses the spaces around its date.
    expectTexts(w, {
                       {"TEXT2_20", "12"},
                       {"TEXT2_67", "3"},
                       {"TEXT2_70", "6"},
                       {"TEXT2_15", "11"},
                       {"TEXT2_31", "3"},
                       {"Text4", "1/2/03"},
                       {"Text5", "Clinic"},
                       {"Text6", "P-42"},
                       {"Text1_0", "45.5"},
                       {"Text9", "10"},
                       {"Text12", "57.75"},
                       {"Text7", "Sink L1"},
                       {"Text8", "Sink R1"},
                       {"Text13", "40"},
                       {"Label29_2", "SFU"},
                       {"Text15", "2"},
                       {"Text18", "Bidet"},
                       {"Text21", "3"},
                       {"Text24", "1"},
                       {"Text43", "Eyewash"},
                       {"Text44", "0.5"},
                       {"Text45", "0.25"},
                       {"Text40", "9"},
                       {"Text41", "7"},
                       // The mode switch ran after the totals and units came back: the
                       // table's units, empty unit totals.
                       {"TEXT2_36", "5"},
                       {"TEXT2_68", "0"},
                       {"TEXT2_69", "0"},
                       {"Text1_2", ""},
                       {"Text1_1", ""},
                       // Blank fields come back empty.
                       {"Text3_44", ""},
                       {"Text10", ""},
                   });
}

TEST_F(FixtureFile, RoundTripThroughTheModes) {
    auto* w = WindowRegistry::show<frmFixture>();
    const Texts typed = {
        {"TEXT2_20", "10"},    {"Text3_41", "2"},   {"TEXT2_31", "4"},    {"Text15", "3"},
        {"Text18", "Bidet"},   {"Text21", "2.5"},   {"Text24", "1.5"},    {"TEXT2_36", "9"},
        {"TEXT2_68", "4"},     {"TEXT2_69", "3"},   {"Text40", "7"},      {"Text41", "6"},
        {"Text4", "1/2/03"},   {"Text5", "Clinic"}, {"Text6", "P-42"},    {"Text1_0", "45.5"},
        {"Text9", "10"},       {"Text10", "2.25"},  {"Text7", "Sink L1"}, {"Text42", "2"},
        {"Text43", "Eyewash"}, {"Text44", "1"},     {"Text45", "2"}};
    type(w, typed);
    // Calculating before saving puts the totals and the building demand into the saved record.
    ui::click(w, "cmdCalculate_4");
    save(w, "sfu.dat");

    // Opened into a window switched to the other mode, the file's mode runs its switch.
    ui::click(w, "Option2");
    open(w, "sfu.dat");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_TRUE(shown(w, "Frame2_0"));
    EXPECT_TRUE(shown(w, "Command3"));
    EXPECT_FALSE(shown(w, "Label35"));
    // The typed unit boxes TEXT2_31, TEXT2_36, TEXT2_68 and TEXT2_69 come back as the mode's table
    // values. Text12 holds the saved demand: 45.5 + 10 + 2.25 = 57.75. The supply and drainage
    // totals come back empty.
    expectTexts(
        w, {{"TEXT2_20", "10"},    {"Text3_41", "2"},   {"TEXT2_31", "3"},   {"Text15", "3"},
            {"Text18", "Bidet"},   {"Text21", "2.5"},   {"Text24", "1.5"},   {"TEXT2_36", "5"},
            {"TEXT2_68", "0"},     {"TEXT2_69", "0"},   {"Text40", "7"},     {"Text41", "6"},
            {"Text4", "1/2/03"},   {"Text5", "Clinic"}, {"Text6", "P-42"},   {"Text1_0", "45.5"},
            {"Text12", "57.75"},   {"Text1_2", ""},     {"Text1_1", ""},     {"Text7", "Sink L1"},
            {"Text43", "Eyewash"}, {"Text45", "2"},     {"Label29_3", "SFU"}});

    // Saved in the HW/CW mode and opened into a window in the SFU/DFU mode.
    ui::click(w, "Option2");
    // Recalculating in the HW/CW mode fills Text13 with the cold total. It is captured before
    // saving so the reopened window can be compared against it.
    ui::click(w, "cmdCalculate_4");
    const QString cold = ui::text(w, "Text13");
    save(w, "hw.dat");
    // Destroying all windows makes the next window fresh, and a fresh window starts in the SFU/DFU
    // mode, so the file's flags must switch it.
    WindowRegistry::destroyAll();
    w = WindowRegistry::show<frmFixture>();
    open(w, "hw.dat");
    EXPECT_TRUE(ui::checked(w, "Option2"));
    EXPECT_FALSE(ui::checked(w, "Option1"));
    for (const char* name : {"Frame2_0", "Command3", "Command4"})
        EXPECT_FALSE(shown(w, name)) << name;
    for (const char* name : {"Text13", "Text14", "Label35", "Label36"})
        EXPECT_TRUE(shown(w, name)) << name;
    expectTexts(w, {{"Text13", cold},
                    {"Label29_2", "CW"},
                    {"Label29_5", "HW"},
                    {"TEXT2_47", "0"},
                    {"Text3_1", "0.5"},
                    {"Text21", "2.5"},
                    {"TEXT2_20", "10"}});

    // The same file opened again changes nothing more.
    const auto before = state(w);
    // Opening the same file a second time must give an identical snapshot, so loading and the mode
    // switch it runs leave nothing different on a repeat.
    open(w, "hw.dat");
    EXPECT_EQ(state(w), before);
}

TEST_F(FixtureFile, TextsAreCutToTheirFields) {
    auto* w = WindowRegistry::show<frmFixture>();
    const QString thirty = "Floor Drain with Trap Primer 1";
    // The 24-character piece repeated four times is 96 characters, and left(90) keeps 90. The
    // saved field is 80 wide.
    const QString ninety = QString("Medical-Office-Building-").repeated(4).left(90);
    type(w, {{"Text7", "Wash Fountain"},
             {"Text8", "Eye Wash St."},
             {"Text18", thirty},
             {"Text32", thirty + "23"},
             {"Text5", ninety},
             {"Text4", "Tuesday, 1 July 2003 at noon"},
             {"Text6", "2003-0142-PLUMB-REV-B"},
             {"Text1_0", "123.456789"},
             {"Text12", " "},
             {"Text9", " 12 "}});
    save(w, "cut.dat");
    WindowRegistry::destroyAll();
    w = WindowRegistry::show<frmFixture>();
    open(w, "cut.dat");
    // Each text is cut to its field width and trimmed on opening. For example, "Wash Fountain"
    // becomes the 8 characters "Wash Fou", and the Text4 and Text6 values keep exactly 20
    // characters. "123.456789" is cut to "123.4567", not rounded. " " and " 12 " come back as ""
    // and "12".
    expectTexts(w, {{"Text7", "Wash Fou"},
                    {"Text8", "Eye Wash"},
                    {"Text18", thirty},
                    {"Text32", thirty},
                    {"Text5", ninety.left(80)},
                    {"Text4", "Tuesday, 1 July 2003"},
                    {"Text6", "2003-0142-PLUMB-REV-"},
                    {"Text1_0", "123.4567"},
                    {"Text12", ""},
                    {"Text9", "12"}});
}

TEST_F(FixtureFile, BothModesTrueEndsInTheColdHotMode) {
    // The flags for Option1 (1104) and Option2 (1112) are both True, and the unit captions at 1176
    // to 1200 are the cold/hot ones.
    QByteArray bytes = handMade({{1104, "True"},
                                 {1112, "True"},
                                 {1120, "False"},
                                 {1128, "True"},
                                 {1136, "True"},
                                 {1144, "True"},
                                 {1152, "True"},
                                 {1176, "CW"},
                                 {1184, "HW"},
                                 {1192, "CW"},
                                 {1200, "HW"},
                                 {1208, "False"},
                                 {1216, "False"}});
    write("both.dat", bytes);
    auto* w = WindowRegistry::show<frmFixture>();
    open(w, "both.dat");
    EXPECT_TRUE(ui::checked(w, "Option2"));
    EXPECT_FALSE(ui::checked(w, "Option1"));
    EXPECT_FALSE(shown(w, "Frame2_0"));
    // Option2's switch ran last: the units of the cold/hot table.
    expectTexts(w, {{"TEXT2_47", "0"}, {"TEXT2_49", "2"}, {"Label29_4", "HW"}});
}

TEST_F(FixtureFile, LongerFilesAndFailures) {
    auto* w = WindowRegistry::show<frmFixture>();
    auto& fake = fakePlatform();

    // Only the first record of a longer file is read, and saving keeps the bytes past it.
    QByteArray longer = handMade({{0, "4"},
                                  {1104, "True"},
                                  {1112, "False"},
                                  {1120, "True"},
                                  {1128, "False"},
                                  {1136, "False"},
                                  {1144, "False"},
                                  {1152, "False"},
                                  {1208, "True"},
                                  {1216, "True"}});
    // The appended tail is 20 bytes, giving a 1710-byte file.
    longer += QByteArray("tail of another tool");
    write("long.dat", longer);
    open(w, "long.dat");
    EXPECT_EQ(ui::text(w, "TEXT2_20"), "4");
    // Saving over the longer file leaves it at 1690 + 20 bytes with the tail still at the end, so
    // only the first record's bytes are rewritten.
    save(w, "long.dat");
    EXPECT_EQ(read("long.dat").size(), 1690 + 20);
    EXPECT_TRUE(read("long.dat").endsWith("tail of another tool"));
    EXPECT_TRUE(fake.messages.isEmpty());

    // A file whose flag is no truth value, a short file, a missing file: refused, and the
    // window stays exactly as it was (not even the mode switch of the earlier field runs).
    ui::click(w, "Option2");
    type(w, {{"TEXT2_20", "8"}, {"Text5", "Kept"}});
    const auto before = state(w);
    // The two mode flags before offset 1120 are valid. Only the Frame2_0 flag at 1120 holds
    // "Maybe", which makes the whole file refused.
    QByteArray foreign = handMade({{0, "1"}, {1104, "True"}, {1112, "False"}, {1120, "Maybe"}});
    write("foreign.dat", foreign);
    // 1200 bytes is less than one 1690-byte record.
    write("short.dat", handMade({{1104, "True"}}, 1200));
    for (const QString& name :
         {QString("foreign.dat"), QString("short.dat"), QString("missing.dat")}) {
        // Resetting the fake between files means each open is checked for exactly one message of
        // its own.
        fake.reset();
        open(w, name);
        // All three failures show the same message that a cancelled open dialog shows.
        EXPECT_EQ(fake.messageTexts(), QStringList{"You canceled your selection!"})
            << name.toStdString();
        EXPECT_EQ(state(w), before) << name.toStdString();
    }
    // Opening a missing path does not create the file.
    EXPECT_FALSE(QFile::exists(path("missing.dat")));

    // Cancelled dialogs.
    fake.reset();
    // After the reset, no dialog answer is queued, so both dialogs come back as cancelled and each
    // shows its own message.
    ui::click(w, "cmdOpen");
    ui::click(w, "cmdSave");
    EXPECT_EQ(fake.messageTexts(),
              (QStringList{"You canceled your selection!", "You didn't save anything!"}));
    EXPECT_EQ(state(w), before);
    // A folder cannot be written.
    fake.reset();
    // "." names the temp folder itself, which cannot be written as a file, and this gives the same
    // message as a cancelled save.
    save(w, ".");
    EXPECT_EQ(fake.messageTexts(), QStringList{"You didn't save anything!"});
}
