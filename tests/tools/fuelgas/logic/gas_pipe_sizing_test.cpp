/*
 * Tests the sizing logic behind the gas piping window without any widgets: GasPipeSizing takes the
 * typed texts as a GasSizingInput and returns either a stop message or a result holding the size,
 * inner diameter, velocity, percent loaded, total and section. Inside it, SizeLadder picks a rung
 * from the computed diameter, VelocityStepUp climbs further rungs while the velocity is over the
 * limit, and PercentLoaded forms the loading figure. gasTabulationRow separately maps the log
 * counter to a grid row and its cells.
 */
#include "tools/fuelgas/logic/gas_pipe_sizing.h"

#include "logic/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace gas;

namespace {

// Builds a low-pressure input from texts as the window would pass them: a blank regulator
// pressure, running total and section at "0", and the same 12000 limit as the window's Text3 at
// start.
GasSizingInput lowInput(std::string load) {
    GasSizingInput in;
    in.runLength = "100";
    in.fittings = "20";
    in.maxDrop = "0.5";
    in.specificGravity = "0.65";
    in.regulatorPressure = " ";
    in.newLoad = std::move(load);
    in.runningTotal = "0";
    in.sectionNumber = "0";
    in.velocityLimit = "12000";
    return in;
}

// The high-pressure variant changes only the regime flag, the drop, the regulator pressure and the
// limit, here 4000, the same limit Option4 sets in the window.
GasSizingInput highInput(std::string load) {
    GasSizingInput in = lowInput(std::move(load));
    in.lowPressure = false;
    in.maxDrop = "1";
    in.regulatorPressure = "2";
    in.velocityLimit = "4000";
    return in;
}

} // namespace

// Whole sections, figures worked independently in the order the sizer evaluates them.
TEST(GasPipeSizing, SizesSections) {
    struct Case {
        const char* name;
        GasSizingInput in;
        const char* size;
        double id;
        const char* velocity;
        const char* percent;
        const char* total;
    };
    GasSizingInput cfm = lowInput("10");
    cfm.cubicFeetPerMinute = true;
    cfm.runningTotal = "5";                         // 15 CFM = 900 CFH
    // The step-up evaluates the 12 in. rung at its stepUpId 12.01 rather than its selectId 12.5,
    // which is why this case reports id 12.01 and the "selected 12" case reports 12.5.
    GasSizingInput steppedTo12 = lowInput("45487"); // D 9.0 takes 10 in., too fast there
    steppedTo12.velocityLimit = "1000";
    const Case cases[] = {
        {"low", lowInput("500"), "1.5", 1.61, "577", "79.92", "500"},
        {"high", highInput("5000"), "2", 2.067, "3246", "81.16", "5000"},
        {"cfm", cfm, "2", 2.067, "631", "76.8", "15"},
        {"stepped up 10 to 12 uses 12.01", steppedTo12, "12", 12.01, "944", "94.48", "45487"},
        {"selected 12 uses 12.5", lowInput("75121"), "12", 12.5, "1440", "70.87", "75121"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GasSizingOutcome out = GasPipeSizing(c.in);
        ASSERT_FALSE(out.stopMessage);
        EXPECT_EQ(out.result.sizeText, c.size);
        // Compared exactly because the id is a ladder constant, not a computed figure.
        EXPECT_EQ(out.result.id, c.id);
        EXPECT_EQ(out.result.velocityText, c.velocity);
        EXPECT_EQ(out.result.percentText, c.percent);
        EXPECT_EQ(out.result.totalText, c.total);
        EXPECT_EQ(out.result.sectionText, "1");
    }
    EXPECT_EQ(GasPipeSizing(cfm).result.flowCfh, 900);
}

// A rung covers diameters up to and including its selectId, so 0.622 is still rung 0 and the next
// double above it is rung 1. Anything at or below 0 falls on rung 0; anything above 12.5, and NaN,
// matches no rung, which is what stops a section with kMsgFlowExceeds.
TEST(GasPipeSizing, LadderThresholds) {
    const Ladder ladder = gasSizeLadder();
    struct Case {
        double d;
        std::optional<std::size_t> rung;
    } const cases[] = {
        {0, 0u},
        {0.622, 0u},
        {std::nextafter(0.622, 1), 1u},
        {1.049, 2u},
        {10.03, 14u},
        {12.5, 14u},
        {std::nextafter(12.5, 13), std::nullopt},
        {-3, 0u},
        {std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(SizeLadder(c.d, ladder), c.rung);
    }
    EXPECT_EQ(ladder[14].selectId, 12.5);
    EXPECT_EQ(ladder[14].stepUpId, 12.01);
}

TEST(GasPipeSizing, StopsAtTheLimits) {
    struct Case {
        const char* name;
        GasSizingInput in;
        const char* message;
    };
    GasSizingInput noLimit = lowInput("500");
    // With a limit of 0, any positive velocity is too fast on every rung, so the climb runs past
    // the top and ends in kMsgRangeExceeded.
    noLimit.velocityLimit = " "; // a limit of 0: every flowing section climbs to the top
    const Case cases[] = {
        {"diameter above 12.5", lowInput("105489"), kMsgFlowExceeds},
        {"velocity at 12 inches", noLimit, kMsgRangeExceeded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GasPipeSizing(c.in).stopMessage, std::string(c.message));
    }
}

// Inputs that are no numbers skip only their own steps.
TEST(GasPipeSizing, SkipsStepsWithoutNumbers) {
    // With no gravity the computed diameter stays 0 and lands on rung 0, size 0.5.
    GasSizingInput noGravity = lowInput("500");
    noGravity.specificGravity = " ";
    GasSizingOutcome out = GasPipeSizing(noGravity);
    EXPECT_EQ(out.result.sizeText, "0.5");
    EXPECT_EQ(out.result.diameter, 0);
    // The velocity share alone carries the percent.
    EXPECT_GT(out.result.percent, 0);

    // High pressure with no regulator pressure yields rung 0 with velocity and percent both 0, and
    // no stop.
    GasSizingInput noRegulator = highInput("5000");
    noRegulator.regulatorPressure = "";
    out = GasPipeSizing(noRegulator);
    ASSERT_FALSE(out.stopMessage);
    EXPECT_EQ(out.result.sizeText, "0.5");
    EXPECT_EQ(out.result.velocityText, "0");
    EXPECT_EQ(out.result.percentText, "0");

    // A blank load adds 0, leaving the total at 250, and a blank section number yields no section
    // value at all.
    GasSizingInput noLoad = lowInput(" ");
    noLoad.runningTotal = "250";
    noLoad.sectionNumber = " ";
    out = GasPipeSizing(noLoad);
    EXPECT_EQ(out.result.newLoad, 0);
    EXPECT_EQ(out.result.totalText, "250");
    EXPECT_FALSE(out.result.section); // Text10 keeps its text

    GasSizingInput zeroRun = lowInput("500");
    zeroRun.runLength = "0";
    EXPECT_EQ(GasPipeSizing(zeroRun).result.sizeText, "0.5");

    // Negative average pressure: no fractional power of a negative number, no crash.
    GasSizingInput reversed = highInput("5000");
    reversed.maxDrop = "100";
    EXPECT_FALSE(GasPipeSizing(reversed).stopMessage);
}

// A velocity exactly at the limit is accepted (here 0 against a blank limit), so the
// step-up always ends.
TEST(GasPipeSizing, VelocityAtTheLimitIsAccepted) {
    GasSizingInput in = lowInput("0");
    in.velocityLimit = "";
    const GasSizingOutcome out = GasPipeSizing(in);
    ASSERT_FALSE(out.stopMessage);
    EXPECT_EQ(out.result.sizeText, "0.5");
    EXPECT_EQ(out.result.percentText, "0");

    // The velocity of 5000 equals the limit of 5000, so no step is taken, the callback's 9e9 is
    // never used, and the rung stays at 3.
    const StepUpResult up =
        VelocityStepUp(gasSizeLadder(), 3, 1.385, 5000, 5000, [](double) { return 9e9; });
    EXPECT_EQ(up.rung, 3u);
    EXPECT_FALSE(up.exceeded);
}

TEST(GasPipeSizing, StepUpUsesStepUpDiameters) {
    std::vector<double> seen;
    // Starting on rung 13 at 2000 against a limit of 1000 takes exactly one step; the callback
    // sees only rung 14's stepUpId 12.01, and its 900 is within the limit.
    const StepUpResult up = VelocityStepUp(gasSizeLadder(), 13, 10.02, 2000, 1000, [&](double id) {
        seen.push_back(id);
        return 900.0;
    });
    EXPECT_EQ(seen, std::vector<double>{12.01});
    EXPECT_EQ(up.id, 12.01);
    EXPECT_EQ(up.velocity, 900);

    const StepUpResult top =
        VelocityStepUp(gasSizeLadder(), 14, 12.5, 2000, 1000, [](double) { return 0.0; });
    EXPECT_TRUE(top.exceeded);
}

// For both regimes each larger fittings percentage must give a strictly larger computed diameter.
TEST(GasPipeSizing, LargerAllowanceNeverShrinksTheDiameter) {
    for (bool low : {true, false}) {
        SCOPED_TRACE(low);
        double last = 0;
        for (const char* f : {"10", "20", "30", "50"}) {
            GasSizingInput in = low ? lowInput("500") : highInput("5000");
            in.fittings = f;
            const double d = GasPipeSizing(in).result.diameter;
            EXPECT_GT(d, last);
            last = d;
        }
    }
}

TEST(GasPipeSizing, PercentShares) {
    // Equal shares take the diameter share: d = v = 1 here.
    EXPECT_EQ(PercentLoaded(2.067, 2.067, 4000, 4000), 100.0f);
    // 87.6549 in single precision is cut to 87.65.
    const float p = PercentLoaded(0, 1, 0.876549, 1);
    EXPECT_EQ(p, 87.6549f);
    EXPECT_EQ(num::truncateDecimalsSingle(p, 2), 87.65f);
    // No limit: the velocity share cannot be formed and counts as 0.
    EXPECT_EQ(PercentLoaded(1, 2, 500, 0), 100.0f * static_cast<float>(std::pow(0.5, 2.6925)));
}

// Counter 0 gives row 1 and counter text "1"; rows follow counter + 1 up to 29; counter 28 alone
// warns; larger or negative counters reuse row 29; at the int32 maximum no counter text is
// produced, since adding one would overflow. Cells are the row number, new load, the total text
// exactly as passed ("250.5"), the size and the percent.
TEST(GasPipeSizing, TabulationRowByCounter) {
    GasSizingResult section;
    section.newLoad = 100;
    section.sizeText = "1.5";
    section.percentText = "79.92";
    struct Case {
        std::int32_t counter;
        int row;
        bool warn;
        std::optional<std::string> counterText;
    } const cases[] = {
        {0, 1, false, "1"},
        {27, 28, false, "28"},
        {28, 29, true, "29"},
        {29, 29, false, "30"},
        {400, 29, false, "401"},
        {-5, 29, false, "-4"},
        {std::numeric_limits<std::int32_t>::max(), 29, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        const GasTabulationRow r = gasTabulationRow(c.counter, section, "250.5");
        EXPECT_EQ(r.row, c.row);
        EXPECT_EQ(r.warn, c.warn);
        EXPECT_EQ(r.counterText, c.counterText);
        EXPECT_EQ(r.cells, (std::vector<std::string>{std::to_string(c.row), "100", "250.5", "1.5",
                                                     "79.92"}));
    }
}
