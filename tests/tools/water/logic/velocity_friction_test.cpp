/*
 * Tests velocity::calculate and velocity::stepSize against fixed reference results. The in helper
 * builds an Input, and when Single precision is asked for it first rounds the flow and C factor to
 * float, matching what a single-precision window would hold. The texts helper then formats
 * velocity and head as the window shows them: through num::textSingle in Single mode, with
 * friction always through num::text. The cases cover reference values in both precisions, which
 * results stay in float, the fallback for unrecognised type texts, inputs that give no result, and
 * stepping through the size list.
 */
#include "tools/water/logic/velocity_friction.h"

#include "logic/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

using velocity::Input;
using velocity::Precision;

namespace {

// Defaults: Double precision, type "L_Copper" and a C factor of 140.
Input in(double q, const char* size, Precision p = Precision::Double, const char* type = "L_Copper",
         double c = 140) {
    if (p == Precision::Single) {
        q = static_cast<float>(q);
        c = static_cast<float>(c);
    }
    return Input{q, c, type, size, p};
}

// Result texts as the window writes them.
struct Texts {
    std::string v, f, h;
};
// Friction goes through num::text even in Single mode, because calculate keeps it as a double.
Texts texts(const velocity::Result& r, Precision p) {
    if (p == Precision::Single)
        return {num::textSingle(static_cast<float>(r.velocity)), num::text(r.friction),
                num::textSingle(static_cast<float>(r.head))};
    return {num::text(r.velocity), num::text(r.friction), num::text(r.head)};
}

} // namespace

TEST(VelocityFriction, ReferenceResultsInBothPrecisions) {
    struct Case {
        double q;
        const char* size;
        const char* type;
        Precision p;
        Texts expected;
    } cases[] = {
        {5, "1/2", "L_Copper", Precision::Double, {"6.89273879836127", "18.266", "42.19446"}},
        {203, "3", "L_Copper", Precision::Double, {"9.58385558767331", "4.668", "10.78308"}},
        // The single-precision bore moves F across a cut boundary.
        {203, "3", "L_Copper", Precision::Single, {"9.583856", "4.669", "10.78539"}},
        {10, "1/4", "K_Copper", Precision::Double, {"44.0164631353563", "1112.4", "2569.644"}},
        {10, "1/4", "K_Copper", Precision::Single, {"44.01646", "1112.4", "2569.644"}},
        {10, "1/2", "L_Copper", Precision::Double, {"13.7854775967225", "65.849", "152.11119"}},
        {0, "1/2", "L_Copper", Precision::Double, {"0", "0", "0"}},
        {0, "12", "40_Steel", Precision::Single, {"0", "0", "0"}},
    };
    // The cases share one loop, so the trace labels any failure with its flow, size and type.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.q) + " " + c.size + " " + c.type);
        auto r = velocity::calculate(in(c.q, c.size, c.p, c.type));
        // ASSERT returns from the whole test, so a missing result skips the remaining cases.
        ASSERT_TRUE(r.has_value());
        Texts t = texts(*r, c.p);
        EXPECT_EQ(t.v, c.expected.v);
        EXPECT_EQ(t.f, c.expected.f);
        EXPECT_EQ(t.h, c.expected.h);
    }
}

TEST(VelocityFriction, SingleModeKeepsVAndHInFloatButFInDouble) {
    auto r = velocity::calculate(in(7.3, "3/4", Precision::Single));
    ASSERT_TRUE(r.has_value());
    // A float cast and back leaves only a float-valued double unchanged, so these equalities show
    // that velocity, and head as float(friction × 2.31), were kept in single precision.
    EXPECT_EQ(r->velocity, static_cast<double>(static_cast<float>(r->velocity)));
    EXPECT_EQ(r->head, static_cast<double>(static_cast<float>(r->friction * 2.31)));
    // F is the cut of the double loss: three decimals exactly as a double.
    EXPECT_EQ(r->friction, std::floor(r->friction * 1000 + 0.5) / 1000);
}

// Every type text that is not an exact recognised name takes the type L results, including the
// empty text and case variants such as "K_copper".
TEST(VelocityFriction, OtherTypeTextsTakeTypeL) {
    auto l = velocity::calculate(in(12, "1", Precision::Double, "L_Copper"));
    for (const char* type : {"CPVC", "", "l_copper", "PEX", "K_copper"}) {
        auto r = velocity::calculate(in(12, "1", Precision::Double, type));
        ASSERT_TRUE(r.has_value()) << type;
        EXPECT_EQ(r->velocity, l->velocity) << type;
        EXPECT_EQ(r->friction, l->friction) << type;
    }
}

// The 1e39 case builds Input directly, because in would first cast that flow to float. The last
// case has a loss that fits a double but a head, 2.31 times larger, that overflows float.
TEST(VelocityFriction, FailuresGiveNothing) {
    struct Case {
        const char* what;
        Input input;
    } cases[] = {
        {"type M not made in 5/8", in(5, "5/8", Precision::Single, "M_Copper")},
        {"type M not made in 1/4", in(5, "1/4", Precision::Double, "M_Copper")},
        {"copper not made in 1/8", in(5, "1/8", Precision::Double, "L_Copper")},
        {"zero flow in no size still fails", in(0, "1/8", Precision::Double, "L_Copper")},
        {"size text with a blank", in(5, " 1/2", Precision::Double)},
        {"typed size", in(5, "7", Precision::Double)},
        {"C factor 0", in(5, "1/2", Precision::Double, "L_Copper", 0)},
        {"negative C factor", in(5, "1/2", Precision::Double, "L_Copper", -140)},
        {"negative flow", in(-5, "1/2", Precision::Double)},
        {"overflowing flow", in(1e200, "1/2", Precision::Double)},
        {"flow beyond single range", Input{1e39, 140, "L_Copper", "1/2", Precision::Single}},
        // Loss fits a double but the head overflows single precision.
        {"head beyond single range", in(1e22, "1/4", Precision::Single, "K_Copper", 1e-6)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(velocity::calculate(c.input).has_value()) << c.what;
    // Steel is made in 1/8.
    EXPECT_TRUE(velocity::calculate(in(5, "1/8", Precision::Single, "40_Steel")).has_value());
}

// One step moves one entry up or down the size list. At either end it returns the same size with
// atEnd set. A text the list lacks, such as "1/8", " 1/2" or "2 1/2", comes back unchanged with
// atEnd false.
TEST(VelocityFriction, SizeLadder) {
    struct Case {
        const char* from;
        bool up;
        const char* to;
        bool atEnd;
    } cases[] = {
        {"1/2", true, "5/8", false},   {"5/8", true, "3/4", false},
        {"10", true, "12", false},     {"12", true, "12", true},
        {"3/8", false, "1/4", false},  {"1/4", false, "1/4", true},
        {"3/4", false, "5/8", false},  {"12", false, "10", false},
        {"1/8", true, "1/8", false},   {"1/8", false, "1/8", false},
        {" 1/2", true, " 1/2", false}, {"2 1/2", false, "2 1/2", false},
    };
    for (const auto& c : cases) {
        auto s = velocity::stepSize(c.from, c.up);
        EXPECT_EQ(s.size, c.to) << c.from << (c.up ? " up" : " down");
        EXPECT_EQ(s.atEnd, c.atEnd) << c.from << (c.up ? " up" : " down");
    }
    // Eighteen sizes: seventeen steps from bottom to top.
    std::string size = "1/4";
    int steps = 0;
    // Walking up from "1/4" until atEnd takes 17 steps and stops on "12".
    while (true) {
        auto s = velocity::stepSize(size, true);
        if (s.atEnd) break;
        size = s.size;
        ++steps;
    }
    EXPECT_EQ(steps, 17);
    EXPECT_EQ(size, "12");
}
