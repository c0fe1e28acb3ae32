#pragma once
// Sizing of a sump pump and its basin, shared by the sump pump sizer and the sewage lift
// station sizer. The pump is sized for twice the peak inflow so that the basin can be as small
// as possible; the basin's working volume is what that pump empties in the minimum run time.
//
// Every value is worked out step by step from the input texts: a step whose text is not a
// number, that divides by zero, raises a negative number to a fractional power or overflows
// leaves its value unset, and the later steps still run, counting an unset value as 0.

#include <optional>
#include <string>
#include <string_view>

namespace sump {

// The seven input texts, as the boxes hold them.
struct SumpInputs {
    std::string peakFlow;   // Q, gpm
    std::string runTime;    // t, minutes
    std::string staticLift; // s, feet
    std::string pipeSize;   // d, inches, used as the inside diameter
    std::string cFactor;    // C
    std::string length;     // L, feet
    std::string fittings;   // f, percent
};

// Which friction loss rate the last step gives.
enum class FrictionRule {
    // Hazen-Williams rate at the pump flow, without the fittings allowance (sump pump).
    HazenWilliamsRate,
    // The whole-foot friction head of the head step per 100 ft of pipe (lift station).
    HeadPerHundredFeet,
};

struct SumpResults {
    std::optional<int> pumpFlow;        // Qp = 2 Q, a 16-bit whole number, gpm
    std::optional<double> cfs;          // Qp / 449 cut to two decimals
    std::optional<double> volume;       // working volume, gallons
    std::optional<double> cubicFeet;    // volume / 7.48, whole cubic feet
    std::optional<double> head;         // total dynamic head, feet
    std::optional<double> runAtMaximum; // t x 2, minutes
    std::string runAtMinimum;           // the run-time text itself
    std::optional<double> cycles;       // 60 / (t x 4) per hour
    std::optional<double> velocity;     // discharge velocity, ft/s, not cut
    std::optional<double> frictionRate; // ft of head per 100 ft, not cut
};

// The whole computation of "Calculate" from the seven input texts.
SumpResults SumpBasinSizing(const SumpInputs& in,
                            FrictionRule rule = FrictionRule::HazenWilliamsRate);

// Lift station: the peak-flow text that the drainage fixture units give, or nullopt when the
// DFU box holds no value (empty or spaces only), in which case the typed peak flow stands.
// Below 257 DFU the peak flow is 42 gpm; from 257 on 42 + (N - 256) x 0.163, as its default
// text. A text that is not a number gives "42".
std::optional<std::string> LiftPeakFlowText(std::string_view dfuText);

// The lift station's "Calculate": the DFU step, then the sizing of the peak-flow text that
// results, with the lift station's own friction loss rate.
struct LiftResults {
    std::optional<std::string> peakFlowText; // the new text of the peak-flow box, if any
    SumpResults sizing;
};
LiftResults LiftStationSizing(std::string_view dfuText, const SumpInputs& in);

// The texts of the ten result boxes, in the order they are written.
struct SumpResultTexts {
    std::string pumpFlow;     // Text10
    std::string volume;       // Text11
    std::string head;         // Text12
    std::string cfs;          // Text13
    std::string cubicFeet;    // Text14
    std::string runAtMaximum; // Text4
    std::string runAtMinimum; // Text5
    std::string cycles;       // Text15
    std::string velocity;     // Text16
    std::string frictionRate; // Text17
    // The lift station states no rate when its head could not be worked out (a rate from a
    // head of 0 would be negative): Text17 is then left as it stands.
    bool writeFrictionRate = true;
};
// An unset value is written as empty text, except the velocity and the friction loss rate,
// which show "0". The velocity is cut to one decimal; the sump's rate to two decimals, the
// lift station's rate as it stands.
SumpResultTexts resultTexts(const SumpResults& r, FrictionRule rule);

} // namespace sump
