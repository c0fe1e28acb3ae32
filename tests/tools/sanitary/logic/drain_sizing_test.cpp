/*
 * Tests drain section sizing, which turns typed text (plumbing code, slope, new fixture units,
 * running total, section and counter) into a pipe size, a percent loaded, an over-the-top flag,
 * slope messages and a result record. chooseTable picks a capacity table from the code, the slope
 * and the reduced flag, and lookup finds the first row whose capacity holds the total. ratioSingle
 * narrows the load ratio to single precision before percentLoaded scales it, so percents come out
 * cut rather than rounded. tabulationStep then turns a result into six cells and advances the row
 * counter, and is fed the record sizeSection returns.
 */
#include "tools/sanitary/logic/drain_sizing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace drain;

namespace {

// Section "1", counter "0" and a running total of "0" are the defaults, so in most cases the size
// and percent follow from the new units alone.
DrainSizingInput input(const std::string& code, Slope slope, const std::string& units,
                       const std::string& runningTotal = "0", bool flag = false) {
    DrainSizingInput in;
    in.codeText = code;
    in.slope = slope;
    in.reducedFlag = flag;
    in.sectionText = "1";
    in.newUnitsText = units;
    in.runningTotalText = runningTotal;
    in.counterText = "0";
    return in;
}

// size and percent hold the exact texts sizeSection gives, so the cut to two decimals is checked
// too: 27.77 and 69.99, not 27.78 and 70.
struct SizeCase {
    const char* code;
    Slope slope;
    bool flag;
    const char* units;
    const char* size;
    const char* percent;
    bool overTop;
};

class DrainSizeCases : public ::testing::TestWithParam<SizeCase> {};

// With a running total of "0", the total equals the new units; a blank " " counts as zero and
// takes the smallest row at 0 percent.
TEST_P(DrainSizeCases, SizeAndPercent) {
    const SizeCase& c = GetParam();
    DrainSizingOutput out = sizeSection(input(c.code, c.slope, c.units, "0", c.flag));
    EXPECT_EQ(out.sizeText, c.size);
    EXPECT_EQ(out.percentText, c.percent);
    EXPECT_EQ(out.overTop, c.overTop);
}

// Past the last row the size stays on it and the percent is allowed over 100, as 8000 at 1/16
// gives 114.28. "National Std" without the dot sizes as International: 3000 against the 12 in.
// capacity of 3900 gives 76.92. "National Std." with the dot uses the 2900 row, so the same 3000
// moves up to 15 in. Uniform at no slope takes the reduced table, whose first row is 0.8, so 0.5 /
// 0.8 gives 62.5.
INSTANTIATE_TEST_SUITE_P(
    ByCodeAndSlope, DrainSizeCases,
    ::testing::Values(
        // International
        SizeCase{"International", Slope::S1_8, false, " ", "3", "0", false},
        SizeCase{"International", Slope::S1_8, false, "10", "3", "27.77", false},
        SizeCase{"International", Slope::S1_8, false, "126", "4", "69.99", false},
        SizeCase{"International", Slope::S1_4, false, "21", "2", "100", false},
        SizeCase{"International", Slope::S1_4, false, "21.5", "2.5", "89.58", false},
        SizeCase{"International", Slope::S1_4, false, "336", "5", "69.99", false},
        SizeCase{"International", Slope::S1_4, false, "0.5", "1.25", "50", false},
        SizeCase{"International", Slope::S1_4, false, "10000", "15", "100", false},
        SizeCase{"International", Slope::S1_4, false, "10000.5", "15", "100", true},
        SizeCase{"International", Slope::S1_16, false, "8000", "15", "114.28", true},
        SizeCase{"International", Slope::S1_2, false, "1.5", "1.5", "50", false},
        SizeCase{"International", Slope::None, false, "100", "8", "7.14", false},
        // Every other code text sizes as International, the word Uniform in lower case too.
        SizeCase{"Standard", Slope::S1_16, false, "3900", "12", "100", false},
        SizeCase{"BOCA", Slope::S1_4, false, "21.5", "2.5", "89.58", false},
        SizeCase{"uniform", Slope::S1_4, false, "21.5", "2.5", "89.58", false},
        SizeCase{"National Std", Slope::S1_16, false, "3000", "12", "76.92", false},
        SizeCase{"", Slope::S1_8, false, "10", "3", "27.77", false},
        // Uniform
        SizeCase{"Uniform", Slope::S1_4, false, "100", "4", "46.29", false},
        SizeCase{"Uniform", Slope::S1_4, false, "9000", "12", "109.75", true},
        SizeCase{"Uniform", Slope::S1_8, false, "100", "4", "58.13", false},
        SizeCase{"Uniform", Slope::S1_4, true, "100", "4", "58.13", false},
        SizeCase{"Uniform", Slope::None, false, "0.5", "1.5", "62.5", false},
        SizeCase{"Uniform", Slope::S1_2, false, "0.8", "1.5", "100", false},
        SizeCase{"Uniform", Slope::S1_16, false, "0.9", "2", "15", false},
        // National Standard
        SizeCase{"National Std.", Slope::S1_2, false, "3000", "10", "71.42", false},
        SizeCase{"National Std.", Slope::S1_2, false, "7000", "15", "58.33", false},
        SizeCase{"National Std.", Slope::S1_16, false, "2900", "12", "100", false},
        SizeCase{"National Std.", Slope::S1_16, false, "3000", "15", "42.85", false},
        SizeCase{"National Std.", Slope::None, false, "3000", "15", "42.85", false},
        SizeCase{"National Std.", Slope::S1_8, false, "150", "4", "83.33", false},
        SizeCase{"National Std.", Slope::S1_4, false, "22", "3", "52.38", false}));

// The Uniform rules: which messages show, in which order, and when the flag is set.
struct UniformCase {
    // The messages are expected in this exact order.
    Slope slope;
    bool flag;
    std::vector<std::string> messages;
    // Whether the choice asks the caller to set the reduced flag.
    bool setsFlag;
    // Compared by address, so chooseTable must hand back the very objects the table accessors
    // return.
    const DrainSizingTable* table;
};

// In these cases only 1/4 with the flag clear uses the quarter table. At 1/8 the message shows and
// the flag is asked for once, and with the flag set nothing shows. The 1/16 message shows whatever
// the flag, and the 1/2 message shows only while the flag is clear.
TEST(DrainUniform, MessagesFlagAndTable) {
    const auto* reduced = &uniformReducedTable();
    const auto* quarter = &uniformQuarterTable();
    const UniformCase cases[] = {
        {Slope::S1_16, false, {kMsgUniform116}, false, reduced},
        {Slope::S1_16, true, {kMsgUniform116}, false, reduced},
        {Slope::S1_8, false, {kMsgUniform18}, true, reduced},
        {Slope::S1_8, true, {}, false, reduced},
        {Slope::S1_4, false, {}, false, quarter},
        {Slope::S1_4, true, {}, false, reduced},
        {Slope::S1_2, false, {kMsgUniform12}, false, reduced},
        {Slope::S1_2, true, {}, false, reduced},
        {Slope::None, false, {}, false, reduced},
        {Slope::None, true, {}, false, reduced},
    };
    for (const UniformCase& c : cases) {
        SCOPED_TRACE(slopeText(c.slope) + (c.flag ? " flag set" : " flag clear"));
        TableChoice choice = chooseTable("Uniform", c.slope, c.flag);
        EXPECT_EQ(choice.messages, c.messages);
        EXPECT_EQ(choice.setReducedFlag, c.setsFlag);
        EXPECT_EQ(choice.table, c.table);
    }
    // The flag means nothing under the other codes.
    EXPECT_EQ(chooseTable("International", Slope::S1_4, true).table,
              &internationalTable(Slope::S1_4));
    EXPECT_TRUE(chooseTable("National Std.", Slope::S1_8, true).messages.empty());
}

// The slope message and the over-top case appear together. 7000 is past the last reduced capacity
// of 6560, so the size stays at 12 in. and 106.70 prints without its trailing zero.
TEST(DrainUniform, SlopeMessageThenLimitMessage) {
    DrainSizingOutput out = sizeSection(input("Uniform", Slope::S1_8, "7000"));
    EXPECT_EQ(out.slopeMessages, std::vector<std::string>{kMsgUniform18});
    EXPECT_TRUE(out.setReducedFlag);
    EXPECT_TRUE(out.overTop);
    EXPECT_EQ(out.sizeText, "12");
    EXPECT_EQ(out.percentText, "106.7"); // 7000 / 6560
}

// Every row of every table: its capacity takes that row at 100 %, a little more takes the
// next row, and a little more than the last capacity is over the top on the last row.
TEST(DrainTables, EveryBracketEdge) {
    // Ten tables: the two Uniform ones plus International and National Standard at each of the
    // four slopes.
    std::vector<const DrainSizingTable*> tables = {&uniformQuarterTable(), &uniformReducedTable()};
    for (Slope s : {Slope::S1_16, Slope::S1_8, Slope::S1_4, Slope::S1_2}) {
        tables.push_back(&internationalTable(s));
        tables.push_back(&nationalStdTable(s));
    }
    for (const DrainSizingTable* t : tables) {
        SCOPED_TRACE(t->name);
        ASSERT_FALSE(t->rows.empty());
        for (std::size_t i = 0; i < t->rows.size(); ++i) {
            const DrainRow& row = t->rows[i];
            // A total equal to a row's capacity stays in that row, so the bound is inclusive;
            // 0.001 more moves to the next row, or past the last one sets overTop.
            Lookup at = lookup(*t, row.capacity);
            EXPECT_EQ(at.size, row.size);
            EXPECT_FALSE(at.overTop);
            // An exact capacity must give exactly 100.0f, with no loss from the single-precision
            // step.
            EXPECT_EQ(percentLoaded(*ratioSingle(row.capacity, at.capacity)), 100.0f);
            Lookup above = lookup(*t, row.capacity + 0.001);
            if (i + 1 < t->rows.size()) {
                EXPECT_EQ(above.size, t->rows[i + 1].size);
                EXPECT_FALSE(above.overTop);
            } else {
                EXPECT_EQ(above.size, row.size);
                EXPECT_TRUE(above.overTop);
            }
        }
    }
}

TEST(DrainTables, ShapesOfTheTables) {
    EXPECT_EQ(internationalTable(Slope::S1_16).rows.front().size, 8);
    EXPECT_EQ(internationalTable(Slope::S1_8).rows.front().size, 3);
    EXPECT_EQ(internationalTable(Slope::S1_4).rows.size(), 12u);
    EXPECT_EQ(nationalStdTable(Slope::S1_8).rows.front().size, 4);
    EXPECT_EQ(nationalStdTable(Slope::S1_4).rows.size(), 8u);
    // 12 in. at 1/16: 2900 under National Standard, 3900 under International.
    EXPECT_EQ(nationalStdTable(Slope::S1_16).rows[2].capacity, 2900);
    EXPECT_EQ(internationalTable(Slope::S1_16).rows[2].capacity, 3900);
    // The reduced table is 80 % of the 1/4 in. one cut to whole units, but 0.8 first.
    const auto& q = uniformQuarterTable().rows;
    const auto& r = uniformReducedTable().rows;
    ASSERT_EQ(q.size(), r.size());
    EXPECT_EQ(r[0].capacity, 0.8);
    for (std::size_t i = 1; i < q.size(); ++i) {
        EXPECT_EQ(r[i].size, q[i].size);
        EXPECT_EQ(r[i].capacity, std::floor(q[i].capacity * 0.8));
    }
}

TEST(DrainPercent, RatioNarrowedBeforeScaling) {
    // 126 / 180 = 0.7 rounds to 0.699999988 in single precision: 69.99, not 70.
    EXPECT_EQ(percentLoaded(*ratioSingle(126, 180)), 69.99f);
    EXPECT_EQ(percentLoaded(*ratioSingle(336, 480)), 69.99f);
    EXPECT_EQ(percentLoaded(*ratioSingle(0.9, 6)), 15.0f);
    // A zero load gives exactly 0.
    EXPECT_EQ(percentLoaded(*ratioSingle(0, 36)), 0.0f);
    // A ratio beyond single precision fails its step.
    EXPECT_FALSE(ratioSingle(1e300, 1).has_value());
}

// The total text is "0.3" although the double sum 0.1 + 0.2 is not 0.3; result.total keeps that
// exact sum.
TEST(DrainSizing, RunningTotalSectionAndInputsThatAreNoNumbers) {
    DrainSizingInput in = input("International", Slope::S1_8, "0.2", "0.1");
    in.sectionText = "4";
    DrainSizingOutput out = sizeSection(in);
    EXPECT_EQ(out.totalText, "0.3");
    EXPECT_EQ(out.sectionText, "5");
    EXPECT_EQ(out.result.total, 0.1 + 0.2);

    // Letters as new units: the total stays, the section still advances, the text goes on.
    in = input("International", Slope::S1_8, "abc", "40");
    out = sizeSection(in);
    EXPECT_EQ(out.totalText, "40");
    EXPECT_EQ(out.sizeText, "4");
    EXPECT_EQ(out.sectionText, "2");
    EXPECT_EQ(out.result.newUnitsText, "abc");

    // A section number that is no number stays as typed.
    in.sectionText = "A-1";
    EXPECT_EQ(sizeSection(in).sectionText, "A-1");

    // A running total that is no number (only a foreign file gives one) counts as zero.
    in = input("International", Slope::S1_8, "12.50", "x");
    // The total prints as 12.5 while the record keeps the units exactly as typed, trailing zero
    // included.
    out = sizeSection(in);
    EXPECT_EQ(out.totalText, "12.5");
    EXPECT_EQ(out.result.newUnitsText, "12.50");

    // Huge totals neither crash nor print garbage: the ratio step fails and the percent is 0.
    in = input("International", Slope::S1_4, std::string(60, '9'));
    out = sizeSection(in);
    EXPECT_TRUE(out.overTop);
    EXPECT_EQ(out.sizeText, "15");
    EXPECT_EQ(out.percentText, "0");
}

TEST(DrainSizing, ResultHandedToTheTabulation) {
    // Blank new units leave the total at 100. At Uniform 1/8 the reduced 4 in. row gives 58.13,
    // while the slope text still reads "1/8".
    DrainSizingInput in = input("Uniform", Slope::S1_8, " ", "100");
    in.counterText = "7";
    DrainSizingOutput out = sizeSection(in);
    EXPECT_EQ(out.result.newUnitsText, " ");
    EXPECT_EQ(out.result.total, 100);
    EXPECT_EQ(out.result.slopeText, "1/8"); // the option set, not the table used
    EXPECT_EQ(out.result.size, 4);
    EXPECT_EQ(out.result.percent, 58.13f);
    EXPECT_EQ(out.result.counterText, "7");
    // With no slope the slope text is empty.
    EXPECT_EQ(sizeSection(input("BOCA", Slope::None, "1")).result.slopeText, "");
}

// Counters 0 through 28 give row n + 1 and counter n + 1, and 28 also warns. Counters 29 and 30
// give no row but still advance. Anything above 30, negative, fractional, empty or not a number
// gives neither, while surrounding spaces are tolerated.
TEST(DrainTabulation, RowAndCounterByCounter) {
    struct Case {
        const char* counter;
        bool warn;
        std::optional<int> row;
        std::optional<std::string> after;
    };
    const Case cases[] = {
        {"0", false, 1, "1"},
        {"27", false, 28, "28"},
        {"28", true, 29, "29"},
        {"29", false, std::nullopt, "30"},
        {"30", false, std::nullopt, "31"},
        {"31", false, std::nullopt, std::nullopt},
        {"500", false, std::nullopt, std::nullopt},
        {"-1", false, std::nullopt, std::nullopt},
        {"2.5", false, std::nullopt, std::nullopt},
        {"abc", false, std::nullopt, std::nullopt},
        {"", false, std::nullopt, std::nullopt},
        {" 3 ", false, 4, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        DrainSectionResult r;
        r.counterText = c.counter;
        TabulationStep step = tabulationStep(r);
        EXPECT_EQ(step.warn, c.warn);
        EXPECT_EQ(step.row, c.row);
        EXPECT_EQ(step.counterText, c.after);
        // A row always comes with exactly six cells, and no row with none.
        EXPECT_EQ(step.cells.size(), c.row ? 6u : 0u);
    }
}

// Cells are counter + 1, the units as typed, the total, the slope, the size and the percent. Size
// 1.25 and percent 114.28f print as written, with no padding to fixed decimals.
TEST(DrainTabulation, CellTexts) {
    DrainSizingOutput out = sizeSection(input("International", Slope::S1_8, "10"));
    TabulationStep step = tabulationStep(out.result);
    EXPECT_EQ(step.cells, (std::vector<std::string>{"1", "10", "10", "1/8", "3", "27.77"}));

    DrainSectionResult r;
    r.counterText = "4";
    r.newUnitsText = " 12.50";
    r.total = 16.5;
    r.slopeText = "1/4";
    r.size = 1.25;
    r.percent = 114.28f;
    EXPECT_EQ(tabulationStep(r).cells,
              (std::vector<std::string>{"5", " 12.50", "16.5", "1/4", "1.25", "114.28"}));
    // Column 3 is headed differently after a calculation than after opening a file.
    EXPECT_EQ(calculateHeadings()[3], "Slope(In/Ft)");
    EXPECT_EQ(openHeadings()[3], "Slope");
}

} // namespace
