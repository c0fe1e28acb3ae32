/*
 * Computes the expansion loop from four text inputs. The material name picks the expansion
 * coefficient and the loop constant from a nine-entry table. Each later value is computed in its
 * own num::step, so one failure leaves that value at its default and the rest still run. Example:
 * Copper, 100 ft, a 100 °F rise and a 2 in. size give 1.176 in. of growth and a 127 ft longest
 * section with no warning. The loop is then 11.3 ft developed, with 4.5 ft legs and a 2.2 ft
 * width.
 */
#include "tools/hotwater/logic/expansion_loop.h"

#include "logic/number_text.h"

#include <array>
#include <cmath>

namespace loop {

namespace {
constexpr std::array<PipeMaterial, 9> kMaterials = {{
    {"Copper", 0.0000098, 7.4},
    {"Brass", 0.0000104, 6.83},
    {"Steel", 0.0000065, 6.16},
    {"ABS", 0.000055, 19},
    {"PVC I", 0.00003, 17.3},
    {"PVC II", 0.000045, 22.8},
    {"PE", 0.00008, 16.9},
    {"PB", 0.000075, 12.2},
    {"CPVC", 0.000035, 12.2},
}};
} // namespace

std::span<const PipeMaterial> pipeMaterials() {
    return kMaterials;
}

LoopResult expansionLoop(const LoopInput& in) {
    LoopResult r;
    // Each step runs on its own; a value whose step failed counts as 0 further on.
    double alpha = 0;
    double loopConstant = 0;
    bool known = false;
    // Only an exact name match sets the coefficients. An unknown material leaves alpha at 0 and
    // known false.
    for (const PipeMaterial& m : kMaterials) {
        if (in.material == m.name) {
            alpha = m.coefficient;
            loopConstant = m.loopConstant;
            known = true;
        }
    }

    num::step([&] {
        const double l = num::readDouble(in.length);
        const double dt = num::readDouble(in.tempRise);
        // Length × rise × coefficient gives the growth in inches per inch; the × 12 converts it to
        // inches for the section's feet.
        const double growth = num::checked(((l * dt) * alpha) * 12);
        r.expansion = num::checked(num::truncateDecimals(growth, 3));
    });
    num::step([&] {
        const double dt = num::readDouble(in.tempRise);
        const double perFoot = (dt * alpha) * 12;
        // The longest section is 1.5 inches divided by the growth per foot. For example 1.5 /
        // 0.01176 = 127.55, floored to 127.
        r.longestSection = num::checked(std::floor(num::divide(1.5, perFoot)));
    });
    // A failed expansion counts as 0 here, so it neither warns nor sizes a loop.
    const double dl = r.expansion.value_or(0);
    r.warning = dl > 1.5;

    double raw = 0;
    // With an unknown material, raw stays 0 and the developed length, legs and width all come out
    // 0.
    if (known) {
        num::step([&] {
            const double product = num::checked(num::readDouble(in.size) * dl);
            // No square root of a negative number.
            raw = num::checked(loopConstant * num::powerOfNonNegative(product, 0.5));
        });
    }
    num::step([&] { r.developedLength = num::checked(num::truncateDecimals(raw, 1)); });
    // The legs are 40% and the width 20% of the developed length after it has been cut to one
    // decimal. For example 11.3 gives 4.5 and 2.2.
    num::step(
        [&] { r.legLength = num::checked(num::truncateDecimals(r.developedLength * 0.4, 1)); });
    num::step([&] { r.width = num::checked(num::truncateDecimals(r.developedLength * 0.2, 1)); });
    return r;
}

std::string warningText(double longestSection) {
    return "Expansion exceeds recommended 1-1/2 inches maximum. Recommend reducing maximum "
           "length of section to" +
           num::spaceText(longestSection) + " feet.";
}

} // namespace loop
