// The street pressure analysis: pressure left for pipe friction, friction loss rate and the
// booster pump recommendation.
#include "tools/pumps_fire/logic/street_pressure.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using street::StreetInput;

namespace {

// Demand 100 gpm, 100 ft from the tap, highest fixture 30 ft, longest run 200 ft; the rest as
// the window starts.
StreetInput base(const char* streetPressure) {
    StreetInput in;
    in.demand = "100";
    in.streetPressure = streetPressure;
    in.serviceLength = "100";
    in.highestFixture = "30";
    in.longestRun = "200";
    return in;
}

} // namespace

TEST(StreetPressure, Cases) {
    struct Case {
        const char* name;
        StreetInput in;
        const char* available;
        const char* rate;
        bool yes;
    };
    auto with = [](StreetInput in, std::string StreetInput::*field, const char* text) {
        in.*field = text;
        return in;
    };
    const Case cases[] = {
        {"60", base("60"), "12.63", "5.26", false},
        // A = 10 is not below 10.
        {"57.37", base("57.37"), "10", "4.16", false},
        {"57.36", base("57.36"), "9.99", "4.16", true},
        // R = 2 exactly is not below 2; a longer run is, although A is 12.63.
        {"run 526.25", with(base("60"), &StreetInput::longestRun, "526.25"), "12.63", "2", false},
        {"run 526.5", with(base("60"), &StreetInput::longestRun, "526.5"), "12.63", "1.99", true},
        // R = 6.3149999999999995 is cut, not rounded.
        {"fittings 0", with(base("60"), &StreetInput::fittings, "0"), "12.63", "6.31", false},
        // Cut toward minus infinity.
        {"40", base("40"), "-7.37", "-3.08", true},
        // After Clear: A is not produced, R shows 0, "Yes".
        {"cleared", StreetInput{}, "", "0", true},
        // A produced, but no run: step 3 fails.
        {"run blank", with(base("60"), &StreetInput::longestRun, " "), "12.63", "0", true},
        {"run 0", with(base("60"), &StreetInput::longestRun, "0"), "12.63", "0", true},
        {"fittings -100", with(base("60"), &StreetInput::fittings, "-100"), "12.63", "0", true},
        // F + 100 in 16-bit whole numbers: 32667 still fits, 32668 overflows.
        {"fittings 32667", with(base("60"), &StreetInput::fittings, "32667"), "12.63", "0.01",
         true},
        {"fittings 32668", with(base("60"), &StreetInput::fittings, "32668"), "12.63", "0", true},
        // C, d of 0 divide by zero; a negative flow meets a fractional power.
        {"C 0", with(base("60"), &StreetInput::cValue, "0"), "", "0", true},
        {"d 0", with(base("60"), &StreetInput::pipeSize, "0"), "", "0", true},
        {"Q -1", with(base("60"), &StreetInput::demand, "-1"), "", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const street::StreetResult r = street::streetPressure(c.in);
        EXPECT_EQ(r.available, c.available);
        EXPECT_EQ(r.rate, std::optional<std::string>(c.rate));
        EXPECT_EQ(r.boosterRecommended, c.yes);
    }
}

TEST(StreetPressure, FittingsAreAWholeNumberHalvesToEven) {
    // 12.5 counts as 12, 13.5 as 14, text that is not a number as 0.
    const struct {
        const char* typed;
        const char* same;
    } cases[] = {{"12.5", "12"}, {"13.5", "14"}, {"abc", "0"}, {"40000", "0"}};
    for (const auto& c : cases) {
        StreetInput a = base("60"), b = base("60");
        a.fittings = c.typed;
        b.fittings = c.same;
        EXPECT_EQ(street::streetPressure(a).rate, street::streetPressure(b).rate) << c.typed;
    }
}
