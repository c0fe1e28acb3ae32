#pragma once
// Diaphragm expansion tank of a domestic hot water system: the minimum tank volume and the
// minimum acceptance volume, in gallons, from the pre-charge, static and maximum pressures,
// the cold inlet and hot storage temperatures and the water volume of tanks and piping.

#include <optional>
#include <string>

namespace tank {

// The texts of the tool's inputs, read as the calculation needs them.
struct TankInput {
    std::string precharge;       // tank pre-charge pressure, psig
    std::string staticPressure;  // system static pressure, psig
    std::string maximumPressure; // maximum system pressure, psig
    std::string cold;            // cold water inlet temperature, F
    std::string hot;             // hot water storage temperature, F
    std::string storageVolume;   // gallons
    std::string pipingVolume;    // gallons
};

enum class TankOutcome {
    Results,
    PrechargeTooHigh,     // pre-charge at or above the maximum pressure
    StaticTooHigh,        // static pressure at or above the maximum pressure
    TemperatureNotListed, // a temperature the net expansion table does not hold
    PrechargeBelowVacuum, // pre-charge at or below -14.7 psig (no absolute pressure left)
    NotANumber,           // a pressure or volume that is not a number, or a result overflows
};

struct TankResult {
    TankOutcome outcome = TankOutcome::NotANumber;
    double tankVolume = 0;       // minimum tank volume, cut to one decimal
    double acceptanceVolume = 0; // minimum acceptance volume, cut to one decimal
};

// The message of each outcome other than Results.
const char* outcomeMessage(TankOutcome outcome);

// Net expansion factor: the fraction by which water heated from the cold inlet to the hot
// storage temperature grows. Row 1-11 (105, 110, 120 ... 200 F hot), column 1-5 (40 ... 80 F
// cold).
double netExpansion(int row, int column);
// Row or column of a temperature, compared as a number; nullopt when the table has none.
std::optional<int> hotRow(double hot);
std::optional<int> coldColumn(double cold);

// The whole "Calculate": the pressure tests first, then the temperatures, then the volumes.
TankResult expansionTankSizing(const TankInput& in);

} // namespace tank
