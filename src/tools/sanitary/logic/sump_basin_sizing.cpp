#include "tools/sanitary/logic/sump_basin_sizing.h"

#include "logic/constants.h"
#include "logic/number_text.h"
#include "logic/water_hydraulics.h"

#include <cmath>
#include <cstdint>

namespace sump {

namespace {

using num::checked;
using num::divide;
using num::step;

using hyd::kGpmPerCfs;

double orZero(const std::optional<double>& v) {
    return v.value_or(0.0);
}

bool blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

SumpResults SumpBasinSizing(const SumpInputs& in, FrictionRule rule) {
    SumpResults r;

    // Q: halves to even; a text that is not a number, or that rounds outside the 16-bit
    // range, leaves Q at 0.
    std::int16_t q16 = 0;
    step([&] { q16 = num::readInt16(in.peakFlow); });
    const double Q = q16;

    // The pump flow is a 16-bit whole number too: twice a Q of 16384 or more does not fit.
    step([&] {
        int doubled = 2 * static_cast<int>(q16);
        if (doubled < INT16_MIN || doubled > INT16_MAX) num::fail();
        r.pumpFlow = doubled;
    });
    const double Qp = r.pumpFlow.value_or(0);

    step([&] { r.cfs = num::truncateDecimals(Qp / kGpmPerCfs, 2); });

    // The volume uses the rounded Q, so it equals Qp x t.
    step([&] {
        double t = num::readDouble(in.runTime);
        r.volume = checked(checked(Q * t) * 2);
    });

    step([&] { r.cubicFeet = std::floor(orZero(r.volume) / tamsu::kGallonsPerCubicFoot); });

    // Total dynamic head: the friction head enters in whole feet, cut after the fittings
    // allowance; the static lift enters as typed.
    step([&] {
        double a = checked(hyd::kHeadCoefficientThreeFigures * num::readDouble(in.length));
        // The coefficient enters with the length after the fittings allowance, hence 1 here.
        double e = hyd::hazenWilliamsLossOrFail(
            Qp, num::readDouble(in.cFactor), num::readDouble(in.pipeSize),
            {hyd::LossForm::HeadPerFoot, 1, hyd::kDiameterExponent});
        double g = checked((100 + num::readDouble(in.fittings)) / 100);
        double h = checked(checked(e * g) * 100);
        double hf = checked(checked(a * h) / 100);
        r.head = checked(num::readDouble(in.staticLift) + std::floor(hf));
    });

    step([&] { r.runAtMaximum = checked(num::readDouble(in.runTime) * 2); });
    r.runAtMinimum = in.runTime;
    step([&] { r.cycles = divide(60, checked(num::readDouble(in.runTime) * 4)); });

    step([&] {
        r.velocity = hyd::pipeVelocityOrFail(Qp, num::readDouble(in.pipeSize), kGpmPerCfs,
                                             hyd::VelocityForm::CfsOverPowerOfFeet);
    });

    if (rule == FrictionRule::HazenWilliamsRate) {
        step([&] {
            const hyd::LossParameters per100{hyd::LossForm::HeadPer100Feet,
                                             hyd::kHeadPer100FeetCoefficient,
                                             hyd::kHeadPer100FeetDiameterExponent};
            r.frictionRate = hyd::hazenWilliamsLossOrFail(Qp, num::readDouble(in.cFactor),
                                                          num::readDouble(in.pipeSize), per100);
        });
    } else if (r.head) {
        // Worked out again from the head: (TDH - s) per 100 ft, cut down to tenths. Where the
        // head could not be worked out there is no friction head to state.
        step([&] {
            double x = divide(*r.head - num::readDouble(in.staticLift), num::readDouble(in.length));
            double cut = std::floor(checked(1000 * x));
            r.frictionRate = checked(100 * (cut / 1000));
        });
    }
    return r;
}

std::optional<std::string> LiftPeakFlowText(std::string_view dfuText) {
    if (blank(dfuText)) return std::nullopt;
    std::optional<double> n = num::parseDouble(dfuText);
    // Below 257, or not a number at all, the station takes the smallest peak flow.
    std::string text = "42";
    if (n && *n >= 257) {
        double flow = 42 + (*n - 256) * 0.163;
        if (std::isfinite(flow)) text = num::text(flow);
    }
    return text;
}

LiftResults LiftStationSizing(std::string_view dfuText, const SumpInputs& in) {
    LiftResults out;
    out.peakFlowText = LiftPeakFlowText(dfuText);
    SumpInputs inputs = in;
    if (out.peakFlowText) inputs.peakFlow = *out.peakFlowText;
    out.sizing = SumpBasinSizing(inputs, FrictionRule::HeadPerHundredFeet);
    return out;
}

SumpResultTexts resultTexts(const SumpResults& r, FrictionRule rule) {
    auto text = [](const std::optional<double>& v) { return v ? num::text(*v) : std::string(); };
    // Velocity and rate show "0" when they could not be worked out (or cut).
    auto cut = [](const std::optional<double>& v, int k) {
        if (!v) return std::string("0");
        double c = num::truncateDecimals(*v, k);
        return std::isfinite(c) ? num::text(c) : std::string("0");
    };

    SumpResultTexts t;
    t.pumpFlow = r.pumpFlow ? num::text(*r.pumpFlow) : std::string();
    t.volume = text(r.volume);
    t.head = text(r.head);
    t.cfs = text(r.cfs);
    t.cubicFeet = text(r.cubicFeet);
    t.runAtMaximum = text(r.runAtMaximum);
    t.runAtMinimum = r.runAtMinimum;
    t.cycles = text(r.cycles);
    t.velocity = cut(r.velocity, 1);
    if (rule == FrictionRule::HazenWilliamsRate)
        t.frictionRate = cut(r.frictionRate, 2);
    else {
        t.frictionRate = r.frictionRate ? num::text(*r.frictionRate) : std::string("0");
        t.writeFrictionRate = r.head.has_value();
    }
    return t;
}

} // namespace sump
