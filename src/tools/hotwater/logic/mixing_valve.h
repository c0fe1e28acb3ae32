#pragma once
// Thermostatic mixing valve: the flows its cold and hot inlets deliver for a mixed flow, by the
// lever rule of a heat balance. The same split serves a water softener's bypass: with the
// softened water's hardness (0) as the "hot" value, the raw and the desired hardness give the
// flow that bypasses the softener and the flow through it.

#include <string>

namespace mixing {

struct ValveInput {
    std::string cold;  // cold inlet temperature (raw hardness)
    std::string hot;   // hot inlet temperature (softened hardness)
    std::string mixed; // mixed outlet temperature (desired hardness)
    std::string flow;  // mixed flow demand, gpm (total flow)
};

// Both flows cut to two decimals toward minus infinity. A flow whose inputs are not numbers,
// or whose hot and cold values are equal, is 0.
struct ValveFlows {
    double cold = 0; // cold inlet (bypass) flow
    double hot = 0;  // hot inlet (through the softener) flow
};

ValveFlows mixingValveFlows(const ValveInput& in);

} // namespace mixing
