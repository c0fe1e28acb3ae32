/*
 * Works out the hydrant flow test figures and the pitot flow, each inside a num::step whose
 * variable starts at 0, so a step that fails leaves 0. shown then cuts each result to one decimal
 * and gives none when that cut is not finite.
 */
#include "tools/pumps_fire/logic/hydrant_flow.h"

#include "logic/number_text.h"
#include "logic/water_hydraulics.h"

#include <cmath>

namespace hydrant {

namespace {

using num::power;

// A result that its step did not produce is written as 0.
std::optional<double> shown(double value) {
    const double cut = num::truncateDecimals(value, 1);
    if (!std::isfinite(cut)) return std::nullopt;
    return cut;
}

} // namespace

TestResults flowTest(const TestInputs& in) {
    using num::readDouble;
    double qf = 0;
    num::step([&] {
        const double above = readDouble(in.staticPressure) - readDouble(in.minimumPressure);
        const double drop = readDouble(in.staticPressure) - readDouble(in.residualPressure);
        const double ratio = num::divide(above, drop);
        // Example: Ps 80, Pr 60, Pmin 20 and Qt 1000 give a ratio of 60 / 20 = 3, and 3^0.5405 is
        // about 1.811, so Qf is about 1811 gpm.
        qf = num::checked(readDouble(in.testFlow) * power(ratio, 0.5405));
    });
    double pq = 0;
    num::step([&] {
        const double ratio = num::divide(readDouble(in.minimumFlow), readDouble(in.testFlow));
        // The supply curve follows the Hazen-Williams flow exponent.
        const double raised = power(ratio, hyd::kHazenWilliamsExponent);
        const double drop =
            (readDouble(in.staticPressure) - readDouble(in.residualPressure)) * raised;
        const double less = drop - readDouble(in.staticPressure);
        // Negating drop minus Ps gives Ps minus drop. Example: Ps 80, Pr 60, Qmin 500 and Qt 1000
        // give 0.5^1.85, about 0.277, so the drop is about 5.55 and Pq is about 74.45.
        pq = num::checked(less * -1);
    });
    return {shown(qf), shown(pq)};
}

double buttDiameter(const std::string& buttSize) {
    double d = 0;
    // These are independent exact matches. Any other text, spacing included, leaves d at 0, which
    // makes the pitot flow 0.
    if (buttSize == "2-3/8") d = 2.375;
    if (buttSize == "2-1/2") d = 2.5;
    if (buttSize == "2-5/8") d = 2.625;
    if (buttSize == "4") d = 4;
    if (buttSize == "4-1/2") d = 4.5;
    return d;
}

std::optional<double> pitotFlow(const std::string& pitotPressure, const std::string& buttSize,
                                const std::string& coefficient) {
    const double d = buttDiameter(buttSize);
    double q = 0;
    num::step([&] {
        // Example: a 2-1/2 butt, Pp 25 and c 0.9 give 6.25 x 25^0.54 (about 5.69) x 26.2 x 0.9,
        // about 838 gpm.
        q = num::checked(((power(d, 2) * power(num::readDouble(pitotPressure), 0.54)) * 26.2) *
                         num::readDouble(coefficient));
    });
    return shown(q);
}

} // namespace hydrant
