// Daily water usage: the per-unit figures of every row, the cold water as the difference of
// the two products, and the all-or-nothing conversion of the quantity texts.
#include "tools/demand/logic/daily_water_usage.h"

#include "logic/number_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::array<std::string, usage::kRows> zeros() {
    std::array<std::string, usage::kRows> q;
    q.fill("0");
    return q;
}

} // namespace

TEST(DailyWaterUsage, EachRowFromItsOwnQuantity) {
    struct Case {
        int row; // 0-based, window order
        const char* quantity;
        const char* cold;
        const char* hot;
        const char* total;
    };
    const Case cases[] = {
        {0, "1", "75", "75", "150"},
        {0, "-2", "-150", "-150", "-300"},
        {1, "1", "125", "125", "250"},
        {2, "1", "45", "20", "65"},
        {3, "1", "17", "3", "20"},
        {4, "1", "20", "15", "35"},
        {5, "1", "13", "2", "15"},
        {6, "1", "16", "4", "20"},
        {7, "1", "15", "10", "25"},
        {8, "40", "7000", "5000", "12000"},
        {8, "400000", "70000000", "50000000", "120000000"},
        {9, "1", "6", "4", "10"},
        {10, "7", "17.5", "3.5", "21"},
        // The products carry representation errors that 15 digits do not show.
        {10, "0.1", "0.25", "0.05", "0.3"},
        {11, "2.5", "62.5", "125", "187.5"},
        {12, "1", "4", "1", "5"},
        {13, "100", "150", "200", "350"},
        {14, "1", "45", "30", "75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + ": " + c.quantity);
        auto q = zeros();
        q[c.row] = c.quantity;
        const auto w = usage::dailyWaterUsage(q);
        ASSERT_TRUE(w.has_value());
        for (int i = 0; i < usage::kRows; ++i) {
            if (i == c.row) {
                EXPECT_EQ(num::text((*w)[i].cold), c.cold);
                EXPECT_EQ(num::text((*w)[i].hot), c.hot);
                EXPECT_EQ(num::text((*w)[i].total), c.total);
            } else {
                EXPECT_EQ((*w)[i].total, 0) << i; // rows stand alone
            }
        }
    }
}

TEST(DailyWaterUsage, ColdIsTheDifferenceOfTheTwoProducts) {
    std::array<double, usage::kRows> q{};
    q[10] = 0.1;
    const auto w = usage::dailyWaterUsage(q);
    EXPECT_EQ(w[10].total, 0.1 * 3);
    EXPECT_EQ(w[10].hot, 0.1 * 0.5);
    EXPECT_EQ(w[10].cold, 0.1 * 3 - 0.1 * 0.5);
    EXPECT_NE(w[10].cold, 0.25); // the error is there, only the text hides it
}

TEST(DailyWaterUsage, AnyQuantityThatIsNoNumberGivesNoResults) {
    const std::string huge = "1" + std::string(308, '0'); // x 300 leaves the double range
    for (const std::string& bad :
         std::vector<std::string>{"", " ", "abc", "1,5", "1e3", "--1", huge}) {
        for (int row : {0, 8, 14}) {
            auto q = zeros();
            q[row] = bad;
            EXPECT_FALSE(usage::dailyWaterUsage(q).has_value()) << row << " '" << bad << "'";
        }
    }
    auto q = zeros();
    q[3] = " 12 ";
    ASSERT_TRUE(usage::dailyWaterUsage(q).has_value());
    EXPECT_EQ((*usage::dailyWaterUsage(q))[3].total, 240);
}
