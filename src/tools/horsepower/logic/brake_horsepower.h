#pragma once
// Minimum brake horsepower of a pump: gpm x feet of head x specific gravity /
// (3960 x efficiency), cut to two decimals.

#include <optional>
#include <string>

namespace shell {

// The texts of the calculator's input boxes, as typed.
struct BrakeHorsepowerInput {
    std::string flow;       // Q, gpm
    std::string head;       // H, feet; blank or 0 takes the head from the pressure
    std::string pressure;   // P, psi
    std::string gravity;    // SG
    std::string efficiency; // E, a fraction (0.65 for 65 %)
};

// The text of the result box, or nullopt when the box keeps what it shows (an efficiency of
// zero). Each read is a step of its own: a text that is not a number leaves its value at 0.
std::optional<std::string> brakeHorsepower(const BrakeHorsepowerInput& in);

} // namespace shell
