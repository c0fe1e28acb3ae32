/*
 * Implements the Manning sizing steps as stateless free functions over one fixed ladder table. A
 * sizer chains them: StormFlow, SlopeFraction, ManningDiameter, SelectLadderRung, then
 * ManningCapacity of the chosen rung's inside diameter, LoadRatio and PercentLoaded. At each step,
 * the StormPrecision setting decides whether an intermediate value is narrowed to single. Failures
 * are raised through num::checked, num::divide and num::fail, which the caller catches with
 * num::step.
 */
#include "tools/storm/logic/storm_sizing.h"

#include "logic/number_text.h"

#include <cmath>
#include <system_error>

namespace storm {

namespace {

// Rows ascend by inside diameter, and the last one equals kLadderLimit; SelectLadderRung's
// overwrite loop depends on this order.
constexpr std::array<LadderRung, kLadderRungs> kLadder{{
    {2, 1.96},
    {3, 2.96},
    {4, 3.94},
    {5, 4.94},
    {6, 5.94},
    {8, 7.94},
    {10, 9.94},
    {12, 11.94},
    {15, 14.94},
    {18, 17.94},
    {21, 21.5},
}};

// 10^k for the percent loaded; the common small powers are exact literals.
double powerOfTen(int k) {
    static const double powers[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};
    // Powers from 0 to 6 come from the exact table; any other k falls back to std::pow.
    return (k >= 0 && k <= 6) ? powers[k] : std::pow(10.0, k);
}

// Int(x * 10^k) / 10^k, x multiplied first, then cut toward minus infinity, then divided; an
// overflow fails.
double cut(double x, int k) {
    return num::checked(num::truncateDecimals(x, k));
}

using num::power;

} // namespace

const std::array<LadderRung, kLadderRungs>& StormPipeLadder() {
    return kLadder;
}

double StormFlow(double area, double intensity, const StormPrecision& p) {
    if (p.singleAreaQuotient) {
        const float quotient = num::single(num::divide(area, kAreaDivisor));
        return num::checked((intensity / kIntensityDivisor) * static_cast<double>(quotient));
    }
    return num::single((area / kAreaDivisor) * (intensity / kIntensityDivisor));
}

double StormFlowCut(double area, double intensity, const StormPrecision& p) {
    return cut(StormFlow(area, intensity, p), 3);
}

double SlopeFraction(double slopePercent, const StormPrecision& p) {
    const double s = num::checked(slopePercent / kPercentToFraction);
    return p.slopeFraction == Precision::Single ? num::single(s) : s;
}

double ManningDiameter(double q, double n, double s, const StormPrecision& p) {
    double product = num::checked(kManningConstant * q);
    if (p.singleManningProduct) product = num::single(product);
    const double quotient = num::divide(num::checked(product * n), power(s, kSlopeExponent));
    const double d = cut(power(quotient, kDiameterExponent), p.diameterDecimals);
    return p.diameter == Precision::Single ? num::single(d) : d;
}

std::optional<std::size_t> SelectLadderRung(double d, Precision tests) {
    // A diameter that is no number would pass no test and read as beyond the ladder.
    if (std::isnan(d)) num::fail();
    std::optional<std::size_t> rung;
    if (tests == Precision::Single) {
        const float ds = static_cast<float>(d);
        // The limit is tested first, so a D of exactly 21.5 still passes and reaches rung 10.
        if (ds > static_cast<float>(kLadderLimit)) return std::nullopt;
        if (ds <= static_cast<float>(kLadder[0].insideDiameter)) rung = 0;
        for (std::size_t i = 1; i < kLadder.size(); ++i)
            if (ds > static_cast<float>(kLadder[i - 1].insideDiameter)) rung = i;
        return rung;
    }
    if (d > kLadderLimit) return std::nullopt;
    if (d <= kLadder[0].insideDiameter) rung = 0;
    for (std::size_t i = 1; i < kLadder.size(); ++i)
        if (d > kLadder[i - 1].insideDiameter) rung = i;
    return rung;
}

double ManningCapacity(double insideDiameter, double n, double s) {
    const double top =
        num::checked(power(insideDiameter, kCapacityExponent) * power(s, kSlopeExponent));
    return num::divide(top, kManningConstant * n);
}

double LoadRatio(double q, double capacity) {
    return num::divide(q, capacity);
}

double PercentLoaded(double ratio, int decimals) {
    // With ratio 0.123456 and 2 decimals: 1234.56 floors to 1234, and dividing by 100 gives 12.34.
    const double r =
        std::floor(num::checked(ratio * powerOfTen(decimals + 2))) / powerOfTen(decimals);
    // This turns -0.0 into 0, so the text never reads "-0".
    return r == 0 ? 0.0 : r;
}

} // namespace storm
