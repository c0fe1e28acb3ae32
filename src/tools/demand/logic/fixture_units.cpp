/*
 * Maps each fixture kind of the window to the boxes of its quantity, its two unit columns and, for
 * user rows, its name, and holds the unit values each mode writes into those boxes. unitTotals
 * multiplies each row's quantity by its two unit texts and sums the two columns in double
 * precision. buildingDemand adds the four demand texts in single precision. Both give nothing when
 * any box is not a number or a sum is not finite, so the window keeps its old results.
 * modeUnitWrites turns the unit table into (box name, text) pairs that the window applies in
 * order.
 */
#include "tools/demand/logic/fixture_units.h"

#include "logic/number_text.h"

#include <array>
#include <cmath>

namespace fixture {

namespace {

// The boxes' indexes say nothing about their rows; every reference goes through this table.
constexpr std::array<FixtureRow, kFixtureRowCount> kRows = {{
    {"Water Closet - Tank", "TEXT2_20", "TEXT2_36", "TEXT2_6", nullptr},
    {"Water Closet - Public FV", "Text3_44", "Text3_58", "Text3_6", nullptr},
    {"Water Closet - Private FV", "TEXT2_19", "TEXT2_37", "TEXT2_5", nullptr},
    {"Urinal ", "Text3_45", "Text3_59", "Text3_5", nullptr},
    {"Lavatory - Public", "TEXT2_18", "TEXT2_38", "TEXT2_4", nullptr},
    {"Lavatory - Private", "Text3_46", "Text3_60", "Text3_4", nullptr},
    {"Single Faucet Sink", "TEXT2_17", "TEXT2_39", "TEXT2_3", nullptr},
    {"Combo Fixtures", "TEXT2_58", "TEXT2_62", "TEXT2_66", nullptr},
    {"Private Showers", "TEXT2_27", "Text3_64", "TEXT2_13", nullptr},
    {"Public Showers", "TEXT2_16", "TEXT2_40", "TEXT2_2", nullptr},
    {"Mop Receptor", "TEXT2_21", "TEXT2_35", "TEXT2_7", nullptr},
    {"Service Sink", "Text3_43", "Text3_57", "Text3_7", nullptr},
    {"Residential Washer", "Text3_50", "Text3_68", "Text3_0", nullptr},
    {"Hydrotherapy Tubs", "TEXT2_14", "TEXT2_43", "TEXT2_0", nullptr},
    {"Res. Dishwasher", "TEXT2_12", "TEXT2_47", "TEXT2_49", nullptr},
    {"Sterilizers", "TEXT2_26", "TEXT2_48", "TEXT2_50", nullptr},
    {"Bath Tubs", "TEXT2_42", "TEXT2_51", "TEXT2_52", nullptr},
    {"Clinic Sinks", "TEXT2_46", "TEXT2_53", "TEXT2_54", nullptr},
    {"Bathroom Groups", "Text39", "Text40", "Text41", nullptr},
    {"L1", "TEXT2_67", "TEXT2_68", "TEXT2_69", "Text7"},
    {"L2", "Text15", "Text21", "Text24", "Text18"},
    {"L3", "Text16", "Text22", "Text25", "Text19"},
    {"L4", "Text17", "Text23", "Text26", "Text20"},
    {"Wall Hydrant", "TEXT2_28", "TEXT2_34", "TEXT2_44", nullptr},
    {"Can Wash", "Text3_28", "Text3_56", "Text3_14", nullptr},
    {"Drinking Fountain", "Text3_2", "Text3_1", "Text3_8", nullptr},
    {"Scrub Sink (ea. Station)", "TEXT2_15", "TEXT2_41", "TEXT2_1", nullptr},
    {"Food WasteGrinder", "TEXT2_22", "Text3_67", "TEXT2_8", nullptr},
    {"Silver Washer", "Text3_38", "TEXT2_30", "Text3_12", nullptr},
    {"Vegetable Peeler", "TEXT2_25", "Text3_51", "TEXT2_11", nullptr},
    {"Dish Soak Sink", "Text3_39", "TEXT2_31", "Text3_11", nullptr},
    {"Kettle Faucet", "Text3_40", "Text3_52", "Text3_10", nullptr},
    {"Pre-Rinse Unit", "TEXT2_24", "TEXT2_32", "TEXT2_10", nullptr},
    {"Pot/Pan Washer", "Text3_41", "Text3_53", "Text3_9", nullptr},
    {"Hot Food Wells", "TEXT2_23", "TEXT2_33", "TEXT2_9", nullptr},
    {"Glassware Washer", "TEXT2_29", "Text3_54", "TEXT2_45", nullptr},
    {"Coffee Urn", "Text3_25", "Text3_55", "Text3_15", nullptr},
    {"Ice Maker", "TEXT2_55", "TEXT2_59", "TEXT2_63", nullptr},
    {"Vegetable Sink", "TEXT2_56", "TEXT2_60", "TEXT2_64", nullptr},
    {"Steam Table", "TEXT2_57", "TEXT2_61", "TEXT2_65", nullptr},
    {"Pot/Pan Sink", "Text3_47", "Text3_61", "Text3_3", nullptr},
    {"R1", "TEXT2_70", "TEXT2_71", "TEXT2_72", "Text8"},
    {"R2", "Text27", "Text33", "Text36", "Text30"},
    {"R3", "Text28", "Text34", "Text37", "Text31"},
    {"R4", "Text29", "Text35", "Text38", "Text32"},
    {"R5", "Text42", "Text44", "Text45", "Text43"},
}};

// SFU, DFU, CW and HW of one fixture, rows 1-39 in the order the mode switch writes them.
constexpr std::array<ModeUnits, kModeRowCount> kModeUnits = {{
    {"TEXT2_36", "TEXT2_6", 5, 4, 5, 0},        // Water Closet - Tank
    {"Text3_58", "Text3_6", 10, 6, 10, 0},      // Water Closet - Public FV
    {"TEXT2_37", "TEXT2_5", 8, 4, 8, 0},        // Water Closet - Private FV
    {"Text3_59", "Text3_5", 5, 2, 5, 0},        // Urinal
    {"TEXT2_38", "TEXT2_4", 2, 1, 1.5, 1.5},    // Lavatory - Public
    {"Text3_60", "Text3_4", 1.5, 1, 1, 1},      // Lavatory - Private
    {"TEXT2_39", "TEXT2_3", 3, 2, 2, 2},        // Single Faucet Sink
    {"Text3_61", "Text3_3", 6, 4, 4, 4},        // Pot/Pan Sink
    {"Text3_64", "TEXT2_13", 2, 2, 1, 2},       // Private Showers
    {"TEXT2_40", "TEXT2_2", 3, 2, 2, 2.5},      // Public Showers
    {"TEXT2_35", "TEXT2_7", 3, 2, 2, 2.5},      // Mop Receptor
    {"Text3_57", "Text3_7", 3, 2, 2, 2.5},      // Service Sink
    {"Text3_68", "Text3_0", 2, 2, 1.5, 2},      // Residential Washer
    {"TEXT2_43", "TEXT2_0", 15, 3, 3, 15},      // Hydrotherapy Tubs
    {"TEXT2_47", "TEXT2_49", 2, 2, 0, 2},       // Res. Dishwasher
    {"TEXT2_48", "TEXT2_50", 6, 3, 5, 2},       // Sterilizers
    {"TEXT2_51", "TEXT2_52", 2.5, 2, 1.5, 2.5}, // Bath Tubs
    {"TEXT2_53", "TEXT2_54", 10, 6, 10, 2.5},   // Clinic Sinks
    {"TEXT2_68", "TEXT2_69", 0, 0, 0, 0},       // user row L1
    {"TEXT2_34", "TEXT2_44", 5, 0, 5, 0},       // Wall Hydrant
    {"Text3_56", "Text3_14", 10, 3, 5, 8},      // Can Wash
    {"Text3_1", "Text3_8", 1, 1, 0.5, 0},       // Drinking Fountain
    {"TEXT2_41", "TEXT2_1", 4, 2, 2.5, 3},      // Scrub Sink (ea. Station)
    {"Text3_67", "TEXT2_8", 3, 3, 3, 0},        // Food WasteGrinder
    {"TEXT2_30", "Text3_12", 2, 2, 0, 2},       // Silver Washer
    {"Text3_51", "TEXT2_11", 3, 2, 3, 0},       // Vegetable Peeler
    {"TEXT2_31", "Text3_11", 3, 4, 2.5, 2.5},   // Dish Soak Sink
    {"Text3_52", "Text3_10", 2, 4, 1.5, 1.5},   // Kettle Faucet
    {"TEXT2_32", "TEXT2_10", 3, 3, 2.5, 2.5},   // Pre-Rinse Unit
    {"Text3_53", "Text3_9", 3, 3, 0, 3},        // Pot/Pan Washer
    {"TEXT2_33", "TEXT2_9", 1, 1, 1, 1},        // Hot Food Wells
    {"Text3_54", "TEXT2_45", 2, 2, 1.5, 1.5},   // Glassware Washer
    {"Text3_55", "Text3_15", 2, 0, 2, 0},       // Coffee Urn
    {"TEXT2_59", "TEXT2_63", 1, 1, 1, 0},       // Ice Maker
    {"TEXT2_60", "TEXT2_64", 3, 3, 2.5, 2.5},   // Vegetable Sink
    {"TEXT2_61", "TEXT2_65", 2, 2, 2, 0},       // Steam Table
    {"TEXT2_62", "TEXT2_66", 8, 4, 8, 1},       // Combo Fixtures
    {"TEXT2_71", "TEXT2_72", 0, 0, 0, 0},       // user row R1
    {"Text40", "Text41", 8, 5, 6, 3},           // Bathroom Groups
}};

// Empty text and text of spaces only are blank; find_first_not_of returns npos for both. Any other
// character, a tab included, makes the text non-blank, and it must then parse.
bool blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// A box read for the totals: blank is 0, other text must be a number.
template <class T>
std::optional<T> readBox(std::string_view text, std::optional<T> (*parse)(std::string_view)) {
    // A blank box counts as zero of the target type instead of failing the parse. For example, a
    // quantity box holding " " reads as 0.
    if (blank(text)) return T(0);
    // A failed parse comes back as an empty optional, which the callers treat as a failure of the
    // whole calculation.
    return parse(text);
}

} // namespace

// A view of the static row table, valid for the whole run. The last box of each row, the name of a
// user row, is null for the fixed fixtures. User rows L1 to L4 and R1 to R5 are summed like any
// other row.
std::span<const FixtureRow> fixtureRows() {
    return kRows;
}

// The mode table lists fixtures in its own order, not that of fixtureRows. It holds only the first
// user row of each half (L1, R1), both with all units 0, so a mode switch never writes the other
// user rows and their typed units survive it. Bathroom Groups comes last, and modeUnitWrites
// relies on that.
std::span<const ModeUnits> modeUnits() {
    return kModeUnits;
}

std::optional<UnitTotals> unitTotals(std::span<const RowTexts> rows) {
    UnitTotals totals;
    for (const RowTexts& row : rows) {
        const auto quantity = readBox<double>(row.quantity, num::parseDouble);
        const auto unit1 = readBox<double>(row.unit1, num::parseDouble);
        const auto unit2 = readBox<double>(row.unit2, num::parseDouble);
        // The first row holding a non-number stops the whole calculation and drops the sums of
        // earlier rows, so no partial totals reach the window.
        if (!quantity || !unit1 || !unit2) return std::nullopt;
        // Example: quantity "3" with units "5" and "4" adds 15 to column1 and 12 to column2.
        totals.column1 += *quantity * *unit1;
        totals.column2 += *quantity * *unit2;
    }
    // Checked once after the loop. An infinite product stays infinite, or turns to NaN against an
    // opposite infinity, through later additions, so one test covers every row.
    if (!std::isfinite(totals.column1) || !std::isfinite(totals.column2)) return std::nullopt;
    return totals;
}

std::optional<float> buildingDemand(const DemandTexts& in) {
    // Each demand is read in single precision, with a blank box as 0.
    const auto estimated = readBox<float>(in.estimated, num::parseSingle);
    const auto hvac = readBox<float>(in.hvac, num::parseSingle);
    const auto irrigation = readBox<float>(in.irrigation, num::parseSingle);
    const auto other = readBox<float>(in.other, num::parseSingle);
    if (!estimated || !hvac || !irrigation || !other) return std::nullopt;
    // Added one at a time in this order, with each step rounded to float. Float addition is not
    // associative, so reordering can change the last digit of the shown total.
    float total = *hvac + *estimated;
    total = total + *irrigation;
    total = total + *other;
    // An overflow to infinity at any step survives the later steps, so checking the final sum is
    // enough.
    if (!std::isfinite(total)) return std::nullopt;
    return total;
}

std::vector<std::pair<std::string, std::string>> modeUnitWrites(UnitMode mode) {
    const bool sfu = mode == UnitMode::SfuDfu;
    std::vector<std::pair<std::string, std::string>> writes;
    // Two writes per row, so the vector never reallocates.
    writes.reserve(2 * kModeRowCount);
    // Every row but the last, Bathroom Groups, which is written separately after both column
    // passes.
    const auto rows = std::span(kModeUnits).first(kModeRowCount - 1);
    // All first-column boxes go first, then all second-column boxes. Example: in SFU/DFU mode,
    // Water Closet - Tank writes "5" to TEXT2_36 and later "4" to TEXT2_6. In CW/HW mode, the same
    // boxes get "5" and "0".
    for (const ModeUnits& row : rows)
        writes.emplace_back(row.unit1, num::text(sfu ? row.sfu : row.cw));
    for (const ModeUnits& row : rows)
        writes.emplace_back(row.unit2, num::text(sfu ? row.dfu : row.hw));
    // Bathroom Groups closes the list, with its first unit box and then its second.
    const ModeUnits& groups = kModeUnits.back();
    writes.emplace_back(groups.unit1, num::text(sfu ? groups.sfu : groups.cw));
    writes.emplace_back(groups.unit2, num::text(sfu ? groups.dfu : groups.hw));
    return writes;
}

} // namespace fixture
