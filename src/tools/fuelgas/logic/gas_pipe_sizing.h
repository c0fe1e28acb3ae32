#pragma once
// Gas pipe sizing: one section of gas piping from its load, the running total, the run
// length, the fittings allowance, the allowed pressure drop, the specific gravity and (high
// pressure) the regulator outlet pressure. The named steps below are the building blocks;
// GasPipeSizing() chains them for the fuel gas sizer, and the medical gas sizer chains the
// same steps with its own ladders, constants and precisions.
//
// Arithmetic rules shared by every step:
// - each step is evaluated in double, in the order written in its comment, so that a caller
//   repeating the same order gets the same last digit;
// - a step that divides by zero, overflows or raises a negative number to a fractional power
//   throws num::StepFailed (wrap it in num::step() to keep the step's target unchanged);
// - nothing here touches a window or keeps state between calls.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gas {

inline constexpr const char* kMsgFlowExceeds = "FLOW EXCEEDS LIMITS OF THIS PROGRAM!";
inline constexpr const char* kMsgRangeExceeded = "You have exceeded the range of this program!";
inline constexpr const char* kMsgOutOfSpaces = "Out of spaces, record results and continue";

inline constexpr double kLowPressureFactor = 0.98; // low-pressure velocity flow factor
inline constexpr double kShareExponent = 2.6925;   // diameter share of the percent loaded

// ---------------------------------------------------------------- size ladders

// One rung of a size ladder. selectId is both the inside diameter the size selection assigns
// and the threshold a required diameter must exceed to take the NEXT rung (the first rung
// takes everything at or below its own selectId; the last rung's selectId is the selection
// limit). stepUpId is the inside diameter assigned when the velocity step-up moves onto the
// rung (unused on the first rung).
struct LadderRung {
    const char* size; // nominal size as shown: "0.5", "0.75", "1", ... "12"
    double selectId;
    double stepUpId;
};
using Ladder = std::span<const LadderRung>;

// The Schedule 40 steel ladder of the fuel gas sizer: 0.5 to 12 inches; the 12-inch rung is
// 12.5 when selected and 12.01 when stepped onto.
Ladder gasSizeLadder();

// ---------------------------------------------------------------- named steps

// Leq = ((f + 100) * L) / 100, then S = dP / Leq. Fails when Leq is 0.
double DropPerFoot(double dP, double L, double fittingsPercent);

// Pavg = Preg - dP / 2 + 14.7 (psia).
double AverageAbsolutePressure(double preg, double dP);

// The flow that sets the velocity: low pressure Qv = Q * 0.98; high pressure
// Qv = 14.7 * Q / Pavg (fails when Pavg is 0).
double VelocityFlowLow(double q);
double VelocityFlowHigh(double q, double pavg);

// D = (SG * (Q * Q) / (5466244 * S)) ^ 0.2 inches.
double LowPressureDiameter(double sg, double q, double s);

// D = 0.0507 * SG^0.1714 * (ratio)^0.2, where ratio divides Q^1.857 by Pavg and by S in the
// given order: the fuel gas sizer divides by the pressure first, the medical sizer by the drop
// first. q is whatever flow the caller's formula raises to 1.857.
enum class DivisionOrder { PressureThenDrop, DropThenPressure };
double HighPressureDiameter(double sg, double q, double s, double pavg,
                            DivisionOrder order = DivisionOrder::PressureThenDrop);

// The StepTable rule over the ladder's selectIds: the rung index, or nullopt when D lies above
// the last rung's selectId (the caller shows its own limit message). A NaN D takes nothing.
std::optional<std::size_t> SizeLadder(double d, Ladder ladder);

// V = (flowPerMinute * 4) / ((ID / 12)^2 * 3.14) feet per minute, the square as (ID/12)*(ID/12).
// The fuel gas sizer passes Qv / 60 (the cubic feet per hour divided first).
double GasVelocity(double flowPerMinute, double id);

// Steps one rung up while the velocity is above the limit. velocityAt(id) computes the velocity
// for an inside diameter (it may throw num::StepFailed: the velocity then keeps its previous
// value). A velocity exactly at the limit is accepted: the loop only runs while V > limit, so
// it always ends. exceeded is set when the velocity is still above the limit on the top rung;
// rung, id and velocity then describe that top rung.
struct StepUpResult {
    std::size_t rung = 0;
    double id = 0;
    double velocity = 0;
    bool exceeded = false;
};
StepUpResult VelocityStepUp(Ladder ladder, std::size_t rung, double id, double velocity,
                            double limit, const std::function<double(double id)>& velocityAt);

// The percent loaded before any cut, single precision: d = (D / ID)^2.6925 stored as float,
// v = V / Vmax stored as float; 100 * v when v > d, else 100 * d (equal shares take d). A share
// that cannot be computed counts as 0.
float PercentLoaded(double d, double id, double velocity, double limit);

// ---------------------------------------------------------------- the fuel gas section

// The window's texts as "Calculate" reads them. Each numeric text that is no number counts as
// 0; the specific gravity, the regulator pressure and the previous section number are
// converted only where a step uses them, so that their step alone is skipped.
struct GasSizingInput {
    bool lowPressure = true;         // Option1
    bool cubicFeetPerMinute = false; // Option5
    std::string runLength;           // Text4, feet
    std::string fittings;            // Combo1, percent
    std::string maxDrop;             // Text6, inches W.C. (low) or psi (high)
    std::string specificGravity;     // Text7
    std::string regulatorPressure;   // Text15, psig
    std::string newLoad;             // Text8, chosen flow unit
    std::string runningTotal;        // Text13, chosen flow unit
    std::string sectionNumber;       // Text10, previous section number
    std::string velocityLimit;       // Text3, feet per minute
};

struct GasSizingResult {
    std::optional<double> section; // previous + 1; nullopt: Text10 keeps its text
    double newLoad = 0;            // as read from Text8 (0 when no number)
    double total = 0;              // old running total + new load, chosen unit
    double flowCfh = 0;            // Q, cubic feet per hour
    double diameter = 0;           // required inside diameter D (0 when not computed)
    std::size_t rung = 0;          // index into gasSizeLadder()
    double id = 0;                 // working inside diameter
    double velocity = 0;           // final V, feet per minute
    float percent = 0;             // already cut to two decimals

    std::string sectionText;  // Text10 (empty when section is nullopt)
    std::string totalText;    // Text11 and Text13
    std::string sizeText;     // Text12
    std::string velocityText; // TEXT2: whole part of V
    std::string percentText;  // Text1
};

struct GasSizingOutcome {
    // Set when the press stops: show it and change nothing.
    std::optional<std::string> stopMessage;
    GasSizingResult result;
};

// Steps 1 to 10 of one press of "Calculate"; the caller writes the texts in the order
// TEXT2, Text10 (when a section number came out), Text11, Text13, Text12, Text8 (" "), Text1.
GasSizingOutcome GasPipeSizing(const GasSizingInput& in);

// The label of the drop unit by pressure range.
inline const char* dropUnitLabel(bool lowPressure) {
    return lowPressure ? "Inches W.C." : "P.S.I.";
}

// ---------------------------------------------------------------- tabulation row

inline constexpr int kGridRows = 30; // header row included: data rows 1 to 29
inline constexpr int kGridCols = 5;

// Row 0 of the log, left to right.
std::vector<std::string> headings();

struct GasTabulationRow {
    bool warn = false;                      // show kMsgOutOfSpaces before the row is written
    int row = 1;                            // data row 1 to 29
    std::vector<std::string> cells;         // columns 0 to 4
    std::optional<std::string> counterText; // the counter's new text (nullopt: it cannot
                                            // count further and keeps its text)
};
// counter: the hidden section counter as read when the press started (0 when no number);
// totalText: the running total box as the press left it.
GasTabulationRow gasTabulationRow(std::int32_t counter, const GasSizingResult& section,
                                  std::string_view totalText);

} // namespace gas
