#pragma once
// Medical gas simultaneous-use flow: the design flow of a section (or a whole system) from
// the counts of outlets, inlets, rooms or beds in each category "A" to "E", the satisfactory
// performance probability and, per gas, the fixed tables, the use factors with their binomial
// estimate of outlets in use, the ventilators and the room flows.
//
// Precision is part of the result: the counts, the category flows and the total are single
// precision (float); the probability factor, the ventilator count, the square root and the
// totals' sums are double. Nothing here touches a window.

#include "tools/medgas/logic/med_gas_sizing.h"

#include <string>
#include <string_view>

namespace medflow {

using medgas::Gas;

// The probability factor of the three performance probabilities (none chosen: 0).
inline constexpr double kZ95 = 1.65;
inline constexpr double kZ975 = 1.96;
inline constexpr double kZ99 = 2.33;

// The inputs of one computation. A count is kept twice: the single-precision value that the
// formulas use and the double that some tables compare (a text read as double may differ
// from its single, e.g. "1.00000001").
struct FlowInput {
    Gas gas = Gas::Oxygen; // None: the oxygen rules apply
    double z = 0;
    float a = 0, b = 0, c = 0, d = 0, e = 0;
    double aDouble = 0;
    double ventilators = 0;
    float roomFlow = 0; // vacuum: flow per operating room; WAGD: flow per inlet (SCFM)
};

// The texts of the counts and of the two flow boxes; a text that is not a number counts as 0.
struct FlowTexts {
    std::string a, b, c, d, e; // Text1, TEXT2, Text3(0), Text4, Text5
    std::string ventilators;   // Text12
    std::string roomFlow;      // Combo1
};
FlowInput flowInput(Gas gas, double z, const FlowTexts& texts);

struct FlowResult {
    float total = 0;
    const char* unit = "LPM"; // "LPM" or "SCFM"
};

// The flow unit of a gas: litres per minute for oxygen (and no gas) and nitrous oxide,
// standard cubic feet per minute for the others.
const char* flowUnit(Gas gas);

// The expected number of outlets of one category in use at once, before rounding:
// n·p + z·√(n·p·q), the products in single, the root, the product with z and the sum in
// double, the result single. 0 for no outlets; a negative product under the root leaves 0.
float UsersInUse(float n, float p, float q, double z);

// Rounding of the outlets in use to whole outlets. Oxygen keeps a whole number as it is;
// medical air and vacuum raise every value below the count to the next whole number. In
// both a value at or above the count becomes the count.
float roundUsersOxygen(float users, float n);
float roundUsersAirVacuum(float users, float n);

FlowResult SimultaneousUseFlow(const FlowInput& in);

// The total as the window shows it: the single's default text.
std::string totalText(float total);

} // namespace medflow
