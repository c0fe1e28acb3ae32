#include "tools/pumps_fire/logic/booster_pump.h"

#include "logic/checked_arithmetic.h"
#include "logic/constants.h"
#include "logic/water_hydraulics.h"

namespace booster {

namespace {

using namespace checked_arithmetic;
using tamsu::kFeetPerPsi;

// A value read in single precision that no step may fail on: blank or not a number is 0.
float singleOrZero(const std::string& text) {
    float value = 0;
    num::step([&] { value = num::readSingle(text); });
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
    const double q = num::readDouble(in.demand);
    const double c = num::readDouble(in.cValue);
    const double d = num::readDouble(in.pipeSize);
    return hyd::hazenWilliamsLossOrFail(q, c, d, hyd::kStepwisePsiLoss);
}

// Ps = Pst - Ptap - Pfut - H / 2.31 - hf - Pout - Pin - Pbf, from left to right.
double suctionPressure(const BoosterInput& in, float pin, float pbf) {
    const double hf = mul(num::readDouble(in.serviceLength), serviceLossPerFoot(in));
    double ps = sub(num::readDouble(in.streetPressure), num::readDouble(in.tapDrop));
    ps = sub(ps, num::readDouble(in.futureDrop));
    ps = sub(ps, quotient(num::readDouble(in.pumpHeight), kFeetPerPsi));
    ps = sub(ps, hf);
    ps = sub(ps, num::readDouble(in.outsideLosses));
    ps = sub(ps, static_cast<double>(pin));
    return sub(ps, static_cast<double>(pbf));
}

// F = Rf x ((100 + fit) x Lrun / 100) / 100: 100 + fit, times Lrun, / 100, times Rf, / 100.
double pipingAllowance(const BoosterInput& in) {
    const double run = quotient(
        mul(add(100.0, num::readDouble(in.fittings)), num::readDouble(in.longestRun)), 100.0);
    return quotient(mul(num::readDouble(in.frictionAllowance), run), 100.0);
}

std::string cutText(double x) {
    return num::text(truncateToHundredths(x));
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
        const double fixture = quotient(num::readDouble(in.highestFixture), kFeetPerPsi);
        const double allowance = pipingAllowance(in);
        double t = sub(suction, fixture);
        t = sub(t, allowance);
        t = sub(t, num::readDouble(in.minimumPressure));
        t = sub(t, num::readDouble(in.otherLosses));
        t = sub(t, num::readDouble(in.valveLoss));
        tdh = -t;
    });
    num::step([&] { tdhFeet = mul(kFeetPerPsi, tdh); });    // 3
    num::step([&] { ps = suctionPressure(in, pin, pbf); }); // 4
    num::step([&] { psFeet = mul(kFeetPerPsi, ps); });      // 5
    num::step([&] {                                         // 6
        double b =
            add(quotient(num::readDouble(in.highestFixture), kFeetPerPsi), pipingAllowance(in));
        b = add(b, num::readDouble(in.minimumPressure));
        b = add(b, num::readDouble(in.otherLosses));
        demand = add(b, num::readDouble(in.valveLoss));
    });
    num::step([&] { demandFeet = mul(kFeetPerPsi, demand); }); // 7
    num::step([&] {                                            // 8
        const double q = num::readDouble(in.demand);
        const double d = num::readDouble(in.pipeSize);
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
        const double factor = add(quotient(static_cast<double>(fit), 100.0), 1.0);
        out.equivalentLength = num::textSingle(num::single(mul(factor, static_cast<double>(l))));
    });
    num::step([&] {
        const double factor = add(quotient(static_cast<double>(fit), 100.0), 1.0);
        const double loss =
            quotient(mul(mul(static_cast<double>(r), static_cast<double>(l)), factor), 100.0);
        out.pipeFriction = num::textSingle(num::single(loss));
    });
    num::step([&] { out.tdhFeet = cutText(mul(static_cast<double>(p), kFeetPerPsi)); });
    return out;
}

} // namespace booster
