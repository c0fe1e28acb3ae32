// The kitchen hot water loads window as a user drives it: calculate under both methods, the
// method switch, clear, the totals sent to the general building window, the report and the
// data file.
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/MouseClicks.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/heaters/KitResult.h"
#include "tools/heaters/KitchenHeaterRecord.h"
#include "tools/heaters/frmheater.h"
#include "tools/heaters/frmkitchen2.h"
#include "wayin/frmTAMSU.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using ui::expectTexts;
using ui::Texts;
using ui::type;

// True only when the named child exists and its own hidden flag is clear. Ancestors are not
// consulted, so this works on windows that are off screen, such as the unseen general window or
// the report after Print. It also means a control inside a hidden frame still counts as shown,
// which is why Frame2 is checked by name. A name the window lacks reads as not shown.
bool shown(QWidget* w, const QString& name) {
    QWidget* c = ui::child(w, name);
    return c && !c->isHidden();
}

// The thirteen rate boxes in the order rates() reads them. Position i here pairs with position i
// of kStorageRates and kInstantRates, so all three lists must keep the same length and order; the
// order is not numeric, and Combo1 sits after Combo7.
const QStringList kFixedRates = {"Combo2",  "Combo3",  "Combo4", "Combo5",  "Combo6",
                                 "Combo7",  "Combo1",  "Combo8", "Combo19", "Combo9",
                                 "Combo10", "Combo12", "Combo13"};
// The rate each box shows under Storage, such as Combo2 at 45 and Combo3 at 10. These two feed the
// worked case below: 2×45 + 3×10 = 120 in Text16.
const QStringList kStorageRates = {"45", "10", "30", "30", "30", "45", "20",
                                   "60", "50", "15", "75", "45", "40"};
// The rates the I/SI switch writes, in the same positions. With these, 2 hoses and 3 lavatories
// give 2×4 + 3×1 = 11 before any user row is added.
const QStringList kInstantRates = {"4", "1",  "1", "3",  "4",   "3", "4",
                                   "3", "15", "3", "10", "4.5", "2"};

// Collects the current text of every rate box in kFixedRates order. Comparing the result to a
// whole QStringList checks each value and its position in one assertion.
QStringList rates(QWidget* w) {
    QStringList out;
    for (const QString& r : kFixedRates)
        out += ui::text(w, r);
    return out;
}

// The results of the Storage worked case: 2 pre-rinse hoses at 45 and 3 lavatories at 10.
const Texts kStorageResults = {{"Text16", "120"},    {"Text18_4", "125100"}, {"Text18_5", "125100"},
                               {"Text18_7", "29.3"}, {"Text18_8", "29.3"},   {"Text19", "171"},
                               {"Text24", "171"},    {"Text27", "120"},      {"Text28", "120"}};

} // namespace

// Pins the start state. Some boxes start empty and others hold one or two spaces, and the file
// tests rely on that difference: Text4's " " is saved as spaces and read back empty.
TEST(KitchenWindow, StartState) {
    auto* w = WindowRegistry::show<frmkitchen2>();
    EXPECT_EQ(w->objectName(), "frmkitchen2");
    EXPECT_EQ(w->windowTitle(), "Kitchen Hot Water Loads");
    expectTexts(w, {{"Label9_1", "  Kitchen Water Heater "},
                    {"P", "Pre-Rinse Hose"},
                    {"Label2", "Bar  Sinks"},
                    {"Text1", ""},
                    {"Text4", " "},
                    {"Text11_1", "  "},
                    {"Text15_1", " "},
                    {"Text26", " "},
                    {"Text18_0", " "},
                    {"Text18_4", ""},
                    {"Text24", " "},
                    {"Combo20", "40"},
                    {"Combo11_0", "140"},
                    {"Combo14", "140"},
                    {"Combo21", "1.0"},
                    {"Combo22", "1.00"},
                    {"Combo23", "80"},
                    {"Label11_0", "Gal/Hour"},
                    {"Label11_15", " "},
                    {"Label17_9", "GPH (Actual)"},
                    {"Label17_19", "GPH (Actual)"},
                    {"Text25", "(Fired water heaters only)"},
                    {"Option2", "Instantaneous /Semi-instaneous"},
                    {"Command3", "Print Preveiw"},
                    {"Command1", "Add Totals to General Hot Water Form"},
                    {"cmdCalculate_4", "Calculate"}});
    // A fresh window starts under Storage, so its rates are the Storage list.
    EXPECT_EQ(rates(w), kStorageRates);
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_FALSE(ui::checked(w, "Option2"));
    EXPECT_TRUE(ui::checked(w, "Check1"));
    EXPECT_FALSE(ui::checked(w, "Check2"));
    // Combo9 is the glassware list. Its third entry carries a tab, and CalculateUnderBothMethods
    // shows that entry still counts as 30.
    auto* glassware = ui::child<QComboBox>(w, "Combo9");
    ASSERT_EQ(glassware->count(), 6);
    EXPECT_EQ(glassware->itemText(2), "30\t");
    EXPECT_TRUE(glassware->isEditable());
    // What the fixture counts tool writes into.
    for (const char* name :
         {"Text1",    "Text4",    "Text5",    "Text6",    "Text8",    "Text17",   "Text9",
          "Text10",   "Text11_0", "Text13_1", "Text11_1", "Text14_1", "Text12_1", "Text13_2",
          "Text11_2", "Text14_2", "Text12_2", "Text20",   "Text22",   "Text21"})
        EXPECT_NE(ui::child<QLineEdit>(w, name), nullptr);
}

// Storage worked case: Text1 holds 2 hoses and TEXT2 holds 3 lavatories, giving 2×45 + 3×10 = 120.
// Text27 equals Text16 times the Combo22 factor, so it is 120×1.0 = 120.
TEST(KitchenWindow, CalculateUnderBothMethods) {
    auto* w = WindowRegistry::show<frmkitchen2>();
    type(w, {{"Text1", "2"}, {"TEXT2", "3"}});
    QTest::keyClick(ui::child(w, "Combo23"), Qt::Key_Return); // Enter presses Calculate
    expectTexts(w, kStorageResults);

    // After the switch, Combo22 holds 0.75, but the result boxes keep their Storage values until
    // Calculate is pressed again.
    ui::click(w, "Option2");
    expectTexts(w, kStorageResults); // the switch recalculates nothing
    type(w, {{"Text11_1", "1"}, {"Text15_1", "0.5"}, {"Text23", "5"}});
    ui::click(w, "cmdCalculate_4");
    // Under I/SI, Text27 is again Text16 times Combo22: 11.5×0.75 = 8.625.
    expectTexts(w, {{"Text16", "11.5"},
                    {"Text18_4", "440400"},
                    {"Text18_7", "126"},
                    {"Text19", "12"}, // written while hidden
                    {"Text24", "17"},
                    {"Text27", "8.625"},
                    {"Text28", "8.625"}});
    EXPECT_FALSE(shown(w, "Frame2"));

    // The third entry of the glassware list carries a tab and still counts as 30.
    ui::click(w, "Option1");
    // A single space in a count box counts as zero. That leaves only Text9's 1 glass rack at the
    // selected 30, and Text16 is 1×30 = 30.
    type(w, {{"Text1", " "}, {"TEXT2", " "}, {"Text11_1", " "}, {"Text9", "1"}});
    ui::child<QComboBox>(w, "Combo9")->setCurrentIndex(2);
    ui::click(w, "cmdCalculate_4");
    expectTexts(w, {{"Text16", "30"}, {"Text18_4", "31275"}});
}

// The switch overwrites all thirteen rates plus Combo22 and Combo23 with the defaults of the new
// method, so the typed 99, 7, 0.5 and 85 are lost. Counts, names, results, Combo20 and Combo21
// survive both directions of the switch.
TEST(KitchenWindow, MethodSwitchRewritesDefaultsOnly) {
    auto* w = WindowRegistry::show<frmkitchen2>();
    type(w, {{"Combo2", "99"},
             {"Combo13", "7"},
             {"Combo23", "85"},
             {"Combo22", "0.5"},
             {"Combo20", "50"},
             {"Combo21", "2.0"},
             {"Text1", "4"},
             {"Text13_1", "Wok"},
             {"Text15_1", "9"},
             {"Text18_4", "result"},
             {"Text21", "Diner"}});
    ui::click(w, "Option2");
    EXPECT_EQ(rates(w), kInstantRates);
    // Combo22 becomes 0.75 here. Returning to Storage writes "1.0", not the "1.00" a fresh window
    // starts with.
    expectTexts(w, {{"Combo22", "0.75"},
                    {"Combo23", "98"},
                    {"Label11_0", "Gal/min"},
                    {"Label14", "Gal/min"},
                    {"Label11_16", "Gal/min"},
                    {"Label17_19", "Gal/min"},
                    {"Label11_15", " "}});
    // The storage-only controls are hidden under I/SI. Combo21 keeps its typed 2.0 while hidden
    // and shows it again after the switch back.
    for (const char* name : {"Label21_3", "Combo14", "Label17_3", "Label29", "Combo21", "Frame2"})
        EXPECT_FALSE(shown(w, name)) << name;
    ui::click(w, "Option1");
    EXPECT_EQ(rates(w), kStorageRates);
    // Label17_9 starts as "GPH (Actual)", but the Storage switch writes "Gal/Hour" into it.
    expectTexts(w, {{"Combo22", "1.0"},
                    {"Combo23", "80"},
                    {"Label11_17", "Gal/Hour"},
                    {"Label17_9", "Gal/Hour"},
                    {"Combo20", "50"},
                    {"Combo21", "2.0"},
                    {"Text1", "4"},
                    {"Text13_1", "Wok"},
                    {"Text15_1", "9"},
                    {"Text18_4", "result"},
                    {"Text21", "Diner"}});
    for (const char* name : {"Label21_3", "Combo14", "Label17_3", "Label29", "Combo21", "Frame2"})
        EXPECT_TRUE(shown(w, name)) << name;
}

// Calculate runs first so that the result boxes hold values before Clear blanks them.
TEST(KitchenWindow, ClearBlanksBoxesAndKeepsTheRest) {
    auto* w = WindowRegistry::show<frmkitchen2>();
    type(w, {{"Text1", "2"},
             {"TEXT2", "3"},
             {"Text13_2", "Fryer"},
             {"Text20", "1/1/99"},
             {"Text21", "Diner"},
             {"Text22", "42"},
             {"Combo2", "50"},
             {"Combo20", "60"}});
    ui::click(w, "cmdCalculate_4");
    ui::click(w, "cmdClear_1");
    // Clear writes a single space, not an empty string, into every listed box, including the
    // result boxes. The report test shows that such a blank counts as a name.
    for (const char* name :
         {"Text1", "TEXT2", "Text12_2", "Text13_2", "Text15_3", "Text16", "Text18_4", "Text18_8",
          "Text19", "Text24", "Text27", "Text28", "Text18_0", "Text18_1", "Text23", "Text26"})
        EXPECT_EQ(ui::text(w, name), " ") << name;
    // Project fields, rates, Combo20 and the Text25 caption are left as they were.
    expectTexts(w, {{"Text20", "1/1/99"},
                    {"Text21", "Diner"},
                    {"Text22", "42"},
                    {"Combo2", "50"},
                    {"Combo20", "60"},
                    {"Text25", "(Fired water heaters only)"}});
}

// Command1 builds the general window on first use but never shows it. The kitchen totals land in
// that window's Text21, Text20 and Text25.
TEST(KitchenWindow, TotalsGoToTheGeneralBuildingWindowUnseen) {
    auto* w = WindowRegistry::show<frmkitchen2>();
    EXPECT_EQ(WindowRegistry::find<frmheater>(), nullptr);
    ui::click(w, "Command1"); // before any Calculate: the start texts
    auto* general = WindowRegistry::find<frmheater>();
    ASSERT_NE(general, nullptr);
    EXPECT_FALSE(general->isVisible());
    // Before any Calculate, the kitchen's starting texts are sent as they stand: empty strings and
    // one space.
    expectTexts(general, {{"Text21", ""}, {"Text20", ""}, {"Text25", " "}});

    type(w, {{"Text1", "2"}, {"TEXT2", "3"}, {"Text18_0", "1000"}, {"Text18_1", "0.7"}});
    ui::click(w, "Option2"); // sent under I/SI too, storage included
    ui::click(w, "cmdCalculate_4");
    ui::click(w, "Command1");
    expectTexts(general, {{"Text21", "422200"}, {"Text20", "120.7"}, {"Text25", "11"}});
    EXPECT_FALSE(general->isVisible());

    // After Clear, the single-space blanks are what gets sent.
    ui::click(w, "cmdClear_1");
    ui::click(w, "Command1");
    expectTexts(general, {{"Text21", " "}, {"Text20", " "}, {"Text25", " "}});
}

// Command19 on the launcher shows the kitchen window.
TEST(KitchenWindow, LauncherShowsIt) {
    auto* launcher = WindowRegistry::show<frmTAMSU>();
    ASSERT_TRUE(ui::child(launcher, "Command19") && ui::child(launcher, "Command19")->isEnabled());
    mouse::click(launcher, "Command19");
    auto* w = WindowRegistry::find<frmkitchen2>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // A second click reuses the same window rather than building a new one, so the typed 7 is
    // still there.
    ui::setText(w, "Text1", "7");
    mouse::click(launcher, "Command19");
    EXPECT_EQ(ui::text(w, "Text1"), "7");
}

// ---------------------------------------------------------------- the report

TEST(KitchenReport, PreviewOfAFreshWindow) {
    // Preview of an untouched window. Text32, Text37 and Text39 read 0 because no load has been
    // calculated. Text43 and Text47 copy the Combo20 and Combo22 defaults.
    auto* w = WindowRegistry::show<frmkitchen2>();
    ui::click(w, "Command3");
    auto* r = WindowRegistry::find<KitResult>();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->windowTitle(), "s");
    expectTexts(r, {{"Text32", "0"},
                    {"Text37", "0"},
                    {"Text39", "0"},
                    {"Text18", "45"},
                    {"Text4", " "},
                    {"Text11_1", "  "},
                    {"Text43", "40"},
                    {"Text47", "1.00"},
                    {"Text31", "1.00"},
                    {"Text36", " "},
                    {"Text42", " "},
                    {"Text52", ""},
                    {"Label26", "Gals. Total  X "},
                    {"Label11_15", "Gal/Hour"},
                    {"Label1", "Kitchen Water Heater Form"}});
    // With Check1 on and Check2 off, the Text50 to Label46 group shows and the Text54 to Label51
    // group is hidden. Check2 picks the other group, as MethodLayoutNamesAndEnergyLines shows.
    for (const char* name : {"Text50", "Label44", "Text51", "Label45", "Text52", "Label46"})
        EXPECT_TRUE(shown(r, name)) << name;
    for (const char* name : {"Text54", "Label49", "Text55", "Label50", "Text56", "Label51"})
        EXPECT_FALSE(shown(r, name)) << name;
    // The user rows of a fresh window have no names: their "X" and unit labels go.
    EXPECT_FALSE(shown(r, "Label52"));
    EXPECT_FALSE(shown(r, "Label59"));
    ui::click(r, "Command1"); // "Close" does nothing
    EXPECT_TRUE(r->isVisible());

    // After Clear the names hold a blank, which counts as a name, in a report made afresh.
    r->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(WindowRegistry::find<KitResult>(), nullptr);
    ui::click(w, "cmdClear_1");
    ui::click(w, "Command3");
    r = WindowRegistry::find<KitResult>();
    EXPECT_TRUE(shown(r, "Label52"));
    EXPECT_TRUE(shown(r, "Label59"));
}

// Each case feeds a load, a Combo22 factor and a Combo21 factor. Text32 and Text37 hold load ×
// factor shown without its fraction: 255×0.75 = 191.25 appears as 191. Text39 is taken from the
// expected values as they stand.
TEST(KitchenReport, ComputedCellsAndCopies) {
    struct Case {
        const char *load, *df, *sf, *adjusted, *storage;
    } cases[] = {
        {"100", "1.00", "1.0", "100", "142"},
        {"70", "1.00", "1.0", "70", "100"},
        {"100", "1.00", "0.7", "100", "99"},
        {"255", "0.75", "1.0", "191", "273"},
    };
    auto* w = WindowRegistry::show<frmkitchen2>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        type(w, {{"Text16", c.load}, {"Combo22", c.df}, {"Combo21", c.sf}});
        // The preview is reopened for each case, so each row checks a report rebuilt from the
        // current window texts.
        ui::click(w, "Command3");
        auto* r = WindowRegistry::find<KitResult>();
        expectTexts(r, {{"Text16", c.load},
                        {"Text31", c.df},
                        {"Text38", c.sf},
                        {"Text32", c.adjusted},
                        {"Text37", c.adjusted},
                        {"Text39", c.storage}});
    }
    // Copies are the window's texts as they stand.
    type(w, {{"Text21", "Diner"},
             {"Text22", "7"},
             {"Text20", "today"},
             {"Text26", "WH-1"},
             {"Text13_1", "Wok"},
             {"Text15_0", "2"},
             {"Combo11_0", "150"},
             {"Text18_8", "9.9"},
             {"Text23", "40"},
             {"Text24", "50"},
             {"Text18_0", "5"}});
    // Report fields copy window fields under other names: Text21 becomes Text33, Text18_8 becomes
    // Text56, and Text18_0 becomes Text51. Renaming a control on either side breaks the copy.
    ui::click(w, "Command3");
    expectTexts(WindowRegistry::find<KitResult>(), {{"Text33", "Diner"},
                                                    {"Text34", "7"},
                                                    {"Text35", "today"},
                                                    {"Text36", "WH-1"},
                                                    {"Text13_1", "Wok"},
                                                    {"Text15_0", "2"},
                                                    {"Text44", "150"},
                                                    {"Text56", "9.9"},
                                                    {"Text40", "40"},
                                                    {"Text42", "50"},
                                                    {"Text51", "5"}});
}

// units lists every report caption that follows the method. storage lists the storage-column cells
// that I/SI hides.
TEST(KitchenReport, MethodLayoutNamesAndEnergyLines) {
    const QStringList units = {"Label11_0", "Label11_11", "Label14",
                               "Label56",   "Label59",    "Label11_15"};
    const QStringList storage = {"Label32", "Text37",    "Label11_16", "Text39",
                                 "Line3",   "Text42",    "Label41",    "Label33",
                                 "Text45",  "Label17_3", "Label29",    "Text46"};
    auto* w = WindowRegistry::show<frmkitchen2>();
    ui::click(w, "Option2");
    // An empty Text14_2 leaves the user row unnamed, so its "X" and unit labels are hidden.
    ui::setText(w, "Text14_2", "");
    ui::click(w, "Command3");
    auto* r = WindowRegistry::find<KitResult>();
    for (const QString& u : units)
        EXPECT_EQ(ui::text(r, u), "Gal/min") << u.toStdString();
    EXPECT_EQ(ui::text(r, "Label26"), "gpm Total  X");
    for (const QString& s : storage)
        EXPECT_FALSE(shown(r, s)) << s.toStdString();
    EXPECT_TRUE(shown(r, "Text47"));
    EXPECT_FALSE(shown(r, "Label55"));
    EXPECT_FALSE(shown(r, "Label59"));

    // The same report object is refreshed here, not rebuilt. A label hidden earlier stays hidden
    // even though Text14_2 now holds a name.
    ui::click(w, "Option1");
    ui::setText(w, "Text14_2", "Fryer"); // named later: the labels stay hidden
    // Check2 on and Check1 off swaps the visible energy group: Text56 shows and Text52 hides.
    ui::child<QCheckBox>(w, "Check2")->setChecked(true);
    ui::child<QCheckBox>(w, "Check1")->setChecked(false);
    ui::click(w, "Command3");
    for (const QString& u : units)
        EXPECT_EQ(ui::text(r, u), "Gal/Hour") << u.toStdString();
    EXPECT_EQ(ui::text(r, "Label26"), "Gals. Total  X ");
    for (const QString& s : storage)
        EXPECT_TRUE(shown(r, s)) << s.toStdString();
    EXPECT_FALSE(shown(r, "Label55"));
    EXPECT_FALSE(shown(r, "Label59"));
    EXPECT_TRUE(shown(r, "Text56"));
    EXPECT_FALSE(shown(r, "Text52"));

    // With both checks off, the Check2 group stays hidden.
    ui::child<QCheckBox>(w, "Check2")->setChecked(false);
    ui::click(w, "Command3");
    EXPECT_FALSE(shown(r, "Label51"));
}

// Command4 on the kitchen window prints the report through the fake platform and hides it.
TEST(KitchenReport, PrintHidesTheReportAndItsCloseButton) {
    auto& fake = fakePlatform();
    auto* w = WindowRegistry::show<frmkitchen2>();
    ui::click(w, "Command3");
    auto* r = WindowRegistry::find<KitResult>();
    ASSERT_TRUE(r->isVisible());
    // The report is refreshed before printing. Text16 at 100 times the default factor 1.00 gives
    // the 100 read from Text32 afterwards.
    ui::setText(w, "Text16", "100");
    ui::click(w, "Command4");
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(fake.printed, QStringList{"KitResult"});
    EXPECT_EQ(ui::text(r, "Text32"), "100");
    EXPECT_TRUE(fake.messages.isEmpty());
    // Reshowing the report after a print keeps its Close button hidden.
    ui::click(w, "Command3");
    EXPECT_TRUE(r->isVisible());
    EXPECT_FALSE(shown(r, "Command1"));
}

// ---------------------------------------------------------------- the data file

namespace {

// TempFiles supplies path, read, write and dir. An empty answer queue in fake makes the next
// dialog act as cancelled, as the failure test shows.
class KitchenFile : public TempFiles {
  protected:
    FakePlatform& fake = fakePlatform();
};

// Returns the bytes in [offset, offset+width). mid clamps at the end of the record, so a short
// record gives a short result instead of failing.
QByteArray field(const QByteArray& record, int offset, int width) {
    return record.mid(offset, width);
}

} // namespace

// The record is 886 bytes, with exactly one Reserved field at index 85. Text fields are
// left-justified and padded with spaces, and longer texts are cut to the field width: 45 N's
// become 40, and 123456789 becomes 12345678.
TEST_F(KitchenFile, LayoutOfAFreshWindow) {
    auto* w = WindowRegistry::show<frmkitchen2>();
    EXPECT_EQ(w->record().length(), KitchenHeaterRecord::kLength);
    EXPECT_EQ(w->record().fields().size(), KitchenHeaterRecord::kFields);
    for (int i = 0; i < w->record().fields().size(); ++i)
        EXPECT_EQ(w->record().fields()[i].kind == RecordField::Reserved, i == 85) << i;
    type(w, {{"Text20", "12/31/99"},
             {"Text21", QString(45, 'N')},
             {"Combo2", "123456789"},
             {"Text27", "987654321"},
             {"Text13_1", "Wok"}});
    fake.saveAnswers << path("k.dat");
    ui::click(w, "SaveAs");
    const QByteArray bytes = read("k.dat");
    ASSERT_EQ(bytes.size(), 886);
    // Text27 is stored twice: 8 wide at 276 and 10 wide at 856. Truth values take 10-wide fields
    // as "True" or "False". A fresh window's reserved field is ten NUL bytes.
    const struct {
        int offset, width;
        QByteArray text;
    } expected[] = {
        {0, 20, "12/31/99            "},
        {40, 40, QByteArray(40, 'N')},
        {96, 8, "        "},  // Text3_0 empty
        {104, 8, "        "}, // Text4 " "
        {152, 8, "12345678"}, // Combo2 cut
        {160, 8, "10      "}, // Combo3
        {256, 20, "Wok                 "},
        {276, 8, "98765432"},    // Text27, short copy
        {456, 8, "40      "},    // Combo20
        {488, 8, "1.00    "},    // Combo22
        {596, 10, "Gal/Hour  "}, // Label11_0
        {766, 10, "Gal/Hour  "}, // Label11_16
        {776, 10, "True      "}, // Label21_3 shown
        {826, 10, "True      "}, // Option1
        {836, 10, "False     "}, // Option2
        {846, 10, QByteArray(10, '\0')},
        {856, 10, "987654321 "}, // Text27, long copy
        {876, 10, "True      "}, // Frame2 shown
    };
    for (const auto& e : expected)
        EXPECT_EQ(field(bytes, e.offset, e.width), e.text) << e.offset;
    EXPECT_TRUE(fake.messages.isEmpty());

    // Read back: cut texts stay cut, the long copy of Text27 wins, blanks come back empty.
    type(w, {{"Text21", "x"}, {"Text27", "x"}, {"Text4", "x"}});
    fake.openAnswers << path("k.dat");
    ui::click(w, "Open");
    // Both Text4, saved from " ", and Text28 come back empty, because padding spaces are dropped
    // on read.
    expectTexts(w, {{"Text21", QString(40, 'N')},
                    {"Combo2", "12345678"},
                    {"Text27", "987654321"},
                    {"Text28", ""},
                    {"Text4", ""},
                    {"Text13_1", "Wok"}});

    // A longer file keeps its tail.
    write("long.dat", QByteArray(900, 'z'));
    fake.saveAnswers << path("long.dat");
    ui::click(w, "SaveAs");
    const QByteArray longer = read("long.dat");
    EXPECT_EQ(longer.size(), 900);
    EXPECT_EQ(longer.left(886), read("k.dat").left(886));
    EXPECT_EQ(longer.mid(886), QByteArray(14, 'z'));
}

// The file's method flags decide the outcome. If they differ from the window's, Open runs the
// switch, and the method defaults win over the saved rates, Combo22 and Combo23.
TEST_F(KitchenFile, MethodOfTheFileAgainstTheWindow) {
    auto* w = WindowRegistry::show<frmkitchen2>();
    type(w, {{"Combo2", "50"},
             {"Combo22", "0.5"},
             {"Combo23", "85"},
             {"Text1", "2"},
             {"Text13_1", "Wok"},
             {"Text15_1", "3"},
             {"Combo20", "50"},
             {"Combo21", "2.0"},
             {"Text18_4", "999"},
             {"Text21", "Diner"}});
    fake.saveAnswers << path("storage.dat");
    ui::click(w, "SaveAs");
    // The texts the switch does not touch: counts, names, results, Combo20, Combo21 and captions.
    // These come back under either window method.
    const Texts saved = {{"Text1", "2"},      {"Text13_1", "Wok"},      {"Text15_1", "3"},
                         {"Combo20", "50"},   {"Combo21", "2.0"},       {"Text18_4", "999"},
                         {"Text21", "Diner"}, {"Label11_0", "Gal/Hour"}};

    // Into a window that shows I/SI: the Storage switch runs and its defaults win.
    ui::click(w, "Option2");
    fake.openAnswers << path("storage.dat");
    ui::click(w, "Open");
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_FALSE(ui::checked(w, "Option2"));
    EXPECT_EQ(rates(w), kStorageRates);
    expectTexts(w, {{"Combo22", "1.0"}, {"Combo23", "80"}});
    expectTexts(w, saved);
    EXPECT_TRUE(shown(w, "Combo14"));

    // Into a window that shows Storage: every saved text, rates included.
    WindowRegistry::destroyAll();
    w = WindowRegistry::show<frmkitchen2>();
    fake.openAnswers << path("storage.dat");
    ui::click(w, "Open");
    expectTexts(w, saved);
    expectTexts(w, {{"Combo2", "50"}, {"Combo22", "0.5"}, {"Combo23", "85"}});

    // An I/SI file saved with its storage frame shown again by hand: the frame is put back
    // after the switch hid it.
    ui::click(w, "Option2");
    // Frame2 is made visible again by hand after the switch hid it, so the file stores the Frame2
    // flag as True.
    ui::child(w, "Frame2")->setVisible(true);
    fake.saveAnswers << path("isi.dat");
    ui::click(w, "SaveAs");
    ui::click(w, "Option1");
    fake.openAnswers << path("isi.dat");
    ui::click(w, "Open");
    EXPECT_TRUE(ui::checked(w, "Option2"));
    EXPECT_EQ(rates(w), kInstantRates);
    EXPECT_FALSE(shown(w, "Combo14"));
    EXPECT_TRUE(shown(w, "Frame2"));
    expectTexts(w, {{"Label11_0", "Gal/min"}});
    EXPECT_TRUE(fake.messages.isEmpty());
}

// Each refused or cancelled dialog must leave typed texts, method and frames alone, and must add
// exactly one message.
TEST_F(KitchenFile, FailuresShowTheirMessageAndLeaveTheWindow) {
    auto* w = WindowRegistry::show<frmkitchen2>();
    type(w, {{"Text1", "2"}, {"Text21", "Diner"}});
    const QString canceled = "You canceled your selection!";
    const QString nothingSaved = "You didn't save anything!";

    // A cancelled Open says so and changes nothing: what the user typed stays.
    ui::click(w, "Open");
    expectTexts(w, {{"Text1", "2"}, {"Text21", "Diner"}});
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_TRUE(shown(w, "Frame2"));
    EXPECT_EQ(fake.messageTexts(), QStringList{canceled});

    // A cancelled SaveAs writes nothing and says so, as does one whose name cannot be
    // written; a cancelled Open after them still leaves the window alone.
    fake.messages.clear();
    type(w, {{"Text1", "5"}, {"Combo2", "45"}});
    // The first SaveAs has no queued answer. The second is given a folder, which cannot be written
    // as a file; both give the same message and the folder stays empty.
    ui::click(w, "SaveAs");
    fake.saveAnswers << dir.path(); // a folder
    ui::click(w, "SaveAs");
    type(w, {{"Text1", "6"}, {"Combo2", "1"}});
    ui::click(w, "Open");
    expectTexts(w, {{"Text1", "6"}, {"Combo2", "1"}});
    EXPECT_EQ(fake.messageTexts(), QStringList({nothingSaved, nothingSaved, canceled}));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // A file shorter than the record, or empty, is refused and changes nothing.
    fake.messages.clear();
    // Both files are shorter than 886 bytes. Each refusal shows the cancel message and keeps the
    // texts typed earlier.
    write("short.dat", "Short");
    write("empty.dat", QByteArray());
    for (const char* name : {"short.dat", "empty.dat"}) {
        fake.openAnswers << path(name);
        ui::click(w, "Open");
        expectTexts(w, {{"Text1", "6"}, {"Text21", "Diner"}, {"Text20", ""}});
    }
    EXPECT_EQ(fake.messageTexts(), QStringList({canceled, canceled}));

    // A foreign file whose flags are no truth values is refused whole: no text of it is taken.
    fake.messages.clear();
    // A full-length file of Q's with a readable date and Text27. Its 10-wide flag fields hold no
    // truth value, so none of its texts are taken, not even the readable ones.
    QByteArray foreign(886, 'Q');
    foreign.replace(0, 20, QByteArray("Foreign").leftJustified(20, ' '));
    foreign.replace(856, 10, "77        ");
    write("foreign.dat", foreign);
    const Texts before = {
        {"Text20", ui::text(w, "Text20")}, {"Text1", "6"}, {"Text27", ui::text(w, "Text27")}};
    fake.openAnswers << path("foreign.dat");
    ui::click(w, "Open");
    expectTexts(w, before);
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_EQ(fake.messageTexts(), QStringList{canceled});

    // The reserved field is written back as the last file read it.
    fake.saveAnswers << path("again.dat");
    ui::click(w, "SaveAs");
    EXPECT_EQ(field(read("again.dat"), 846, 10), QByteArray(10, 'Q'));
}

// The general record uses 8-wide fields where this record uses 10-wide flags, so position 796
// straddles two general fields.
TEST_F(KitchenFile, AGeneralHeaterFileIsRefusedWhole) {
    // Read by position, the general building file holds "True    Tr" where this record's
    // storage unit label flag stands: no truth value, so nothing of it is taken and the method
    // does not switch.
    auto* general = WindowRegistry::show<frmheater>();
    type(general, {{"Text22", "01/02/03"}, {"Text23", "Hospital"}, {"Text1", "7"}});
    fake.saveAnswers << path("general.dat");
    ui::click(general, "SaveAs");
    ASSERT_EQ(field(read("general.dat"), 796, 10), "True    Tr");

    // Window texts typed before the Open must survive the refusal unchanged.
    auto* w = WindowRegistry::show<frmkitchen2>();
    type(w, {{"Text20", "12/31/99"}, {"Text1", "2"}, {"Text21", "Diner"}, {"Combo2", "50"}});
    fake.openAnswers << path("general.dat");
    ui::click(w, "Open");
    EXPECT_EQ(fake.messageTexts(), QStringList{"You canceled your selection!"});
    expectTexts(w, {{"Text20", "12/31/99"},
                    {"Text1", "2"},
                    {"Text21", "Diner"},
                    {"Combo2", "50"},
                    {"Label11_0", "Gal/Hour"}});
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_FALSE(ui::checked(w, "Option2"));
    EXPECT_TRUE(shown(w, "Combo14"));
}
