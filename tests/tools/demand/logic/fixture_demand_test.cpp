// Peak demand read off the flush-valve and flush-tank curves.
#include "tools/demand/logic/fixture_demand.h"

#include <gtest/gtest.h>

using namespace fixture;

// The table expects the text of each curve at the given units: the flush-valve curve already reads
// 27 from 0.5 units up to 10, while the flush-tank curve climbs through 1, 2, 3.5, and negative
// units, even -0.001, give empty text on both.
TEST(FixtureDemand, CurvesStepAtTheirThresholds) {
    struct Case {
        float units;
        const char* flushValve;
        const char* flushTank;
    } cases[] = {
        {0, "0", "0"},           {0.5f, "27", "1"},
        {1, "27", "1"},          {1.5f, "27", "2"},
        {5, "27", "3.5"},        {5.5f, "27", "5"},
        {7, "27", "6.5"},        {8.5f, "27", "8"},
        {10, "27", "8"},         {10.5f, "28.6", "9.2"},
        {35.5f, "46.5", "24.8"}, {750, "178", "170"},
        {875, "208", "208"},     {876, "220", "208"},
        {1000, "220", "208"},    {1001, "240", "240"},
        {9000, "745", "745"},    {9000.5f, "769", "769"},
        {10000, "769", "769"},   {-3, "", ""},
        {-0.001f, "", ""},
    };
    // Both curves are read at the same units, and every units value in the table, 10000 included,
    // must stay within the curves (overLimit false).
    for (const Case& c : cases) {
        const DemandEstimate valve = estimateDemand(DemandCurve::FlushValve, c.units);
        const DemandEstimate tank = estimateDemand(DemandCurve::FlushTank, c.units);
        EXPECT_FALSE(valve.overLimit) << c.units;
        EXPECT_FALSE(tank.overLimit) << c.units;
        EXPECT_EQ(demandText(valve), c.flushValve) << c.units;
        EXPECT_EQ(demandText(tank), c.flushTank) << c.units;
    }
}

// Since 10000 itself is within the curves, the limit sits above 10000: the next single-precision
// steps, 10000.5 and 10001, and a far value like 1e30 must all be over it.
TEST(FixtureDemand, AboveTenThousandUnitsIsBeyondTheCurves) {
    for (float units : {10000.5f, 10001.0f, 1e30f}) {
        EXPECT_TRUE(estimateDemand(DemandCurve::FlushValve, units).overLimit) << units;
        EXPECT_TRUE(estimateDemand(DemandCurve::FlushTank, units).overLimit) << units;
    }
}

// Blank, wordy or out-of-single-range text reads as 0 units, and the text is rounded to the
// nearest single before the curves see it.
TEST(FixtureDemand, SupplyTotalReadAsSingle) {
    struct Case {
        const char* text;
        float units;
    } cases[] = {
        {"58", 58},
        {" 12.5 ", 12.5f},
        {"", 0},
        {" ", 0},
        {"lots", 0},
        // The nearest single to 10000.0004 is 10000: within the curves.
        {"10000.0004", 10000},
        {"10000.001", 10000.0009765625f},
        {"1000000000000000000000000000000000000000", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(demandSupplyUnits(c.text), c.units) << c.text;
    // 10000.0004 rounds down to exactly 10000 and stays within the curves, while 10000.001 rounds
    // up to 10000.0009765625 and goes over the limit.
    EXPECT_FALSE(estimateDemand(DemandCurve::FlushTank, demandSupplyUnits("10000.0004")).overLimit);
    EXPECT_TRUE(estimateDemand(DemandCurve::FlushTank, demandSupplyUnits("10000.001")).overLimit);
}
