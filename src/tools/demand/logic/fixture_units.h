#pragma once
// Fixture units of a whole project: the 46 fixture rows of the project fixture counts window
// (the boxes that hold each row's quantity and its two unit values), the two column totals of
// quantity x unit, the total building water demand, and the unit values that each unit mode
// writes into the unit boxes.
//
// Controls are named by their objectName, so that the tables serve the window, its data file
// and the transfers alike.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fixture {

// One fixture row: its caption (a user row's tag "L1".."R5" where the user types the name),
// its quantity box, its unit column 1 box (supply or cold-water units), its unit column 2 box
// (drainage or hot-water units) and, for a user row, the box holding its name.
struct FixtureRow {
    const char* caption;
    const char* quantity;
    const char* unit1;
    const char* unit2;
    const char* nameBox; // nullptr for a row with a fixed caption
};

inline constexpr int kFixtureRowCount = 46;
// The rows in the order the window shows them: left half from the top, then right half.
std::span<const FixtureRow> fixtureRows();

// ---------------------------------------------------------------- totals

struct RowTexts {
    std::string quantity;
    std::string unit1;
    std::string unit2;
};

struct UnitTotals {
    double column1 = 0; // supply units (cold-water units in the HW/CW mode)
    double column2 = 0; // drainage units (hot-water units in the HW/CW mode)
};

// Sum over the rows of quantity x unit for each column, products and sums in double, in row
// order. A blank box (empty or spaces only) counts as 0: a row left empty has no fixtures.
// nullopt when any other box does not read as a number, or a total is not finite.
std::optional<UnitTotals> unitTotals(std::span<const RowTexts> rows);

struct DemandTexts {
    std::string estimated;  // "ESTIMATED DEMAND"
    std::string hvac;       // "HVAC DEMAND"
    std::string irrigation; // "IRRIGATION DEMAND"
    std::string other;      // "OTHER DEMANDS"
};

// Total building water demand: HVAC + estimated + irrigation + other, each read as single and
// summed in single precision in that order. Blank boxes count as 0; nullopt when another box
// does not read or the sum overflows.
std::optional<float> buildingDemand(const DemandTexts& in);

// ---------------------------------------------------------------- unit modes

enum class UnitMode { SfuDfu, HwCw };

// The unit values a mode writes into one row's boxes.
struct ModeUnits {
    const char* unit1;
    const char* unit2;
    double sfu, dfu, cw, hw;
};

// Rows 1-39 of the unit table (the other seven user rows keep what the user typed).
inline constexpr int kModeRowCount = 39;
std::span<const ModeUnits> modeUnits();

// The writes of a mode switch, (box, text) in the order the switch makes them: column 1 of
// rows 1-38, column 2 of rows 1-38, then both boxes of "Bathroom Groups".
std::vector<std::pair<std::string, std::string>> modeUnitWrites(UnitMode mode);

} // namespace fixture
