#pragma once
// The site storm sewer sizer's section: the runoff of a running total of drained area, with
// a runoff coefficient on the total flow, sized by the Manning full-flow core in single
// precision with the diameter cut to two decimals, and the tabulation row that logs it.
//
// Every input is read as single. A step that cannot be completed (a text that is no number,
// a division by zero, an overflow, a fractional power of a negative number) leaves its value
// at 0 and the later steps run on it, so a result box then shows "0".

#include <optional>
#include <string>
#include <vector>

namespace storm {

inline constexpr int kSiteGridRows = 20; // header row and 19 data rows
inline constexpr int kSiteGridCols = 6;
inline constexpr int kSiteLastRow = kSiteGridRows - 1;

inline constexpr const char* kMsgSiteOutOfSpaces = "Out of spaces. Record results and continue.";

// Row 0 of the tabulation grid, columns 0 to 5.
std::vector<std::string> SiteHeadings();

struct SiteSectionInput {
    std::string intensity;   // Text1, inches per hour
    std::string area;        // TEXT2, the section's added area, square feet
    std::string coefficient; // Text4, runoff coefficient C
    std::string slope;       // Text14, percent
    std::string roughness;   // Text15, Manning n
    std::string runningArea; // Text6, the area of the sections before, square feet
    std::string counter;     // Text17, sections calculated so far
};

struct SiteSectionResult {
    // The required diameter lies beyond the ladder: the limit message, and nothing is
    // written anywhere.
    bool beyondLadder = false;

    std::string percent; // Text7, two decimals
    // Text5, the section number; nullopt when the counter is no whole number (the box and
    // the counter keep their texts and no row is written).
    std::optional<std::string> section;
    std::string flow;        // Text10, cfs cut to two decimals
    std::string gpm;         // Text13, Text10's number x 449
    std::string size;        // Text11, nominal inches
    std::string runningArea; // Text6
    std::string lastFlow;    // Text16, the total flow before the cut

    bool outOfSpaces = false;           // the message before the last row is written
    std::optional<int> row;             // the data row to write (1 to 19)
    std::vector<std::string> cells;     // its six cells
    std::optional<std::string> counter; // Text17's new text
};

// One press of "Calculate".
SiteSectionResult SiteSection(const SiteSectionInput& in);

// The running area that a run's last total flow stands for, at the runoff coefficient and
// rainfall it was worked out with: the flow formula turned round, A = Q / C / (i / 4) x
// 10771, held as single. The record keeps the flow but not the area, so a reopened run takes
// its area from here.
// - The record keeps the flow text cut to `flowWidth` characters. Where a round area (whole,
//   or with one to three decimals) gives that same text back, that area is taken, so a run of
//   typed areas continues from the very area it reached.
// - The flow shown in the window (`shownFlow`, the flow cut to two decimals) must agree with
//   the kept flow when it is a number: a tiny flow written with an exponent loses it in the
//   cut, and its mantissa alone would stand for an area many times too large.
// nullopt when the area cannot be worked out: a text that is no number, a coefficient or
// rainfall of 0, a kept flow that disagrees with the shown one.
std::optional<float> SiteRunningArea(const std::string& lastFlow, const std::string& intensity,
                                     const std::string& coefficient, const std::string& shownFlow,
                                     int flowWidth = 8);

} // namespace storm
