#include "tools/pumps_fire/logic/booster_pump.h"

#include "logic/constants.h"
#include "logic/water_hydraulics.h"
#include "tools/pumps_fire/logic/pressure_steps.h"

namespace booster {

namespace {

using namespace pressure;
using tamsu::kFeetPerPsi;

// A value read in single precision that no step may fail on: blank or not a number is 0.
float singleOrZero(const std::string& text) {
    float value = 0;
    num::step([&] { value = num::S(text); });
    return value;
}

// A box the program wrote, read back in single precision: its exponent form reads too; text
// that is no number is 0.
float shownOrZero(const std::string& text) {
    float value = 0;
    num::step([&] { value = num::readBackSingle(text); });
    return value;
}

// Hazen-Williams loss of the water service in psi per foot, in the tool's own order:
// ((4.52 Q^1.85) / C^1.85) / d^4.87, d the nominal size.
double serviceLossPerFoot(const BoosterInput& in) {
    const double q = num::D(in.demand);
    const double c = num::D(in.cValue);
    const double d = num::D(in.pipeSize);
    return hyd::hazenWilliamsLossOrFail(q, c, d, hyd::kStepwisePsiLoss);
}

// Ps = Pst - Ptap - Pfut - H / 2.31 - hf - Pout - Pin - Pbf, from left to right.
double suctionPressure(const BoosterInput& in, float pin, float pbf) {
    const double hf = mul(num::D(in.serviceLength), serviceLossPerFoot(in));
    double ps = sub(num::D(in.streetPressure), num::D(in.tapDrop));
    ps = sub(ps, num::D(in.futureDrop));
    ps = sub(ps, div(num::D(in.pumpHeight), kFeetPerPsi));
    ps = sub(ps, hf);
    ps = sub(ps, num::D(in.outsideLosses));
    ps = sub(ps, static_cast<double>(pin));
    return sub(ps, static_cast<double>(pbf));
}

// F = Rf x ((100 + fit) x Lrun / 100) / 100: 100 + fit, times Lrun, / 100, times Rf, / 100.
double pipingAllowance(const BoosterInput& in) {
    const double run = div(mul(add(100.0, num::D(in.fittings)), num::D(in.longestRun)), 100.0);
    return div(mul(num::D(in.frictionAllowance), run), 100.0);
}

std::string cutText(double x) {
    return num::text(cut2(x));
}

} // namespace

BoosterTexts boosterPump(const BoosterInput& in) {
    BoosterTexts out;
    // Step 1: only Pin and Pbf are held as numbers; the others are read where used.
    float pin = singleOrZero(in.insideLosses);
    float pbf = singleOrZero(in.backflowLoss);

    double tdh = 0, tdhFeet = 0, ps = 0, psFeet = 0, demand = 0, demandFeet = 0;
    // Step 2: the total dynamic head in one step.
    num::step([&] {
        const double suction = suctionPressure(in, pin, pbf);
        const double fixture = div(num::D(in.highestFixture), kFeetPerPsi);
        const double allowance = pipingAllowance(in);
        double t = sub(suction, fixture);
        t = sub(t, allowance);
        t = sub(t, num::D(in.minimumPressure));
        t = sub(t, num::D(in.otherLosses));
        t = sub(t, num::D(in.valveLoss));
        tdh = -t;
    });
    num::step([&] { tdhFeet = mul(kFeetPerPsi, tdh); });    // 3
    num::step([&] { ps = suctionPressure(in, pin, pbf); }); // 4
    num::step([&] { psFeet = mul(kFeetPerPsi, ps); });      // 5
    num::step([&] {                                         // 6
        double b = add(div(num::D(in.highestFixture), kFeetPerPsi), pipingAllowance(in));
        b = add(b, num::D(in.minimumPressure));
        b = add(b, num::D(in.otherLosses));
        demand = add(b, num::D(in.valveLoss));
    });
    num::step([&] { demandFeet = mul(kFeetPerPsi, demand); }); // 7
    num::step([&] {                                            // 8
        const double q = num::D(in.demand);
        const double d = num::D(in.pipeSize);
        const double v =
            hyd::pipeVelocityOrFail(q, d, hyd::kGpmPerCfs, hyd::VelocityForm::CfsOverFeetTimesFeet);
        out.velocity = cutText(v);
    });
    num::step([&] { // 9
        const double rate = mul(mul(serviceLossPerFoot(in), kFeetPerPsi), 100.0);
        out.frictionRate = cutText(rate);
    });
    // Step 10: five writing steps.
    num::step([&] { out.tdh = cutText(tdh); });
    num::step([&] { out.tdhFeet = cutText(tdhFeet); });
    num::step([&] { out.discharge = cutText(demand); });
    num::step([&] { out.dischargeFeet = cutText(demandFeet); });
    num::step([&] { out.suction = cutText(ps); });

    // Step 11: Pin and Pbf again, and the suction pressure as the box now shows it.
    pin = singleOrZero(in.insideLosses);
    pbf = singleOrZero(in.backflowLoss);
    const float shown = shownOrZero(out.suction.value_or(in.previousSuction));

    num::step([&] { out.suctionFeet = cutText(psFeet); }); // 12
    num::step([&] {                                        // 13
        const double sum =
            static_cast<double>(shown) + static_cast<double>(pin) + static_cast<double>(pbf);
        out.entering = num::textSingle(num::single(sum));
    });
    num::step([&] { // 14: read back from the box, in single precision
        const float entering = num::readBackSingle(out.entering.value_or(in.previousEntering));
        out.enteringFeet = cutText(mul(static_cast<double>(entering), kFeetPerPsi));
    });
    return out;
}

ReportTexts reportFigures(const std::string& rf, const std::string& longestRun,
                          const std::string& fittings, const std::string& tdh) {
    ReportTexts out;
    const float r = singleOrZero(rf);
    const float l = singleOrZero(longestRun);
    const float fit = singleOrZero(fittings);
    const float p = shownOrZero(tdh);
    num::step([&] {
        const double factor = add(div(static_cast<double>(fit), 100.0), 1.0);
        out.equivalentLength = num::textSingle(num::single(mul(factor, static_cast<double>(l))));
    });
    num::step([&] {
        const double factor = add(div(static_cast<double>(fit), 100.0), 1.0);
        const double loss =
            div(mul(mul(static_cast<double>(r), static_cast<double>(l)), factor), 100.0);
        out.pipeFriction = num::textSingle(num::single(loss));
    });
    num::step([&] { out.tdhFeet = cutText(mul(static_cast<double>(p), kFeetPerPsi)); });
    return out;
}

} // namespace booster
