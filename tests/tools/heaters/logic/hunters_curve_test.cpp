/*
 * Runs huntersLookup over a table of building class, fixture units, expected flow and over-limit
 * flag, then checks a single-precision value parsed from text at the top edge and how a
 * half-gallon flow prints.
 */
#include "tools/heaters/logic/hunters_curve.h"

#include "logic/number_text.h"

#include <gtest/gtest.h>

using namespace heater;

TEST(HuntersCurve, StepsOfTheThreeClasses) {
    constexpr auto R = BuildingClass::Restaurants;
    constexpr auto H = BuildingClass::HospitalsAndResidences;
    constexpr auto O = BuildingClass::OfficesAndSchools;
    struct Case {
        BuildingClass c;
        float units;
        float gpm;
        bool over;
    };
    // The cases sit at step edges: each class at 10 and 10.5 units, hospitals from 3000 to 3201
    // where overLimit first turns true, and zero or negative units, which give 0 except offices' 5
    // at 0.5.
    for (const Case& t : {
             Case{R, 0, 0, false},       Case{H, -5, 0, false},     Case{O, 0.5f, 5, false},
             Case{R, 10, 20, false},     Case{H, 10, 10, false},    Case{O, 10, 5, false},
             Case{R, 10.5f, 22, false},  Case{H, 10.5f, 12, false}, Case{O, 10.5f, 7, false},
             Case{H, 3000, 227, false},  Case{H, 3100, 232, false}, Case{H, 3200, 232, false},
             Case{H, 3201, 232, true},   Case{R, 3201, 440, true},  Case{O, 5000, 110, true},
             Case{O, 301, 29.5f, false}, Case{O, 240, 28, false},   Case{O, 260, 28, false},
             Case{O, 188, 24, false},    Case{R, 900, 180, false},  Case{R, 1000, 180, false},
             Case{R, 1001, 202, false},  Case{R, 263, 100, false},  Case{R, 276, 104, false},
             Case{H, 262, 50, false},    Case{H, 263, 51, false},   Case{H, 2601, 202, false},
         }) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(t.c) << " " << t.units);
        const HuntersFlow f = huntersLookup(t.c, t.units);
        // Flows are compared for exact equality, so each expected gpm must be exactly the float
        // the lookup returns.
        EXPECT_EQ(f.gpm, t.gpm);
        EXPECT_EQ(f.overLimit, t.over);
    }
    // 3200.0001 is 3200 in single precision: within the limit.
    const auto typed = num::parseSingle("3200.0001");
    ASSERT_TRUE(typed);
    EXPECT_FALSE(huntersLookup(H, *typed).overLimit);
    EXPECT_EQ(num::textSingle(huntersLookup(O, 301).gpm), "29.5");
}
