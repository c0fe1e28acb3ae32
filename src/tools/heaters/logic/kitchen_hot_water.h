#pragma once
// The kitchen hot water load: counts of commercial kitchen fixtures times their demand rates
// give the kitchen load, and from it the heater input for fired and steam heaters (BTUH), for
// electric heaters (kilowatts), the storage (gallons) and the volume demand. Each of the three
// energy and storage results is also added to the other amount the user types in.
//
// Under Storage the rates are gallons per hour; under I/SI they are gallons per minute and the
// BTUH and kilowatts are multiplied by 60 after they were cut to whole BTUH and tenths of a
// kilowatt. The storage is worked out under both methods.
//
// Every result is a step of its own: a step that cannot be evaluated is skipped, its result is
// not computed (written as the empty text) and counts as 0 where a later step uses it.

#include "tools/heaters/logic/heater_method.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kitchen {

using heater::HeaterMethod;

// One load row: the texts of its count box and its rate box.
struct KitchenLoadRow {
    std::string count;
    std::string rate;
};

// The rows in the order the load total adds them: thirteen fixed fixtures, then four rows
// named by the user.
enum Row {
    PreRinseHose,
    Lavatories,
    BarSinks,
    DishSoakSinks,
    PotPanSinks,
    VegetableSinks,
    MopReceptors,
    SoupKettles,
    CanWashers,
    GlasswareWashers,
    PotPanWashers,
    SilverWashers,
    PublicShowers,
    UserRow1,
    UserRow2,
    UserRow3,
    UserRow4,
    kRows
};
inline constexpr int kFixedRows = 13;

// What "Calculate" reads: every value as the text of its box.
struct KitchenHeaterLoads {
    std::array<KitchenLoadRow, kRows> rows;
    HeaterMethod method = HeaterMethod::Storage;
    std::string incomingTemp;  // Tin, degrees F
    std::string hotWaterTemp;  // Thw, degrees F
    std::string storageTemp;   // Tstore, degrees F; 0 when not a number
    std::string storageFactor; // SF
    std::string demandFactor;  // DF
    std::string efficiency;    // percent, BTUH only
    std::string otherBtuh;     // the user's other amounts, 0 when not a number
    std::string otherKw;
    std::string otherStorage;
};

// The results; nullopt = not computed.
struct KitchenHeaterResults {
    std::optional<float> load;          // L, single precision
    std::optional<double> btuh;         // B
    std::optional<double> totalBtuh;    // B + other fired input
    std::optional<double> kw;           // K, one decimal
    std::optional<double> totalKw;      // K + other electric input
    std::optional<double> storage;      // V
    std::optional<double> totalStorage; // V + other storage
    std::optional<double> volumeDemand; // L x DF; not written when not computed
};

KitchenHeaterResults CalculateKitchenHeaterLoads(const KitchenHeaterLoads& in);

// The results as the window writes them: a result not computed is the empty text; the volume
// demand is nullopt when it was not computed, and its two boxes keep their text.
struct KitchenResultTexts {
    std::string load;
    std::string btuh;
    std::string totalBtuh;
    std::string kw;
    std::string totalKw;
    std::string storage;
    std::string totalStorage;
    std::optional<std::string> volumeDemand;
};
KitchenResultTexts resultTexts(const KitchenHeaterResults& r);

// The default texts the method switch writes.
struct KitchenMethodDefaults {
    std::array<const char*, kFixedRows> rates; // rows 1 to 13 in row order
    const char* demandFactor;
    const char* efficiency;
    const char* unitCaption; // rate, total and volume-demand unit labels
};
const KitchenMethodDefaults& methodDefaults(HeaterMethod method);

// Reading a box: a decimal number with blanks or tabs around it (a list entry may carry a
// tab); anything else is not a number. The single form fails beyond single range.
std::optional<double> readDouble(std::string_view text);
std::optional<float> readSingle(std::string_view text);

// The three cells the kitchen report works out from the window's load total S, demand factor
// DF and storage factor SF (each single precision, 0 when its text is not a number). nullopt
// leaves the report's cell as it was (overflow).
struct KitchenReportCells {
    std::optional<std::string> adjustedLoad; // floor(S x DF), single precision text
    std::optional<std::string> storage;      // floor(S x DF x SF / 0.7), double text
};
KitchenReportCells reportCells(std::string_view load, std::string_view demandFactor,
                               std::string_view storageFactor);

} // namespace kitchen
