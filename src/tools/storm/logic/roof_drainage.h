#pragma once
// The rainwater conductor pipe sizer's "Calculate": one pipe section of interior roof
// drainage sized from the running roof area with the storm sizing core, and the tabulation
// row it leaves in the sizer's log.
//
// "Calculate" is a list of steps in which a failing step is skipped; this module runs that
// list over the texts of the window and hands back what to write and which messages to show,
// so the whole click can be tested without a window. A value that no step could set is
// written as empty text and counts as 0 in later steps.

#include <array>
#include <optional>
#include <string>

namespace roof {

inline constexpr const char* kMsgOverLimit = "FLOW EXCEEDS LIMITS OF THIS PROGRAM!";
inline constexpr const char* kMsgOutOfSpaces = "Out of spaces. Record Results and continue.";
inline constexpr const char* kMsgOutOfSpace = "Out of space, save results and proceed";

inline constexpr int kGridRows = 30; // header row included: data rows 1 to 29
inline constexpr int kGridCols = 8;
inline constexpr int kWarnCounter = 28; // the counter whose row is the grid's last
inline constexpr int kFullCounter = 29; // the first counter that finds no row

// Row 0 of the log.
const std::array<const char*, kGridCols>& headings();

// The texts of the sizer window that "Calculate" reads.
struct SectionInput {
    std::string rainfall;    // Text4, inches per hour
    std::string addedArea;   // Text6, square feet
    std::string slope;       // Combo1, percent
    std::string roughness;   // Text12, n
    std::string runningArea; // Text15 (hidden)
    std::string counter;     // Text14 (hidden)
};

struct SectionOutput {
    // The required diameter lies beyond the ladder: show kMsgOverLimit and write nothing.
    bool overLimit = false;

    // Written in this order: Text1, Text7, Text9, Text11, Text10, Text8, Text15.
    std::string percent;                      // Text1
    std::optional<std::string> sectionNumber; // Text7; nullopt: the counter is no number,
                                              // the box keeps its text
    std::string totalFlow;                    // Text9
    std::string gpm;                          // Text11
    std::string size;                         // Text10
    std::string totalArea;                    // Text8 and Text15

    // Then the log: header row, kMsgOutOfSpaces when warn, the row, kMsgOutOfSpace when full.
    bool warn = false;
    std::optional<int> row;
    std::array<std::string, kGridCols> cells;
    bool full = false;

    // Text14; nullopt: unchanged (the counter is no number). Then Text6 := " ".
    std::optional<std::string> counter;
};

SectionOutput calculateSection(const SectionInput& in);

// gpm shown: Int((i / 4) x single(A / 24) x 100) / 100, a double.
double totalGpm(double intensity, float runningArea);

} // namespace roof
