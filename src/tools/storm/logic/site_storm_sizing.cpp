#include "tools/storm/logic/site_storm_sizing.h"

#include "logic/constants.h"
#include "logic/number_text.h"
#include "tools/storm/logic/storm_sizing.h"

#include <cmath>

namespace storm {

namespace {

using tamsu::kGpmPerCfs;

// Total flow of a running area: the flow held as single, then times C, held as single.
float totalFlow(float area, float intensity, float coefficient) {
    const double flow = StormFlow(area, intensity, kSitePrecision);
    return num::single(flow * static_cast<double>(coefficient));
}

// The section counter as a whole number. A counter that is not one (only a file of another
// kind leaves such a text) numbers no section and places no row, so it can never land a row
// in the header or over a row already written.
std::optional<long long> wholeCounter(const std::string& text) {
    std::optional<double> v;
    num::step([&] { v = num::readBack(text); });
    if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e9) return std::nullopt;
    return static_cast<long long>(*v);
}

} // namespace

std::vector<std::string> SiteHeadings() {
    return {"Section", "SLOPE (%)", "Flow(CFS)", "Total(CFS)", "Size(In.)", "% Loaded"};
}

SiteSectionResult SiteSection(const SiteSectionInput& in) {
    SiteSectionResult out;

    // Inputs, each as single; one that is no number stays 0.
    float i = 0, a = 0, c = 0, s = 0, n = 0;
    num::step([&] { i = num::readSingle(in.intensity); });
    num::step([&] { a = num::readSingle(in.area); });
    num::step([&] { c = num::readSingle(in.coefficient); });
    num::step([&] { s = num::readSingle(in.slope); });
    num::step([&] { n = num::readSingle(in.roughness); });

    // The section's own flow, without the runoff coefficient.
    float q = 0;
    num::step([&] { q = static_cast<float>(StormFlow(a, i, kSitePrecision)); });

    // The running area: a stored area that is no number counts as 0.
    float area = 0;
    num::step([&] {
        double before = 0;
        num::step([&] { before = num::readBack(in.runningArea); });
        area = num::single(before + static_cast<double>(a));
    });

    // The total flow, with the runoff coefficient now in force on the whole area.
    float total = 0;
    num::step([&] { total = totalFlow(area, i, c); });

    double slope = 0; // held as single by the setting
    num::step([&] { slope = SlopeFraction(s, kSitePrecision); });
    double d = 0; // held as single by the setting
    num::step([&] { d = ManningDiameter(total, n, slope, kSitePrecision); });

    // The size: the tests compare single with single (a diameter of 0 takes 2 in.).
    std::size_t rung = 0;
    bool onLadder = true;
    const bool sized = num::step([&] {
        const std::optional<std::size_t> found = SelectLadderRung(d, kSitePrecision.diameter);
        onLadder = found.has_value();
        rung = found.value_or(0);
    });
    if (sized && !onLadder) {
        out.beyondLadder = true;
        return out;
    }
    const LadderRung& chosen = StormPipeLadder()[rung];

    double ratio = 0;
    num::step([&] { ratio = LoadRatio(total, ManningCapacity(chosen.insideDiameter, n, slope)); });
    double percent = 0, rowPercent = 0;
    num::step([&] { percent = PercentLoaded(ratio, 2); });
    num::step([&] { rowPercent = PercentLoaded(ratio, 3); });

    const std::optional<long long> counter = wholeCounter(in.counter);

    out.percent = num::text(percent);
    if (counter) out.section = num::text(*counter + 1);
    // The box shows the total flow cut to two decimals, widened before the multiply.
    out.flow = num::textSingle(num::truncateDecimalsSingle(static_cast<double>(total), 2));
    double gpm = 0;
    num::step([&] { gpm = num::checked(num::readBack(out.flow) * kGpmPerCfs); });
    out.gpm = num::text(gpm);
    out.size = num::text(chosen.size);
    out.runningArea = num::textSingle(area);
    out.lastFlow = num::textSingle(total);

    if (counter) {
        if (*counter == kSiteLastRow - 1) out.outOfSpaces = true;
        if (*counter >= 0 && *counter <= kSiteLastRow - 1) {
            out.row = static_cast<int>(*counter + 1);
            out.cells = {num::text(*counter + 1), num::textSingle(s),     num::textSingle(q),
                         num::textSingle(total),  num::text(chosen.size), num::text(rowPercent)};
        }
        out.counter = num::text(*counter + 1);
    }
    return out;
}

std::optional<float> SiteRunningArea(const std::string& lastFlow, const std::string& intensity,
                                     const std::string& coefficient, const std::string& shownFlow,
                                     int flowWidth) {
    std::optional<float> result;
    num::step([&] {
        // The kept and the shown flow are the sizer's own texts, read back.
        const double kept = num::readBack(lastFlow);
        std::optional<double> shown;
        num::step([&] { shown = num::readBack(shownFlow); });
        if (shown && std::fabs(kept - *shown) >= 0.0101 + 1e-6 * std::fabs(kept)) num::fail();
        const float q = num::readBackSingle(lastFlow);
        const float i = num::readSingle(intensity);
        const float c = num::readSingle(coefficient);
        const double raw = num::checked(
            num::divide(num::divide(q, c), num::divide(i, kIntensityDivisor)) * kAreaDivisor);
        result = num::single(raw);

        // Whether an area gives the kept flow back, as the sizer works the flow out and the
        // record keeps its text.
        auto givesKeptFlow = [&](double area) {
            bool same = false;
            num::step([&] {
                std::string text = num::textSingle(totalFlow(num::single(area), i, c));
                if (static_cast<int>(text.size()) > flowWidth)
                    text.resize(static_cast<std::size_t>(flowWidth));
                same = num::readBack(text) == kept;
            });
            return same;
        };
        for (double scale : {1.0, 10.0, 100.0, 1000.0}) {
            const double round = std::nearbyint(raw * scale) / scale;
            if (givesKeptFlow(round)) {
                result = num::single(round);
                break;
            }
        }
        if (*result == 0) result = 0.0f; // no "-0" from a negative coefficient
    });
    return result;
}

} // namespace storm
