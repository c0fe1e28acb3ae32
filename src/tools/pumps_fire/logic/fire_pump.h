#pragma once
// Fire booster pump sizing: the flow through the fire service (sprinklers over the remote
// area with overage and dry-pipe factors, plus in-rack, large drop, ESFR, hose streams,
// standpipes and other flows) and the pressures on each side of the pump: suction pressure,
// system pressure and the dynamic head the pump adds, in psi and feet of head, with the
// velocity and friction rate of the fire service.
//
// Every quantity comes in as the text of its box and is read where it is used; a step that
// cannot be done (a text that is not a number, a division by zero, a fractional power of a
// negative number, an overflow) is skipped and leaves its box as it was.

#include <string>
#include <vector>

namespace firepump {

// The text that marks a sprinkler information box as not applicable. Only this exact
// spelling counts; the lower-case form earns a message.
inline constexpr const char* kNotApplicable = "N/A";
inline constexpr const char* kNotApplicableLower = "n/a";
// The density message has no blank between ")" and "in"; the other two have one.
inline constexpr const char* kCapitalsMessageDensity =
    "Must use CAPITAL LETTERS (N/A)in sprinkler info. boxes";
inline constexpr const char* kCapitalsMessage =
    "Must use CAPITAL LETTERS (N/A) in sprinkler info. boxes";

// Dry-pipe factor on the sprinkler flow over the remote area.
inline constexpr double kDryPipeFactor = 1.3;

struct Inputs {
    // Flow calculation.
    std::string density;  // gpm per sq ft, or "N/A"
    std::string area;     // remote area, sq ft, or "N/A"
    std::string overage;  // percent, or "N/A"
    bool dryPipe = false; // remote area on a dry-pipe system
    std::string inRack, largeDrop, esfr, hoseStreams, standpipes, other; // gpm

    // Pressure calculation.
    std::string streetPressure;  // psig in the street main
    std::string cValue;          // Hazen-Williams C of the fire service
    std::string tap;             // psi lost at the tap
    std::string height;          // ft, pump above the street main
    std::string allowance;       // psi allowed for pressure drop in the main
    std::string pipeSize;        // nominal size of the fire service, in, used as the diameter
    std::string distance;        // ft from the tap to the pump
    std::string detectorCheck;   // psi
    std::string alarmValve;      // psi
    std::string fireMeter;       // psi
    std::string backflow;        // psi, backflow preventer
    std::string highest;         // ft, highest sprinkler or hose valve above the pump
    std::string longestRun;      // ft of piping in the building
    std::string fittings;        // percent allowance for fittings
    std::string minimumPressure; // psi at the most remote sprinkler or hose valve
    std::string otherLosses;     // psi
    std::string dryPipeValve;    // psi
    std::string frictionRate;    // psi per 100 ft allowed
    std::string standpipeLoss;   // psi
};

// The result boxes as they read before the press; "Calculate" rewrites them in place. Some
// steps read a result box back, so a box whose own step failed feeds its old text on.
struct ResultBoxes {
    std::string totalFlow;  // gpm through the fire service
    std::string suctionPsi; // pump suction pressure
    std::string suctionFeet;
    std::string systemPsi; // system pressure
    std::string systemFeet;
    std::string headPsi; // dynamic head
    std::string headFeet;
    std::string velocity;     // ft/s in the fire service
    std::string frictionLoss; // ft per 100 ft in the fire service
};

struct Outcome {
    // Messages to show, in order, before any box changes.
    std::vector<std::string> messages;
    // The texts of the three sprinkler information boxes after the press.
    std::string density, area, overage;
};

// "Calculate": updates the result boxes and says what the three sprinkler boxes read after.
Outcome calculate(const Inputs& in, ResultBoxes& boxes);

} // namespace firepump
