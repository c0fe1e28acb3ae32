/*
 * Tests the water pipe sizing logic. WaterPipeSizing picks a pipe size and percent loaded from a
 * friction rate of 2 to 5 psi, a flush-valve or tank column, and a fixture-unit total.
 * calculateSection parses the friction, section, running-total and new-unit texts and wraps that
 * sizing. tabulationStep turns a row counter and a section result into one grid row, and
 * addFixtureUnits adds units into a text total. The kValves and kTanks tables restate the sizing
 * brackets, so every top can be checked at and just above its limit.
 */
#include "tools/water/logic/water_pipe_sizing.h"

#include "logic/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace water;

namespace {

// The code tables as printed: size, then the tops at 2, 3, 4 and 5 psi.
struct Bracket {
    double size;
    // The tops are indexed by rate minus 2, so index 0 is 2 psi and index 3 is 5 psi.
    std::array<double, 4> tops;
};
const std::vector<Bracket> kValves = {
    {1.5, {5, 7, 8, 9}},           {2, {40, 70, 105, 140}},           {2.5, {180, 250, 350, 500}},
    {3, {500, 630, 700, 700}},     {3.5, {1000, 1250, 1250, 1250}},   {4, {1540, 1540, 1540, 1540}},
    {6, {5000, 5000, 5000, 5000}}, {8, {15000, 15000, 15000, 15000}},
};
// Not every tank column rises with the rate: the 2-inch tops read 165 at 3 psi but 108 at 4 psi.
const std::vector<Bracket> kTanks = {
    {0.5, {1, 1.75, 2, 2.25}},     {0.75, {3.5, 5, 6, 7}},        {1, {7.5, 12, 14, 16}},
    {1.25, {22, 27, 30, 35}},      {1.5, {35, 37, 60, 70}},       {2, {100, 165, 108, 260}},
    {2.5, {250, 430, 540, 500}},   {3, {400, 600, 800, 1100}},    {3.5, {1250, 1250, 1250, 1250}},
    {4, {1540, 1540, 1540, 1540}}, {6, {5000, 5000, 5000, 5000}}, {8, {15000, 15000, 15000, 15000}},
};

// Every top of every column sizes to its own bracket at exactly 100 %, and a hundredth of a
// unit above it takes the next size.
TEST(WaterPipeSizing, EveryTopSizesToItsOwnBracketAtFullLoad) {
    for (bool valves : {true, false}) {
        const auto& ladder = valves ? kValves : kTanks;
        for (int rate = 2; rate <= 5; ++rate) {
            for (std::size_t k = 0; k < ladder.size(); ++k) {
                // For example, valves at 3 psi with k = 1 give a top of 70, which must size to 2,
                // while 70.01 must size to 2.5.
                const double top = ladder[k].tops[rate - 2];
                SCOPED_TRACE(testing::Message()
                             << (valves ? "valves " : "tanks ") << rate << " psi, top " << top);
                auto at = WaterPipeSizing(rate, valves, top);
                ASSERT_TRUE(at);
                EXPECT_EQ(at->size, ladder[k].size);
                // The percent is a float, so a total equal to its top must give exactly 100.0f.
                EXPECT_EQ(at->percent, 100.0f);
                // The last bracket has no next size; a total above it is over the limit, which
                // AboveTheLimitHasNoSize covers.
                if (k + 1 < ladder.size()) {
                    auto above = WaterPipeSizing(rate, valves, top + 0.01);
                    ASSERT_TRUE(above);
                    EXPECT_EQ(above->size, ladder[k + 1].size);
                }
            }
        }
    }
}

struct SizeCase {
    bool valves;
    int rate;
    double total;
    double size;
    const char* shown; // percent loaded as shown, cut to two decimals
};

class SectionSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(SectionSizes, SizeAndShownPercent) {
    const SizeCase& c = GetParam();
    SectionInput in;
    // to_string of the int rate gives "2" to "5". An empty new-units text leaves the running total
    // as the total to size.
    in.frictionText = std::to_string(c.rate);
    in.flushValves = c.valves;
    in.sectionText = "1";
    in.runningTotalText = num::text(c.total);
    in.newUnitsText = "";
    SectionOutput out = calculateSection(in);
    ASSERT_EQ(out.status, SectionOutput::Done);
    EXPECT_EQ(out.size, c.size);
    EXPECT_EQ(out.percentText, c.shown);
    EXPECT_EQ(out.sizeText, num::text(c.size));
}

// The shown percent is cut downward to two decimals. Valves at 3 psi with a total of 1 size to
// 1.5, whose top is 7, so 1/7 shows as "14.28"; a total of -1 shows as "-14.29". Tanks at 2 psi
// with 145 size to 2.5 (top 250), which is 58 %.
INSTANTIATE_TEST_SUITE_P(
    Cases, SectionSizes,
    testing::Values(SizeCase{true, 2, 40, 2, "100"}, SizeCase{true, 2, 40.5, 2.5, "22.5"},
                    // the single-precision percent is exactly 57; a double would cut to 56.99
                    SizeCase{false, 2, 57, 2, "57"}, SizeCase{false, 2, 145, 2.5, "58"},
                    SizeCase{true, 4, 203, 2.5, "58"}, SizeCase{true, 3, 1, 1.5, "14.28"},
                    SizeCase{true, 3, 6000, 8, "40"}, SizeCase{true, 5, 15, 2, "10.71"},
                    SizeCase{true, 5, 20, 2, "14.28"}, SizeCase{true, 5, 140, 2, "100"},
                    SizeCase{true, 2, 15000, 8, "100"}, SizeCase{true, 3, -1, 1.5, "-14.29"},
                    SizeCase{true, 2, 0, 1.5, "0"}, SizeCase{false, 2, 0, 0.5, "0"},
                    // a column that does not grow with the rate: 108 at 4 psi
                    SizeCase{false, 4, 100, 2, "92.59"}, SizeCase{false, 3, 40, 2, "24.24"},
                    SizeCase{false, 5, 510, 3, "46.36"}, SizeCase{false, 2, 0.25, 0.5, "25"}));

// 15000 is the largest top of both columns; 15000 fits, but 15000.25 and above get no size.
TEST(WaterPipeSizing, AboveTheLimitHasNoSize) {
    EXPECT_FALSE(WaterPipeSizing(2, true, 15000.25));
    EXPECT_FALSE(WaterPipeSizing(5, false, 1e300));
    EXPECT_TRUE(WaterPipeSizing(5, false, 15000));
}

// A huge negative total never passes a top, so it stays in the first valve bracket, 1.5.
TEST(WaterPipeSizing, HugeNegativeTotalKeepsTheFirstSize) {
    auto s = WaterPipeSizing(2, true, -1e300);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->size, 1.5);
}

// A rate passes only when its text is a whole number from 2 to 5; blanks, leading zeros and ".0"
// are allowed. Fractions, out-of-range values, blank texts and words give no rate, and
// calculateSection then reports FrictionRefused with kMsgFriction.
TEST(FrictionCheck, OnlyTwoToFivePass) {
    struct Case {
        const char* text;
        std::optional<int> rate;
    };
    for (const Case& c : {Case{"4", 4}, Case{"4.0", 4}, Case{" 4", 4}, Case{"04", 4}, Case{"2", 2},
                          Case{"5 ", 5}, Case{"4.5", {}}, Case{"6", {}}, Case{"1", {}},
                          Case{"", {}}, Case{" ", {}}, Case{"four", {}}, Case{"3.00001", {}}}) {
        EXPECT_EQ(frictionRate(c.text), c.rate) << '"' << c.text << '"';
        // The fields are, in order: friction text, flush valves, section text, new units and
        // running total.
        SectionInput in{c.text, true, "1", "5", "0"};
        SectionOutput out = calculateSection(in);
        if (c.rate) {
            EXPECT_EQ(out.status, SectionOutput::Done) << c.text;
        } else {
            EXPECT_EQ(out.status, SectionOutput::FrictionRefused) << c.text;
            EXPECT_EQ(out.message, kMsgFriction);
        }
    }
}

TEST(CalculateSection, RunningTotalAndNewUnits) {
    struct Case {
        const char* running;
        const char* added;
        SectionOutput::Status status;
        const char* totalText;
    };
    // "4.5" plus "12" gives "16.5". Units that are not a number leave the total alone. A total
    // that is not a number takes the units text as typed, blanks included, and when neither is
    // usable the status is NoTotal. 14999 + 1.25 = 15000.25 passes the 15000 limit, giving
    // OverLimit. "0.1" + "0.2" shows "0.3" because the sum is written to 15 digits.
    for (const Case& c : {
             Case{"4.5", "12", SectionOutput::Done, "16.5"},
             Case{"0", " .25", SectionOutput::Done, "0.25"},
             Case{"5.0", "", SectionOutput::Done, "5"}, // no units: the total is kept
             Case{"7", "abc", SectionOutput::Done, "7"},
             Case{"", "5.0", SectionOutput::Done, "5.0"}, // no total: the units as typed
             Case{"x", " 5", SectionOutput::Done, " 5"},
             Case{"", "", SectionOutput::NoTotal, ""}, // nothing to size
             Case{"abc", " ", SectionOutput::NoTotal, ""},
             Case{"14999", "1.25", SectionOutput::OverLimit, ""},
             Case{"0.1", "0.2", SectionOutput::Done, "0.3"}, // 15 digits
         }) {
        SCOPED_TRACE(testing::Message() << '"' << c.running << "\" + \"" << c.added << '"');
        SectionOutput out = calculateSection({"4", true, "1", c.added, c.running});
        EXPECT_EQ(out.status, c.status);
        EXPECT_EQ(out.totalText, c.totalText);
        if (c.status == SectionOutput::OverLimit) {
            EXPECT_EQ(out.message, kMsgOverLimit);
        } else {
            EXPECT_EQ(out.message, "");
        }
    }
}

// A numeric section text, blanks trimmed, gains one, so "2.5" becomes "3.5"; any other text is
// returned unchanged.
TEST(CalculateSection, SectionNumberAdvancesOnlyWhenItIsANumber) {
    EXPECT_EQ(calculateSection({"4", true, "7", "1", "0"}).sectionText, "8");
    EXPECT_EQ(calculateSection({"4", true, " 1 ", "1", "0"}).sectionText, "2");
    EXPECT_EQ(calculateSection({"4", true, "2.5", "1", "0"}).sectionText, "3.5");
    EXPECT_EQ(calculateSection({"4", true, "ten", "1", "0"}).sectionText, "ten");
}

TEST(CalculateSection, FlushTypeChoosesTheHalf) {
    EXPECT_EQ(calculateSection({"2", true, "1", "", "5"}).size, 1.5);
    EXPECT_EQ(calculateSection({"2", false, "1", "", "5"}).size, 1);
}

TEST(Tabulation, Headings) {
    EXPECT_EQ(headings(), (std::vector<std::string>{"Section", "New S.F.U.", "Total S.F.U",
                                                    "Diameter", "% Loaded"}));
}

TEST(Tabulation, CounterTable) {
    SectionOutput section = calculateSection({"4", true, "1", "12", "4.5"});
    ASSERT_EQ(section.status, SectionOutput::Done);
    struct Case {
        const char* counter;
        bool warn;
        std::optional<int> row;
        std::optional<std::string> after;
    };
    // The counter must be a whole number. Counters 0 to 28 fill row counter + 1 and advance the
    // counter, and only 28 warns, since it fills the last row. Counters 29 and 30 advance without
    // a row. Counters of 31 and above, negatives, fractions and blank texts give neither a row nor
    // a counter.
    for (const Case& c : {
             Case{"0", false, 1, "1"},
             Case{"3", false, 4, "4"},
             Case{"27", false, 28, "28"},
             Case{"28", true, 29, "29"},
             Case{"29", false, {}, "30"},
             Case{"30", false, {}, "31"},
             Case{"31", false, {}, {}},
             Case{"100", false, {}, {}},
             Case{"-1", false, {}, {}},
             Case{"2.5", false, {}, {}},
             Case{"abc", false, {}, {}},
             Case{"", false, {}, {}},
             Case{" 5 ", false, 6, "6"},
             Case{"3.0", false, 4, "4"},
         }) {
        SCOPED_TRACE(c.counter);
        TabulationStep t = tabulationStep(c.counter, " 12", section);
        EXPECT_EQ(t.warn, c.warn);
        EXPECT_EQ(t.row, c.row);
        EXPECT_EQ(t.counterText, c.after);
        if (c.row) {
            // column 0 counts rows; column 1 keeps the units as typed, blanks included
            EXPECT_EQ(t.cells, (std::vector<std::string>{std::to_string(*c.row), " 12", "16.5",
                                                         section.sizeText, section.percentText}));
        } else {
            EXPECT_TRUE(t.cells.empty());
        }
    }
}

// The previous text is parsed as a double and the sum written to 15 significant digits, so 2.2 +
// 2.2 shows "4.4". An empty text counts as zero, but a blank or a word comes back unchanged.
TEST(Adder, SumsInDoubleWithFifteenDigits) {
    struct Case {
        const char* before;
        double value;
        const char* after;
    };
    for (const Case& c : {
             Case{"", 10, "10"}, Case{"", 0.25, "0.25"}, Case{"0.25", 0.25, "0.5"},
             Case{"2.2", 2.2, "4.4"}, Case{"4.4", 2.2, "6.6"}, Case{"5.4", 2.7, "8.1"},
             Case{"1.5", 10, "11.5"}, Case{"4", 1.5, "5.5"}, Case{" .5", 1, "1.5"},
             Case{" ", 2, " "}, Case{"abc", 2, "abc"}, // a blank is not empty
         }) {
        EXPECT_EQ(addFixtureUnits(c.before, c.value), c.after)
            << '"' << c.before << "\" + " << c.value;
    }
    // Three additions of 2.7 from empty show "8.1"; the 15-digit text hides the double's rounding
    // error.
    std::string three;
    for (int i = 0; i < 3; ++i)
        three = addFixtureUnits(three, 2.7);
    EXPECT_EQ(three, "8.1");
}

} // namespace
