// The expansion tank window as a user drives it: calculate, the refusals, clear, the pipe
// volume picture and the data file.
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"

#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "tools/hotwater/ExpansionTankRecord.h"
#include "tools/hotwater/Volume.h"
#include "tools/hotwater/thermal.h"

#include <QGroupBox>
#include <QTest>

using files::handMade;
using ui::allTexts;
using ui::expectTexts;
using ui::Texts;
using ui::type;

namespace {
// The two pressure messages differ in one character. This lets each case show which of the two
// pressure checks refused.
const QString kPrechargeMessage = "Tank precharge pressure or system static pressure may not be "
                                  "equal to or greater than system maximum pressure";
const QString kStaticMessage = "Tand precharge pressure or system static pressure may not be "
                               "equal to or greater than system maximum pressure";
// Shown for a value outside the allowed list, such as 45 in Combo4 or 115 in Combo5_0, and also
// for an empty Combo5_0.
const QString kTemperatureMessage =
    "Please use values found in COLD WATER INLET and HOT WATER STORAGE drop down boxes only!";
} // namespace

// Each list is editable and has its own length. Combo1_2 has 22 items, so item 21, "140", is its
// last.
TEST(ThermalWindow, OpensWithItsLayoutTexts) {
    auto* w = WindowRegistry::show<thermal>();
    EXPECT_EQ(w->windowTitle(), "Thermal Expansion Tank Sizing");
    expectTexts(w, {{"Combo1_0", "55"},
                    {"Combo1_1", "55"},
                    {"Combo1_2", "125"},
                    {"Combo4", "40"},
                    {"Combo5_0", "120"},
                    {"Text3_0", "0"},
                    {"Text4", "0"},
                    {"Text1", ""},
                    {"TEXT2", ""},
                    {"Text5", " "},
                    {"Text8", " "},
                    {"Label9_1", "Thermal Expansion Tank"},
                    {"Label10", "Volume of Storage Tanks "}});
    const std::pair<const char*, int> lists[] = {
        {"Combo1_0", 21}, {"Combo1_1", 25}, {"Combo1_2", 22}, {"Combo4", 5}, {"Combo5_0", 9}};
    for (const auto& [name, count] : lists) {
        auto* c = ui::child<QComboBox>(w, name);
        EXPECT_EQ(c->count(), count) << name;
        EXPECT_TRUE(c->isEditable()) << name;
    }
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo1_2")->itemText(21), "140");
    // The input frame carries the window's name.
    EXPECT_EQ(ui::child<QGroupBox>(w, "thermal")->title(), "Project Input");
}

TEST(ThermalWindow, EnterCalculatesAndCutsToOneDecimal) {
    auto* w = WindowRegistry::show<thermal>();
    // Return on a fresh window gives "0" for both results rather than a message.
    QTest::keyClick(ui::child(w, "Text4"), Qt::Key_Return);
    expectTexts(w, {{"Text1", "0"}, {"TEXT2", "0"}});
    type(w, {{"Combo1_0", "60"},
             {"Combo1_1", "50"},
             {"Combo1_2", "100"},
             {"Combo5_0", "180"},
             {"Text3_0", "120"},
             {"Text4", "10"}});
    // Return in a combo calculates too. Both results are shown with at most one decimal.
    QTest::keyClick(ui::child(w, "Combo1_1"), Qt::Key_Return);
    expectTexts(w, {{"Text1", "10.2"}, {"TEXT2", "3.5"}});
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST(ThermalWindow, RefusalsShowTheirMessageAndKeepTheResults) {
    struct Case {
        Texts input;
        QString message;
    };
    // The order of the checks follows from the mixed cases. With both pressures at 130 the
    // precharge message wins. Static 130 with Combo4 at 45 gives the static message, so the
    // pressure checks run before the temperature check.
    const Case cases[] = {
        {{{"Combo1_0", "125"}}, kPrechargeMessage},
        {{{"Combo1_1", "125"}}, kStaticMessage},
        {{{"Combo1_0", "130"}, {"Combo1_1", "130"}}, kPrechargeMessage},
        {{{"Combo1_1", "130"}, {"Combo4", "45"}}, kStaticMessage},
        {{{"Combo4", "45"}}, kTemperatureMessage},
        {{{"Combo5_0", "115"}}, kTemperatureMessage},
        {{{"Combo5_0", ""}}, kTemperatureMessage},
        {{{"Text3_0", "lots"}}, "Please enter a number in each pressure and volume box!"},
        {{{"Combo1_0", "-15"}}, "Tank precharge pressure must be greater than -14.7 P.S.I.G.!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        auto* w = WindowRegistry::show<thermal>();
        // Every case starts from the same baseline, Text3_0 = 100, which yields 1.9 and 1. A
        // refusal must leave exactly these results.
        type(w, {{"Text3_0", "100"}});
        ui::click(w, "cmdCalculate");
        expectTexts(w, {{"Text1", "1.9"}, {"TEXT2", "1"}});
        // Clearing the recorded messages before the refused calculation lets the size check count
        // only that calculation's message.
        fakePlatform().reset();
        type(w, c.input);
        ui::click(w, "cmdCalculate");
        ASSERT_EQ(fakePlatform().messages.size(), 1);
        EXPECT_EQ(fakePlatform().messages[0].text, c.message);
        EXPECT_EQ(fakePlatform().messages[0].caption, "TAMSU 3.3u");
        expectTexts(w, {{"Text1", "1.9"}, {"TEXT2", "1"}});
        // The next case must get a new window with its starting texts, not this case's input.
        WindowRegistry::destroyAll();
    }
}

TEST(ThermalWindow, ClearKeepsPressuresTemperaturesAndProject) {
    auto* w = WindowRegistry::show<thermal>();
    type(w, {{"Combo1_1", "60"}, {"Text3_0", "100"}, {"Text5", "Jan 5"}, {"Text8", "ET-1"}});
    ui::click(w, "cmdCalculate");
    // Raising Combo1_1 from 55 to 60 moves the baseline results from 1.9 and 1 to 2.3 and 1.1.
    expectTexts(w, {{"Text1", "2.3"}, {"TEXT2", "1.1"}});
    // Clear resets only the two volume boxes Text3_0 and Text4, the results and Text8. The
    // pressures, temperatures and date keep their texts.
    ui::click(w, "cmdClear");
    expectTexts(w, {{"Text3_0", "0"},
                    {"Text4", "0"},
                    {"Text1", " "},
                    {"TEXT2", " "},
                    {"Text8", " "},
                    {"Combo1_1", "60"},
                    {"Combo5_0", "120"},
                    {"Text5", "Jan 5"}});
}

TEST(ThermalWindow, PipeVolumePictureShowsThePipeVolume) {
    auto* w = WindowRegistry::show<thermal>();
    // The button around the picture does nothing of its own.
    ui::click(w, "Command1");
    EXPECT_EQ(WindowRegistry::find<Volume>(), nullptr);
    QTest::mouseClick(ui::child(w, "Picture2"), Qt::LeftButton);
    auto* v = WindowRegistry::find<Volume>();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
}

// ---------------------------------------------------------------- data file

using ThermalFile = TempFiles;

TEST_F(ThermalFile, RecordLayout) {
    DataRecord& r = WindowRegistry::get<thermal>()->record();
    // 0-based indices with 8-byte fields from 80 onward: index 3 at 80, index 7 at 112, index 10
    // at 136, index 12 at 152. Field 12 is 20 wide, ending at 172.
    EXPECT_EQ(r.length(), 172);
    EXPECT_EQ(r.length(), ExpansionTankRecord::kLength);
    EXPECT_EQ(r.fields().size(), ExpansionTankRecord::kFields);
    EXPECT_EQ(r.fields().size(), 13);
    const std::pair<int, int> offsets[] = {{1, 20}, {3, 80}, {7, 112}, {10, 136}, {12, 152}};
    for (const auto& [field, offset] : offsets)
        EXPECT_EQ(r.offsetOf(field), offset) << field;

    // A fresh window saves its layout texts at their places.
    auto* w = WindowRegistry::show<thermal>();
    fakePlatform().saveAnswers = {path("fresh.dat")};
    ui::click(w, "SaveAs");
    // A fresh window writes only its pressures, temperatures and volumes. The blank date, project,
    // results and label are written as spaces.
    EXPECT_EQ(read("fresh.dat"), handMade(172, {{80, "55"},
                                                {88, "55"},
                                                {96, "125"},
                                                {104, "40"},
                                                {112, "120"},
                                                {120, "0"},
                                                {128, "0"}}));
}

TEST_F(ThermalFile, HandMadeFileOpensTrimmedAndComputesNothing) {
    write("in.dat", handMade(172, {{0, " 12/01/26"},
                                   {20, "School"},
                                   {60, "2026-14"},
                                   {80, "40"},
                                   {88, "50"},
                                   {96, "150"},
                                   {104, "60"},
                                   {112, "200"},
                                   {120, "80"},
                                   {128, "20"},
                                   {136, "99.9"},
                                   {144, "88.8"},
                                   {152, "Tank ET-2"}}));
    auto* w = WindowRegistry::show<thermal>();
    fakePlatform().openAnswers = {path("in.dat")};
    ui::click(w, "Open");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    // The leading space of the date is trimmed. The results 99.9 and 88.8 are shown as read,
    // because opening calculates nothing.
    expectTexts(w, {{"Text5", "12/01/26"},
                    {"Text6", "School"},
                    {"Text7", "2026-14"},
                    {"Combo1_0", "40"},
                    {"Combo1_1", "50"},
                    {"Combo1_2", "150"},
                    {"Combo4", "60"},
                    {"Combo5_0", "200"},
                    {"Text3_0", "80"},
                    {"Text4", "20"},
                    {"Text1", "99.9"},
                    {"TEXT2", "88.8"},
                    {"Text8", "Tank ET-2"}});
}

TEST_F(ThermalFile, RoundTripCutsToWidthAndCancelChangesNothing) {
    auto* w = WindowRegistry::show<thermal>();
    type(w, {{"Text6", QString(45, 'N')}, {"Text8", "Expansion tank 1 of 2"}, {"Text3_0", "100"}});
    ui::click(w, "cmdCalculate");
    fakePlatform().saveAnswers = {path("t.dat")};
    ui::click(w, "SaveAs");
    ui::click(w, "cmdClear");
    type(w, {{"Combo4", "80"}, {"Text6", "other"}});
    fakePlatform().openAnswers = {path("t.dat")};
    ui::click(w, "Open");
    // The 45 N's come back as 40, the width of the field at 20. Combo4 returns from 80 to the
    // saved 40, and the results are restored without calculating.
    expectTexts(w, {{"Text6", QString(40, 'N')},
                    {"Text8", "Expansion tank 1 of"}, // cut to 20, then trimmed
                    {"Combo4", "40"},
                    {"Text3_0", "100"},
                    {"Text1", "1.9"},
                    {"TEXT2", "1"}});

    // A cancelled dialog, or a name that does not exist, changes nothing.
    const auto before = allTexts(w);
    // No open answer is queued, so the dialog counts as cancelled.
    ui::click(w, "Open");
    fakePlatform().openAnswers = {path("missing.dat")};
    ui::click(w, "Open");
    ui::click(w, "SaveAs");
    EXPECT_EQ(fakePlatform().messageTexts(),
              QStringList({"You canceled your selection!", "You canceled your selection!",
                           "You didn't save anything!"}));
    // The two failed Opens and the cancelled save leave every box and combo text unchanged.
    EXPECT_EQ(allTexts(w), before);
    EXPECT_FALSE(QFile::exists(path("missing.dat")));
}
