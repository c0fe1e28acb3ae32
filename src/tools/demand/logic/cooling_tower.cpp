/*
 * Computes cooling tower make-up water. The numeric overload does the arithmetic from tons and
 * bleed percent. The text overload parses both inputs first and returns nothing for a non-number
 * or a non-finite result.
 */
#include "tools/demand/logic/cooling_tower.h"

#include "logic/number_text.h"

#include <cmath>

namespace cooling {

CoolingDemand coolingTowerDemand(double tons, double bleedPercent, bool dayAndNight) {
    const double e = kEvaporationPerTon * tons;
    CoolingDemand d;
    // The flow plus B percent of it, cut to hundredths: 0.075 is 7.4999... hundredths, so a
    // ton gives 0.07.
    d.peakFlow = std::floor(100 * ((bleedPercent * e) / 100 + e)) / 100;
    const double f = dayAndNight ? kDayAndNight : kDayOnly;
    // The daily demand uses the fixed bleed, not B. For 100 tons, e = 3.75, so (0.04 × 3.75 +
    // 3.75) × 1440 = 5616, and times 0.9 that is 5054.4 gallons day and night.
    d.dailyDemand = (kDailyBleed * e + e) * 60 * 24 * f;
    return d;
}

std::optional<CoolingDemand> coolingTowerDemand(std::string_view tons,
                                                std::string_view bleedPercent, bool dayAndNight) {
    const std::optional<double> t = num::parseDouble(tons);
    const std::optional<double> b = num::parseDouble(bleedPercent);
    if (!t || !b) return std::nullopt;
    const CoolingDemand d = coolingTowerDemand(*t, *b, dayAndNight);
    if (!std::isfinite(d.peakFlow) || !std::isfinite(d.dailyDemand)) return std::nullopt;
    return d;
}

} // namespace cooling
