#pragma once
// Water softener sizing: the grain capacity a softener must provide per day to bring the
// source water down to the hardness wanted for each of up to four daily demands, with the
// makers' efficiency factor of 1.5, and for a duplex system the capacity of each of the two
// softeners.

#include <array>
#include <string>

namespace softener {

constexpr double kEfficiencyFactor = 1.5;

// The four demands in window order: cold water, hot water, boiler, other.
struct Demand {
    double gallonsPerDay = 0;
    double desiredHardness = 0; // gpg
};

// Int(S) x 1.5, S the grains removed per day: the demands' Q x (H - D) added in order. The
// whole part is taken of the sum, before the factor, so the total can end in .5. A desired
// hardness above the source's gives a negative term; Int goes toward minus infinity.
double totalGrainCapacity(double sourceHardness, const std::array<Demand, 4>& demands);
// The whole part of half the total: each of the two softeners of a duplex system.
double eachSoftenerCapacity(double totalGrains);

// The texts "Calculate" works on and writes back.
struct GrainTexts {
    std::string sourceHardness;
    std::array<std::string, 4> gallonsPerDay;
    std::array<std::string, 4> desiredHardness;
    std::string total; // the total grain capacity box as it stands
    std::string each;  // the grains-each-softener box as it stands
};

// The two result texts after "Calculate", step by step: when any of the nine inputs is not a
// number (or the sum leaves the range of a double) the total keeps its text, and each
// softener's capacity is then taken from the total's number, or else from its own number, or
// it keeps its text.
struct GrainResult {
    std::string total;
    std::string each;
};
GrainResult grainCapacity(const GrainTexts& in);

} // namespace softener
