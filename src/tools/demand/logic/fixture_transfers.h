#pragma once
// What the project fixture counts hand on to other tools: pairs of (box of the fixture counts
// window, box of the receiving window), by objectName, in the order they are copied. The text
// goes across unchanged; nothing is converted or checked.

#include <span>

namespace fixture {

struct BoxCopy {
    const char* from;
    const char* to;
};

// The total building water demand.
inline constexpr const char* kDemandBox = "Text12";
inline constexpr const char* kStreetDemandBox = "Text5";  // street pressure analysis
inline constexpr const char* kBoosterDemandBox = "Text4"; // domestic water booster pump

// Counts, user rows, project fields and the bathroom groups into the general building hot
// water loads window (25 boxes).
std::span<const BoxCopy> heaterCountCopies();
// Kitchen fixture counts, the first four user rows of the right half and the project fields
// into the kitchen hot water loads window (20 boxes).
std::span<const BoxCopy> kitchenCountCopies();

} // namespace fixture
