/*
 * Holds the sizer's fifteen option factors in one fixed table and works out the tank size from the
 * seat count and four chosen factors. The table has four facility, four waste flow, two retention
 * and five storage options. GreaseTrapFactors hands the table out as it stands.
 */
#include "tools/sanitary/logic/grease_trap_sizing.h"

#include <array>
#include <cmath>

namespace grease {

namespace {
// The entries are grouped in FactorGroup order and run top to bottom within each group. An added
// option must also raise the 15.
constexpr std::array<GreaseTrapFactor, 15> kFactors = {{
    {FactorGroup::Facility, "OptFastFood", 1.33},
    {FactorGroup::Facility, "OptResturant", 1.0},
    {FactorGroup::Facility, "OptCasualDining", 0.67},
    {FactorGroup::Facility, "OptCafeteria", 0.5},
    {FactorGroup::WasteFlow, "OptWithDish", 6},
    {FactorGroup::WasteFlow, "OptNoDish", 5},
    {FactorGroup::WasteFlow, "OptSingleSerKItchen", 2},
    {FactorGroup::WasteFlow, "OptDisposOnly", 1},
    {FactorGroup::Retention, "OptComKItWaste", 2.5},
    {FactorGroup::Retention, "OptSingServ", 1.5},
    {FactorGroup::Storage, "Opt8Hours", 1.0},
    {FactorGroup::Storage, "OPt12Hours", 1.5},
    {FactorGroup::Storage, "OPt16Hours", 2.0},
    {FactorGroup::Storage, "Opt24Hours", 3.0},
    {FactorGroup::Storage, "OptSingServKitchen2", 1.5},
}};
} // namespace

// The span views a namespace-scope constant, so it stays valid for the whole run.
std::span<const GreaseTrapFactor> GreaseTrapFactors() {
    return kFactors;
}

double GreaseTrapVolume(double seats, double facility, double wasteFlow, double retention,
                        double storage) {
    // Each product is rounded to double in this order: 104 fast-food seats without a
    // dishwasher come to 1728.9999999999998, so 1728 gallons.
    double p = facility * seats;
    double v = ((wasteFlow * p) * retention) * storage;
    // std::floor cuts toward minus infinity, so a negative product such as -0.5 gives -1, not 0.
    return std::floor(v);
}

} // namespace grease
