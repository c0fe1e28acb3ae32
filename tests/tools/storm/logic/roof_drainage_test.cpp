#include "tools/storm/logic/roof_drainage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace roof;

namespace {

using Cells = std::array<std::string, kGridCols>;

// Rainfall 4, slope 1.04, n .0145, after "Clear" unless the case says otherwise.
SectionInput section(const std::string& area, const std::string& running = "0",
                     const std::string& counter = "0") {
    return {"4", area, "1.04", ".0145", running, counter};
}

// The boxes after a completed press, as the window would hold them.
struct Boxes {
    std::string sectionNo, totalArea, totalFlow, gpm, size, percent;
};
Boxes boxes(const SectionOutput& o) {
    return {o.sectionNumber.value_or("<kept>"), o.totalArea, o.totalFlow, o.gpm, o.size, o.percent};
}
void expectBoxes(const SectionOutput& o, const Boxes& b) {
    const Boxes got = boxes(o);
    EXPECT_EQ(got.sectionNo, b.sectionNo);
    EXPECT_EQ(got.totalArea, b.totalArea);
    EXPECT_EQ(got.totalFlow, b.totalFlow);
    EXPECT_EQ(got.gpm, b.gpm);
    EXPECT_EQ(got.size, b.size);
    EXPECT_EQ(got.percent, b.percent);
}

} // namespace

TEST(RoofSection, TwoSectionsOfARun) {
    const SectionOutput first = calculateSection(section("10000"));
    ASSERT_FALSE(first.overLimit);
    expectBoxes(first, {"1", "10000", "0.928", "416.66", "8", "86.32"});
    ASSERT_EQ(first.row, 1);
    EXPECT_EQ(first.cells, (Cells{"1", "1.04", "0.928", "0.928", "10000", "10000", "8", "86.32"}));
    EXPECT_EQ(first.counter, "1");
    EXPECT_FALSE(first.warn);
    EXPECT_FALSE(first.full);

    // The second press reads back what the first wrote into the hidden boxes.
    const SectionOutput second = calculateSection(section("5000", first.totalArea, *first.counter));
    expectBoxes(second, {"2", "15000", "1.392", "625", "10", "71.07"});
    ASSERT_EQ(second.row, 2);
    EXPECT_EQ(second.cells, (Cells{"2", "1.04", "0.464", "1.392", "5000", "15000", "10", "71.07"}));
    EXPECT_EQ(second.counter, "2");
}

TEST(RoofSection, DiameterCutBelowAnInsideDiameterAndTheTopOfTheLadder) {
    // Exact required diameter 3.96 cut to 3.9: the 4 in. size, loaded above 100 %.
    const SectionOutput cut = calculateSection(section("1800"));
    EXPECT_EQ(cut.size, "4");
    EXPECT_EQ(cut.percent, "100.89");

    // D = 21.5 takes the 21 in. size, whose capacity uses 21.5.
    const SectionOutput top = calculateSection(section("165800"));
    ASSERT_FALSE(top.overLimit);
    EXPECT_EQ(top.size, "21");
    EXPECT_EQ(top.percent, "100.19");
    EXPECT_EQ(top.gpm, "6908.33");

    // D = 21.6: refused, and nothing is handed back to write.
    const SectionOutput over = calculateSection(section("165900"));
    EXPECT_TRUE(over.overLimit);
    EXPECT_FALSE(over.row);
    EXPECT_FALSE(over.counter);
    EXPECT_FALSE(over.sectionNumber);
}

// From 10 000 000 sq ft on, the running area is written in exponent form; the next section
// must still add to it (a light rainfall lets the ladder carry such an area).
TEST(RoofSection, RunningAreaWrittenWithAnExponentCarriesOn) {
    const SectionOutput big =
        calculateSection({"0.01", "9000000", "1.04", ".0145", "5000000", "3"});
    ASSERT_FALSE(big.overLimit);
    EXPECT_EQ(big.totalArea, "1.4E+07");
    const SectionOutput next =
        calculateSection({"0.01", "100", "1.04", ".0145", big.totalArea, "4"});
    EXPECT_EQ(next.totalArea, "1.40001E+07");
    EXPECT_EQ(next.cells[5], "1.40001E+07");
}

TEST(RoofSection, GpmHoldsTheAreaPerHourInSingle) {
    EXPECT_DOUBLE_EQ(totalGpm(3, 20000), 624.99);
    EXPECT_DOUBLE_EQ(totalGpm(4, 15000), 625);
}

TEST(RoofSection, InputsThatAreNoNumber) {
    struct Case {
        const char* what;
        SectionInput in;
        Boxes boxes;
        Cells cells;
    };
    const std::vector<Case> cases = {
        // No rainfall: no flows and no gpm; the total flow stays 0, so D is 0 and the size 2.
        {"rainfall blank",
         {" ", "10000", "1.04", ".0145", "0", "0"},
         {"1", "10000", "0", "", "2", "0"},
         {"1", "1.04", "", "0", "10000", "10000", "2", "0"}},
        // No added area: the section adds nothing and repeats the previous totals.
        {"added area blank",
         {"4", " ", "1.04", ".0145", "10000", "1"},
         {"2", "10000", "0.928", "416.66", "8", "86.32"},
         {"2", "1.04", "0", "0.928", "0", "10000", "8", "86.32"}},
        // Slope or n unusable: no diameter and no ratio.
        {"slope blank",
         {"4", "10000", "", ".0145", "0", "0"},
         {"1", "10000", "0.928", "416.66", "2", "0"},
         {"1", "", "0.928", "0.928", "10000", "10000", "2", "0"}},
        {"slope 0",
         {"4", "10000", "0", ".0145", "0", "0"},
         {"1", "10000", "0.928", "416.66", "2", "0"},
         {"1", "0", "0.928", "0.928", "10000", "10000", "2", "0"}},
        {"slope negative",
         {"4", "10000", "-1.04", ".0145", "0", "0"},
         {"1", "10000", "0.928", "416.66", "2", "0"},
         {"1", "-1.04", "0.928", "0.928", "10000", "10000", "2", "0"}},
        {"n blank",
         {"4", "10000", "1.04", "x", "0", "0"},
         {"1", "10000", "0.928", "416.66", "2", "0"},
         {"1", "1.04", "0.928", "0.928", "10000", "10000", "2", "0"}},
        {"n 0",
         {"4", "10000", "1.04", "0", "0", "0"},
         {"1", "10000", "0.928", "416.66", "2", "0"},
         {"1", "1.04", "0.928", "0.928", "10000", "10000", "2", "0"}},
        // A running area that is no number counts as 0.
        {"running area no number",
         {"4", "10000", "1.04", ".0145", "abc", "0"},
         {"1", "10000", "0.928", "416.66", "8", "86.32"},
         {"1", "1.04", "0.928", "0.928", "10000", "10000", "8", "86.32"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SectionOutput o = calculateSection(c.in);
        ASSERT_FALSE(o.overLimit);
        expectBoxes(o, c.boxes);
        ASSERT_TRUE(o.row);
        EXPECT_EQ(o.cells, c.cells);
    }
}

TEST(RoofSection, TheLastRowsOfTheLog) {
    struct Case {
        const char* counter;
        bool warn;
        std::optional<int> row;
        bool full;
        std::optional<std::string> next;
    };
    const std::vector<Case> cases = {
        {"27", false, 28, false, "28"},
        {"28", true, 29, false, "29"},
        {"29", false, std::nullopt, true, "30"},
        {"30", false, std::nullopt, false, "31"},
        {"-1", false, std::nullopt, false, "0"},
        // A counter that is not whole writes no row: it could only land over another.
        {"2.5", false, std::nullopt, false, "3.5"},
        // No number at all: the section number and the counter stay as they are.
        {"", false, std::nullopt, false, std::nullopt},
        {"x", false, std::nullopt, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        const SectionOutput o = calculateSection(section("100", "0", c.counter));
        EXPECT_EQ(o.warn, c.warn);
        EXPECT_EQ(o.row, c.row);
        EXPECT_EQ(o.full, c.full);
        EXPECT_EQ(o.counter, c.next);
        EXPECT_EQ(o.sectionNumber, c.next);
        if (o.row) {
            EXPECT_EQ(o.cells[0], std::to_string(*o.row));
        }
        EXPECT_EQ(o.size, "2"); // the results are there on every press
    }
}
