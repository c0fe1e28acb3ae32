// Piping volume, purge time and branch length.
#include "tools/hotwater/logic/piping_volume.h"

#include "logic/number_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Builds the ten per-size length texts that pipeVolume takes, filling sizes from the first onward
// and leaving "0" in every slot not given; so lengths({}) is ten zeros and lengths({"100"}) puts
// 100 ft on the first size only.
std::vector<std::string> lengths(std::initializer_list<const char*> given) {
    std::vector<std::string> all(10, "0");
    std::size_t i = 0;
    for (const char* g : given)
        all[i++] = g;
    return all;
}
} // namespace

// From the cases, 100 ft of the first size gives 1.21 gal (0.0121 gal/ft) and 10 ft of the tenth
// size gives 13.93 gal; one foot of every size sums to 3.014.
TEST(PipeVolume, SumsTheSizesAndCutsToThreeDecimals) {
    struct Case {
        std::vector<std::string> lengths;
        const char* volume;
    };
    const Case cases[] = {
        {lengths({}), "0"},
        {lengths({"100"}), "1.21"},
        // 17.4675 is cut, not rounded.
        {lengths({"100", "50", "25", "0", "0", "0", "0", "0", "0", "10"}), "17.467"},
        {lengths({"0", "0", "0", "0", "0", "0", "0", "0", "0", "10"}), "13.93"},
        {lengths({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}), "3.014"},
    };
    // Every case here must yield a volume; an empty optional would stop the case before the text
    // comparison.
    for (const Case& c : cases) {
        const auto v = pipevol::pipeVolume(c.lengths);
        ASSERT_TRUE(v);
        EXPECT_EQ(num::text(*v), c.volume);
    }
    // An empty text, a blank, a word or the exponent form "1e3" in any one slot voids the whole
    // sum rather than counting as zero.
    for (const char* bad : {"", " ", "ten", "1e3"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(pipevol::pipeVolume(lengths({"100", bad})));
    }
    // A length of 1 followed by 308 zeros still fits in a double, yet the call gives no volume.
    EXPECT_FALSE(pipevol::pipeVolume(lengths({("1" + std::string(308, '0')).c_str()})));
    // Ten gallons-per-foot factors, one for each of the ten length slots.
    EXPECT_EQ(pipevol::typeLGallonsPerFoot().size(), 10u);
}

// Minutes are the volume over the flow, cut to two decimals: 2.5 / 1.5 = 1.666... shows 1.66.
// Seconds come from the uncut quotient, 1.666... x 60 = 100, not from 1.66 x 60 = 99.6.
TEST(PurgeTime, SecondsAndMinutesInSinglePrecision) {
    struct Case {
        const char* volume;
        const char* flow;
        const char* seconds;
        const char* minutes;
    };
    const Case cases[] = {
        {"1.21", "0.5", "145.2", "2.42"},
        {"2.5", "1.5", "100", "1.66"},
        {"17.467", "2.2", "476.37", "7.93"},
    };
    for (const Case& c : cases) {
        // Both results are read through textSingle, so the checks hold for single-precision
        // values.
        const pipevol::PurgeTime t = pipevol::purgeTime(c.volume, c.flow);
        ASSERT_TRUE(t.seconds && t.minutes);
        EXPECT_EQ(num::textSingle(*t.seconds), c.seconds);
        EXPECT_EQ(num::textSingle(*t.minutes), c.minutes);
    }
    // A zero flow, a blank or empty volume, or an empty flow leaves both seconds and minutes
    // unset; neither is produced alone.
    for (auto [v, q] :
         {std::pair{"1.21", "0"}, std::pair{" ", "0.5"}, std::pair{"1", ""}, std::pair{"", ""}}) {
        const pipevol::PurgeTime t = pipevol::purgeTime(v, q);
        EXPECT_FALSE(t.seconds || t.minutes) << v << "/" << q;
    }
}

// The longest branch is found from the allowed time, the flow and the inside diameter in inches,
// shown in single precision.
TEST(BranchLength, LongestBranchForTheAllowedTime) {
    struct Case {
        const char* time;
        const char* flow;
        const char* diameter;
        const char* length;
    };
    const Case cases[] = {
        {"10", "0.5", ".545", "6.88"},
        {"30", "2.5", ".785", "49.74"},
        {"60", "1", "1.025", "23.34"},
        // No flow or no time is no failure.
        {"10", "0", ".545", "0"},
        {"0", "1", ".545", "0"},
    };
    for (const Case& c : cases) {
        const auto l = pipevol::maxBranchLength(c.time, c.flow, c.diameter);
        ASSERT_TRUE(l) << c.time << "/" << c.flow << "/" << c.diameter;
        EXPECT_EQ(num::textSingle(*l), c.length);
    }
    // A zero or blank diameter, or an empty time text, gives no length at all, unlike a time or
    // flow of "0", which gives 0.
    EXPECT_FALSE(pipevol::maxBranchLength("10", "0.5", "0"));
    EXPECT_FALSE(pipevol::maxBranchLength("10", "0.5", " "));
    EXPECT_FALSE(pipevol::maxBranchLength("", "0.5", ".545"));
}
