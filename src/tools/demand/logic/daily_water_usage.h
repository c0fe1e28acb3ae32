#pragma once
// Daily water usage by building type: for each of fifteen kinds of occupancy, the cold, hot and
// total water a building uses in a day from the number of its units (apartments, persons,
// beds, meals, ...). Each row stands alone; no sum is formed over the rows.

#include <array>
#include <optional>
#include <span>
#include <string>

namespace usage {

constexpr int kRows = 15;

// One building type: its caption and the boxes of its row, and the total and hot water in
// gallons per day for one unit. The cold water is always the total less the hot.
struct DailyUsageRow {
    const char* caption;
    const char* quantity; // quantity box
    const char* cw;       // result boxes
    const char* hw;
    const char* total;
    double totalPerUnit;
    double hotPerUnit;
};

// The fifteen rows in window order.
std::span<const DailyUsageRow, kRows> DailyUsageTable();

struct DailyWater {
    double total = 0;
    double hot = 0;
    double cold = 0; // total - hot, the difference of the two products
};

// Every row computed from its quantity, whatever its value (no range check).
std::array<DailyWater, kRows> dailyWaterUsage(const std::array<double, kRows>& quantities);

// From the quantity texts: nothing when any text is not a number or any product leaves the
// range of a double, so a window never shows the results of only some of its rows.
std::optional<std::array<DailyWater, kRows>>
dailyWaterUsage(const std::array<std::string, kRows>& quantities);

} // namespace usage
