#pragma once
// Sizing of the in-line pump of a hot water recirculation system with a single return line:
// the heat loss of the supply piping (rigid fiberglass insulation, type "L" copper), the
// minimum flow that keeps the temperature drop within the allowed value, and the head, velocity
// and friction rate of the return line at that flow and at a flow the user selects.
//
// All arithmetic is in double precision. Each value is worked out in a step of its own: a step
// whose text is not a number, that divides by zero, raises a negative number to a fractional
// power or overflows leaves its value unset, and the later steps still run, counting an unset
// value as 0.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace recirc {

inline constexpr int kSupplySizes = 9; // 1/2, 3/4, 1, 1-1/4, 1-1/2, 2, 2-1/2, 3 and 4 in.

// Heat loss of one foot of supply pipe of each size, BTUH per foot at 70 F between water and
// air, by the insulation text compared exactly ("0", "1/2", "3/4", "1", "1-1/2", "SC-1");
// nullopt for any other text.
std::optional<std::span<const double, kSupplySizes>> heatLossPerFoot(std::string_view insulation);

// The input texts of "Calculate", as the controls hold them.
struct RecircInput {
    std::array<std::string, kSupplySizes> supplyLengths{"0", "0", "0", "0", "0",
                                                        "0", "0", "0", "0"}; // ft per size
    std::string insulation = "1";    // thickness, the heat-loss table row
    std::string ambient = "70";      // Ta, F
    std::string hotWater = "120";    // Th, F
    std::string allowableDrop = "5"; // dT, F
    std::string returnSize = ".5";   // nominal size of the return line, in.
    std::string returnLength = " ";  // Lr, ft
    std::string fittings = "50";     // f, percent of the pipe loss
    std::string cValue = "140";      // C
    std::string valveLoss = "0";     // P, psi
    std::string selectedFlow = "0";  // Qs, gpm
    // The caption the minimum-flow result holds before "Calculate": the velocity at the
    // minimum flow is read back from that caption, which keeps its old text in the one case
    // where the new flow cannot be written (its cut overflows).
    std::string minimumFlowCaption = " ";
};

// The texts of the result boxes, in writing order. nullopt: the box keeps its text.
struct RecircTexts {
    std::optional<std::string> heatLoss;             // system heat loss, BTUH, one decimal
    std::optional<std::string> minimumFlow;          // minimum flow, gpm, two decimals
    std::optional<std::string> minimumHead;          // head at the minimum flow, ft
    std::optional<std::string> minimumVelocity;      // velocity at the cut minimum flow, ft/s
    std::optional<std::string> minimumFrictionRate;  // ft per 100 ft, mixing valve excluded
    std::optional<std::string> selectedHead;         // head at the selected flow, ft
    std::optional<std::string> selectedVelocity;     // ft/s
    std::optional<std::string> selectedFrictionRate; // ft per 100 ft, mixing valve excluded
};

// "Calculate":
//   B  = (L1 h1 + ... + L9 h9) (Th - Ta) / 70 x 1.25 BTUH (25 % for the branches that do not
//        circulate); Q = B / (500 dT) gpm;
//   H  = (Lr Q^1.85) / (C^1.85 D^4.87) x 0.002083 x 100^1.85 x (f + 100) / 100 + P x 2.31 ft,
//        D the inside diameter of the return size;
//   V  = ((Qv x 576) / 449) / (3.14 D^2) ft/s, Qv the minimum flow as shown (cut);
//   rate = ((H - P x 2.31) / Lr) x 10000 cut to whole numbers, / 100.
// The results cut by TruncateDecimals in their writing step show "0" when their value is
// unset; the velocities and rates show empty text. A selected flow of 0, or not a number,
// gives "0" in its three boxes.
RecircTexts recircPumpSizing(const RecircInput& in);

} // namespace recirc
