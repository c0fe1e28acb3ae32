/*
 * Checks the scupper logic on text inputs: ScupperCapacity gives a capacity only for the openings
 * it lists, and ScupperSizing uses that capacity, the rainfall and the roof area to work out a
 * minimum whole count and the area each scupper drains at that count and at a desired count. An
 * opening outside the list sets notListed and blanks every other result.
 */
#include "tools/storm/logic/scupper_sizing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace scupper;

// Text is read as a number before the lookup, so "2.0" and " 2" by "08" find the 2 x 8 opening,
// while unlisted sizes, blanks, letters or a negative height give nothing.
TEST(ScupperCapacity, ListedOpeningsOnlyReadAsNumbers) {
    struct Case {
        const char* height;
        const char* width;
        std::optional<int> capacity;
    };
    const std::vector<Case> cases = {
        {"1", "4", 273},           {"6", "24", 24160},       {"3", "24", 8766},
        {"4", "16", 8766},         {"2", "8", 1549},         {"2.0", "8", 1549},
        {" 2", "08", 1549},        {"5", "8", std::nullopt}, {"2", "10", std::nullopt},
        {" ", "8", std::nullopt},  {"", "8", std::nullopt},  {"2", "eight", std::nullopt},
        {"-2", "8", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " x " + c.width);
        EXPECT_EQ(ScupperCapacity(c.height, c.width), c.capacity);
    }
}

TEST(ScupperSizing, CountsAndAreasPerScupper) {
    struct Case {
        ScupperInput in;
        std::string minimum;
        std::optional<std::string> eachAtMinimum;
        std::optional<std::string> eachAtDesired;
    };
    // Row one traced: q = 1549 x 4 / 4 = 1549, and 10000 / 1549 = 6.46 goes up to 7. Then 10000 /
    // 7 = 1428.57 is cut, not rounded, to 1428.5, and 10000 / 8 gives 1250.
    const std::vector<Case> cases = {
        {{"4", "10000", "2", "8", "8"}, "7", "1428.5", "1250"},
        {{"6", "10000", "2", "8", "8"}, "10", "1000", "1250"},
        // A whole count stays as it is.
        {{"4", "1549", "2", "8", ""}, "1", "1549", std::nullopt},
        {{"4", "50000", "6", "24", "10"}, "3", "16666.6", "5000"},
        // q = (T x 4) / i first, then A / q: 9460 / (9460 / 7) lies just above 7.
        {{"7", "9460", "2", "12", ""}, "8", "1182.5", std::nullopt},
        // No count without a rainfall; the desired count is still worked out.
        {{"0", "10000", "2", "8", "8"}, "", std::nullopt, "1250"},
        {{"", "10000", "2", "8", "8"}, "", std::nullopt, "1250"},
        {{"4", "", "2", "8", "8"}, "", std::nullopt, std::nullopt},
        // No roof: no scuppers, and no area each at a count of 0.
        {{"4", "0", "2", "8", "8"}, "0", std::nullopt, "0"},
        // A small negative count goes up to 0, never "-0".
        {{"4", "-100", "2", "8", "8"}, "0", std::nullopt, "-12.5"},
        {{"4", "-5000", "2", "8", "0"}, "-3", "1666.6", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("i " + c.in.intensity + ", A " + c.in.area + ", D " + c.in.desired);
        const ScupperResult r = ScupperSizing(c.in);
        EXPECT_FALSE(r.notListed);
        EXPECT_EQ(r.minimum, c.minimum);
        EXPECT_EQ(r.eachAtMinimum, c.eachAtMinimum);
        EXPECT_EQ(r.eachAtDesired, c.eachAtDesired);
    }
}

// An unlisted opening ends the sizing even when the rainfall and area would give a count.
TEST(ScupperSizing, OpeningNotListedGivesNothingElse) {
    for (const ScupperInput& in :
         {ScupperInput{"4", "10000", "5", "8", "8"}, ScupperInput{"4", "10000", "2", "10", "8"},
          ScupperInput{"4", "10000", " ", " ", "8"}}) {
        const ScupperResult r = ScupperSizing(in);
        EXPECT_TRUE(r.notListed);
        EXPECT_EQ(r.minimum, "");
        EXPECT_FALSE(r.eachAtMinimum);
        EXPECT_FALSE(r.eachAtDesired);
    }
}
