// Complex return circuit: section heads, rates and the total, with the ways a section or the
// whole circuit fails.
#include "tools/hotwater/logic/return_circuit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using hwreturn::CircuitInput;
using hwreturn::CircuitTexts;

namespace {

CircuitTexts calculate(const CircuitInput& in) {
    return hwreturn::resultTexts(hwreturn::returnCircuit(in));
}

// Section 1: 100 ft, 2 gpm, 1/2 in.; section 2: 50 ft, 4 gpm, 3/4 in.
CircuitInput twoSections() {
    CircuitInput in;
    in.sections[0] = {"100", "2", "0.5"};
    in.sections[1] = {"50", "4", "0.75"};
    return in;
}

} // namespace

TEST(ReturnCircuit, InsideDiametersCompareAsNumbers) {
    struct Case {
        double nominal, inside;
    };
    for (const Case& c :
         {Case{0.5, 0.545}, Case{0.75, 0.785}, Case{1.0, 1.025}, Case{1.25, 1.265},
          Case{1.50, 1.505}, Case{2.0, 1.985}, Case{3, 3}, Case{0, 0}, Case{0.545, 0.545}})
        EXPECT_EQ(hwreturn::returnLineInsideDiameter(c.nominal), c.inside) << c.nominal;
}

TEST(ReturnCircuit, FreshWindowGivesEmptyHeadsAndTheValveTermAlone) {
    const CircuitTexts t = calculate(CircuitInput{});
    for (int i = 0; i < hwreturn::kSections; ++i) {
        EXPECT_EQ(t.heads[i], "") << i;
        EXPECT_EQ(t.rates[i], "0") << i;
    }
    EXPECT_EQ(t.total, "0");
}

TEST(ReturnCircuit, SectionsAndTotalByCase) {
    struct Case {
        const char* name;
        std::function<void(CircuitInput&)> change;
        std::string head1, rate1, head2, rate2, total;
    };
    const std::vector<Case> cases = {
        {"one section", [](CircuitInput& in) { in.sections[1] = {}; }, "11.61", "11.6", "", "0",
         "11.61"},
        // The rate is cut to one decimal: 7.08 shows as 7.
        {"two sections", [](CircuitInput&) {}, "11.61", "11.6", "3.54", "7", "15.15"},
        {"valve 5", [](CircuitInput& in) { in.valveLoss = "5"; }, "11.61", "11.6", "3.54", "7",
         "26.7"},
        {"valve 30", [](CircuitInput& in) { in.valveLoss = "30"; }, "11.61", "11.6", "3.54", "7",
         "84.45"},
        {"valve word", [](CircuitInput& in) { in.valveLoss = "five"; }, "11.61", "11.6", "3.54",
         "7", ""},
        {"size .5 and 2.0 typed", [](CircuitInput& in) { in.sections[0].size = ".5"; }, "11.61",
         "11.6", "3.54", "7", "15.15"},
        // 3 is no nominal size of the list: an inside diameter of 3 in.
        {"size 3", [](CircuitInput& in) { in.sections[0].size = "3"; }, "0", "0", "3.54", "7",
         "3.54"},
        {"size chosen, no length or flow",
         [](CircuitInput& in) {
             in.sections[0] = {"0", "0", "1.0"};
         },
         "0", "0", "3.54", "7", "3.54"},
        // The guard divides by 1 where the length is not a number.
        {"length blank", [](CircuitInput& in) { in.sections[0].length = ""; }, "", "0", "3.54", "7",
         "3.54"},
        {"negative flow", [](CircuitInput& in) { in.sections[0].flow = "-2"; }, "", "0", "3.54",
         "7", "3.54"},
        {"negative size", [](CircuitInput& in) { in.sections[0].size = "-1"; }, "", "0", "3.54",
         "7", "3.54"},
        {"size not a number", [](CircuitInput& in) { in.sections[0].size = "1/2"; }, "", "0",
         "3.54", "7", "3.54"},
        {"C 0",
         [](CircuitInput& in) {
             in.cFactor = "0";
             in.valveLoss = "5";
         },
         "", "0", "", "0", "11.55"},
        {"C word", [](CircuitInput& in) { in.cFactor = "high"; }, "", "0", "", "0", "0"},
        {"C negative", [](CircuitInput& in) { in.cFactor = "-140"; }, "", "0", "", "0", "0"},
        {"fittings word", [](CircuitInput& in) { in.fittings = "x"; }, "", "0", "", "0", "0"},
        {"no fittings", [](CircuitInput& in) { in.fittings = "0"; }, "7.74", "7.7", "2.36", "4.7",
         "10.1"},
        // A negative length gives a negative head, cut toward minus infinity.
        {"negative length", [](CircuitInput& in) { in.sections[0].length = "-100"; }, "-11.62",
         "11.6", "3.54", "7", "-8.08"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CircuitInput in = twoSections();
        c.change(in);
        const CircuitTexts t = calculate(in);
        EXPECT_EQ(t.heads[0], c.head1);
        EXPECT_EQ(t.rates[0], c.rate1);
        EXPECT_EQ(t.heads[1], c.head2);
        EXPECT_EQ(t.rates[1], c.rate2);
        EXPECT_EQ(t.total, c.total);
    }
}

TEST(ReturnCircuit, HeadsAddInSectionOrderUncut) {
    // Fourteen equal sections: the total is the running sum of the cut heads, not cut again.
    CircuitInput in;
    for (auto& s : in.sections)
        s = {"10", "1", "0.5"};
    const CircuitTexts t = calculate(in);
    for (int i = 0; i < hwreturn::kSections; ++i) {
        EXPECT_EQ(t.heads[i], "0.32");
        EXPECT_EQ(t.rates[i], "3.2");
    }
    EXPECT_EQ(t.total, "4.48");
}
