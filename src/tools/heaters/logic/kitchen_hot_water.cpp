/*
 * Computes the kitchen hot water results from the window's box texts and formats them for writing
 * back. CalculateKitchenHeaterLoads runs each result as its own num::step, so a failed step leaves
 * only that result nullopt. Later steps read earlier results through orZero, so a skipped result
 * counts as 0. resultTexts turns the results into box texts, methodDefaults supplies the
 * per-method default texts, and reportCells recomputes two report cells from texts already shown.
 */
#include "tools/heaters/logic/kitchen_hot_water.h"

#include "logic/constants.h"
#include "logic/number_text.h"

#include <cmath>

namespace kitchen {

namespace {

using tamsu::kBtuPerKwh;
using tamsu::kPoundsPerGallon;
constexpr double kStorageDivisor = 0.7;
constexpr double kMinutesPerHour = 60;

// Only spaces and tabs are stripped, from both ends. For example, " 12\t" becomes "12", and an
// all-blank text becomes empty, which then does not parse.
std::string_view trimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A design value that is not a number fails the enclosing step, so that one result stays nullopt
// while the other steps still run.
double need(std::string_view text) {
    const std::optional<double> value = readDouble(text);
    if (!value) num::fail();
    return *value;
}

// Lets a chained total treat a result whose step was skipped as 0.
double orZero(const std::optional<double>& value) {
    return value.value_or(0.0);
}

std::string textOf(const std::optional<double>& value) {
    return value ? num::text(*value) : std::string();
}

} // namespace

std::optional<double> readDouble(std::string_view text) {
    return num::parseDouble(trimBlanks(text));
}

std::optional<float> readSingle(std::string_view text) {
    return num::parseSingle(trimBlanks(text));
}

KitchenHeaterResults CalculateKitchenHeaterLoads(const KitchenHeaterLoads& in) {
    KitchenHeaterResults r;
    // Instantaneous rates are per minute, and only the BTUH and kW are scaled to per hour.
    const bool perMinute = in.method == HeaterMethod::Instantaneous;

    // Counts and rates in single precision; the products and their running sum in double,
    // rounded once to single.
    num::step([&] {
        double sum = 0;
        for (const KitchenLoadRow& row : in.rows) {
            // A count or rate that is not a number adds 0 to the load total instead of failing the
            // step.
            const double count = readSingle(row.count).value_or(0.0f);
            const double rate = readSingle(row.rate).value_or(0.0f);
            // Each partial sum is checked, so an overflow fails the load step and r.load stays
            // nullopt.
            sum = num::checked(sum + count * rate);
        }
        r.load = num::single(sum);
    });
    // A failed load step leaves 0 here, so every later formula still runs on a zero load.
    const double load = r.load.value_or(0.0f);
    const double other = readDouble(in.otherBtuh).value_or(0.0);
    const double otherKw = readDouble(in.otherKw).value_or(0.0);
    const double otherStorage = readDouble(in.otherStorage).value_or(0.0);
    const double storageTemp = readDouble(in.storageTemp).value_or(0.0);

    // The energy of heating the adjusted load from Tin to Thw, in BTU per hour of load unit.
    const auto heat = [&] {
        return num::checked(((load * need(in.demandFactor)) * kPoundsPerGallon) *
                            (need(in.hotWaterTemp) - need(in.incomingTemp)));
    };

    num::step([&] {
        // Efficiency is a percent, so 80 becomes a divisor of 0.8. The lambda reads its texts
        // again in each step, so the BTUH and kW steps fail independently.
        const double input = num::divide(heat(), need(in.efficiency) / 100);
        r.btuh = num::truncateDecimals(input, 0);
    });
    // The per-minute BTUH is cut to whole BTUH before scaling. For example, 1234.9 is cut to 1234
    // and then becomes 74040.
    if (perMinute) num::step([&] { r.btuh = num::checked(orZero(r.btuh) * kMinutesPerHour); });
    num::step([&] { r.totalBtuh = num::checked(orZero(r.btuh) + other); });

    // Tenths of a kilowatt toward minus infinity, the factor 10 applied before the division.
    num::step([&] { r.kw = std::floor(num::divide(num::checked(heat() * 10), kBtuPerKwh)) / 10; });
    if (perMinute) num::step([&] { r.kw = num::checked(orZero(r.kw) * kMinutesPerHour); });
    num::step([&] { r.totalKw = num::checked(orZero(r.kw) + otherKw); });

    num::step([&] {
        const double tin = need(in.incomingTemp);
        const double stored =
            num::checked(((load * need(in.demandFactor)) * need(in.storageFactor)) /
                         kStorageDivisor * (need(in.hotWaterTemp) - tin));
        // Storage is L x DF x SF / 0.7 x (Thw - Tin) / (Tstore - Tin), cut to whole gallons. For
        // example, L 100, DF 1, SF 0.7, a rise of 60 and a storage rise of 80 give 6000 / 80 = 75.
        // A Tstore text that is not a number counts as 0.
        r.storage = num::truncateDecimals(num::divide(stored, storageTemp - tin), 0);
    });
    num::step([&] { r.totalStorage = num::checked(orZero(r.storage) + otherStorage); });

    // This is L x DF with no factor of 60 under either method.
    num::step([&] { r.volumeDemand = num::checked(load * need(in.demandFactor)); });
    return r;
}

KitchenResultTexts resultTexts(const KitchenHeaterResults& r) {
    KitchenResultTexts t;
    // The load uses single-precision text, so it shows the float value rather than its widened
    // double.
    t.load = r.load ? num::textSingle(*r.load) : std::string();
    t.btuh = textOf(r.btuh);
    t.totalBtuh = textOf(r.totalBtuh);
    t.kw = textOf(r.kw);
    t.totalKw = textOf(r.totalKw);
    t.storage = textOf(r.storage);
    t.totalStorage = textOf(r.totalStorage);
    // Only a computed volume demand is assigned, so otherwise the field stays nullopt and its
    // boxes keep their text.
    if (r.volumeDemand) t.volumeDemand = num::text(*r.volumeDemand);
    return t;
}

// Both default sets are function-local statics that live for the whole program, so returning them
// by reference is sound. Any method other than Instantaneous gets the Storage set.
const KitchenMethodDefaults& methodDefaults(HeaterMethod method) {
    static const KitchenMethodDefaults storage{
        {"45", "10", "30", "30", "30", "45", "20", "60", "50", "15", "75", "45", "40"},
        "1.0",
        "80",
        "Gal/Hour"};
    static const KitchenMethodDefaults instantaneous{
        {"4", "1", "1", "3", "4", "3", "4", "3", "15", "3", "10", "4.5", "2"},
        "0.75",
        "98",
        "Gal/min"};
    return method == HeaterMethod::Instantaneous ? instantaneous : storage;
}

KitchenReportCells reportCells(std::string_view load, std::string_view demandFactor,
                               std::string_view storageFactor) {
    // The load total is the tool's own result, read back (exponent form included).
    float s = 0;
    // If the text cannot be read back, the step fails and s stays 0.
    num::step([&] { s = num::readBackSingle(trimBlanks(load)); });
    const float df = readSingle(demandFactor).value_or(0.0f);
    const float sf = readSingle(storageFactor).value_or(0.0f);
    KitchenReportCells cells;
    // The product is taken in double from the single factors and cut before it is narrowed
    // to single, as the general building report does: 100 x 0.7 (single) reads 69, not 70.
    num::step([&] {
        const double adjusted = num::truncateDecimals(static_cast<double>(s) * df, 0);
        cells.adjustedLoad = num::textSingle(num::single(adjusted));
    });
    num::step([&] {
        // The storage cell is computed in double and cut to whole gallons without narrowing. An
        // overflow leaves the cell nullopt.
        const double gallons = num::checked(static_cast<double>(s) * df * sf / kStorageDivisor);
        cells.storage = num::text(num::truncateDecimals(gallons, 0));
    });
    return cells;
}

} // namespace kitchen
