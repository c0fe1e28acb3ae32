#include "logic/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

using namespace num;

namespace {

template <class F> std::optional<double> run(F f) {
    std::optional<double> out;
    step([&] { out = f(); });
    return out;
}

// The rules the tools wrote for themselves before there was one power: a bare checked power
// (a negative base under a fractional exponent is no number), the same with the fractional
// case stated, and the hydraulics' rule that refuses every negative base.
double checkedPow(double b, double e) {
    return checked(std::pow(b, e));
}
double fractionalRule(double b, double e) {
    if (b < 0 && e != std::floor(e)) fail();
    return checked(std::pow(b, e));
}
double nonNegativeRule(double b, double e) {
    if (b < 0) fail();
    return checked(std::pow(b, e));
}

void expectSame(const std::optional<double>& got, const std::optional<double>& want) {
    ASSERT_EQ(got.has_value(), want.has_value());
    if (got) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*got), std::bit_cast<std::uint64_t>(*want));
    }
}

} // namespace

TEST(CheckedPower, NegativeBaseRules) {
    EXPECT_EQ(run([] { return power(-2, 2); }), 4.0);
    EXPECT_EQ(run([] { return power(-2, 3); }), -8.0);
    EXPECT_FALSE(run([] { return power(-2, 0.5); }));
    EXPECT_FALSE(run([] { return power(-1e-300, 1.85); }));
    EXPECT_EQ(run([] { return power(-0.0, 1.85); }), 0.0);
    // The water formulas refuse a negative quantity whatever the exponent.
    EXPECT_FALSE(run([] { return powerOfNonNegative(-2, 2); }));
    EXPECT_FALSE(run([] { return powerOfNonNegative(-2, 0.5); }));
    EXPECT_EQ(run([] { return powerOfNonNegative(-0.0, 2); }), 0.0);
    EXPECT_EQ(run([] { return powerOfNonNegative(0, 0); }), 1.0);
}

TEST(CheckedPower, OverflowAndPoleFail) {
    EXPECT_FALSE(run([] { return power(1e200, 2); }));
    EXPECT_FALSE(run([] { return power(10, 400); }));
    EXPECT_FALSE(run([] { return power(0, -1); }));
    EXPECT_FALSE(run([] { return powerOfNonNegative(1e300, 1.85); }));
    // Underflow is a number: zero.
    EXPECT_EQ(run([] { return power(1e-200, 4.87); }), 0.0);
}

// Every exponent the tools raise to is positive; over those, the one power keeps each
// caller's former rule to the bit, failure for failure.
TEST(CheckedPower, KeepsEveryFormerRuleForThePositiveExponentsInUse) {
    const double inf = std::numeric_limits<double>::infinity();
    const double bases[] = {0,     -0.0,  1e-300, 0.5,     1,    2,  7.3, 100,  123.456, 1e10,
                            1e150, 1e300, inf,    -1e-300, -0.5, -1, -2,  -7.3, -1e150,  -inf};
    const double exponents[] = {0.2,  0.375, 0.5,  0.54, 0.5405, 1.85,   1.857, 2,
                                2.67, 3,     4.86, 4.87, 4.8655, 2.6925, 0.1714};
    for (double b : bases)
        for (double e : exponents) {
            SCOPED_TRACE(testing::Message() << b << " ^ " << e);
            expectSame(run([&] { return power(b, e); }), run([&] { return checkedPow(b, e); }));
            expectSame(run([&] { return power(b, e); }), run([&] { return fractionalRule(b, e); }));
            expectSame(run([&] { return powerOfNonNegative(b, e); }),
                       run([&] { return nonNegativeRule(b, e); }));
        }
}
