/*
 * Works out the in-rack total inside one num::step and returns it only when both the value and its
 * one-decimal cut are finite. Otherwise the result stays empty.
 */
#include "tools/pumps_fire/logic/in_rack.h"

#include "logic/number_text.h"

#include <cmath>

namespace inrack {

std::optional<double> totalFlow(const Inputs& in) {
    std::optional<double> total;
    num::step([&] {
        const double p = num::readDouble(in.pressure);
        // Example: P 16, K 5.6, 4 heads and 10% overflow give 4 x 5.6 x 4 x 110 / 100 = 98.56,
        // which is shown as 98.5.
        const double tf = num::powerOfNonNegative(p, 0.5) * num::readDouble(in.kFactor) *
                          num::readDouble(in.heads) * (100 + num::readDouble(in.overflow)) / 100;
        // The shown figure must exist too, or the press changes nothing.
        if (!shownTotal(num::checked(tf))) num::fail();
        total = tf;
    });
    return total;
}

std::optional<double> shownTotal(double total) {
    const double cut = num::truncateDecimals(total, 1);
    if (!std::isfinite(cut)) return std::nullopt;
    return cut;
}

} // namespace inrack
