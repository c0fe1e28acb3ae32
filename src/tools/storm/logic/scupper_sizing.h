#pragma once
// Roof scuppers: how many scuppers of one opening (height by width) drain a roof at a
// rainfall intensity, and the roof area each then serves. The basis is the roof area that one
// scupper of each opening serves at 4 inches per hour.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace scupper {

inline constexpr std::array<double, 5> kHeights{1, 2, 3, 4, 6};          // inches
inline constexpr std::array<double, 7> kWidths{4, 6, 8, 12, 16, 20, 24}; // inches

// Square feet of roof that one scupper serves at 4 inches per hour, [height][width].
inline constexpr std::array<std::array<int, 7>, 5> kCapacity{{
    {273, 418, 562, 851, 1139, 1427, 1715},
    {734, 1141, 1549, 2365, 3180, 3996, 4813},
    {1274, 2023, 2772, 4270, 5768, 7267, 8766},
    {1845, 2999, 4152, 6460, 8766, 11073, 13381},
    {2966, 5087, 7204, 11442, 15680, 19918, 24160},
}};

inline constexpr const char* kMsgNotListed =
    "Must use values found in scupper height and width down boxes only!";

// The square feet one scupper of the opening serves at 4 in./h, or nullopt when the height
// or the width (read as numbers) is not a listed size.
std::optional<int> ScupperCapacity(std::string_view heightText, std::string_view widthText);

struct ScupperInput {
    std::string intensity; // Text1, inches per hour
    std::string area;      // TEXT2, square feet
    std::string height;    // Combo1, inches
    std::string width;     // Combo2, inches
    std::string desired;   // Text7, number of scuppers the user wants
};

struct ScupperResult {
    bool notListed = false; // the opening is not in the table: message, no box changes
    // Text6: the minimum count; empty text when it could not be worked out.
    std::string minimum;
    // Text8 and Text9: square feet each at the minimum and at the desired count; nullopt
    // keeps the box's text.
    std::optional<std::string> eachAtMinimum;
    std::optional<std::string> eachAtDesired;
};

// "Calculate", all in double: q = (T x 4) / i, N = A / q raised to the next whole number when
// it has a fraction, then A / N and A / D each cut to one decimal.
ScupperResult ScupperSizing(const ScupperInput& in);

} // namespace scupper
