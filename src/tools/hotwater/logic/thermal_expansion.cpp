#include "tools/hotwater/logic/thermal_expansion.h"

#include "logic/constants.h"
#include "logic/number_text.h"

#include <array>

namespace tank {

namespace {

constexpr std::array<double, 11> kHot = {105, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200};
constexpr std::array<double, 5> kCold = {40, 50, 60, 70, 80};

// Rows by hot storage temperature, columns by cold inlet temperature. The 40 F factor of the
// 105 F and 110 F rows is smaller than the 50 F one; the published table reads so.
constexpr double kNetExpansion[11][5] = {
    {0.005, 0.0063, 0.0061, 0.0052, 0.0038},  {0.0065, 0.0075, 0.0072, 0.0063, 0.005},
    {0.01, 0.0099, 0.0095, 0.0086, 0.0074},   {0.0124, 0.0123, 0.0118, 0.0109, 0.0098},
    {0.015, 0.0149, 0.0145, 0.0135, 0.0124},  {0.0179, 0.0178, 0.0173, 0.0164, 0.0153},
    {0.0209, 0.0208, 0.0204, 0.0194, 0.0181}, {0.0242, 0.0241, 0.0236, 0.0227, 0.0216},
    {0.0276, 0.0275, 0.027, 0.0261, 0.025},   {0.0313, 0.0312, 0.0307, 0.0298, 0.0287},
    {0.0351, 0.035, 0.0346, 0.0336, 0.0325},
};

template <std::size_t N>
std::optional<int> position(double value, const std::array<double, N>& keys) {
    for (std::size_t i = 0; i < N; ++i)
        if (value == keys[i]) return static_cast<int>(i) + 1;
    return std::nullopt;
}

} // namespace

const char* outcomeMessage(TankOutcome outcome) {
    switch (outcome) {
    case TankOutcome::PrechargeTooHigh:
        return "Tank precharge pressure or system static pressure may not be equal to or "
               "greater than system maximum pressure";
    case TankOutcome::StaticTooHigh:
        return "Tand precharge pressure or system static pressure may not be equal to or "
               "greater than system maximum pressure";
    case TankOutcome::TemperatureNotListed:
        return "Please use values found in COLD WATER INLET and HOT WATER STORAGE drop down "
               "boxes only!";
    case TankOutcome::PrechargeBelowVacuum:
        return "Tank precharge pressure must be greater than -14.7 P.S.I.G.!";
    case TankOutcome::NotANumber:
        return "Please enter a number in each pressure and volume box!";
    case TankOutcome::Results:
        break;
    }
    return "";
}

double netExpansion(int row, int column) {
    return kNetExpansion[row - 1][column - 1];
}

std::optional<int> hotRow(double hot) {
    return position(hot, kHot);
}

std::optional<int> coldColumn(double cold) {
    return position(cold, kCold);
}

TankResult expansionTankSizing(const TankInput& in) {
    TankResult r;
    // Everything stops at the first failure: a result is never written from part of the
    // inputs.
    const bool done = num::attempt([&] {
        const float pp = num::readSingle(in.precharge);
        const float ps = num::readSingle(in.staticPressure);
        const float pmax = num::readSingle(in.maximumPressure);
        if (!(pp < pmax)) {
            r.outcome = TankOutcome::PrechargeTooHigh;
            return;
        }
        if (!(ps < pmax)) {
            r.outcome = TankOutcome::StaticTooHigh;
            return;
        }
        // The tank volume divides by the absolute pre-charge; at or below a perfect vacuum
        // there is none. The atmosphere is compared as it reads in single precision.
        if (!(pp > -static_cast<float>(tamsu::kAtmosphericPsi))) {
            r.outcome = TankOutcome::PrechargeBelowVacuum;
            return;
        }
        // A temperature that is not a number is not one of the listed values either.
        const std::optional<double> cold = num::parseDouble(in.cold);
        const std::optional<int> column = cold ? coldColumn(*cold) : std::nullopt;
        if (!column) {
            r.outcome = TankOutcome::TemperatureNotListed;
            return;
        }
        const std::optional<double> hot = num::parseDouble(in.hot);
        const std::optional<int> row = hot ? hotRow(*hot) : std::nullopt;
        if (!row) {
            r.outcome = TankOutcome::TemperatureNotListed;
            return;
        }

        const double e = netExpansion(*row, *column);
        const double storage = e * num::readDouble(in.storageVolume);
        const double piping = e * num::readDouble(in.pipingVolume);
        const double ve = num::checked(storage + piping);
        const double absMax = static_cast<double>(pmax) + tamsu::kAtmosphericPsi;
        const double absPrecharge = static_cast<double>(pp) + tamsu::kAtmosphericPsi;
        double x = 0;
        double a = 0;
        if (ps > pp) {
            // The differences are single precision, as the pressures are.
            const float staticRange =
                num::single(static_cast<double>(pmax) - static_cast<double>(ps));
            const double vt = num::checked(ve * absMax / static_cast<double>(staticRange));
            const double absStatic = static_cast<double>(ps) + tamsu::kAtmosphericPsi;
            x = num::checked(vt * absStatic / absPrecharge);
            a = num::checked(ve + (x - vt));
        } else {
            const float prechargeRange =
                num::single(static_cast<double>(pmax) - static_cast<double>(pp));
            x = num::checked(ve * absMax / static_cast<double>(prechargeRange));
            a = ve;
        }
        r.tankVolume = num::checked(num::truncateDecimals(x, 1));
        r.acceptanceVolume = num::checked(num::truncateDecimals(a, 1));
        r.outcome = TankOutcome::Results;
    });
    if (!done) r = TankResult{TankOutcome::NotANumber, 0, 0};
    return r;
}

} // namespace tank
