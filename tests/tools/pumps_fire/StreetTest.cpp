// The street pressure analysis window as a user drives it: calculate, clear, the hand-over to
// the booster pump window, its print preview and its data file.
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/pumps_fire/BoostResutB.h"
#include "tools/pumps_fire/Street2.h"
#include "tools/pumps_fire/StreetPressureRecord.h"
#include "tools/pumps_fire/frmBooster3.h"
#include "wayin/frmTAMSU.h"

#include <QTest>

using files::handMade;
using ui::allTexts;
using ui::expectTexts;
using ui::Texts;
using ui::type;

namespace {

// Demand 100 gpm, 100 ft from the tap, highest fixture 30 ft, longest run 200 ft.
const Texts kBase = {{"Text5", "100"}, {"Text8", "100"}, {"Text10", "30"}, {"Text11", "200"}};

// Yes means Option1 checked and Option2 not, and no is the mirror, so both are false when neither
// or both options are checked.
bool yes(QWidget* w) {
    return ui::checked(w, "Option1") && !ui::checked(w, "Option2");
}
bool no(QWidget* w) {
    return ui::checked(w, "Option2") && !ui::checked(w, "Option1");
}

} // namespace

TEST(StreetWindow, StartsWithItsLayoutTexts) {
    auto* w = WindowRegistry::show<Street2>();
    EXPECT_EQ(w->windowTitle(), "Street Pressure Analysis");
    expectTexts(w, {{"Label1", "Street Pressure Analysis"},
                    {"Command8", "Input Data to Booster Pump Form"},
                    {"Label39", "Note: If Excess Pressure Available is less than 10 P.S.I. or if "
                                "Max. Friction Loss Rate is less than 2 P.S.I. per 100 feet, "
                                "then booster pump is recommended."},
                    {"Text1_0", " "},
                    {"Text4_0", " "},
                    {"TEXT2", " "},
                    {"Text5", " "},
                    {"Text6", " "},
                    {"Combo1", "2"},
                    {"Combo2", "0"},
                    {"Text7", "0"},
                    {"Combo3", "4"},
                    {"Combo4", "120"},
                    {"Text8", " "},
                    {"Combo5", "5"},
                    {"Text9", "0"},
                    {"Combo6", "12"},
                    {"Text10", " "},
                    {"Text11", " "},
                    {"Combo7", "20"},
                    {"Combo8", "15"},
                    {"Text12", "0"},
                    {"Text13", " "},
                    {"Text14", " "}});
    EXPECT_TRUE(no(w));
    // The first texts of the tap drop and the drop in the main are not items of their lists.
    auto* tap = ui::child<QComboBox>(w, "Combo1");
    EXPECT_EQ(tap->findText("2"), -1);
    EXPECT_EQ(tap->itemText(0), "3");
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo2")->findText("0"), -1);
    // Every combo takes typed text, which the tests below rely on when they type values its list
    // does not offer.
    for (QComboBox* combo : w->findChildren<QComboBox*>())
        EXPECT_TRUE(combo->isEditable()) << combo->objectName().toStdString();
}

TEST(StreetWindow, EnterCalculatesAndRecommends) {
    auto* w = WindowRegistry::show<Street2>();
    type(w, kBase);
    // Pressure 60 leaves 12.63 available, so 47.37 is lost on the way: 57.37 lands on exactly 10,
    // still no, while 9.99 means yes. The rates fit 12.63 × 100 / (200 × 1.2) = 5.2625, shown
    // 5.26, with figures cut down rather than rounded: 526.5 ft gives 1.999, shown 1.99, and −3.07
    // shows as −3.08. A rate of exactly 2 also means no.
    const struct {
        const char* pressure;
        const char* run;
        const char* available;
        const char* rate;
        bool yes;
    } cases[] = {
        {"60", "200", "12.63", "5.26", false},  {"57.37", "200", "10", "4.16", false},
        {"57.36", "200", "9.99", "4.16", true}, {"60", "526.25", "12.63", "2", false},
        {"60", "526.5", "12.63", "1.99", true}, {"40", "200", "-7.37", "-3.08", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressure);
        type(w, {{"Text6", c.pressure}, {"Text11", c.run}});
        // Return in Combo7 runs the calculation and sets the answer; the window is kept across
        // cases, so each case must also undo the previous answer.
        QTest::keyClick(ui::child(w, "Combo7"), Qt::Key_Return);
        expectTexts(w, {{"Text13", c.available}, {"Text14", c.rate}});
        EXPECT_EQ(yes(w), c.yes);
        EXPECT_EQ(no(w), !c.yes);
    }
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST(StreetWindow, ClearThenCalculate) {
    auto* w = WindowRegistry::show<Street2>();
    type(w, kBase);
    type(w, {{"Text6", "60"},
             {"Text7", "5"},
             {"Text9", "1"},
             {"Text12", "2"},
             {"Combo2", "10"},
             {"Combo1", "4"},
             {"Combo7", "30"},
             {"Text1_0", "d"},
             {"TEXT2", "n"},
             {"Text4_0", "p"}});
    // A first Calculate at 60, then one at 20, so the answer going into Clear is Yes.
    ui::click(w, "Command7");
    ui::setText(w, "Text6", "20");
    ui::click(w, "Command7");
    EXPECT_TRUE(yes(w));
    // Clear puts the inputs, results and Combo2 back to the space or 0 of a fresh window and the
    // answer back to No, but keeps Combo1, Combo7 and the three project texts.
    ui::click(w, "Command2");
    expectTexts(w, {{"Text5", " "},
                    {"Text6", " "},
                    {"Text7", "0"},
                    {"Text8", " "},
                    {"Text9", "0"},
                    {"Text10", " "},
                    {"Text11", " "},
                    {"Text12", "0"},
                    {"Text13", " "},
                    {"Text14", " "},
                    {"Combo2", "0"},
                    {"Combo1", "4"},
                    {"Combo7", "30"},
                    {"Text1_0", "d"},
                    {"TEXT2", "n"},
                    {"Text4_0", "p"}});
    EXPECT_TRUE(no(w));
    // Calculating on the cleared boxes leaves Text13 empty yet shows a rate of 0 and answers Yes.
    ui::click(w, "Command7");
    expectTexts(w, {{"Text13", ""}, {"Text14", "0"}});
    EXPECT_TRUE(yes(w));
}

TEST(StreetWindow, ShownAfreshFromTheLauncherOnceClosed) {
    auto* w = WindowRegistry::show<Street2>();
    auto* l = WindowRegistry::show<frmTAMSU>();
    EXPECT_EQ(ui::text(l, "Command16"), "Street Pressure");
    w->close();
    // Flushing deferred deletions lets a close that deletes the window finish before the launcher
    // is clicked, so the window found afterwards is the one Command16 shows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::click(l, "Command16");
    auto* shown = WindowRegistry::find<Street2>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
}

// ---------------------------------------------------------------- hand-over to the booster

namespace {

// Each source box of the street window with a text of its own, blanks kept.
const Texts kSources = {
    {"Text5", "100"},        {"Text6", " 60 "},   {"Combo1", "3"},     {"Combo2", "10"},
    {"Text7", "7"},          {"Combo3", "2.5"},   {"Combo4", "140"},   {"Text8", "90"},
    {"Combo5", "6"},         {"Text9", "1.5"},    {"Combo6", "14"},    {"Text10", "45"},
    {"Text11", "260"},       {"Combo7", "30"},    {"Combo8", "25"},    {"Text12", "2"},
    {"Text1_0", "5/6/2025"}, {"Text4_0", "P-12"}, {"TEXT2", "Library"}};

// The booster window's boxes after the hand-over.
const Texts kTargets = {
    {"Text4", "100"},        {"Text5", " 60 "}, {"Combo1", "3"},     {"Text6", "10"},
    {"Text7", "7"},          {"Combo2", "2.5"}, {"Combo3", "140"},   {"Text8", "90"},
    {"Combo4", "6"},         {"Text9", "1.5"},  {"Combo5", "14"},    {"Text10", "45"},
    {"Text11", "260"},       {"Combo6", "30"},  {"Combo7", "25"},    {"Text12", "2"},
    {"Text1_0", "5/6/2025"}, {"Text3", "P-12"}, {"TEXT2", "Library"}};

} // namespace

// Command8 creates and shows a booster window when none exists; the street window stays open, and
// texts go over as typed, spaces included, under the booster's own box names.
TEST(StreetTransfer, CopiesNineteenInputsIntoANewBoosterWindow) {
    auto* w = WindowRegistry::show<Street2>();
    type(w, kSources);
    ui::click(w, "Command7");
    ASSERT_EQ(WindowRegistry::find<frmBooster3>(), nullptr);
    ui::click(w, "Command8");
    auto* b = WindowRegistry::find<frmBooster3>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(w->isVisible());
    expectTexts(b, kTargets);
    // Not sent, and nothing computed there.
    expectTexts(b, {{"Combo8", "5"},
                    {"Combo9", "5"},
                    {"Text21", " "},
                    {"Text22", ""},
                    {"Text13", " "},
                    {"Text15", " "},
                    {"Text16", " "},
                    {"Text23", ""}});
}

// An open booster window, hidden here, is reused and shown again rather than replaced; the
// hand-over writes only the nineteen sent boxes and does not recalculate, so Text13 keeps the
// earlier result.
TEST(StreetTransfer, OverwritesTheSentBoxesOfAnOpenBoosterWindowOnly) {
    auto* b = WindowRegistry::show<frmBooster3>();
    type(b, {{"Text4", "1"}, {"Combo8", "7"}, {"Combo9", "2"}, {"Text21", "BP"}, {"Text22", "9"}});
    ui::click(b, "Command7");
    const QString suction = ui::text(b, "Text13");
    b->hide();

    auto* w = WindowRegistry::show<Street2>();
    type(w, kSources);
    ui::click(w, "Command8");
    EXPECT_EQ(WindowRegistry::find<frmBooster3>(), b);
    EXPECT_TRUE(b->isVisible());
    expectTexts(b, kTargets);
    expectTexts(
        b,
        {{"Combo8", "7"}, {"Combo9", "2"}, {"Text21", "BP"}, {"Text22", "9"}, {"Text13", suction}});
}

// ---------------------------------------------------------------- print preview

TEST(StreetReport, PreviewCopiesEveryTextAndTheRecommendation) {
    // Command9 fills and shows the print preview; the preview's TEXT2 takes Combo1's text, hence 2
    // on a fresh window and 3 after kSources.
    auto* w = WindowRegistry::show<Street2>();
    // Before any Calculate: the blanks and "No" of a fresh window.
    ui::click(w, "Command9");
    auto* p = WindowRegistry::find<BoostResutB>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowTitle(), "Street Pressure Analysis Print Preview");
    expectTexts(p, {{"Text18", " "}, {"Text19", " "}, {"Text29", " "}, {"TEXT2", "2"}});
    EXPECT_TRUE(no(p));

    type(w, kSources);
    // A 90-character name reaches the preview whole, unlike the 60 bytes the data file keeps.
    ui::setText(w, "TEXT2", QString(90, 'L'));
    ui::setText(w, "Text6", "40");
    ui::click(w, "Command7");
    // A change is not seen on the preview before the next fill.
    EXPECT_EQ(ui::text(p, "Text1"), " ");
    // Filling again copies every input under the preview's own names and the two results as the
    // street window shows them now.
    ui::click(w, "Command9");
    expectTexts(p, {{"Text23", "5/6/2025"},
                    {"Text22", "P-12"},
                    {"Text12", QString(90, 'L')},
                    {"Text29", "100"},
                    {"Text1", "40"},
                    {"TEXT2", "3"},
                    {"Text3", "10"},
                    {"Text4", "7"},
                    {"Text5", "2.5"},
                    {"Text6", "140"},
                    {"Text7", "90"},
                    {"Text8", "6"},
                    {"Text9", "1.5"},
                    {"Text10", "14"},
                    {"Text27", "45"},
                    {"Text13", "260"},
                    {"Text14", "30"},
                    {"Text15", "25"},
                    {"Text16", "2"},
                    {"Text18", ui::text(w, "Text13")},
                    {"Text19", ui::text(w, "Text14")}});
    // The Yes that pressure 40 leads to is copied to the preview's options too.
    EXPECT_TRUE(yes(p));
}

TEST(StreetReport, PrintFillsAndPrintsWithoutShowingOrHiding) {
    auto* w = WindowRegistry::show<Street2>();
    type(w, kBase);
    ui::setText(w, "Text6", "60");
    ui::click(w, "Command7");
    // Command10 fills the preview and prints it while leaving it hidden; the fake platform logs
    // each print by window name.
    ui::click(w, "Command10");
    auto* p = WindowRegistry::find<BoostResutB>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(fakePlatform().printed, QStringList({"BoostResutB"}));
    EXPECT_EQ(ui::text(p, "Text18"), "12.63");
    EXPECT_TRUE(no(p));

    // An open preview stays open and takes the new content.
    ui::click(w, "Command9");
    ui::setText(w, "Text6", "20");
    ui::click(w, "Command7");
    ui::click(w, "Command10");
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(yes(p));
    EXPECT_EQ(fakePlatform().printed, QStringList({"BoostResutB", "BoostResutB"}));
}

// ---------------------------------------------------------------- data file

namespace {

// Each test gets a fresh street window from the member initializer; TempFiles supplies the path,
// write and read helpers for its files.
class StreetFile : public TempFiles {
  protected:
    Street2* w = WindowRegistry::show<Street2>();
};

// A 260-byte record as saved: a 20-byte date, a 60-byte name from 20, a 20-byte project text from
// 80, then 8-byte fields from 100 with the inputs, the two results at 228 and 236, and the two
// options as text at 244 and 252.
QByteArray handMadeStreet(const QByteArray& yes, const QByteArray& no) {
    return handMade(StreetPressureRecord::kLength,
                    {{0, "5/6/2025"}, {20, "Library"}, {80, "P-12"}, {100, "100"}, {108, "57.36"},
                     {116, "3"},      {124, "10"},     {132, "7"},   {140, "2.5"}, {148, "140"},
                     {156, "90"},     {164, "6"},      {172, "1.5"}, {180, "14"},  {188, "45"},
                     {196, "260"},    {204, "30"},     {212, "25"},  {220, "2"},   {228, "9.99"},
                     {236, "4.16"},   {244, yes},      {252, no}});
}

const Texts kHandMadeTexts = {{"Text1_0", "5/6/2025"}, {"TEXT2", "Library"}, {"Text4_0", "P-12"},
                              {"Text5", "100"},        {"Text6", "57.36"},   {"Combo1", "3"},
                              {"Combo2", "10"},        {"Text7", "7"},       {"Combo3", "2.5"},
                              {"Combo4", "140"},       {"Text8", "90"},      {"Combo5", "6"},
                              {"Text9", "1.5"},        {"Combo6", "14"},     {"Text10", "45"},
                              {"Text11", "260"},       {"Combo7", "30"},     {"Combo8", "25"},
                              {"Text12", "2"},         {"Text13", "9.99"},   {"Text14", "4.16"}};

} // namespace

TEST_F(StreetFile, RecordLayoutMatchesTheHandMadeFile) {
    EXPECT_EQ(w->record().length(), 260);
    EXPECT_EQ(w->record().fields().size(), 23);
    EXPECT_EQ(w->record().offsetOf(21), 244);
    EXPECT_EQ(w->record().offsetOf(22), 252);

    type(w, kHandMadeTexts);
    // Option1 is set directly, so the save writes True and False as the two truth values without
    // any calculation.
    ui::child<QRadioButton>(w, "Option1")->setChecked(true);
    fakePlatform().saveAnswers << path("saved.dat");
    ui::click(w, "Command6");
    EXPECT_EQ(read("saved.dat"), handMadeStreet("True", "False"));
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST_F(StreetFile, OpensTheHandMadeFileWithoutCalculating) {
    // Truth values as "True"/"False" or as numbers, nonzero being true.
    const struct {
        const char *yes, *no;
        bool yesChecked, noChecked;
    } cases[] = {
        {"True", "False", true, false}, {"0", "-1", false, true}, {"False", "False", false, false}};
    // The cases open into the same window one after another; the third leaves neither option
    // checked, so reading False clears an option rather than leaving the check of the previous
    // case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yes);
        write("hand.dat", handMadeStreet(c.yes, c.no));
        fakePlatform().openAnswers << path("hand.dat");
        ui::click(w, "Command5");
        // Text13 and Text14 show the stored 9.99 and 4.16 as read.
        expectTexts(w, kHandMadeTexts);
        EXPECT_EQ(ui::checked(w, "Option1"), c.yesChecked);
        EXPECT_EQ(ui::checked(w, "Option2"), c.noChecked);
    }
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST_F(StreetFile, RoundTripKeepsYesAndCutsALongName) {
    type(w, kBase);
    // The 61-character name is cut to its 60-byte slot, and pressure 40 gives a Yes that has to
    // come back from the file.
    type(w, {{"Text6", "40"}, {"TEXT2", QString(61, 'N')}, {"Text1_0", "today"}});
    ui::click(w, "Command7");
    auto expected = allTexts(w);
    expected["TEXT2"] = std::string(60, 'N');
    expected["Text4_0"] = ""; // a blank comes back empty
    fakePlatform().saveAnswers << path("trip.dat");
    ui::click(w, "Command6");

    // Clear before opening resets the answer to No, so the Yes seen afterwards is the one read.
    ui::click(w, "Command2");
    fakePlatform().openAnswers << path("trip.dat");
    ui::click(w, "Command5");
    EXPECT_EQ(allTexts(w), expected);
    EXPECT_TRUE(yes(w));
}

TEST_F(StreetFile, ForeignFileIsRefusedWithTheWindowUnchanged) {
    type(w, kBase);
    ui::click(w, "Command7");
    const auto before = allTexts(w);
    // A truth value of maybe makes the whole file unreadable: nothing is loaded and the cancel
    // message shows, the same as for the empty answer of the second Open.
    write("foreign.dat", handMadeStreet("True", "maybe"));
    fakePlatform().openAnswers << path("foreign.dat") << QString();
    ui::click(w, "Command5");
    ui::click(w, "Command5");
    EXPECT_EQ(allTexts(w), before);
    EXPECT_EQ(fakePlatform().messageTexts(),
              QStringList(2, QStringLiteral("You canceled your selection!")));

    // Reset drops the earlier messages; with no save answer queued, Command6 is cancelled and says
    // nothing was saved.
    fakePlatform().reset();
    ui::click(w, "Command6"); // cancelled
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You didn't save anything!"}));
}
