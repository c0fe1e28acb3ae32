#include "tools/storm/logic/scupper_sizing.h"

#include "logic/number_text.h"

#include <cmath>

namespace scupper {

namespace {

// Index of `text` read as a number among `sizes`, or nullopt. Text that is no number
// matches nothing.
template <std::size_t N>
std::optional<std::size_t> indexOf(std::string_view text, const std::array<double, N>& sizes) {
    const std::optional<double> value = num::parseDouble(text);
    if (!value) return std::nullopt;
    for (std::size_t i = 0; i < N; ++i)
        if (*value == sizes[i]) return i;
    return std::nullopt;
}

} // namespace

std::optional<int> ScupperCapacity(std::string_view heightText, std::string_view widthText) {
    const auto row = indexOf(heightText, kHeights);
    if (!row) return std::nullopt;
    const auto col = indexOf(widthText, kWidths);
    if (!col) return std::nullopt;
    return kCapacity[*row][*col];
}

ScupperResult ScupperSizing(const ScupperInput& in) {
    ScupperResult out;
    const std::optional<int> capacity = ScupperCapacity(in.height, in.width);
    if (!capacity) {
        out.notListed = true;
        return out;
    }
    const double t = *capacity;

    // The minimum count: the area one scupper serves at this rainfall first, then the roof
    // over it. A fraction goes up to the next whole number by its whole part plus one, so
    // that a small negative count reads 0, never "-0".
    std::optional<double> n;
    num::step([&] {
        const double a = num::readDouble(in.area);
        const double q = num::divide(num::checked(t * 4), num::readDouble(in.intensity));
        double count = num::divide(a, q);
        if (count != std::floor(count)) count = num::checked(std::floor(count) + 1);
        n = count == 0 ? 0.0 : count;
    });
    out.minimum = n ? num::text(*n) : std::string();

    num::step([&] {
        if (!n) num::fail();
        const double a = num::readDouble(in.area);
        out.eachAtMinimum = num::text(num::checked(num::truncateDecimals(num::divide(a, *n), 1)));
    });
    num::step([&] {
        const double a = num::readDouble(in.area);
        const double d = num::readDouble(in.desired);
        out.eachAtDesired = num::text(num::checked(num::truncateDecimals(num::divide(a, d), 1)));
    });
    return out;
}

} // namespace scupper
