#pragma once
// Building sanitary drain sizing: the drain sizing tables by plumbing code and slope, the
// Uniform code's slope rules, the size lookup and the percent loaded, and the tabulation row
// that each calculated section leaves in the drain sizer's log.
//
// The sizer's "Calculate" is a list of steps in which a failing step is skipped; this module
// runs that list over the texts of the window and hands back the texts to write and the
// messages to show, so the whole click can be tested without a window.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace drain {

enum class Slope { None, S1_16, S1_8, S1_4, S1_2 };

// "1/16", "1/8", "1/4", "1/2"; empty for None.
std::string slopeText(Slope slope);

// One row of a drain sizing table: a nominal size (inches) and the most drainage fixture
// units it carries at the table's slope.
struct DrainRow {
    double size;
    double capacity;
};

struct DrainSizingTable {
    const char* name;
    std::span<const DrainRow> rows; // sizes and capacities ascending
};

// The ten tables.
const DrainSizingTable& internationalTable(Slope slope); // None sizes as 1/16
const DrainSizingTable& nationalStdTable(Slope slope);   // None sizes as 1/16
const DrainSizingTable& uniformQuarterTable();
const DrainSizingTable& uniformReducedTable();

// Plumbing code by the exact text of the code box: only "Uniform" and "National Std." have
// tables of their own; every other text sizes as International.
enum class Code { International, Uniform, NationalStd };
Code codeFromText(std::string_view text);

inline constexpr const char* kMsgUniform116 =
    "1/16 inch slope not allowed under Uniform Plumbing Code!";
inline constexpr const char* kMsgUniform18 =
    "1/8 inch slope not allowed under Uniform Plumbing Code! See Chapter 7 for exceptions.";
inline constexpr const char* kMsgUniform12 = "1/2 inch slope not recognized under Uniform Code!";
inline constexpr const char* kMsgOverLimit =
    "Fixture units have exceeded the limits of this program!";

// The table for a code, slope and reduced-table flag, with the slope messages in the order
// they are shown and whether the flag is to be set.
struct TableChoice {
    const DrainSizingTable* table = nullptr;
    std::vector<std::string> messages;
    bool setReducedFlag = false;
};
TableChoice chooseTable(std::string_view codeText, Slope slope, bool reducedFlag);

// Smallest row whose capacity holds the total; above the last capacity, the last row.
struct Lookup {
    double size = 0;
    double capacity = 0;
    bool overTop = false;
};
Lookup lookup(const DrainSizingTable& table, double total);

// Percent loaded: the ratio total / capacity rounded to single precision, then the whole
// part of ratio x 10000 (in double) divided by 100, kept in single precision. Because the
// ratio is narrowed first, 126 units on a 180-unit size read 69.99, not 70. nullopt when the
// ratio or the percent does not fit in single precision.
std::optional<float> ratioSingle(double total, double capacity);
std::optional<float> percentLoaded(float ratio);

// What the sizing half hands to the tabulation half in the same click.
struct DrainSectionResult {
    std::string newUnitsText; // the new-units box as it stood when the click started
    double total = 0;         // the new running total
    std::string slopeText;
    double size = 0;
    float percent = 0;       // already cut to two decimals
    std::string counterText; // the section counter box as it stood when the click started
};

// The texts of the sizer window that "Calculate" reads.
struct DrainSizingInput {
    std::string codeText;
    Slope slope = Slope::S1_8;
    bool reducedFlag = false;
    std::string sectionText;      // "Pipe Section No. :"
    std::string newUnitsText;     // additional fixture units
    std::string runningTotalText; // hidden running total
    std::string counterText;      // hidden section counter
};

// What "Calculate" shows and writes, in order: the slope messages (then the flag is set
// where asked), the limit message when the total is over the top of the table, then the
// result boxes.
struct DrainSizingOutput {
    std::vector<std::string> slopeMessages;
    bool setReducedFlag = false;
    bool overTop = false;
    std::string sectionText; // next section's number (unchanged text when not a number)
    std::string totalText;   // Text6 and the hidden running total
    std::string sizeText;
    std::string percentText;
    DrainSectionResult result;
};
DrainSizingOutput sizeSection(const DrainSizingInput& in);

// The tabulation half: the header, the warning, the row and the advanced counter.
inline constexpr int kTabulationRows = 30; // header row included
inline constexpr int kTabulationCols = 6;
inline constexpr const char* kMsgOutOfSpaces = "Out of spaces. Record values and continue";

// Headings that "Calculate" writes; "Open" writes "Slope" in column 3 instead.
std::vector<std::string> calculateHeadings();
std::vector<std::string> openHeadings();

struct TabulationStep {
    bool warn = false;
    std::optional<int> row;                 // the data row to write, 1 to 29
    std::vector<std::string> cells;         // columns 0 to 5 of that row
    std::optional<std::string> counterText; // the counter's new text; nullopt: leave it
};
TabulationStep tabulationStep(const DrainSectionResult& result);

} // namespace drain
