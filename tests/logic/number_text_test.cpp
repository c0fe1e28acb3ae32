#include "logic/number_text.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace num;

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
            if (*v == 0) {
                EXPECT_FALSE(std::signbit(*v)) << "no negative zero: " << c.text;
            }
        }
    }
}

TEST(NumberRead, SingleIsRoundedOnceFromText) {
    EXPECT_EQ(*parseSingle(" .65"), 0.65f);
    EXPECT_LT(double(*parseSingle(" .65")), 0.65);
    EXPECT_EQ(*parseSingle("39.6"), 39.6f);
    EXPECT_FALSE(parseSingle("1" + std::string(40, '0')).has_value()); // beyond single range
    EXPECT_FALSE(parseDouble("1" + std::string(400, '0')).has_value());
}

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
    EXPECT_FALSE(parseInt32("3000000000").has_value());
}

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
    EXPECT_EQ(truncateDecimalsSingle(double(39.6f) * 10 / 3960, 2), 0.09f);
}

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

TEST(Steps, AFailedStepKeepsItsTargetAndTheNextRuns) {
    double target = 7;
    bool ran = false;
    EXPECT_FALSE(step([&] { target = D(" "); }));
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
