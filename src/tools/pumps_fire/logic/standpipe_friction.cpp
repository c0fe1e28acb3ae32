/*
 * Works out each standpipe section's friction loss in its own step, scaled by its length and the
 * fittings allowance. It then cuts each loss to three decimals and sums the cut figures. A section
 * that fails counts as 0 and does not stop the others.
 */
#include "tools/pumps_fire/logic/standpipe_friction.h"

#include "logic/number_text.h"
#include "logic/water_hydraulics.h"

#include <cmath>

namespace standpipe {

std::optional<double> sectionLoss(const Section& s, const std::string& fittings,
                                  const std::string& cValue) {
    std::optional<double> loss;
    num::step([&] {
        const double f = hyd::hazenWilliamsLossOrFail(
            num::readDouble(s.flow), num::readDouble(cValue), num::readDouble(s.diameter),
            {hyd::LossForm::PsiPerFootRatio, hyd::kPsiCoefficient, hyd::kRatioDiameterExponent});
        const double g = f * num::readDouble(s.length);
        const double h = num::readDouble(fittings) + 100;
        const double i = g * h;
        const double x = num::checked(i / 100);
        // Its shown figure must exist too; a loss too large to cut counts as skipped.
        if (!std::isfinite(num::truncateDecimals(x, 3))) num::fail();
        loss = x;
    });
    return loss;
}

Results frictionLoss(const Inputs& in) {
    Results r;
    for (int k = 0; k < kSections; ++k) {
        const std::optional<double> x = sectionLoss(in.sections[k], in.fittings, in.cValue);
        // A skipped section counts as 0.0, and the total adds the cut figures. For example, 1.2345
        // and 0.5 give 1.234 + 0.5 = 1.734.
        r.losses[k] = x ? num::truncateDecimals(*x, 3) : 0.0;
    }
    for (double cut : r.losses)
        r.total = r.total + cut;
    return r;
}

} // namespace standpipe
