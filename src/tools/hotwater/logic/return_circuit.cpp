/*
 * Maps nominal return sizes to inside diameters and works out the circuit in four passes:
 * diameters, section heads, section rates, then the total. Each value runs in its own num::step,
 * so a failure unsets only that value. The later passes read the heads with value_or(0), which
 * means a failed head still lets its rate and the total be written. resultTexts only formats the
 * stored values, with unset ones left empty.
 */
#include "tools/hotwater/logic/return_circuit.h"

#include "logic/constants.h"
#include "logic/number_text.h"
#include "logic/water_hydraulics.h"

#include <cmath>

namespace hwreturn {

namespace {

using num::checked;
using num::divide;
using num::step;

using tamsu::kFeetPerPsi;

struct ReturnSize {
    double nominal;
    double inside;
};
constexpr ReturnSize kReturnSizes[] = {{0.5, 0.545},  {0.75, 0.785}, {1, 1.025},
                                       {1.25, 1.265}, {1.5, 1.505},  {2, 1.985}};

} // namespace

// The size is compared exactly as a double. For example, 0.75 gives 0.785, while 0.7 matches no
// row and comes back as 0.7.
double returnLineInsideDiameter(double nominal) {
    for (const ReturnSize& s : kReturnSizes)
        if (nominal == s.nominal) return s.inside;
    return nominal;
}

CircuitResults returnCircuit(const CircuitInput& in) {
    CircuitResults r;

    double c = 0;
    step([&] { c = num::readDouble(in.cFactor); });

    // Inside diameter of each section; a size that is not a number has none.
    std::array<std::optional<double>, kSections> d;
    for (int i = 0; i < kSections; ++i)
        step([&] { d[i] = returnLineInsideDiameter(num::readDouble(in.sections[i].size)); });

    for (int i = 0; i < kSections; ++i) {
        const SectionInput& s = in.sections[i];
        step([&] {
            // The length enters first, with the coefficient.
            const double a = checked(num::readDouble(s.length) * hyd::kHeadCoefficient);
            const double q = num::readDouble(s.flow);
            if (!d[i]) num::fail();
            double t = hyd::hazenWilliamsLossOrFail(
                q, c, *d[i], {hyd::LossForm::HeadPerFoot, a, hyd::kDiameterExponent});
            // A fittings value of 50 multiplies the pipe loss by 150 and then divides by 100,
            // which gives 1.5 times the pipe loss.
            t = checked(t * (num::readDouble(in.fittings) + 100));
            t = t / 100;
            r.heads[i] = std::floor(checked(t * 100)) / 100;
        });
    }

    for (int i = 0; i < kSections; ++i) {
        // A section without a length divides its head by 1 instead.
        double length = 1;
        // The length is parsed outside any step, so a blank, non-numeric or zero length falls back
        // to 1 instead of failing the rate.
        const std::optional<double> typed = num::parseDouble(in.sections[i].length);
        if (typed && *typed != 0) length = *typed;
        step([&] {
            const double h = r.heads[i].value_or(0);
            // For example, a head of 2.37 ft over 40 ft gives 2370 / 40 = 59.25, floored to 59,
            // which is 5.9 ft per 100 ft.
            r.rates[i] = std::floor(divide(checked(h * 1000), length)) / 10;
        });
    }

    step([&] {
        double sum = 0;
        for (const std::optional<double>& h : r.heads)
            sum = checked(sum + h.value_or(0));
        const double valve =
            std::floor(checked(checked(num::readDouble(in.valveLoss) * kFeetPerPsi) * 100)) / 100;
        r.total = checked(sum + valve);
    });
    return r;
}

CircuitTexts resultTexts(const CircuitResults& r) {
    auto text = [](const std::optional<double>& v) { return v ? num::text(*v) : std::string(); };
    CircuitTexts t;
    for (int i = 0; i < kSections; ++i) {
        t.heads[i] = text(r.heads[i]);
        t.rates[i] = text(r.rates[i]);
    }
    t.total = text(r.total);
    return t;
}

} // namespace hwreturn
