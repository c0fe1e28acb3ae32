// The general building hot water loads window and the modified Hunter's curve as a user drives
// them: method switch, Calculate, Clear, the Hunter's curve loop, and what other windows write
// into the heater window.
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/MouseClicks.h"
#include "support/WidgetHelpers.h"
#include "tools/heaters/frmHunters.h"
#include "tools/heaters/frmheater.h"
#include "wayin/frmTAMSU.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace {

using ui::expectTexts;
using ui::shown;
using ui::type;

// The fourteen fixed rows' rate boxes, in the order the method switch writes them.
const QStringList kRates = {"Combo2",  "Combo3",  "Combo4",  "Combo5",  "Combo6",
                            "Combo7",  "Combo1",  "Combo8",  "Combo19", "Combo9",
                            "Combo10", "Combo12", "Combo13", "Combo15"};
// Index-aligned with kRates: entry i is what the switch to storage writes into kRates[i], for
// example "25" into Combo15 at index 13. Both lists hold 14 entries.
const QStringList kStorageRates = {"2",  "5",  "10", "5",  "15", "10", "20",
                                   "20", "40", "15", "15", "20", "40", "25"};
// Rates written by the switch to Instantaneous/Semi-inst., index-aligned with kRates; for example
// Combo7 (bathtubs) gets "2.5" and Combo9 gets "2". These values feed the fixture-unit totals
// traced in the tests below.
const QStringList kInstantRates = {"1",   "1.5", "2", "1", "2", "2.5", "2.5",
                                   "2.5", "15",  "2", "3", "2", "2.5", "3"};
// Unit labels of the load rows (the total's unit apart).
const QStringList kUnits = {"Label11_0",  "Label11_1",  "Label11_2",  "Label11_3",  "Label11_4",
                            "Label11_5",  "Label11_6",  "Label11_7",  "Label11_8",  "Label11_9",
                            "Label11_10", "Label11_11", "Label11_12", "Label11_13", "Label11_14",
                            "Label14",    "Label11_16", "Label11_18"};
// Controls shown only while the storage method is selected: the storage frame, the adjusted-flow
// result rows, the storage temperature, and the storage and demand factors.
const QStringList kStorageOnly = {"Frame2",  "Label17_19", "Text31",  "Label17_7", "Label17_13",
                                  "Text32",  "Label17_9",  "Label33", "Combo14",   "Label17_3",
                                  "Label29", "Label30",    "Combo21", "Combo22"};
// The fixture-unit total, its label and the Get Hunters button, shown only under
// Instantaneous/Semi-inst.
const QStringList kInstantOnly = {"Text33", "Label36", "Command6"};

// Checks one whole method state at once: the two options are exclusive, the 18 row unit labels
// read `unit`, the total reads `totalUnit`, and each method-only control's visibility matches
// `storage`.
void expectMethod(QWidget* w, bool storage, const QString& unit, const QString& totalUnit) {
    EXPECT_EQ(ui::checked(w, "Option1"), storage);
    EXPECT_EQ(ui::checked(w, "Option2"), !storage);
    for (const QString& label : kUnits)
        EXPECT_EQ(ui::text(w, label), unit) << label.toStdString();
    // The total's unit label is checked apart because it can differ from the row units: under I/SI
    // the rows read "HWSFU" and the total reads "GPM".
    EXPECT_EQ(ui::text(w, "Label11_17"), totalUnit);
    // Label11_15 keeps its single space under either method.
    EXPECT_EQ(ui::text(w, "Label11_15"), " ");
    for (const QString& name : kStorageOnly)
        EXPECT_EQ(shown(w, name), storage) << name.toStdString();
    for (const QString& name : kInstantOnly)
        EXPECT_EQ(shown(w, name), !storage) << name.toStdString();
}

// `rates` must hold at least kRates.size() entries, because it is indexed in step with kRates; the
// efficiency in Combo23 changes with the method too.
void expectRates(QWidget* w, const QStringList& rates, const QString& efficiency) {
    for (int i = 0; i < kRates.size(); ++i)
        EXPECT_EQ(ui::text(w, kRates[i]), rates[i]) << kRates[i].toStdString();
    EXPECT_EQ(ui::text(w, "Combo23"), efficiency);
}

} // namespace

// Before any switch, storage is selected but the unit labels still read "Gal/Hour" as laid out,
// not the "GPH" that a switch to storage writes.
TEST(HeaterWindow, FreshWindow) {
    auto* w = WindowRegistry::show<frmheater>();
    EXPECT_EQ(w->windowTitle(), "General Building Hot Water Loads");
    expectMethod(w, true, "Gal/Hour", "Gal/Hour");
    QStringList initial = kStorageRates;
    // Combo15 becomes "25" on a switch to storage and "3" on a switch to I/SI.
    initial[13] = "7.5"; // neither method's value until the first switch
    expectRates(w, initial, "80");
    // The expected blanks keep "" and " " apart, as the window sets them.
    expectTexts(w, {{"Text1", " "},
                    {"TEXT2_0", ""},
                    {"Text17", " "},
                    {"Text34", ""},
                    {"Text13_1", ""},
                    {"Text11_1", " "},
                    {"Text15_1", " "},
                    {"Text16", ""},
                    {"Text33", ""},
                    {"Text30", " "},
                    {"Text18_4", " "},
                    {"Text21", ""},
                    {"Text28", " "},
                    {"Text32", " "},
                    {"Text25", " "},
                    {"Combo20", "40"},
                    {"Combo11_0", "120"},
                    {"Combo14", "120"},
                    {"Combo21", "1.0"},
                    {"Combo22", "1.00"},
                    {"Label9_1", " General Domestic Water Heater "},
                    {"Option2", "Instantaneous/Semi-inst."},
                    {"cmdCalculate_4", "Calculate"},
                    {"Label17_4", "General Bldg.  Hot Water Energy Demand"}});
    // The fired-heater results are set to print and the electric ones are not.
    EXPECT_TRUE(ui::checked(w, "Check1"));
    EXPECT_FALSE(ui::checked(w, "Check2"));
    // Six items, with the duplicate "30" counted, and fifteen; this matches the layout test's
    // lists.
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo6")->count(), 6);
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo9")->count(), 15);
}

TEST(HeaterWindow, MethodSwitch) {
    auto* w = WindowRegistry::show<frmheater>();
    // Values are typed into one rate, the efficiency, a count, a user row, the total, the demand
    // factor and the date, so the test can tell what the switch overwrites from what it keeps.
    type(w, {{"Combo2", "9"},
             {"Combo23", "85"},
             {"Text15_1", "4"},
             {"Text1", "3"},
             {"Text13_1", "Sauna"},
             {"Text16", "120"},
             {"Combo22", "0.75"},
             {"Text22", "Jan 5"}});
    ui::click(w, "Option2");
    // Under I/SI the row units become "HWSFU" and the total becomes "GPM"; Combo2's typed "9"
    // becomes "1" and Combo23's "85" becomes "98".
    expectMethod(w, false, "HWSFU", "GPM");
    expectRates(w, kInstantRates, "98");
    // The switch touches no count, user row, total, other design value or project field.
    expectTexts(w, {{"Text15_1", "4"},
                    {"Text1", "3"},
                    {"Text13_1", "Sauna"},
                    {"Text16", "120"},
                    {"Combo22", "0.75"},
                    {"Text22", "Jan 5"}});

    // Without a rerun, the switch would have put "1.5" back into Combo3.
    ui::setText(w, "Combo3", "7");
    ui::click(w, "Option2"); // already selected: nothing runs, the edited rate stays
    EXPECT_EQ(ui::text(w, "Combo3"), "7");

    // Switching back rewrites every rate from kStorageRates, including Combo15 as "25", and sets
    // the units to "GPH", not the fresh window's "Gal/Hour".
    ui::click(w, "Option1");
    expectMethod(w, true, "GPH", "GPH");
    expectRates(w, kStorageRates, "80");
    EXPECT_EQ(ui::text(w, "Text15_1"), "4");
}

TEST(HeaterWindow, CalculateAndClear) {
    auto* w = WindowRegistry::show<frmheater>();
    type(w, {{"Text1", "10"},
             {"Text22", "Jan 5"},
             {"Text23", "School"},
             {"Text24", "P-7"},
             {"Text30", "WH-1"}});
    // Return in Text1 runs the calculation: 10 private lavs at Combo2's rate of 2 give 20 GPH; 20
    // x 8.34 x (120 - 40) / 0.80 = 16680 BTUH.
    QTest::keyClick(ui::child(w, "Text1"), Qt::Key_Return);
    expectTexts(w, {{"Text16", "20"},
                    {"Text31", "20"},
                    {"Text32", "20"},
                    {"Text18_4", "16680"},
                    {"Text28", "16680"},
                    {"Text18_7", "3.9"},
                    {"Text29", "3.9"},
                    {"Text19", "28"},
                    {"Text26", "28"},
                    {"Text33", ""}});

    // Clear blanks the counts, user rows, total and results but keeps the date, project name and
    // number, rates and design values; Text30, the heater label, is blanked as well.
    ui::click(w, "cmdClear_1");
    for (const char* blank :
         {"Text1",    "TEXT2_0",  "Text3",    "Text17",   "Text18_4", "Text28",   "Text18_7",
          "Text29",   "Text19",   "Text25",   "Text26",   "Text27",   "Text21",   "Text18_0",
          "Text20",   "Text18_1", "Text13_2", "Text14_1", "Text14_2", "Text15_0", "Text15_2",
          "Text15_3", "Text30",   "Text31",   "Text32",   "Text11_1", "Text12_2"})
        EXPECT_EQ(ui::text(w, blank), " ") << blank;
    for (const char* empty : {"Text16", "Text13_1", "Text15_1", "Text33", "Text34"})
        EXPECT_EQ(ui::text(w, empty), "") << empty;
    expectTexts(w, {{"Text22", "Jan 5"},
                    {"Text23", "School"},
                    {"Text24", "P-7"},
                    {"Combo2", "2"},
                    {"Combo20", "40"}});

    // Under I/SI with no flow given, only the fixture unit total changes.
    ui::click(w, "Option2");
    // 4 bathtubs at I/SI's 2.5 HWSFU each give the total of 10. With Text16 empty, the energy
    // boxes keep what they held, shown by the typed "old".
    type(w, {{"Text6", "4"}, {"Text18_4", "old"}});
    ui::click(w, "cmdCalculate_4");
    expectTexts(w, {{"Text33", "10"}, {"Text18_4", "old"}, {"Text28", " "}, {"Text16", ""}});
    // A typed flow is used at the next Calculate, and the hidden demand factor still applies.
    type(w, {{"Text16", "10"}});
    ui::click(w, "cmdCalculate_4");
    // 10 x 60 x 8.34 x 80 / 0.98 comes to 408489.8, and the box shows 408489; the storage-only
    // boxes Text19 and Text31 stay " ".
    expectTexts(w, {{"Text18_4", "408489"},
                    {"Text18_7", "117.2"},
                    {"Text19", " "},
                    {"Text31", " "},
                    {"Text16", "10"}});
}

TEST(HeaterWindow, HuntersLoop) {
    auto* w = WindowRegistry::show<frmheater>();
    ui::click(w, "Option2");
    // Under I/SI, Combo9 is 2 and Combo10 is 3, so 100 x 2 + 1 x 3 = 203.
    type(w, {{"Text9", "100"}, {"Text10", "1"}}); // 200 + 3 HWSFU
    ui::click(w, "cmdCalculate_4");
    EXPECT_EQ(ui::text(w, "Text33"), "203");

    // Get Hunters copies the HWSFU total into the curve window's Text1 and shows the window, which
    // opens with Option2 selected.
    ui::click(w, "Command6");
    auto* h = WindowRegistry::find<frmHunters>();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->windowTitle(), "Modified Hunter's Curve");
    EXPECT_TRUE(ui::checked(h, "Option2"));
    EXPECT_EQ(ui::text(h, "Text1"), "203");
    // The curve's Calculate gives 46 GPM for 203 units and also writes it into the heater's
    // Text16.
    ui::click(h, "Command1");
    EXPECT_EQ(ui::text(h, "TEXT2"), "46");
    EXPECT_EQ(ui::text(w, "Text16"), "46");

    // Offices and schools, kept through "Close Hunters" and the next "Get Hunters".
    ui::click(h, "Option3");
    // Closing only hides the window; the same instance returns with Option3 and the old result
    // "46" until the next calculation.
    ui::click(h, "Command2");
    EXPECT_FALSE(h->isVisible());
    ui::setText(w, "Text33", "301");
    ui::click(w, "Command6");
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(ui::text(h, "TEXT2"), "46");
    // Return in Text1 recalculates for offices and schools: 301 units give 29.5 GPM.
    QTest::keyClick(ui::child(h, "Text1"), Qt::Key_Return);
    EXPECT_EQ(ui::text(w, "Text16"), "29.5");
    ui::click(w, "cmdCalculate_4"); // 29.5 gpm x 60 x 8.34 x 80 / 0.98
    // 1205044.9 is shown as 1205044, with the fraction dropped, as in the 408489 case above.
    EXPECT_EQ(ui::text(w, "Text18_4"), "1205044");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());

    // Over the limit: the message, then the last row's flow all the same.
    ui::setText(h, "Text1", "3201");
    ui::click(h, "Command1");
    EXPECT_EQ(fakePlatform().messageTexts(),
              QStringList({"Number of fixture units exceeds the limits of this program!"}));
    EXPECT_EQ(ui::text(w, "Text16"), "110");

    // "Clear" in the heater, then "Get Hunters": an empty total asks for a calculation first.
    fakePlatform().reset();
    ui::click(w, "cmdClear_1");
    // After Clear, Text33 is "", so the curve receives an empty total and its Calculate shows the
    // message and writes nothing: TEXT2 keeps "110" and Text16 stays "".
    ui::click(w, "Command6");
    EXPECT_EQ(ui::text(h, "Text1"), "");
    ui::click(h, "Command1");
    EXPECT_EQ(fakePlatform().messageTexts(),
              QStringList({"You must calculate total HWFU's before pressing this button"}));
    EXPECT_EQ(ui::text(h, "TEXT2"), "110");
    EXPECT_EQ(ui::text(w, "Text16"), "");

    // A total that is not a number writes nothing; "Clear" zeroes the curve's boxes only.
    fakePlatform().reset();
    // A blank, a word or an exponent form is each rejected with no message, unlike the empty
    // total, and TEXT2 keeps "110".
    for (const char* bad : {" ", "abc", "1e5"}) {
        ui::setText(h, "Text1", bad);
        ui::click(h, "Command1");
        EXPECT_EQ(ui::text(h, "TEXT2"), "110") << bad;
    }
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    ui::setText(w, "Text16", "12");
    // The curve's own Clear sets both of its boxes to "0" and leaves the heater's Text16 and the
    // selected option alone.
    ui::click(h, "Command3");
    expectTexts(h, {{"Text1", "0"}, {"TEXT2", "0"}});
    EXPECT_EQ(ui::text(w, "Text16"), "12");
    EXPECT_TRUE(ui::checked(h, "Option3"));
}

// With no heater window open, the curve's Calculate creates one hidden and still writes 10 units'
// flow, "10", into its Text16.
TEST(HeaterWindow, HuntersCreatesAClosedHeaterHidden) {
    auto* h = WindowRegistry::show<frmHunters>();
    ui::setText(h, "Text1", "10");
    ui::click(h, "Command1");
    auto* w = WindowRegistry::find<frmheater>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ui::text(w, "Text16"), "10");
}

TEST(HeaterWindow, OtherWindowsHandValuesOver) {
    // The kitchen totals before the heater window was ever opened: it is created hidden and
    // holds them until the launcher shows it.
    auto* w = WindowRegistry::get<frmheater>();
    // Kitchen BTUH, kilowatts and storage gallons land in Text21, Text20 and Text25 while the
    // window stays hidden.
    w->takeKitchenTotals("5000", "1.5", "30");
    EXPECT_FALSE(w->isVisible());
    auto* launcher = WindowRegistry::show<frmTAMSU>();
    // Command21 must exist and be enabled, or the click below would prove nothing.
    ASSERT_TRUE(ui::child(launcher, "Command21") && ui::child(launcher, "Command21")->isEnabled());
    mouse::click(launcher, "Command21");
    EXPECT_TRUE(w->isVisible());
    expectTexts(w, {{"Text21", "5000"}, {"Text20", "1.5"}, {"Text25", "30"}});
    // The kitchen's results are read back as the program's own.
    for (const char* box : {"Text21", "Text20", "Text25"})
        EXPECT_TRUE(qnum::isProgramText(ui::child<QLineEdit>(w, box))) << box;

    // The fixture counts tool's 25 boxes, then I/SI selected as its click does.
    const QStringList sent = {"Text1",    "TEXT2_0",  "Text3",    "Text4",    "Text5",
                              "Text6",    "Text7",    "Text8",    "Text17",   "Text9",
                              "Text10",   "Text11_0", "Text12_0", "Text13_1", "Text11_1",
                              "Text14_1", "Text12_1", "Text13_2", "Text11_2", "Text14_2",
                              "Text12_2", "Text22",   "Text24",   "Text23",   "Text34"};
    frmheater::FixtureCounts counts;
    QString* const fields[] = {&counts.privateLavs,
                               &counts.publicLavs,
                               &counts.sinks,
                               &counts.comboLavs,
                               &counts.clothesWashers,
                               &counts.bathtubs,
                               &counts.mopReceptors,
                               &counts.serviceSinks,
                               &counts.whirlpools,
                               &counts.dishwashers,
                               &counts.scrubSinks,
                               &counts.privateShowers,
                               &counts.publicShowers,
                               &counts.userRows[0].name,
                               &counts.userRows[0].quantity,
                               &counts.userRows[1].name,
                               &counts.userRows[1].quantity,
                               &counts.userRows[2].name,
                               &counts.userRows[2].quantity,
                               &counts.userRows[3].name,
                               &counts.userRows[3].quantity,
                               &counts.date,
                               &counts.projectNumber,
                               &counts.projectName,
                               &counts.bathroomGroups};
    // The 25 pointers and 25 box names are paired by index, for example privateLavs to Text1 and
    // bathroomGroups to Text34; this assert stops the test before any misaligned value is written.
    ASSERT_EQ(std::size(fields), static_cast<std::size_t>(sent.size()));
    for (std::size_t i = 0; i < std::size(fields); ++i)
        *fields[i] = "v" + sent[static_cast<qsizetype>(i)];
    // Setting the method to Instantaneous makes takeFixtureCounts apply the same rate, efficiency,
    // unit and visibility changes as clicking Option2.
    counts.method = heater::HeaterMethod::Instantaneous;
    w->takeFixtureCounts(counts);
    for (const QString& box : sent)
        EXPECT_EQ(ui::text(w, box), "v" + box) << box.toStdString();
    expectRates(w, kInstantRates, "98");
    expectMethod(w, false, "HWSFU", "GPM");
    // Selecting the method that is already selected runs nothing.
    ui::setText(w, "Combo2", "6");
    // The second call carries the same method, so the rates are not rewritten and Combo2 keeps the
    // typed "6".
    w->takeFixtureCounts(counts);
    EXPECT_EQ(ui::text(w, "Combo2"), "6");
}

TEST(HeaterWindow, KitchenButtonShowsTheKitchenLoads) {
    auto* w = WindowRegistry::show<frmheater>();
    ui::click(w, "Command1");
    // The kitchen window is looked up by its class name as a string and must be visible after the
    // click.
    QWidget* kitchen = WindowRegistry::find("frmkitchen2");
    ASSERT_NE(kitchen, nullptr);
    EXPECT_TRUE(kitchen->isVisible());
}
