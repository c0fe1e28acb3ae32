#include "tools/storm/logic/storm_sizing.h"

#include "logic/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace storm;

namespace {

int sizeFor(double d, Precision tests) {
    auto rung = SelectLadderRung(d, tests);
    return rung ? StormPipeLadder()[*rung].size : -1; // -1: beyond the ladder
}

// One section through the core as the site sizer orders it (single inputs, runoff
// coefficient on the total flow), so its settings are checked against worked sections.
struct SiteSection {
    double q;
    double d;
    int size;
    double percent;
    double rowPercent;
};
SiteSection siteSection(float area, float intensity, float c, float slope, float n) {
    const auto& p = kSitePrecision;
    const float q = static_cast<float>(StormFlow(area, intensity, p) * c);
    const double s = SlopeFraction(slope, p);
    const double d = ManningDiameter(q, n, s, p);
    const auto rung = SelectLadderRung(d, p.diameter);
    if (!rung) return {q, d, -1, 0, 0};
    const double ratio =
        LoadRatio(q, ManningCapacity(StormPipeLadder()[*rung].insideDiameter, n, s));
    return {q, d, StormPipeLadder()[*rung].size, PercentLoaded(ratio, 2), PercentLoaded(ratio, 3)};
}

} // namespace

TEST(StormPipeLadder, ElevenSizesWithTheLargestInsideItsNominal) {
    const auto& l = StormPipeLadder();
    ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(l.front().size, 2);
    EXPECT_DOUBLE_EQ(l.front().insideDiameter, 1.96);
    EXPECT_EQ(l.back().size, 21);
    EXPECT_DOUBLE_EQ(l.back().insideDiameter, 21.5);
    for (std::size_t i = 1; i < l.size(); ++i) {
        EXPECT_GT(l[i].size, l[i - 1].size);
        EXPECT_GT(l[i].insideDiameter, l[i - 1].insideDiameter);
    }
}

TEST(SelectLadderRung, BoundariesInDoubleAndSingle) {
    struct Case {
        double d;
        Precision tests;
        int size;
    };
    const std::vector<Case> cases = {
        {0, Precision::Double, 2},
        {1.9, Precision::Double, 2},
        {1.96, Precision::Double, 2},
        {2.0, Precision::Double, 3},
        {3.9, Precision::Double, 4},
        {3.94, Precision::Double, 4},
        {7.94, Precision::Double, 8},
        {7.95, Precision::Double, 10},
        {17.95, Precision::Double, 21},
        {21.5, Precision::Double, 21},
        {21.6, Precision::Double, -1},
        {-3, Precision::Double, 2},
        // Two decimals held as single: 1.96f lies above the double 1.96, yet takes 2 in.
        // because the tests compare single with single.
        {static_cast<float>(1.96), Precision::Single, 2},
        {static_cast<float>(1.97), Precision::Single, 3},
        {static_cast<float>(7.94), Precision::Single, 8},
        {static_cast<float>(21.5), Precision::Single, 21},
        {static_cast<float>(21.51), Precision::Single, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "D " << c.d);
        EXPECT_EQ(sizeFor(c.d, c.tests), c.size);
    }
    // The same single 1.96 tested in double would already be above the 2 in. size.
    EXPECT_EQ(sizeFor(static_cast<float>(1.96), Precision::Double), 3);
}

TEST(ManningDiameter, CutsDownwardToTheSizersDecimals) {
    // The roof sizer's 1800 sq ft section at 4 in/h, 1.04 %, n .0145: exact D about 3.96.
    const double q = static_cast<float>(StormFlowCut(1800, 4, kRoofPrecision));
    EXPECT_EQ(num::textSingle(static_cast<float>(q)), "0.167");
    const double s = SlopeFraction(1.04, kRoofPrecision);
    EXPECT_DOUBLE_EQ(ManningDiameter(q, 0.0145, s, kRoofPrecision), 3.9);
    EXPECT_EQ(sizeFor(3.9, Precision::Double), 4);
    const double ratio = LoadRatio(q, ManningCapacity(3.94, 0.0145, s));
    EXPECT_DOUBLE_EQ(PercentLoaded(ratio), 100.89); // above 100 and not capped
}

TEST(ManningDiameter, ArithmeticWithoutResultFailsAsAStep) {
    const auto& p = kRoofPrecision;
    struct Case {
        double q, n, s;
    };
    // slope 0, negative slope (square root of a negative), negative flow or n (power of a
    // negative): no NaN ever leaves the function.
    for (const Case& c : std::vector<Case>{
             {1, 0.0145, 0}, {1, 0.0145, -0.01}, {-1, 0.0145, 0.0104}, {1, -0.0145, 0.0104}}) {
        double d = 7;
        EXPECT_FALSE(num::step([&] { d = ManningDiameter(c.q, c.n, c.s, p); }));
        EXPECT_EQ(d, 7);
    }
    // n = 0 gives a diameter of 0, and then a capacity that divides by zero.
    EXPECT_EQ(ManningDiameter(1, 0, 0.0104, p), 0);
    EXPECT_FALSE(num::step([] { ManningCapacity(1.96, 0, 0.0104); }));
    // A slope of 0 gives no capacity, and the ratio divides by zero.
    EXPECT_FALSE(num::step([] { LoadRatio(1, ManningCapacity(1.96, 0.0145, 0)); }));
    EXPECT_FALSE(num::step([] { ManningCapacity(1.96, 0.0145, -1); }));
}

TEST(ManningCapacity, UsesExponent267AndTheInsideDiameter21Point5) {
    // 1 % slope, n .0145: ID^2.67 x 0.1 / (1653 x .0145)
    const double expected = std::pow(21.5, 2.67) * std::pow(0.01, 0.5) / (1653 * 0.0145);
    EXPECT_DOUBLE_EQ(ManningCapacity(21.5, 0.0145, 0.01), expected);
    EXPECT_NE(ManningCapacity(21.5, 0.0145, 0.01),
              std::pow(21.5, 8.0 / 3.0) * std::pow(0.01, 0.5) / (1653 * 0.0145));
}

TEST(StormFlow, EachSizerHoldsItsOwnPartInSingle) {
    // Roof: a / 10771 held as single, then times i / 4 in double, then cut to three decimals.
    EXPECT_DOUBLE_EQ(StormFlowCut(10000, 4, kRoofPrecision), 0.928);
    EXPECT_DOUBLE_EQ(StormFlow(10000, 4, kRoofPrecision),
                     static_cast<double>(static_cast<float>(10000.0 / 10771)));
    // Site: only the product is held as single.
    EXPECT_EQ(StormFlow(5000, 4, kSitePrecision),
              static_cast<double>(static_cast<float>((5000.0 / 10771) * 1.0)));
    EXPECT_EQ(num::textSingle(static_cast<float>(StormFlow(5000, 4, kSitePrecision))), "0.4642094");
}

TEST(PercentLoaded, CutsTheRatioNotThePercent) {
    // Int(ratio x 10000) / 100: 1.0089 held as a double is a hair below it, so the cut gives
    // 100.88; the cut is never a rounding.
    EXPECT_DOUBLE_EQ(PercentLoaded(1.0089), 100.88);
    EXPECT_DOUBLE_EQ(PercentLoaded(0.94868079), 94.86);
    EXPECT_DOUBLE_EQ(PercentLoaded(0.94868079, 3), 94.868);
    EXPECT_EQ(PercentLoaded(0), 0);
}

TEST(SiteSettings, WorkedSectionsOfTheStormSewerSizer) {
    struct Case {
        float area, c;
        const char* q;
        int size;
        double percent, rowPercent;
    };
    const std::vector<Case> cases = {
        {10771, 1.0f, "1", 8, 94.86, 94.868},
        {10771, 0.9f, "0.9", 8, 85.38, 85.381},
        {271, 1.0f, "0.02516015", 2, 100, 100.007}, // D cut to 1.96 exactly
        {160000, 1.0f, "14.8547", 21, 98.6, 98.603},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " C " << c.c);
        const auto r = siteSection(c.area, 4, c.c, 1, 0.0145f);
        EXPECT_EQ(num::textSingle(static_cast<float>(r.q)), c.q);
        EXPECT_EQ(r.size, c.size);
        EXPECT_DOUBLE_EQ(r.percent, c.percent);
        EXPECT_DOUBLE_EQ(r.rowPercent, c.rowPercent);
    }
    const auto over = siteSection(161000, 4, 1.0f, 1, 0.0145f);
    EXPECT_EQ(num::textSingle(static_cast<float>(over.d)), "21.51");
    EXPECT_EQ(over.size, -1);
}
