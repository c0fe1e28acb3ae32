#include "tools/storm/logic/roof_drainage.h"

#include "logic/number_text.h"
#include "tools/storm/logic/storm_sizing.h"

#include <cmath>

namespace roof {

namespace {

using storm::kRoofPrecision;

std::string textOf(const std::optional<double>& v) {
    return v ? num::text(*v) : std::string();
}

std::string textOf(const std::optional<float>& v) {
    return v ? num::textSingle(*v) : std::string();
}

template <class T> double orZero(const std::optional<T>& v) {
    return v ? static_cast<double>(*v) : 0.0;
}

} // namespace

const std::array<const char*, kGridCols>& headings() {
    static const std::array<const char*, kGridCols> h = {
        "Section",    "SLOPE (%)",    "Flow(CFS)",   "Total(CFS)",
        "Area(S.F.)", "Total (S.F.)", "Size (Inch)", "% Loaded"};
    return h;
}

double totalGpm(double intensity, float runningArea) {
    const float perHour = num::single(num::divide(runningArea, 24));
    const double gpm = num::checked((intensity / 4) * static_cast<double>(perHour));
    num::checked(gpm * 100);
    return num::truncateDecimals(gpm, 2);
}

SectionOutput calculateSection(const SectionInput& in) {
    SectionOutput out;

    // At the start of a press the added area, the previous running area and the total flow
    // are 0; every other value is unset until its step completes.
    float a = 0;
    float previous = 0;
    float q = 0; // total flow
    std::optional<double> sectionFlow;
    std::optional<float> area;
    std::optional<double> s;
    std::optional<double> d;
    std::optional<double> ratio;
    std::optional<double> percent;
    std::optional<double> gpm;

    num::step([&] { a = num::readSingle(in.addedArea); });
    num::step([&] { previous = num::readBackSingle(in.runningArea); });
    num::step([&] {
        sectionFlow = storm::StormFlowCut(a, num::readDouble(in.rainfall), kRoofPrecision);
    });
    num::step([&] { area = num::single(static_cast<double>(previous) + static_cast<double>(a)); });
    num::step([&] {
        q = num::single(
            storm::StormFlowCut(orZero(area), num::readDouble(in.rainfall), kRoofPrecision));
    });
    num::step([&] { s = storm::SlopeFraction(num::readDouble(in.slope), kRoofPrecision); });
    num::step([&] {
        d = storm::ManningDiameter(q, num::readDouble(in.roughness), orZero(s), kRoofPrecision);
    });

    // Size selection, then the limit test before anything is written.
    const auto rung = storm::SelectLadderRung(orZero(d), storm::Precision::Double);
    if (!rung) {
        out.overLimit = true;
        return out;
    }
    const storm::LadderRung& size = storm::StormPipeLadder()[*rung];

    num::step([&] {
        ratio =
            storm::LoadRatio(q, storm::ManningCapacity(size.insideDiameter,
                                                       num::readDouble(in.roughness), orZero(s)));
    });
    num::step([&] { percent = storm::PercentLoaded(orZero(ratio)); });
    num::step([&] { gpm = totalGpm(num::readDouble(in.rainfall), area ? *area : 0.0f); });

    // The counter is read as text and made a number where it is used; a counter that is
    // no number leaves the section number and itself as they are and logs nothing.
    std::optional<double> counter;
    num::step([&] { counter = num::readBack(in.counter); });
    std::optional<double> next;
    if (counter) num::step([&] { next = num::checked(*counter + 1); });

    out.percent = textOf(percent);
    if (next) out.sectionNumber = num::text(*next);
    out.totalFlow = num::textSingle(q);
    out.gpm = textOf(gpm);
    out.size = num::text(size.size);
    out.totalArea = textOf(area);

    if (counter) {
        const double c = *counter;
        out.warn = c == kWarnCounter;
        // Only a whole counter names a data row: a counter restored from a file of another
        // kind ("2.5") must not land between rows or over rows already written.
        if (c >= 0 && c <= kWarnCounter && c == std::floor(c)) {
            const int r = static_cast<int>(c) + 1;
            out.row = r;
            out.cells = {num::text(r),       in.slope,     textOf(sectionFlow),  num::textSingle(q),
                         num::textSingle(a), textOf(area), num::text(size.size), textOf(percent)};
        }
        out.full = c == kFullCounter;
    }
    if (next) out.counter = num::text(*next);
    return out;
}

} // namespace roof
