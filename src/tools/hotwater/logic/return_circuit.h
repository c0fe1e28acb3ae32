#pragma once
// Hot water return piping: the inside diameters of type "L" copper return lines, and the
// friction head of a complex return circuit of up to fourteen sections in series plus the
// mixing valve in the loop. The circuit's total friction loss is the minimum dynamic head of
// the circulating pump; each section's rate (ft per 100 ft) tells the user which section to
// enlarge to bring the rate within 5 to 10 ft per 100 ft.
//
// All arithmetic is in double precision. Each value is worked out in a step of its own: a step
// whose text is not a number, that divides by zero, raises a negative number to a fractional
// power or overflows leaves its value unset, and the later steps still run, counting an unset
// value as 0.

#include <array>
#include <optional>
#include <string>

namespace hwreturn {

// Inside diameter of a return line, inches, by its nominal size compared as a number:
// 0.5, 0.75, 1, 1.25, 1.5 and 2 in. give 0.545, 0.785, 1.025, 1.265, 1.505 and 1.985 in.;
// any other number is taken as the inside diameter itself.
double returnLineInsideDiameter(double nominal);

inline constexpr int kSections = 14;

// One section of the primary return line, as its boxes hold it.
struct SectionInput {
    std::string length = "0"; // L, ft
    std::string flow = "0";   // Q, gpm
    std::string size = "0";   // nominal size, in. (or an inside diameter typed outside the list)
};

struct CircuitInput {
    std::array<SectionInput, kSections> sections;
    std::string cFactor = "140"; // C
    std::string fittings = "50"; // allowance for fittings, percent of the pipe loss
    std::string valveLoss = "0"; // mixing valve pressure loss, psi
};

struct CircuitResults {
    // Head of each section, ft, cut to two decimals; unset where the section's head could
    // not be worked out.
    std::array<std::optional<double>, kSections> heads;
    // Friction rate of each section, ft per 100 ft of the cut head, cut to one decimal.
    std::array<std::optional<double>, kSections> rates;
    // Sum of the heads plus the valve loss in feet (2.31 ft per psi, cut to two decimals).
    std::optional<double> total;
};

// "Calculate" of the complex return circuit.
//
// Head of a section, in this order: t = L x 0.002083; t x (100 / C)^1.85; t x Q^1.85;
// t / d^4.87 (d the inside diameter of the size); t x (F + 100); t / 100; then cut to two
// decimals toward minus infinity. It fails for the section when L, Q or the size is not a
// number, d is 0, or Q or d is negative; for every section when C is not a positive number
// or F is not a number. A size text that is not a number (blank included) has no diameter:
// the section is treated as one whose size was left at 0.
//
// Rate: ((H x 1000) / L) cut to whole numbers, divided by 10, a failed head counting as 0 and
// a length of 0 (or not a number) dividing by 1 instead.
//
// Total: the heads added in section order (failed ones as 0) plus the valve term; it fails
// when the valve loss is not a number.
CircuitResults returnCircuit(const CircuitInput& in);

// The texts the result boxes receive: each value's default text, an unset one empty.
struct CircuitTexts {
    std::array<std::string, kSections> heads;
    std::array<std::string, kSections> rates;
    std::string total;
};
CircuitTexts resultTexts(const CircuitResults& r);

} // namespace hwreturn
