#include "tools/pumps_fire/logic/street_pressure.h"

#include "logic/constants.h"
#include "logic/water_hydraulics.h"
#include "tools/pumps_fire/logic/pressure_steps.h"

#include <cstdint>
#include <limits>

namespace street {

using namespace pressure;

StreetResult streetPressure(const StreetInput& in) {
    // Step 1: the fittings allowance is the one input held as a number, a 16-bit whole number
    // (halves to even); a text that is no such number leaves it at 0.
    std::int16_t fittings = 0;
    num::step([&] { fittings = num::I(in.fittings); });

    std::optional<double> available;
    num::step([&] { // 2
        const double q = num::D(in.demand);
        const double c = num::D(in.cValue);
        const double d = num::D(in.pipeSize);
        const double perFoot = hyd::hazenWilliamsLossOrFail(q, c, d, hyd::kStepwisePsiLoss);
        const double hf = mul(num::D(in.serviceLength), perFoot);
        double a = sub(num::D(in.streetPressure), num::D(in.tapDrop));
        a = sub(a, num::D(in.mainDrop));
        a = sub(a, div(num::D(in.riserHeight), tamsu::kFeetPerPsi));
        a = sub(a, hf);
        a = sub(a, num::D(in.meterDrop));
        a = sub(a, num::D(in.serviceLosses));
        a = sub(a, num::D(in.backflowLoss));
        a = sub(a, div(num::D(in.highestFixture), tamsu::kFeetPerPsi));
        a = sub(a, num::D(in.minimumPressure));
        a = sub(a, num::D(in.otherLosses));
        available = cut2(a);
    });

    double rate = 0;
    num::step([&] { // 3
        const int lengthened = int{fittings} + 100;
        if (lengthened > std::numeric_limits<std::int16_t>::max()) num::fail();
        const double run = div(mul(num::D(in.longestRun), lengthened), 100.0);
        rate = mul(div(available.value_or(0.0), run), 100.0);
    });

    StreetResult out;
    out.available = available ? num::text(*available) : std::string(); // 4
    num::step([&] { out.rate = num::text(cut2(rate)); });              // 5
    out.boosterRecommended = available.value_or(0.0) < 10 || rate < 2; // 6
    return out;
}

} // namespace street
