#include "tools/water/logic/velocity_friction.h"

#include "logic/constants.h"
#include "logic/water_hydraulics.h"

#include <array>
#include <cmath>
#include <limits>

namespace velocity {

namespace {

constexpr std::array<std::string_view, 18> kLadder = {
    "1/4",   "3/8", "1/2",   "5/8", "3/4", "1", "1-1/4", "1-1/2", "2",
    "2-1/2", "3",   "3-1/2", "4",   "5",   "6", "8",     "10",    "12"};

// Narrowing to single precision overflows beyond the float range instead of becoming
// infinite.
std::optional<double> narrowed(double x) {
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<double>(static_cast<float>(x));
}

} // namespace

std::optional<Result> calculate(const Input& in) {
    const bool single = in.precision == Precision::Single;
    // A size the pipe is not made in counts as a bore of 0, which the loss then rejects.
    double d = 0;
    double q = in.flow;
    double c = in.cFactor;
    if (single) {
        auto nq = narrowed(q);
        auto nc = narrowed(c);
        if (!nq || !nc) return std::nullopt;
        q = *nq;
        c = *nc;
        if (auto s = hyd::pipeInsideDiameterSingle(in.pipeType, in.nominalSize)) d = *s;
    } else {
        if (auto v = hyd::pipeInsideDiameter(in.pipeType, in.nominalSize)) d = *v;
    }

    auto loss = hyd::hazenWilliamsLoss(q, c, d, hyd::kPsiCoefficient, hyd::kDiameterExponent);
    if (!loss) return std::nullopt;
    // Cut to three decimals of psi per 100 ft in one multiplication of the loss per foot.
    double t = 100000 * *loss;
    if (!std::isfinite(t)) return std::nullopt;
    Result r;
    r.friction = std::floor(t) / 1000;

    r.head = r.friction * tamsu::kFeetPerPsi;
    if (!std::isfinite(r.head)) return std::nullopt;

    auto v = hyd::pipeVelocity(q, d, hyd::kGpmPerCfsTruncated);
    if (!v) return std::nullopt;
    r.velocity = *v;

    if (single) {
        auto h = narrowed(r.head);
        auto vs = narrowed(r.velocity);
        if (!h || !vs) return std::nullopt;
        r.head = *h;
        r.velocity = *vs;
    }
    return r;
}

SizeStep stepSize(std::string_view size, bool up) {
    for (std::size_t i = 0; i < kLadder.size(); ++i) {
        if (kLadder[i] != size) continue;
        if (up) {
            if (i + 1 == kLadder.size()) return {std::string(size), true};
            return {std::string(kLadder[i + 1]), false};
        }
        if (i == 0) return {std::string(size), true};
        return {std::string(kLadder[i - 1]), false};
    }
    return {std::string(size), false};
}

} // namespace velocity
