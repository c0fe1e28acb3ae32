// The daily water usage window as a user drives it: calculate, clear and its data
// file.
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"

#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "tools/demand/DailyUsageRecord.h"
#include "tools/demand/Usage.h"
#include "tools/demand/logic/daily_water_usage.h"
#include "wayin/frmTAMSU.h"

#include <QTest>

using files::handMade;
using ui::allTexts;
using ui::expectTexts;
using ui::Texts;
using ui::type;

namespace {

// Collects one box name per row of the daily usage table, in table order, from the column the
// member pointer picks; the four lists below are built from it at start-up, so the tests follow
// the table instead of repeating its names.
QStringList boxes(const char* usage::DailyUsageRow::*column) {
    QStringList names;
    for (const usage::DailyUsageRow& row : usage::DailyUsageTable())
        names.append(QString::fromLatin1(row.*column));
    return names;
}
const QStringList kQuantity = boxes(&usage::DailyUsageRow::quantity);
const QStringList kCold = boxes(&usage::DailyUsageRow::cw);
const QStringList kHot = boxes(&usage::DailyUsageRow::hw);
const QStringList kTotal = boxes(&usage::DailyUsageRow::total);

// Returns the texts in the same order as the names, so whole columns compare as lists.
QStringList textsOf(QWidget* w, const QStringList& names) {
    QStringList texts;
    for (const QString& name : names)
        texts.append(ui::text(w, name));
    return texts;
}

// Gives one copy of the text per table row, for comparing a whole column at once.
QStringList all(const QString& text) {
    return QStringList(usage::kRows, text);
}

} // namespace

// Each result is the quantity times a per-row figure: 40 beds give 7000, 5000 and 12000; the -2 in
// Text1 is used as typed, giving -150, -150 and -300; rows left at 0 give 0.
TEST(UsageWindow, OpensWithZerosAndCalculatesEveryRow) {
    auto* w = WindowRegistry::show<Usage>();
    EXPECT_EQ(w->windowTitle(), "Daily Water Usage");
    expectTexts(w, {{"Text12", " "},
                    {"Text13", " "},
                    {"Text14", " "},
                    {"Label9_1", "Daily Water Usage Estimate"},
                    {"Label9_0", "Hospitals (Beds)"},
                    {"Label11", "Places of Ass'Y. (Persons)"},
                    {"Label10", "Cafe. and Restuarants (Daily Meals)"},
                    {"Label20", "TOTAL WTR"},
                    {"Command4", "Calculate"},
                    {"SaveAs", "SaveAs"}});
    for (const QStringList& column : {kQuantity, kCold, kHot, kTotal})
        EXPECT_EQ(textsOf(w, column), all("0"));
    // No help button on this window.
    EXPECT_EQ(w->findChild<QWidget*>("Command6"), nullptr);

    // Enter in any box presses "Calculate".
    type(w, {{"Text9", "40"},
             {"Text11", "7"},
             {"Text17", "100"},
             {"Text15", "2.5"},
             {"Text1", "-2"},
             {"Text3_0", "0.1"}});
    // Return in the project box Text13 runs the calculation too, and that box keeps its single
    // space.
    QTest::keyClick(ui::child(w, "Text13"), Qt::Key_Return);
    expectTexts(w,
                {{"Text42", "7000"}, {"Text43", "5000"}, {"Text44", "12000"}, {"Text48", "17.5"},
                 {"Text49", "3.5"},  {"Text50", "21"},   {"Text57", "150"},   {"Text58", "200"},
                 {"Text59", "350"},  {"Text51", "62.5"}, {"Text52", "125"},   {"Text53", "187.5"},
                 {"Text18", "-150"}, {"Text19", "-150"}, {"Text20", "-300"},  {"Text24", "4.5"},
                 {"Text25", "2"},    {"Text26", "6.5"},  {"Text21", "0"},     {"Text63", "0"}});
    // The quantities and the project stay as typed.
    expectTexts(w, {{"Text9", "40"}, {"Text1", "-2"}, {"Text13", " "}});
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

// Any quantity that is empty, blank, a word or the 309-digit 10^308 stops the whole calculation:
// Text9 at 336, changed to 80 in the same pass, keeps the results of 40 whether the bad box lies
// before it (Text1 at 80) or after it (Text60 at 528).
TEST(UsageWindow, AQuantityThatIsNoNumberChangesNoResult) {
    auto* w = WindowRegistry::show<Usage>();
    type(w, {{"Text9", "40"}, {"Text60", "2"}});
    ui::click(w, "Command4");
    const auto before = allTexts(w);
    const std::string huge = "1" + std::string(308, '0');
    for (const QString& bad :
         {QString(""), QString(" "), QString("ten"), QString::fromStdString(huge)}) {
        for (const char* box : {"Text1", "Text60"}) {
            const QString kept = ui::text(w, box);
            ui::setText(w, box, bad);
            ui::setText(w, "Text9", "80"); // an earlier row changed too
            ui::click(w, "Command4");
            for (const QStringList& column : {kCold, kHot, kTotal})
                for (const QString& name : column)
                    EXPECT_EQ(ui::text(w, name).toStdString(), before.at(name.toStdString()))
                        << name.toStdString();
            // Both boxes are put back so each bad value is tried against the same saved results.
            ui::setText(w, box, kept);
            ui::setText(w, "Text9", "40");
        }
    }
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

// Clear sets every quantity and result to "0" but keeps the three project boxes.
TEST(UsageWindow, ClearZeroesTheRowsAndKeepsTheProject) {
    auto* w = WindowRegistry::show<Usage>();
    type(w, {{"Text12", "12/01/26"}, {"Text13", "Clinic"}, {"Text14", "P-7"}, {"Text9", "40"}});
    ui::click(w, "Command4");
    ui::click(w, "Command1");
    for (const QStringList& column : {kQuantity, kCold, kHot, kTotal})
        EXPECT_EQ(textsOf(w, column), all("0"));
    expectTexts(w, {{"Text12", "12/01/26"}, {"Text13", "Clinic"}, {"Text14", "P-7"}});
}

// A second click on Command22 brings back the same window with its typed quantity, so the launcher
// does not make a new one while one exists.
TEST(UsageWindow, ShownFromTheLauncherAsItWasLeft) {
    auto* l = WindowRegistry::show<frmTAMSU>();
    EXPECT_EQ(ui::text(l, "Command22"), "Water Usage");
    ui::click(l, "Command22");
    auto* w = WindowRegistry::find<Usage>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    type(w, {{"Text9", "40"}});
    ui::click(l, "Command22"); // comes back as it was left
    EXPECT_EQ(WindowRegistry::find<Usage>(), w);
    expectTexts(w, {{"Text9", "40"}});
}

// ---------------------------------------------------------------- data file

using UsageFile = TempFiles;

// The record is 560 bytes in 63 fields: Text12 in 20 characters at 0, Text13 in 40 at 20, Text14
// in 20 at 60, then usage::kRows rows of four 8-character fields from 80 (the quantity, then its
// results with the total last), which makes 15 rows for the 480 bytes left.
TEST_F(UsageFile, RecordLayoutAgainstAHandMadeFile) {
    auto* w = WindowRegistry::show<Usage>();
    DataRecord& r = w->record();
    EXPECT_EQ(r.length(), 560);
    EXPECT_EQ(r.length(), DailyUsageRecord::kLength);
    EXPECT_EQ(r.fields().size(), DailyUsageRecord::kFields);
    EXPECT_EQ(r.fields().size(), 63);

    // Positions as a user counts them: field 36 (Hospitals' quantity) at 337-344, ...
    std::map<int, QByteArray> at = {{0, "12/01/26"}, {20, "Clinic"}, {60, "P-7"}};
    // Every row field starts as the "0" a fresh window saves, and the two calculated rows are then
    // written over it.
    for (int row = 0; row < usage::kRows; ++row)
        for (int col = 0; col < 4; ++col)
            at[80 + 32 * row + 8 * col] = "0";
    // Row 8 (80 + 32 × 8 = 336) is the hospitals' row, where 40 beds give 7000, 5000 and 12000;
    // the last row, at 528, turns 3 into 135, 90 and 225.
    at[336] = "40";
    at[344] = "7000";
    at[352] = "5000";
    at[360] = "12000";
    at[528] = "3";
    at[536] = "135";
    at[544] = "90";
    at[552] = "225";
    const QByteArray expected = handMade(560, at);

    type(w, {{"Text12", "12/01/26"},
             {"Text13", "Clinic"},
             {"Text14", "P-7"},
             {"Text9", "40"},
             {"Text60", "3"}});
    ui::click(w, "Command4");
    fakePlatform().saveAnswers = {path("usage.dat")};
    ui::click(w, "SaveAs");
    EXPECT_EQ(QString::fromLatin1(read("usage.dat")), QString::fromLatin1(expected));

    // The same bytes typed by hand open into the same boxes.
    write("hand.dat", expected);
    // Clearing and typing other project texts first shows that Open replaces those boxes from the
    // file.
    ui::click(w, "Command1");
    type(w, {{"Text12", "x"}, {"Text13", "y"}, {"Text14", "z"}});
    fakePlatform().openAnswers = {path("hand.dat")};
    ui::click(w, "Open");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    expectTexts(w, {{"Text12", "12/01/26"},
                    {"Text13", "Clinic"},
                    {"Text14", "P-7"},
                    {"Text9", "40"},
                    {"Text42", "7000"},
                    {"Text44", "12000"},
                    {"Text60", "3"},
                    {"Text63", "225"},
                    {"Text1", "0"}});
}

// The 8-character fields keep the first eight characters: 400000 × 300 = 120000000 comes back as
// 12000000, while 50000000 fits; the Text1 total was saved from 123456789 before the cut, so
// 123456789 × 150 = 18518518350 is stored as 18518518; Text13 keeps 40 characters, Text14 keeps
// 20, and nothing is recalculated on open.
TEST_F(UsageFile, RoundTripCutsLongTextsAndDoesNotRecalculate) {
    auto* w = WindowRegistry::show<Usage>();
    type(w, {{"Text9", "400000"},
             {"Text1", "123456789"},
             {"Text12", "  "},
             {"Text13", QString(41, 'N') + "x"},
             {"Text14", "12345678901234567890Z"}});
    ui::click(w, "Command4");
    EXPECT_EQ(ui::text(w, "Text44"), "120000000");
    fakePlatform().saveAnswers = {path("cut.dat")};
    ui::click(w, "SaveAs");
    ui::click(w, "Command1");
    fakePlatform().openAnswers = {path("cut.dat")};
    ui::click(w, "Open");
    expectTexts(w, {{"Text44", "12000000"},
                    {"Text43", "50000000"},
                    {"Text9", "400000"},
                    {"Text1", "12345678"},
                    {"Text20", "18518518"}, // the result of the uncut quantity, cut
                    {"Text12", ""},
                    {"Text13", QString(40, 'N')},
                    {"Text14", "12345678901234567890"}});
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

// Saving writes the record's 560 bytes over the start of a longer file without shortening it, so
// the last 40 bytes stay; the first quantity of a fresh window is stored left-aligned and padded
// with spaces.
TEST_F(UsageFile, SaveIntoALongerFileKeepsItsTail) {
    write("long.dat", QByteArray(600, 'x'));
    auto* w = WindowRegistry::show<Usage>();
    fakePlatform().saveAnswers = {path("long.dat")};
    ui::click(w, "SaveAs");
    const QByteArray bytes = read("long.dat");
    ASSERT_EQ(bytes.size(), 600);
    EXPECT_EQ(bytes.mid(80, 8), "0       ");
    EXPECT_EQ(bytes.mid(560), QByteArray(40, 'x'));
}

TEST_F(UsageFile, CancelledDialogsAndForeignFiles) {
    auto* w = WindowRegistry::show<Usage>();
    type(w, {{"Text9", "40"}, {"Text13", "Clinic"}});
    ui::click(w, "Command4");
    fakePlatform().saveAnswers = {path("mine.dat")};
    ui::click(w, "SaveAs");
    const QByteArray mine = read("mine.dat");
    const auto before = allTexts(w);

    // Cancelled after an earlier choice of file: nothing written, nothing changed.
    ui::click(w, "SaveAs");
    ui::click(w, "Open");
    EXPECT_EQ(fakePlatform().messageTexts(),
              QStringList({"You didn't save anything!", "You canceled your selection!"}));
    EXPECT_EQ(read("mine.dat"), mine);
    EXPECT_EQ(allTexts(w), before);

    // A cooling tower record (143 bytes) is shorter than this record: refused as it stands.
    write("cooling.dat", handMade(143, {{0, "Date"}, {80, "100"}, {112, "False"}}));
    fakePlatform().reset();
    fakePlatform().openAnswers = {path("cooling.dat")};
    ui::click(w, "Open");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}));
    EXPECT_EQ(allTexts(w), before);

    // A longer file of another tool reads position by position; a quantity that is then no
    // number stops "Calculate" without a message.
    write("other.dat", handMade(1690, {{80, "True"}, {336, "12"}}));
    fakePlatform().reset();
    fakePlatform().openAnswers = {path("other.dat")};
    ui::click(w, "Open");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    expectTexts(w, {{"Text1", "True"}, {"Text9", "12"}, {"Text44", ""}, {"Text13", ""}});
    ui::click(w, "Command4");
    expectTexts(w, {{"Text44", ""}, {"Text42", ""}});
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}
