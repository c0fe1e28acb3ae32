/*
 * Tests the pipe inside-diameter tables and the Hazen-Williams loss and velocity formulas.
 * Diameters are looked up by exact type and size texts in double and single precision. The two
 * tables must agree on which cells exist, and the single one must hold the nearest float of each
 * decimal. The formula tests pin reference values and require zero flow to give zero. They also
 * require impossible or overflowing inputs to give no value in every loss form, and check the
 * other loss forms against the psi form.
 */
#include "logic/water_hydraulics.h"

#include "logic/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

using namespace hyd;

namespace {

// An expected value of 0 marks a cell with no entry, since no listed diameter is zero.
struct DiameterCase {
    const char* type;
    const char* size;
    double expected; // 0 = no value
};

const DiameterCase kDiameters[] = {
    {"K_Copper", "1/4", 0.305},
    {"L_Copper", "1/2", 0.545},
    {"CPVC", "1/2", 0.545}, // every other type text is type L
    {"", "3/4", 0.785},
    {"k_copper", "1/4", 0.315}, // case counts: not a key, so type L
    {"M_Copper", "3/8", 0.45},
    {"40_Steel", "12", 11.938},
    {"40_Steel", "10", 10.02},
    {"80_Steel", "10", 9.564}, // the table's value, not one worked from OD and wall
    {"80_Steel", "12", 11.376},
    {"40_Steel", "1/8", 0.269},
    {"L_Copper", "5/8", 0.666},
    // sizes the type is not made in
    {"M_Copper", "1/4", 0},
    {"M_Copper", "5/8", 0},
    {"K_Copper", "1/8", 0},
    {"L_Copper", "1/8", 0},
    {"40_Steel", "5/8", 0},
    {"80_Steel", "5/8", 0},
    // texts that are no size
    {"L_Copper", "7", 0},
    {"40_Steel", "1 1/2", 0},
    {"L_Copper", " 1/2", 0}, // nothing trimmed
    {"L_Copper", "1/2 ", 0},
    {"L_Copper", "", 0},
};

} // namespace

// For present cells the single-precision result must equal the double narrowed by static_cast; the
// next test checks it against the nearest float of the decimal instead.
TEST(PipeInsideDiameter, TableLookupByExactTexts) {
    for (const auto& c : kDiameters) {
        SCOPED_TRACE(std::string(c.type) + " / '" + c.size + "'");
        auto d = pipeInsideDiameter(c.type, c.size);
        auto s = pipeInsideDiameterSingle(c.type, c.size);
        if (c.expected == 0) {
            EXPECT_FALSE(d.has_value());
            EXPECT_FALSE(s.has_value());
        } else {
            ASSERT_TRUE(d.has_value());
            ASSERT_TRUE(s.has_value());
            EXPECT_EQ(*d, c.expected);
            EXPECT_EQ(*s, static_cast<float>(c.expected));
        }
    }
}

TEST(PipeInsideDiameter, SingleEntriesAreTheNearestFloatOfTheDecimal) {
    const char* types[] = {"K_Copper", "L_Copper", "M_Copper", "40_Steel", "80_Steel"};
    int found = 0;
    for (auto size : kNominalSizes)
        for (const char* type : types) {
            auto d = pipeInsideDiameter(type, size);
            auto s = pipeInsideDiameterSingle(type, size);
            ASSERT_EQ(d.has_value(), s.has_value());
            if (!d) continue;
            ++found;
            // Round the shortest decimal text of the double straight to float.
            char buf[32];
            // to_chars without a precision gives the shortest text that reads back as the same
            // double, and from_chars rounds that text straight to float rather than through the
            // double.
            auto end = std::to_chars(buf, buf + sizeof buf, *d).ptr;
            float direct = 0;
            std::from_chars(buf, end, direct);
            EXPECT_EQ(*s, direct) << type << " " << size;
        }
    // This takes kNominalSizes to hold 19 sizes: 19 sizes times five types is 95 cells, less the
    // seven empty ones, 88.
    EXPECT_EQ(found, 19 * 5 - 7); // seven empty cells
}

TEST(HazenWilliams, PsiPerFootAndVelocityReferenceValues) {
    auto p = hazenWilliamsLoss(10, 140, 0.545, 4.52, 4.87);
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(*p, 0.658492, 1e-6);
    // Truncates the loss per 100 feet to three decimals: 0.658492 times 100000 is 65849.2, floored
    // to 65849, over 1000 gives 65.849.
    EXPECT_EQ(std::floor(100000 * *p) / 1000, 65.849);
    auto v = pipeVelocity(10, 0.545, kGpmPerCfsTruncated);
    ASSERT_TRUE(v.has_value());
    // Comparing the text pins the velocity to every digit num::text prints.
    EXPECT_EQ(num::text(*v), "13.7854775967225");
    // 449 elsewhere: a slightly lower velocity.
    EXPECT_LT(*pipeVelocity(10, 0.545, kGpmPerCfs), *v);
}

TEST(HazenWilliams, ZeroFlowGivesZeroForAnyListedDiameter) {
    for (const char* type : {"K_Copper", "L_Copper", "M_Copper", "40_Steel", "80_Steel"})
        for (auto size : kNominalSizes) {
            auto d = pipeInsideDiameter(type, size);
            if (!d) continue;
            // Zero flow is a value, exactly 0, not a failure.
            EXPECT_EQ(hazenWilliamsLoss(0, 140, *d), 0.0);
            EXPECT_EQ(pipeVelocity(0, *d, 448), 0.0);
        }
}

TEST(HazenWilliams, ImpossibleInputsFailInsteadOfGivingInfOrNaN) {
    const double big = 1e200;
    struct Case {
        const char* what;
        double q, c, d;
    } cases[] = {
        {"zero diameter", 10, 140, 0},
        {"zero flow and zero diameter", 0, 140, 0},
        {"zero C", 10, 0, 0.545},
        {"zero flow and zero C", 0, 0, 0.545},
        {"negative flow", -5, 140, 0.545},
        {"negative C", 10, -140, 0.545},
        {"overflowing flow", big, 140, 0.545},
        {"diameter underflowing to a zero denominator", 10, 140, 1e-80},
        {"tiny C overflowing the loss", 10, 1e-170, 0.545},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must fail in the default psi form and in every other form, even with a
        // coefficient of 1.
        EXPECT_FALSE(hazenWilliamsLoss(c.q, c.c, c.d).has_value());
        for (auto form :
             {LossForm::PsiPerFootRatio, LossForm::HeadPerFoot, LossForm::HeadPer100Feet})
            EXPECT_FALSE(hazenWilliamsLoss(c.q, c.c, c.d, {form, 1, 4.87}).has_value());
    }
    EXPECT_FALSE(pipeVelocity(10, 0, 448).has_value());
    EXPECT_FALSE(pipeVelocity(0, 0, 448).has_value());
    // A flow of 1e300 over a diameter of 1e-10 overflows the velocity, so the call must fail
    // rather than give infinity.
    EXPECT_FALSE(pipeVelocity(1e300, 1e-10, 448).has_value());
    // A negative flow is a velocity in the other direction, not a failure.
    EXPECT_EQ(pipeVelocity(-10, 0.545, 448), -*pipeVelocity(10, 0.545, 448));
}

TEST(HazenWilliams, OtherFormsAgreeWithThePsiFormToThreeFigures) {
    const double q = 50, c = 120, d = 1.265;
    double psi = *hazenWilliamsLoss(q, c, d);
    double ratio = *hazenWilliamsLoss(q, c, d, {LossForm::PsiPerFootRatio, 4.52, 4.87});
    double head = *hazenWilliamsLoss(q, c, d, {LossForm::HeadPerFoot, 0.002083, 4.87});
    double head100 = *hazenWilliamsLoss(q, c, d, {LossForm::HeadPer100Feet, 0.2083, 4.87});
    // The ratio form with the same 4.52 coefficient matches the psi form to rounding; head per
    // foot is about 2.31 feet of water per psi, within 0.2%; and 0.2083 is exactly 100 times
    // 0.002083, so the per-100-feet form is 100 times head per foot.
    EXPECT_NEAR(ratio / psi, 1, 1e-12);
    EXPECT_NEAR(head / (psi * 2.31), 1, 2e-3);
    EXPECT_NEAR(head100 / (head * 100), 1, 1e-12);
}
