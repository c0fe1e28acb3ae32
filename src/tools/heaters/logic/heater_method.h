#pragma once
// The sizing method of a water heater tool, shared by the general building and the kitchen
// tools: a tool is Instantaneous exactly when its "Instantaneous" option is selected.

namespace heater {

enum class HeaterMethod {
    Storage,       // rates in gallons per hour; the heater stores water
    Instantaneous, // instantaneous / semi-instantaneous: the design flow in gallons per minute
};

} // namespace heater
