#include "tools/heaters/logic/water_heater_sizing.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

using namespace heater;

namespace {

// Design values of the worked examples: incoming 40, hot water and storage 120, S.F. 1.0,
// D.F. 1.00, efficiency 80, every count and addend blank.
WaterHeaterLoads storage() {
    WaterHeaterLoads in;
    for (HeaterLoadRow& row : in.rows)
        row = {" ", "1"};
    in.rows[Whirlpools].rate = "40";
    in.incomingTemp = "40";
    in.hotWaterTemp = "120";
    in.storageTemp = "120";
    in.storageFactor = "1.0";
    in.demandFactor = "1.00";
    in.efficiencyPercent = "80";
    return in;
}

WaterHeaterLoads instantaneous(const std::string& gpm) {
    WaterHeaterLoads in = storage();
    in.method = HeaterMethod::Instantaneous;
    in.gpmText = gpm;
    return in;
}

// Expected results by name; nullopt = not written. Names not listed are not checked.
using Expect = std::map<std::string, std::optional<std::string>>;
const std::optional<std::string> kNotWritten;

void check(const WaterHeaterLoads& in, const Expect& expect, const char* label) {
    SCOPED_TRACE(label);
    const WaterHeaterResults r = CalculateWaterHeaterLoads(in);
    const std::map<std::string, std::optional<std::string>> got = {
        {"loadTotal", r.loadTotal},    {"adjustedFlow", r.adjustedFlow}, {"inputBtuh", r.inputBtuh},
        {"totalBtuh", r.totalBtuh},    {"electricKw", r.electricKw},     {"totalKw", r.totalKw},
        {"storage", r.storageGallons}, {"totalStorage", r.totalStorage}};
    for (const auto& [name, want] : expect)
        EXPECT_EQ(got.at(name), want) << name;
}

} // namespace

TEST(WaterHeaterLoads, StorageExamples) {
    WaterHeaterLoads ten = storage();
    ten.rows[PrivateLavs] = {"10", "2"};
    check(ten,
          {{"loadTotal", "20"},
           {"adjustedFlow", "20"},
           {"inputBtuh", "16680"},
           {"totalBtuh", "16680"},
           {"electricKw", "3.9"},
           {"totalKw", "3.9"},
           {"storage", "28"},
           {"totalStorage", "28"}},
          "10 fixtures at 2 GPH");

    ten.storageTemp = "140";
    check(ten, {{"storage", "22"}, {"inputBtuh", "16680"}}, "storage at 140");

    WaterHeaterLoads fifty = storage();
    fifty.rows[Sinks] = {"50", "2"};
    fifty.demandFactor = "0.75";
    fifty.hotWaterTemp = "140";
    fifty.storageTemp = "140";
    fifty.storageFactor = "1.25";
    check(fifty,
          {{"loadTotal", "100"},
           {"adjustedFlow", "75"},
           {"inputBtuh", "78187"},
           {"electricKw", "18.3"},
           {"storage", "133"}},
          "50 fixtures, D.F. 0.75, S.F. 1.25");

    // The addends join the totals (storage 22 at 140 degrees); one that is not a number
    // counts as 0.
    ten.kitchenBtuh = "1000";
    ten.otherBtuh = "abc";
    ten.kitchenKw = "1.5";
    ten.otherKw = "0.25";
    ten.kitchenStorage = " ";
    ten.otherStorage = "10";
    check(ten, {{"totalBtuh", "17680"}, {"totalKw", "5.65"}, {"totalStorage", "32"}}, "addends");
}

TEST(WaterHeaterLoads, InstantaneousUsesTheDesignFlow) {
    check(instantaneous("10"),
          {{"loadTotal", "0"},
           {"inputBtuh", "500400"},
           {"electricKw", "117.2"},
           {"adjustedFlow", kNotWritten},
           {"storage", kNotWritten},
           {"totalStorage", kNotWritten}},
          "efficiency 80");
    WaterHeaterLoads at98 = instantaneous("10");
    at98.efficiencyPercent = "98";
    check(at98, {{"inputBtuh", "408489"}, {"electricKw", "117.2"}}, "efficiency 98");

    // The fixture unit total is still written when no flow was given; nothing else is.
    WaterHeaterLoads none = instantaneous("");
    none.rows[Bathtubs] = {"4", "2.5"};
    check(none,
          {{"loadTotal", "10"},
           {"inputBtuh", kNotWritten},
           {"totalBtuh", kNotWritten},
           {"electricKw", kNotWritten},
           {"totalKw", kNotWritten}},
          "empty flow");
    // A single space is a flow that is not a number: the results are blank, the totals the
    // addends alone.
    WaterHeaterLoads blank = instantaneous(" ");
    blank.kitchenBtuh = "500";
    blank.otherKw = "2";
    check(blank, {{"inputBtuh", ""}, {"totalBtuh", "500"}, {"electricKw", ""}, {"totalKw", "2"}},
          "blank flow");
}

TEST(WaterHeaterLoads, PrecisionOfTheLoadTotal) {
    // Rows 1 to 8 are summed in double and rounded once to single; the Whirlpools rate stays
    // double; each later row is rounded to single on its own.
    struct Case {
        LoadRow row;
        const char* count;
        const char* rate;
        const char* total;
    };
    for (const Case& c :
         {Case{PrivateLavs, "3", "0.1", "0.300000011920929"},
          Case{ServiceSinks, "3", "0.1", "0.300000011920929"}, Case{Whirlpools, "3", "0.1", "0.3"},
          Case{UserRow1, "3", "0.1", "0.300000011920929"}, Case{BathroomGroup, "2", "7.5", "15"}}) {
        WaterHeaterLoads in = storage();
        in.rows[Whirlpools].rate = "0";
        in.rows[c.row] = {c.count, c.rate};
        check(in, {{"loadTotal", c.total}}, c.count);
    }
    // The first rows' sum is rounded once: 0.1 + 0.2 in single precision each, summed in
    // double, gives the single nearest 0.3.
    WaterHeaterLoads sum = storage();
    sum.rows[Whirlpools].rate = "0";
    sum.rows[PrivateLavs] = {"1", "0.1"};
    sum.rows[PublicLavs] = {"1", "0.2"};
    check(sum, {{"loadTotal", "0.300000011920929"}}, "rows 1 and 2");
    // Every row counts: one fixture of each at rate 1 (Whirlpools 40).
    WaterHeaterLoads all = storage();
    for (HeaterLoadRow& row : all.rows)
        row.count = "1";
    check(all, {{"loadTotal", "57"}}, "all rows");
}

TEST(WaterHeaterLoads, ResultsThatCannotBeComputed) {
    // Blank counts: zeros, totals equal to the addends.
    WaterHeaterLoads blank = storage();
    blank.kitchenStorage = "5";
    check(blank,
          {{"loadTotal", "0"},
           {"adjustedFlow", "0"},
           {"inputBtuh", "0"},
           {"electricKw", "0"},
           {"storage", "0"},
           {"totalStorage", "5"},
           {"totalBtuh", "0"}},
          "blank counts");

    // A Whirlpools rate that is not a number spoils the whole load total.
    WaterHeaterLoads whirl = storage();
    whirl.rows[PrivateLavs] = {"10", "2"};
    whirl.rows[Whirlpools].rate = " ";
    check(whirl,
          {{"loadTotal", ""},
           {"adjustedFlow", "0"},
           {"inputBtuh", "0"},
           {"electricKw", "0"},
           {"storage", "0"}},
          "blank Whirlpools rate");

    WaterHeaterLoads ten = storage();
    ten.rows[PrivateLavs] = {"10", "2"};
    ten.kitchenBtuh = "100";
    ten.otherStorage = "7";

    WaterHeaterLoads sameStorage = ten;
    sameStorage.storageTemp = "40";
    check(sameStorage,
          {{"storage", ""}, {"totalStorage", "7"}, {"inputBtuh", "16680"}, {"electricKw", "3.9"}},
          "storage temperature equal to incoming");

    WaterHeaterLoads noEfficiency = ten;
    noEfficiency.efficiencyPercent = "0";
    check(noEfficiency, {{"inputBtuh", ""}, {"totalBtuh", "100"}, {"electricKw", "3.9"}},
          "efficiency 0");

    WaterHeaterLoads noRise = ten;
    noRise.hotWaterTemp = "40";
    check(noRise, {{"inputBtuh", "0"}, {"electricKw", "0"}, {"storage", "0"}}, "no rise");
    noRise.storageTemp = "40";
    check(noRise, {{"storage", ""}}, "no rise, storage at incoming");

    // Incoming above hot water: negative, floored toward minus infinity.
    WaterHeaterLoads colder = ten;
    colder.incomingTemp = "130";
    colder.storageTemp = "120";
    check(colder, {{"inputBtuh", "-2085"}, {"electricKw", "-0.5"}, {"storage", "28"}},
          "incoming above hot water");

    // A demand factor that is not a number leaves the adjusted flow unwritten.
    WaterHeaterLoads noDemand = ten;
    noDemand.demandFactor = "x";
    check(noDemand,
          {{"adjustedFlow", kNotWritten},
           {"inputBtuh", ""},
           {"electricKw", ""},
           {"storage", ""},
           {"loadTotal", "20"},
           {"totalBtuh", "100"}},
          "demand factor not a number");

    // Values beyond single precision fail as a row, not as the program.
    WaterHeaterLoads huge = storage();
    huge.rows[ScrubSinks] = {"300000000000000000000000000000000000000",
                             "300000000000000000000000000000000000000"};
    check(huge, {{"loadTotal", ""}, {"inputBtuh", "0"}, {"storage", "0"}}, "overflow");
}

TEST(WaterHeaterLoads, ReportFigures) {
    struct Case {
        const char* total;
        const char* demand;
        const char* storage;
        const char* adjusted;
        const char* gallons;
    };
    for (const Case& c :
         {Case{"100", "1.00", "0.7", "100", "99"}, // S.F. just below 0.7
          Case{"75", "0.30", "1.0", "22", "32"}, Case{"70", "1.00", "1.0", "70", "100"},
          Case{"100", "1.00", "1.0", "100", "142"}, Case{"", "1.00", "1.0", "0", "0"},
          Case{"100", "1.00", " ", "100", "0"}}) {
        SCOPED_TRACE(c.total);
        const GeneralReportFigures f = generalReportFigures(c.total, c.demand, c.storage);
        EXPECT_EQ(f.adjustedFlow, std::optional<std::string>(c.adjusted));
        EXPECT_EQ(f.buildingStorage, std::optional<std::string>(c.gallons));
    }
    // A product beyond single precision leaves the demand boxes as they were.
    const GeneralReportFigures big = generalReportFigures(
        "300000000000000000000000000000000000000", "300000000000000000000000000000000000000", "1");
    EXPECT_FALSE(big.adjustedFlow);
    EXPECT_TRUE(big.buildingStorage);
}
