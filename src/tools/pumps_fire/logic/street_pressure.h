#pragma once
// Street pressure analysis: is the pressure in the street main enough for the building, or is
// a booster pump needed? From the demand, the street pressure and the losses between the main
// and the most demanding fixture, the pressure left for pipe friction inside the building, the
// largest friction loss rate it allows over the longest run with its fittings, and the
// recommendation.
//
// Each step runs on its own in double precision: a step whose text is not a number, that
// divides by zero, raises a negative number to a fractional power or overflows is skipped, and
// a value it did not produce counts as 0 afterwards.

#include <optional>
#include <string>

namespace street {

// The input texts of "Calculate", as the controls hold them (the window's first texts).
struct StreetInput {
    std::string demand = " ";           // Q, gpm (Text5)
    std::string streetPressure = " ";   // Ps, psig (Text6)
    std::string tapDrop = "2";          // Ptap, psi (Combo1)
    std::string mainDrop = "0";         // Pmain, allowance for drop in the main, psi (Combo2)
    std::string riserHeight = "0";      // H, base of riser above the main, ft (Text7)
    std::string pipeSize = "4";         // d, street service size used as the diameter, in. (Combo3)
    std::string cValue = "120";         // C (Combo4)
    std::string serviceLength = " ";    // L, tap to base of riser, ft (Text8)
    std::string meterDrop = "5";        // Pmeter, psi (Combo5)
    std::string serviceLosses = "0";    // Psvc, other service friction losses, psi (Text9)
    std::string backflowLoss = "12";    // Pbf, psi (Combo6)
    std::string highestFixture = " ";   // Hfix, ft above the base of the riser (Text10)
    std::string longestRun = " ";       // Lrun, ft (Text11)
    std::string fittings = "20";        // F, %, read as a 16-bit whole number (Combo7)
    std::string minimumPressure = "15"; // Pmin, psig (Combo8)
    std::string otherLosses = "0";      // Pother, psi (Text12)
};

struct StreetResult {
    // Text13: the pressure left for pipe friction, cut to two decimals; empty text when it
    // could not be worked out.
    std::string available;
    // Text14: the largest friction loss rate cut to two decimals ("0" when it could not be
    // worked out); nullopt when its cut overflows and the box keeps its text.
    std::optional<std::string> rate;
    // The recommendation: A < 10 or R < 2 (a value not worked out counting as 0).
    bool boosterRecommended = true;
};

// "Calculate":
//   hf = L x (((Q^1.85 x 4.52) / C^1.85) / d^4.87)
//   A  = truncateToHundredths(Ps - Ptap - Pmain - H / 2.31 - hf - Pmeter - Psvc - Pbf - Hfix / 2.31
//   - Pmin
//             - Pother), subtracted from left to right
//   R  = A / ((Lrun x (F + 100)) / 100) x 100, F + 100 in 16-bit whole numbers
StreetResult streetPressure(const StreetInput& in);

} // namespace street
