#pragma once
// Water hydraulics shared by the tools that move water: Hazen-Williams friction loss, mean velocity
// in a round pipe, and the inside diameters of copper tube and steel pipe by nominal size.
//
// All in US units: flow Q in gpm, diameters in inches, velocity in ft/s, loss in psi or in
// feet of water. Every computation is done in double precision in the order documented
// beside it. A result that cannot be formed (division by zero, a negative number raised to
// 1.85, an overflow anywhere on the way) fails: the ...OrFail forms fail the caller's step
// (num::StepFailed), the others return nullopt; neither hands back an infinite or undefined
// number, and what the caller shows for it is the caller's business.
//
// The tools differ in their constants and some in their operand order. Each order a tool's
// rule gives is a named form here, so that the tool's last digit stays its own.

#include "logic/constants.h"

#include <optional>
#include <string_view>

namespace hyd {

// Exponent on flow and on C in every Hazen-Williams form.
inline constexpr double kHazenWilliamsExponent = 1.85;
// The psi-per-foot form: 4.52 Q^1.85 / (C^1.85 d^4.87).
inline constexpr double kPsiCoefficient = 4.52;
inline constexpr double kDiameterExponent = 4.87;
// The ratio form's diameter exponent (4.86, not 4.87).
inline constexpr double kRatioDiameterExponent = 4.86;
// Feet of head per foot at C = 100, as the rules write it: to four figures or to three.
inline constexpr double kHeadCoefficient = 0.002083;
inline constexpr double kHeadCoefficientThreeFigures = 0.00208;
// Feet of head per 100 feet: 0.2083 (100 Q / C)^1.85 / d^4.8655.
inline constexpr double kHeadPer100FeetCoefficient = 0.2083;
inline constexpr double kHeadPer100FeetDiameterExponent = 4.8655;
using tamsu::kGpmPerCfs;
using tamsu::kGpmPerCfsTruncated;
using tamsu::kPi;
// Square inches per square foot, with the quarter of pi d^2 folded in: area = d^2 pi / 576.
inline constexpr double kAreaDivisor = 576;

// The shapes of the Hazen-Williams formula in use, each with its own leading coefficient
// and diameter exponent.
enum class LossForm {
    // a · Q^1.85 / (C^1.85 · d^e): psi per foot (a = 4.52, e = 4.87).
    // Order: Q^1.85 times a; C^1.85 times d^e; the first divided by the second.
    PsiPerFoot,
    // ((a · Q^1.85) / C^1.85) / d^e: psi per foot divided step by step (a = 4.52,
    // e = 4.87). Order: Q^1.85; a times it; divided by C^1.85; divided by d^e.
    PsiPerFootStepwise,
    // a · (Q / C)^1.85 / d^e: psi per foot with the flow ratio raised at once (a = 4.52,
    // e = 4.86). Order: Q / C; raised to 1.85; times a; divided by d^e.
    PsiPerFootRatio,
    // a · (100 / C)^1.85 · Q^1.85 / d^e: feet of head per foot (a = 0.002083 or 0.00208;
    // e = 4.87). A rule in which the
    // length enters first passes a = L · coefficient; one in which the coefficient enters
    // later passes a = 1, which leaves every digit of the rest as it is.
    // Order: 100 / C; raised to 1.85; a times it; times Q^1.85; divided by d^e.
    HeadPerFoot,
    // a · (100 · Q / C)^1.85 / d^e: feet of head per 100 feet (a = 0.2083, e = 4.8655). Order: 100
    // · Q; divided by C; raised to 1.85; times a; divided by d^e.
    HeadPer100Feet,
};

struct LossParameters {
    LossForm form = LossForm::PsiPerFoot;
    double coefficient = kPsiCoefficient;        // leading coefficient a
    double diameterExponent = kDiameterExponent; // exponent e on the diameter
};

// Psi per foot, a = 4.52, e = 4.87.
inline constexpr LossParameters kPsiLoss{};
// The same constants divided step by step.
inline constexpr LossParameters kStepwisePsiLoss{LossForm::PsiPerFootStepwise};

// Hazen-Williams friction loss of water.
//   q      flow, gpm (negative fails: a negative number cannot be raised to 1.85)
//   c      Hazen-Williams coefficient C, dimensionless (0 or negative fails)
//   d      diameter, inches: an inside diameter or a nominal size, as the tool says
//          (0 fails, Q = 0 included; negative fails)
//   params the form, leading coefficient and diameter exponent
// Result in the unit of the form (psi per foot, feet per foot or feet per 100 feet).
double hazenWilliamsLossOrFail(double q, double c, double d,
                               const LossParameters& params = kPsiLoss);
std::optional<double> hazenWilliamsLoss(double q, double c, double d,
                                        const LossParameters& params = kPsiLoss);

// The psi-per-foot form with a leading coefficient and diameter exponent of the caller's:
// a · Q^1.85 / (C^1.85 · d^e).
inline std::optional<double> hazenWilliamsLoss(double q, double c, double d, double a, double e) {
    return hazenWilliamsLoss(q, c, d, LossParameters{LossForm::PsiPerFoot, a, e});
}

// Feet of head over a length L of pipe, with the length entering first:
// (L · Q^1.85) / (C^1.85 · d^e) · a · 100^1.85, with (100 / C)^1.85 taken as 100^1.85 over
// C^1.85 (a = 0.002083, e = 4.87). Order: Q^1.85 times L; C^1.85 times d^e; the first
// divided by the second; times a; times 100^1.85. Fails as hazenWilliamsLossOrFail does.
double headOverResistanceOrFail(double length, double q, double c, double d,
                                double a = kHeadCoefficient, double e = kDiameterExponent);

// The shapes of the mean-velocity formula in use. k is the gpm taken as one cubic foot per
// second, 3.14 is pi.
enum class VelocityForm {
    // (Q / k) / (d^2 · 3.14 / 576). Order: Q / k; d squared, times 3.14, divided by 576; the
    // first divided by the second.
    OverArea,
    // ((Q · 576) / k) / (3.14 · d^2). Order: Q times 576, divided by k;
    // d squared, 3.14 times it; the first divided by the second.
    ScaledFlowOverArea,
    // (((Q / k) · 4) / 3.14) / (d / 12)^2. Order: Q / k; times 4; divided
    // by 3.14; divided by d / 12 raised to 2 (a negative d squares to a positive number).
    CfsOverPowerOfFeet,
    // ((4 · (Q / k)) / 3.14) / ((d / 12) · (d / 12)). Order: Q / k; 4 times
    // it; divided by 3.14; divided by d / 12 times d / 12.
    CfsOverFeetTimesFeet,
};

// Mean velocity of water in a round pipe, ft/s.
//   q     flow, gpm (a negative flow gives a negative velocity)
//   d     diameter, inches (0 fails)
//   k     gpm taken as one cubic foot per second: 449 (rounded) or 448 (truncated), as the
//         tool's rule says
//   form  the order of operations
double pipeVelocityOrFail(double q, double d, double k = kGpmPerCfs,
                          VelocityForm form = VelocityForm::OverArea);
std::optional<double> pipeVelocity(double q, double d, double k = kGpmPerCfs,
                                   VelocityForm form = VelocityForm::OverArea);

// Inside diameter in inches of a pipe by its type text and nominal size text, both compared
// exactly (case counts, nothing trimmed). The type keys are "K_Copper", "M_Copper",
// "40_Steel" and "80_Steel"; every other type text ("L_Copper", "CPVC", "", lower-case
// keys...) selects type L copper. The size keys are "1/8", "1/4", "3/8", "1/2", "5/8",
// "3/4", "1", "1-1/4", "1-1/2", "2", "2-1/2", "3", "3-1/2", "4", "5", "6", "8", "10", "12".
// nullopt for a size that is not a key or a size the type is not made in.
std::optional<double> pipeInsideDiameter(std::string_view pipeType, std::string_view nominalSize);

// The same entry at single precision (the nearest float of the decimal value), for tools
// that compute in single precision.
std::optional<float> pipeInsideDiameterSingle(std::string_view pipeType,
                                              std::string_view nominalSize);

// The nominal size keys of the table, smallest first.
inline constexpr std::string_view kNominalSizes[] = {
    "1/8",   "1/4", "3/8",   "1/2", "5/8", "3/4", "1", "1-1/4", "1-1/2", "2",
    "2-1/2", "3",   "3-1/2", "4",   "5",   "6",   "8", "10",    "12"};

} // namespace hyd
