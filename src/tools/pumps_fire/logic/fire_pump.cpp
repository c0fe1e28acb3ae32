#include "tools/pumps_fire/logic/fire_pump.h"

#include "logic/constants.h"
#include "logic/number_text.h"
#include "logic/water_hydraulics.h"

namespace firepump {

namespace {

using num::readDouble;
using tamsu::kFeetPerPsi;

// A result box read back: the program's own exponent form is a number too.
double shown(const std::string& text) {
    return num::readBack(text);
}

double cut(double x, int decimals) {
    return num::checked(num::truncateDecimals(num::checked(x), decimals));
}

} // namespace

Outcome calculate(const Inputs& in, ResultBoxes& boxes) {
    Outcome out;

    // Which sprinkler information boxes are marked not applicable; a lower-case mark only
    // earns a message and then fails the flow like any other text.
    const bool densityNA = in.density == kNotApplicable;
    if (in.density == kNotApplicableLower) out.messages.emplace_back(kCapitalsMessageDensity);
    const bool areaNA = in.area == kNotApplicable;
    if (in.area == kNotApplicableLower) out.messages.emplace_back(kCapitalsMessage);
    const bool areaHeldZero = in.area == "0";
    const bool overageNA = in.overage == kNotApplicable;
    if (in.overage == kNotApplicableLower) out.messages.emplace_back(kCapitalsMessage);

    // A box marked not applicable counts as 0 while the press runs.
    const std::string density = densityNA ? "0" : in.density;
    const std::string area = areaNA ? "0" : in.area;
    const std::string overage = overageNA ? "0" : in.overage;

    // Flow through the fire service: the dry-pipe factor applies to the sprinkler flow over
    // the remote area only. Kept in single precision.
    const double factor = in.dryPipe ? kDryPipeFactor : 1;
    float flow = 0;
    num::step([&] {
        double q =
            readDouble(density) * readDouble(area) * (100 + readDouble(overage)) / 100 * factor;
        for (const std::string* more :
             {&in.inRack, &in.largeDrop, &in.esfr, &in.hoseStreams, &in.standpipes, &in.other})
            q = q + readDouble(*more);
        flow = num::single(q);
    });
    boxes.totalFlow = num::textSingle(flow);

    const double q = flow;
    // Hazen-Williams friction in the fire service, psi per foot, with the nominal size as the
    // diameter: 4.52 Q^1.85 / C^1.85 / d^4.87, divided in that order.
    auto serviceFriction = [&] {
        return hyd::hazenWilliamsLossOrFail(q, readDouble(in.cValue), readDouble(in.pipeSize),
                                            hyd::kStepwisePsiLoss);
    };
    // Pressure at the pump suction: the street pressure less each loss on the way, left to
    // right.
    auto suction = [&] {
        return num::checked(
            readDouble(in.streetPressure) - readDouble(in.detectorCheck) - readDouble(in.tap) -
            readDouble(in.height) / kFeetPerPsi - serviceFriction() * readDouble(in.distance) -
            readDouble(in.alarmValve) - readDouble(in.fireMeter) - readDouble(in.backflow));
    };
    // Friction of the sprinkler piping above the pump.
    auto pipingFriction = [&] {
        return num::checked(readDouble(in.longestRun) * (100 + readDouble(in.fittings)) / 100 *
                            readDouble(in.frictionRate) / 100);
    };

    double dynamicHead = 0;
    num::step([&] {
        const double ps = suction();
        const double f = pipingFriction();
        const double d = ps - readDouble(in.highest) / kFeetPerPsi - f -
                         readDouble(in.minimumPressure) - readDouble(in.dryPipeValve) -
                         readDouble(in.otherLosses) - readDouble(in.standpipeLoss);
        dynamicHead = num::checked(-d);
    });
    num::step([&] { boxes.headPsi = num::text(cut(dynamicHead, 1)); });
    num::step([&] {
        const double f = pipingFriction();
        const double system = readDouble(in.highest) / kFeetPerPsi + f +
                              readDouble(in.minimumPressure) + readDouble(in.dryPipeValve) +
                              readDouble(in.otherLosses) + readDouble(in.standpipeLoss);
        boxes.systemPsi = num::text(cut(system, 1));
    });
    // The feet columns and the final head are worked from the psi texts as they now read.
    num::step([&] { boxes.systemFeet = num::text(cut(shown(boxes.systemPsi) * kFeetPerPsi, 1)); });
    // The allowance comes off after the cut, and the difference is not cut again.
    num::step([&] {
        boxes.suctionPsi = num::text(num::checked(cut(suction(), 1) - readDouble(in.allowance)));
    });
    num::step(
        [&] { boxes.suctionFeet = num::text(cut(shown(boxes.suctionPsi) * kFeetPerPsi, 1)); });
    num::step([&] {
        boxes.headPsi = num::text(cut(shown(boxes.systemPsi) - shown(boxes.suctionPsi), 1));
    });
    num::step([&] { boxes.headFeet = num::text(cut(shown(boxes.headPsi) * kFeetPerPsi, 1)); });

    // A pipe size of 0 or below has no velocity, as it has no friction.
    num::step([&] {
        const double d = readDouble(in.pipeSize);
        if (d <= 0) num::fail();
        const double v =
            hyd::pipeVelocityOrFail(q, d, hyd::kGpmPerCfs, hyd::VelocityForm::CfsOverPowerOfFeet);
        boxes.velocity = num::text(cut(v, 2));
    });
    num::step(
        [&] { boxes.frictionLoss = num::text(cut(serviceFriction() * kFeetPerPsi * 100, 2)); });

    // The marks go back: the overage and density boxes whenever they read 0 now, the area
    // only where it held the mark.
    const bool anyNA = densityNA || areaNA || overageNA;
    out.density = anyNA && density == "0" ? kNotApplicable : density;
    out.area = anyNA && !areaHeldZero && area == "0" ? kNotApplicable : area;
    out.overage = anyNA && overage == "0" ? kNotApplicable : overage;
    return out;
}

} // namespace firepump
