#pragma once
// Minimum grease trap tank size of a food-service facility: the seat count times the factors
// of the facility type, the waste flow rate, the retention time and the storage.

#include <span>
#include <string_view>

namespace grease {

// The four option groups of the sizer, in the order they are read.
enum class FactorGroup { Facility, WasteFlow, Retention, Storage };

struct GreaseTrapFactor {
    FactorGroup group;
    std::string_view option; // the option button that stands for it
    double factor;
};

// Every option with its factor, group by group, each group top to bottom. A group with no
// chosen option stands for 0.
std::span<const GreaseTrapFactor> GreaseTrapFactors();

// Tank size in whole gallons: P = F x N, then ((W x P) x R) x S in double, cut toward minus
// infinity. Not finite when the product overflows.
double GreaseTrapVolume(double seats, double facility, double wasteFlow, double retention,
                        double storage);

} // namespace grease
