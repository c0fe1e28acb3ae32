#pragma once
// The velocity and friction loss calculator: velocity, friction loss rate and head loss
// rate of water in one pipe from flow, C factor, pipe type and nominal size, and the size
// ladder that its "Up Size" and "Dn Size" buttons walk.

#include <optional>
#include <string>
#include <string_view>

namespace velocity {

inline constexpr const char* kMsgNoFlow = "You must enter a value for flow!";
inline constexpr const char* kMsgNotAvailable =
    "Pipe not available in this size. Select another pipe size!";
inline constexpr const char* kMsgCantIncrease = "Can't increase size!";
inline constexpr const char* kMsgCantDecrease = "Can't decrease size further!";

// "Calculate" works in double precision; the size buttons in single precision.
enum class Precision { Double, Single };

struct Input {
    double flow = 0;         // Q, gpm
    double cFactor = 0;      // Hazen-Williams C
    std::string pipeType;    // "L_Copper", "K_Copper", ... exactly as typed
    std::string nominalSize; // "1/2", "3/4", ... exactly as typed, not trimmed
    Precision precision = Precision::Double;
};

struct Result {
    double velocity = 0; // V, ft/s; a single-precision value in single mode
    double friction = 0; // F, psi per 100 ft, cut to three decimals; double in both modes
    double head = 0;     // H, feet of head per 100 ft; a single-precision value in single mode
};

// The computation shared by the three calculating buttons. nullopt when the pipe type is not
// made in the size, the size is not a size, C is 0, Q or C is negative, or anything
// overflows.
std::optional<Result> calculate(const Input& in);

// One step along the size ladder "1/4" ... "12" ("5/8" and "12" included, "1/8" not).
struct SizeStep {
    std::string size;   // the new size text; unchanged at either end or off the ladder
    bool atEnd = false; // already at the top (up) or bottom (down) of the ladder
};
SizeStep stepSize(std::string_view size, bool up);

} // namespace velocity
