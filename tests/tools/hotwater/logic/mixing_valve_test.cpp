// Mixing valve flows: the lever rule, truncation toward minus infinity and skipped steps.
#include "tools/hotwater/logic/mixing_valve.h"

#include "logic/number_text.h"

#include <gtest/gtest.h>

TEST(MixingValveFlows, SplitsTheFlowAndCutsEachPartToTwoDecimals) {
    struct Case {
        mixing::ValveInput in;
        const char* cold;
        const char* hot;
    };
    const std::string huge = "1" + std::string(307, '0');
    const Case cases[] = {
        {{"40", "140", "105", "10"}, "3.5", "6.5"},
        // 0.35 x 7 is 2.4499999999999997 in double: 2.44, and the parts miss 7.
        {{"40", "140", "105", "7"}, "2.44", "4.55"},
        // A mixed temperature above the hot one: -0.30000000000000004 goes down to -0.31.
        {{"40", "140", "150", "3"}, "-0.31", "3.3"},
        {{"40", "140", "150", "10"}, "-1", "11"},
        // Equal hot and cold, a blank or missing flow, a text that is no number: both 0.
        {{"60", "60", "105", "10"}, "0", "0"},
        {{"40", "140", "105", " "}, "0", "0"},
        {{"40", "140", "105", ""}, "0", "0"},
        {{"forty", "140", "105", "10"}, "0", "0"},
        // Softener bypass: raw hardness 10 or 12, softened 0, wanted 5, total 10.
        {{"10", "0", "5", "10"}, "5", "5"},
        {{"12", "0", "5", "10"}, "4.16", "5.83"},
        // A flow so large that cutting it overflows keeps the uncut flow.
        {{"40", "140", "105", huge}, "3.5E+306", "6.5E+306"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.cold + "/" + c.in.hot + "/" + c.in.mixed + "/" + c.in.flow.substr(0, 8));
        const mixing::ValveFlows f = mixing::mixingValveFlows(c.in);
        EXPECT_EQ(num::text(f.cold), c.cold);
        EXPECT_EQ(num::text(f.hot), c.hot);
    }
}
