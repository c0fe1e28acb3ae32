// Water softener grain capacity: the whole part of the sum before the efficiency factor,
// negative terms, and the step-by-step fallbacks when an input is not a number.
#include "tools/demand/logic/water_softener.h"

#include <gtest/gtest.h>

namespace {

softener::GrainTexts inputs(const std::string& source,
                            std::array<std::pair<std::string, std::string>, 4> rows,
                            const std::string& total = " ", const std::string& each = " ") {
    softener::GrainTexts in;
    in.sourceHardness = source;
    for (std::size_t i = 0; i < 4; ++i) {
        in.gallonsPerDay[i] = rows[i].first;
        in.desiredHardness[i] = rows[i].second;
    }
    in.total = total;
    in.each = each;
    return in;
}

const std::pair<std::string, std::string> kZero = {"0", "0"};

} // namespace

TEST(WaterSoftener, GrainCapacityAndEachSoftener) {
    struct Case {
        softener::GrainTexts in;
        const char* total;
        const char* each;
    };
    const Case cases[] = {
        {inputs("20", {{{"1000", "0"}, kZero, kZero, kZero}}), "30000", "15000"},
        // Int of the sum 37.5 before the factor: 55.5; each is the whole part of 27.75.
        {inputs("12.5", {{{"3", "0"}, kZero, kZero, kZero}}), "55.5", "27"},
        {inputs("10", {{{"1000", "0"}, {"500", "15"}, {"200", "0"}, kZero}}), "14250", "7125"},
        {inputs("10", {{kZero, kZero, kZero, {"4", "2.5"}}}), "45", "22"},
        // Desired hardness above the source: negative, and Int goes toward minus infinity.
        {inputs("5", {{{"100", "10"}, kZero, kZero, kZero}}), "-750", "-375"},
        {inputs("0", {{{"3", "0.5"}, kZero, kZero, kZero}}), "-3", "-2"},
        {inputs("0", {{kZero, kZero, kZero, kZero}}), "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.sourceHardness + " / " + c.in.gallonsPerDay[0]);
        const softener::GrainResult r = softener::grainCapacity(c.in);
        EXPECT_EQ(r.total, c.total);
        EXPECT_EQ(r.each, c.each);
    }
}

TEST(WaterSoftener, FailedSumKeepsTheTotalAndHalvesWhatItCan) {
    const std::string huge = "1" + std::string(308, '0');
    struct Case {
        softener::GrainTexts in;
        const char* total;
        const char* each;
    };
    const Case cases[] = {
        // A fresh window: nothing to compute from.
        {inputs(" ", {{kZero, kZero, kZero, kZero}}), " ", " "},
        // An emptied demand box after a result: the total stays, each is half of it.
        {inputs("12.5", {{{"", "0"}, kZero, kZero, kZero}}, "55.5", " "), "55.5", "27"},
        {inputs("12.5", {{{"3", "abc"}, kZero, kZero, kZero}}, "-3", "0"), "-3", "-2"},
        // A total that is no number: each softener's own number, cut to its whole part.
        {inputs(" ", {{kZero, kZero, kZero, kZero}}, "x", "9.5"), "x", "9"},
        {inputs(" ", {{kZero, kZero, kZero, kZero}}, "x", "-0.5"), "x", "-1"},
        // Neither holds a number: both keep their text.
        {inputs(" ", {{kZero, kZero, kZero, kZero}}, "", "grains"), "", "grains"},
        // A sum beyond the range of a double is a failed step, not "Infinity".
        {inputs("10", {{{huge, "0"}, {"-" + huge, "0"}, kZero, kZero}}, "6", "3"), "6", "3"},
        {inputs("10", {{{huge, "0"}, kZero, kZero, kZero}}, "6", " "), "6", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.in.total + "' '" + c.in.each + "'");
        const softener::GrainResult r = softener::grainCapacity(c.in);
        EXPECT_EQ(r.total, c.total);
        EXPECT_EQ(r.each, c.each);
    }
}
