// Cooling tower make-up water: the peak flow cut to hundredths, the daily demand with its fixed
// 4% bleed, and inputs that are not numbers.
#include "tools/demand/logic/cooling_tower.h"

#include "logic/number_text.h"

#include <gtest/gtest.h>

TEST(CoolingTower, PeakFlowAndDailyDemand) {
    struct Case {
        const char* tons;
        const char* bleed;
        bool dayAndNight;
        const char* peak;
        const char* daily;
    };
    const Case cases[] = {
        {"0", "100", true, "0", "0"},
        {"100", "100", true, "7.5", "5054.4"},
        {"100", "100", false, "7.5", "3931.2"},
        {"250", "100", true, "18.75", "12636"},
        {"250", "100", false, "18.75", "9828"},
        // 0.075 is 7.4999... hundredths in double: cut to 0.07, not 0.08.
        {"1", "100", true, "0.07", "50.544"},
        // The bleed enters the peak flow only.
        {"100", "3", true, "3.86", "5054.4"},
        {"100", "0", false, "3.75", "3931.2"},
        {"333", "100", true, "24.97", "16831.152"},
        // No range check; the cut goes toward minus infinity.
        {"-1", "100", true, "-0.08", "-50.544"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tons) + " t, " + c.bleed + " %, " +
                     (c.dayAndNight ? "day and night" : "day only"));
        const auto d = cooling::coolingTowerDemand(c.tons, c.bleed, c.dayAndNight);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(num::text(d->peakFlow), c.peak);
        EXPECT_EQ(num::text(d->dailyDemand), c.daily);
    }
}

TEST(CoolingTower, InputsThatAreNoNumbersGiveNoResult) {
    const std::string huge = "1" + std::string(308, '0');
    const std::pair<std::string, std::string> cases[] = {
        {"", "100"}, {" ", "100"}, {"abc", "100"}, {"100", ""}, {"100", "x"}, {huge, "100"},
    };
    for (const auto& [tons, bleed] : cases)
        EXPECT_FALSE(cooling::coolingTowerDemand(tons, bleed, true).has_value())
            << "'" << tons.substr(0, 8) << "' '" << bleed << "'";
}
