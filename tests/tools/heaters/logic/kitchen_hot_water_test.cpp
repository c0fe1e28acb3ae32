/*
 * Drives the kitchen heater calculation with inputs built from a heater method's defaults and
 * compares the result texts that resultTexts formats for a set of worked cases. It then checks
 * which results a non-numeric design value drops while the totals are still produced, and how an
 * overflowing load behaves. It also pins the per-method default table and the report-cell helper.
 */
#include "tools/heaters/logic/kitchen_hot_water.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace kitchen;

namespace {

// The window's start conditions with every count, user row and other amount blank.
KitchenHeaterLoads startConditions(HeaterMethod method = HeaterMethod::Storage) {
    KitchenHeaterLoads in;
    in.method = method;
    // Each fixed row takes the method's default rate while its count stays blank, so a case adds
    // load only by setting counts.
    const KitchenMethodDefaults& d = methodDefaults(method);
    for (int i = 0; i < kFixedRows; ++i)
        in.rows[static_cast<std::size_t>(i)].rate = d.rates[static_cast<std::size_t>(i)];
    in.incomingTemp = "40";
    in.hotWaterTemp = "140";
    in.storageTemp = "140";
    in.storageFactor = "1.0";
    // Storage cases use "1.00" instead of the table's "1.0", while instantaneous ones keep the
    // default, which MethodDefaults pins at "0.75".
    in.demandFactor = method == HeaterMethod::Storage ? "1.00" : d.demandFactor;
    in.efficiency = d.efficiency;
    return in;
}

struct Expected {
    std::string load, btuh, totalBtuh, kw, totalKw, storage, totalStorage;
    // Only the volume is optional, so a case can require that no volume text is produced at all,
    // as when the demand factor is not a number.
    std::optional<std::string> volume;
};

void expectTexts(const KitchenHeaterLoads& in, const Expected& e) {
    const KitchenResultTexts t = resultTexts(CalculateKitchenHeaterLoads(in));
    EXPECT_EQ(t.load, e.load);
    EXPECT_EQ(t.btuh, e.btuh);
    EXPECT_EQ(t.totalBtuh, e.totalBtuh);
    EXPECT_EQ(t.kw, e.kw);
    EXPECT_EQ(t.totalKw, e.totalKw);
    EXPECT_EQ(t.storage, e.storage);
    EXPECT_EQ(t.totalStorage, e.totalStorage);
    EXPECT_EQ(t.volumeDemand, e.volume);
}

} // namespace

TEST(KitchenHotWater, WorkedCases) {
    struct Case {
        const char* what;
        KitchenHeaterLoads in;
        Expected out;
    };
    auto storage = startConditions();
    storage.rows[PreRinseHose].count = "2";
    // Two hoses at the storage default of 45 give 90, so a load of 120 means the three lavatories
    // add 30.
    storage.rows[Lavatories].count = "3";

    auto isi = startConditions(HeaterMethod::Instantaneous);
    isi.rows[PreRinseHose].count = "2";
    isi.rows[Lavatories].count = "3";

    auto blank = startConditions();
    blank.otherBtuh = "1000";
    // The unused kilowatt addend is a space and the totals show 0 kW, while the BTUH and storage
    // addends pass straight into their totals.
    blank.otherKw = " ";
    blank.otherStorage = "12.5";

    auto colder = startConditions();
    colder.incomingTemp = "50";
    // Hot water colder than incoming water makes the rise negative, so a load of 1 gives negative
    // BTUH, kW and storage.
    colder.hotWaterTemp = "40";
    colder.demandFactor = "1.0";
    colder.rows[UserRow1] = {"1", "1"};

    auto tenth = startConditions();
    // Three at 0.1 prints as 0.3 for the load, but the volume shows the single-precision 0.3
    // widened to double.
    tenth.rows[SoupKettles] = {"3", "0.1"};

    auto noEfficiency = storage;
    // Zero efficiency leaves the storage method's BTUH blank with a total of 0, while the I/SI
    // case reports 0 BTUH and a total equal to the 500 addend.
    noEfficiency.efficiency = "0";
    auto noEfficiencyIsi = isi;
    noEfficiencyIsi.efficiency = "0";
    noEfficiencyIsi.otherBtuh = "500";

    auto equalTemps = storage;
    equalTemps.storageTemp = "40";
    auto noStorageTemp = storage;
    // A blank storage temperature still yields a storage figure of -429, unlike a temperature
    // equal to incoming, which leaves storage blank.
    noStorageTemp.storageTemp = "";
    noStorageTemp.demandFactor = "1.0";

    auto noDemandFactor = storage;
    // A demand factor that is not a number blanks storage-method BTUH, kW and storage and omits
    // the volume; totals fall back to the addends, here 2.5 kW.
    noDemandFactor.demandFactor = " ";
    noDemandFactor.otherKw = "2.5";
    auto noDemandFactorIsi = isi;
    noDemandFactorIsi.demandFactor = "x";

    // A rate without a count and a count without a rate add nothing; tabs around a list
    // entry's text still read as a number.
    auto halfRows = storage;
    halfRows.rows[UserRow2] = {" ", "7"};
    halfRows.rows[UserRow3] = {"4", " "};
    halfRows.rows[GlasswareWashers] = {"", "30\t"};
    auto tabbed = startConditions();
    tabbed.rows[GlasswareWashers] = {"1", "30\t"};

    // Volume follows load times demand factor: 120 × 1.00 gives 120 for storage, and 11 × 0.75
    // gives 8.25 for I/SI.
    const Case cases[] = {
        {"storage", storage, {"120", "125100", "125100", "29.3", "29.3", "171", "171", "120"}},
        {"I/SI", isi, {"11", "421200", "421200", "120", "120", "11", "11", "8.25"}},
        {"all blank", blank, {"0", "0", "1000", "0", "0", "0", "12.5", "0"}},
        {"colder hot water", colder, {"1", "-105", "-105", "-0.1", "-0.1", "-1", "-1", "1"}},
        {"single load", tenth, {"0.3", "312", "312", "0", "0", "0", "0", "0.300000011920929"}},
        {"efficiency 0", noEfficiency, {"120", "", "0", "29.3", "29.3", "171", "171", "120"}},
        {"efficiency 0 I/SI",
         noEfficiencyIsi,
         {"11", "0", "500", "120", "120", "11", "11", "8.25"}},
        {"storage temperature = incoming",
         equalTemps,
         {"120", "125100", "125100", "29.3", "29.3", "", "0", "120"}},
        {"storage temperature blank",
         noStorageTemp,
         {"120", "125100", "125100", "29.3", "29.3", "-429", "-429", "120"}},
        {"demand factor not a number",
         noDemandFactor,
         {"120", "", "0", "", "2.5", "", "0", std::nullopt}},
        {"demand factor not a number I/SI",
         noDemandFactorIsi,
         {"11", "0", "0", "0", "0", "", "0", std::nullopt}},
        {"half rows", halfRows, {"120", "125100", "125100", "29.3", "29.3", "171", "171", "120"}},
        {"tab after a rate", tabbed, {"30", "31275", "31275", "7.3", "7.3", "42", "42", "30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectTexts(c.in, c.out);
    }
}

TEST(KitchenHotWater, EachMissingDesignValueDropsOnlyItsResults) {
    // Which of B, K, V a design value that is not a number leaves not computed.
    struct Case {
        // A pointer to a string member lets each case overwrite one design value with "abc".
        // Temperatures and demand factor drop all three results, efficiency drops only BTUH, and
        // storage factor drops only storage.
        std::string KitchenHeaterLoads::*field;
        bool btuh, kw, storage;
    } cases[] = {
        {&KitchenHeaterLoads::incomingTemp, false, false, false},
        {&KitchenHeaterLoads::hotWaterTemp, false, false, false},
        {&KitchenHeaterLoads::demandFactor, false, false, false},
        {&KitchenHeaterLoads::efficiency, false, true, true},
        {&KitchenHeaterLoads::storageFactor, true, true, false},
    };
    for (const auto& c : cases) {
        auto in = startConditions();
        in.rows[PreRinseHose].count = "2";
        in.*c.field = "abc";
        const KitchenHeaterResults r = CalculateKitchenHeaterLoads(in);
        EXPECT_EQ(r.btuh.has_value(), c.btuh);
        EXPECT_EQ(r.kw.has_value(), c.kw);
        EXPECT_EQ(r.storage.has_value(), c.storage);
        EXPECT_TRUE(r.totalBtuh && r.totalKw && r.totalStorage) << "totals are always written";
    }
}

TEST(KitchenHotWater, OverflowingLoadIsNotComputed) {
    auto in = startConditions();
    // Both texts parse, but their product, about 9e41, exceeds single-precision range, so the load
    // is not written.
    in.rows[PreRinseHose] = {"300000000000000000000", "3000000000000000000000"};
    const KitchenResultTexts t = resultTexts(CalculateKitchenHeaterLoads(in));
    EXPECT_EQ(t.load, "");
    EXPECT_EQ(t.btuh, "0"); // the load counts as 0
    EXPECT_EQ(t.totalBtuh, "0");
}

TEST(KitchenHotWater, MethodDefaults) {
    const KitchenMethodDefaults& s = methodDefaults(HeaterMethod::Storage);
    const KitchenMethodDefaults& i = methodDefaults(HeaterMethod::Instantaneous);
    // Rates are indexed by row and compared with EXPECT_STREQ because the table holds C strings.
    EXPECT_STREQ(s.rates[PreRinseHose], "45");
    EXPECT_STREQ(s.rates[PublicShowers], "40");
    EXPECT_STREQ(i.rates[CanWashers], "15");
    EXPECT_STREQ(i.rates[SilverWashers], "4.5");
    EXPECT_STREQ(s.demandFactor, "1.0");
    EXPECT_STREQ(i.demandFactor, "0.75");
    EXPECT_STREQ(s.efficiency, "80");
    EXPECT_STREQ(i.efficiency, "98");
    EXPECT_STREQ(s.unitCaption, "Gal/Hour");
    EXPECT_STREQ(i.unitCaption, "Gal/min");
}

TEST(KitchenHotWater, ReportCells) {
    struct Case {
        const char *load, *df, *sf, *adjusted, *storage;
    } cases[] = {
        {"100", "1.00", "1.0", "100", "142"},
        {"70", "1.00", "1.0", "70", "100"},
        {"100", "1.00", "0.7", "100", "99"},
        {"100", "0.7", "1.0", "69", "99"}, // the double product lies just below 70
        {"255", "0.75", "1.0", "191", "273"},
        {"", " ", "x", "0", "0"},
        {"-1.5", "1", "1", "-2", "-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        // Blank or non-numeric inputs give "0" in both cells, and negative values are floored, so
        // -1.5 becomes -2.
        const KitchenReportCells cells = reportCells(c.load, c.df, c.sf);
        EXPECT_EQ(cells.adjustedLoad, c.adjusted);
        EXPECT_EQ(cells.storage, c.storage);
    }
    // A single product beyond single range leaves its cell alone; the double one holds.
    const KitchenReportCells big =
        reportCells("300000000000000000000", "3000000000000000000000", "1");
    EXPECT_EQ(big.adjustedLoad, std::nullopt);
    EXPECT_TRUE(big.storage.has_value());
}
