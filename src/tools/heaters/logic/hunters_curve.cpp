#include "tools/heaters/logic/hunters_curve.h"

#include "logic/number_text.h"

#include <limits>
#include <span>

namespace heater {

namespace {

// The table as the step lookup reads it: a total at or below the first load takes the first
// flow; a total over a load takes the flow of the next row. A class lists only the loads at
// which its flow changes, so a total over a load it does not list keeps the flow before.
// The last "load" closes the table: every total over 3000 takes the last row.
constexpr double kAboveAll = std::numeric_limits<double>::infinity();

// restaurants: 53 rows.
constexpr double kRestaurantsOver[] = {
    10,   15,   18,   25,   37,   50,   62,   75,   87,   100,  112,      125,  137,  150,
    162,  175,  187,  200,  212,  225,  237,  250,  275,  300,  325,      350,  400,  500,
    600,  700,  800,  1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700,     1800, 1900, 2000,
    2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900, 3000, kAboveAll};
constexpr float kRestaurantsGpm[] = {
    20.0f,  22.0f,  28.0f,  34.0f,  38.0f,  44.0f,  50.0f,  55.0f,  59.0f,  63.0f,  67.0f,
    70.0f,  72.0f,  76.0f,  80.0f,  82.0f,  85.0f,  88.0f,  90.0f,  93.0f,  95.0f,  98.0f,
    100.0f, 104.0f, 108.0f, 116.0f, 123.0f, 130.0f, 142.0f, 155.0f, 167.0f, 180.0f, 202.0f,
    224.0f, 240.0f, 250.0f, 260.0f, 270.0f, 280.0f, 290.0f, 300.0f, 315.0f, 330.0f, 340.0f,
    350.0f, 362.0f, 375.0f, 387.0f, 400.0f, 412.0f, 425.0f, 437.0f, 440.0f};

// hospitals and residences: 65 rows.
constexpr double kHospitalsOver[] = {
    10,   15,   18,   25,   37,   50,   62,   75,   87,   100,  112,  125,  137,
    150,  162,  175,  187,  200,  212,  225,  237,  250,  262,  275,  287,  300,
    312,  325,  337,  350,  362,  375,  387,  400,  450,  500,  550,  600,  650,
    700,  750,  800,  900,  1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800,
    1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900, 3000, kAboveAll};
constexpr float kHospitalsGpm[] = {
    10.0f,  12.0f,  15.0f,  18.0f,  20.0f,  22.0f,  25.0f,  27.0f,  30.0f,  33.0f,  35.0f,
    37.0f,  39.0f,  40.0f,  41.0f,  42.0f,  43.0f,  45.0f,  46.0f,  47.0f,  48.0f,  49.0f,
    50.0f,  51.0f,  52.0f,  53.0f,  54.0f,  55.0f,  57.0f,  58.0f,  59.0f,  60.0f,  61.0f,
    62.0f,  63.0f,  66.0f,  68.0f,  71.0f,  75.0f,  77.0f,  80.0f,  85.0f,  90.0f,  95.0f,
    100.0f, 115.0f, 120.0f, 127.0f, 135.0f, 140.0f, 145.0f, 147.0f, 150.0f, 155.0f, 160.0f,
    166.0f, 171.0f, 176.0f, 182.0f, 187.0f, 202.0f, 207.0f, 212.0f, 227.0f, 232.0f};

// offices and schools: 42 rows.
constexpr double kOfficesOver[] = {
    10,  15,  18,   25,   37,   50,   62,   75,   87,   100,  112,  125,  137,  150,
    162, 175, 200,  212,  225,  237,  250,  275,  300,  350,  375,  400,  500,  600,
    700, 800, 1000, 1200, 1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000, kAboveAll};
constexpr float kOfficesGpm[] = {5.0f,  7.0f,  8.0f,  9.0f,   10.0f,  11.0f, 12.0f, 13.0f, 15.0f,
                                 17.0f, 18.0f, 19.0f, 20.0f,  21.0f,  22.0f, 23.0f, 24.0f, 25.0f,
                                 26.0f, 27.0f, 28.0f, 28.0f,  29.0f,  29.5f, 30.0f, 31.0f, 32.0f,
                                 35.0f, 40.0f, 45.0f, 50.0f,  55.0f,  60.0f, 65.0f, 72.0f, 80.0f,
                                 85.0f, 90.0f, 95.0f, 100.0f, 105.0f, 110.0f};

template <std::size_t N> float lookup(const double (&over)[N], const float (&gpm)[N], float x) {
    return num::stepTable<float>(static_cast<double>(x), std::span<const double>(over),
                                 std::span<const float>(gpm))
        .value_or(gpm[N - 1]);
}

} // namespace

HuntersFlow huntersLookup(BuildingClass buildingClass, float fixtureUnits) {
    HuntersFlow out;
    out.overLimit = fixtureUnits > kHuntersLimit;
    if (!(fixtureUnits > 0)) return out;
    switch (buildingClass) {
    case BuildingClass::Restaurants:
        out.gpm = lookup(kRestaurantsOver, kRestaurantsGpm, fixtureUnits);
        break;
    case BuildingClass::HospitalsAndResidences:
        out.gpm = lookup(kHospitalsOver, kHospitalsGpm, fixtureUnits);
        break;
    case BuildingClass::OfficesAndSchools:
        out.gpm = lookup(kOfficesOver, kOfficesGpm, fixtureUnits);
        break;
    }
    return out;
}

} // namespace heater
