#include "tools/demand/logic/water_softener.h"

#include "logic/number_text.h"

#include <cmath>
#include <variant>

namespace softener {

double totalGrainCapacity(double sourceHardness, const std::array<Demand, 4>& demands) {
    double sum = 0;
    for (const Demand& d : demands)
        sum = sum + d.gallonsPerDay * (sourceHardness - d.desiredHardness);
    return std::floor(sum) * kEfficiencyFactor;
}

double eachSoftenerCapacity(double totalGrains) {
    return std::floor(totalGrains / 2);
}

GrainResult grainCapacity(const GrainTexts& in) {
    // A working value holds either a number or, until a step gives it one, the text it was
    // taken from; a later step reads such a text as a number when it can.
    using Value = std::variant<double, std::string>;
    // Such a text is a result the tool wrote earlier, so its exponent form reads too.
    const auto number = [](const Value& v) {
        if (const double* d = std::get_if<double>(&v)) return *d;
        return num::readBack(std::get<std::string>(v));
    };
    const auto text = [](const Value& v) {
        if (const double* d = std::get_if<double>(&v)) return num::text(*d);
        return std::get<std::string>(v);
    };

    Value total = in.total;
    Value each = in.each;
    num::step([&] {
        const double h = num::readDouble(in.sourceHardness);
        std::array<Demand, 4> demands;
        for (std::size_t i = 0; i < demands.size(); ++i)
            demands[i] = {num::readDouble(in.gallonsPerDay[i]),
                          num::readDouble(in.desiredHardness[i])};
        total = num::checked(totalGrainCapacity(h, demands));
    });
    num::step([&] { each = number(total) / 2; });
    GrainResult out;
    out.total = text(total);
    out.each = in.each;
    num::step([&] { out.each = num::text(num::checked(std::floor(number(each)))); });
    return out;
}

} // namespace softener
