/*
 * Decides whether the street pressure suffices in three guarded steps: reading the fittings
 * percent as a 16-bit whole number, working out the pressure left after every loss, then working
 * out the friction rate that pressure allows over the lengthened run. A later step uses 0 for any
 * earlier result that was not produced, and the recommendation is made whatever failed.
 */
#include "tools/pumps_fire/logic/street_pressure.h"

#include "logic/checked_arithmetic.h"
#include "logic/constants.h"
#include "logic/water_hydraulics.h"

#include <cstdint>
#include <limits>

namespace street {

using namespace checked_arithmetic;

StreetResult streetPressure(const StreetInput& in) {
    // Step 1: the fittings allowance is the one input held as a number, a 16-bit whole number
    // (halves to even); a text that is no such number leaves it at 0.
    std::int16_t fittings = 0;
    num::step([&] { fittings = num::readInt16(in.fittings); });

    std::optional<double> available;
    num::step([&] { // 2
        const double q = num::readDouble(in.demand);
        const double c = num::readDouble(in.cValue);
        const double d = num::readDouble(in.pipeSize);
        const double perFoot = hyd::hazenWilliamsLossOrFail(q, c, d, hyd::kStepwisePsiLoss);
        const double hf = mul(num::readDouble(in.serviceLength), perFoot);
        double a = sub(num::readDouble(in.streetPressure), num::readDouble(in.tapDrop));
        a = sub(a, num::readDouble(in.mainDrop));
        a = sub(a, quotient(num::readDouble(in.riserHeight), tamsu::kFeetPerPsi));
        a = sub(a, hf);
        a = sub(a, num::readDouble(in.meterDrop));
        a = sub(a, num::readDouble(in.serviceLosses));
        a = sub(a, num::readDouble(in.backflowLoss));
        a = sub(a, quotient(num::readDouble(in.highestFixture), tamsu::kFeetPerPsi));
        a = sub(a, num::readDouble(in.minimumPressure));
        a = sub(a, num::readDouble(in.otherLosses));
        available = truncateToHundredths(a);
    });

    double rate = 0;
    num::step([&] { // 3
        const int lengthened = int{fittings} + 100;
        // Any fittings value of 32668 or more pushes F + 100 past the 16-bit range, so the step
        // fails and the rate stays 0.
        if (lengthened > std::numeric_limits<std::int16_t>::max()) num::fail();
        const double run = quotient(mul(num::readDouble(in.longestRun), lengthened), 100.0);
        // Example: A 30, Lrun 200 and F 20 give a run of 240, so the rate is 30 / 240 x 100 =
        // 12.5.
        rate = mul(quotient(available.value_or(0.0), run), 100.0);
    });

    StreetResult out;
    out.available = available ? num::text(*available) : std::string();    // 4
    num::step([&] { out.rate = num::text(truncateToHundredths(rate)); }); // 5
    // With A 30 and a rate of 12.5, no booster is advised. A failed step feeds in 0, which
    // recommends one.
    out.boosterRecommended = available.value_or(0.0) < 10 || rate < 2;    // 6
    return out;
}

} // namespace street
