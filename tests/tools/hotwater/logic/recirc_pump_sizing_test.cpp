// Recirculating pump sizing: the worked example and how each kind of bad input ends up in the
// eight result boxes.
#include "tools/hotwater/logic/recirc_pump_sizing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using recirc::RecircInput;
using recirc::RecircTexts;

namespace {

// 100 ft of 1/2 in. and 50 ft of 1 in., insulation "1", 70 F air, 120 F water, 5 F drop,
// 100 ft of 1/2 in. return, 50 % fittings, C 140, no mixing valve, 1 gpm selected.
RecircInput example() {
    RecircInput in;
    in.supplyLengths[0] = "100";
    in.supplyLengths[2] = "50";
    in.returnLength = "100";
    in.selectedFlow = "1";
    return in;
}

const char* const kKeep = "<keep>";

std::vector<std::string> boxes(const RecircTexts& t) {
    std::vector<std::string> out;
    for (const auto* v :
         {&t.heatLoss, &t.minimumFlow, &t.minimumHead, &t.minimumVelocity, &t.minimumFrictionRate,
          &t.selectedHead, &t.selectedVelocity, &t.selectedFrictionRate})
        out.push_back(*v ? **v : kKeep);
    return out;
}

struct Case {
    const char* name;
    std::function<void(RecircInput&)> change;
    // lblS(3), lblT(4), lblT(5), Text10, Text11 | Text7, Text12, Text13
    std::vector<std::string> expected;
};

} // namespace

TEST(RecircPumpSizing, ResultBoxesByCase) {
    const std::vector<Case> cases = {
        {"worked example",
         [](RecircInput&) {},
         {"995.5", "0.39", "0.58", "0.53", "0.58", "3.22", "1.37", "3.22"}},
        // The valve adds 5 x 2.31 ft to each head but not to the friction rates.
        {"valve 5",
         [](RecircInput& in) { in.valveLoss = "5"; },
         {"995.5", "0.39", "12.13", "0.53", "0.58", "14.77", "1.37", "3.22"}},
        {"fresh window",
         [](RecircInput& in) { in = RecircInput{}; },
         {"0", "0", "0", "0", "", "0", "0", "0"}},
        // Rows are matched by their exact text.
        {"insulation 1.0",
         [](RecircInput& in) { in.insulation = "1.0"; },
         {"0", "0", "0", "0", "0", "3.22", "1.37", "3.22"}},
        {"insulation blank-1",
         [](RecircInput& in) { in.insulation = " 1"; },
         {"0", "0", "0", "0", "0", "3.22", "1.37", "3.22"}},
        {"insulation 0",
         [](RecircInput& in) { in.insulation = "0"; },
         {"5625", "2.25", "14.44", "3.09", "14.44", "3.22", "1.37", "3.22"}},
        // A size outside the list is the inside diameter itself; a fraction is no number.
        {"return 2.5",
         [](RecircInput& in) { in.returnSize = "2.5"; },
         {"995.5", "0.39", "0", "0.02", "0", "0", "0.06", "0"}},
        {"return 3/4",
         [](RecircInput& in) { in.returnSize = "3/4"; },
         {"995.5", "0.39", "0", "", "0", "0", "", "0"}},
        {"return 1.0",
         [](RecircInput& in) { in.returnSize = "1.0"; },
         {"995.5", "0.39", "0.02", "0.15", "0.02", "0.14", "0.38", "0.14"}},
        // Negative heat loss and flow are cut toward minus infinity; the head has no power of a
        // negative flow.
        {"ambient above hot",
         [](RecircInput& in) { in.ambient = "130"; },
         {"-199.2", "-0.08", "0", "-0.12", "0", "3.22", "1.37", "3.22"}},
        {"selected abc",
         [](RecircInput& in) { in.selectedFlow = "abc"; },
         {"995.5", "0.39", "0.58", "0.53", "0.58", "0", "0", "0"}},
        {"selected 0.0",
         [](RecircInput& in) { in.selectedFlow = "0.0"; },
         {"995.5", "0.39", "0.58", "0.53", "0.58", "0", "0", "0"}},
        // No flow: the head is the mixing valve's alone.
        {"drop 0",
         [](RecircInput& in) {
             in.allowableDrop = "0";
             in.valveLoss = "5";
         },
         {"995.5", "0", "11.55", "0", "0", "14.77", "1.37", "3.22"}},
        {"return length blank",
         [](RecircInput& in) { in.returnLength = " "; },
         {"995.5", "0.39", "0", "0.53", "", "0", "1.37", ""}},
        // A failed head leaves -Pv / Lr in the rates.
        {"C 0 with valve",
         [](RecircInput& in) {
             in.cValue = "0";
             in.valveLoss = "5";
         },
         {"995.5", "0.39", "0", "0.53", "-11.55", "0", "1.37", "-11.55"}},
        {"valve abc",
         [](RecircInput& in) { in.valveLoss = "abc"; },
         {"995.5", "0.39", "0", "0.53", "0", "0", "1.37", "0"}},
        {"negative selected",
         [](RecircInput& in) { in.selectedFlow = "-1"; },
         {"995.5", "0.39", "0.58", "0.53", "0.58", "0", "-1.38", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecircInput in = example();
        c.change(in);
        EXPECT_EQ(boxes(recirc::recircPumpSizing(in)), c.expected);
    }
}

TEST(RecircPumpSizing, VelocityUsesTheShownFlowAndHeadTheComputedOne) {
    // 0.398 gpm shows as 0.39; the velocity of 0.39 gpm differs from that of 0.398.
    RecircInput in = example();
    in.selectedFlow = "0.39";
    const RecircTexts t = recirc::recircPumpSizing(in);
    EXPECT_EQ(*t.minimumVelocity, *t.selectedVelocity);
    EXPECT_EQ(*t.minimumHead, "0.58");
    EXPECT_EQ(*t.selectedHead, "0.56");
}

TEST(RecircPumpSizing, OverflowingCutsKeepTheirBoxes) {
    // A flow near the top of the double range cannot be cut to hundredths: its box keeps its
    // text, and that old caption is read back for the velocity.
    RecircInput in = example();
    in.supplyLengths = {"0", "0", "0", "0", "0", "0", "0", "0", "4" + std::string(306, '0')};
    in.ambient = "70";
    in.hotWater = "71";
    in.allowableDrop = "0.0001";
    in.minimumFlowCaption = "0.39";
    const RecircTexts t = recirc::recircPumpSizing(in);
    EXPECT_EQ(*t.heatLoss, "1.52857142857143E+306");
    EXPECT_FALSE(t.minimumFlow);
    EXPECT_EQ(*t.minimumVelocity, "0.53");
    EXPECT_EQ(*t.minimumHead, "0");

    // A caption in exponent form reads back as its number.
    in.minimumFlowCaption = "3.9E-01";
    EXPECT_EQ(*recirc::recircPumpSizing(in).minimumVelocity, "0.53");
}

TEST(RecircPumpSizing, HeatLossTableRows) {
    ASSERT_TRUE(recirc::heatLossPerFoot("SC-1"));
    const auto sc1 = *recirc::heatLossPerFoot("SC-1");
    const auto one = *recirc::heatLossPerFoot("1");
    const auto oneHalf = *recirc::heatLossPerFoot("1-1/2");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sc1[i], one[i]) << i;
    for (int i = 5; i < 9; ++i)
        EXPECT_EQ(sc1[i], oneHalf[i]) << i;
    const auto half = *recirc::heatLossPerFoot("1/2");
    EXPECT_EQ(half[3], 20);
    EXPECT_EQ(half[4], 18);
    EXPECT_FALSE(recirc::heatLossPerFoot("sc-1"));
    EXPECT_FALSE(recirc::heatLossPerFoot(""));
}
