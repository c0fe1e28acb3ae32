#include "tools/demand/logic/fixture_transfers.h"

namespace fixture {

namespace {

constexpr BoxCopy kHeater[] = {
    {"Text3_46", "Text1"},                            // Lavatory - Private -> Private Lavs
    {"TEXT2_18", "TEXT2_0"},                          // Lavatory - Public -> Public Lavs
    {"TEXT2_17", "Text3"},                            // Single Faucet Sink -> Sinks
    {"TEXT2_58", "Text4"},                            // Combo Fixtures -> Combo Lavs
    {"Text3_50", "Text5"},                            // Residential Washer -> Cloths Washer
    {"TEXT2_42", "Text6"},                            // Bath Tubs -> Bathtubs
    {"TEXT2_21", "Text7"},                            // Mop Receptor -> Mop Receptors
    {"Text3_43", "Text8"},                            // Service Sink -> Service Sinks
    {"TEXT2_14", "Text17"},                           // Hydrotherapy Tubs -> Whirlpools
    {"TEXT2_12", "Text9"},                            // Res. Dishwasher -> Res. Dishwash
    {"TEXT2_15", "Text10"},                           // Scrub Sink (ea. Station) -> Scrub Sinks
    {"TEXT2_27", "Text11_0"},                         // Private Showers -> Private Shwrs
    {"TEXT2_16", "Text12_0"},                         // Public Showers -> Public Shwrs
    {"Text7", "Text13_1"},                            // user row L1: name, quantity
    {"TEXT2_67", "Text11_1"}, {"Text18", "Text14_1"}, // user row L2
    {"Text15", "Text12_1"},   {"Text19", "Text13_2"}, // user row L3
    {"Text16", "Text11_2"},   {"Text20", "Text14_2"}, // user row L4
    {"Text17", "Text12_2"},   {"Text4", "Text22"},    // Date:
    {"Text6", "Text24"},                              // Project Number:
    {"Text5", "Text23"},                              // Project Name:
    {"Text39", "Text34"},                             // Bathroom Groups -> Bathroom Grp.
};

constexpr BoxCopy kKitchen[] = {
    {"TEXT2_24", "Text1"},                            // Pre-Rinse Unit -> Pre-Rinse Hose
    {"Text3_39", "Text4"},                            // Dish Soak Sink -> Dish Soak Sinks
    {"Text3_47", "Text5"},                            // Pot/Pan Sink -> Pot/Pan Sinks
    {"TEXT2_56", "Text6"},                            // Vegetable Sink -> Vegetable Sinks
    {"Text3_40", "Text8"},                            // Kettle Faucet -> Soup Kettles
    {"Text3_28", "Text17"},                           // Can Wash -> Can Washers
    {"TEXT2_29", "Text9"},                            // Glassware Washer -> Glassware Wash.
    {"Text3_41", "Text10"},                           // Pot/Pan Washer -> Pot/Pan Wash.
    {"Text3_38", "Text11_0"},                         // Silver Washer -> Silver Wash.
    {"TEXT2_70", "Text11_1"},                         // user row R1: quantity, name
    {"Text8", "Text13_1"},    {"Text27", "Text12_1"}, // user row R2
    {"Text30", "Text14_1"},   {"Text28", "Text11_2"}, // user row R3
    {"Text31", "Text13_2"},   {"Text29", "Text12_2"}, // user row R4
    {"Text32", "Text14_2"},   {"Text4", "Text20"},    // Date:
    {"Text6", "Text22"},                              // Project Number:
    {"Text5", "Text21"},                              // Project Name:
};

static_assert(std::size(kHeater) == 25 && std::size(kKitchen) == 20);

} // namespace

std::span<const BoxCopy> heaterCountCopies() {
    return kHeater;
}

std::span<const BoxCopy> kitchenCountCopies() {
    return kKitchen;
}

} // namespace fixture
