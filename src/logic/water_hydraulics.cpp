/*
 * Evaluates the Hazen-Williams loss and pipe-velocity forms the header names, each in its own
 * fixed order of operations, and looks inside diameters up in a static table keyed by nominal size
 * and pipe-type column. Each step of the arithmetic goes through num::checked, num::divide or
 * num::powerOfNonNegative, so a bad operand or an overflow fails the whole ...OrFail computation.
 * The optional-returning forms run that computation inside num::step and hand back whatever it
 * assigned, which stays nullopt when the step fails. The table holds each diameter at double and
 * at float precision, so the two lookups return values rounded separately from the same decimal.
 */
#include "logic/water_hydraulics.h"

#include "logic/number_text.h"

#include <array>
#include <cmath>

namespace hyd {

namespace {

using num::checked;
using num::divide;
// A negative flow, C or diameter has no loss, whatever the exponent.
using num::powerOfNonNegative;

// One table entry, held both as the nearest double and as the nearest float of its decimal
// value (the float is rounded once from the decimal, not through the double).
struct Entry {
    double d;
    float s;
};
// Pastes the literal twice, once plain and once with an f suffix, so E(0.269) becomes {0.269,
// 0.269f}, two roundings of the same decimal.
#define E(x)                                                                                       \
    Entry {                                                                                        \
        x, x##f                                                                                    \
    }
// A zero diameter marks a size the type is not made in; lookup reads d == 0 as absent, so no real
// entry may be zero.
#define NONE                                                                                       \
    Entry {                                                                                        \
        0, 0                                                                                       \
    }

struct Row {
    std::string_view size;
    // K, L, M copper; schedule 40, 80 steel. NONE = not made in that size.
    std::array<Entry, 5> diameters;
};

// Rows follow the order of kNominalSizes; lookup scans from the top and stops at the first row
// whose size matches.
constexpr Row kTable[] = {
    {"1/8", {NONE, NONE, NONE, E(0.269), E(0.215)}},
    {"1/4", {E(0.305), E(0.315), NONE, E(0.364), E(0.302)}},
    {"3/8", {E(0.402), E(0.43), E(0.45), E(0.493), E(0.423)}},
    {"1/2", {E(0.527), E(0.545), E(0.569), E(0.622), E(0.546)}},
    {"5/8", {E(0.652), E(0.666), NONE, NONE, NONE}},
    {"3/4", {E(0.745), E(0.785), E(0.811), E(0.824), E(0.742)}},
    {"1", {E(0.995), E(1.025), E(1.055), E(1.049), E(0.957)}},
    {"1-1/4", {E(1.245), E(1.265), E(1.291), E(1.38), E(1.278)}},
    {"1-1/2", {E(1.481), E(1.505), E(1.527), E(1.61), E(1.5)}},
    {"2", {E(1.959), E(1.985), E(2.009), E(2.067), E(1.939)}},
    {"2-1/2", {E(2.435), E(2.465), E(2.495), E(2.469), E(2.323)}},
    {"3", {E(2.907), E(2.945), E(2.981), E(3.068), E(2.9)}},
    {"3-1/2", {E(3.385), E(3.425), E(3.459), E(3.548), E(3.364)}},
    {"4", {E(3.857), E(3.905), E(3.935), E(4.026), E(3.826)}},
    {"5", {E(4.805), E(4.875), E(4.907), E(5.047), E(4.813)}},
    {"6", {E(5.741), E(5.845), E(5.881), E(6.065), E(5.761)}},
    {"8", {E(7.583), E(7.725), E(7.785), E(7.981), E(7.625)}},
    {"10", {E(9.449), E(9.625), E(9.701), E(10.02), E(9.564)}},
    {"12", {E(11.315), E(11.565), E(11.617), E(11.938), E(11.376)}},
};
#undef E
#undef NONE

// Maps the type text to an index into Row::diameters; only the four exact keys match, so
// "k_copper" or "" lands in column 1.
std::size_t column(std::string_view type) {
    if (type == "K_Copper") return 0;
    if (type == "M_Copper") return 2;
    if (type == "40_Steel") return 3;
    if (type == "80_Steel") return 4;
    return 1; // type L copper takes every other text
}

// Null both for an unknown size and for a NONE entry: ("M_Copper", "5/8") finds its row, but
// column 2 there is NONE, so the result is null.
const Entry* lookup(std::string_view type, std::string_view size) {
    for (const Row& row : kTable) {
        if (row.size != size) continue;
        const Entry& e = row.diameters[column(type)];
        return e.d == 0 ? nullptr : &e;
    }
    return nullptr;
}

} // namespace

// Each case keeps the operand order its form documents; swapping two steps can change the last
// rounded digit of the result.
double hazenWilliamsLossOrFail(double q, double c, double d, const LossParameters& p) {
    const double n = kHazenWilliamsExponent;
    const double a = p.coefficient;
    const double e = p.diameterExponent;
    switch (p.form) {
    case LossForm::PsiPerFoot: {
        double numerator = checked(powerOfNonNegative(q, n) * a);
        double denominator = checked(powerOfNonNegative(c, n) * powerOfNonNegative(d, e));
        return divide(numerator, denominator);
    }
    case LossForm::PsiPerFootStepwise: {
        double t = checked(a * powerOfNonNegative(q, n));
        t = divide(t, powerOfNonNegative(c, n));
        return divide(t, powerOfNonNegative(d, e));
    }
    case LossForm::PsiPerFootRatio: {
        // Q / C is formed before the power, so C = 0 fails at the division and never reaches the
        // exponent.
        double ratio = powerOfNonNegative(divide(q, c), n);
        return divide(checked(a * ratio), powerOfNonNegative(d, e));
    }
    case LossForm::HeadPerFoot: {
        // With C = 100 the term is 1, leaving a · Q^1.85 / d^e; C = 0 fails here before Q is
        // touched.
        double cTerm = powerOfNonNegative(divide(100, c), n);
        double numerator = checked(checked(a * cTerm) * powerOfNonNegative(q, n));
        return divide(numerator, powerOfNonNegative(d, e));
    }
    case LossForm::HeadPer100Feet: {
        double ratio = powerOfNonNegative(divide(checked(100 * q), c), n);
        return divide(checked(a * ratio), powerOfNonNegative(d, e));
    }
    }
    num::fail();
}

std::optional<double> hazenWilliamsLoss(double q, double c, double d,
                                        const LossParameters& params) {
    std::optional<double> loss;
    // The lambda's assignment never happens when the step fails, so loss keeps its empty state and
    // becomes the nullopt result.
    num::step([&] { loss = hazenWilliamsLossOrFail(q, c, d, params); });
    return loss;
}

double headOverResistanceOrFail(double length, double q, double c, double d, double a, double e) {
    // Passes the length as the PsiPerFoot coefficient, so it multiplies Q^1.85 first; the caller's
    // a and 100^1.85 are applied afterwards, in that order.
    double t = hazenWilliamsLossOrFail(q, c, d, {LossForm::PsiPerFoot, length, e});
    t = checked(t * a);
    return checked(t * powerOfNonNegative(100, kHazenWilliamsExponent));
}

double pipeVelocityOrFail(double q, double d, double k, VelocityForm form) {
    switch (form) {
    case VelocityForm::OverArea: {
        double flow = divide(q, k);
        // Area in square feet: d = 12 gives 144 · kPi / 576 = kPi / 4.
        double area = checked(checked(checked(d * d) * kPi) / kAreaDivisor);
        return divide(flow, area);
    }
    case VelocityForm::ScaledFlowOverArea:
        return divide(checked(checked(q * kAreaDivisor) / k), checked(kPi * (d * d)));
    case VelocityForm::CfsOverPowerOfFeet: {
        double t = checked(divide(q, k) * 4) / kPi;
        // num::power rather than powerOfNonNegative, so a negative d still squares; d / 12 turns
        // inches into feet.
        return divide(t, num::power(d / 12, 2));
    }
    case VelocityForm::CfsOverFeetTimesFeet: {
        double t = divide(checked(4 * divide(q, k)), kPi);
        double across = divide(d, 12);
        return divide(t, checked(across * across));
    }
    }
    num::fail();
}

std::optional<double> pipeVelocity(double q, double d, double k, VelocityForm form) {
    std::optional<double> v;
    num::step([&] { v = pipeVelocityOrFail(q, d, k, form); });
    return v;
}

std::optional<double> pipeInsideDiameter(std::string_view pipeType, std::string_view nominalSize) {
    const Entry* e = lookup(pipeType, nominalSize);
    if (!e) return std::nullopt;
    return e->d;
}

// Reads the same table entry as pipeInsideDiameter but returns its float, not the double narrowed
// to float.
std::optional<float> pipeInsideDiameterSingle(std::string_view pipeType,
                                              std::string_view nominalSize) {
    const Entry* e = lookup(pipeType, nominalSize);
    if (!e) return std::nullopt;
    return e->s;
}

} // namespace hyd
