#include "tools/heaters/logic/water_heater_sizing.h"

#include "logic/constants.h"
#include "logic/number_text.h"

#include <cmath>

namespace heater {

namespace {

// A count or rate: single precision, 0 when the text is not a number.
float single(const std::string& text) {
    return num::parseSingle(text).value_or(0.0f);
}

// An addend: double precision, 0 when the text is not a number.
double addend(const std::string& text) {
    return num::parseDouble(text).value_or(0.0);
}

std::string textOf(const std::optional<double>& value) {
    return value ? num::text(*value) : std::string();
}

// A total is always written; an absent result counts as 0.
std::string totalText(const std::optional<double>& result, const std::string& kitchen,
                      const std::string& other) {
    const double sum = result.value_or(0.0) + addend(kitchen) + addend(other);
    // Only addends of hundreds of digits reach this; no number is better than "Infinity".
    return std::isfinite(sum) ? num::text(sum) : std::string();
}

// Runs one formula as a step: nullopt when a text does not convert, a divisor is zero or the
// value overflows.
template <class F> std::optional<double> formula(F&& f) {
    std::optional<double> result;
    num::step([&] { result = num::checked(f()); });
    return result;
}

std::optional<double> loadTotal(const WaterHeaterLoads& in) {
    return formula([&] {
        // Rows 1 to 8 are summed in double and rounded once to single.
        double firstRows = 0;
        for (int row = PrivateLavs; row <= ServiceSinks; ++row)
            firstRows += static_cast<double>(single(in.rows[row].count)) *
                         static_cast<double>(single(in.rows[row].rate));
        double total = static_cast<double>(num::single(firstRows));
        // Whirlpools: the rate stays double; a rate that is not a number spoils the total.
        total += static_cast<double>(single(in.rows[Whirlpools].count)) *
                 num::readDouble(in.rows[Whirlpools].rate);
        // The later rows each rounded to single, added in turn.
        for (int row = ResDishwash; row < kLoadRows; ++row)
            total +=
                static_cast<double>(num::single(static_cast<double>(single(in.rows[row].count)) *
                                                static_cast<double>(single(in.rows[row].rate))));
        return total;
    });
}

} // namespace

WaterHeaterResults CalculateWaterHeaterLoads(const WaterHeaterLoads& in) {
    using num::readDouble;
    WaterHeaterResults out;
    const std::optional<double> total = loadTotal(in);
    out.loadTotal = textOf(total);
    const double L = total.value_or(0.0);

    std::optional<double> btuh, kw;
    if (in.method == HeaterMethod::Storage) {
        btuh = formula([&] {
            const double rise = readDouble(in.hotWaterTemp) - readDouble(in.incomingTemp);
            const double heat = L * readDouble(in.demandFactor) * tamsu::kPoundsPerGallon * rise;
            return num::truncateDecimals(num::divide(heat, readDouble(in.efficiencyPercent) / 100),
                                         0);
        });
        kw = formula([&] {
            const double rise = readDouble(in.hotWaterTemp) - readDouble(in.incomingTemp);
            const double heat = L * readDouble(in.demandFactor) * tamsu::kPoundsPerGallon * rise;
            return num::truncateDecimals(num::checked(heat * 10 / tamsu::kBtuPerKwh), 0) / 10;
        });
        const std::optional<double> storage = formula([&] {
            const double rise = readDouble(in.hotWaterTemp) - readDouble(in.incomingTemp);
            const double storageRise = readDouble(in.storageTemp) - readDouble(in.incomingTemp);
            const double gallons =
                L * readDouble(in.demandFactor) * readDouble(in.storageFactor) / 0.7 * rise;
            return num::truncateDecimals(num::divide(gallons, storageRise), 0);
        });
        out.storageGallons = textOf(storage);
        out.totalStorage = totalText(storage, in.kitchenStorage, in.otherStorage);
        if (const auto flow = formula([&] { return L * readDouble(in.demandFactor); }))
            out.adjustedFlow = num::text(*flow);
    } else {
        // No design flow yet: only the fixture unit total is written.
        if (in.gpmText.empty()) return out;
        btuh = formula([&] {
            const double rise = readDouble(in.hotWaterTemp) - readDouble(in.incomingTemp);
            const double heat = readDouble(in.gpmText) * 60 * readDouble(in.demandFactor) *
                                tamsu::kPoundsPerGallon * rise;
            return num::truncateDecimals(num::divide(heat, readDouble(in.efficiencyPercent) / 100),
                                         0);
        });
        kw = formula([&] {
            const double rise = readDouble(in.hotWaterTemp) - readDouble(in.incomingTemp);
            const double heat = readDouble(in.gpmText) * 60 * readDouble(in.demandFactor) *
                                tamsu::kPoundsPerGallon * rise;
            return num::truncateDecimals(num::checked(heat * 10 / tamsu::kBtuPerKwh), 0) / 10;
        });
    }
    out.inputBtuh = textOf(btuh);
    out.totalBtuh = totalText(btuh, in.kitchenBtuh, in.otherBtuh);
    out.electricKw = textOf(kw);
    out.totalKw = totalText(kw, in.kitchenKw, in.otherKw);
    return out;
}

GeneralReportFigures generalReportFigures(const std::string& total, const std::string& demandFactor,
                                          const std::string& storageFactor) {
    const double S = single(total);
    const double DF = single(demandFactor);
    const double SF = single(storageFactor);
    GeneralReportFigures out;
    num::step(
        [&] { out.adjustedFlow = num::textSingle(num::single(num::truncateDecimals(S * DF, 0))); });
    num::step([&] {
        out.buildingStorage = num::text(num::checked(num::truncateDecimals(S * DF * SF / 0.7, 0)));
    });
    return out;
}

} // namespace heater
