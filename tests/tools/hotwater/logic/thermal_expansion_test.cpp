// Expansion tank sizing: the worked cases, the order of the refusals and the table lookup.
#include "tools/hotwater/logic/thermal_expansion.h"

#include "logic/number_text.h"

#include <gtest/gtest.h>

using tank::TankInput;
using tank::TankOutcome;

namespace {

TankInput tankInput(std::string pp, std::string ps, std::string pmax, std::string cold,
                    std::string hot, std::string vs, std::string vp) {
    return TankInput{pp, ps, pmax, cold, hot, vs, vp};
}

struct SizedCase {
    TankInput in;
    const char* tankText;
    const char* acceptanceText;
};

} // namespace

TEST(ExpansionTankSizing, WorkedCasesCutToOneDecimal) {
    const SizedCase cases[] = {
        // Initial texts: both volumes 0.
        {tankInput("55", "55", "125", "40", "120", "0", "0"), "0", "0"},
        // Pre-charge equal to the static pressure: the second branch.
        {tankInput("55", "55", "125", "40", "120", "100", "0"), "1.9", "1"},
        // Static above the pre-charge: Vt 2.1492, X 2.3034, A 1.1541.
        {tankInput("55", "60", "125", "40", "120", "100", "0"), "2.3", "1.1"},
        // Static below the pre-charge: X = 3.588 x 114.7 / 40 = 10.2885.
        {tankInput("60", "50", "100", "40", "180", "120", "10"), "10.2", "3.5"},
        // Ve = 3.46 is cut, not rounded.
        {tankInput("55", "55", "125", "60", "200", "80", "20"), "6.9", "3.4"},
        // Typed temperatures that the table holds but the lists do not, and 40.0 for 40.
        {tankInput("55", "55", "125", "40.0", "150", "100", "0"), "3.5", "1.7"},
        {tankInput("55", "55", "125", "70", "170", "100", "0"), "4.5", "2.2"},
        // The 40 F factor of the 105 F row is taken as the table has it.
        {tankInput("55", "55", "125", "40", "105", "1000", "0"), "9.9", "5"},
    };
    for (const SizedCase& c : cases) {
        SCOPED_TRACE(c.in.hot + " " + c.in.storageVolume);
        const auto r = tank::expansionTankSizing(c.in);
        ASSERT_EQ(r.outcome, TankOutcome::Results);
        EXPECT_EQ(num::text(r.tankVolume), c.tankText);
        EXPECT_EQ(num::text(r.acceptanceVolume), c.acceptanceText);
    }
}

TEST(ExpansionTankSizing, RefusalsComeInTheirOrder) {
    struct Case {
        TankInput in;
        TankOutcome outcome;
    };
    const Case cases[] = {
        {tankInput("125", "55", "125", "40", "120", "1", "1"), TankOutcome::PrechargeTooHigh},
        {tankInput("55", "125", "125", "40", "120", "1", "1"), TankOutcome::StaticTooHigh},
        {tankInput("130", "130", "125", "40", "120", "1", "1"), TankOutcome::PrechargeTooHigh},
        // A pressure fault comes before a temperature fault.
        {tankInput("55", "130", "125", "45", "115", "1", "1"), TankOutcome::StaticTooHigh},
        {tankInput("55", "55", "125", "45", "120", "1", "1"), TankOutcome::TemperatureNotListed},
        {tankInput("55", "55", "125", "40", "115", "1", "1"), TankOutcome::TemperatureNotListed},
        {tankInput("55", "55", "125", "cold", "120", "1", "1"), TankOutcome::TemperatureNotListed},
        {tankInput("55", "55", "125", "40", " ", "1", "1"), TankOutcome::TemperatureNotListed},
        // Not a number: nothing is worked out from part of the inputs.
        {tankInput("", "55", "125", "40", "120", "1", "1"), TankOutcome::NotANumber},
        {tankInput("55", "x", "125", "40", "120", "1", "1"), TankOutcome::NotANumber},
        {tankInput("55", "55", "125", "40", "120", " ", "1"), TankOutcome::NotANumber},
        {tankInput("55", "55", "125", "40", "120", "1", "1e3"), TankOutcome::NotANumber},
        {tankInput("55", "55", "125", "40", "120", "1" + std::string(309, '0'), "1"),
         TankOutcome::NotANumber},
        // No absolute pre-charge left to divide by (-14.7 read in single precision lies a
        // little above -14.7).
        {tankInput("-14.7", "0", "125", "40", "120", "1", "1"), TankOutcome::PrechargeBelowVacuum},
        {tankInput("-14.7", "-20", "125", "40", "120", "1", "1"),
         TankOutcome::PrechargeBelowVacuum},
        {tankInput("-20", "-30", "125", "40", "120", "1", "1"), TankOutcome::PrechargeBelowVacuum},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.precharge + "/" + c.in.staticPressure + "/" + c.in.cold + "/" + c.in.hot +
                     "/" + c.in.storageVolume);
        EXPECT_EQ(tank::expansionTankSizing(c.in).outcome, c.outcome);
    }
    EXPECT_STREQ(tank::outcomeMessage(TankOutcome::StaticTooHigh),
                 "Tand precharge pressure or system static pressure may not be equal to or "
                 "greater than system maximum pressure");
}

TEST(ExpansionTankSizing, PressureDifferencesDivideInSinglePrecision) {
    // 150 - 40.2 in single precision is 109.8000031, not 109.8: 1 x 164.7 / 109.8 would be
    // exactly 1.5, the single-precision divisor makes it 1.4999999...
    const auto r =
        tank::expansionTankSizing(tankInput("40.2", "40.2", "150", "40", "120", "100", "0"));
    ASSERT_EQ(r.outcome, TankOutcome::Results);
    EXPECT_EQ(num::text(r.tankVolume), "1.4");
    EXPECT_EQ(num::text(r.acceptanceVolume), "1");
}

TEST(ExpansionTankSizing, TableCornersAndLookup) {
    EXPECT_EQ(tank::netExpansion(1, 1), 0.005);
    EXPECT_EQ(tank::netExpansion(1, 2), 0.0063);
    EXPECT_EQ(tank::netExpansion(11, 5), 0.0325);
    EXPECT_EQ(tank::netExpansion(6, 3), 0.0173);
    EXPECT_EQ(tank::hotRow(150), 6);
    EXPECT_EQ(tank::hotRow(200), 11);
    EXPECT_EQ(tank::coldColumn(80), 5);
    EXPECT_FALSE(tank::coldColumn(45));
    EXPECT_FALSE(tank::hotRow(100));
}
