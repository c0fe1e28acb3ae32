#pragma once
// The general building hot water load: the count of each fixture row times its rate, summed
// into the load total, then the heater input (BTUH, fired and steam heaters), the electric
// demand (kilowatts) and, for storage heaters, the storage volume (gallons).
//
// Everything is read from the texts the window holds. Counts and rates are single precision,
// the addends and design values double; every formula runs in double precision strictly left
// to right, because the order of the factors decides the last bit and so the truncation.
// A result that cannot be computed is absent (written as the empty text) and counts as 0 in
// the totals, which are always written.

#include "tools/heaters/logic/heater_method.h"

#include <array>
#include <optional>
#include <string>

namespace heater {

// One fixture row: the texts of its count box and its rate box.
struct HeaterLoadRow {
    std::string count;
    std::string rate;
};

// Rows in the order the load total adds them.
enum LoadRow {
    PrivateLavs,
    PublicLavs,
    Sinks,
    ComboLavs,
    ClothsWasher,
    Bathtubs,
    MopReceptors,
    ServiceSinks,
    Whirlpools, // the one rate kept as text and read in double precision
    ResDishwash,
    ScrubSinks,
    PrivateShowers,
    PublicShowers,
    UserRow2,
    UserRow3,
    UserRow4,
    BathroomGroup,
    UserRow1,
    kLoadRows
};

struct WaterHeaterLoads {
    std::array<HeaterLoadRow, kLoadRows> rows;
    HeaterMethod method = HeaterMethod::Storage;
    // Design values, degrees F, fractions and percent.
    std::string incomingTemp;
    std::string hotWaterTemp;
    std::string storageTemp;   // storage only
    std::string storageFactor; // storage only
    std::string demandFactor;  // both methods, also while its box is hidden
    std::string efficiencyPercent;
    // Addends: kitchen (typed or sent by the kitchen tool) and other loads.
    std::string kitchenBtuh;
    std::string otherBtuh;
    std::string kitchenKw;
    std::string otherKw;
    std::string kitchenStorage; // storage only
    std::string otherStorage;   // storage only
    // The "TOTAL:" box: under Instantaneous the design flow in gpm.
    std::string gpmText;
};

// A field that is nullopt is not written (its box keeps its text); a written field holds the
// text to put into its box, the empty text for a result that could not be computed.
struct WaterHeaterResults {
    std::optional<std::string> loadTotal;      // Storage: "TOTAL:" box; Instantaneous: HWSFU box
    std::optional<std::string> adjustedFlow;   // both adjusted-flow boxes (Storage)
    std::optional<std::string> inputBtuh;      // general building input, BTUH
    std::optional<std::string> totalBtuh;      // with the kitchen and other BTUH
    std::optional<std::string> electricKw;     // general building demand, kW, one decimal
    std::optional<std::string> totalKw;        // with the kitchen and other kW
    std::optional<std::string> storageGallons; // building storage (Storage)
    std::optional<std::string> totalStorage;   // with the kitchen and other storage (Storage)
};

WaterHeaterResults CalculateWaterHeaterLoads(const WaterHeaterLoads& in);

// The three figures the general water heater report works out from the heater's current
// total S, demand factor and storage factor texts (each single precision, 0 when the text is
// not a number). nullopt leaves the report's box as it was (overflow).
struct GeneralReportFigures {
    std::optional<std::string> adjustedFlow;    // floor(S x DF), as single precision text
    std::optional<std::string> buildingStorage; // floor(S x DF x SF / 0.7), as double text
};
GeneralReportFigures generalReportFigures(const std::string& total, const std::string& demandFactor,
                                          const std::string& storageFactor);

} // namespace heater
