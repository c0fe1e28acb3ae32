/*
 * Holds the fixed per-unit table of total and hot gallons per day for each building type and
 * multiplies each row by its quantity. The text overload parses every quantity first and gives
 * nothing at all if one text is not a number or one product is not finite.
 */
#include "tools/demand/logic/daily_water_usage.h"

#include "logic/number_text.h"

#include <cmath>

namespace usage {

namespace {

// Gallons per day for one unit, total and hot.
constexpr DailyUsageRow kTable[kRows] = {
    {"Apartments (2 Persons)", "Text1", "Text18", "Text19", "Text20", 150, 75},
    {"Residences (4 Persons)", "TEXT2_0", "Text21", "Text22", "Text23", 250, 125},
    {"Dormitories (Persons)", "Text3_0", "Text24", "Text25", "Text26", 65, 20},
    {"Office Building (Worker-Shifts)", "Text4", "Text27", "Text28", "Text29", 20, 3},
    {"Ind. Plant (Person - Shifts)", "Text5", "Text30", "Text31", "Text32", 35, 15},
    {"School w/o Cafe. or Showers (Students)", "Text6", "Text33", "Text34", "Text35", 15, 2},
    {"School w/ Cafe (Students)", "Text7", "Text36", "Text37", "Text38", 20, 4},
    {"School w/ Cafe. and Showers (Students)", "Text8", "Text39", "Text40", "Text41", 25, 10},
    {"Hospitals (Beds)", "Text9", "Text42", "Text43", "Text44", 300, 125},
    {"Cafe. and Restuarants (Daily Meals)", "Text10", "Text45", "Text46", "Text47", 10, 4},
    {"Places of Ass'Y. (Persons)", "Text11", "Text48", "Text49", "Text50", 3, 0.5},
    {"Hotels (Rooms)", "Text15", "Text51", "Text52", "Text53", 75, 50},
    {"Airports (Daily Passengers)", "Text16", "Text54", "Text55", "Text56", 5, 1},
    {"Commercial Laundry (Pounds of Wash/Day)", "Text17", "Text57", "Text58", "Text59", 3.5, 2},
    {"Nursing Home (Beds)", "Text60", "Text61", "Text62", "Text63", 75, 30},
};

// Example: 10 hospital beds give 3000 gallons total, 1250 hot and 1750 cold. A negative quantity
// passes through as negative water.
DailyWater rowUsage(double q, const DailyUsageRow& row) {
    DailyWater w;
    w.total = q * row.totalPerUnit;
    w.hot = q * row.hotPerUnit;
    w.cold = w.total - w.hot;
    return w;
}

} // namespace

// A fixed-size view over the static table that stays valid for the whole run.
std::span<const DailyUsageRow, kRows> DailyUsageTable() {
    return std::span<const DailyUsageRow, kRows>(kTable);
}

std::array<DailyWater, kRows> dailyWaterUsage(const std::array<double, kRows>& quantities) {
    std::array<DailyWater, kRows> out;
    // Quantity i belongs to table row i, so callers must pass the quantities in window order.
    for (int i = 0; i < kRows; ++i)
        out[i] = rowUsage(quantities[i], kTable[i]);
    return out;
}

std::optional<std::array<DailyWater, kRows>>
dailyWaterUsage(const std::array<std::string, kRows>& quantities) {
    std::array<double, kRows> q;
    for (int i = 0; i < kRows; ++i) {
        const std::optional<double> v = num::parseDouble(quantities[i]);
        // The first text that is not a number ends the call before any row is computed.
        if (!v) return std::nullopt;
        q[i] = *v;
    }
    const std::array<DailyWater, kRows> out = dailyWaterUsage(q);
    // Checked only after every row is computed, so one overflowing row discards the results of all
    // rows.
    for (const DailyWater& w : out)
        if (!std::isfinite(w.total) || !std::isfinite(w.hot) || !std::isfinite(w.cold))
            return std::nullopt;
    return out;
}

} // namespace usage
