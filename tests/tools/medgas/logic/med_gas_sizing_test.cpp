/*
 * Tests the medical gas pipe sizing logic through its free functions, with no window involved.
 * calculate() takes a MedSizingInput whose fields hold text as typed and returns a
 * MedSizingOutcome. The outcome holds either the chosen size, its bore, the velocity, the percent
 * loaded, the totals and a tabulation row, or a Stop code and its message. tabulationStep,
 * SizeLadder and addOutletGroup are also checked on their own: the table's row counter, the
 * pipe-size ladders, and the flow calculator panel's sum. The helpers manual, vacuum and pressure
 * build inputs, and each table-driven test names its case with SCOPED_TRACE so a failure shows
 * which row broke.
 */
#include "tools/medgas/logic/med_gas_sizing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace medgas;
using Stop = MedSizingOutcome::Stop;

namespace {

// Builds a baseline input with the flow panel hidden, so the new flow is the manual flow scaled by
// useFactor as a percent; "100" passes the flow through unchanged, and section, running total and
// counter start at "0", so a completed section reports section "1".
MedSizingInput manual(Gas gas, std::string flow) {
    MedSizingInput in;
    in.gas = gas;
    in.calculatorShown = false;
    in.runLength = "100";
    in.fittings = "20";
    in.maxLoss = "2";
    in.regulator = "19";
    in.useFactor = "100";
    in.newFlow = std::move(flow);
    // A blank panel total; it is read only when calculatorShown is true, as NewFlowSources shows.
    in.calculatorTotal = " ";
    in.sectionNumber = "0";
    in.runningTotal = "0";
    in.counter = "0";
    return in;
}

// Vacuum keeps manual's maxLoss of "2", so any setting below 2 would trigger the
// reversed-pressures stop; the default setting is "15".
MedSizingInput vacuum(std::string run, std::string flow, std::string setting = "15") {
    MedSizingInput in = manual(Gas::Vacuum, std::move(flow));
    in.runLength = std::move(run);
    in.regulator = std::move(setting);
    return in;
}

// Pressure gases at 50 psig with a 5 psi loss over 200 feet.
MedSizingInput pressure(Gas gas, std::string flow, std::string regulator = "50") {
    MedSizingInput in = manual(gas, std::move(flow));
    in.runLength = "200";
    in.maxLoss = "5";
    // The regulator must be at least maxLoss: InputChecks shows a loss above the regulator stops
    // with ReversedPressures, while an equal pair passes.
    in.regulator = std::move(regulator);
    return in;
}

} // namespace

// Whole sections: the worked vacuum examples, and sections that land on the rungs whose
// bores differ between selection and step-up.
TEST(MedGasSizing, SizesSections) {
    // Size, velocity, percent and total are compared as the exact texts shown, but id is compared
    // as a double, so a rung's bore must match to the last bit.
    struct Case {
        const char* name;
        MedSizingInput in;
        const char* size;
        double id;
        const char* velocity;
        const char* percent;
        const char* total;
    };
    // The vacuum 40 case with only the gas switched, so it must give the same size, bore and texts
    // as the row above it.
    MedSizingInput wagd = vacuum("100", "40", "19");
    wagd.gas = Gas::Wagd;
    // The chosen size can sit above what the diameter alone picks: the worked example's diameter
    // is 3.6252 (see WorkedDiametersAndShares) yet it ends on size 6 with bore 6.065. The reported
    // id is the bore of the rung actually used, which differs between a rung selected directly and
    // one stepped up to.
    const Case cases[] = {
        {"vacuum worked example", vacuum("150", "300"), "6", 6.065, "4039", "80.78", "300"},
        {"vacuum 35, velocity share wins", vacuum("100", "35", "19"), "2", 1.985, "4399", "87.99",
         "35"},
        {"vacuum 40 steps onto steel 2.5", vacuum("100", "40", "19"), "2.5", 2.469, "3249", "64.99",
         "40"},
        {"WAGD sizes as vacuum", wagd, "2.5", 2.469, "3249", "64.99", "40"},
        {"vacuum 3 stepped to 3.5 uses 3.548", vacuum("400", "100"), "3.5", 3.548, "3934", "78.68",
         "100"},
        {"vacuum 10 stepped to 12 uses 12.01", vacuum("5", "1200"), "12", 12.01, "4120", "82.41",
         "1200"},
        {"vacuum 12 selected uses 11.565", vacuum("3000", "1000"), "12", 11.565, "3703", "74.06",
         "1000"},
        {"run of 0: no diameter, velocity alone", vacuum("0", "10"), "1", 1.049, "4500", "90.01",
         "10"},
        {"air 3.5 selected uses 3.425", pressure(Gas::CompressedAir, "800"), "3.5", 3.425, "2956",
         "73.91", "800"},
        {"nitrogen 3 stepped to 3.5 uses 3.325", pressure(Gas::Nitrogen, "1000"), "3.5", 3.325,
         "3921", "98.03", "1000"},
        {"air 6 selected uses 5.854", pressure(Gas::CompressedAir, "3000"), "6", 5.854, "3795",
         "94.88", "3000"},
        {"nitrogen 5 stepped to 6 uses 5.845", pressure(Gas::Nitrogen, "3000"), "6", 5.845, "3806",
         "95.17", "3000"},
        {"air 12 selected", pressure(Gas::CompressedAir, "20000", "100"), "12", 11.565, "3593",
         "89.84", "20000"},
        {"air 10", pressure(Gas::CompressedAir, "10"), "0.75", 0.785, "703", "48.47", "10"},
        {"nitrogen 10 needs less than air", pressure(Gas::Nitrogen, "10"), "0.5", 0.545, "1459",
         "44", "10"},
        {"oxygen total stays in litres", pressure(Gas::Oxygen, "283.2"), "0.75", 0.785, "703",
         "50.72", "283.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MedSizingOutcome out = calculate(c.in);
        // ASSERT rather than EXPECT, so a stopped case ends here instead of comparing its empty
        // texts.
        ASSERT_EQ(out.stop, Stop::None);
        EXPECT_EQ(out.sizeText, c.size);
        EXPECT_DOUBLE_EQ(out.id, c.id);
        EXPECT_EQ(out.velocityText, c.velocity);
        EXPECT_EQ(out.percentText, c.percent);
        EXPECT_EQ(out.totalText, c.total);
        // Every case starts from sectionNumber "0", and a completed section adds one.
        EXPECT_EQ(out.sectionText, "1");
        // The unit follows the gas: litre gases such as oxygen report LPM, the rest SCFM.
        EXPECT_EQ(out.unitText, isLitres(c.in.gas) ? "LPM" : "SCFM");
    }
}

// The tolerance of 5e-5 checks the diameters to four decimals.
TEST(MedGasSizing, WorkedDiametersAndShares) {
    EXPECT_NEAR(calculate(vacuum("150", "300")).diameter, 3.6252, 5e-5);
    EXPECT_NEAR(calculate(vacuum("100", "35", "19")).diameter, 1.5948, 5e-5);
    EXPECT_NEAR(calculate(vacuum("100", "40", "19")).diameter, 1.6759, 5e-5);
    // 80.788 held as a float is cut, not rounded.
    EXPECT_FLOAT_EQ(calculate(vacuum("150", "300")).percent, 80.78f);
}

// The litre gases size on the whole running total in standard cubic feet: 283.2 LPM of
// oxygen is 10 SCFM, so it differs from 10 SCFM of air only by the specific gravity.
TEST(MedGasSizing, LitreGasesConvertTheWholeTotal) {
    // Oxygen entered in litres per minute must size like air in SCFM, apart from the
    // specific-gravity factor.
    const double oxygen = calculate(pressure(Gas::Oxygen, "283.2")).diameter;
    const double air = calculate(pressure(Gas::CompressedAir, "10")).diameter;
    // (283.2 held as a float is not exactly 28.32 x 10)
    EXPECT_NEAR(oxygen / std::pow(static_cast<double>(1.1034f), 0.1714), air, 1e-7);

    // Half the oxygen flow as the new flow plus half already in the running total must give the
    // same diameter, since sizing uses the whole running total, not the section's own flow.
    MedSizingInput split = pressure(Gas::Oxygen, "141.6");
    split.runningTotal = "141.6";
    EXPECT_DOUBLE_EQ(calculate(split).diameter, oxygen);
    // The total text stays in litres: 141.6 + 141.6 = 283.2, with no conversion to SCFM.
    EXPECT_EQ(calculate(split).totalText, "283.2");
}

// Above 0.01 psi per foot the drop is capped: a 10-foot run sizes like a 100-foot one.
TEST(MedGasSizing, PressureDropPerFootIsCapped) {
    // With fittings at "0", only run length and maxLoss set the drop per foot: 1 psi over 100 feet
    // is the 0.01 cap itself.
    MedSizingInput in = pressure(Gas::CompressedAir, "100");
    in.fittings = "0";
    in.maxLoss = "1";
    in.runLength = "100"; // exactly 0.01
    const double atCap = calculate(in).diameter;
    in.runLength = "10"; // 0.1, capped
    EXPECT_DOUBLE_EQ(calculate(in).diameter, atCap);
    in.runLength = "200"; // 0.005, not capped
    // At 0.005 per foot the allowed drop is smaller, so the pipe must be wider than at the cap.
    EXPECT_GT(calculate(in).diameter, atCap);
    // Vacuum has no cap: a shorter run keeps shrinking the diameter.
    EXPECT_LT(calculate(vacuum("5", "300")).diameter, calculate(vacuum("10", "300")).diameter);
}

// Two ways past the ladder: a diameter above the largest bore of 11.565, or a 12-inch pipe whose
// velocity is too high. Only the second kind has a velocity to show.
TEST(MedGasSizing, RangeStops) {
    struct Case {
        const char* name;
        MedSizingInput in;
        std::optional<std::string> velocity; // shown before the stop
    };
    const Case cases[] = {
        {"vacuum diameter above 11.565", vacuum("1000", "2500"), std::nullopt},
        {"vacuum too fast at 12 inches", vacuum("400", "4000"), "14812"},
        {"pressure diameter above 11.565", pressure(Gas::CompressedAir, "40000", "100"),
         std::nullopt},
        {"pressure too fast at 12 inches", pressure(Gas::Nitrogen, "5000", "5"), "5860"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MedSizingOutcome out = calculate(c.in);
        EXPECT_EQ(out.stop, Stop::RangeExceeded);
        EXPECT_EQ(out.message, "You have exceeded the range of this program!");
        EXPECT_EQ(out.velocityText, c.velocity);
        // Unlike the input stops checked in InputChecks, a range stop still fills the unit text.
        EXPECT_FALSE(out.unitText.empty());
        EXPECT_TRUE(out.totalText.empty());
        EXPECT_TRUE(out.sizeText.empty());
        // A stopped section adds no table row and leaves the counter text alone.
        EXPECT_FALSE(out.tabulation.row);
        EXPECT_FALSE(out.tabulation.counterText);
    }
}

// Only run length, maxLoss and regulator are checked here. The blank check runs before the
// pressure comparison, so a blank run with reversed pressures reports MissingInput.
TEST(MedGasSizing, InputChecks) {
    struct Case {
        const char* run;
        const char* loss;
        const char* regulator;
        Gas gas;
        Stop stop;
    };
    const Case cases[] = {
        {" ", "2", "19", Gas::Oxygen, Stop::MissingInput},
        {"100", " ", "19", Gas::Oxygen, Stop::MissingInput},
        {"100", "2", " ", Gas::Oxygen, Stop::MissingInput},
        {"", "2", "19", Gas::Oxygen, Stop::MissingInput},     // empty counts as blank
        {"100", "2", "   ", Gas::Vacuum, Stop::MissingInput}, // so do blanks
        {" ", "30", "19", Gas::Oxygen, Stop::MissingInput},   // blanks come first
        {"100", "30", "19", Gas::Oxygen, Stop::ReversedPressures},
        {"100", "20", "19", Gas::Vacuum, Stop::ReversedPressures},
        {"100", "19", "19", Gas::Oxygen, Stop::None},  // equal is not reversed
        {"100", "abc", "19", Gas::Oxygen, Stop::None}, // a loss that is no number is 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.run) + "|" + c.loss + "|" + c.regulator);
        // A fixed flow of "10", so only the three checked fields vary between cases.
        MedSizingInput in = manual(c.gas, "10");
        in.runLength = c.run;
        in.maxLoss = c.loss;
        in.regulator = c.regulator;
        const MedSizingOutcome out = calculate(in);
        EXPECT_EQ(out.stop, c.stop);
        if (c.stop == Stop::MissingInput) {
            EXPECT_EQ(out.message, "YOU MUST FIRST ENTER INPUT INFORMATION!");
        } else if (c.stop == Stop::ReversedPressures) {
            EXPECT_EQ(out.message,
                      "PLEASE REVERSE THE PRESSURE DROP AND REGULATOR OUTLET PRESSURES!");
        }
        // Any stop leaves the unit text empty, so nothing looks like a finished section.
        if (c.stop != Stop::None) {
            EXPECT_TRUE(out.unitText.empty());
        }
    }
}

// The new flow: the panel's total while it is open, else the manual flow times the use
// factor read as a 16-bit whole number (halves to even).
TEST(MedGasSizing, NewFlowSources) {
    // With the panel hidden, the flow of 100 is scaled by the use factor as a whole-number
    // percent. 62.5 rounds to 62 and 63.5 to 64 (halves go to the even number), so the flow is 62
    // or 64. A non-number use factor, or one above 32767 such as 40000, becomes 0. With the panel
    // shown, its total is used as it stands, and a blank panel total gives 0.
    struct Case {
        Gas gas;
        bool panel;
        const char* flow;
        const char* use;
        const char* panelTotal;
        float expected;
    };
    const Case cases[] = {
        {Gas::Oxygen, false, "100", "62.5", " ", 62},
        {Gas::Oxygen, false, "100", "63.5", " ", 64},
        {Gas::Vacuum, false, "100", "62.5", " ", 62},
        {Gas::Oxygen, false, "100", "abc", " ", 0},
        {Gas::Oxygen, false, "100", "40000", " ", 0}, // beyond 16 bits
        {Gas::Oxygen, false, " ", "100", " ", 0},
        {Gas::Oxygen, true, "100", "50", "12.5", 12.5f},
        {Gas::Vacuum, true, "100", "50", "12.5", 12.5f},
        {Gas::Oxygen, true, "100", "50", " ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flow) + "|" + c.use + "|" + c.panelTotal);
        MedSizingInput in = manual(c.gas, c.flow);
        in.calculatorShown = c.panel;
        in.useFactor = c.use;
        in.calculatorTotal = c.panelTotal;
        const MedSizingOutcome out = calculate(in);
        EXPECT_EQ(out.stop, Stop::None);
        EXPECT_FLOAT_EQ(out.newFlow, c.expected);
        // A zero flow is no stop: the section is still counted.
        EXPECT_EQ(out.sectionText, "1"); // a flow of 0 still completes a section
    }
}

// The running total is float arithmetic: 0.2 + 0.1 shown to seven significant digits prints as
// "0.3".
TEST(MedGasSizing, RunningTotalAndSectionNumber) {
    MedSizingInput in = manual(Gas::CompressedAir, "0.1");
    in.runningTotal = "0.2";
    in.sectionNumber = "4";
    MedSizingOutcome out = calculate(in);
    EXPECT_EQ(out.totalText, "0.3"); // a float sum, shown to 7 digits
    EXPECT_EQ(out.sectionText, "5");
    // A section number that is no number gives no section text at all (an empty optional), yet the
    // section still completes.
    in.sectionNumber = "abc";
    out = calculate(in);
    EXPECT_EQ(out.stop, Stop::None);
    EXPECT_FALSE(out.sectionText); // the box keeps its text
    // A running total that is no number counts as 0, so the total is the new flow alone.
    in.runningTotal = "x";
    EXPECT_EQ(calculate(in).totalText, "0.1");
}

// Counters 0 to 28 give rows 1 to 29, and the counter text follows the row. At 29 the table
// reports full with no row. Values past 29 or below 0 give neither a row nor full.
TEST(MedGasSizing, TabulationStep) {
    struct Case {
        std::int16_t counter;
        bool full;
        std::optional<int> row;
        std::optional<std::string> counterText;
    };
    const Case cases[] = {
        {0, false, 1, "1"},
        {28, false, 29, "29"},
        {29, true, std::nullopt, std::nullopt},
        {30, false, std::nullopt, std::nullopt},
        {-1, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        // The numbers come back as their shortest text, and the size string is passed through as
        // given, so the expected cells read "2.5", "10.25", "0.75" and "57.29".
        const MedTabulationStep step = tabulationStep(c.counter, 2.5f, 10.25f, "0.75", 57.29f);
        EXPECT_EQ(step.full, c.full);
        EXPECT_EQ(step.row, c.row);
        EXPECT_EQ(step.counterText, c.counterText);
        if (c.row) {
            EXPECT_EQ(step.cells, (std::vector<std::string>{std::to_string(*c.row), "2.5", "10.25",
                                                            "0.75", "57.29"}));
        }
    }
    // A whole section hands its row over with the cut percent, and a counter that is no
    // number counts as 0.
    MedSizingInput in = vacuum("150", "300");
    in.counter = "abc";
    const MedSizingOutcome out = calculate(in);
    // The cells are section, new flow, total flow, pipe size and the truncated percent, matching
    // headings() below; the counter "abc" read as 0 gives row 1.
    EXPECT_EQ(out.tabulation.cells, (std::vector<std::string>{"1", "300", "300", "6", "80.78"}));
    EXPECT_EQ(out.tabulation.counterText, "1");
    EXPECT_EQ(headings(), (std::vector<std::string>{"Section", "New Flow", "Tot.Flow", "Pipe Size",
                                                    "% Loaded"}));
}

// A diameter takes the first rung whose selection bore is at least as large. 0.545 stays on 0.5,
// while 0.5451 moves to 0.75. The vacuum ladder starts at 0.75, so even 0 lands there. Anything
// above 11.565 finds no rung.
TEST(MedGasSizing, LadderThresholds) {
    struct Case {
        gas::Ladder ladder;
        double d;
        std::optional<std::string> size;
        double id;
    };
    const Case cases[] = {
        {medPressureLadder(), 0.545, "0.5", 0.545},
        {medPressureLadder(), 0.5451, "0.75", 0.785},
        {medPressureLadder(), 1.7, "2", 1.985},
        {medPressureLadder(), 1.99, "2.5", 2.465},
        {medPressureLadder(), 5.9, "8", 7.725},
        {medPressureLadder(), 11.565, "12", 11.565},
        {medPressureLadder(), 11.566, std::nullopt, 0},
        {medVacuumLadder(), 0, "0.75", 0.785},
        {medVacuumLadder(), 0.785, "0.75", 0.785},
        {medVacuumLadder(), 0.7851, "1", 1.025},
        {medVacuumLadder(), 11.565, "12", 11.565},
        {medVacuumLadder(), 11.566, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        // SizeLadder returns an index into the ladder, or nothing when the diameter is past the
        // last rung.
        const auto rung = gas::SizeLadder(c.d, c.ladder);
        ASSERT_EQ(rung.has_value(), c.size.has_value());
        if (!rung) continue;
        EXPECT_EQ(c.ladder[*rung].size, *c.size);
        EXPECT_DOUBLE_EQ(c.ladder[*rung].selectId, c.id);
    }
}

// "Calculate flow for section": groups add up, the total is cut to two decimals.
TEST(MedGasSizing, FlowCalculatorPanelSum) {
    // One press of the panel's add button: a group of outlets, each outlet's flow, the use
    // percent, and the texts expected after the press.
    struct Press {
        const char* outlets;
        const char* flow;
        const char* use;
        const char* total;
        const char* accumulator;
    };
    const Press presses[] = {
        {"10", "1.5", "50", "7.5", "7.5"},
        {"4", "2", "100", "15.5", "15.5"},
        // A mistyped group adds nothing and loses nothing of the sum so far.
        {"4", " ", "100", "15.5", "15.5"},
        {"1", "1", "100", "16.5", "16.5"},
    };
    // The accumulator text carries the full sum from press to press, while totalText is only its
    // display: 10 × 1.5 × 50% = 7.5, then 4 × 2 × 100% brings it to 15.5.
    std::string accumulator = "0";
    for (const Press& p : presses) {
        SCOPED_TRACE(std::string(p.outlets) + "|" + p.flow + "|" + p.use);
        const OutletGroupSum sum = addOutletGroup(accumulator, p.outlets, p.flow, p.use);
        EXPECT_EQ(sum.totalText, p.total);
        EXPECT_EQ(sum.accumulatorText, p.accumulator);
        accumulator = sum.accumulatorText;
    }
    // 1.239 shows as "1.23": the display is cut, not rounded, and the accumulator keeps all three
    // decimals.
    const OutletGroupSum cut = addOutletGroup("0", "1", "1.239", "100");
    EXPECT_EQ(cut.totalText, "1.23");
    EXPECT_EQ(cut.accumulatorText, "1.239");
    // An accumulator that is no number starts again from 0.
    EXPECT_EQ(addOutletGroup("", "2", "3", "100").accumulatorText, "6");
    // A blank outlet count makes the group 0, and the total starts from 0 too.
    EXPECT_EQ(addOutletGroup("", " ", "3", "100").totalText, "0");
}
