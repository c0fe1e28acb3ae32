/*
 * Works out the water volume of a copper system from one length per tube size, the time a flow
 * takes to purge a volume, and the longest branch a flow purges within a given time. Each
 * calculation runs inside num::attempt, so text that is not a number, a zero divisor or an
 * overflow ends the block at that point. A result that was never written stays nullopt, while one
 * already written before the failure keeps its value.
 */
#include "tools/hotwater/logic/piping_volume.h"

#include "logic/constants.h"
#include "logic/number_text.h"

#include <array>
#include <cmath>

namespace pipevol {

namespace {
// There is no 5 in. size.
constexpr std::array<TubeSize, 10> kSizes = {{
    {"1/2\"", 0.0121},
    {"3/4\"", 0.0251},
    {"1\"", 0.0429},
    {"1-1/4\"", 0.0652},
    {"1-1/2\"", 0.0925},
    {"2\"", 0.1606},
    {"2-1/2\"", 0.2478},
    {"3\"", 0.3537},
    {"4\"", 0.6218},
    {"6\"", 1.393},
}};

// Gallons per cubic foot times pi: 23.4872 to the last bit.
constexpr double kGallonsPerCubicFootTimesPi = tamsu::kGallonsPerCubicFoot * tamsu::kPi;
} // namespace

std::span<const TubeSize> typeLGallonsPerFoot() {
    return kSizes;
}

std::optional<double> pipeVolume(std::span<const std::string> lengths) {
    // A lengths span of the wrong size gives nullopt before any text is read.
    if (lengths.size() != kSizes.size()) return std::nullopt;
    std::optional<double> result;
    num::attempt([&] {
        double v = 0;
        for (std::size_t i = 0; i < kSizes.size(); ++i)
            v = num::checked(v + num::readDouble(lengths[i]) * kSizes[i].gallonsPerFoot);
        result = num::checked(num::truncateDecimals(v, 3));
    });
    return result;
}

PurgeTime purgeTime(std::string_view volume, std::string_view flow) {
    PurgeTime t;
    // The first failure ends the calculation: later values are not worked out.
    num::attempt([&] {
        const double v = num::readSingle(volume);
        const double q = num::readSingle(flow);
        // Scaling by 100, flooring, then dividing by 100 cuts toward minus infinity. For example,
        // v = 1 and q = 7 give 60/7 = 8.571..., then 857.14, floored to 857, which gives 8.57
        // before rounding to single precision.
        const double seconds = num::checked(num::divide(v * 60, q) * 100);
        t.seconds = num::single(std::floor(seconds) / 100);
        const double minutes = num::checked(num::divide(v, q) * 100);
        t.minutes = num::single(std::floor(minutes) / 100);
    });
    return t;
}

std::optional<float> maxBranchLength(std::string_view time, std::string_view flow,
                                     std::string_view diameter) {
    std::optional<float> length;
    num::attempt([&] {
        const double t = num::readSingle(time);
        const double q = num::readSingle(flow);
        const double d = num::readSingle(diameter);
        const double a = num::checked(q * t * 4);
        // The circle area is pi d²/4. Its factor 4 sits in a instead of here, and d/12 turns
        // inches into feet.
        const double c = num::checked(num::power(d / 12, 2) * kGallonsPerCubicFootTimesPi);
        // The division by 60 turns gpm times seconds into gallons.
        const double l = num::checked(num::divide(num::divide(a, c), 60) * 100);
        length = num::single(std::floor(l) / 100);
    });
    return length;
}

} // namespace pipevol
