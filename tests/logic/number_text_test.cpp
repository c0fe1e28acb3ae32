/*
 * Tests the num helpers that read and write numbers. The parse functions return an empty optional
 * for text they refuse. The read, readBack and conversion functions fail inside step, which
 * returns false and leaves the failed assignment's target unchanged. The text functions turn
 * values into strings. Reading and writing are checked together: zeros must come out positive and
 * print as "0", and the comma-locale test records what readBack gives before the switch so it can
 * compare the results after.
 */
#include "logic/number_text.h"
#include "support/Locales.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

using namespace num;

// Only plain spaces may surround the number, since "\t5" and "5\n" fail. There is no exponent,
// grouping, hex, parentheses, inf or nan, and a sign must touch the digits.
TEST(NumberRead, AcceptsTheGrammarAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {" 12.5 ", 12.5}, {" .65", 0.65}, {"-3", -3.0}, {"+4.", 4.0}, {"0", 0.0},  {"-0", 0.0},
        {"007", 7.0},     {" ", {}},      {"", {}},     {"12a", {}},  {"1e5", {}}, {"inf", {}},
        {"nan", {}},      {"1.2.3", {}},  {".", {}},    {"-", {}},    {"\t5", {}}, {"5\n", {}},
        {"1,000", {}},    {"- 5", {}},    {"0x10", {}}, {"(5)", {}},
    };
    for (const auto& c : cases) {
        auto v = parseDouble(c.text);
        EXPECT_EQ(v.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (v && c.value) {
            EXPECT_EQ(*v, *c.value) << c.text;
            // A negative zero compares equal to 0, so EXPECT_EQ alone would not catch "-0" being
            // read as -0.0.
            if (*v == 0) {
                EXPECT_FALSE(std::signbit(*v)) << "no negative zero: " << c.text;
            }
        }
    }
}

TEST(NumberRead, SingleIsRoundedOnceFromText) {
    EXPECT_EQ(*parseSingle(" .65"), 0.65f);
    // The float nearest .65 lies below 0.65, so this shows the result is a single and not the
    // double 0.65.
    EXPECT_LT(double(*parseSingle(" .65")), 0.65);
    EXPECT_EQ(*parseSingle("39.6"), 39.6f);
    // 1E40 is past the single maximum of about 3.4E38, and 1E400 is past the double maximum of
    // about 1.8E308.
    EXPECT_FALSE(parseSingle("1" + std::string(40, '0')).has_value()); // beyond single range
    EXPECT_FALSE(parseDouble("1" + std::string(400, '0')).has_value());
}

// A value nearer zero than a precision can hold is the nearest value it can: zero, or a
// subnormal where one is nearer; only a value too large to hold fails. Zero is never -0.
TEST(NumberRead, TooSmallForItsPrecisionIsZero) {
    // Builds "0.", then the given count of zeros, then the digits. tiny(45, "1") is 1E-46.
    const auto tiny = [](int zeros, const char* digits) {
        return "0." + std::string(static_cast<std::size_t>(zeros), '0') + digits;
    };
    const float smallestSingle = std::numeric_limits<float>::denorm_min();
    const double smallestDouble = std::numeric_limits<double>::denorm_min();
    // An empty optional in a row means that precision's reader must fail on that text.
    const struct Case {
        std::string text;
        std::optional<double> asDouble;
        std::optional<float> asSingle;
    } cases[] = {
        {tiny(45, "1"), 1e-46, 0.0f},                          // 1E-46
        {"-" + tiny(45, "1"), -1e-46, 0.0f},                   // a negative one too
        {" " + tiny(44, "14") + " ", 1.4e-45, smallestSingle}, // 1.4E-45, nearest subnormal
        {tiny(45, "7"), 7e-46, 0.0f},                          // under half the smallest
        {tiny(45, "71"), 7.1e-46, smallestSingle},             // over half the smallest
        {tiny(38, "1"), 1e-39, 1e-39f},                        // a subnormal single
        {tiny(399, "1"), 0.0, 0.0f},                           // 1E-400
        {"-" + tiny(399, "1"), 0.0, 0.0f},
        {"." + tiny(323, "5").substr(2), smallestDouble, 0.0f}, // .5E-323 (~4.9E-324)
        {tiny(324, "2"), 0.0, 0.0f},                            // 2E-325
        {"1" + std::string(40, '0'), 1e40, {}},                 // too large for single
        {"-1" + std::string(400, '0'), {}, {}},                 // too large for both
    };
    // Every reader of a precision must agree on each text: the parse function, the failing reader
    // and readBack.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        const std::optional<double> d = parseDouble(c.text);
        const std::optional<float> s = parseSingle(c.text);
        ASSERT_EQ(d.has_value(), c.asDouble.has_value());
        ASSERT_EQ(s.has_value(), c.asSingle.has_value());
        if (d) {
            EXPECT_EQ(*d, *c.asDouble);
            EXPECT_EQ(readDouble(c.text), *d);
            EXPECT_EQ(readBack(c.text), *d);
            if (*d == 0) {
                EXPECT_FALSE(std::signbit(*d));
                EXPECT_EQ(text(*d), "0");
            }
        }
        if (s) {
            EXPECT_EQ(*s, *c.asSingle);
            EXPECT_EQ(readSingle(c.text), *s);
            EXPECT_EQ(readBackSingle(c.text), *s);
            if (*s == 0) {
                EXPECT_FALSE(std::signbit(*s));
                EXPECT_EQ(textSingle(*s), "0");
            }
        }
        // A magnitude below 1 rounds to the whole number 0. For example 1E-46 gives 0 for both the
        // 16-bit and the 32-bit reader.
        if (d && std::fabs(*d) < 1) {
            EXPECT_EQ(parseInt16(c.text), std::optional<std::int16_t>(0));
            EXPECT_EQ(readInt32(c.text), 0);
        }
        // Where parsing gives nothing, the failing reader must also fail its step.
        if (!d) {
            EXPECT_FALSE(step([&] { readDouble(c.text); }));
        }
        if (!s) {
            EXPECT_FALSE(step([&] { readSingle(c.text); }));
        }
    }

    // The program's own exponent form read back: the same rule.
    const struct {
        const char* text;
        double asDouble;
        float asSingle;
    } written[] = {
        {"1E-46", 1e-46, 0.0f},
        {"-1E-46", -1e-46, 0.0f},
        {"1.401298E-45", 1.401298e-45, smallestSingle},
        {"4.94065645841247E-324", smallestDouble, 0.0f},
        {"-1E-400", 0.0, 0.0f},
        {"1E-99999999999999999999", 0.0, 0.0f},
    };
    for (const auto& c : written) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readBack(c.text), c.asDouble);
        EXPECT_EQ(readBackSingle(c.text), c.asSingle);
        // The single is checked for sign every time, because -1E-46 underflows to zero in single
        // and must not become -0. As a double it stays negative, so the double is checked only
        // when it is zero.
        EXPECT_FALSE(std::signbit(readBackSingle(c.text)));
        if (c.asDouble == 0) {
            EXPECT_FALSE(std::signbit(readBack(c.text)));
        }
    }
    // An exponent too large for the single range fails, even one with more digits than any integer
    // holds.
    for (const char* text : {"1E+39", "-1E+39", "1E+99999999999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(step([&] { readBackSingle(text); }));
    }
    EXPECT_FALSE(step([] { readBack("-1E+400"); }));
}

// Halves go to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The 16-bit range
// runs from -32768 to 32767 inclusive.
TEST(NumberRead, WholeNumbersRoundHalvesToEven) {
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"2.5", 2},       {"3.5", 4},    {"-2.5", -2},       {"0.5", 0},     {"1.5", 2},
                 {"32767", 32767}, {"32768", {}}, {"-32768", -32768}, {"-32769", {}}, {"x", {}}};
    for (const auto& c : cases) {
        auto v = parseInt16(c.text);
        EXPECT_EQ(v.has_value(), c.value.has_value()) << c.text;
        if (v && c.value) {
            EXPECT_EQ(*v, *c.value) << c.text;
        }
    }
    EXPECT_EQ(*parseInt32("40000.5"), 40000);
    // 3000000000 is above the 32-bit maximum of 2147483647.
    EXPECT_FALSE(parseInt32("3000000000").has_value());
}

// Doubles get at most 15 significant digits and singles at most 7, with trailing zeros and a bare
// point dropped. So 0.1 + 0.2, stored just above 0.3, prints "0.3".
TEST(NumberText, DefaultText) {
    EXPECT_EQ(text(0.5), "0.5");
    EXPECT_EQ(text(2.50), "2.5");
    EXPECT_EQ(text(100.0), "100");
    EXPECT_EQ(text(-0.0), "0");
    EXPECT_EQ(text(-3.25), "-3.25");
    EXPECT_EQ(text(0.1 + 0.2), "0.3"); // 15 significant digits
    EXPECT_EQ(text(2.7 * 3), "8.1");
    EXPECT_EQ(text(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(text(123456789012345.0), "123456789012345");
    EXPECT_EQ(text(0.0001), "0.0001");
    EXPECT_EQ(textSingle(*parseSingle("0.65")), "0.65");
    EXPECT_EQ(textSingle(39.6f), "39.6");
    EXPECT_EQ(textSingle(1.0f / 3), "0.3333333");
    EXPECT_EQ(textSingle(1234567.0f), "1234567");
    EXPECT_EQ(text(12LL), "12");
    EXPECT_EQ(text(-3), "-3");
}

// A space stands where a minus would go, and the zero before the point is dropped: 0.25 gives "
// .25" and -0.5 gives "-.5".
TEST(NumberText, SpacePrefixedText) {
    EXPECT_EQ(spaceText(0.25), " .25");
    EXPECT_EQ(spaceText(-0.5), "-.5");
    EXPECT_EQ(spaceText(0.0), " 0");
    EXPECT_EQ(spaceText(12.5), " 12.5");
    EXPECT_EQ(spaceText(-12.0), "-12");
}

TEST(NumberText, TruncateDecimals) {
    EXPECT_EQ(truncateDecimals(2.999, 2), 2.99);
    EXPECT_EQ(truncateDecimals(-0.001, 2), -0.01);
    EXPECT_EQ(truncateDecimals(1.005, 2), 1.0);
    EXPECT_EQ(truncateDecimals(-1.234, 2), -1.24);
    EXPECT_EQ(truncateDecimals(1.239, 2), 1.23);
    EXPECT_EQ(truncateDecimals(7.77, 0), 7.0);
    // double(39.6f) is just under 39.6, so the quotient is just under 0.1 and cuts to 0.09.
    EXPECT_EQ(truncateDecimalsSingle(double(39.6f) * 10 / 3960, 2), 0.09f);
}

// Picks the entry of e at the first threshold in t that the value does not exceed. So 10 gives 27,
// 10.001 gives 28.6, and anything below 10 gives 27. A value above the last threshold gives
// nothing, and stepIndex(11) is the second slot.
TEST(NumberText, StepTable) {
    const double t[] = {10, 12};
    const double e[] = {27, 28.6};
    EXPECT_EQ(*stepTable<double>(10, t, e), 27);
    EXPECT_EQ(*stepTable<double>(10.001, t, e), 28.6);
    EXPECT_EQ(*stepTable<double>(12, t, e), 28.6);
    EXPECT_EQ(*stepTable<double>(-5, t, e), 27);
    EXPECT_FALSE(stepTable<double>(12.5, t, e).has_value());
    EXPECT_EQ(*stepIndex(11, t), 1u);
}

// Each failing body leaves target at 7: a blank read, division by zero, a NaN from sqrt, 40000
// outside 16 bits and 1e300 outside single. A failure does not stop the following step from
// running.
TEST(Steps, AFailedStepKeepsItsTargetAndTheNextRuns) {
    double target = 7;
    bool ran = false;
    EXPECT_FALSE(step([&] { target = readDouble(" "); }));
    EXPECT_TRUE(step([&] { ran = true; }));
    EXPECT_EQ(target, 7);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(step([&] { target = divide(1, 0); }));
    EXPECT_FALSE(step([&] { target = checked(std::sqrt(-1.0)); }));
    EXPECT_FALSE(step([&] { target = int16(40000); }));
    EXPECT_FALSE(step([&] { target = single(1e300); }));
    EXPECT_EQ(target, 7);
    EXPECT_TRUE(step([&] { target = int16(2.5); }));
    EXPECT_EQ(target, 2);
}

// The mantissa needs digits, and the E needs a signed exponent after it. 1.234568E+08 reads as the
// float nearest that value, 123456800.
TEST(NumberRead, ReadBackTakesTheProgramsOwnExponentForm) {
    EXPECT_EQ(readBack(" 15771 "), 15771);
    EXPECT_EQ(readBack("1.4E+07"), 14000000);
    EXPECT_EQ(readBack("-2.5E-05"), -2.5e-05);
    EXPECT_EQ(readBackSingle("1.234568E+08"), 123456800.0f);
    EXPECT_EQ(readBackSingle("0.1"), 0.1f);
    for (const char* text : {"", " ", "E+07", "1.4E", "1.4E+07x", "inf", "nan", "1E+39", "abc"}) {
        SCOPED_TRACE(text);
        float s = 7;
        EXPECT_FALSE(step([&] { s = readBackSingle(text); }));
        EXPECT_EQ(s, 7);
    }
    EXPECT_FALSE(step([] { readBack("1E+400"); }));
}

// Qt gives the C library the desktop's locale at start-up; under a decimal comma the text of a
// number, and what reads as one, must not change by a byte.
TEST(NumberText, SameUnderADecimalCommaLocale) {
    // An empty name means no decimal-comma locale is installed. The test then skips, unless
    // commaRun reports a run that required one, in which case it fails.
    const std::string comma = locales::commaLocale();
    if (comma.empty()) {
        ASSERT_FALSE(locales::commaRun()) << "the comma run's locale is missing";
        GTEST_SKIP() << "no decimal-comma locale here; the comma run covers it";
    }
    struct Case {
        double value;
        const char* text;
    } doubles[] = {
        {16.5, "16.5"},
        {-1234567.25, "-1234567.25"},
        {1.0 / 3, "0.333333333333333"},
        {0.0001, "0.0001"},
        {1e15, "1E+15"},
        {2.31000004629443e21, "2.31000004629443E+21"},
        {1.5e-5, "1.5E-05"},
        {-1e100, "-1E+100"},
        {123456789012345.0, "123456789012345"},
    };
    struct SingleCase {
        float value;
        const char* text;
    } singles[] = {{39.6f, "39.6"}, {1.4e7f, "1.4E+07"}, {123456789.0f, "1.234568E+08"}};
    // What the texts read as under "C" (not every text is its value to the last bit).
    std::vector<double> readUnderC;
    std::vector<float> readSingleUnderC;
    // These are recorded under the current locale, because some texts, such as
    // 2.31000004629443E+21, do not read back as their literal to the last bit.
    for (const Case& c : doubles)
        readUnderC.push_back(readBack(c.text));
    for (const SingleCase& c : singles)
        readSingleUnderC.push_back(readBackSingle(c.text));

    locales::Scoped scope(comma.c_str());
    // Checks that the switch took hold and that the decimal sign really is a comma, so the checks
    // below test the comma case.
    ASSERT_TRUE(scope.ok() && locales::decimalComma()) << comma;
    for (std::size_t i = 0; i < std::size(doubles); ++i) {
        // Beyond 15 digits, or for small magnitudes, the text uses an E with at least two exponent
        // digits: 1e15 gives "1E+15" and 1.5e-5 gives "1.5E-05".
        EXPECT_EQ(text(doubles[i].value), doubles[i].text);
        EXPECT_EQ(readBack(doubles[i].text), readUnderC[i]) << doubles[i].text;
    }
    for (std::size_t i = 0; i < std::size(singles); ++i) {
        EXPECT_EQ(textSingle(singles[i].value), singles[i].text);
        EXPECT_EQ(readBackSingle(singles[i].text), readSingleUnderC[i]) << singles[i].text;
    }
    EXPECT_EQ(text(-1234567LL), "-1234567");
    EXPECT_EQ(spaceText(0.25), " .25");
    EXPECT_EQ(*parseDouble(" 2.75 "), 2.75);
    EXPECT_EQ(*parseSingle(".65"), 0.65f);
    EXPECT_EQ(*parseInt32("40000.5"), 40000);
    // The locale's own decimal sign is no number here, as it is none under "C".
    for (const char* foreign : {"16,5", "1,5E+07", "1.000,5"}) {
        // Under the comma locale a comma is still no decimal sign, for parsing or for readBack.
        EXPECT_FALSE(parseDouble(foreign).has_value()) << foreign;
        EXPECT_FALSE(step([&] { readBack(foreign); })) << foreign;
    }
}

// plainText writes an exponent form out in full digits. Text that has no exponent or is malformed
// gives nothing, and so does an exponent past the double range.
TEST(NumberRead, PlainTextSpellsTheExponentFormOutForTypedReaders) {
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"1.2E+07", "12000000"},
        {" 2E+21 ", "2000000000000000000000"},
        {"2.31000004629443E+21", "2310000046294430000000"},
        {"-1.5E+15", "-1500000000000000"},
        {"2.5E-05", "0.000025"},
        {"-1.234567E-05", "-0.00001234567"},
        {"1.234E+02", "123.4"},
    };
    // Reading the spelled-out text must give the same value in both precisions as reading the
    // exponent form.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(plainText(c.text), std::optional<std::string>(c.plain));
        EXPECT_EQ(readDouble(c.plain), readBack(c.text));
        EXPECT_EQ(readSingle(c.plain), readBackSingle(c.text));
    }
    for (const char* text : {"12", " ", "", "1E+400", "1.4E", "E+07", "abc", "1e5x"})
        EXPECT_EQ(plainText(text), std::nullopt) << text;
}
