/*
 * Sizes one section of a Schedule 40 gas run from the sizer's texts. It works out the flow, the
 * drop per foot of equivalent length, the required bore by the low- or high-pressure formula, the
 * smallest ladder size that holds that bore, then larger sizes while the velocity is over the
 * limit, and finally the percent loaded. Each step runs inside num::step, and a read that fails
 * there counts as 0 for the rest of the press. gasTabulationRow then maps the sizer's counter to a
 * log row.
 */
#include "tools/fuelgas/logic/gas_pipe_sizing.h"

#include "logic/constants.h"
#include "logic/number_text.h"

#include <array>
#include <cmath>
#include <limits>

namespace gas {

namespace {

// Each rung holds a nominal size text, the bore used to select it and the bore used after a
// velocity step-up. The selection bores rise strictly, which SizeLadder relies on.
constexpr std::array<LadderRung, 15> kGasSizeLadder = {{
    {"0.5", 0.622, 0.622},
    {"0.75", 0.824, 0.824},
    {"1", 1.049, 1.049},
    {"1.25", 1.385, 1.385},
    {"1.5", 1.61, 1.61},
    {"2", 2.067, 2.067},
    {"2.5", 2.469, 2.469},
    {"3", 3.068, 3.068},
    {"3.5", 3.548, 3.548},
    {"4", 4.026, 4.026},
    {"5", 5.047, 5.047},
    {"6", 6.065, 6.065},
    {"8", 7.981, 7.981},
    {"10", 10.02, 10.02},
    // Selected for any D up to 12.5 (the selection limit), but a section pushed up from
    // 10 inches by its velocity is figured with the true 12-inch bore.
    {"12", 12.5, 12.01},
}};

// A read that fails counts as 0 for the rest of the press.
double readOrZero(const std::string& text) {
    double v = 0;
    num::step([&] { v = num::readDouble(text); });
    return v;
}

// A box the tool wrote itself (the running total, the section number): its exponent form reads
// as the number it is; a read that fails counts as 0.
double readBackOrZero(const std::string& text) {
    double v = 0;
    num::step([&] { v = num::readBack(text); });
    return v;
}

using num::power;

} // namespace

Ladder gasSizeLadder() {
    return kGasSizeLadder;
}

double DropPerFoot(double dP, double L, double fittingsPercent) {
    // Equivalent length adds the fittings allowance as a percent: L = 100 and f = 50 give 150 ft,
    // and dP = 0.5 then gives about 0.00333 per foot.
    const double leq = num::checked((fittingsPercent + 100) * L) / 100;
    return num::divide(dP, leq);
}

double AverageAbsolutePressure(double preg, double dP) {
    // This is the mean absolute pressure over the section: the regulator outlet less half the
    // drop, plus atmospheric pressure.
    return num::checked(preg - dP / 2 + tamsu::kAtmosphericPsi);
}

double VelocityFlowLow(double q) {
    return num::checked(q * kLowPressureFactor);
}

double VelocityFlowHigh(double q, double pavg) {
    // Scales the flow from atmospheric pressure to the section's average absolute pressure by the
    // ratio of the two.
    return num::divide(tamsu::kAtmosphericPsi * q, pavg);
}

double LowPressureDiameter(double sg, double q, double s) {
    const double numerator = num::checked(sg * num::checked(q * q));
    const double denominator = num::checked(5466244 * s);
    return power(num::divide(numerator, denominator), 0.2);
}

double HighPressureDiameter(double sg, double q, double s, double pavg, DivisionOrder order) {
    const double factor = 0.0507 * power(sg, 0.1714);
    const double flow = power(q, 1.857);
    // The order changes only which division is done first, and so the rounding of the result.
    const double ratio = order == DivisionOrder::PressureThenDrop
                             ? num::divide(num::divide(flow, pavg), s)
                             : num::divide(num::divide(flow, s), pavg);
    return num::checked(factor * power(ratio, 0.2));
}

std::optional<std::size_t> SizeLadder(double d, Ladder ladder) {
    // NaN and any value above the top selection bore have no rung, and the caller stops with a
    // message.
    if (ladder.empty() || std::isnan(d) || d > ladder.back().selectId) return std::nullopt;
    std::size_t rung = 0;
    // The loop ends on the smallest rung whose selection bore is at least d. For example, d = 0.9
    // passes 0.622 and 0.824 but not 1.049, giving rung 2, the 1-inch size; any d up to 0.622,
    // negative values included, gives rung 0.
    for (std::size_t i = 1; i < ladder.size(); ++i)
        if (d > ladder[i - 1].selectId) rung = i;
    return rung;
}

double GasVelocity(double flowPerMinute, double id) {
    const double r = id / 12;
    // Computes v = 4Q / (π (id/12)²), with the bore turned from inches to feet, so a flow per
    // minute gives feet per minute.
    return num::divide(num::checked(flowPerMinute * 4), r * r * tamsu::kPi);
}

StepUpResult VelocityStepUp(Ladder ladder, std::size_t rung, double id, double velocity,
                            double limit, const std::function<double(double)>& velocityAt) {
    StepUpResult r{rung, id, velocity, false};
    // The loop is bounded by the ladder: each pass climbs one rung or stops at the top.
    while (r.velocity > limit) {
        if (r.rung + 1 >= ladder.size()) {
            // Even the top rung is too fast, and the caller stops with a message.
            r.exceeded = true;
            break;
        }
        ++r.rung;
        r.id = ladder[r.rung].stepUpId;
        num::step([&] { r.velocity = velocityAt(r.id); });
    }
    return r;
}

float PercentLoaded(double d, double id, double velocity, double limit) {
    float dShare = 0;
    float vShare = 0;
    num::step([&] { dShare = num::single(power(num::divide(d, id), kShareExponent)); });
    num::step([&] { vShare = num::single(num::divide(velocity, limit)); });
    // For example, a velocity of 3000 against a limit of 4000 gives a share of 0.75; with a
    // diameter share of 0.5, the section is 75 percent loaded.
    return vShare > dShare ? 100.0f * vShare : 100.0f * dShare;
}

GasSizingOutcome GasPipeSizing(const GasSizingInput& in) {
    GasSizingOutcome out;
    GasSizingResult& r = out.result;

    const double L = readOrZero(in.runLength);
    const double f = readOrZero(in.fittings);
    const double dP = readOrZero(in.maxDrop);
    const double oldTotal = readBackOrZero(in.runningTotal);
    const double vmax = readOrZero(in.velocityLimit);
    r.newLoad = readOrZero(in.newLoad);

    // 1. Flow in cubic feet per hour; the total stays in the chosen unit.
    num::step([&] {
        // Flows given per minute are multiplied by 60 for the formulas, while r.total stays in the
        // unit the user chose.
        r.flowCfh = in.cubicFeetPerMinute ? num::checked(60 * oldTotal + 60 * r.newLoad)
                                          : num::checked(oldTotal + r.newLoad);
    });
    num::step([&] { r.total = num::checked(oldTotal + r.newLoad); });
    // 2.
    num::step([&] { r.section = num::checked(num::readBack(in.sectionNumber) + 1); });
    // 3.
    double s = 0;
    num::step([&] { s = DropPerFoot(dP, L, f); });
    // 4.
    double pavg = 0;
    // Only high pressure reads the regulator box; for low pressure, pavg stays 0 and goes unused.
    if (!in.lowPressure)
        num::step(
            [&] { pavg = AverageAbsolutePressure(num::readDouble(in.regulatorPressure), dP); });
    // 5.
    double qv = 0;
    num::step([&] {
        qv = in.lowPressure ? VelocityFlowLow(r.flowCfh) : VelocityFlowHigh(r.flowCfh, pavg);
    });
    // 6.
    num::step([&] {
        const double sg = num::readDouble(in.specificGravity);
        r.diameter = in.lowPressure ? LowPressureDiameter(sg, r.flowCfh, s)
                                    : HighPressureDiameter(sg, r.flowCfh, s, pavg);
    });
    // 7.
    const Ladder ladder = gasSizeLadder();
    const std::optional<std::size_t> rung = SizeLadder(r.diameter, ladder);
    if (!rung) {
        out.stopMessage = kMsgFlowExceeds;
        return out;
    }
    r.rung = *rung;
    // Sizing starts from the selection bore, so a 12-inch section is first figured with 12.5; only
    // a step-up uses the true bore.
    r.id = ladder[r.rung].selectId;
    // 8.
    const auto velocityAt = [&](double id) { return GasVelocity(qv / 60, id); };
    // qv is per hour, so velocityAt divides it by 60 to give feet per minute.
    num::step([&] { r.velocity = velocityAt(r.id); });
    // 9.
    const StepUpResult up = VelocityStepUp(ladder, r.rung, r.id, r.velocity, vmax, velocityAt);
    if (up.exceeded) {
        out.stopMessage = kMsgRangeExceeded;
        return out;
    }
    r.rung = up.rung;
    r.id = up.id;
    r.velocity = up.velocity;
    // 10.
    r.percent = num::truncateDecimalsSingle(PercentLoaded(r.diameter, r.id, r.velocity, vmax), 2);

    // 11. texts
    r.velocityText = num::text(std::floor(r.velocity));
    if (r.section) r.sectionText = num::text(*r.section);
    r.totalText = num::text(r.total);
    r.sizeText = ladder[r.rung].size;
    r.percentText = num::textSingle(r.percent);
    return out;
}

std::vector<std::string> headings() {
    return {"Section", "New Flow", "Tot.Flow", "Pipe Size", "% Loaded"};
}

GasTabulationRow gasTabulationRow(std::int32_t counter, const GasSizingResult& section,
                                  std::string_view totalText) {
    GasTabulationRow row;
    // With 29 data rows under the headings, counter 0 writes row 1. Counter 28 writes row 29, the
    // last, and warns; any later counter rewrites row 29.
    row.warn = counter == kGridRows - 2;
    // Past the last row (or a negative counter from a data file) the last row is reused.
    row.row = (counter >= 0 && counter <= kGridRows - 3) ? counter + 1 : kGridRows - 1;
    double total = 0;
    num::step([&] { total = num::readBack(totalText); });
    row.cells = {num::text(row.row), num::text(section.newLoad), num::text(total), section.sizeText,
                 section.percentText};
    // At the int32 maximum no counter text is returned, so the counter cannot overflow.
    if (counter < std::numeric_limits<std::int32_t>::max())
        row.counterText = num::text(counter + 1);
    return row;
}

} // namespace gas
