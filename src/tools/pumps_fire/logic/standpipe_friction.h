#pragma once
// Standpipe friction loss: the Hazen-Williams loss of each of up to twelve sections of the
// longest run, with an allowance for fittings, and their total in psi.

#include <array>
#include <optional>
#include <string>

namespace standpipe {

inline constexpr int kSections = 12;

struct Section {
    std::string flow;     // gpm
    std::string length;   // ft
    std::string diameter; // in, as typed (nominal or inside, the user's choice)
};

struct Inputs {
    std::string fittings; // allowance, percent
    std::string cValue;   // Hazen-Williams C
    std::array<Section, kSections> sections;
};

// One section's loss in psi: 4.52 (Q/C)^1.85 / d^4.86 * L * (F + 100) / 100, in exactly that
// order. None when a text is not a number, C or d is 0, Q/C or d is negative, or the result
// is out of range.
std::optional<double> sectionLoss(const Section& s, const std::string& fittings,
                                  const std::string& cValue);

struct Results {
    std::array<double, kSections> losses{}; // cut to three decimals; 0 for a skipped section
    double total = 0;                       // the sum of the cut losses, in section order
};

Results frictionLoss(const Inputs& in);

} // namespace standpipe
