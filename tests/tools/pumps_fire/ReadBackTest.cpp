// Numbers large enough to be written in exponent form, typed as a user types them: every box
// the program writes (a result read by a later step, the report's own figure, a value sent over
// by another tool) is read back as the number it shows, while the same text typed by the user
// stays refused.
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/MouseClicks.h"
#include "support/UserInput.h"
#include "tools/demand/frmFixture.h"
#include "tools/pumps_fire/BoostResut.h"
#include "tools/pumps_fire/Street2.h"
#include "tools/pumps_fire/frmBooster3.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/pumps_fire/frmInRack.h"
#include "tools/pumps_fire/frmStandpipe.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::pair<QString, QString>>;

const QString kHuge = QStringLiteral("999999999999999999999");

void typeAll(QWidget* w, const Texts& texts) {
    for (const auto& [name, text] : texts)
        user::type(w, name, text);
}

void expectTexts(QWidget* w, const Texts& texts, const char* what) {
    for (const auto& [name, text] : texts)
        EXPECT_EQ(ui::text(w, name).toStdString(), text.toStdString())
            << what << ": " << name.toStdString();
}

// The fixture counts tool works out a total building demand of 1E+21 gpm from a typed HVAC
// demand and sends it on with `button`.
void sendHugeDemand(const char* button) {
    auto* fixture = WindowRegistry::show<frmFixture>();
    user::type(fixture, "Text9", kHuge);
    mouse::click(fixture, "cmdCalculate_4");
    ASSERT_EQ(ui::text(fixture, "Text12"), "1E+21");
    mouse::click(fixture, button);
}

} // namespace

TEST(ReadBack, BoosterPumpUsesItsOwnExponentResults) {
    // Q 100, L 100, Hfix 50, Lrun 200; the street pressure or the demand varies.
    const Texts base = {
        {"Text4", "100"}, {"Text5", "60"}, {"Text8", "100"}, {"Text10", "50"}, {"Text11", "200"}};
    const struct Case {
        const char* what;
        Texts typed;
        bool demandSent;
        Texts results;
        QString reportFeet; // the preview's Text28
    } cases[] = {
        {"huge street pressure",
         {{"Text5", kHuge}},
         false,
         {{"Text13", "1E+21"},
          {"Text15", "-1E+21"},
          {"Text23", "1E+21"},
          {"Text24", "2.31000004629443E+21"}},
         "-2.31000004629443E+21"},
        {"huge negative street pressure",
         {{"Text5", "-" + kHuge}},
         false,
         {{"Text13", "-1E+21"},
          {"Text15", "1E+21"},
          {"Text23", "-1E+21"},
          {"Text24", "-2.31000004629443E+21"}},
         "2.31000004629443E+21"},
        {"demand sent by the fixture counts",
         {},
         true,
         {{"Text4", "1E+21"}, {"Text16", "2.55344502291008E+19"}},
         "1.23092890496624E+35"},
        // Refused: the steps that need the demand fail, the head step leaving its 0.
        {"the same demand typed", {{"Text4", "1E+21"}}, false, {{"Text16", "2.55"}}, "0"},
    };
    for (const Case& c : cases) {
        WindowRegistry::destroyAll();
        auto* w = WindowRegistry::show<frmBooster3>();
        typeAll(w, base);
        // A first press, so that a step that failed would show the old figures.
        mouse::click(w, "Command7");
        if (c.demandSent) sendHugeDemand("Command4");
        typeAll(w, c.typed);
        mouse::click(w, "Command7");
        expectTexts(w, c.results, c.what);
        mouse::click(w, "Command10");
        EXPECT_EQ(ui::text(WindowRegistry::get<BoostResut>(), "Text28"), c.reportFeet) << c.what;
    }
}

TEST(ReadBack, StreetPressureTakesTheSentDemand) {
    const Texts base = {{"Text6", "60"}, {"Text8", "100"}, {"Text10", "30"}, {"Text11", "200"}};
    const struct Case {
        const char* what;
        bool demandSent;
        QString typedDemand;
        Texts results;
        QString boosterVelocity; // after "Input Data to Booster Pump Form" and its Calculate
    } cases[] = {
        {"demand sent by the fixture counts",
         true,
         QString(),
         {{"Text13", "-5.32869633419144E+34"}},
         "2.55344502291008E+19"},
        {"the same demand typed", false, "1E+21", {{"Text13", ""}}, " "},
    };
    for (const Case& c : cases) {
        WindowRegistry::destroyAll();
        auto* w = WindowRegistry::show<Street2>();
        typeAll(w, base);
        if (c.demandSent)
            sendHugeDemand("Command3");
        else
            user::type(w, "Text5", c.typedDemand);
        EXPECT_EQ(ui::text(w, "Text5"), "1E+21") << c.what;
        mouse::click(w, "Command7");
        expectTexts(w, c.results, c.what);
        mouse::click(w, "Command8");
        auto* booster = WindowRegistry::get<frmBooster3>();
        mouse::click(booster, "Command7");
        EXPECT_EQ(ui::text(booster, "Text16"), c.boosterVelocity) << c.what;
    }
}

TEST(ReadBack, FirePumpUsesItsOwnExponentResultsAndSentFlows) {
    // The light-hazard worked example of the window's tests.
    const Texts base = {
        {"Combo2_8", "0.15"}, {"Combo2_7", "2500"}, {"Combo2_9", "20"}, {"Combo2_10", "250"},
        {"Text3_0", "50"},    {"Combo4", "140"},    {"Text5", "2"},     {"Text6_0", "5"},
        {"Text4", "0"},       {"Combo2_6", "8"},    {"Text7_1", "150"}, {"Combo2_2", "5"},
        {"Text9", "0"},       {"Text28", "0"},      {"Combo3", "12"},   {"Text11", "0"},
        {"Text12", "300"},    {"Combo2_1", "50"},   {"Combo2_4", "65"}, {"Text15", "0"},
        {"Combo2_3", "0"},    {"Combo2_5", "2"},    {"Text8", "0"},
    };
    enum class Send { None, InRack, Standpipe };
    const struct Case {
        const char* what;
        Texts typed;
        Send send;
        Texts results;
    } cases[] = {
        {"huge street pressure",
         {{"Text3_0", kHuge}},
         Send::None,
         {{"Text20", "1E+21"},
          {"Text16", "2.31E+21"},
          {"Text19", "74"},
          {"Text18", "-1E+21"},
          {"Text13", "-2.31E+21"}}},
        {"huge negative street pressure",
         {{"Text3_0", "-" + kHuge}},
         Send::None,
         {{"Text20", "-1E+21"},
          {"Text16", "-2.31E+21"},
          {"Text18", "1E+21"},
          {"Text13", "2.31E+21"}}},
        {"in-rack flow sent over",
         {},
         Send::InRack,
         {{"Text21", "2.592E+21"}, {"Text1", "2.592E+21"}}},
        {"the same flow typed", {{"Text21", "2.24E+21"}}, Send::None, {{"Text1", "0"}}},
        {"standpipe loss sent over",
         {},
         Send::Standpipe,
         {{"Text8", "1.12674940873734E+20"}, {"Text19", "1.12674940873734E+20"}}},
    };
    for (const Case& c : cases) {
        WindowRegistry::destroyAll();
        auto* w = WindowRegistry::show<frmFPump>();
        typeAll(w, base);
        ui::click(w, "Option1");
        mouse::click(w, "cmdCalculate_4");
        ASSERT_EQ(ui::text(w, "Text13"), "106.2") << c.what;
        if (c.send == Send::InRack) {
            auto* rack = WindowRegistry::show<frmInRack>();
            typeAll(rack, {{"Text6_4", "1" + QString(40, '0')}, {"Text6_5", "4"}});
            mouse::click(rack, "Command1_1");
            mouse::click(rack, "Command3_1");
        }
        if (c.send == Send::Standpipe) {
            auto* stand = WindowRegistry::show<frmStandpipe>();
            typeAll(stand, {{"Text1", "500"}, {"Text4", kHuge}, {"Text5", "4"}});
            mouse::click(stand, "Command1");
            mouse::click(stand, "Command3");
        }
        typeAll(w, c.typed);
        mouse::click(w, "cmdCalculate_4");
        expectTexts(w, c.results, c.what);
    }
}
