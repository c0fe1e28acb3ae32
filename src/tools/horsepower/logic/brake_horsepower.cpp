#include "tools/horsepower/logic/brake_horsepower.h"

#include "logic/constants.h"
#include "logic/number_text.h"

namespace shell {

std::optional<std::string> brakeHorsepower(const BrakeHorsepowerInput& in) {
    // All working values are single precision and start at zero.
    float q = 0, h = 0, sg = 0, e = 0, p = 0;
    num::step([&] { q = num::readSingle(in.flow); });
    num::step([&] { h = num::readSingle(in.head); });
    num::step([&] { sg = num::readSingle(in.gravity); });
    num::step([&] { e = num::readSingle(in.efficiency); });
    // The pressure is read in double and only then narrowed.
    num::step([&] { p = num::single(num::readDouble(in.pressure) * 1); });
    if (h == 0) num::step([&] { h = num::single(static_cast<double>(p) * tamsu::kFeetPerPsi); });

    std::optional<std::string> result;
    num::step([&] {
        double x = static_cast<double>(q) * static_cast<double>(h);
        x = x * static_cast<double>(sg);
        x = x / tamsu::kHorsepowerDivisor;
        x = num::divide(x, static_cast<double>(e));
        result = num::textSingle(num::single(num::truncateDecimals(x, 2)));
    });
    return result;
}

} // namespace shell
