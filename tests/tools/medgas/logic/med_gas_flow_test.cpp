#include "tools/medgas/logic/med_gas_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using medflow::FlowTexts;
using medflow::Gas;

namespace {

struct Case {
    const char* name;
    Gas gas;
    double z;
    FlowTexts texts;
    const char* total; // the text the window shows
    const char* unit;
};

const double z95 = medflow::kZ95, z975 = medflow::kZ975, z99 = medflow::kZ99;

// clang-format off
const Case kCases[] = {
    // All counts 0: nothing for any gas.
    {"oxygen zero", Gas::Oxygen, z975, {"0", "0", "0", "0", "0", "0", "3.5"}, "0", "LPM"},
    {"air zero", Gas::CompressedAir, z975, {"0", "0", "0", "0", "0", "0", "3.5"}, "0", "SCFM"},
    {"vacuum zero", Gas::Vacuum, z975, {"0", "0", "0", "0", "0", "0", "3.5"}, "0", "SCFM"},
    {"nitrous zero", Gas::NitrousOxide, z975, {"0", "0", "0", "0", "0", "0", ""}, "0", "LPM"},
    {"nitrogen zero", Gas::Nitrogen, z975, {"0", "0", "0", "0", "0", "0", ""}, "0", "SCFM"},
    {"co2 zero", Gas::CarbonDioxide, z975, {"0", "0", "0", "0", "0", "0", ""}, "0", "SCFM"},
    {"wagd zero", Gas::Wagd, z975, {"0", "0", "0", "0", "0", "0", "2.0"}, "0", "SCFM"},

    // Oxygen: A 80, B 60, C 4 users x 20, D 4 users x 15, one ventilator 180.
    {"oxygen mix", Gas::Oxygen, z975, {"2", "3", "4", "6", "0", "1", ""}, "460", "LPM"},
    {"oxygen A 1", Gas::Oxygen, z975, {"1", "0", "0", "0", "0", "0", ""}, "50", "LPM"},
    {"oxygen A 3", Gas::Oxygen, z975, {"3", "0", "0", "0", "0", "0", ""}, "100", "LPM"},
    {"oxygen A 5", Gas::Oxygen, z975, {"5", "0", "0", "0", "0", "0", ""}, "140", "LPM"},
    {"oxygen A 2.5 adds nothing", Gas::Oxygen, z975, {"2.5", "0", "0", "0", "0", "0", ""}, "0", "LPM"},
    // The table compares the double: just above 1 is no table entry, and below 3.
    {"oxygen A just above 1", Gas::Oxygen, z975, {"1.000000001", "0", "0", "0", "0", "0", ""}, "0", "LPM"},
    // Above 3 as double, exactly 3 as single: 100 + 20 x 0.
    {"oxygen A just above 3", Gas::Oxygen, z975, {"3.000000001", "0", "0", "0", "0", "0", ""}, "100", "LPM"},
    {"oxygen D 3", Gas::Oxygen, z975, {"0", "0", "0", "3", "0", "0", ""}, "60", "LPM"},
    {"oxygen D 4 floor 60", Gas::Oxygen, z975, {"0", "0", "0", "4", "0", "0", ""}, "60", "LPM"},
    {"oxygen D 10", Gas::Oxygen, z975, {"0", "0", "0", "10", "0", "0", ""}, "90", "LPM"},
    {"oxygen D 3.5 adds nothing", Gas::Oxygen, z975, {"0", "0", "0", "3.5", "0", "0", ""}, "0", "LPM"},
    // Every bed in use for 1 to 3 beds; 4 beds count 4, 7 beds count 6.
    {"oxygen C 1", Gas::Oxygen, z975, {"0", "0", "1", "0", "0", "0", ""}, "20", "LPM"},
    {"oxygen C 2", Gas::Oxygen, z975, {"0", "0", "2", "0", "0", "0", ""}, "40", "LPM"},
    {"oxygen C 3", Gas::Oxygen, z975, {"0", "0", "3", "0", "0", "0", ""}, "60", "LPM"},
    {"oxygen C 4", Gas::Oxygen, z975, {"0", "0", "4", "0", "0", "0", ""}, "80", "LPM"},
    {"oxygen C 7", Gas::Oxygen, z975, {"0", "0", "7", "0", "0", "0", ""}, "120", "LPM"},
    // Oxygen ignores E; fractional ventilators are cut to whole litres.
    {"oxygen ignores E", Gas::Oxygen, z975, {"0", "0", "0", "0", "50", "0", ""}, "0", "LPM"},
    {"oxygen half ventilator", Gas::Oxygen, z975, {"0", "1", "0", "0", "0", "0.5", ""}, "110", "LPM"},
    // Whole U is kept: D 30000 has U = 7647 exactly.
    {"oxygen D whole U", Gas::Oxygen, z975, {"0", "0", "0", "30000", "0", "0", ""}, "114705", "LPM"},
    // No probability: U = n.p, C 4 beds -> 1.8 -> 2 users.
    {"oxygen no probability", Gas::Oxygen, 0, {"0", "0", "4", "0", "0", "0", ""}, "40", "LPM"},
    {"no gas takes oxygen", Gas::None, z975, {"2", "3", "4", "6", "0", "1", ""}, "460", "LPM"},
    {"unreadable counts are 0", Gas::Oxygen, z975, {"x", " ", "", "abc", "0", "y", ""}, "0", "LPM"},

    // Medical air.
    {"air mix", Gas::CompressedAir, z975, {"2", "3", "4", "6", "10", "1", ""}, "21", "SCFM"},
    {"air one each", Gas::CompressedAir, z975, {"1", "1", "1", "1", "1", "0", ""}, "4.5", "SCFM"},
    {"air B half outlet", Gas::CompressedAir, z975, {"0", "0.5", "0", "0", "0", "0", ""}, "1", "SCFM"},
    {"air ventilator cut", Gas::CompressedAir, z975, {"0", "0", "0", "0", "0", "0.3333", ""}, "1.99", "SCFM"},

    // Medical vacuum.
    {"vacuum one each", Gas::Vacuum, z95, {"1", "1", "1", "1", "1", "5", "3.5"}, "8.5", "SCFM"},
    {"vacuum 99", Gas::Vacuum, z99, {"3", "10", "2", "10", "20", "0", "3.5"}, "45.5", "SCFM"},
    // U = 1299 exactly is still raised: 1300 users x 2.
    {"vacuum B whole U", Gas::Vacuum, z975, {"0", "2500", "0", "0", "0", "0", "3.5"}, "2600", "SCFM"},
    {"vacuum room flow cut", Gas::Vacuum, z975, {"1", "0", "0", "0", "0", "0", "2.37"}, "2.3", "SCFM"},
    {"vacuum no room flow", Gas::Vacuum, z975, {"2", "0", "0", "0", "0", "0", "x"}, "0", "SCFM"},

    // One category.
    {"nitrous 1", Gas::NitrousOxide, z975, {"1", "9", "9", "9", "9", "9", ""}, "30", "LPM"},
    {"nitrous 3", Gas::NitrousOxide, z975, {"3", "0", "0", "0", "0", "0", ""}, "70", "LPM"},
    {"nitrous half", Gas::NitrousOxide, z975, {"0.5", "0", "0", "0", "0", "0", ""}, "0", "LPM"},
    {"nitrogen 2", Gas::Nitrogen, z975, {"2", "9", "9", "9", "9", "9", ""}, "30", "SCFM"},
    {"co2 4", Gas::CarbonDioxide, z975, {"4", "9", "9", "9", "9", "9", ""}, "4", "SCFM"},
    {"wagd 3", Gas::Wagd, z975, {"3", "9", "9", "9", "9", "9", "2.0"}, "6", "SCFM"},
};
// clang-format on

} // namespace

TEST(SimultaneousUseFlow, Cases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto r = medflow::SimultaneousUseFlow(medflow::flowInput(c.gas, c.z, c.texts));
        EXPECT_EQ(medflow::totalText(r.total), c.total);
        EXPECT_STREQ(r.unit, c.unit);
    }
}

TEST(SimultaneousUseFlow, UsersInUseBeforeRounding) {
    // Oxygen C 4 beds and D 6 at 97.5%: 3.750 and 3.579; the exact cases are whole singles.
    EXPECT_NEAR(medflow::UsersInUse(4, 0.45f, 0.55f, medflow::kZ975), 3.750, 5e-4);
    EXPECT_NEAR(medflow::UsersInUse(6, 0.25f, 0.75f, medflow::kZ975), 3.579, 5e-4);
    EXPECT_EQ(medflow::UsersInUse(2500, 0.5f, 0.5f, medflow::kZ975), 1299.0f);
    EXPECT_EQ(medflow::UsersInUse(30000, 0.25f, 0.75f, medflow::kZ975), 7647.0f);
    EXPECT_EQ(medflow::UsersInUse(0, 0.5f, 0.5f, medflow::kZ99), 0.0f);
}

TEST(SimultaneousUseFlow, RoundingRules) {
    struct R {
        float users, n, oxygen, airVacuum;
    };
    const R cases[] = {
        {3.75f, 4, 4, 4},            // raised to the next whole outlet
        {3.0f, 7, 3, 4},             // whole: kept by oxygen, raised by air and vacuum
        {1.425f, 1, 1, 1},           // above the count: the count
        {4.0f, 4, 4, 4},             // at the count
        {0.8235f, 0.5f, 0.5f, 0.5f}, // a fractional count caps at itself
        {0, 0, 0, 0},
    };
    for (const R& c : cases) {
        SCOPED_TRACE(c.users);
        EXPECT_EQ(medflow::roundUsersOxygen(c.users, c.n), c.oxygen);
        EXPECT_EQ(medflow::roundUsersAirVacuum(c.users, c.n), c.airVacuum);
    }
}

TEST(SimultaneousUseFlow, BadCountsGiveFiniteTotals) {
    // Negative counts are not meaningful; the result only has to stay a number.
    const FlowTexts negative{"-5", "-3", "-4", "-6", "-10", "-1", "-3.5"};
    const FlowTexts huge{"1" + std::string(38, '0'),
                         "1" + std::string(38, '0'),
                         "1" + std::string(38, '0'),
                         "1" + std::string(38, '0'),
                         "1" + std::string(38, '0'),
                         "1" + std::string(300, '0'),
                         "3.5"};
    for (Gas gas : {Gas::Oxygen, Gas::CompressedAir, Gas::Vacuum, Gas::NitrousOxide, Gas::Nitrogen,
                    Gas::CarbonDioxide, Gas::Wagd}) {
        for (const FlowTexts& t : {negative, huge}) {
            const float total =
                medflow::SimultaneousUseFlow(medflow::flowInput(gas, medflow::kZ99, t)).total;
            EXPECT_TRUE(std::isfinite(total));
        }
    }
}
