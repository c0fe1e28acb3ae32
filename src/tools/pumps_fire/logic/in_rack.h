#pragma once
// In-rack sprinkler flow: the total flow of a group of flowing in-rack heads from the K
// factor, the discharge pressure, the number of heads and an overflow percentage.

#include <optional>
#include <string>

namespace inrack {

struct Inputs {
    std::string pressure; // discharge pressure, psi
    std::string heads;    // heads flowing (fractions and negatives taken as typed)
    std::string overflow; // percent
    std::string kFactor;  // sprinkler K factor
};

// TF = P^0.5 * k * N * (100 + overflow) / 100, left to right. None when an input is not a
// number, the pressure is negative (no square root) or the result is out of range.
std::optional<double> totalFlow(const Inputs& in);

// The total as shown and as sent to the fire pump: cut to one decimal. None when the cut
// overflows.
std::optional<double> shownTotal(double total);

} // namespace inrack
