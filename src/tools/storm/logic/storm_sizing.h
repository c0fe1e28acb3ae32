#pragma once
// Storm pipe sizing by the Manning full-flow formula, shared by the rainwater conductor sizer
// and the site storm sewer sizer: flow from a drained area and a rainfall intensity, the
// required inside diameter, the nominal size on the ladder of eleven sizes, the full-flow
// capacity of that size and how heavily the section loads it.
//
// The two sizers use the same constants and ladder but hold their intermediate values in
// different precision and cut the diameter to a different number of decimals; those
// differences are the fields of StormPrecision, and kRoofPrecision / kSitePrecision hold the
// two settings. Every function is plain and stateless. Arithmetic that has no finite result (a
// division by zero, a fractional power of a negative number, an overflow) fails as a step
// (num::StepFailed), so a sizer runs each call inside num::step() and the value keeps what it
// held; nothing here ever compares a NaN.

#include <array>
#include <optional>
#include <string_view>

namespace storm {

// ---------------------------------------------------------------- constants

inline constexpr double kAreaDivisor = 10771; // flow = (area / 10771) x (intensity / 4)
inline constexpr double kIntensityDivisor = 4;
inline constexpr double kManningConstant = 1653; // in the diameter and in the capacity
inline constexpr double kSlopeExponent = 0.5;
inline constexpr double kDiameterExponent = 0.375;
inline constexpr double kCapacityExponent = 2.67; // 2.67 exactly, not 8/3
inline constexpr double kPercentToFraction = 100;
inline constexpr double kLadderLimit = 21.5; // the largest inside diameter

inline constexpr const char* kMsgRoofLimit = "FLOW EXCEEDS LIMITS OF THIS PROGRAM!";
inline constexpr const char* kMsgSiteLimit = "FLOW EXCEEDS LIMITS OF PROGRAM!";

// ---------------------------------------------------------------- the ladder

// One nominal size and its inside diameter, which is both the largest required diameter the
// size accepts and the diameter of its full-flow capacity. The 21 in. size is 21.5 inside.
struct LadderRung {
    int size;              // nominal, inches
    double insideDiameter; // inches
};
inline constexpr std::size_t kLadderRungs = 11;
const std::array<LadderRung, kLadderRungs>& StormPipeLadder();

// ---------------------------------------------------------------- precision settings

enum class Precision { Double, Single };

// How one sizer holds the values that pass between the steps.
struct StormPrecision {
    // Flow: Single = (A / 10771) held as single before it meets (i / 4) (roof sizer);
    // Double = the product held as single only (site sizer; see StormFlow).
    bool singleAreaQuotient;
    // Slope fraction S = slope / 100: double or held as single.
    Precision slopeFraction;
    // 1653 x Q held as single before it is multiplied by n (roof) or all in double (site).
    bool singleManningProduct;
    // Decimals the required diameter is cut to (1 roof, 2 site).
    int diameterDecimals;
    // Precision of the required diameter and of the ladder tests on it.
    Precision diameter;
};

inline constexpr StormPrecision kRoofPrecision{true, Precision::Double, true, 1, Precision::Double};
inline constexpr StormPrecision kSitePrecision{false, Precision::Single, false, 2,
                                               Precision::Single};

// ---------------------------------------------------------------- operations

// Flow in cfs, (area / 10771) x (intensity / 4), not cut.
// singleAreaQuotient: (intensity / 4) x single(area / 10771), a double;
// otherwise: single((area / 10771) x (intensity / 4)), the product held as single.
double StormFlow(double area, double intensity, const StormPrecision& p);

// The roof sizer's flows: StormFlow cut to three decimals (Int(x * 1000) / 1000), a double.
double StormFlowCut(double area, double intensity, const StormPrecision& p);

// S = slope percent / 100, as the precision setting holds it.
double SlopeFraction(double slopePercent, const StormPrecision& p);

// Required inside diameter: Int(10^k x ((1653 x Q x n) / S^0.5)^0.375) / 10^k with k the
// setting's decimals, held in the setting's diameter precision. Q is the total flow as the
// sizer holds it. Fails on S = 0, on a negative S and on a negative quotient.
double ManningDiameter(double q, double n, double s, const StormPrecision& p);

// Size selection: D at most 1.96 takes 2 in., then each of the ten tests "D above the ID
// below" overwrites the choice in ascending order (compared in double, or in single with the
// ladder's diameters held as single). The index of the rung, or nullopt when D lies above
// 21.5 (beyond the ladder: the sizer shows its limit message and writes nothing). A NaN
// diameter fails as a step.
std::optional<std::size_t> SelectLadderRung(double d, Precision tests);

// Full-flow capacity in cfs: (ID^2.67 x S^0.5) / (1653 x n). Fails when n is 0 or S
// negative; a slope of 0 gives a capacity of 0, which LoadRatio then refuses.
double ManningCapacity(double insideDiameter, double n, double s);

// Q / capacity, a double. Fails on a zero capacity.
double LoadRatio(double q, double capacity);

// Int(ratio x 10^(decimals + 2)) / 10^decimals: percent loaded cut to the decimals (2 in
// both windows, 3 in the site sizer's tabulation row). Never capped at 100.
double PercentLoaded(double ratio, int decimals = 2);

} // namespace storm
