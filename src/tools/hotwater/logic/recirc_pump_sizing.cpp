#include "tools/hotwater/logic/recirc_pump_sizing.h"

#include "logic/constants.h"
#include "logic/number_text.h"
#include "logic/water_hydraulics.h"
#include "tools/hotwater/logic/return_circuit.h"

#include <cmath>

namespace recirc {

namespace {

using num::checked;
using num::divide;
using num::step;

using tamsu::kFeetPerPsi;

// BTUH per foot at a 70 F difference, 1/2 in. to 4 in. The "1/2" row does dip at 1-1/2 in.;
// "SC-1" takes the "1" row up to 1-1/2 in. and the "1-1/2" row from 2 in. up.
struct HeatLossRow {
    std::string_view insulation;
    std::array<double, kSupplySizes> perFoot;
};
constexpr HeatLossRow kHeatLoss[] = {
    {"0", {36, 44, 54, 67, 75, 92, 110, 131, 165}},
    {"1/2", {10, 11, 13, 20, 18, 20, 23, 30, 36}},
    {"3/4", {8, 9, 10, 13, 14, 15, 18, 22, 26}},
    {"1", {6.9, 8.2, 8.5, 11.2, 11.4, 12.9, 14.8, 17.6, 21.4}},
    {"1-1/2", {5, 6, 7, 8, 9, 10, 10, 14, 17}},
    {"SC-1", {6.9, 8.2, 8.5, 11.2, 11.4, 10, 10, 14, 17}},
};

// x cut to k decimals toward minus infinity; fails where the scaled value overflows.
double cut(double x, int k) {
    return checked(num::truncateDecimals(x, k));
}

// Head of the return line in feet at flow q, pipe, fittings and the mixing valve, in the
// tool's own order of operations.
double head(double lr, double q, double c, double d, double f, std::string_view valve) {
    double t = hyd::headOverResistanceOrFail(lr, q, c, d);
    t = checked(t * (f + 100));
    t = t / 100;
    return checked(t + checked(num::readDouble(valve) * kFeetPerPsi));
}

double velocity(double q, double d) {
    return cut(
        hyd::pipeVelocityOrFail(q, d, hyd::kGpmPerCfs, hyd::VelocityForm::ScaledFlowOverArea), 2);
}

double frictionRate(double h, double pv, double lr) {
    return std::floor(checked(divide(checked(h - pv), lr) * 10000)) / 100;
}

std::string text(const std::optional<double>& v) {
    return v ? num::text(*v) : std::string();
}

} // namespace

std::optional<std::span<const double, kSupplySizes>> heatLossPerFoot(std::string_view insulation) {
    for (const HeatLossRow& row : kHeatLoss)
        if (row.insulation == insulation) return std::span<const double, kSupplySizes>(row.perFoot);
    return std::nullopt;
}

RecircTexts recircPumpSizing(const RecircInput& in) {
    RecircTexts out;

    std::array<double, kSupplySizes> lengths{};
    for (int i = 0; i < kSupplySizes; ++i)
        step([&] { lengths[i] = num::readDouble(in.supplyLengths[i]); });
    double size = 0, lr = 0, f = 0, c = 0, ta = 0, th = 0, dt = 0;
    step([&] { size = num::readDouble(in.returnSize); });
    step([&] { lr = num::readDouble(in.returnLength); });
    step([&] { f = num::readDouble(in.fittings); });
    step([&] { c = num::readDouble(in.cValue); });
    step([&] { ta = num::readDouble(in.ambient); });
    step([&] { th = num::readDouble(in.hotWater); });
    step([&] { dt = num::readDouble(in.allowableDrop); });
    std::optional<double> qs;
    step([&] { qs = num::readDouble(in.selectedFlow); });

    // Insulation that is not a row of the table loses no heat.
    std::array<double, kSupplySizes> perFoot{};
    if (const auto row = heatLossPerFoot(in.insulation))
        std::copy(row->begin(), row->end(), perFoot.begin());

    double b = 0;
    step([&] {
        double sum = 0;
        for (int i = 0; i < kSupplySizes; ++i)
            sum = checked(sum + checked(lengths[i] * perFoot[i]));
        b = checked(checked(checked(sum * checked(th - ta)) / 70) * 1.25);
    });
    double q = 0;
    step([&] { q = divide(b, checked(tamsu::kGpmHeatFactor * dt)); });

    step([&] { out.heatLoss = num::text(cut(b, 1)); });
    step([&] { out.minimumFlow = num::text(cut(q, 2)); });

    // The velocity at the minimum flow uses the flow as shown; head and rate use q.
    double qv = 0;
    step([&] { qv = num::readBack(out.minimumFlow ? *out.minimumFlow : in.minimumFlowCaption); });

    const double d = hwreturn::returnLineInsideDiameter(size);

    double h = 0;
    step([&] { h = head(lr, q, c, d, f, in.valveLoss); });
    double pv = 0;
    step([&] { pv = checked(num::readDouble(in.valveLoss) * kFeetPerPsi); });
    step([&] { out.minimumHead = num::text(cut(h, 2)); });

    std::optional<double> v;
    step([&] { v = velocity(qv, d); });
    out.minimumVelocity = text(v);

    std::optional<double> rate;
    step([&] { rate = frictionRate(h, pv, lr); });
    out.minimumFrictionRate = text(rate);

    if (!qs || *qs == 0) {
        out.selectedHead = out.selectedVelocity = out.selectedFrictionRate = std::string("0");
        return out;
    }

    double hs = 0;
    step([&] { hs = head(lr, *qs, c, d, f, in.valveLoss); });
    step([&] { out.selectedHead = num::text(cut(hs, 2)); });
    std::optional<double> vs;
    step([&] { vs = velocity(*qs, d); });
    out.selectedVelocity = text(vs);
    std::optional<double> rs;
    step([&] { rs = frictionRate(hs, pv, lr); });
    out.selectedFrictionRate = text(rs);
    return out;
}

} // namespace recirc
