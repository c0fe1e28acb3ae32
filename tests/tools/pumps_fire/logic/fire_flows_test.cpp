// In-rack sprinkler flow, standpipe friction loss and the hydrant flow test.
#include "tools/pumps_fire/logic/hydrant_flow.h"
#include "tools/pumps_fire/logic/in_rack.h"
#include "tools/pumps_fire/logic/standpipe_friction.h"

#include "logic/number_text.h"

#include <gtest/gtest.h>

TEST(InRack, TotalFlowAndItsCut) {
    struct Case {
        const char *pressure, *heads, *overflow, *k;
        double shown;
    };
    for (const Case& c : {Case{"25", "4", "20", "5.4", 129.6}, Case{"25", "4", "0", "5.4", 108},
                          Case{"25", "4", "30", "5.4", 140.4}, Case{"7", "2", "20", "5.6", 35.5},
                          // Taken as typed: a fraction of a head, a negative overflow.
                          Case{"25", "2.5", "-10", "5.6", 63}, Case{"0", "4", "20", "5.4", 0}}) {
        const auto total = inrack::totalFlow({c.pressure, c.heads, c.overflow, c.k});
        ASSERT_TRUE(total) << c.pressure;
        EXPECT_EQ(*inrack::shownTotal(*total), c.shown) << c.pressure << " " << c.k;
    }
    EXPECT_NEAR(*inrack::totalFlow({"7", "2", "20", "5.6"}), 35.5588, 1e-4);
    // Not a number, or no square root: nothing.
    for (const inrack::Inputs& in :
         {inrack::Inputs{"", "4", "20", "5.4"}, inrack::Inputs{"25", " ", "20", "5.4"},
          inrack::Inputs{"-25", "4", "20", "5.4"}, inrack::Inputs{"25", "4", "x", "5.4"},
          inrack::Inputs{"25", "4", "20", "1" + std::string(308, '0')}})
        EXPECT_FALSE(inrack::totalFlow(in)) << in.pressure << "|" << in.heads;
}

namespace {
standpipe::Inputs sections(std::initializer_list<standpipe::Section> given,
                           const char* fittings = "50", const char* c = "120") {
    standpipe::Inputs in;
    in.fittings = fittings;
    in.cValue = c;
    for (auto& s : in.sections)
        s = {" ", " ", " "};
    int k = 0;
    for (const auto& s : given)
        in.sections[k++] = s;
    return in;
}
} // namespace

TEST(Standpipe, SectionLossesTotalAndTheDiameterExponent) {
    struct Case {
        standpipe::Section s;
        const char *fittings, *c;
        const char* shown;
    };
    for (const Case& c : {
             Case{{"500", "100", "4"}, "50", "120", "11.267"}, // 4.87 would give about 11.11
             Case{{"500", "100", "4"}, "0", "120", "7.511"},
             Case{{"500", "100", "6"}, "50", "120", "1.57"},
             Case{{"250", "100", "4"}, "50", "120", "3.125"},
             Case{{"500", "100", "4"}, "25", "120", "9.389"},
             // Negative length: a negative loss cut toward minus infinity.
             Case{{"500", "-100", "4"}, "50", "120", "-11.268"},
             Case{{"0", "100", "4"}, "50", "120", "0"},
             // Skipped: blank length or diameter, diameter 0, negative diameter or flow, C 0,
             // an empty setting.
             Case{{"500", " ", "4"}, "50", "120", "0"},
             Case{{"500", "100", ""}, "50", "120", "0"},
             Case{{"500", "100", "0"}, "50", "120", "0"},
             Case{{"0", "100", "0"}, "50", "120", "0"},
             Case{{"500", "100", "-4"}, "50", "120", "0"},
             Case{{"-500", "100", "4"}, "50", "120", "0"},
             Case{{"500", "100", "4"}, "50", "0", "0"},
             Case{{"500", "100", "4"}, "", "120", "0"},
             Case{{"500", "100", "4"}, "50", "", "0"},
         }) {
        const standpipe::Results r = standpipe::frictionLoss(sections({c.s}, c.fittings, c.c));
        EXPECT_EQ(num::text(r.losses[0]), c.shown)
            << c.s.flow << " " << c.s.length << " " << c.s.diameter << " " << c.fittings;
        EXPECT_EQ(num::text(r.total), c.shown);
    }
    // The total adds the cut losses in section order, with no further cut; a skipped section
    // in between adds nothing.
    const standpipe::Results two =
        standpipe::frictionLoss(sections({{"500", "100", "4"}, {"", "", ""}, {"250", "100", "4"}}));
    EXPECT_EQ(num::text(two.losses[2]), "3.125");
    EXPECT_EQ(num::text(two.total), "14.392");
    const standpipe::Results twelve = standpipe::frictionLoss(sections({{"500", "100", "4"},
                                                                        {"500", "100", "4"},
                                                                        {"500", "100", "4"},
                                                                        {"500", "100", "4"},
                                                                        {"500", "100", "4"},
                                                                        {"500", "100", "4"},
                                                                        {"500", "100", "4"},
                                                                        {"500", "100", "4"},
                                                                        {"500", "100", "4"},
                                                                        {"500", "100", "4"},
                                                                        {"500", "100", "4"},
                                                                        {"250", "-100", "4"}}));
    EXPECT_EQ(num::text(twelve.losses[11]), "-3.126");
    EXPECT_EQ(num::text(twelve.total), "120.811");
}

TEST(HydrantFlow, FlowTestExtrapolation) {
    struct Case {
        hydrant::TestInputs in;
        double flow, pressure;
    };
    for (const Case& c : {
             Case{{"80", "60", "1000", "20", "1500"}, 1810.8, 37.6},
             Case{{"60", "40", "800", "20", "1200"}, 1163.5, 17.6},
             // Back to the test point.
             Case{{"80", "60", "1000", "60", "1000"}, 1000, 60},
             // Equal pressures: no flow at the minimum, the static pressure for any flow.
             Case{{"80", "80", "1000", "20", "1500"}, 0, 80},
             // A blank requirement makes only its own result 0.
             Case{{"80", "60", "1000", "20", " "}, 1810.8, 0},
             Case{{"80", "60", "1000", "", "1500"}, 0, 37.6},
             // A quotient below zero under the power; a test flow of 0.
             Case{{"80", "60", "1000", "90", "-1500"}, 0, 0},
             Case{{"80", "60", "0", "20", "1500"}, 0, 0},
             // Past the curve: a negative pressure (-72.66...) cut toward minus infinity.
             Case{{"80", "60", "1000", "20", "3000"}, 1810.8, -72.7},
         }) {
        const hydrant::TestResults r = hydrant::flowTest(c.in);
        ASSERT_TRUE(r.flowAtMinimumPressure && r.pressureAtMinimumFlow);
        EXPECT_EQ(*r.flowAtMinimumPressure, c.flow)
            << c.in.minimumPressure << " " << c.in.minimumFlow;
        EXPECT_EQ(*r.pressureAtMinimumFlow, c.pressure) << c.in.minimumFlow;
    }
}

TEST(HydrantFlow, PitotFlowByExactButtSize) {
    struct Case {
        const char *pitot, *butt, *c;
        double flow;
    };
    for (const Case& c :
         {Case{"10", "2-3/8", "0.9", 461.1}, Case{"10", "2-1/2", "0.9", 511},
          Case{"10", "2-5/8", "0.9", 563.3}, Case{"10", "4", "0.9", 1308.1},
          Case{"10", "4-1/2", "0.9", 1655.6},
          // Only the five texts exactly: anything else is a diameter of 0.
          Case{"10", "2.5", "0.9", 0}, Case{"10", " 4", "0.9", 0}, Case{"10", "4-1/2 ", "0.9", 0},
          // Blank, negative or unreadable inputs.
          Case{" ", "4", "0.9", 0}, Case{"-10", "4", "0.9", 0}, Case{"10", "4", "", 0}})
        EXPECT_EQ(hydrant::pitotFlow(c.pitot, c.butt, c.c), c.flow) << c.pitot << "|" << c.butt;
}
