#pragma once
// The modified Hunter's curve: the peak hot water flow (gpm) that a total of hot water supply
// fixture units draws, for three classes of building. A step table: a total takes the row of
// the highest load it exceeds; totals of 10 or less take the first row.

namespace heater {

enum class BuildingClass {
    Restaurants,
    HospitalsAndResidences, // hospitals, nursing homes, dormitories, apartments, hotels, motels
    OfficesAndSchools,      // office buildings, elementary and high schools
};

// Totals above this many fixture units lie beyond the curve.
inline constexpr float kHuntersLimit = 3200.0f;

struct HuntersFlow {
    float gpm = 0;
    bool overLimit = false; // the total exceeds the limit; the flow is the last row's
};

// Every comparison is made on the single-precision total. Zero or less gives 0 gpm.
HuntersFlow huntersLookup(BuildingClass buildingClass, float fixtureUnits);

} // namespace heater
