// The domestic water booster pump computation and its report figures.
#include "tools/pumps_fire/logic/booster_pump.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using booster::BoosterInput;
using booster::BoosterTexts;

namespace {

using Text = std::optional<std::string>;

struct Expected {
    Text suction, suctionFeet, discharge, dischargeFeet, tdh, tdhFeet, velocity, frictionRate,
        entering, enteringFeet;
};

void expectTexts(const BoosterTexts& t, const Expected& e) {
    EXPECT_EQ(t.suction, e.suction);
    EXPECT_EQ(t.suctionFeet, e.suctionFeet);
    EXPECT_EQ(t.discharge, e.discharge);
    EXPECT_EQ(t.dischargeFeet, e.dischargeFeet);
    EXPECT_EQ(t.tdh, e.tdh);
    EXPECT_EQ(t.tdhFeet, e.tdhFeet);
    EXPECT_EQ(t.velocity, e.velocity);
    EXPECT_EQ(t.frictionRate, e.frictionRate);
    EXPECT_EQ(t.entering, e.entering);
    EXPECT_EQ(t.enteringFeet, e.enteringFeet);
}

// Q 100, Pst 60, L 100, Hfix 50, Lrun 200, all else as the window starts.
BoosterInput firstCase() {
    BoosterInput in;
    in.demand = "100";
    in.streetPressure = "60";
    in.serviceLength = "100";
    in.highestFixture = "50";
    in.longestRun = "200";
    return in;
}

} // namespace

TEST(BoosterPump, WorkedCases) {
    struct Case {
        const char* name;
        BoosterInput in;
        Expected out;
    };
    BoosterInput second;
    second.demand = "250";
    second.streetPressure = "55";
    second.tapDrop = "2";
    second.futureDrop = "10";
    second.pumpHeight = "6";
    second.pipeSize = "3";
    second.cValue = "120";
    second.serviceLength = "150";
    second.outsideLosses = "4";
    second.insideLosses = "2";
    second.backflowLoss = "12";
    second.highestFixture = "80";
    second.longestRun = "300";
    second.fittings = "50";
    second.minimumPressure = "25";
    second.otherLosses = "5";
    second.valveLoss = "5";
    second.frictionAllowance = "4";
    const Case cases[] = {
        // The feet figures come from the untruncated psi values: 34.7, not 2.31 x 15.02.
        {"first",
         firstCase(),
         {"41.62", "96.14", "56.64", "130.85", "15.02", "34.7", "2.55", "0.87", "53.62", "123.86"}},
        {"second",
         second,
         {"9.88", "22.84", "87.63", "202.43", "77.74", "179.58", "11.34", "19.26", "23.88",
          "55.16"}},
        // A fresh window: every pressure step fails on the blanks and shows 0; the velocity
        // and the friction rate write nothing; the building entry is Pin + Pbf.
        {"fresh", BoosterInput{}, {"0", "0", "0", "0", "0", "0", {}, {}, "12", "27.72"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectTexts(booster::boosterPump(c.in), c.out);
    }
}

TEST(BoosterPump, StepsFailOnTheirOwnInputsOnly) {
    // A blank demand: suction pressure and TDH fail, the discharge pressure stands.
    BoosterInput in = firstCase();
    in.demand = " ";
    BoosterTexts t = booster::boosterPump(in);
    EXPECT_EQ(t.suction, "0");
    EXPECT_EQ(t.tdh, "0");
    EXPECT_EQ(t.discharge, "56.64");
    EXPECT_EQ(t.velocity, std::nullopt);
    EXPECT_EQ(t.entering, "12");

    // A blank fixture height: only the TDH and the system demand fail.
    in = firstCase();
    in.highestFixture = "";
    t = booster::boosterPump(in);
    EXPECT_EQ(t.suction, "41.62");
    EXPECT_EQ(t.discharge, "0");
    EXPECT_EQ(t.dischargeFeet, "0");
    EXPECT_EQ(t.tdh, "0");
    EXPECT_EQ(t.velocity, "2.55");

    // Pin and Pbf never fail a step: not a number counts as 0.
    in = firstCase();
    in.insideLosses = "abc";
    in.backflowLoss = " ";
    t = booster::boosterPump(in);
    EXPECT_EQ(t.suction, "53.62");
    EXPECT_EQ(t.entering, "53.62");

    // C or d of 0 divides by zero, a negative C meets a fractional power: the service steps
    // fail, the velocity only where d is 0.
    for (const char* c : {"0", "-120"}) {
        in = firstCase();
        in.cValue = c;
        t = booster::boosterPump(in);
        EXPECT_EQ(t.suction, "0") << c;
        EXPECT_EQ(t.frictionRate, std::nullopt) << c;
        EXPECT_EQ(t.velocity, "2.55") << c;
    }
    in = firstCase();
    in.pipeSize = "0";
    t = booster::boosterPump(in);
    EXPECT_EQ(t.velocity, std::nullopt);
    EXPECT_EQ(t.frictionRate, std::nullopt);
    EXPECT_EQ(t.discharge, "56.64");
}

TEST(BoosterPump, CutsTowardMinusInfinityAndAddsTheShownSuction) {
    // A street pressure too low for the losses: a negative suction pressure, a TDH above the
    // discharge pressure.
    BoosterInput in = firstCase();
    in.streetPressure = "10";
    const BoosterTexts t = booster::boosterPump(in);
    EXPECT_EQ(t.suction, "-8.38"); // -8.3772... cut down
    EXPECT_EQ(t.tdh, "65.02");
    EXPECT_EQ(t.discharge, "56.64");
    // The building entry adds the suction pressure as shown (-8.38), in single precision.
    EXPECT_EQ(t.entering, "3.62");

    // A pipe size typed outside the list is used as typed, as the nominal figure.
    in = firstCase();
    in.pipeSize = "2.75";
    EXPECT_EQ(booster::boosterPump(in).velocity, "5.4");
}

TEST(BoosterPump, InsideLossesEnterInSinglePrecision) {
    // Pin 0.1 read as a single is 0.100000001...: Ps = 9.8999999985 cuts to 9.89 (9.9 in double
    // would give 9.9). The building entry adds it again and keeps the sum as a single.
    BoosterInput in;
    in.demand = "0";
    in.streetPressure = "10";
    in.tapDrop = "0";
    in.serviceLength = "0";
    in.outsideLosses = "0";
    in.insideLosses = "0.1";
    in.backflowLoss = "0";
    const BoosterTexts t = booster::boosterPump(in);
    EXPECT_EQ(t.suction, "9.89");
    EXPECT_EQ(t.entering, "9.990001");
    EXPECT_EQ(t.enteringFeet, "23.07");
}

TEST(BoosterPump, OverflowKeepsTheBoxAndReadsTheOldTextBack) {
    // A huge suction pressure overflows its cut: Text13 keeps its text, which step 11 reads.
    BoosterInput in = firstCase();
    in.streetPressure = std::string("1") + std::string(307, '0');
    in.previousSuction = "1.5";
    in.previousEntering = "7";
    const BoosterTexts t = booster::boosterPump(in);
    EXPECT_EQ(t.suction, std::nullopt);
    EXPECT_EQ(t.entering, "13.5"); // 1.5 + 0 + 12
    EXPECT_EQ(t.enteringFeet, "31.18");
}

TEST(BoosterReport, Figures) {
    struct Case {
        const char *rf, *run, *fit, *tdh;
        const char *length, *friction, *feet;
    };
    const Case cases[] = {
        // From the truncated psi text: 15.02 x 2.31 = 34.69, where the tool shows 34.7.
        {"5", "200", "50", "15.02", "300", "15", "34.69"},
        // Blanks count as 0.
        {"5", " ", "50", " ", "0", "0", "0"},
        {"x", "100", "", "-3.456", "100", "0", "-7.99"},
        {"4", "300", "50", "77.74", "450", "18", "179.57"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const booster::ReportTexts t = booster::reportFigures(c.rf, c.run, c.fit, c.tdh);
        EXPECT_EQ(t.equivalentLength, c.length);
        EXPECT_EQ(t.pipeFriction, c.friction);
        EXPECT_EQ(t.tdhFeet, c.feet);
    }
}
