#pragma once
// Cooling tower make-up water: the peak make-up flow, including the system bleed and windage,
// and an approximate daily demand, from the peak cooling load in tons. The evaporation is
// taken as 0.0375 gpm per ton (15,000 BTUH per ton of effective cooling).

#include <optional>
#include <string_view>

namespace cooling {

constexpr double kEvaporationPerTon = 0.0375; // gpm
constexpr double kDailyBleed = 0.04;          // the daily demand's fixed bleed and windage
constexpr double kDayAndNight = 0.9;          // occupancy factors of the daily demand
constexpr double kDayOnly = 0.7;

struct CoolingDemand {
    double peakFlow = 0;    // gpm, cut to 2 decimals toward minus infinity
    double dailyDemand = 0; // gallons, not cut
};

// T tons, B percent bleed/windage (enters the peak flow only).
CoolingDemand coolingTowerDemand(double tons, double bleedPercent, bool dayAndNight);

// From the texts of the two inputs: nothing when either is not a number or a result leaves
// the range of a double, so the two results always belong to the same inputs.
std::optional<CoolingDemand> coolingTowerDemand(std::string_view tons,
                                                std::string_view bleedPercent, bool dayAndNight);

} // namespace cooling
