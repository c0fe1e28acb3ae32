#pragma once
// Piping volume and purge time: the water volume of a Type L copper system from the lengths
// of each size, the time a fixture's flow takes to purge the water standing in its pipe, and
// the longest branch that flow purges within an allowed time.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pipevol {

struct TubeSize {
    std::string_view label; // the size's label
    double gallonsPerFoot;  // Type L copper tube and fittings
};

// The ten sizes, 1/2 in. to 6 in., in the order their volumes are added.
std::span<const TubeSize> typeLGallonsPerFoot();

// Sum of length x gallons per foot over the sizes, cut to three decimals. `lengths` holds one
// text per size in table order; nullopt when one is not a number (or the sum overflows).
std::optional<double> pipeVolume(std::span<const std::string> lengths);

// Purge time of the water in a pipe: seconds and minutes, each cut to two decimals and kept
// in single precision. Minutes are only worked out once the seconds are; nothing when the
// volume or the flow is not a number or the flow is 0.
struct PurgeTime {
    std::optional<float> seconds;
    std::optional<float> minutes;
};
PurgeTime purgeTime(std::string_view volume, std::string_view flow);

// Longest branch of inside diameter `diameter` (inches) whose water a flow (gpm) purges within
// `time` seconds, in feet cut to two decimals; nothing when an input is not a number or the
// diameter is 0.
std::optional<float> maxBranchLength(std::string_view time, std::string_view flow,
                                     std::string_view diameter);

} // namespace pipevol
