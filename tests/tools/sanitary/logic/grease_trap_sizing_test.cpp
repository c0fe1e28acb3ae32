/*
 * Tests the grease trap volume, which multiplies seats by four option factors in double precision
 * and cuts the product toward zero. The factors come from a list of fifteen options in four
 * groups, found here by option name. The cases pin the cut, fractional and negative seats, a zero
 * factor and overflow.
 */
#include "tools/sanitary/logic/grease_trap_sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace grease;

namespace {
// Searches the option list by name. An unknown name records a test failure and returns 0, so the
// remaining checks still run.
double factor(std::string_view option) {
    for (const GreaseTrapFactor& f : GreaseTrapFactors())
        if (f.option == option) return f.factor;
    ADD_FAILURE() << "no option " << option;
    return 0;
}
} // namespace

// 10.5 seats keep their fraction through the product, and only the final value is cut.
TEST(GreaseTrapVolume, ProductInDoubleInTheGivenOrderCutDown) {
    struct Case {
        double seats;
        const char *facility, *waste, *retention, *storage;
        double gallons;
    };
    const Case cases[] = {
        {100, "OptResturant", "OptWithDish", "OptComKItWaste", "Opt8Hours", 1500},
        {50, "OptFastFood", "OptSingleSerKItchen", "OptSingServ", "OptSingServKitchen2", 299},
        {3, "OptCasualDining", "OptNoDish", "OptSingServ", "Opt8Hours", 15},
        // 1728.9999999999998 in double: not 1729.
        {104, "OptFastFood", "OptNoDish", "OptComKItWaste", "Opt8Hours", 1728},
        {52, "OptFastFood", "OptNoDish", "OptComKItWaste", "OPt16Hours", 1728},
        {-10, "OptFastFood", "OptWithDish", "OptComKItWaste", "Opt8Hours", -200},
        {10.5, "OptCafeteria", "OptDisposOnly", "OptSingServ", "Opt24Hours", 23},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GreaseTrapVolume(c.seats, factor(c.facility), factor(c.waste),
                                   factor(c.retention), factor(c.storage)),
                  c.gallons)
            << c.seats << " " << c.facility;
    // A group without a choice stands for 0.
    EXPECT_EQ(GreaseTrapVolume(100, 1.0, 6, 2.5, 0), 0);
    // An overflowing product comes back as a non-finite value rather than failing.
    EXPECT_FALSE(std::isfinite(GreaseTrapVolume(1e308, 1.33, 6, 2.5, 3)));
}

// Counts per group by using the group enum value as an index from 0 to 3.
TEST(GreaseTrapFactors, FifteenOptionsInFourGroups) {
    auto all = GreaseTrapFactors();
    ASSERT_EQ(all.size(), 15u);
    int perGroup[4] = {};
    for (const GreaseTrapFactor& f : all)
        ++perGroup[static_cast<int>(f.group)];
    EXPECT_EQ(perGroup[0], 4);
    EXPECT_EQ(perGroup[1], 4);
    EXPECT_EQ(perGroup[2], 2);
    EXPECT_EQ(perGroup[3], 5);
    EXPECT_EQ(factor("OptSingleSerKItchen"), 2);
    EXPECT_EQ(factor("OptSingServKitchen2"), 1.5);
}
