#include "tools/water/logic/water_pipe_sizing.h"

#include "logic/number_text.h"

#include <array>
#include <cmath>
#include <span>

namespace water {

namespace {

// Tops of each size's bracket (the most SFU the size carries) per friction rate 2, 3, 4, 5.
// The values stand as the code tables print them, also where a column does not grow with
// the rate.
struct Ladder {
    std::span<const double> sizes;
    std::array<std::span<const double>, 4> tops; // index rate - 2
};

constexpr std::array<double, 8> kValveSizes = {1.5, 2, 2.5, 3, 3.5, 4, 6, 8};
constexpr std::array<double, 8> kValve2 = {5, 40, 180, 500, 1000, 1540, 5000, 15000};
constexpr std::array<double, 8> kValve3 = {7, 70, 250, 630, 1250, 1540, 5000, 15000};
constexpr std::array<double, 8> kValve4 = {8, 105, 350, 700, 1250, 1540, 5000, 15000};
constexpr std::array<double, 8> kValve5 = {9, 140, 500, 700, 1250, 1540, 5000, 15000};

constexpr std::array<double, 12> kTankSizes = {0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 3.5, 4, 6, 8};
constexpr std::array<double, 12> kTank2 = {1,   3.5, 7.5,  22,   35,   100,
                                           250, 400, 1250, 1540, 5000, 15000};
constexpr std::array<double, 12> kTank3 = {1.75, 5,   12,   27,   37,   165,
                                           430,  600, 1250, 1540, 5000, 15000};
constexpr std::array<double, 12> kTank4 = {2,   6,   14,   30,   60,   108,
                                           540, 800, 1250, 1540, 5000, 15000};
constexpr std::array<double, 12> kTank5 = {2.25, 7,    16,   35,   70,   260,
                                           500,  1100, 1250, 1540, 5000, 15000};

const Ladder kFlushValves{kValveSizes, {kValve2, kValve3, kValve4, kValve5}};
const Ladder kFlushTanks{kTankSizes, {kTank2, kTank3, kTank4, kTank5}};

std::optional<double> readNumber(std::string_view text) {
    return num::parseDouble(text);
}

// A box the sizer wrote itself (running total, section number, counter): its exponent form
// reads back as the number it is.
std::optional<double> readBackNumber(std::string_view text) {
    std::optional<double> value;
    num::step([&] { value = num::readBack(text); });
    return value;
}

} // namespace

std::optional<Sizing> WaterPipeSizing(int frictionRate, bool flushValves, double total) {
    if (frictionRate < 2 || frictionRate > 5 || std::isnan(total)) return std::nullopt;
    if (total > kTotalLimit) return std::nullopt;
    const Ladder& ladder = flushValves ? kFlushValves : kFlushTanks;
    std::span<const double> tops = ladder.tops[static_cast<std::size_t>(frictionRate - 2)];
    // The code tables' rule: a value at or below the first top takes the first size, each
    // later test "above the previous top" overrides; zero and negative totals take the first.
    std::optional<std::size_t> k = num::stepIndex(total, tops);
    if (!k) return std::nullopt;
    Sizing out;
    out.size = ladder.sizes[*k];
    // Division first, then the product, both in double; only the result is narrowed. A value
    // beyond single precision (a huge negative total) leaves the percent at zero, as a
    // failed step leaves its target.
    const double percent = (total / tops[*k]) * 100;
    num::step([&] { out.percent = num::single(percent); });
    return out;
}

std::optional<int> frictionRate(std::string_view comboText) {
    std::optional<double> v = readNumber(comboText);
    if (!v) return std::nullopt;
    for (int rate : {2, 3, 4, 5})
        if (*v == rate) return rate;
    return std::nullopt;
}

SectionOutput calculateSection(const SectionInput& in) {
    SectionOutput out;
    std::optional<int> rate = frictionRate(in.frictionText);
    if (!rate) {
        out.status = SectionOutput::FrictionRefused;
        out.message = kMsgFriction;
        return out;
    }

    // The running total and the new units. A running total that is no number counts as no
    // total; then typed new units are the total, their text kept as typed.
    const std::optional<double> running = readBackNumber(in.runningTotalText);
    const std::optional<double> added = readNumber(in.newUnitsText);
    double total = 0;
    std::string totalText;
    if (running) {
        total = *running;
        if (added) num::step([&] { total = num::checked(*running + *added); });
        totalText = num::text(total);
    } else if (added) {
        total = *added;
        totalText = in.newUnitsText;
    } else {
        // Nothing to size: no result is written and the run does not advance.
        out.status = SectionOutput::NoTotal;
        return out;
    }

    std::string sectionText = in.sectionText;
    if (std::optional<double> section = readBackNumber(in.sectionText))
        num::step([&] { sectionText = num::text(num::checked(*section + 1)); });

    std::optional<Sizing> sized = WaterPipeSizing(*rate, in.flushValves, total);
    if (!sized) {
        out.status = SectionOutput::OverLimit;
        out.message = kMsgOverLimit;
        return out;
    }

    out.status = SectionOutput::Done;
    out.total = total;
    out.size = sized->size;
    // Cut to two decimals toward minus infinity: the single value widened, times 100 (exact
    // in double), floored, divided by 100 in double, narrowed again.
    num::step([&] { out.percent = num::single(num::truncateDecimals(sized->percent, 2)); });
    out.sectionText = sectionText;
    out.totalText = totalText;
    out.sizeText = num::text(out.size);
    out.percentText = num::textSingle(out.percent);
    return out;
}

std::vector<std::string> headings() {
    return {"Section", "New S.F.U.", "Total S.F.U", "Diameter", "% Loaded"};
}

TabulationStep tabulationStep(std::string_view counterText, std::string_view newUnitsText,
                              const SectionOutput& section) {
    TabulationStep step;
    const std::optional<double> counter = readBackNumber(counterText);
    // A counter that is no number, negative, fractional or past 30 writes nothing and stays.
    if (!counter || *counter < 0 || *counter != std::floor(*counter) || *counter > 30) return step;
    const int c = static_cast<int>(*counter);
    step.warn = c == kWarnCounter;
    if (c + 1 <= kGridRows - 1) {
        step.row = c + 1;
        step.cells = {num::text(c + 1), std::string(newUnitsText), section.totalText,
                      section.sizeText, section.percentText};
    }
    step.counterText = num::text(c + 1);
    return step;
}

const std::vector<AdderButton>& fixtureUnitAdderTable() {
    static const std::vector<AdderButton> table = {
        // left column, rows 1 to 11
        {"Command30", "PRIV LAV", 0.5, 0.5},
        {"Command29", "PUBLIC LAV", 1.5, 1.5},
        {"Command28", "PRIVATE  WC FV", std::nullopt, 6},
        {"Command27", "PUBLIC WC FV", std::nullopt, 10},
        {"Command26", "PRIV WC TANK", std::nullopt, 2.2},
        {"Command25", "PUB WC TANK", std::nullopt, 5},
        {"Command24", "URINAL", std::nullopt, 5},
        {"Command23", "PUBLIC SHW", 3, 3},
        {"Command9", "PRIVATE SHW", 1, 1},
        {"Command10", "PRIVATE BATH", 1, 1},
        {"Command31", "STEAM STER.", std::nullopt, 3},
        // right column, rows 1 to 11
        {"Command12", "COMB FIXT", 1, 6},
        {"Command13", "DRINKING FOUN.", std::nullopt, 0.25},
        {"Command14", "MOP BASIN", 2.25, 2.25},
        {"Command15", "BATH GRP TANK", 1.5, 2.7},
        {"Command16", "BATH GRP FV", 3, 6},
        {"Command17", "PUB WASH MACH", 2.25, 2.25},
        {"Command18", "SCRUB SINK", 3, 2.5},
        {"Command19", "CLINICAL SINK", 2.5, 10},
        {"Command20", "COUNT. SINK", 2, 2},
        {"Command21", "WALL HYDR.", std::nullopt, 5},
        {"Command22", "WASHER/STER.", 2, 5},
    };
    return table;
}

std::string addFixtureUnits(std::string_view newUnitsText, double value) {
    const std::string_view text = newUnitsText.empty() ? std::string_view("0") : newUnitsText;
    std::optional<double> current = readNumber(text);
    if (!current) return std::string(newUnitsText);
    std::string out(text);
    num::step([&] { out = num::text(num::checked(*current + value)); });
    return out;
}

} // namespace water
