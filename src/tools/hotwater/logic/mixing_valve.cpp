#include "tools/hotwater/logic/mixing_valve.h"

#include "logic/number_text.h"

namespace mixing {

ValveFlows mixingValveFlows(const ValveInput& in) {
    ValveFlows f;
    // Each flow is its own step: the quotient of the temperature differences first, then the
    // product with the flow. No range check: a mixed value outside cold..hot gives one negative
    // flow.
    num::step([&] {
        const double th = num::readDouble(in.hot);
        const double tm = num::readDouble(in.mixed);
        const double tc = num::readDouble(in.cold);
        const double q = num::readDouble(in.flow);
        f.cold = num::checked(num::divide(th - tm, th - tc) * q);
    });
    num::step([&] {
        const double th = num::readDouble(in.hot);
        const double tm = num::readDouble(in.mixed);
        const double tc = num::readDouble(in.cold);
        const double q = num::readDouble(in.flow);
        f.hot = num::checked(num::divide(tm - tc, th - tc) * q);
    });
    num::step([&] { f.cold = num::checked(num::truncateDecimals(f.cold, 2)); });
    num::step([&] { f.hot = num::checked(num::truncateDecimals(f.hot, 2)); });
    return f;
}

} // namespace mixing
