// The general water heater report: what "Print Preview" and "Print" copy, work out, caption,
// hide and show, and the report's own "Close".
#include "tools/heaters/HeatResult.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/WidgetHelpers.h"
#include "tools/heaters/frmheater.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <map>

namespace {

using ui::shown;
using ui::type;

// Clicks Print Preview (Command3) and then only looks the report up, so the result is whatever
// that click created or reused.
HeatResult* preview(frmheater* w) {
    ui::click(w, "Command3");
    return WindowRegistry::find<HeatResult>();
}

const QStringList kSectionD = {"Label32", "Text37",  "Label11_16", "Text38",  "Label35", "Text39",
                               "Label36", "Label37", "Text40",     "Label38", "Label39", "Text41",
                               "Label40", "Line3",   "Text42",     "Label41"};
const QStringList kStorageRows = {"Label33", "Text45",  "Label17_3", "Label29",
                                  "Text46",  "Label30", "Text47"};
// Unit captions that read "HWSFU" under Option2 and "Gal/Hour" under Option1; Label11_15 is
// checked on its own because it reads "GPM" instead.
const QStringList kUnits = {"Label11_0",  "Label11_1",  "Label11_2", "Label11_3", "Label11_4",
                            "Label11_5",  "Label11_6",  "Label11_7", "Label11_8", "Label11_9",
                            "Label11_10", "Label11_11", "Label14",   "Label56",   "Label57",
                            "Label58",    "Label59"};
// kBtuhRow and kKwRow are shown one at a time, and swap between the two setups of the MethodLook
// test.
const QStringList kBtuhRow = {"Text49", "Label42", "Text50", "Label44",
                              "Text51", "Label45", "Text52", "Label46"};
const QStringList kKwRow = {"Text53", "Label48", "Text54", "Label49",
                            "Text55", "Label50", "Text56", "Label51"};

} // namespace

// Each source gets text naming itself, so a box copied from the wrong control shows up by name;
// Combo21 and Combo22 each feed two report boxes.
TEST(HeatResult, CopiesEveryBoxFromItsSource) {
    auto* w = WindowRegistry::show<frmheater>();
    // Report box -> heater control.
    const std::map<QString, QString> from = {
        {"Text33", "Text23"},     {"Text34", "Text24"},     {"Text35", "Text22"},
        {"Text36", "Text30"},     {"Text1", "Text1"},       {"TEXT2_0", "TEXT2_0"},
        {"Text3", "Text3"},       {"Text8", "Text8"},       {"Text17", "Text17"},
        {"Text9", "Text9"},       {"Text10", "Text10"},     {"Text11_0", "Text11_0"},
        {"Text12_2", "Text12_2"}, {"Text13_1", "Text13_1"}, {"Text14_2", "Text14_2"},
        {"Text15_1", "Text15_1"}, {"Text15_3", "Text15_3"}, {"Text18", "Combo2"},
        {"Text24", "Combo1"},     {"Text26", "Combo19"},    {"Text27", "Combo9"},
        {"Text30", "Combo13"},    {"Text43", "Combo20"},    {"Text44", "Combo11_0"},
        {"Text45", "Combo14"},    {"Text46", "Combo21"},    {"Text47", "Combo22"},
        {"Text48", "Combo23"},    {"Text16", "Text16"},     {"Text31", "Combo22"},
        {"Text38", "Combo21"},    {"Text40", "Text25"},     {"Text41", "Text27"},
        {"Text42", "Text26"},     {"Text49", "Text18_4"},   {"Text50", "Text21"},
        {"Text51", "Text18_0"},   {"Text52", "Text28"},     {"Text53", "Text18_7"},
        {"Text54", "Text20"},     {"Text55", "Text18_1"},   {"Text56", "Text29"}};
    for (const auto& [box, source] : from)
        ui::setText(w, source, "from " + source);
    ui::click(w, "Check2");
    auto* r = preview(w);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->windowTitle(), "General Water Heater Print Preview");
    for (const auto& [box, source] : from)
        EXPECT_EQ(ui::text(r, box), "from " + source) << box.toStdString();
    // Totals and factors that are not numbers count as 0 in the report's own figures.
    EXPECT_EQ(ui::text(r, "Text32"), "0");
    EXPECT_EQ(ui::text(r, "Text39"), "0");
    // Nothing flows back into the heater.
    EXPECT_EQ(ui::text(w, "Text16"), "from Text16");
}

TEST(HeatResult, FiguresWorkedOutFromTheCurrentTexts) {
    auto* w = WindowRegistry::show<frmheater>();
    struct Case {
        const char* total;
        const char* demand;
        const char* storage;
        const char* adjusted;
        const char* gallons;
    };
    // The adjusted figure is shown without its fraction (75 × 0.30 = 22.5 shows as 22), and an
    // empty total gives 0 for both figures.
    for (const Case& c :
         {Case{"100", "1.00", "0.7", "100", "99"}, Case{"75", "0.30", "1.0", "22", "32"},
          Case{"70", "1.00", "1.0", "70", "100"}, Case{"", "1.00", "1.0", "0", "0"}}) {
        type(w, {{"Text16", c.total}, {"Combo22", c.demand}, {"Combo21", c.storage}});
        auto* r = preview(w);
        EXPECT_EQ(ui::text(r, "Text16"), c.total);
        EXPECT_EQ(ui::text(r, "Text32"), c.adjusted) << c.total;
        EXPECT_EQ(ui::text(r, "Text37"), c.adjusted) << c.total;
        EXPECT_EQ(ui::text(r, "Text39"), c.gallons) << c.total;
    }

    // The heater's storage carries the rise to the storage temperature, the report's own
    // figure does not: the printed addends need not sum to the printed total.
    type(w, {{"Text1", "50"},
             {"Combo14", "140"},
             {"Combo22", "1.00"},
             {"Combo21", "1.0"},
             {"Text34", "4"}});
    // cmdCalculate_4 recomputes the heater so that the bathroom group of 4 enters the heater's
    // total before the preview copies it.
    ui::click(w, "cmdCalculate_4");
    auto* r = preview(w);
    EXPECT_EQ(ui::text(r, "Text16"), "130"); // the bathroom group counts in the total
    EXPECT_EQ(ui::text(r, "Text39"), "185");
    EXPECT_EQ(ui::text(r, "Text42"), "148");
    // ... but stands in no row of the report.
    for (QLineEdit* box : r->findChildren<QLineEdit*>())
        EXPECT_NE(box->text(), "4") << box->objectName().toStdString();
}

TEST(HeatResult, MethodLookUserRowsAndEnergyRows) {
    auto* w = WindowRegistry::show<frmheater>();
    ui::click(w, "Option2");
    // Text13_1 and Text21 are emptied while Text14_1 and Text18_0 get a single space, so each pair
    // contrasts empty text with a space.
    type(w, {{"Text13_1", ""}, {"Text14_1", " "}, {"Text21", ""}, {"Text18_0", " "}});
    auto* r = preview(w);
    for (const QString& unit : kUnits)
        EXPECT_EQ(ui::text(r, unit), "HWSFU") << unit.toStdString();
    EXPECT_EQ(ui::text(r, "Label11_15"), "GPM");
    for (const QString& name : kSectionD + kStorageRows)
        EXPECT_FALSE(shown(r, name)) << name.toStdString();
    // An empty name hides its row's "X" and unit; a single space is a name.
    EXPECT_FALSE(shown(r, "Label52"));
    EXPECT_FALSE(shown(r, "Label56"));
    EXPECT_TRUE(shown(r, "Label53"));
    EXPECT_TRUE(shown(r, "Label57"));
    EXPECT_TRUE(shown(r, "Text13_1"));
    // An addend never given reads 0; a blank one stays blank.
    EXPECT_EQ(ui::text(r, "Text50"), "0");
    EXPECT_EQ(ui::text(r, "Text51"), " ");
    for (const QString& name : kBtuhRow)
        EXPECT_TRUE(shown(r, name)) << name.toStdString();
    for (const QString& name : kKwRow)
        EXPECT_FALSE(shown(r, name)) << name.toStdString();

    ui::click(w, "Option1");
    ui::setText(w, "Text13_1", "Sauna");
    ui::click(w, "Check1");
    ui::click(w, "Check2");
    // Command3 is clicked directly so the same report r is refreshed, which tests what persists
    // across previews.
    ui::click(w, "Command3");
    for (const QString& unit : kUnits)
        EXPECT_EQ(ui::text(r, unit), "Gal/Hour") << unit.toStdString();
    EXPECT_EQ(ui::text(r, "Label11_15"), "Gal/Hour");
    for (const QString& name : kSectionD + kStorageRows)
        EXPECT_TRUE(shown(r, name)) << name.toStdString();
    for (const QString& name : kBtuhRow)
        EXPECT_FALSE(shown(r, name)) << name.toStdString();
    for (const QString& name : kKwRow)
        EXPECT_TRUE(shown(r, name)) << name.toStdString();
    // Once hidden, a user row's labels stay hidden while the report exists.
    EXPECT_EQ(ui::text(r, "Text13_1"), "Sauna");
    EXPECT_FALSE(shown(r, "Label52"));

    // Closed with its close box, the report starts afresh.
    r->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(WindowRegistry::find<HeatResult>(), nullptr);
    r = preview(w);
    EXPECT_TRUE(shown(r, "Label52"));
}

TEST(HeatResult, PrintCloseAndPreview) {
    auto* w = WindowRegistry::show<frmheater>();
    auto* r = preview(w);
    // The report's Command1 only hides it: the same pointer is shown again by the next preview.
    ui::click(r, "Command1");
    EXPECT_FALSE(r->isVisible());
    ui::click(w, "Command3");
    EXPECT_TRUE(r->isVisible());

    ui::setText(w, "Text23", "Clinic");
    // Print refreshes the copied texts, hides the report and its Command1, and sends it to the
    // fake printer; Command1 stays hidden through the next preview.
    ui::click(w, "Command4");
    EXPECT_FALSE(r->isVisible());
    EXPECT_FALSE(shown(r, "Command1"));
    EXPECT_EQ(ui::text(r, "Text33"), "Clinic");
    EXPECT_EQ(fakePlatform().printed, QStringList({"HeatResult"}));
    ui::click(w, "Command3");
    EXPECT_TRUE(r->isVisible());
    EXPECT_FALSE(shown(r, "Command1"));

    // "Print" of a report never shown creates it hidden and prints it.
    r->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fakePlatform().reset();
    // With no report in existence, Print creates one hidden, fills it from the heater and prints
    // it, with no message shown.
    ui::click(w, "Command4");
    r = WindowRegistry::find<HeatResult>();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(ui::text(r, "Text33"), "Clinic");
    EXPECT_EQ(fakePlatform().printed, QStringList({"HeatResult"}));
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}
