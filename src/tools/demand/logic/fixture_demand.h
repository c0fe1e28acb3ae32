#pragma once
// The peak domestic water demand of a building read off Hunter's curve from its total supply
// fixture units: one step table for flush-valve water closets, one for flush tanks.

#include <optional>
#include <string>
#include <string_view>

namespace fixture {

enum class DemandCurve { FlushValve, FlushTank };

// Totals above this many supply fixture units lie beyond the curves.
inline constexpr float kSupplyUnitLimit = 10000.0f;
inline constexpr const char* kSupplyUnitLimitMessage =
    "Number of fixture units exceeds the limits of this program!";

// The supply total as the demand buttons read it back: the text (exponent form included)
// rounded once to single precision, 0 when it is not a number (blank, letters, beyond the
// single range).
float demandSupplyUnits(std::string_view text);

struct DemandEstimate {
    bool overLimit = false;    // above kSupplyUnitLimit: the limit message, nothing written
    std::optional<double> gpm; // no entry for a negative total
};

// Steps through the curve's table: exactly 0 gives 0, a total above 0 up to the first
// threshold the first value, then every further threshold that the total lies above
// replaces it (the last one wins). A negative total takes no entry.
DemandEstimate estimateDemand(DemandCurve curve, float supplyUnits);

// The text "ESTIMATED DEMAND" shows: the demand's default text, empty for no entry.
std::string demandText(const DemandEstimate& estimate);

} // namespace fixture
