// Each form of the shared hydraulics against the expression its tool wrote for itself before
// the forms were shared, bit for bit, failure for failure, over a table of inputs: common
// sizes, the edges (zero, negative, tiny, huge) and a spread of pseudo-random values.

#include "logic/number_text.h"
#include "logic/water_hydraulics.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

using namespace hyd;
using num::checked;
using num::divide;

namespace {

template <class F> std::optional<double> run(F f) {
    std::optional<double> out;
    num::step([&] { out = f(); });
    return out;
}

// A tool that let a value run on unchecked rejected it when it came to cut it.
std::optional<double> finiteOnly(std::optional<double> v) {
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

::testing::AssertionResult same(const std::optional<double>& got,
                                const std::optional<double>& want) {
    if (got.has_value() != want.has_value())
        return ::testing::AssertionFailure()
               << (got ? "the form gives a value where the tool failed"
                       : "the form fails where the tool gave a value");
    if (got && std::bit_cast<std::uint64_t>(*got) != std::bit_cast<std::uint64_t>(*want))
        return ::testing::AssertionFailure()
               << std::hexfloat << *got << " where the tool gave " << *want;
    return ::testing::AssertionSuccess();
}

// The powers the tools used: a bare checked power, and the one that refuses any negative base.
// The tools raise to a power at run time, through the C library; an optimising build would
// otherwise turn a constant square here into a product, which can differ in the last bit.
[[gnu::noipa]] double pow1(double b, double e) {
    return checked(std::pow(b, e));
}
[[gnu::noipa]] double powNonNegative(double b, double e) {
    if (b < 0) num::fail();
    return checked(std::pow(b, e));
}

struct Row {
    double q, c, d;
};

std::vector<Row> rows() {
    std::vector<Row> out;
    const double qs[] = {0, -0.0, 0.5, 1, 7.3, 10, 50, 123.456, 1000, 2500.75, 1e5, 1e150, -5};
    const double cs[] = {0, 1e-170, 60, 100, 120, 140, 150, -140};
    const double ds[] = {0, 1e-80, 0.269, 0.545, 1, 1.265, 2.5, 4, 11.938, 1e60, -1};
    for (double q : qs)
        for (double c : cs)
            for (double d : ds)
                out.push_back({q, c, d});
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> flow(0, 5000), coefficient(40, 160), bore(0.1, 14);
    for (int i = 0; i < 4000; ++i)
        out.push_back({flow(random), coefficient(random), bore(random)});
    return out;
}

const double kLengths[] = {0, 1, 37.5, 100, 1234.5, -10, 1e300};

::testing::Message describe(const Row& r) {
    return ::testing::Message() << std::hexfloat << "q " << r.q << " C " << r.c << " d " << r.d;
}

} // namespace

TEST(HydraulicForms, PsiPerFootKeepsTheCalculatorsOrder) {
    for (const Row& r : rows()) {
        SCOPED_TRACE(describe(r));
        const auto want = run([&] {
            double numerator = checked(powNonNegative(r.q, 1.85) * 4.52);
            double denominator = checked(powNonNegative(r.c, 1.85) * powNonNegative(r.d, 4.87));
            return divide(numerator, denominator);
        });
        EXPECT_TRUE(same(hazenWilliamsLoss(r.q, r.c, r.d), want));
    }
}

TEST(HydraulicForms, StepwiseFormIsThePumpToolsExpression) {
    for (const Row& r : rows()) {
        SCOPED_TRACE(describe(r));
        const auto got =
            run([&] { return hazenWilliamsLossOrFail(r.q, r.c, r.d, kStepwisePsiLoss); });
        // Booster pump and street pressure (the product written either way round).
        const auto booster = run([&] {
            return divide(divide(checked(4.52 * pow1(r.q, 1.85)), pow1(r.c, 1.85)),
                          pow1(r.d, 4.87));
        });
        const auto street = run([&] {
            return divide(divide(checked(pow1(r.q, 1.85) * 4.52), pow1(r.c, 1.85)),
                          pow1(r.d, 4.87));
        });
        // Fire pump: the product unchecked, each quotient checked.
        const auto firePump = run([&] {
            const double lossOfFlow = 4.52 * pow1(r.q, 1.85);
            const double perC = divide(lossOfFlow, pow1(r.c, 1.85));
            return divide(perC, pow1(r.d, 4.87));
        });
        EXPECT_TRUE(same(got, booster));
        EXPECT_TRUE(same(got, street));
        EXPECT_TRUE(same(got, firePump));
    }
}

TEST(HydraulicForms, RatioFormIsTheStandpipesExpression) {
    for (const Row& r : rows()) {
        SCOPED_TRACE(describe(r));
        const auto want = run([&] {
            const double a = divide(r.q, r.c);
            const double b = powNonNegative(a, 1.85);
            const double c = 4.52 * b;
            const double e = powNonNegative(r.d, 4.86);
            return divide(c, e);
        });
        const auto got = run([&] {
            return hazenWilliamsLossOrFail(
                r.q, r.c, r.d,
                {LossForm::PsiPerFootRatio, kPsiCoefficient, kRatioDiameterExponent});
        });
        EXPECT_TRUE(same(got, want));
    }
}

TEST(HydraulicForms, HeadFormIsTheReturnCircuitsAndTheSumpsExpression) {
    for (const Row& r : rows()) {
        SCOPED_TRACE(describe(r));
        // Return circuit: the length with the coefficient first.
        for (double length : kLengths) {
            const auto want = run([&] {
                double t = checked(length * 0.002083);
                t = checked(t * pow1(divide(100, r.c), 1.85));
                t = checked(t * pow1(r.q, 1.85));
                return divide(t, pow1(r.d, 4.87));
            });
            const auto got = run([&] {
                const double a = checked(length * kHeadCoefficient);
                return hazenWilliamsLossOrFail(r.q, r.c, r.d,
                                               {LossForm::HeadPerFoot, a, kDiameterExponent});
            });
            EXPECT_TRUE(same(got, want)) << "length " << length;
        }
        // Sump: the coefficient enters later, so the form runs at a = 1.
        const auto sump = run([&] {
            double b = pow1(divide(100, r.c), 1.85);
            double c = checked(b * pow1(r.q, 1.85));
            return divide(c, pow1(r.d, 4.87));
        });
        const auto got = run([&] {
            return hazenWilliamsLossOrFail(r.q, r.c, r.d,
                                           {LossForm::HeadPerFoot, 1, kDiameterExponent});
        });
        EXPECT_TRUE(same(got, sump));
    }
}

TEST(HydraulicForms, HeadPer100FeetKeepsTheSumpsRate) {
    for (const Row& r : rows()) {
        SCOPED_TRACE(describe(r));
        const auto want = run([&] {
            double ratio = powNonNegative(divide(checked(100 * r.q), r.c), 1.85);
            return divide(checked(0.2083 * ratio), powNonNegative(r.d, 4.8655));
        });
        const LossParameters per100{LossForm::HeadPer100Feet, kHeadPer100FeetCoefficient,
                                    kHeadPer100FeetDiameterExponent};
        EXPECT_TRUE(same(hazenWilliamsLoss(r.q, r.c, r.d, per100), want));
    }
}

TEST(HydraulicForms, HeadOverResistanceIsTheRecirculationPumpsExpression) {
    for (const Row& r : rows()) {
        SCOPED_TRACE(describe(r));
        for (double length : kLengths) {
            const auto want = run([&] {
                const double pipe = checked(length * pow1(r.q, 1.85));
                const double resistance = checked(pow1(r.c, 1.85) * pow1(r.d, 4.87));
                double t = divide(pipe, resistance);
                t = checked(t * 0.002083);
                return checked(t * pow1(100, 1.85));
            });
            const auto got = run([&] { return headOverResistanceOrFail(length, r.q, r.c, r.d); });
            EXPECT_TRUE(same(got, want)) << "length " << length;
        }
    }
}

TEST(HydraulicForms, VelocityFormsAreEachToolsExpression) {
    for (const Row& r : rows()) {
        SCOPED_TRACE(describe(r));
        const double q = r.q, d = r.d;
        // The velocity/friction calculator (448) and the default (449).
        for (double k : {448.0, 449.0}) {
            const auto want = run([&] {
                double flow = divide(q, k);
                double area = checked(checked(checked(d * d) * 3.14) / 576);
                return divide(flow, area);
            });
            EXPECT_TRUE(same(pipeVelocity(q, d, k), want));
        }
        // Recirculation pump.
        const auto recirc =
            run([&] { return divide(checked(checked(q * 576) / 449), checked(3.14 * (d * d))); });
        EXPECT_TRUE(same(pipeVelocity(q, d, 449, VelocityForm::ScaledFlowOverArea), recirc));
        // Sump: cfs worked out first; the square as a power, a negative size squared.
        const auto sump = run([&] {
            const double cfs = q / 449;
            return divide(checked(cfs * 4) / 3.14, pow1(d / 12, 2));
        });
        const auto viaPower = pipeVelocity(q, d, 449, VelocityForm::CfsOverPowerOfFeet);
        EXPECT_TRUE(same(viaPower, sump));
        // Fire pump: nothing checked but the power and the cut; no velocity below a size of 0.
        if (d > 0) {
            const auto firePump =
                finiteOnly(run([&] { return q / 449 * 4 / 3.14 / pow1(d / 12, 2); }));
            EXPECT_TRUE(same(viaPower, firePump));
        }
        // Booster pump: the square as a product.
        const auto booster = run([&] {
            const double across = divide(d, 12.0);
            return divide(divide(checked(4.0 * divide(q, 449.0)), 3.14), checked(across * across));
        });
        EXPECT_TRUE(same(pipeVelocity(q, d, 449, VelocityForm::CfsOverFeetTimesFeet), booster));
    }
}
