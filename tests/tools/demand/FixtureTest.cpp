// The project fixture counts window as a user drives it: totals, Clear, the two unit modes,
// the demand estimate buttons and the four transfers.
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/WidgetHelpers.h"
#include "tools/demand/frmFixture.h"
#include "tools/demand/logic/fixture_units.h"
#include "tools/heaters/frmheater.h"
#include "tools/heaters/frmkitchen2.h"
#include "tools/pumps_fire/Street2.h"
#include "tools/pumps_fire/frmBooster3.h"
#include "wayin/frmTAMSU.h"

#include <QTest>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using ui::expectTexts;
using ui::shown;
using ui::Texts;
using ui::type;

// Drives the project fixture counts window the way a user would. The tests cover its start texts,
// Calculate, Clear, the switch between the SFU/DFU mode (Option1) and the HW/CW mode (Option2),
// the two demand estimate buttons, opening it from the launcher, and sending its values into the
// street pressure, booster pump, general water heater and kitchen water heater windows. expectMode
// checks both radio buttons, which controls each mode shows or hides, and the unit column
// captions. Windows come from WindowRegistry, and destroyAll between cases makes the next show()
// build a fresh window. everyQuantity fills each fixture row's quantity box with a distinct value.
const QStringList kSfuDfuOnly = {"Command3", "Command4", "Frame2_0"};
const QStringList kHwCwOnly = {"Text13", "Text14", "Label35", "Label36"};

// The SFU/DFU-only controls must be shown exactly when sfuDfu is true, and the HW/CW-only controls
// exactly when it is false. Command7 and Command8 are shown in both modes.
void expectMode(QWidget* w, bool sfuDfu) {
    EXPECT_EQ(ui::checked(w, "Option1"), sfuDfu);
    EXPECT_EQ(ui::checked(w, "Option2"), !sfuDfu);
    for (const QString& name : kSfuDfuOnly)
        EXPECT_EQ(shown(w, name), sfuDfu) << name.toStdString();
    for (const QString& name : kHwCwOnly)
        EXPECT_EQ(shown(w, name), !sfuDfu) << name.toStdString();
    EXPECT_TRUE(shown(w, "Command7"));
    EXPECT_TRUE(shown(w, "Command8"));
    const QString column1 = sfuDfu ? "SFU" : "CW";
    const QString column2 = sfuDfu ? "DFU" : "HW";
    expectTexts(w, {{"Label29_0", "Qty."},
                    {"Label29_1", "Qty."},
                    {"Label29_2", column1},
                    {"Label29_3", column1},
                    {"Label29_4", column2},
                    {"Label29_5", column2}});
}

// A quantity in every row, so that a mode switch can be seen to leave them alone.
Texts everyQuantity() {
    Texts texts;
    // Counting from 1 gives each row a different quantity, and none equals the fresh "0", so a
    // reset or swap of a row would be visible.
    int n = 1;
    for (const fixture::FixtureRow& row : fixture::fixtureRows())
        texts.emplace_back(row.quantity, QString::number(n++));
    return texts;
}

} // namespace

TEST(FixtureWindow, OpensWithItsLayoutTexts) {
    auto* w = WindowRegistry::show<frmFixture>();
    EXPECT_EQ(w->objectName(), "frmFixture");
    EXPECT_EQ(w->windowTitle(), "Project Fixture Counts");
    expectMode(w, true);
    expectTexts(w, {{"Label30", "  Project Water/Drainage Loads"},
                    {"Text4", ""},
                    {"Text5", ""},
                    {"Text6", ""},
                    {"Text1_2", " "},
                    {"Text1_0", " 0"},
                    {"Text9", "0"},
                    {"Text10", "0"},
                    {"Text11", "0"},
                    {"Text12", " "},
                    {"Text1_1", " "},
                    {"Text13", ""},
                    {"Text14", ""},
                    {"Text7", ""},
                    {"Text43", ""},
                    // Start texts that differ from the SFU/DFU table.
                    {"TEXT2_37", "6"},
                    {"TEXT2_5", "3"},
                    {"Text3_6", "4"},
                    {"TEXT2_48", " 6"},
                    {"Text3_68", "2.25"},
                    {"Text40", "8"},
                    {"Text45", "0"},
                    {"Command3", "Send Flow Info. to Street Pressure Analylsis Form"},
                    {"Option1", "SFU's/DFU'S"},
                    {"Option2", "HW/CW SFU'S"}});
    // Every fixture row's quantity box starts at "0".
    for (const fixture::FixtureRow& row : fixture::fixtureRows())
        EXPECT_EQ(ui::text(w, row.quantity), "0") << row.caption;
}

TEST(FixtureWindow, CalculateTotalsUnitsAndDemand) {
    struct Case {
        const char* name;
        Texts typed;
        QString supply, drainage, demand;
    } cases[] = {
        {"fresh window", {}, "0", "0", "0"},
        {"tanks and lavatories", {{"TEXT2_20", "10"}, {"TEXT2_18", "4"}}, "58", "44", "0"},
        {"single faucet sinks at 1.4", {{"TEXT2_17", "3"}}, "4.2", "6", "0"},
        {"user row L2 without a name",
         {{"Text15", "2"}, {"Text21", "3"}, {"Text24", "1"}},
         "6",
         "2",
         "0"},
        {"half and negative quantities",
         {{"Text3_45", "0.5"}, {"TEXT2_18", "-1"}},
         "0.5",
         "0",
         "0"},
        {"further demands",
         {{"Text1_0", "45.5"}, {"Text9", "10"}, {"Text10", "2.25"}, {"Text11", "0"}},
         "0",
         "0",
         "57.75"},
    };
    for (const Case& c : cases) {
        WindowRegistry::destroyAll();
        auto* w = WindowRegistry::show<frmFixture>();
        type(w, c.typed);
        QTest::keyClick(ui::child(w, "Text9"), Qt::Key_Return); // Enter presses "Calculate"
        // In the SFU/DFU mode, the HW/CW boxes Text13 and Text14 receive the same totals as
        // Text1_2 and Text1_1.
        expectTexts(w, {{"Text1_2", c.supply},
                        {"Text13", c.supply},
                        {"Text1_1", c.drainage},
                        {"Text14", c.drainage},
                        {"Text12", c.demand}});
        EXPECT_TRUE(fakePlatform().messages.isEmpty()) << c.name;
    }
}

TEST(FixtureWindow, CalculateSkipsAStepThatCannotRead) {
    auto* w = WindowRegistry::show<frmFixture>();
    type(w, {{"TEXT2_20", "2"}, {"Text9", "5"}});
    ui::click(w, "cmdCalculate_4");
    // Two TEXT2_20 at 5 units give a supply of 10. Text1_0 starts at " 0", so the demand is
    // Text9's 5 alone.
    expectTexts(w, {{"Text1_2", "10"}, {"Text12", "5"}});
    // A quantity that is no number keeps the four unit totals; the demand still adds up.
    type(w, {{"TEXT2_20", "two"}, {"Text9", "7"}});
    ui::click(w, "cmdCalculate_4");
    expectTexts(w, {{"Text1_2", "10"}, {"Text1_1", "8"}, {"Text13", "10"}, {"Text12", "7"}});
    // And a demand that is no number keeps the building demand.
    type(w, {{"TEXT2_20", "1"}, {"Text10", "x"}});
    ui::click(w, "cmdCalculate_4");
    // One TEXT2_20 gives a supply of 5.
    expectTexts(w, {{"Text1_2", "5"}, {"Text12", "7"}});
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST(FixtureWindow, ClearResetsQuantitiesDemandsAndResults) {
    auto* w = WindowRegistry::show<frmFixture>();
    Texts typed = everyQuantity();
    typed.insert(typed.end(), {{"Text4", "1/2/03"},
                               {"Text5", "Clinic"},
                               {"Text6", "42"},
                               {"Text18", "Bidet"},
                               {"Text21", "3"},
                               {"Text44", "7"},
                               {"Text45", "8"},
                               {"TEXT2_36", "9"},
                               {"Text1_0", "40"},
                               {"Text9", "1"}});
    type(w, typed);
    ui::click(w, "cmdCalculate_4");
    // Switching to the HW/CW mode before Clear lets the test show that Clear keeps the mode.
    ui::click(w, "Option2");
    ui::click(w, "cmdClear_1");
    for (const fixture::FixtureRow& row : fixture::fixtureRows())
        EXPECT_EQ(ui::text(w, row.quantity), "0") << row.caption;
    // Clear puts 0 into the quantities and demand inputs, and a single space into the results and
    // the Text4, Text5 and Text6 boxes. The user row's caption Text18 and its unit Text21 are
    // kept.
    expectTexts(w, {{"Text1_0", "0"},
                    {"Text9", "0"},
                    {"Text10", "0"},
                    {"Text11", "0"},
                    {"Text12", " "},
                    {"Text1_1", " "},
                    {"Text1_2", " "},
                    {"Text4", " "},
                    {"Text5", " "},
                    {"Text6", " "},
                    {"Text13", " "},
                    {"Text14", " "},
                    {"Text44", "0"},
                    {"Text45", "0"},
                    {"Text18", "Bidet"},
                    {"Text21", "3"},
                    {"TEXT2_36", "5"}});
    expectMode(w, false); // the mode stays
    // With every quantity and demand at 0, Calculate writes 0 into all five results.
    ui::click(w, "cmdCalculate_4");
    expectTexts(
        w, {{"Text1_2", "0"}, {"Text1_1", "0"}, {"Text13", "0"}, {"Text14", "0"}, {"Text12", "0"}});
}

TEST(FixtureWindow, UnitModesRewriteTheUnitTable) {
    auto* w = WindowRegistry::show<frmFixture>();
    const Texts quantities = everyQuantity();
    type(w, quantities);
    type(w, {{"Text7", "Sink L1"},
             {"Text18", "Bidet"},
             {"Text21", "7"},
             {"Text24", "6"},
             {"TEXT2_36", "9"},
             {"TEXT2_68", "4"},
             {"Text1_0", "33"},
             {"Text12", "50"}});

    // The switch to the HW/CW mode keeps every quantity, caption, the user row's units and the
    // demand input. It rewrites the unit boxes, for example TEXT2_36 from 9 to 5 and TEXT2_68 from
    // 4 to 0, and it blanks Text13 and Text14.
    ui::click(w, "Option2");
    expectMode(w, false);
    expectTexts(w, quantities);
    expectTexts(w, {{"Text7", "Sink L1"},
                    {"Text18", "Bidet"},
                    {"Text21", "7"},
                    {"Text24", "6"},
                    {"TEXT2_36", "5"},
                    {"TEXT2_68", "0"},
                    {"TEXT2_47", "0"},
                    {"TEXT2_49", "2"},
                    {"Text3_1", "0.5"},
                    {"Text3_8", "0"},
                    {"Text40", "6"},
                    {"Text41", "3"},
                    {"Text13", " "},
                    {"Text14", " "},
                    {"Text1_0", "33"}});
    // Totals of the cold and hot columns; the hidden results are written too.
    WindowRegistry::destroyAll();
    w = WindowRegistry::show<frmFixture>();
    ui::click(w, "Option2");
    type(w, {{"TEXT2_18", "4"}, {"TEXT2_12", "2"}});
    ui::click(w, "cmdCalculate_4");
    expectTexts(
        w,
        {{"Text13", "6"}, {"Text14", "10"}, {"Text1_2", "6"}, {"Text1_1", "10"}, {"Text12", "0"}});

    // Switching back empties Text1_2 and Text1_1 but leaves Text13 at 6, and it writes the SFU/DFU
    // unit values such as TEXT2_37 = 8.
    ui::click(w, "Option1");
    expectMode(w, true);
    expectTexts(w, {{"Text1_2", ""},
                    {"Text1_1", ""},
                    {"Text13", "6"},
                    {"Text12", "0"},
                    {"TEXT2_37", "8"},
                    {"TEXT2_5", "4"},
                    {"TEXT2_48", "6"}});
    // The empty supply total reads as 0 for the estimate.
    ui::click(w, "Command5");
    EXPECT_EQ(ui::text(w, "Text1_0"), "0");
}

TEST(FixtureWindow, DemandEstimateButtons) {
    struct Case {
        QString total, before, flushValve, flushTank;
        bool limit;
    } cases[] = {
        {"5", "x", "27", "3.5", false},      {"876", "x", "220", "208", false},
        {"10000", "x", "769", "769", false}, {" ", "x", "0", "0", false},
        {"-3", "x", "", "", false},          {"10000.5", "x", "x", "x", true},
    };
    // Text1_0 starts as "x", so an estimate that writes nothing shows up as "x". A blank total
    // gives 0, "-3" gives an empty text, and 10000.5 leaves "x" and shows the limit message once
    // per button. Neither button changes Text1_2 or Text12.
    for (const Case& c : cases) {
        fakePlatform().reset();
        WindowRegistry::destroyAll();
        auto* w = WindowRegistry::show<frmFixture>();
        type(w, {{"Text1_2", c.total}, {"Text1_0", c.before}, {"Text12", "12"}});
        ui::click(w, "Command5");
        EXPECT_EQ(ui::text(w, "Text1_0"), c.flushValve) << c.total.toStdString();
        ui::click(w, "Command6");
        EXPECT_EQ(ui::text(w, "Text1_0"), c.flushTank) << c.total.toStdString();
        expectTexts(w, {{"Text1_2", c.total}, {"Text12", "12"}});
        const QStringList expected =
            c.limit ? QStringList{"Number of fixture units exceeds the limits of this program!",
                                  "Number of fixture units exceeds the limits of this program!"}
                    : QStringList{};
        EXPECT_EQ(fakePlatform().messageTexts(), expected) << c.total.toStdString();
    }
}

TEST(FixtureWindow, ShownFromTheLauncher) {
    auto& fake = fakePlatform();
    auto* launcher = WindowRegistry::show<frmTAMSU>();
    ASSERT_TRUE(ui::child<QWidget>(launcher, "Command6")->isEnabled());
    // The launcher's Command6 creates and shows the fixture window without any message.
    ui::click(launcher, "Command6");
    auto* w = WindowRegistry::find<frmFixture>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(fake.messages.isEmpty());
}

// ---------------------------------------------------------------- transfers

TEST(FixtureTransfers, DemandIntoStreetPressureAndBoosterPump) {
    auto* w = WindowRegistry::show<frmFixture>();
    // Before the first "Calculate" the demand is a single space; the street window does not
    // exist yet and is created with its own start texts.
    ui::click(w, "Command3");
    auto* street = WindowRegistry::find<Street2>();
    ASSERT_NE(street, nullptr);
    EXPECT_TRUE(street->isVisible());
    // The street window receives the single-space demand in its Text5, while its Text7 keeps its
    // own start text "0".
    expectTexts(street, {{"Text5", " "}, {"Text7", "0"}});

    // A booster window that is open keeps its other inputs.
    auto* booster = WindowRegistry::show<frmBooster3>();
    type(booster, {{"Text5", "65"}});
    // Calculating turns the typed demands into a building demand of 45.5 + 10 + 2.25 = 57.75 in
    // Text12.
    type(w, {{"Text1_0", "45.5"}, {"Text9", "10"}, {"Text10", "2.25"}});
    ui::click(w, "cmdCalculate_4");
    // "F.V." changes the estimate but not the building demand that goes across.
    type(w, {{"Text1_2", "100"}});
    ui::click(w, "Command5");
    // Command4 copies Text12 into the booster's Text4. The booster's typed Text5 value of 65 is
    // left alone.
    ui::click(w, "Command4");
    expectTexts(booster, {{"Text4", "57.75"}, {"Text5", "65"}});
    EXPECT_TRUE(booster->isVisible());
    // The second Command3 writes into the existing street window that find() returned earlier.
    ui::click(w, "Command3");
    EXPECT_EQ(ui::text(street, "Text5"), "57.75");
    EXPECT_EQ(ui::text(w, "Text1_0"), "67.5"); // 100 units: above 90, not above 100
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

namespace {

// Distinct texts in every box that the heater transfer reads.
const Texts kHeaterSources = {
    {"Text3_46", "1"},  {"TEXT2_18", "2"},   {"TEXT2_17", "3"},  {"TEXT2_58", "4"},
    {"Text3_50", "5"},  {"TEXT2_42", "6"},   {"TEXT2_21", "7"},  {"Text3_43", "8"},
    {"TEXT2_14", "9"},  {"TEXT2_12", "10"},  {"TEXT2_15", "11"}, {"TEXT2_27", "12"},
    {"TEXT2_16", "13"}, {"Text7", "Bidet"},  {"TEXT2_67", "14"}, {"Text18", ""},
    {"Text15", "15"},   {"Text19", "Spa"},   {"Text16", " "},    {"Text20", "Tub"},
    {"Text17", "17"},   {"Text4", "1/2/03"}, {"Text6", "P-42"},  {"Text5", "Clinic"},
    {"Text39", "18"}};
// Each target pairs with the source at the same position: Text3_46 goes to the heater's Text1, and
// Text39 goes to Text34. Blank sources ("" from Text18, " " from Text16) are copied as they are.
const Texts kHeaterTargets = {
    {"Text1", "1"},     {"TEXT2_0", "2"},      {"Text3", "3"},     {"Text4", "4"},
    {"Text5", "5"},     {"Text6", "6"},        {"Text7", "7"},     {"Text8", "8"},
    {"Text17", "9"},    {"Text9", "10"},       {"Text10", "11"},   {"Text11_0", "12"},
    {"Text12_0", "13"}, {"Text13_1", "Bidet"}, {"Text11_1", "14"}, {"Text14_1", ""},
    {"Text12_1", "15"}, {"Text13_2", "Spa"},   {"Text11_2", " "},  {"Text14_2", "Tub"},
    {"Text12_2", "17"}, {"Text22", "1/2/03"},  {"Text24", "P-42"}, {"Text23", "Clinic"},
    {"Text34", "18"}};

} // namespace

TEST(FixtureTransfers, CountsIntoTheGeneralWaterHeater) {
    auto* w = WindowRegistry::show<frmFixture>();
    type(w, kHeaterSources);
    // Text8 and Text42 are not heater sources. The heater's Text8 still reads 8, which comes from
    // Text3_43.
    type(w, {{"Text8", "never sent"}, {"Text42", "99"}});

    // HW/CW units: a heater created now, in "Storage", switches to the instantaneous method.
    ui::click(w, "Option2");
    ui::click(w, "Command7");
    auto* heater = WindowRegistry::find<frmheater>();
    ASSERT_NE(heater, nullptr);
    EXPECT_TRUE(heater->isVisible());
    expectTexts(heater, kHeaterTargets);
    // The heater created by this transfer ends up in its instantaneous method (Option2), with its
    // combos at 1, 3 and 98.
    EXPECT_TRUE(ui::checked(heater, "Option2"));
    expectTexts(heater, {{"Combo2", "1"}, {"Combo15", "3"}, {"Combo23", "98"}});

    // SFU/DFU units switch it back to "Storage" with its rates; the user's other inputs stay.
    type(heater, {{"Text15_1", "4.5"}, {"Text30", "WH-1"}});
    ui::click(w, "Option1");
    // Changing a single source to 21 shows that the second transfer updates the same heater
    // window.
    type(w, {{"Text3_46", "21"}});
    ui::click(w, "Command7");
    EXPECT_TRUE(ui::checked(heater, "Option1"));
    // The values typed in the heater (Text15_1, Text30) stay, and Text11_1 keeps the 14 from
    // TEXT2_67.
    expectTexts(heater, {{"Text1", "21"},
                         {"Combo2", "2"},
                         {"Combo15", "25"},
                         {"Combo23", "80"},
                         {"Text15_1", "4.5"},
                         {"Text30", "WH-1"},
                         {"Text11_1", "14"}});
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST(FixtureTransfers, CountsIntoTheKitchenWaterHeater) {
    // The sources pair by position with the 20 targets. The last two, Text42 and Text43, have no
    // target.
    const Texts sources = {
        {"TEXT2_24", "1"},   {"Text3_39", "2"},       {"Text3_47", "3"},  {"TEXT2_56", "4"},
        {"Text3_40", "5"},   {"Text3_28", "6"},       {"TEXT2_29", "7"},  {"Text3_41", "8"},
        {"Text3_38", "9"},   {"TEXT2_70", "10"},      {"Text8", ""},      {"Text27", "11"},
        {"Text30", "Wok"},   {"Text28", "12"},        {"Text31", "Tilt"}, {"Text29", "13"},
        {"Text32", "Steam"}, {"Text4", "1/2/03"},     {"Text6", "P-42"},  {"Text5", "Cafe"},
        {"Text42", "99"},    {"Text43", "never sent"}};
    const Texts targets = {
        {"Text1", "1"},        {"Text4", "2"},       {"Text5", "3"},       {"Text6", "4"},
        {"Text8", "5"},        {"Text17", "6"},      {"Text9", "7"},       {"Text10", "8"},
        {"Text11_0", "9"},     {"Text11_1", "10"},   {"Text13_1", ""},     {"Text12_1", "11"},
        {"Text14_1", "Wok"},   {"Text11_2", "12"},   {"Text13_2", "Tilt"}, {"Text12_2", "13"},
        {"Text14_2", "Steam"}, {"Text20", "1/2/03"}, {"Text22", "P-42"},   {"Text21", "Cafe"}};

    // An open kitchen window in the instantaneous method keeps its method and other inputs.
    auto* kitchen = WindowRegistry::show<frmkitchen2>();
    ui::click(kitchen, "Option2");
    // The typed Text13_1 is later overwritten by the fixture's blank Text8, while Text15_1 and
    // TEXT2 are not targets and must keep their values.
    type(kitchen, {{"Text13_1", "typed"}, {"Text15_1", "3.5"}, {"TEXT2", "5"}});
    auto* w = WindowRegistry::show<frmFixture>();
    type(w, sources);
    ui::click(w, "Command8");
    expectTexts(kitchen, targets);
    EXPECT_TRUE(ui::checked(kitchen, "Option2"));
    expectTexts(kitchen, {{"Text15_1", "3.5"}, {"TEXT2", "5"}});
    EXPECT_TRUE(kitchen->isVisible());

    // Closed with its close box, it reopens with its start texts plus the transferred boxes.
    kitchen->close();
    // This flushes the deferred deletions left by close(), after which the registry has no kitchen
    // window, as the next line checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(WindowRegistry::find<frmkitchen2>(), nullptr);
    ui::click(w, "Command8");
    kitchen = WindowRegistry::find<frmkitchen2>();
    ASSERT_NE(kitchen, nullptr);
    expectTexts(kitchen, targets);
    // The recreated kitchen window keeps its own start texts in the boxes that are not transfer
    // targets, and starts in Option1.
    expectTexts(kitchen, {{"Text15_1", " "}, {"TEXT2", ""}});
    EXPECT_TRUE(ui::checked(kitchen, "Option1"));
}
