#pragma once
// Linear expansion of a straight pipe section and the U-shaped loop that absorbs it: the
// growth in inches for a temperature rise, a warning with the longest section that stays
// within 1-1/2 inches, and the loop's developed length, leg length and width in feet.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace loop {

struct PipeMaterial {
    std::string_view name; // as the material list shows it
    double coefficient;    // linear expansion, inches per inch per degree F
    double loopConstant;   // feet of loop per square root of (inches of size x inches growth)
};

// The materials in the order of the list.
std::span<const PipeMaterial> pipeMaterials();

struct LoopInput {
    std::string length;   // feet
    std::string tempRise; // degrees F
    std::string material; // compared with the names exactly, letter case counting
    std::string size;     // predominate pipe size, inches
};

struct LoopResult {
    // Expansion in inches, cut to three decimals; none when the length or the temperature
    // rise is not a number (the box then shows empty text).
    std::optional<double> expansion;
    // The expansion passes 1-1/2 inches: warn with the longest section.
    bool warning = false;
    double longestSection = 0;  // whole feet, toward minus infinity
    double developedLength = 0; // feet, one decimal
    double legLength = 0;       // feet, one decimal
    double width = 0;           // feet, one decimal
};

LoopResult expansionLoop(const LoopInput& in);

// The warning box: its text and title.
std::string warningText(double longestSection);
inline constexpr const char* kWarningTitle = "Expansion Warning";

} // namespace loop
