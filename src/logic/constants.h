#pragma once
// Values that every tool shares.

namespace tamsu {

// The version is written once, in CMakeLists.txt.
#ifndef TAMSU_VERSION
#error "TAMSU_VERSION is defined by the build (CMakeLists.txt)"
#endif
inline constexpr const char* kAppTitle = "TAMSU " TAMSU_VERSION;
inline constexpr const char* kVersionText = "Version " TAMSU_VERSION;

inline constexpr double kFeetPerPsi = 2.31;
inline constexpr double kGallonsPerCubicFoot = 7.48;
inline constexpr double kPoundsPerGallon = 8.34;
inline constexpr double kBtuPerKwh = 3414;
inline constexpr double kAtmosphericPsi = 14.7;
inline constexpr double kHorsepowerDivisor = 3960;
inline constexpr double kGpmHeatFactor = 500;
inline constexpr double kPi = 3.14; // every area and velocity formula uses 3.14
// Gallons per minute taken as one cubic foot per second (448.83): rounded, as most rules
// take it, or truncated, as one rule does.
inline constexpr double kGpmPerCfs = 449;
inline constexpr double kGpmPerCfsTruncated = 448;

} // namespace tamsu
