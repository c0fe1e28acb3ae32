#include "tools/storm/logic/site_storm_sizing.h"

#include "logic/number_text.h"
#include "tools/storm/logic/storm_sizing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace storm;

namespace {

using Cells = std::vector<std::string>;

// The first worked section: 4 in./h on 10771 ft2, C 1.0, slope 1 %, n .0145.
SiteSectionInput example(const std::string& area = "10771", const std::string& c = "1.0") {
    return {"4", area, c, "1", ".0145", "0", "0"};
}

} // namespace

TEST(SiteSection, WorkedSections) {
    struct Case {
        const char* name;
        SiteSectionInput in;
        // Text7, Text10, Text13, Text11, Text6, Text16
        std::vector<std::string> boxes;
        Cells row;
    };
    SiteSectionInput second = example("5000", "0.9");
    second.runningArea = "10771";
    second.counter = "1";
    SiteSectionInput repeat = example(" ");
    repeat.runningArea = "10771";
    repeat.counter = "1";
    SiteSectionInput flat = example();
    flat.slope = "0";
    const std::vector<Case> cases = {
        {"first",
         example(),
         {"94.86", "1", "449", "8", "10771", "1"},
         {"1", "1", "1", "1", "8", "94.868"}},
        // The single 0.9 lies below 0.9 and the cut takes the flow down; the section flow
        // carries no coefficient.
        {"coefficient 0.9",
         example("10771", "0.9"),
         {"85.38", "0.89", "399.61", "8", "10771", "0.9"},
         {"1", "1", "1", "0.9", "8", "85.381"}},
        // The coefficient in force applies to the area of the first section too.
        {"second section",
         second,
         {"68.62", "1.31", "588.19", "10", "15771", "1.317788"},
         {"2", "1", "0.4642094", "1.317788", "10", "68.622"}},
        // D = 1.96 takes 2 in., just over its capacity.
        {"area 271",
         example("271"),
         {"100", "0.02", "8.98", "2", "271", "0.02516015"},
         {"1", "1", "0.02516015", "0.02516015", "2", "100.007"}},
        // D = 2.96 as single takes 3 in.: the tests compare single with single.
        {"area 812",
         example("812"),
         {"99.67", "0.07", "31.43", "3", "812", "0.07538761"},
         {"1", "1", "0.07538761", "0.07538761", "3", "99.676"}},
        {"area 160000",
         example("160000"),
         {"98.6", "14.85", "6667.65", "21", "160000", "14.8547"},
         {"1", "1", "14.8547", "14.8547", "21", "98.603"}},
        // The shown flow is cut from the single 1.4 widened first: 1.39, not 1.4.
        {"cut of the widened flow",
         example("10771", "1.4"),
         {"72.9", "1.39", "624.11", "10", "10771", "1.4"},
         {"1", "1", "1", "1.4", "10", "72.903"}},
        // A blank area repeats the totals with a section flow of 0.
        {"no new area",
         repeat,
         {"94.86", "1", "449", "8", "10771", "1"},
         {"2", "1", "0", "1", "8", "94.868"}},
        // Slope 0 divides by zero in the diameter and the ratio: both stay 0.
        {"slope 0", flat, {"0", "1", "449", "2", "10771", "1"}, {"1", "0", "1", "1", "2", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SiteSectionResult r = SiteSection(c.in);
        ASSERT_FALSE(r.beyondLadder);
        EXPECT_EQ(
            (std::vector<std::string>{r.percent, r.flow, r.gpm, r.size, r.runningArea, r.lastFlow}),
            c.boxes);
        EXPECT_EQ(r.cells, c.row);
        EXPECT_EQ(r.section, c.row[0]);
        EXPECT_EQ(r.row, std::stoi(c.row[0]));
        EXPECT_EQ(r.counter, c.row[0]);
        EXPECT_FALSE(r.outOfSpaces);
    }
}

TEST(SiteSection, BeyondTheLadderWritesNothing) {
    const SiteSectionResult r = SiteSection(example("161000")); // D = 21.51
    EXPECT_TRUE(r.beyondLadder);
    EXPECT_FALSE(r.section);
    EXPECT_FALSE(r.row);
    EXPECT_FALSE(r.counter);
    EXPECT_EQ(r.flow, "");
}

// Inputs that are no number, and arithmetic without a finite result, leave their value at 0:
// the boxes show "0", the size 2.
TEST(SiteSection, FailedStepsCountAsZero) {
    struct Case {
        const char* name;
        SiteSectionInput in;
        std::vector<std::string> boxes; // Text7, Text10, Text13, Text11, Text6, Text16
        Cells row;
    };
    auto with = [](auto set) {
        SiteSectionInput in = example();
        set(in);
        return in;
    };
    const std::vector<Case> cases = {
        {"no rainfall",
         with([](auto& in) { in.intensity = " "; }),
         {"0", "0", "0", "2", "10771", "0"},
         {"1", "1", "0", "0", "2", "0"}},
        {"roughness 0",
         with([](auto& in) { in.roughness = "0"; }),
         {"0", "1", "449", "2", "10771", "1"},
         {"1", "1", "1", "1", "2", "0"}},
        // A negative slope has no square root: the diameter and the ratio stay 0.
        {"negative slope",
         with([](auto& in) { in.slope = "-1"; }),
         {"0", "1", "449", "2", "10771", "1"},
         {"1", "-1", "1", "1", "2", "0"}},
        // A negative roughness gives the diameter no value (a fractional power of a negative
        // number); the capacity is still formed and the ratio comes out negative.
        {"negative roughness",
         with([](auto& in) { in.roughness = "-.0145"; }),
         {"-3974.82", "1", "449", "2", "10771", "1"},
         {"1", "1", "1", "1", "2", "-3974.817"}},
        {"letters for the coefficient",
         with([](auto& in) { in.coefficient = "one"; }),
         {"0", "0", "0", "2", "10771", "0"},
         {"1", "1", "1", "0", "2", "0"}},
        // A stored running area that is no number counts as 0.
        {"running area no number",
         with([](auto& in) { in.runningArea = "x"; }),
         {"94.86", "1", "449", "8", "10771", "1"},
         {"1", "1", "1", "1", "8", "94.868"}},
        // An area beyond single precision: no section flow, no running area, no flow.
        {"area beyond single",
         with([](auto& in) { in.area = "1" + std::string(40, '0'); }),
         {"0", "0", "0", "2", "0", "0"},
         {"1", "1", "0", "0", "2", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SiteSectionResult r = SiteSection(c.in);
        ASSERT_FALSE(r.beyondLadder);
        EXPECT_EQ(
            (std::vector<std::string>{r.percent, r.flow, r.gpm, r.size, r.runningArea, r.lastFlow}),
            c.boxes);
        EXPECT_EQ(r.cells, c.row);
    }
}

// From 10 000 000 sq ft on, the running area is written in exponent form; the next section
// must still add to it.
TEST(SiteSection, RunningAreaWrittenWithAnExponentCarriesOn) {
    const SiteSectionResult big =
        SiteSection({"0.01", "9000000", "1.0", "1", ".0145", "5000000", "3"});
    ASSERT_FALSE(big.beyondLadder);
    EXPECT_EQ(big.runningArea, "1.4E+07");
    const SiteSectionResult next =
        SiteSection({"0.01", "100", "1.0", "1", ".0145", big.runningArea, "4"});
    EXPECT_EQ(next.runningArea, "1.40001E+07");
    EXPECT_EQ(next.cells[3], "3.249489");
}

TEST(SiteSection, CounterPlacesRowsUpToNineteen) {
    struct Case {
        const char* counter;
        std::optional<std::string> section;
        bool warn;
        std::optional<int> row;
        std::optional<std::string> next;
    };
    const std::vector<Case> cases = {
        {"0", "1", false, 1, "1"},
        {"17", "18", false, 18, "18"},
        {"18", "19", true, 19, "19"}, // the last row, after the message
        {"19", "20", false, std::nullopt, "20"},
        {"25", "26", false, std::nullopt, "26"},
        {"5.0", "6", false, 6, "6"},
        // A negative counter never reaches the header row.
        {"-1", "0", false, std::nullopt, "0"},
        // A counter that is no whole number places no row and stays as it is.
        {"2.5", std::nullopt, false, std::nullopt, std::nullopt},
        {"", std::nullopt, false, std::nullopt, std::nullopt},
        {"Ten", std::nullopt, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("counter '") + c.counter + "'");
        SiteSectionInput in = example();
        in.counter = c.counter;
        const SiteSectionResult r = SiteSection(in);
        EXPECT_EQ(r.section, c.section);
        EXPECT_EQ(r.outOfSpaces, c.warn);
        EXPECT_EQ(r.row, c.row);
        EXPECT_EQ(r.counter, c.next);
        EXPECT_EQ(r.cells.size(), c.row ? 6u : 0u);
        EXPECT_EQ(r.flow, "1"); // the results are written whatever the counter
    }
}

TEST(SiteRunningArea, TurnsTheKeptFlowBackIntoTheArea) {
    struct Case {
        const char* flow;
        const char* intensity;
        const char* coefficient;
        const char* shown;
        std::optional<std::string> area;
    };
    const std::vector<Case> cases = {
        {"1", "4", "1.0", "1", "10771"},
        {"1.317788", "4", "0.9", "1.31", "15771"},
        {"0", "4", "1.0", "", "0"},
        {"0", "4", "1.0", "0", "0"},
        // Cut to its eight characters, the flow still gives the whole area back.
        {"0.464209", "4", "1.0", "0.46", "5000"},
        // Nothing round gives the kept flow back: the area as the formula turns it round.
        {"1.234567", "4", "1.0", "1.23", "13297.52"},
        // No area where the formula cannot be turned round.
        {"1", "4", "0", "1", std::nullopt},
        {"1", "0", "1.0", "1", std::nullopt},
        {"1", " ", "1.0", "1", std::nullopt},
        {"", "4", "1.0", "", std::nullopt},
        // The mantissa left of a flow written with an exponent disagrees with the shown flow.
        {"7.659456", "1", "1.0", "0", std::nullopt},
        // A flow the sizer wrote in exponent form, kept and shown alike, reads back whole.
        {"1.5E+20", "4", "1.0", "1.5E+20", "1.61565E+24"},
        {"-1.5E+20", "4", "1.0", "-1.5E+20", "-1.61565E+24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flow) + " at " + c.intensity + ", C " + c.coefficient);
        const std::optional<float> area =
            SiteRunningArea(c.flow, c.intensity, c.coefficient, c.shown);
        EXPECT_EQ(area ? std::optional<std::string>(num::textSingle(*area)) : std::nullopt, c.area);
    }
}

// A run of typed areas, turned back from what the record keeps, reaches the same area.
TEST(SiteRunningArea, RoundTripsTheSizersOwnFlows) {
    for (const char* area : {"10771", "15771", "1234.5", "812", "271", "160000", "50"})
        for (const char* c : {"1.0", "0.9", "0.3", "0.55"})
            for (const char* i : {"4", "3.7", "6.25"}) {
                SCOPED_TRACE(std::string(area) + " at " + i + ", C " + c);
                const SiteSectionResult r = SiteSection({i, area, c, "1", ".0145", "0", "0"});
                if (r.beyondLadder) continue;
                const std::optional<float> back =
                    SiteRunningArea(r.lastFlow.substr(0, 8), i, c, r.flow);
                ASSERT_TRUE(back);
                EXPECT_EQ(num::textSingle(*back), r.runningArea);
            }
}
