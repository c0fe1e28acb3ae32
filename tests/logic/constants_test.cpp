#include "logic/constants.h"

#include <gtest/gtest.h>

// Values a tool derives from the shared constants must stay the very numbers its rule states.
TEST(Constants, DerivedValuesKeepTheStatedDigits) {
    // The piping volume's factor: 7.48 gallons per cubic foot times 3.14 is 23.4872 exactly.
    EXPECT_EQ(tamsu::kGallonsPerCubicFoot * tamsu::kPi, 23.4872);
    // The thermal expansion tank compares the atmosphere in single precision.
    EXPECT_EQ(static_cast<float>(tamsu::kAtmosphericPsi), 14.7f);
}
