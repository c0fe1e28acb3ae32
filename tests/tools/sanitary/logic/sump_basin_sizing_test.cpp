#include "tools/sanitary/logic/sump_basin_sizing.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

using namespace sump;

namespace {

// The worked example of the sump tool: 50 gpm, 2.5 min, 10 ft lift, 2 in. C 100 pipe of
// 100 ft with 50 % for fittings.
SumpInputs example() {
    return {"50", "2.5", "10", "2.0", "100", "100", "50"};
}

// The lift station example: 3 in. C 130 pipe of 120 ft.
SumpInputs liftExample() {
    return {" ", "2.5", "10", "3.0", "130", "120", "50"};
}

// Expected box texts by box name; boxes not named are not checked.
using Boxes = std::map<std::string, std::string>;

// All ten boxes in the order they are written.
Boxes all(const char* t10, const char* t11, const char* t12, const char* t13, const char* t14,
          const char* t4, const char* t5, const char* t15, const char* t16, const char* t17) {
    return {{"Text10", t10}, {"Text11", t11}, {"Text12", t12}, {"Text13", t13}, {"Text14", t14},
            {"Text4", t4},   {"Text5", t5},   {"Text15", t15}, {"Text16", t16}, {"Text17", t17}};
}

void expectBoxes(const SumpResultTexts& t, const Boxes& b, const std::string& label) {
    SCOPED_TRACE(label);
    const std::map<std::string, std::string> got = {
        {"Text10", t.pumpFlow},    {"Text11", t.volume},    {"Text12", t.head},
        {"Text13", t.cfs},         {"Text14", t.cubicFeet}, {"Text4", t.runAtMaximum},
        {"Text5", t.runAtMinimum}, {"Text15", t.cycles},    {"Text16", t.velocity},
        {"Text17", t.frictionRate}};
    for (const auto& [box, want] : b) {
        ASSERT_TRUE(got.count(box)) << box;
        EXPECT_EQ(got.at(box), want) << box;
    }
}

SumpResultTexts sumpTexts(const SumpInputs& in) {
    return resultTexts(SumpBasinSizing(in), FrictionRule::HazenWilliamsRate);
}

SumpResultTexts liftTexts(const std::string& dfu, const SumpInputs& in,
                          std::optional<std::string>* peakText = nullptr) {
    LiftResults r = LiftStationSizing(dfu, in);
    if (peakText) *peakText = r.peakFlowText;
    return resultTexts(r.sizing, FrictionRule::HeadPerHundredFeet);
}

} // namespace

TEST(SumpBasinSizing, WorkedExamples) {
    expectBoxes(sumpTexts(example()),
                all("100", "250", "63", "0.22", "33", "5", "2.5", "6", "10.2", "35.81"), "2 in.");
    SumpInputs three = example();
    three.pipeSize = "3.0";
    expectBoxes(sumpTexts(three),
                all("100", "250", "17", "0.22", "33", "5", "2.5", "6", "4.5", "4.98"), "3 in.");
    // A size that is not in the list is used as typed.
    SumpInputs five = example();
    five.pipeSize = "5";
    expectBoxes(sumpTexts(five), {{"Text12", "10"}, {"Text16", "1.6"}, {"Text17", "0.41"}},
                "5 in.");
}

TEST(SumpBasinSizing, BlankWindows) {
    // A fresh window: peak flow, static lift and length blank.
    SumpInputs fresh{" ", "2.5", " ", "2.0", "100", " ", "50"};
    expectBoxes(sumpTexts(fresh), all("0", "0", "", "0", "0", "5", "2.5", "6", "0", "0"), "fresh");
    // After "Clear" the run time is blank too.
    SumpInputs cleared{" ", " ", " ", "2.0", "100", " ", "50"};
    expectBoxes(sumpTexts(cleared), all("0", "", "", "0", "0", "", " ", "", "0", "0"), "cleared");
}

TEST(SumpBasinSizing, PeakFlowIsA16BitWholeNumber) {
    struct Case {
        const char* peak;
        Boxes boxes;
    };
    const Case cases[] = {
        // Halves to even; the typed text is never rewritten.
        {"12.5", {{"Text10", "24"}, {"Text11", "60"}}},
        {"13.5", {{"Text10", "28"}, {"Text11", "70"}}},
        {"16383", {{"Text10", "32766"}, {"Text11", "81915"}}},
        // Twice Q does not fit: the pump flow is unset and the flow results count it as 0,
        // while the volumes still follow Q.
        {"16384",
         {{"Text10", ""},
          {"Text11", "81920"},
          {"Text12", "10"},
          {"Text13", "0"},
          {"Text14", "10951"},
          {"Text16", "0"},
          {"Text17", "0"}}},
        {"-16385", {{"Text10", ""}, {"Text11", "-81925"}, {"Text12", "10"}, {"Text13", "0"}}},
        // Q itself does not fit (32767.5 rounds to 32768): Q stays 0.
        {"32767.5",
         {{"Text10", "0"},
          {"Text11", "0"},
          {"Text12", "10"},
          {"Text13", "0"},
          {"Text14", "0"},
          {"Text16", "0"},
          {"Text17", "0"}}},
        {"40000", {{"Text10", "0"}, {"Text11", "0"}}},
        {"abc", {{"Text10", "0"}, {"Text11", "0"}, {"Text12", "10"}, {"Text17", "0"}}},
        // A negative flow cannot be raised to 1.85: no head, no rate; the rest negative.
        {"-16384",
         {{"Text10", "-32768"},
          {"Text11", "-81920"},
          {"Text12", ""},
          {"Text13", "-72.98"},
          {"Text14", "-10952"},
          {"Text16", "-3346.9"},
          {"Text17", "0"}}},
    };
    for (const Case& c : cases) {
        SumpInputs in = example();
        in.peakFlow = c.peak;
        expectBoxes(sumpTexts(in), c.boxes, c.peak);
    }
}

TEST(SumpBasinSizing, CutsAreMadeInDouble) {
    // 935 / 7.48 is 124.99999999999999 in double.
    SumpInputs in = example();
    in.peakFlow = "187";
    expectBoxes(sumpTexts(in), {{"Text11", "935"}, {"Text14", "124"}}, "cubic feet");
    // The friction head (7.42 ft) is cut to whole feet before the static lift is added.
    in = example();
    in.pipeSize = "3.0";
    in.staticLift = "10.5";
    expectBoxes(sumpTexts(in), {{"Text12", "17.5"}}, "head");
    // The run time at minimum inflow is the text as typed.
    in = example();
    in.runTime = "2.50";
    expectBoxes(sumpTexts(in), {{"Text4", "5"}, {"Text5", "2.50"}}, "run time");
}

TEST(SumpBasinSizing, FailedStepsLeaveTheirBoxesAsThePartStates) {
    struct Case {
        const char* label;
        SumpInputs in;
        Boxes boxes;
    };
    auto with = [](auto edit) {
        SumpInputs in = example();
        edit(in);
        return in;
    };
    const Case cases[] = {
        {"run time not a number", with([](SumpInputs& i) { i.runTime = "abc"; }),
         all("100", "", "63", "0.22", "0", "", "abc", "", "10.2", "35.81")},
        {"run time 0",
         with([](SumpInputs& i) { i.runTime = "0"; }),
         {{"Text11", "0"}, {"Text14", "0"}, {"Text4", "0"}, {"Text15", ""}}},
        {"static lift blank",
         with([](SumpInputs& i) { i.staticLift = " "; }),
         {{"Text12", ""}, {"Text16", "10.2"}, {"Text17", "35.81"}}},
        {"size 0",
         with([](SumpInputs& i) { i.pipeSize = "0"; }),
         {{"Text12", ""}, {"Text16", "0"}, {"Text17", "0"}}},
        {"size not a number",
         with([](SumpInputs& i) { i.pipeSize = "x"; }),
         {{"Text12", ""}, {"Text16", "0"}, {"Text17", "0"}}},
        {"C 0",
         with([](SumpInputs& i) { i.cFactor = "0"; }),
         {{"Text12", ""}, {"Text16", "10.2"}, {"Text17", "0"}}},
        {"C negative",
         with([](SumpInputs& i) { i.cFactor = "-100"; }),
         {{"Text12", ""}, {"Text17", "0"}}},
        {"size negative",
         with([](SumpInputs& i) { i.pipeSize = "-2"; }),
         {{"Text12", ""}, {"Text17", "0"}}},
        {"length blank",
         with([](SumpInputs& i) { i.length = ""; }),
         {{"Text12", ""}, {"Text17", "35.81"}}},
        {"fittings blank",
         with([](SumpInputs& i) { i.fittings = " "; }),
         {{"Text12", ""}, {"Text17", "35.81"}}},
    };
    for (const Case& c : cases)
        expectBoxes(sumpTexts(c.in), c.boxes, c.label);
}

TEST(SumpBasinSizing, NothingAccumulatesBetweenRuns) {
    SumpResultTexts first = sumpTexts(example());
    SumpResultTexts second = sumpTexts(example());
    EXPECT_EQ(first.head, second.head);
    EXPECT_EQ(first.frictionRate, second.frictionRate);
    EXPECT_EQ(first.volume, second.volume);
}

TEST(LiftPeakFlow, FixtureUnitsGivePeakFlowText) {
    struct Case {
        const char* dfu;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"100", "42"},
        {"256.5", "42"},
        {"257", "42.163"},
        {"300", "49.172"},
        {"abc", "42"},
        {"-5", "42"},
        {"12a", "42"},
        // No value given: the typed peak flow stands (an empty box is what "Open" gives back
        // for a box saved blank).
        {" ", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LiftPeakFlowText(c.dfu), c.text) << c.dfu;
}

TEST(LiftStationSizing, WorkedExamples) {
    std::optional<std::string> peak;
    expectBoxes(liftTexts("100", liftExample(), &peak),
                all("84", "210", "13", "0.18", "28", "5", "2.5", "6", "3.8", "2.5"), "DFU 100");
    EXPECT_EQ(peak, "42");
    expectBoxes(liftTexts("300", liftExample(), &peak),
                {{"Text10", "98"},
                 {"Text11", "245"},
                 {"Text12", "15"},
                 {"Text13", "0.21"},
                 {"Text14", "32"},
                 {"Text16", "4.4"},
                 {"Text17", "4.1"}},
                "DFU 300");
    EXPECT_EQ(peak, "49.172");
    // 42.163 is rounded to 42 for the sizing.
    expectBoxes(liftTexts("257", liftExample(), &peak),
                {{"Text10", "84"}, {"Text11", "210"}, {"Text12", "13"}}, "DFU 257");
    EXPECT_EQ(peak, "42.163");

    // No DFU: the typed peak flow is used and left as typed.
    SumpInputs typed = liftExample();
    typed.peakFlow = "50";
    expectBoxes(liftTexts(" ", typed, &peak),
                {{"Text10", "100"}, {"Text12", "15"}, {"Text16", "4.5"}, {"Text17", "4.1"}},
                "50 gpm");
    EXPECT_EQ(peak, std::nullopt);
}

TEST(LiftStationSizing, FrictionRateIsWorkedOutFromTheHeadInDouble) {
    // TDH - s = 8.2 - 5.2 is 2.9999999999999996 in double, so the rate cuts down to 2.4.
    SumpInputs in = liftExample();
    in.staticLift = "5.2";
    expectBoxes(liftTexts("100", in), {{"Text12", "8.2"}, {"Text17", "2.4"}}, "s 5.2");

    struct Case {
        const char* label;
        SumpInputs in;
        const char* dfu;
        Boxes boxes;
    };
    auto with = [](auto edit) {
        SumpInputs i = liftExample();
        edit(i);
        return i;
    };
    const Case cases[] = {
        {"length 0",
         with([](SumpInputs& i) { i.length = "0"; }),
         "100",
         {{"Text12", "10"}, {"Text17", "0"}}},
        {"length blank",
         with([](SumpInputs& i) { i.length = " "; }),
         "100",
         {{"Text12", ""}, {"Text17", "0"}}},
        {"static lift blank",
         with([](SumpInputs& i) { i.staticLift = " "; }),
         "100",
         {{"Text12", ""}, {"Text17", "0"}}},
        // No head could be worked out: no rate either, rather than a negative rate.
        {"C blank",
         with([](SumpInputs& i) { i.cFactor = ""; }),
         "100",
         {{"Text12", ""}, {"Text16", "3.8"}, {"Text17", "0"}}},
        {"negative peak flow",
         with([](SumpInputs& i) { i.peakFlow = "-50"; }),
         " ",
         {{"Text10", "-100"}, {"Text12", ""}, {"Text17", "0"}}},
        // Peak flow not a number: the head is the static lift alone.
        {"peak flow blank", liftExample(), " ", {{"Text12", "10"}, {"Text17", "0"}}},
        // After "Clear" the run time stays.
        {"cleared",
         {" ", "2.5", " ", "3.0", "130", " ", "50"},
         " ",
         all("0", "0", "", "0", "0", "5", "2.5", "6", "0", "0")},
    };
    for (const Case& c : cases)
        expectBoxes(liftTexts(c.dfu, c.in), c.boxes, c.label);
}
