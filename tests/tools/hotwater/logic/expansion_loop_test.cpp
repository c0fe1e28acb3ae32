// Expansion loop sizing: growth, warning and loop dimensions, with the skipped steps.
#include "tools/hotwater/logic/expansion_loop.h"

#include "logic/number_text.h"

#include <gtest/gtest.h>

namespace {
std::string expansionText(const loop::LoopResult& r) {
    return r.expansion ? num::text(*r.expansion) : std::string("(unset)");
}
} // namespace

TEST(ExpansionLoop, WorkedCases) {
    struct Case {
        loop::LoopInput in;
        const char* expansion;
        bool warning;
        double longest;
        const char* developed;
        const char* leg;
        const char* width;
    };
    const Case cases[] = {
        {{"100", "80", "Copper", "1"}, "0.94", false, 159, "7.1", "2.8", "1.4"},
        {{"200", "80", "Copper", "1"}, "1.881", true, 159, "10.1", "4", "2"},
        // (75 x 100) x 0.0000098 x 12 x 1000 is 881.99999... in double: 0.881.
        {{"75", "100", "Copper", "1"}, "0.881", false, 127, "6.9", "2.7", "1.3"},
        {{"150", "100", "Copper", "2"}, "1.763", true, 127, "13.8", "5.5", "2.7"},
        {{"100", "80", "PVC I", "2"}, "2.88", true, 52, "41.5", "16.6", "8.3"},
        // Exactly 1-1/2 inches after the cut: no warning.
        {{"159.5", "80", "Copper", "1"}, "1.5", false, 159, "9", "3.6", "1.8"},
        // 6.72 in decimal, 6.7199999... in double.
        {{"100", "160", "CPVC", ".5"}, "6.719", true, 22, "22.3", "8.9", "4.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.length + " ft " + c.in.tempRise + " F " + c.in.material + " " +
                     c.in.size);
        const loop::LoopResult r = loop::expansionLoop(c.in);
        EXPECT_EQ(expansionText(r), c.expansion);
        EXPECT_EQ(r.warning, c.warning);
        EXPECT_EQ(r.longestSection, c.longest);
        EXPECT_EQ(num::text(r.developedLength), c.developed);
        EXPECT_EQ(num::text(r.legLength), c.leg);
        EXPECT_EQ(num::text(r.width), c.width);
    }
}

TEST(ExpansionLoop, FailedStepsLeaveZeroOrNothing) {
    struct Case {
        loop::LoopInput in;
        const char* expansion;
        const char* developed;
    };
    const Case cases[] = {
        // No length (the initial single space): no expansion, loop of 0.
        {{" ", "80", "Copper", "1"}, "(unset)", "0"},
        {{"100", "hot", "Copper", "1"}, "(unset)", "0"},
        // A material typed in lower case matches no name.
        {{"100", "80", "copper", "1"}, "0", "0"},
        {{"100", "80", "Copper ", "1"}, "0", "0"},
        // A size that is no number, or a negative product: the expansion stands alone.
        {{"100", "80", "Copper", "one"}, "0.94", "0"},
        {{"-100", "80", "Copper", "1"}, "-0.941", "0"},
        {{"100", "80", "Copper", "-1"}, "0.94", "0"},
        // No temperature rise: no expansion to warn about, no longest section.
        {{"100", "0", "Copper", "1"}, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.in.length + "' '" + c.in.tempRise + "' '" + c.in.material + "' '" +
                     c.in.size + "'");
        const loop::LoopResult r = loop::expansionLoop(c.in);
        EXPECT_EQ(expansionText(r), c.expansion);
        EXPECT_FALSE(r.warning);
        EXPECT_EQ(num::text(r.developedLength), c.developed);
        EXPECT_EQ(num::text(r.legLength), "0");
        EXPECT_EQ(num::text(r.width), "0");
    }
}

TEST(ExpansionLoop, WarningTextAndMaterials) {
    EXPECT_EQ(loop::warningText(159),
              "Expansion exceeds recommended 1-1/2 inches maximum. Recommend reducing maximum "
              "length of section to 159 feet.");
    EXPECT_EQ(loop::warningText(-3), "Expansion exceeds recommended 1-1/2 inches maximum. "
                                     "Recommend reducing maximum length of section to-3 feet.");
    ASSERT_EQ(loop::pipeMaterials().size(), 9u);
    EXPECT_EQ(loop::pipeMaterials()[5].name, "PVC II");
    EXPECT_EQ(loop::pipeMaterials()[5].loopConstant, 22.8);
}
