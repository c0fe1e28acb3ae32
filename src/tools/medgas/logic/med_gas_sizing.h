#pragma once
// Medical gas pipe sizing: one section of copper piping for oxygen, medical air, nitrogen,
// nitrous oxide and carbon dioxide (the pressure gases) or for medical vacuum and WAGD, on
// the named steps of the gas pipe sizing core with the medical constants, ladders and
// precisions. Also the section sum of the sizer's own flow calculator panel and the row the
// sizer logs in its tabulation window.
//
// Precision is part of the result: the inputs, the running total, the section flow, the drop
// per foot and the percent shares are single precision (float); the pressures, the flows in
// cubic feet, the diameters and the velocities are double. Nothing here touches a window.

#include "tools/fuelgas/logic/gas_pipe_sizing.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace medgas {

inline constexpr const char* kMsgMissingInput = "YOU MUST FIRST ENTER INPUT INFORMATION!";
inline constexpr const char* kMsgReversePressures =
    "PLEASE REVERSE THE PRESSURE DROP AND REGULATOR OUTLET PRESSURES!";
inline constexpr const char* kMsgRangeExceeded = "You have exceeded the range of this program!";
inline constexpr const char* kMsgOutOfSpace = "Out of space, save results and proceed";

inline constexpr double kLitresPerCubicFoot = 28.32;
inline constexpr double kMaxDropPerFoot = 0.01;        // psi per foot, pressure gases
inline constexpr double kPressureVelocityLimit = 4000; // feet per minute
inline constexpr double kInchHgToPsi = 0.4912;
inline constexpr double kVacuumVelocityFactor = 2.7;
inline constexpr double kVacuumVelocityLimit = 5000; // feet per minute

// The gas options of the sizer. None: no option selected.
enum class Gas { Oxygen, CompressedAir, Nitrogen, NitrousOxide, CarbonDioxide, Vacuum, Wagd, None };

// Vacuum and WAGD are sized by the vacuum branch; the other gases by the pressure branch.
bool isVacuum(Gas gas);
// Oxygen and nitrous oxide are counted in litres per minute.
bool isLitres(Gas gas);
// The flow unit shown beside the total: "LPM" or "SCFM" (empty for None).
const char* unitLabel(Gas gas);
// The specific gravity used by the diameter formula (0 for None).
float specificGravity(Gas gas);
// The gas name written into the tabulation window ("Vacuum", "Oxygen", ...; empty for None).
const char* tabulationName(Gas gas);

// The copper ladders: 0.5 to 12 inches for the pressure gases, 0.75 to 12 for vacuum (whose
// step-up diameters are the steel ones of the fuel gas ladder).
gas::Ladder medPressureLadder();
gas::Ladder medVacuumLadder();

// ---------------------------------------------------------------- Calculate

// The sizer's texts as "Calculate" reads them.
struct MedSizingInput {
    Gas gas = Gas::Oxygen;
    bool calculatorShown = true; // Frame5, the flow calculator panel
    std::string runLength;       // Text4, feet
    std::string fittings;        // Combo1, percent
    std::string maxLoss;         // Text6, psi (vacuum: inches of mercury)
    std::string regulator;       // Text15, psig (vacuum: the setting in inches of mercury)
    std::string useFactor;       // Text5, percent
    std::string newFlow;         // Text8, the manual new flow
    std::string calculatorTotal; // Text17, the panel's total
    std::string sectionNumber;   // Text10, the previous section number
    std::string runningTotal;    // Text13
    std::string counter;         // Text14, the section counter
};

// The tabulation half of a completed section.
struct MedTabulationStep {
    bool full = false;                      // show kMsgOutOfSpace; no row
    std::optional<int> row;                 // the data row written (1 to 29)
    std::vector<std::string> cells;         // columns 0 to 4 of that row
    std::optional<std::string> counterText; // the section counter's new text
};

struct MedSizingOutcome {
    enum class Stop {
        None,              // the section is complete
        MissingInput,      // a blank run, loss or pressure box: nothing changes but Text17
        ReversedPressures, // the loss above the pressure: nothing at all changes
        RangeExceeded,     // the pipe would be above 12 inches
    };
    Stop stop = Stop::None;
    std::string message; // the stop's message

    // From the checks on (every stop but the first two): the unit label of the total.
    std::string unitText;
    // The whole part of the last velocity computed (nullopt: the sizing stopped before it).
    std::optional<std::string> velocityText;

    // A complete section.
    std::optional<std::string> sectionText; // nullopt: Text10 was not a number and stays
    std::string totalText;                  // Text13 and Text11
    std::string sizeText;                   // Text12
    std::string percentText;                // Text18, cut to two decimals
    MedTabulationStep tabulation;

    // The figures behind the texts.
    float newFlow = 0;
    float total = 0;
    double diameter = 0; // required inside diameter D (0 when not computed)
    std::size_t rung = 0;
    double id = 0; // working inside diameter
    double velocity = 0;
    float percent = 0; // cut to two decimals
    std::int16_t counter = 0;
};

// One press of "Calculate": the input checks, the pressure or vacuum branch, the percent
// loaded and the tabulation row.
MedSizingOutcome calculate(const MedSizingInput& in);

// Row 0 of the tabulation, left to right.
std::vector<std::string> headings();

// The tabulation row of a section, at section counter + 1 while the grid has room.
MedTabulationStep tabulationStep(std::int16_t counter, float newFlow, float total,
                                 const std::string& sizeText, float percent);

// ---------------------------------------------------------------- flow calculator panel

// "Calculate flow for section": adds outlets x flow per outlet x use factor / 100 to the
// accumulated sum of the section. totalText is the sum cut to two decimals (Text17);
// accumulatorText the uncut sum (Text22).
struct OutletGroupSum {
    std::string totalText;
    std::string accumulatorText;
};
OutletGroupSum addOutletGroup(std::string_view accumulator, std::string_view outlets,
                              std::string_view flowPerOutlet, std::string_view useFactor);

// A box the checks count as not filled in: empty or blanks only.
bool isBlank(std::string_view text);

} // namespace medgas
