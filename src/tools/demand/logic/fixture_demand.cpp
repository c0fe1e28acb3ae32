#include "tools/demand/logic/fixture_demand.h"

#include "logic/number_text.h"

#include <span>

namespace fixture {

namespace {

struct Step {
    float above; // the total lies above this many fixture units
    double gpm;
};

// Each table: the first entry (first threshold, first value), then the further entries in
// ascending order. Thresholds are whole numbers, so comparing them with the single-precision
// total is exact.
constexpr Step kFlushValve[] = {
    {10, 27},    {10, 28.6},  {12, 30.2},  {14, 31.8},   {16, 33.4},  {18, 35},    {20, 38},
    {25, 41},    {30, 43.8},  {35, 46.5},  {40, 49},     {45, 51.5},  {50, 55},    {60, 58.5},
    {70, 62},    {80, 64.8},  {90, 67.5},  {100, 72.5},  {120, 77.5}, {140, 82.5}, {160, 87},
    {180, 91.5}, {200, 97},   {225, 101},  {250, 105.5}, {275, 110},  {300, 126},  {400, 142},
    {500, 178},  {750, 208},  {875, 220},  {1000, 240},  {1250, 267}, {1500, 294}, {1750, 321},
    {2000, 348}, {2250, 375}, {2500, 402}, {2750, 432},  {3000, 525}, {4000, 593}, {5000, 643},
    {6000, 685}, {7000, 718}, {8000, 745}, {9000, 769},
};

constexpr Step kFlushTank[] = {
    {1, 1},      {1, 2},      {2, 2.5},    {3, 3},      {4, 3.5},    {5, 5},      {6, 6.5},
    {8, 8},      {10, 9.2},   {12, 10.4},  {14, 11.6},  {16, 12.8},  {18, 14},    {20, 17},
    {25, 20},    {30, 22.5},  {35, 24.8},  {40, 27},    {45, 29},    {50, 32},    {60, 35},
    {70, 38},    {80, 41},    {90, 43.5},  {100, 48},   {120, 52.5}, {140, 57},   {160, 61},
    {180, 65},   {200, 70},   {225, 75},   {250, 80},   {275, 85},   {300, 105},  {400, 125},
    {500, 170},  {750, 208},  {1000, 240}, {1250, 267}, {1500, 294}, {1750, 321}, {2000, 348},
    {2250, 375}, {2500, 402}, {2750, 432}, {3000, 525}, {4000, 593}, {5000, 643}, {6000, 685},
    {7000, 718}, {8000, 745}, {9000, 769},
};

static_assert(std::size(kFlushValve) == 46 && std::size(kFlushTank) == 52);

} // namespace

float demandSupplyUnits(std::string_view text) {
    // The supply total is the tool's own result: its exponent form is read back as well.
    float units = 0;
    num::step([&] { units = num::readBackSingle(text); });
    return units;
}

DemandEstimate estimateDemand(DemandCurve curve, float supplyUnits) {
    const std::span<const Step> table = curve == DemandCurve::FlushValve
                                            ? std::span<const Step>(kFlushValve)
                                            : std::span<const Step>(kFlushTank);
    DemandEstimate estimate;
    if (supplyUnits == 0.0f) estimate.gpm = 0.0;
    if (supplyUnits > 0.0f && !(supplyUnits > table.front().above))
        estimate.gpm = table.front().gpm;
    for (const Step& step : table.subspan(1))
        if (supplyUnits > step.above) estimate.gpm = step.gpm;
    estimate.overLimit = supplyUnits > kSupplyUnitLimit;
    return estimate;
}

std::string demandText(const DemandEstimate& estimate) {
    return estimate.gpm ? num::text(*estimate.gpm) : std::string();
}

} // namespace fixture
