// The domestic water booster pump window as a user drives it: calculate, clear, the
// horsepower button, its print preview and its data file.
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/horsepower/frmHorsepower.h"
#include "tools/pumps_fire/BoostResut.h"
#include "tools/pumps_fire/BoosterPumpRecord.h"
#include "tools/pumps_fire/frmBooster3.h"
#include "wayin/frmTAMSU.h"

#include <QPushButton>
#include <QTest>

using files::handMade;
using ui::allTexts;
using ui::expectTexts;
using ui::Texts;
using ui::type;

namespace {

// Q 100, Pst 60, L 100, Hfix 50, Lrun 200, all else as the window starts.
const Texts kFirstCase = {
    {"Text4", "100"}, {"Text5", "60"}, {"Text8", "100"}, {"Text10", "50"}, {"Text11", "200"}};

// The expected texts after calculating kFirstCase. Each of Text13, Text14, Text15 and Text23 is
// about 2.31 times smaller than its partner Text18, Text19, Text20 and Text24, e.g. 41.62 × 2.31 =
// 96.14.
const Texts kFirstResults = {{"Text13", "41.62"},  {"Text18", "96.14"}, {"Text14", "56.64"},
                             {"Text19", "130.85"}, {"Text15", "15.02"}, {"Text20", "34.7"},
                             {"Text16", "2.55"},   {"Text17", "0.87"},  {"Text23", "53.62"},
                             {"Text24", "123.86"}};

const char* const kResults[] = {"Text13", "Text14", "Text15", "Text16", "Text17",
                                "Text18", "Text19", "Text20", "Text23", "Text24"};

} // namespace

// A new window shows " " in the typed inputs, "0" in the count boxes, preset combo texts, and " "
// or "" in the result boxes.
TEST(BoosterWindow, StartsWithItsLayoutTexts) {
    auto* w = WindowRegistry::show<frmBooster3>();
    EXPECT_EQ(w->windowTitle(), "Domestic Water Booster Pump");
    expectTexts(w, {{"Label1", "Domestic Water Booster Pump"},
                    {"Command1", " Help"},
                    {"Command8", "Estimate Horsepower"},
                    {"Text1_0", " "},
                    {"TEXT2", " "},
                    {"Text3", " "},
                    {"Text21", " "},
                    {"Text22", ""},
                    {"Text4", " "},
                    {"Text5", " "},
                    {"Text6", "0"},
                    {"Text7", "0"},
                    {"Text8", " "},
                    {"Text9", "0"},
                    {"Text10", " "},
                    {"Text11", " "},
                    {"Text12", "0"},
                    {"Combo1", "2"},
                    {"Combo2", "4"},
                    {"Combo3", "120"},
                    {"Combo4", "4"},
                    {"Combo5", "12"},
                    {"Combo6", "50"},
                    {"Combo7", "15"},
                    {"Combo8", "5"},
                    {"Combo9", "5"},
                    {"Text13", " "},
                    {"Text20", " "},
                    {"Text23", ""},
                    {"Text24", ""}});
    // Every combo box must accept typed text, since the tests and the data file put in values such
    // as "0" or "13" directly.
    for (QComboBox* combo : w->findChildren<QComboBox*>())
        EXPECT_TRUE(combo->isEditable()) << combo->objectName().toStdString();
    // Combo2 lists 10 sizes, and Combo5's eighth entry is "15".
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo2")->count(), 10);
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo5")->itemText(7), "15");
    // The box that the fixture counts window writes the building demand into.
    EXPECT_NE(w->findChild<QLineEdit*>("Text4"), nullptr);
}

TEST(BoosterWindow, EnterCalculatesFromTheShownTexts) {
    auto* w = WindowRegistry::show<frmBooster3>();
    // A fresh window: the pressure steps show 0, velocity and friction rate keep their blank.
    ui::click(w, "Command7");
    // Calculating over blank inputs shows the first steps as 0 and still fills Text23 and Text24
    // (12 × 2.31 = 27.72), while Text16 and Text17 stay blank.
    expectTexts(w, {{"Text13", "0"},
                    {"Text18", "0"},
                    {"Text14", "0"},
                    {"Text19", "0"},
                    {"Text15", "0"},
                    {"Text20", "0"},
                    {"Text16", " "},
                    {"Text17", " "},
                    {"Text23", "12"},
                    {"Text24", "27.72"}});

    type(w, kFirstCase);
    // Return in Combo9 runs the same calculation as the Calculate button Command7.
    QTest::keyClick(ui::child(w, "Combo9"), Qt::Key_Return);
    expectTexts(w, kFirstResults);

    // The second worked case, every input typed, combo boxes included.
    type(w, {{"Text4", "250"},
             {"Text5", "55"},
             {"Combo1", "2"},
             {"Text6", "10"},
             {"Text7", "6"},
             {"Combo2", "3"},
             {"Combo3", "120"},
             {"Text8", "150"},
             {"Combo4", "4"},
             {"Text9", "2"},
             {"Combo5", "12"},
             {"Text10", "80"},
             {"Text11", "300"},
             {"Combo6", "50"},
             {"Combo7", "25"},
             {"Text12", "5"},
             {"Combo8", "5"},
             {"Combo9", "4"}});
    ui::click(w, "Command7");
    // The second case changes every input; each result pair again keeps the ratio of about 2.31,
    // e.g. 9.88 → 22.84.
    expectTexts(w, {{"Text13", "9.88"},
                    {"Text18", "22.84"},
                    {"Text14", "87.63"},
                    {"Text19", "202.43"},
                    {"Text15", "77.74"},
                    {"Text20", "179.58"},
                    {"Text16", "11.34"},
                    {"Text17", "19.26"},
                    {"Text23", "23.88"},
                    {"Text24", "55.16"}});

    // A pipe size of 0: velocity and friction rate keep their last texts.
    ui::setText(w, "Combo2", "0");
    // With a pipe size of 0, Text16 and Text17 are skipped rather than overwritten, while Text13
    // is recomputed to 0.
    ui::click(w, "Command7");
    expectTexts(w, {{"Text16", "11.34"}, {"Text17", "19.26"}, {"Text13", "0"}});
    // The zero size brings no message box.
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

// Clear (Command2) resets the run inputs to " " and the counts to "0", and blanks the results and
// Text21. The date, names, Text22 and every combo box keep what was typed.
TEST(BoosterWindow, ClearResetsInputsAndResultsOnly) {
    auto* w = WindowRegistry::show<frmBooster3>();
    type(w, kFirstCase);
    type(w, {{"Text1_0", "1/2/2024"},
             {"TEXT2", "Tower"},
             {"Text3", "P-7"},
             {"Text21", "BP-1"},
             {"Text22", "120"},
             {"Text6", "3"},
             {"Text7", "4"},
             {"Text9", "1"},
             {"Text12", "2"},
             {"Combo1", "5"},
             {"Combo9", "3"}});
    ui::click(w, "Command7");
    ui::click(w, "Command2");
    expectTexts(w,
                {{"Text4", " "},          {"Text5", " "},     {"Text8", " "},   {"Text10", " "},
                 {"Text11", " "},         {"Text6", "0"},     {"Text7", "0"},   {"Text9", "0"},
                 {"Text12", "0"},         {"Text13", " "},    {"Text14", " "},  {"Text15", " "},
                 {"Text16", " "},         {"Text17", " "},    {"Text18", " "},  {"Text19", " "},
                 {"Text20", " "},         {"Text21", " "},    {"Text23", ""},   {"Text24", ""},
                 {"Text1_0", "1/2/2024"}, {"TEXT2", "Tower"}, {"Text3", "P-7"}, {"Text22", "120"},
                 {"Combo1", "5"},         {"Combo9", "3"}});
}

TEST(BoosterWindow, HorsepowerButtonShowsTheHorsepowerCalculator) {
    auto* w = WindowRegistry::show<frmBooster3>();
    // Command8 opens the horsepower calculator, found afterwards through WindowRegistry.
    ui::click(w, "Command8");
    auto* hp = WindowRegistry::find<frmHorsepower>();
    ASSERT_NE(hp, nullptr);
    EXPECT_TRUE(hp->isVisible());
}

TEST(BoosterWindow, LauncherButtonShowsIt) {
    // The launcher's Command1, labelled "Booster Pump", shows the booster window.
    auto* l = WindowRegistry::show<frmTAMSU>();
    EXPECT_EQ(ui::text(l, "Command1"), "Booster Pump");
    ui::click(l, "Command1");
    auto* w = WindowRegistry::find<frmBooster3>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
}

// ---------------------------------------------------------------- print preview

TEST(BoosterReport, PreviewFillsEveryBoxOfTheWorkedCase) {
    auto* w = WindowRegistry::show<frmBooster3>();
    type(w, kFirstCase);
    type(w, {{"Text1_0", "1/2/2024"},
             {"TEXT2", "Tower"},
             {"Text3", "P-7"},
             {"Text21", "BP-1"},
             {"Text22", "120"}});
    ui::click(w, "Command7");
    // Command10 opens the preview, which copies the window's texts into its own boxes under
    // different names, e.g. window Text22 into preview Text31.
    ui::click(w, "Command10");
    auto* p = WindowRegistry::find<BoostResut>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowTitle(), "Domestic Water Booster Pump Print Preview");
    expectTexts(p, {{"Text31", "120"},
                    {"Text30", "BP-1"},
                    {"Text22", "P-7"},
                    {"Text12", "Tower"},
                    {"Text23", "1/2/2024"},
                    {"Text1", "60"},
                    {"TEXT2", "2"},
                    {"Text3", "0"},
                    {"Text4", "0"},
                    {"Text5", "4"},
                    {"Text6", "120"},
                    {"Text7", "100"},
                    {"Text8", "4"},
                    {"Text9", "0"},
                    {"Text10", "12"},
                    {"Text27", "50"},
                    {"Text13", "200"},
                    {"Text14", "50"},
                    {"Text15", "15"},
                    {"Text16", "0"},
                    {"Text17", "5"},
                    {"Text18", "5"},
                    {"Text29", "100"},
                    // Worked out by the fill: the head in feet from the cut psi text.
                    {"Text19", "300"},
                    {"Text20", "15"},
                    {"Text28", "34.69"},
                    {"Text11", "41.62"},
                    {"Text21", "56.64"},
                    {"Text24", "56.64"},
                    {"Text25", "41.62"},
                    {"Text26", "15.02"}});
    // The window keeps its own rounded 34.7 while the preview shows 34.69, so the two differ in
    // the last digit.
    EXPECT_EQ(ui::text(w, "Text20"), "34.7");

    // Close hides it and keeps its content.
    ui::click(p, "Command1");
    // Close only hides the preview: its boxes keep the filled texts.
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(ui::text(p, "Text28"), "34.69");
}

TEST(BoosterReport, BeforeCalculateCarriesTheBlanks) {
    auto* w = WindowRegistry::show<frmBooster3>();
    // Previewing before any calculation copies the result blanks as they are, while the boxes the
    // preview works out itself show "0".
    ui::click(w, "Command10");
    auto* p = WindowRegistry::find<BoostResut>();
    ASSERT_NE(p, nullptr);
    expectTexts(p, {{"Text11", " "},
                    {"Text21", " "},
                    {"Text24", " "},
                    {"Text25", " "},
                    {"Text26", " "},
                    {"Text28", "0"},
                    {"Text19", "0"},
                    {"Text20", "0"},
                    {"Text31", ""}});
}

TEST(BoosterReport, PrintHidesCloseAndPreviewUntilThePreviewIsClosed) {
    auto* w = WindowRegistry::show<frmBooster3>();
    ui::click(w, "Command10");
    auto* p = WindowRegistry::find<BoostResut>();
    ASSERT_NE(p, nullptr);
    // Text4 is changed after the preview opened; print refills the preview first, so Text29 shows
    // "75".
    ui::setText(w, "Text4", "75");
    // Print (Command9) sends the preview to the fake platform's printer list, hides it, and hides
    // its Close button.
    ui::click(w, "Command9");
    EXPECT_EQ(fakePlatform().printed, QStringList({"BoostResut"}));
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(ui::text(p, "Text29"), "75");
    auto* close = ui::child<QPushButton>(p, "Command1");
    EXPECT_FALSE(close->isVisibleTo(p));

    // The next preview shows it again, without its Close button.
    ui::click(w, "Command10");
    // The same preview object comes back, so its Close button stays hidden.
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(close->isVisibleTo(p));

    // Closed with its close box it is discarded; the next preview is created with the button.
    p->close();
    // Closing with the close box deletes the preview later; processing DeferredDelete carries that
    // out so the registry no longer finds the old object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::click(w, "Command10");
    auto* fresh = WindowRegistry::find<BoostResut>();
    ASSERT_NE(fresh, nullptr);
    // The new preview has its Close button visible again.
    EXPECT_TRUE(ui::child<QPushButton>(fresh, "Command1")->isVisibleTo(fresh));
}

// ---------------------------------------------------------------- data file

namespace {

// Adds a shown booster window to TempFiles' temporary folder and its path, read and write helpers;
// each test gets its own window and folder.
class BoosterFile : public TempFiles {
  protected:
    frmBooster3* w = WindowRegistry::show<frmBooster3>();
};

// A record laid out by hand, at the offsets the file format gives; the reserved fields hold
// "RESERVED".
QByteArray handMadeBooster() {
    // handMade pads each text with spaces to its field's width at the given offset. The record is
    // kLength bytes.
    return handMade(
        BoosterPumpRecord::kLength,
        {{0, "3/4/2025"},   {20, "Tower"},  {80, "P-9"},         {100, "250"},    {108, "55"},
         {116, "3"},        {124, "10"},    {132, "6"},          {140, "2.5"},    {148, "140"},
         {156, "150"},      {164, "5"},     {172, "2"},          {180, "13"},     {188, "80"},
         {196, "300"},      {204, "40"},    {212, "25"},         {220, "5"},      {228, "6"},
         {236, "4"},        {244, "9.88"},  {252, "87.63"},      {260, "77.74"},  {268, "11.34"},
         {276, "19.26"},    {284, "22.84"}, {292, "202.43"},     {300, "179.58"}, {308, "RESERVED"},
         {328, "RESERVED"}, {348, "BP-2"},  {368, "1234567890"}, {378, "23.88"},  {386, "55.16"}});
}

// The box each field of the hand-made record loads into, in field order: Combo1 takes offset 116,
// Combo2 offset 140, and so on.
const Texts kHandMadeTexts = {
    {"Text1_0", "3/4/2025"}, {"TEXT2", "Tower"},  {"Text3", "P-9"},         {"Text4", "250"},
    {"Text5", "55"},         {"Combo1", "3"},     {"Text6", "10"},          {"Text7", "6"},
    {"Combo2", "2.5"},       {"Combo3", "140"},   {"Text8", "150"},         {"Combo4", "5"},
    {"Text9", "2"},          {"Combo5", "13"},    {"Text10", "80"},         {"Text11", "300"},
    {"Combo6", "40"},        {"Combo7", "25"},    {"Text12", "5"},          {"Combo8", "6"},
    {"Combo9", "4"},         {"Text13", "9.88"},  {"Text14", "87.63"},      {"Text15", "77.74"},
    {"Text16", "11.34"},     {"Text17", "19.26"}, {"Text18", "22.84"},      {"Text19", "202.43"},
    {"Text20", "179.58"},    {"Text21", "BP-2"},  {"Text22", "1234567890"}, {"Text23", "23.88"},
    {"Text24", "55.16"}};

} // namespace

TEST_F(BoosterFile, RecordLayout) {
    const BoosterPumpRecord& r = w->record();
    // 35 fields in 394 bytes. Each offset is the sum of the widths before it, e.g. field 28 at 300
    // + 8 = 308 starts the first 20-byte reserved field, and field 34 at 386 + 8 ends the record.
    EXPECT_EQ(r.length(), 394);
    EXPECT_EQ(r.fields().size(), 35);
    // Exactly two fields are reserved: kFirstReserved and the one after it.
    for (int i = 0; i < r.fields().size(); ++i)
        EXPECT_EQ(r.fields()[i].kind == RecordField::Reserved,
                  i == BoosterPumpRecord::kFirstReserved ||
                      i == BoosterPumpRecord::kFirstReserved + 1)
            << i;
    const struct {
        int field, offset, width;
    } cases[] = {{0, 0, 20},    {1, 20, 60},   {2, 80, 20},   {3, 100, 8},
                 {20, 236, 8},  {28, 300, 8},  {29, 308, 20}, {30, 328, 20},
                 {31, 348, 20}, {32, 368, 10}, {33, 378, 8},  {34, 386, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(r.offsetOf(c.field), c.offset) << c.field;
        EXPECT_EQ(r.fields()[c.field].width, c.width) << c.field;
    }
}

TEST_F(BoosterFile, SavesTheHandMadeLayoutWithNulReservedBytes) {
    type(w, kHandMadeTexts);
    fakePlatform().saveAnswers << path("saved.dat");
    // Command6 saves to the path queued in saveAnswers.
    ui::click(w, "Command6");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    QByteArray expected = handMadeBooster();
    // A window that never opened a file writes its two reserved fields, 40 bytes from offset 308,
    // as NUL bytes.
    expected.replace(308, 40, QByteArray(40, '\0'));
    EXPECT_EQ(read("saved.dat"), expected);
}

TEST_F(BoosterFile, OpensTheHandMadeFileAndCarriesItsReservedBytes) {
    write("hand.dat", handMadeBooster());
    type(w, {{"Text13", "old"}});
    fakePlatform().openAnswers << path("hand.dat");
    // Command5 opens the queued path; Text13's "old" is overwritten by the stored value.
    ui::click(w, "Command5");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    expectTexts(w, kHandMadeTexts); // stored results, nothing computed

    // Saved again under another name, the reserved characters come back unchanged.
    ui::setText(w, "Text4", "300");
    fakePlatform().saveAnswers << path("again.dat");
    ui::click(w, "Command6");
    QByteArray expected = handMadeBooster();
    // Only Text4 differs, space-padded to its 8-byte width; the reserved bytes read from hand.dat
    // are written back as they were.
    expected.replace(100, 8, "300     ");
    EXPECT_EQ(read("again.dat"), expected);
}

TEST_F(BoosterFile, RoundTripCutsLongTextsAndBlanksComeBackEmpty) {
    type(w, kFirstCase);
    ui::click(w, "Command7");
    // Each text is one character longer than its field (8, 60, 20 and 10 bytes), so each loses
    // exactly one character on the round trip.
    type(w, {{"Text13", "123456.78"},
             {"TEXT2", QString(61, 'N')},
             {"Text21", "A pump label of 28 letters."},
             {"Text22", "12345678901"}});
    const auto saved = allTexts(w);
    fakePlatform().saveAnswers << path("trip.dat");
    ui::click(w, "Command6");
    // After Clear the boxes hold " ", which save as spaces.
    ui::click(w, "Command2"); // blanks the boxes, which then save as spaces
    fakePlatform().saveAnswers << path("blank.dat");
    ui::click(w, "Command6");

    fakePlatform().openAnswers << path("trip.dat");
    ui::click(w, "Command5");
    auto expected = saved;
    expected["Text13"] = "123456.7";
    expected["TEXT2"] = std::string(60, 'N');
    // These boxes held " " when saved, and text padded with spaces comes back trimmed to empty.
    expected["Text1_0"] = expected["Text3"] = ""; // blanks come back empty
    expected["Text21"] = "A pump label of 28 l";
    expected["Text22"] = "1234567890";
    EXPECT_EQ(allTexts(w), expected);

    fakePlatform().openAnswers << path("blank.dat");
    ui::click(w, "Command5");
    // Blank boxes load as "", while the count boxes keep "0" because Clear wrote "0" into them.
    expectTexts(w, {{"Text4", ""}, {"Text13", ""}, {"Text21", ""}, {"Text6", "0"}});
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST_F(BoosterFile, RefusedFilesChangeNothing) {
    type(w, kFirstCase);
    const auto before = allTexts(w);
    // Cancelled dialog, a missing file, a folder.
    fakePlatform().openAnswers << QString() << path("missing.dat") << dir.path();
    for (int i = 0; i < 3; ++i)
        ui::click(w, "Command5");
    EXPECT_EQ(allTexts(w), before);
    EXPECT_EQ(fakePlatform().messageTexts(),
              QStringList(3, QStringLiteral("You canceled your selection!")));
    EXPECT_FALSE(QFile::exists(path("missing.dat")));

    // Clears the recorded messages and answers before the save checks.
    fakePlatform().reset();
    // A cancelled save and a folder as target each report that nothing was saved.
    fakePlatform().saveAnswers << QString() << dir.path();
    ui::click(w, "Command6");
    ui::click(w, "Command6");
    EXPECT_EQ(fakePlatform().messageTexts(),
              QStringList(2, QStringLiteral("You didn't save anything!")));
}

TEST_F(BoosterFile, SavingOverALongerFileKeepsItsTail) {
    // A 500-byte file of 'x' is overwritten in place, not replaced.
    write("long.dat", QByteArray(500, 'x'));
    fakePlatform().saveAnswers << path("long.dat");
    ui::click(w, "Command6");
    const QByteArray bytes = read("long.dat");
    ASSERT_EQ(bytes.size(), 500);
    // The first field, the blank date box, is written as 20 spaces.
    EXPECT_EQ(bytes.left(20), QByteArray("                    "));
    // Only the first 394 bytes are written, so the last 106 'x' bytes survive and the file keeps
    // its length of 500.
    EXPECT_EQ(bytes.mid(394), QByteArray(106, 'x'));
}
