/*
 * Sizes one building drain section per call from fixture unit tables picked by plumbing code and
 * slope, and turns the result into one log row. sizeSection reads the sizer's texts and adds the
 * new units to the running total. It then picks a table with chooseTable, finds the size with
 * lookup, and takes the percent loaded from ratioSingle and percentLoaded. tabulationStep then
 * places the row by the caller's counter. No state persists between calls; totals, counter and
 * reduced flag all travel in the inputs and outputs.
 */
#include "tools/sanitary/logic/drain_sizing.h"

#include "logic/number_text.h"

#include <cmath>

namespace drain {

namespace {

// International code tables, maximum drainage fixture units by slope.
constexpr DrainRow kIntl116[] = {{8, 1400}, {10, 2500}, {12, 3900}, {15, 7000}};
// Each row pairs a pipe size in inches with the most fixture units it may carry, in rising order;
// the last row is what an over-the-top total gets.
constexpr DrainRow kIntl18[] = {{3, 36},   {4, 180},   {5, 390},   {6, 700},
                                {8, 1600}, {10, 2900}, {12, 4600}, {15, 8300}};
constexpr DrainRow kIntl14[] = {{1.25, 1}, {1.5, 3},   {2, 21},    {2.5, 24},
                                {3, 42},   {4, 216},   {5, 480},   {6, 840},
                                {8, 1920}, {10, 3500}, {12, 5600}, {15, 10000}};
constexpr DrainRow kIntl12[] = {{1.25, 1}, {1.5, 3},   {2, 26},    {2.5, 31},
                                {3, 50},   {4, 250},   {5, 575},   {6, 1000},
                                {8, 2300}, {10, 4200}, {12, 6700}, {15, 12000}};

// Uniform code: the 1/4 in. per ft table and the reduced table (80 % of it, cut to whole
// units, but 0.8 for the smallest size), which every other slope under this code uses.
constexpr DrainRow kUniform14[] = {{1.5, 1}, {2, 8},   {2.5, 14}, {3, 35},    {4, 216},
                                   {5, 428}, {6, 720}, {8, 2640}, {10, 4680}, {12, 8200}};
// For example, 216 becomes 172.8, cut to 172, and 35 becomes 28.
constexpr DrainRow kUniformReduced[] = {{1.5, 0.8}, {2, 6},   {2.5, 11}, {3, 28},    {4, 172},
                                        {5, 342},   {6, 576}, {8, 2112}, {10, 3744}, {12, 6560}};

// National Standard tables. The 12 in. size at 1/16 in. carries 2900, not 3900.
constexpr DrainRow kNat116[] = {{8, 1400}, {10, 2500}, {12, 2900}, {15, 7000}};
constexpr DrainRow kNat18[] = {{4, 180}, {6, 700}, {8, 1600}, {10, 2900}, {12, 4600}, {15, 8300}};
constexpr DrainRow kNat14[] = {{2, 21},   {3, 42},    {4, 216},   {6, 840},
                               {8, 1920}, {10, 3500}, {12, 5600}, {15, 10000}};
constexpr DrainRow kNat12[] = {{2, 26},   {3, 50},    {4, 250},   {6, 1000},
                               {8, 2300}, {10, 4200}, {12, 6700}, {15, 12000}};

// The index arithmetic below depends on this order. internationalTable uses indexes 0 to 3 and
// nationalStdTable uses 6 to 9, each in 1/16, 1/8, 1/4, 1/2 order, and the two Uniform tables sit
// at 4 and 5.
const DrainSizingTable kTables[] = {
    {"International 1/16", kIntl116}, {"International 1/8", kIntl18},
    {"International 1/4", kIntl14},   {"International 1/2", kIntl12},
    {"Uniform 1/4", kUniform14},      {"Uniform reduced", kUniformReduced},
    {"National Std. 1/16", kNat116},  {"National Std. 1/8", kNat18},
    {"National Std. 1/4", kNat14},    {"National Std. 1/2", kNat12},
};

// International and National Standard take the 1/16 in. table when no slope is set.
int slopeIndex(Slope slope) {
    switch (slope) {
    case Slope::S1_8:
        return 1;
    case Slope::S1_4:
        return 2;
    case Slope::S1_2:
        return 3;
    default:
        return 0;
    }
}

} // namespace

std::string slopeText(Slope slope) {
    switch (slope) {
    case Slope::S1_16:
        return "1/16";
    case Slope::S1_8:
        return "1/8";
    case Slope::S1_4:
        return "1/4";
    case Slope::S1_2:
        return "1/2";
    case Slope::None:
        break;
    }
    return {};
}

const DrainSizingTable& internationalTable(Slope slope) {
    return kTables[slopeIndex(slope)];
}
const DrainSizingTable& nationalStdTable(Slope slope) {
    return kTables[6 + slopeIndex(slope)];
}
const DrainSizingTable& uniformQuarterTable() {
    return kTables[4];
}
const DrainSizingTable& uniformReducedTable() {
    return kTables[5];
}

// Only these two exact texts pick another code; any other text, empty included, sizes by
// International.
Code codeFromText(std::string_view text) {
    if (text == "Uniform") return Code::Uniform;
    if (text == "National Std.") return Code::NationalStd;
    return Code::International;
}

TableChoice chooseTable(std::string_view codeText, Slope slope, bool reducedFlag) {
    TableChoice choice;
    switch (codeFromText(codeText)) {
    case Code::International:
        choice.table = &internationalTable(slope);
        return choice;
    case Code::NationalStd:
        choice.table = &nationalStdTable(slope);
        return choice;
    case Code::Uniform:
        break;
    }
    // Uniform: the 1/16 message shows whatever the flag; once the flag is set every slope
    // sizes with the reduced table without a further word.
    if (slope == Slope::S1_16) choice.messages.emplace_back(kMsgUniform116);
    // The reduced table is the Uniform default. Only 1/4 with the flag clear swaps in the full
    // table, and no slope at all gets the reduced table without a message.
    choice.table = &uniformReducedTable();
    if (reducedFlag) return choice;
    // Only 1/8 sets the flag. A 1/8 section with the flag clear yields kMsgUniform18 and
    // setReducedFlag, and frmsanSizer then checks Check1. A later 1/4 section passes reducedFlag
    // true and so returns above with the reduced table and no message.
    if (slope == Slope::S1_8) {
        choice.messages.emplace_back(kMsgUniform18);
        choice.setReducedFlag = true;
    } else if (slope == Slope::S1_4) {
        choice.table = &uniformQuarterTable();
    } else if (slope == Slope::S1_2) {
        choice.messages.emplace_back(kMsgUniform12);
    }
    return choice;
}

Lookup lookup(const DrainSizingTable& table, double total) {
    std::vector<double> capacities;
    capacities.reserve(table.rows.size());
    for (const DrainRow& row : table.rows)
        capacities.push_back(row.capacity);
    Lookup result;
    std::optional<std::size_t> index = num::stepIndex(total, capacities);
    // When stepIndex finds no row, the total is flagged overTop and the last, largest row is used;
    // on International 1/8 that is 15 in. at 8300.
    if (!index) {
        result.overTop = true;
        index = table.rows.size() - 1;
    }
    result.size = table.rows[*index].size;
    result.capacity = table.rows[*index].capacity;
    return result;
}

// The quotient is narrowed to single precision; if either step fails, the result is empty and
// sizeSection keeps a ratio of 0.
std::optional<float> ratioSingle(double total, double capacity) {
    float ratio = 0;
    if (!num::step([&] { ratio = num::single(num::divide(total, capacity)); })) return std::nullopt;
    return ratio;
}

std::optional<float> percentLoaded(float ratio) {
    float percent = 0;
    if (!num::step([&] {
            // This truncates to two decimals rather than rounding: a ratio of 0.123456 scales to
            // about 1234.56, floors to 1234 and gives 12.34.
            double scaled = num::checked(static_cast<double>(ratio) * 10000.0);
            percent = num::single(std::floor(scaled) / 100.0);
        }))
        return std::nullopt;
    return percent == 0 ? 0.0f : percent; // no "-0"
}

DrainSizingOutput sizeSection(const DrainSizingInput& in) {
    DrainSizingOutput out;

    // Values of the click start at zero; each step that fails leaves its value as it was.
    double section = 0;
    // The section number and the running total are the sizer's own texts, read back.
    bool sectionIsNumber = num::step([&] { section = num::readBack(in.sectionText); });
    double runningTotal = 0;
    num::step([&] { runningTotal = num::readBack(in.runningTotalText); });

    double total = runningTotal;
    // A new-units text that is not a number leaves the total at the running total. With 120
    // carried and 30 new the total is 150; with 120 and "abc" it stays 120.
    num::step([&] { total = num::checked(runningTotal + num::readDouble(in.newUnitsText)); });

    // The section advances only if its text read back. "3" becomes 4, while an unreadable text is
    // returned unchanged below.
    if (sectionIsNumber) sectionIsNumber = num::step([&] { section = num::checked(section + 1); });

    const std::string slope = slopeText(in.slope);

    TableChoice choice = chooseTable(in.codeText, in.slope, in.reducedFlag);
    out.slopeMessages = choice.messages;
    out.setReducedFlag = choice.setReducedFlag;

    Lookup found = lookup(*choice.table, total);
    out.overTop = found.overTop;

    float ratio = 0;
    if (auto r = ratioSingle(total, found.capacity)) ratio = *r;
    float percent = 0;
    if (auto p = percentLoaded(ratio)) percent = *p;

    out.sectionText = sectionIsNumber ? num::text(section) : in.sectionText;
    out.totalText = num::text(total);
    out.sizeText = num::text(found.size);
    out.percentText = num::textSingle(percent);

    out.result.newUnitsText = in.newUnitsText;
    out.result.total = total;
    out.result.slopeText = slope;
    out.result.size = found.size;
    out.result.percent = percent;
    out.result.counterText = in.counterText;
    return out;
}

std::vector<std::string> calculateHeadings() {
    return {"Section", "New D.F.U.", "Total D.F.U", "Slope(In/Ft)", "Diameter", "% Loaded"};
}

// This differs from calculateHeadings only in the fourth heading. frmsanSizer writes these before
// its open dialog, and calculateHeadings on each Calculate.
std::vector<std::string> openHeadings() {
    return {"Section", "New D.F.U.", "Total D.F.U", "Slope", "Diameter", "% Loaded"};
}

TabulationStep tabulationStep(const DrainSectionResult& result) {
    TabulationStep step;
    std::optional<double> counter;
    num::step([&] { counter = num::readBack(result.counterText); });
    // A counter that is not a whole number (only a foreign data file can give one) writes
    // nothing and stays as it is, like a counter past the grid.
    if (!counter || *counter != std::floor(*counter) || *counter < 0 || *counter > 30) return step;
    // The counter counts the sections already logged: counter 4 writes row 5, whose first cell
    // reads 5, and the counter text becomes 5.
    const int c = static_cast<int>(*counter);
    // The warning fires when the counter equals kTabulationRows - 2, the last value that still
    // writes a row.
    step.warn = c == kTabulationRows - 2;
    if (c <= kTabulationRows - 2) {
        step.row = c + 1;
        step.cells = {num::text(static_cast<long long>(c + 1)),
                      result.newUnitsText,
                      num::text(result.total),
                      result.slopeText,
                      num::text(result.size),
                      num::textSingle(result.percent)};
    }
    // Beyond the last writable row, up to 30, the counter still advances although no row is
    // written.
    step.counterText = num::text(static_cast<long long>(c + 1));
    return step;
}

} // namespace drain
