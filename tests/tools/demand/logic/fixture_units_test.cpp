// Fixture rows, unit totals, the building demand and the unit tables of the two modes.
#include "tools/demand/logic/fixture_units.h"

#include "logic/number_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace fixture;

namespace {

// Every row at quantity "0" with its units as the window opens.
std::vector<RowTexts> zeroRows() {
    // With quantity 0 in every row, the rows a case leaves alone add nothing to either total.
    return std::vector<RowTexts>(kFixtureRowCount, RowTexts{"0", "1", "1"});
}

// The caption must match exactly, so "Urinal " keeps its trailing space; an unknown caption
// records a failure but returns row 0 so the case still runs.
int rowIndex(const std::string& caption) {
    const auto rows = fixtureRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (caption == rows[i].caption) return static_cast<int>(i);
    ADD_FAILURE() << "no row " << caption;
    return 0;
}

} // namespace

// There are 46 rows, and each quantity box, unit box and optional name box must be used by one row
// only.
TEST(FixtureRows, EveryBoxBelongsToOneRow) {
    ASSERT_EQ(fixtureRows().size(), 46u);
    std::set<std::string> boxes;
    int userRows = 0;
    for (const FixtureRow& row : fixtureRows()) {
        for (const char* b : {row.quantity, row.unit1, row.unit2})
            EXPECT_TRUE(boxes.insert(b).second) << b;
        // Only user-named rows carry a name box; fixed rows leave it null, and 9 rows must have
        // one.
        if (row.nameBox) {
            ++userRows;
            EXPECT_TRUE(boxes.insert(row.nameBox).second) << row.nameBox;
        }
    }
    EXPECT_EQ(userRows, 9);
    // The TEXT2 array is used from index 0 to 72 without a gap.
    for (int i = 0; i <= 72; ++i)
        EXPECT_TRUE(boxes.count("TEXT2_" + std::to_string(i))) << i;
    // The mode tables write only unit boxes of the rows.
    std::set<std::string> units;
    // Every unit box of every row goes into one set, so that any box a mode table names can be
    // checked against it.
    for (const FixtureRow& row : fixtureRows()) {
        units.insert(row.unit1);
        units.insert(row.unit2);
    }
    for (const ModeUnits& m : modeUnits()) {
        EXPECT_TRUE(units.count(m.unit1)) << m.unit1;
        EXPECT_TRUE(units.count(m.unit2)) << m.unit2;
    }
}

// Supply is the sum of quantity times unit1 and drainage the sum of quantity times unit2, e.g.
// 10*5 + 4*2 = 58 and 10*4 + 4*1 = 44; with half and negative quantities 0.5*5 - 1*3 = -0.5 and
// 0.5*2 - 1*1 = 0; a blank box counts as 0, so " 2 " times " " adds nothing to supply while " 2 "
// times "2" adds 4 to drainage.
TEST(FixtureUnits, TotalsOfQuantityTimesUnits) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, RowTexts>> rows; // row caption -> its texts
        std::string supply, drainage;
    } cases[] = {
        {"nothing counted", {}, "0", "0"},
        {"tanks and lavatories",
         {{"Water Closet - Tank", {"10", "5", "4"}}, {"Lavatory - Public", {"4", "2", "1"}}},
         "58",
         "44"},
        {"double product shown at 15 digits",
         {{"Single Faucet Sink", {"3", "1.4", "2"}}},
         "4.2",
         "6"},
        {"user row counts like any other", {{"L2", {"2", "3", "1"}}}, "6", "2"},
        {"half and negative quantities",
         {{"Urinal ", {"0.5", "5", "2"}}, {"R5", {"-1", "3", "1"}}},
         "-0.5",
         "0"},
        {"blank boxes count as nothing",
         {{"Ice Maker", {"", "1", "1"}}, {"Coffee Urn", {" 2 ", " ", "2"}}},
         "0",
         "4"},
        {"sum of tenths in double",
         {{"L1", {"0.1", "1", "1"}}, {"R1", {"0.2", "1", "1"}}},
         "0.3",
         "0.3"},
    };
    // Each case starts again from all-zero rows and overwrites only the rows it names, so no case
    // leaks into the next.
    for (const Case& c : cases) {
        auto rows = zeroRows();
        for (const auto& [caption, texts] : c.rows)
            rows[rowIndex(caption)] = texts;
        const auto totals = unitTotals(rows);
        ASSERT_TRUE(totals) << c.name;
        EXPECT_EQ(num::text(totals->column1), c.supply) << c.name;
        EXPECT_EQ(num::text(totals->column2), c.drainage) << c.name;
    }
}

// Text that is not a number in any of the three boxes of a row makes the whole result empty;
// neither exponent form ("1e3") nor two numbers with a space ("4 4") is accepted.
TEST(FixtureUnits, TextThatIsNoNumberStopsTheTotals) {
    for (const RowTexts& bad :
         {RowTexts{"two", "1", "1"}, RowTexts{"1", "1e3", "1"}, RowTexts{"1", "1", "4 4"}}) {
        auto rows = zeroRows();
        rows[30] = bad;
        EXPECT_FALSE(unitTotals(rows)) << bad.quantity << "/" << bad.unit1 << "/" << bad.unit2;
    }
    auto rows = zeroRows();
    // 1e300 times 1e300 goes past the double range to infinity, and the totals are then refused
    // rather than returned.
    const std::string huge = "1" + std::string(300, '0');
    rows[0] = {huge, huge, "1"};
    EXPECT_FALSE(unitTotals(rows)) << "an infinite total";
}

// Four texts are summed in single precision, with blanks and surrounding spaces counting as 0 or
// as the plain number, e.g. 45.5 + 10 + 2.25 + 0 = 57.75, and 1234567 + 0.4 stays 1234567.
TEST(FixtureUnits, BuildingDemandInSinglePrecision) {
    struct Case {
        DemandTexts in;
        std::optional<std::string> total;
    } cases[] = {
        {{"45.5", "10", "2.25", "0"}, "57.75"},
        {{" 0", "0", "0", "0"}, "0"},
        {{"", "12", " ", "3"}, "15"},
        // Held in single: seven significant digits.
        {{"1234567", "0.4", "0", "0"}, "1234567"},
        {{"0.1", "0.2", "0", "0"}, "0.3"},
        {{"abc", "1", "1", "1"}, std::nullopt},
        {{"3e38", "0", "0", "0"}, std::nullopt},
        {{"300000000000000000000000000000000000000", "300000000000000000000000000000000000000", "0",
          "0"},
         std::nullopt},
    };
    for (const Case& c : cases) {
        const auto total = buildingDemand(c.in);
        // Presence is compared first so an expected failure is never dereferenced; two terms of
        // 3e38 would sum to 6e38, past the single range.
        ASSERT_EQ(total.has_value(), c.total.has_value()) << c.in.estimated;
        if (total) {
            EXPECT_EQ(num::textSingle(*total), *c.total) << c.in.estimated;
        }
    }
}

// Each mode writes 78 (box, text) pairs in a fixed order, 38 for column 1, 38 for column 2 and
// then the two "Bathroom Groups" boxes Text40 and Text41; the two modes differ only in the texts.
TEST(FixtureUnitModes, TablesWrittenInOrder) {
    const auto sfu = modeUnitWrites(UnitMode::SfuDfu);
    const auto hw = modeUnitWrites(UnitMode::HwCw);
    ASSERT_EQ(sfu.size(), 78u);
    ASSERT_EQ(hw.size(), 78u);
    // Column 1 of rows 1-38, column 2 of rows 1-38, then "Bathroom Groups".
    EXPECT_EQ(sfu[0], (std::pair<std::string, std::string>{"TEXT2_36", "5"}));
    EXPECT_EQ(sfu[37], (std::pair<std::string, std::string>{"TEXT2_71", "0"}));
    EXPECT_EQ(sfu[38], (std::pair<std::string, std::string>{"TEXT2_6", "4"}));
    EXPECT_EQ(sfu[76], (std::pair<std::string, std::string>{"Text40", "8"}));
    EXPECT_EQ(sfu[77], (std::pair<std::string, std::string>{"Text41", "5"}));
    EXPECT_EQ(hw[76], (std::pair<std::string, std::string>{"Text40", "6"}));
    EXPECT_EQ(hw[77], (std::pair<std::string, std::string>{"Text41", "3"}));

    // Returns the text of the first write to a box, or "(not written)" so that boxes absent from a
    // table compare as ordinary text.
    auto value = [](const auto& writes, const std::string& box) {
        for (const auto& [name, text] : writes)
            if (name == box) return text;
        return std::string("(not written)");
    };
    struct Cell {
        const char* box;
        const char* sfuDfu;
        const char* hwCw;
    } cells[] = {
        {"TEXT2_37", "8", "8"},
        {"TEXT2_5", "4", "0"},
        {"Text3_6", "6", "0"},
        {"TEXT2_47", "2", "0"},
        {"TEXT2_49", "2", "2"},
        {"Text3_1", "1", "0.5"},
        {"Text3_8", "1", "0"},
        {"Text3_60", "1.5", "1"},
        {"TEXT2_48", "6", "5"},
        {"TEXT2_68", "0", "0"},
        {"TEXT2_72", "0", "0"},
        {"Text3_56", "10", "5"},
        {"Text3_14", "3", "8"},
        {"TEXT2_51", "2.5", "1.5"},
        {"TEXT2_52", "2", "2.5"},
        {"Text21", "(not written)", "(not written)"},
        {"Text45", "(not written)", "(not written)"},
    };
    // Text21 and Text45 appear in neither table, so changing the mode must leave them as they are.
    for (const Cell& c : cells) {
        EXPECT_EQ(value(sfu, c.box), c.sfuDfu) << c.box;
        EXPECT_EQ(value(hw, c.box), c.hwCw) << c.box;
    }
}
