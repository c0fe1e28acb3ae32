#include "tools/medgas/logic/med_gas_sizing.h"

#include "logic/constants.h"
#include "logic/number_text.h"

#include <array>
#include <cmath>

namespace medgas {

namespace {

using gas::LadderRung;

// Copper tube, pressure gases. The 3.5-inch and 6-inch rungs carry different bores for a
// section that selects them and one pushed onto them by its velocity.
constexpr std::array<LadderRung, 15> kPressureLadder = {{
    {"0.5", 0.545, 0.545},
    {"0.75", 0.785, 0.785},
    {"1", 1.025, 1.025},
    {"1.25", 1.265, 1.265},
    {"1.5", 1.505, 1.505},
    {"2", 1.985, 1.985},
    {"2.5", 2.465, 2.465},
    {"3", 2.945, 2.945},
    {"3.5", 3.425, 3.325},
    {"4", 3.905, 3.905},
    {"5", 4.875, 4.875},
    {"6", 5.854, 5.845},
    {"8", 7.725, 7.725},
    {"10", 9.625, 9.625},
    {"12", 11.565, 11.565},
}};

// Vacuum: selected on the copper bores, stepped up onto the steel ones.
constexpr std::array<LadderRung, 14> kVacuumLadder = {{
    {"0.75", 0.785, 0.785},
    {"1", 1.025, 1.049},
    {"1.25", 1.265, 1.385},
    {"1.5", 1.505, 1.61},
    {"2", 1.985, 2.067},
    {"2.5", 2.465, 2.469},
    {"3", 2.945, 3.068},
    {"3.5", 3.425, 3.548},
    {"4", 3.905, 4.026},
    {"5", 4.875, 5.047},
    {"6", 5.854, 6.065},
    {"8", 7.725, 7.981},
    {"10", 9.625, 10.02},
    {"12", 11.565, 12.01},
}};

// A single-precision result that overflowed or is no number fails its step.
float fchecked(float x) {
    if (!std::isfinite(x)) num::fail();
    return x;
}

// ((f + 100) * L) / 100, then dP divided by it, all in single precision.
float dropPerFootSingle(float dP, float L, float f) {
    const float leq = fchecked(fchecked((f + 100.0f) * L) / 100.0f);
    if (leq == 0) num::fail();
    return fchecked(dP / leq);
}

// What both branches read before they size.
struct Common {
    float L = 0;
    float f = 0;
    std::int16_t use = 0;
    float oldTotal = 0;
    std::int16_t counter = 0;
};

float newFlow(const MedSizingInput& in, std::int16_t use) {
    float q = 0;
    if (in.calculatorShown)
        num::step([&] { q = num::readBackSingle(in.calculatorTotal); });
    else
        num::step([&] { q = num::single(num::readDouble(in.newFlow) * use / 100); });
    return q;
}

// The ladder, the velocity step-up and the percent loaded, shared by both branches.
// velocityAt computes the velocity at an inside diameter.
template <class VelocityAt>
void sizeOnLadder(MedSizingOutcome& out, gas::Ladder ladder, double limit,
                  const VelocityAt& velocityAt) {
    const std::optional<std::size_t> rung = gas::SizeLadder(out.diameter, ladder);
    if (!rung) {
        out.stop = MedSizingOutcome::Stop::RangeExceeded;
        out.message = kMsgRangeExceeded;
        return;
    }
    out.rung = *rung;
    out.id = ladder[out.rung].selectId;
    num::step([&] { out.velocity = velocityAt(out.id); });
    // The velocity box follows every pass; the last one shown is the one that stays.
    out.velocityText = num::text(std::floor(out.velocity));
    const gas::StepUpResult up = gas::VelocityStepUp(ladder, out.rung, out.id, out.velocity, limit,
                                                     [&](double id) { return velocityAt(id); });
    out.rung = up.rung;
    out.id = up.id;
    out.velocity = up.velocity;
    out.velocityText = num::text(std::floor(out.velocity));
    if (up.exceeded) {
        out.stop = MedSizingOutcome::Stop::RangeExceeded;
        out.message = kMsgRangeExceeded;
        return;
    }
    out.sizeText = ladder[out.rung].size;
    out.percent = num::truncateDecimalsSingle(
        gas::PercentLoaded(out.diameter, out.id, out.velocity, limit), 2);
    out.percentText = num::textSingle(out.percent);
}

void finishSection(MedSizingOutcome& out, const std::string& previousSection) {
    num::step(
        [&] { out.sectionText = num::text(num::checked(num::readBack(previousSection) + 1)); });
    out.totalText = num::textSingle(out.total);
    out.tabulation = tabulationStep(out.counter, out.newFlow, out.total, out.sizeText, out.percent);
}

void pressureBranch(const MedSizingInput& in, MedSizingOutcome& out) {
    Common c;
    float dP = 0;
    num::step([&] { c.L = num::readSingle(in.runLength); });
    num::step([&] { c.f = num::readSingle(in.fittings); });
    num::step([&] { c.use = num::readInt16(in.useFactor); });
    num::step([&] { dP = num::readSingle(in.maxLoss); });
    out.newFlow = newFlow(in, c.use);
    out.unitText = unitLabel(in.gas);
    num::step([&] { c.oldTotal = num::readBackSingle(in.runningTotal); });
    num::step([&] { out.counter = num::int16(num::readBack(in.counter)); });

    const float sg = specificGravity(in.gas);
    // The pressure is read as typed (double); half the single-precision loss is exact in
    // either precision.
    double pavg = 0;
    num::step([&] {
        pavg = gas::AverageAbsolutePressure(num::readDouble(in.regulator), static_cast<double>(dP));
    });
    float s = 0;
    num::step([&] { s = dropPerFootSingle(dP, c.L, c.f); });
    if (static_cast<double>(s) > kMaxDropPerFoot) s = static_cast<float>(kMaxDropPerFoot);

    num::step([&] { out.total = fchecked(c.oldTotal + out.newFlow); });
    // Standard cubic feet per minute; the litre gases convert the whole running total.
    double q = 0;
    num::step([&] {
        q = isLitres(in.gas) ? num::divide(out.total, kLitresPerCubicFoot)
                             : static_cast<double>(out.total);
    });
    double qa = 0;
    num::step([&] { qa = gas::VelocityFlowHigh(q, pavg); });
    num::step([&] {
        out.diameter = gas::HighPressureDiameter(sg, num::checked(q * 60), s, pavg,
                                                 gas::DivisionOrder::DropThenPressure);
    });

    sizeOnLadder(out, medPressureLadder(), kPressureVelocityLimit,
                 [&](double id) { return gas::GasVelocity(qa, id); });
    if (out.stop == MedSizingOutcome::Stop::None) finishSection(out, in.sectionNumber);
}

void vacuumBranch(const MedSizingInput& in, MedSizingOutcome& out) {
    Common c;
    const float sg = 1.0f;
    float dP = 0;
    double pabs = 0;
    num::step([&] { c.L = num::readSingle(in.runLength); });
    num::step([&] { c.f = num::readSingle(in.fittings); });
    num::step([&] { c.use = num::readInt16(in.useFactor); });
    num::step([&] { dP = num::single(num::readDouble(in.maxLoss) * kInchHgToPsi); });
    num::step([&] { c.oldTotal = num::readBackSingle(in.runningTotal); });
    num::step([&] { out.counter = num::int16(num::readBack(in.counter)); });
    num::step([&] {
        pabs = num::checked(tamsu::kAtmosphericPsi - num::readDouble(in.regulator) * kInchHgToPsi);
    });
    out.newFlow = newFlow(in, c.use);
    out.unitText = unitLabel(in.gas);

    // The mean absolute pressure of the run lies above the setting by half the loss.
    double pavg = 0;
    num::step([&] { pavg = num::checked(pabs + static_cast<double>(dP / 2.0f)); });
    float s = 0;
    num::step([&] { s = dropPerFootSingle(dP, c.L, c.f); });
    num::step([&] { out.total = fchecked(c.oldTotal + out.newFlow); });
    float q = 0;
    num::step([&] { q = fchecked(out.total * 60.0f); });
    num::step([&] {
        out.diameter =
            gas::HighPressureDiameter(sg, q, s, pavg, gas::DivisionOrder::DropThenPressure);
    });

    const double total = out.total;
    sizeOnLadder(out, medVacuumLadder(), kVacuumVelocityLimit, [&](double id) {
        return num::checked(gas::GasVelocity(total, id) * kVacuumVelocityFactor);
    });
    if (out.stop == MedSizingOutcome::Stop::None) finishSection(out, in.sectionNumber);
}

} // namespace

bool isVacuum(Gas gas) {
    return gas == Gas::Vacuum || gas == Gas::Wagd;
}

bool isLitres(Gas gas) {
    return gas == Gas::Oxygen || gas == Gas::NitrousOxide;
}

const char* unitLabel(Gas gas) {
    if (gas == Gas::None) return "";
    return isLitres(gas) ? "LPM" : "SCFM";
}

float specificGravity(Gas gas) {
    switch (gas) {
    case Gas::Oxygen:
        return 1.1034f;
    case Gas::CompressedAir:
        return 1.0f;
    case Gas::Nitrogen:
        return 0.0965f;
    case Gas::NitrousOxide:
        return 1.586f;
    case Gas::CarbonDioxide:
        return 1.517f;
    case Gas::Vacuum:
    case Gas::Wagd:
        return 1.0f;
    case Gas::None:
        break;
    }
    return 0;
}

const char* tabulationName(Gas gas) {
    switch (gas) {
    case Gas::Vacuum:
        return "Vacuum";
    case Gas::Oxygen:
        return "Oxygen";
    case Gas::CompressedAir:
        return "Compressed Air";
    case Gas::Nitrogen:
        return "Nitrogen";
    case Gas::NitrousOxide:
        return "Nitrous Oxide";
    case Gas::CarbonDioxide:
        return "Carbon Dioxide";
    case Gas::Wagd:
        return "WAGD";
    case Gas::None:
        break;
    }
    return "";
}

gas::Ladder medPressureLadder() {
    return kPressureLadder;
}
gas::Ladder medVacuumLadder() {
    return kVacuumLadder;
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

MedSizingOutcome calculate(const MedSizingInput& in) {
    MedSizingOutcome out;
    float dP = 0;
    float preg = 0;
    num::step([&] { dP = num::readSingle(in.maxLoss); });
    num::step([&] { preg = num::readSingle(in.regulator); });
    if (isBlank(in.runLength) || isBlank(in.maxLoss) || isBlank(in.regulator)) {
        out.stop = MedSizingOutcome::Stop::MissingInput;
        out.message = kMsgMissingInput;
        return out;
    }
    if (dP > preg) {
        out.stop = MedSizingOutcome::Stop::ReversedPressures;
        out.message = kMsgReversePressures;
        return out;
    }
    if (isVacuum(in.gas))
        vacuumBranch(in, out);
    else
        pressureBranch(in, out);
    return out;
}

std::vector<std::string> headings() {
    return {"Section", "New Flow", "Tot.Flow", "Pipe Size", "% Loaded"};
}

MedTabulationStep tabulationStep(std::int16_t counter, float newFlow, float total,
                                 const std::string& sizeText, float percent) {
    constexpr int kLastRow = 29;
    MedTabulationStep step;
    if (counter >= 0 && counter < kLastRow) {
        step.row = counter + 1;
        step.cells = {num::text(*step.row), num::textSingle(newFlow), num::textSingle(total),
                      sizeText, num::textSingle(percent)};
        step.counterText = num::text(counter + 1);
    } else if (counter == kLastRow) {
        step.full = true;
    }
    // A counter outside 0 to 29 (only a data file holds one) writes nothing and stays.
    return step;
}

OutletGroupSum addOutletGroup(std::string_view accumulator, std::string_view outlets,
                              std::string_view flowPerOutlet, std::string_view useFactor) {
    // An accumulator that is no number (only a data file leaves one) starts the sum afresh.
    double sum = 0;
    num::step([&] { sum = num::readBack(accumulator); });
    OutletGroupSum out;
    out.accumulatorText = std::string(accumulator);
    // A group whose count, flow or factor is no number adds nothing: the outlets counted so
    // far stay in the sum rather than being lost with the mistyped group.
    num::step([&] {
        const double product =
            num::checked(num::checked(num::readDouble(outlets) * num::readDouble(flowPerOutlet)) *
                         num::readDouble(useFactor));
        sum = num::checked(sum + product / 100);
        out.accumulatorText = num::text(sum);
    });
    out.totalText = num::text(num::truncateDecimals(sum, 2));
    return out;
}

} // namespace medgas
