// Fire booster pump sizing: the flow total with its "N/A" boxes and dry-pipe factor, and the
// pressure analysis with its step-by-step failures and read-back result boxes.
#include "tools/pumps_fire/logic/fire_pump.h"

#include <gtest/gtest.h>

using namespace firepump;

namespace {

// The worked example: 0.15 gpm/sq ft over 2500 sq ft, 20 % overage, dry pipe, 250 gpm of
// hose streams.
Inputs example() {
    Inputs in;
    in.density = "0.15";
    in.area = "2500";
    in.overage = "20";
    in.dryPipe = true;
    in.inRack = in.largeDrop = in.esfr = in.standpipes = in.other = "0";
    in.hoseStreams = "250";
    in.streetPressure = "50";
    in.cValue = "140";
    in.tap = "2";
    in.height = "5";
    in.allowance = "0";
    in.pipeSize = "8";
    in.distance = "150";
    in.detectorCheck = "5";
    in.alarmValve = "0";
    in.fireMeter = "0";
    in.backflow = "12";
    in.highest = "0";
    in.longestRun = "300";
    in.fittings = "50";
    in.minimumPressure = "65";
    in.otherLosses = "0";
    in.dryPipeValve = "0";
    in.frictionRate = "2";
    in.standpipeLoss = "0";
    return in;
}

ResultBoxes blanks() {
    return {" ", " ", " ", " ", " ", " ", "  ", " ", " "};
}

} // namespace

TEST(FirePump, WorkedExampleToTheLastDigit) {
    struct Case {
        const char* allowance;
        const char *suctionPsi, *suctionFeet, *headPsi, *headFeet;
    };
    // The allowance comes off after the suction pressure is cut, and only moves the suction
    // and head results.
    for (const Case& c :
         {Case{"0", "28", "64.6", "46", "106.2"}, Case{"10", "18", "41.5", "56", "129.3"}}) {
        Inputs in = example();
        in.allowance = c.allowance;
        ResultBoxes r = blanks();
        const Outcome out = calculate(in, r);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_EQ(r.totalFlow, "835");
        EXPECT_EQ(r.suctionPsi, c.suctionPsi);
        EXPECT_EQ(r.suctionFeet, c.suctionFeet);
        EXPECT_EQ(r.systemPsi, "74");
        EXPECT_EQ(r.systemFeet, "170.9");
        // 45.9 from the dynamic head itself is replaced by the difference of the read-back
        // psi results.
        EXPECT_EQ(r.headPsi, c.headPsi);
        EXPECT_EQ(r.headFeet, c.headFeet);
        EXPECT_EQ(r.velocity, "5.33");
        EXPECT_EQ(r.frictionLoss, "1.13");
    }
}

TEST(FirePump, FlowTotalIsSinglePrecisionWithTheDryPipeFactorOnTheAreaFlowOnly) {
    struct Case {
        const char *density, *area, *overage;
        bool dry;
        const char *inRack, *hose;
        const char* flow;
    };
    for (const Case& c : {
             Case{"0.15", "2500", "20", true, "0", "0", "585"},
             Case{"0.15", "2500", "20", false, "0", "0", "450"},
             Case{"0.15", "2500", "20", true, "60", "250", "895"},
             // Single precision: 0.1 x 1000 x 1.1 x 1.3 + 0.1 shows 7 digits.
             Case{"0.1", "1000", "10", true, "0.1", "0", "143.1"},
             Case{"0.17", "1777", "25", true, "0", "0", "490.8962"},
             // Any of the nine texts not a number: the flow is 0.
             Case{"0.15", "2500", "20", true, " ", "250", "0"},
             Case{"0.15", "2500", "20", true, "0", "N/A", "0"},
             // Beyond the single-precision range.
             Case{"1e30", "1", "0", false, "0", "0", "0"},
             Case{"999999999999999999999", "999999999999999999999", "0", false, "0", "0", "0"},
         }) {
        Inputs in = example();
        in.density = c.density;
        in.area = c.area;
        in.overage = c.overage;
        in.dryPipe = c.dry;
        in.inRack = c.inRack;
        in.hoseStreams = c.hose;
        ResultBoxes r = blanks();
        calculate(in, r);
        EXPECT_EQ(r.totalFlow, c.flow) << c.density << " " << c.inRack << " " << c.hose;
    }
}

TEST(FirePump, NotApplicableMarksCountAsZeroAndComeBack) {
    struct Case {
        const char *density, *area, *overage;
        const char *flow, *densityAfter, *areaAfter, *overageAfter;
    };
    for (const Case& c : {
             Case{"N/A", "1500", "20", "310", "N/A", "1500", "20"},
             // The overage and density boxes take the mark whenever they read 0.
             Case{"0.15", "N/A", "0", "310", "0.15", "N/A", "N/A"},
             Case{"N/A", "0", "20", "310", "N/A", "0", "20"},
             Case{"0", "1500", "N/A", "310", "N/A", "1500", "N/A"},
             // Without any mark, nothing is put back.
             Case{"0", "0", "0", "310", "0", "0", "0"},
             // Other spellings are plain text: no conversion, no mark, no flow.
             Case{"N/A ", "1500", "20", "0", "N/A ", "1500", "20"},
             Case{"N/a", "1500", "20", "0", "N/a", "1500", "20"},
         }) {
        Inputs in = example();
        in.density = c.density;
        in.area = c.area;
        in.overage = c.overage;
        in.dryPipe = false;
        in.inRack = "60";
        ResultBoxes r = blanks();
        const Outcome out = calculate(in, r);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_EQ(r.totalFlow, c.flow) << c.density << "|" << c.area << "|" << c.overage;
        EXPECT_EQ(out.density, c.densityAfter);
        EXPECT_EQ(out.area, c.areaAfter);
        EXPECT_EQ(out.overage, c.overageAfter);
    }
}

TEST(FirePump, LowerCaseMarksEarnTheirExactMessagesInOrder) {
    Inputs in = example();
    in.density = "n/a";
    in.area = "n/a";
    in.overage = "n/a";
    ResultBoxes r = blanks();
    const Outcome out = calculate(in, r);
    ASSERT_EQ(out.messages.size(), 3u);
    EXPECT_EQ(out.messages[0], "Must use CAPITAL LETTERS (N/A)in sprinkler info. boxes");
    EXPECT_EQ(out.messages[1], "Must use CAPITAL LETTERS (N/A) in sprinkler info. boxes");
    EXPECT_EQ(out.messages[2], "Must use CAPITAL LETTERS (N/A) in sprinkler info. boxes");
    EXPECT_EQ(out.density, "n/a");
    // No flow, but the pressure analysis runs at zero flow.
    EXPECT_EQ(r.totalFlow, "0");
    EXPECT_EQ(r.velocity, "0");
    EXPECT_EQ(r.frictionLoss, "0");
    EXPECT_EQ(r.systemPsi, "74");
}

TEST(FirePump, FailedStepsKeepTheirBoxesAndReadBacksFollow) {
    // No street pressure: the suction side is skipped, the head stays 0.
    {
        Inputs in = example();
        in.streetPressure = " ";
        in.area = "0";
        in.hoseStreams = "0";
        ResultBoxes r = blanks();
        calculate(in, r);
        EXPECT_EQ(r.totalFlow, "0");
        EXPECT_EQ(r.systemPsi, "74");
        EXPECT_EQ(r.systemFeet, "170.9");
        EXPECT_EQ(r.suctionPsi, " ");
        EXPECT_EQ(r.suctionFeet, " ");
        EXPECT_EQ(r.headPsi, "0");
        EXPECT_EQ(r.headFeet, "0");
        EXPECT_EQ(r.velocity, "0");
        EXPECT_EQ(r.frictionLoss, "0");
    }
    // A pipe size of 0 or a C value of 0 or below: the boxes that need them keep their texts;
    // the head is worked from the psi boxes as they still read.
    for (const char* bad : {"0", "-140"}) {
        for (bool pipe : {true, false}) {
            Inputs in = example();
            (pipe ? in.pipeSize : in.cValue) = bad;
            ResultBoxes r{"", "30", "69.3", "", "", "", "", "9.99", "8.88"};
            calculate(in, r);
            EXPECT_EQ(r.suctionPsi, "30");
            EXPECT_EQ(r.suctionFeet, "69.3");
            EXPECT_EQ(r.systemPsi, "74");
            EXPECT_EQ(r.headPsi, "44");
            EXPECT_EQ(r.headFeet, "101.6");
            EXPECT_EQ(r.frictionLoss, "8.88");
            EXPECT_EQ(r.velocity, pipe ? "9.99" : "5.33");
        }
    }
    // A negative flow cannot be raised to 1.85: no head, no friction, but a velocity.
    {
        Inputs in = example();
        in.other = "-2000";
        ResultBoxes r = blanks();
        calculate(in, r);
        EXPECT_EQ(r.totalFlow, "-1165");
        EXPECT_EQ(r.suctionPsi, " ");
        EXPECT_EQ(r.headPsi, "0");
        EXPECT_EQ(r.frictionLoss, " ");
        EXPECT_EQ(r.velocity, "-7.44");
    }
}

TEST(FirePump, NegativeResultsAreCutTowardMinusInfinity) {
    Inputs in = example();
    in.streetPressure = "10";
    in.allowance = "0.25";
    ResultBoxes r = blanks();
    calculate(in, r);
    // Ps = -11.9023...: cut to -12, less 0.25.
    EXPECT_EQ(r.suctionPsi, "-12.25");
    EXPECT_EQ(r.suctionFeet, "-28.3");
    EXPECT_EQ(r.headPsi, "86.2");
}
