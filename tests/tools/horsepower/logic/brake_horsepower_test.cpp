/*
 * Checks brakeHorsepower against a table of typed inputs. Each row pairs the five box texts with
 * the text the result box should show, or with nullopt when the function gives no text and the box
 * keeps what it had. The rows cover blank and unreadable entries, the choice between head and
 * pressure, single-precision loss, cutting rather than rounding, and the inputs that give no
 * result.
 */
#include "tools/horsepower/logic/brake_horsepower.h"

#include <gtest/gtest.h>

namespace {

using shell::brakeHorsepower;
using shell::BrakeHorsepowerInput;

// The label is streamed into a failing expectation so the bad row can be found. A shown value of
// nullopt means brakeHorsepower is expected to return nothing.
struct Case {
    const char* what;
    BrakeHorsepowerInput in; // flow, head, pressure, gravity, efficiency
    std::optional<std::string> shown;
};

const Case kCases[] = {
    {"head given, pressure blank", {"100", "50", " ", "1", " .65"}, "1.94"},
    {"blank head takes 2.31 ft per psi", {"100", " ", "20", "1", "0.65"}, "1.79"},
    {"head 0 takes the pressure", {"250", "0", "50", "1", "0.65"}, "11.21"},
    {"a head ignores the pressure", {"100", "50", "20", "1", "0.65"}, "1.94"},
    {"single-precision flow is cut, not rounded", {"39.6", "10", " ", "1", "1"}, "0.09"},
    {"whole result without decimals", {"3960", "1", " ", "1", "1"}, "1"},
    {"negative head cuts toward minus infinity", {"100", "-50", " ", "1", "0.65"}, "-1.95"},
    {"flow held in single precision (79.2 is just below)", {"79.2", "50", " ", "1", "1"}, "0.99"},
    {"blank flow gives 0", {" ", "50", " ", "1", "0.65"}, "0"},
    {"blank head and pressure give 0", {"100", " ", " ", "1", "0.65"}, "0"},
    {"unreadable gravity stays 0", {"100", "50", " ", "abc", "0.65"}, "0"},
    {"after Clear, with gravity and efficiency kept", {" ", " ", " ", "1", " .65"}, "0"},
    {"result written with 7 significant digits", {"1000", "100", " ", "1.1", "0.5"}, "55.55"},
    {"blank efficiency keeps the box", {"100", "50", " ", "1", " "}, std::nullopt},
    {"efficiency 0 keeps the box", {"100", "50", " ", "1", "0"}, std::nullopt},
    {"efficiency -0 keeps the box", {"100", "50", " ", "1", "-0"}, std::nullopt},
    {"result beyond single precision keeps the box",
     {"100000000000000000000000000000000000", "100000000000000000000000000000000000", " ", "1",
      "1"},
     std::nullopt},
    {"pressure beyond single precision stays 0",
     {"100", " ", "1000000000000000000000000000000000000000", "1", "0.65"},
     "0"},
};

// All rows run in one test. EXPECT_EQ keeps going after a failure, so every bad row is reported.
TEST(BrakeHorsepower, Cases) {
    for (const Case& c : kCases) {
        EXPECT_EQ(brakeHorsepower(c.in), c.shown) << c.what;
    }
}

} // namespace
