#pragma once
// Domestic water booster pump: the pressure left at the pump suction after the street main,
// the tap and the service losses; the pressure the pump must deliver to the highest fixture;
// their difference, the total dynamic head; each in psi and in feet of head (2.31 ft per psi).
// Also the water service velocity and friction rate, the pressure entering the building, and
// the three figures that the tool's printed report works out for itself.
//
// Every quantity is worked out in a step of its own, in double precision unless said
// otherwise. A step whose text is not a number, that divides by zero, raises a negative number
// to a fractional power or overflows is skipped: its value stays 0 and the next step runs.

#include <optional>
#include <string>

namespace booster {

// The input texts of "Calculate", as the controls hold them (the window's first texts).
struct BoosterInput {
    std::string demand = " ";            // Q, gpm (Text4)
    std::string streetPressure = " ";    // Pst, psig (Text5)
    std::string tapDrop = "2";           // Ptap, psi (Combo1)
    std::string futureDrop = "0";        // Pfut, psi (Text6)
    std::string pumpHeight = "0";        // H, ft above the main (Text7)
    std::string pipeSize = "4";          // d, nominal size of the water service, in. (Combo2)
    std::string cValue = "120";          // C (Combo3)
    std::string serviceLength = " ";     // L, tap to pump, ft (Text8)
    std::string outsideLosses = "4";     // Pout, psi (Combo4)
    std::string insideLosses = "0";      // Pin, psi, read in single precision (Text9)
    std::string backflowLoss = "12";     // Pbf, psi, read in single precision (Combo5)
    std::string highestFixture = " ";    // Hfix, ft above the pump (Text10)
    std::string longestRun = " ";        // Lrun, ft (Text11)
    std::string fittings = "50";         // fit, % (Combo6)
    std::string minimumPressure = "15";  // Pmin, psi (Combo7)
    std::string otherLosses = "0";       // Poth, psi (Text12)
    std::string valveLoss = "5";         // Pv, pump control valve, psi (Combo8)
    std::string frictionAllowance = "5"; // Rf, psi per 100 ft (Combo9)
    // What the suction pressure and the pressure entering the building show before the press:
    // each is read back after its writing step, which keeps the old text when it overflows.
    std::string previousSuction = " "; // Text13
    std::string previousEntering = ""; // Text23
};

// The texts of the result boxes. nullopt: the writing step failed and the box keeps its text.
struct BoosterTexts {
    std::optional<std::string> velocity;      // Text16, ft/s, cut to 2 decimals
    std::optional<std::string> frictionRate;  // Text17, ft of head per 100 ft, cut to 2
    std::optional<std::string> tdh;           // Text15, psi
    std::optional<std::string> tdhFeet;       // Text20, ft of head
    std::optional<std::string> discharge;     // Text14, system demand, psi
    std::optional<std::string> dischargeFeet; // Text19, ft of head
    std::optional<std::string> suction;       // Text13, psi
    std::optional<std::string> suctionFeet;   // Text18, ft of head
    std::optional<std::string> entering;      // Text23, psi, single precision
    std::optional<std::string> enteringFeet;  // Text24, ft of head
};

// "Calculate":
//   hf  = L x (((4.52 Q^1.85) / C^1.85) / d^4.87), d the nominal size as entered
//   Ps  = Pst - Ptap - Pfut - H / 2.31 - hf - Pout - Pin - Pbf
//   F   = Rf x ((100 + fit) x Lrun / 100) / 100
//   B   = Hfix / 2.31 + F + Pmin + Poth + Pv
//   TDH = -(Ps - Hfix / 2.31 - F - Pmin - Poth - Pv)
// The feet figures are 2.31 times the untruncated psi values; every result is cut to two
// decimals toward minus infinity. The pressure entering the building is the suction pressure
// as shown, plus Pin and Pbf, kept in single precision; its feet figure is read back from it.
BoosterTexts boosterPump(const BoosterInput& in);

// The figures of the printed report, from the tool's texts of Combo9 (Rf), Text11 (L),
// Combo6 (fit) and Text15 (P, the total dynamic head in psi), each read in single precision
// (a text that is not a number counts as 0).
struct ReportTexts {
    std::optional<std::string> equivalentLength; // (fit / 100 + 1) x L, ft, single precision
    std::optional<std::string> pipeFriction;     // ((Rf x L) x (fit / 100 + 1)) / 100, psi
    std::optional<std::string> tdhFeet;          // P x 2.31 cut to two decimals
};
ReportTexts reportFigures(const std::string& rf, const std::string& longestRun,
                          const std::string& fittings, const std::string& tdh);

} // namespace booster
