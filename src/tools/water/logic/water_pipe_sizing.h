#pragma once
// Domestic water pipe sizing in type "L" copper: the code tables by flush type and friction
// rate, the size lookup and the percent loaded, the sizer's "Calculate" over the texts of its
// window, the fixture-unit adder and the tabulation row that each calculated section leaves
// in the sizer's log.
//
// "Calculate" is a list of steps in which a failing step is skipped; this module runs that
// list over the texts of the window and hands back what to show and write, so the whole click
// can be tested without a window.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace water {

inline constexpr const char* kMsgFriction =
    "Please use 2,3,4,or 5 psi only in Maximum Friction Loss box!";
inline constexpr const char* kMsgOverLimit =
    "Number of fixture units exceeds limits of this program!";
inline constexpr const char* kMsgOutOfSpaces = "Out of spaces, record values and continue";

// The largest total any table carries (the top of 8 in.); a total above it is refused.
inline constexpr double kTotalLimit = 15000;

// The sized section: nominal size in inches and the percent loaded in single precision,
// not yet cut to two decimals.
struct Sizing {
    double size = 0;
    float percent = 0;
};

// Sizes a total for a friction rate of 2, 3, 4 or 5 psi per 100 ft (the caller refuses every
// other rate) in the flush-valve or the flush-tank half of the code table. nullopt when the
// total lies above 15000 (or the rate has no column). A total of zero or below takes the
// smallest size of the half.
std::optional<Sizing> WaterPipeSizing(int frictionRate, bool flushValves, double total);

// The friction rate the friction box's text stands for, read as a number: 2, 3, 4 or 5
// ("4.0", " 4" and "04" included); nullopt for any other value or a text that is no number.
std::optional<int> frictionRate(std::string_view comboText);

// The texts of the sizer window that "Calculate" reads.
struct SectionInput {
    std::string frictionText;     // Combo1, maximum friction loss
    bool flushValves = true;      // Option1 set
    std::string sectionText;      // Text1, pipe section number
    std::string newUnitsText;     // Text5, additional fixture units
    std::string runningTotalText; // TEXT2 (hidden), running total
};

// What "Calculate" does with them.
struct SectionOutput {
    enum Status {
        Done,            // results to write, then the tabulation
        FrictionRefused, // message kMsgFriction, nothing changes
        OverLimit,       // message kMsgOverLimit, nothing changes
        NoTotal,         // neither the running total nor the new units is a number: nothing
    };
    Status status = Done;
    std::string message; // shown, OK only, when not empty

    // Written in this order when Done: Text1, Text6, Text4, Text5 (""), TEXT2, Text7.
    std::string sectionText; // the next section number (the text unchanged when no number)
    std::string totalText;   // Text6 and TEXT2
    std::string sizeText;    // Text4
    std::string percentText; // Text7: the percent cut to two decimals, single precision

    double total = 0;
    double size = 0;
    float percent = 0; // already cut to two decimals
};
SectionOutput calculateSection(const SectionInput& in);

// ---------------------------------------------------------------- tabulation

inline constexpr int kGridRows = 30; // header row included: data rows 1 to 29
inline constexpr int kGridCols = 5;
inline constexpr int kWarnCounter = 28; // the counter whose row is the grid's last

// Row 0 of the log, left to right.
std::vector<std::string> headings();

struct TabulationStep {
    bool warn = false;                      // show kMsgOutOfSpaces before the row
    std::optional<int> row;                 // the data row to write, 1 to 29
    std::vector<std::string> cells;         // columns 0 to 4 of that row
    std::optional<std::string> counterText; // the counter's new text; nullopt: leave it
};
// counterText: the hidden section counter as it stood when the click started; newUnitsText:
// the new-units box as it stood then, blanks included.
TabulationStep tabulationStep(std::string_view counterText, std::string_view newUnitsText,
                              const SectionOutput& section);

// ---------------------------------------------------------------- fixture-unit adder

// One adder button: its hot and cold value; a fixture without a hot value does nothing
// with "HOT WATER" set. Buttons that do not read the option have equal values.
struct AdderButton {
    const char* control;
    const char* caption;
    std::optional<double> hot;
    double cold;
};
const std::vector<AdderButton>& fixtureUnitAdderTable();

// The new-units text after adding `value`: an exactly empty text counts as "0" (a blank does
// not); a text that is no number stays as it is.
std::string addFixtureUnits(std::string_view newUnitsText, double value);

} // namespace water
