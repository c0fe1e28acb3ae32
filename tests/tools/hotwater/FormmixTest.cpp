// The mixing valve window as a user drives it: calculate, clear, the bars, the
// softener-bypass mode the water softener selector switches on, and the data file.
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"

#include "framework/ProgressBarX.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "tools/hotwater/Formmix.h"
#include "tools/hotwater/MixingValveRecord.h"

#include <QTest>

using files::handMade;
using ui::allTexts;
using ui::expectTexts;
using ui::shown;
using ui::Texts;
using ui::type;

namespace {

ProgressBarX* bar(QWidget* w, int n) {
    // Finds bar n by its object name, from ProgressBarX1 to ProgressBarX3.
    return ui::child<ProgressBarX>(w, QString("ProgressBarX%1").arg(n));
}

// Whether each bar would show with its window, in order 1, 2, 3.
std::vector<bool> barsShown(QWidget* w) {
    // isVisibleTo(w) is used rather than isVisible, so the bars' own hidden state can be read even
    // while the window is not on screen.
    std::vector<bool> shown;
    for (int n = 1; n <= 3; ++n)
        shown.push_back(bar(w, n)->isVisibleTo(w));
    return shown;
}

const std::vector<bool> kAllShown = {true, true, true};
const std::vector<bool> kNoneShown = {false, false, false};

} // namespace

TEST(FormmixWindow, OpensInTheNormalModeWithHiddenBars) {
    auto* w = WindowRegistry::show<Formmix>();
    EXPECT_EQ(w->windowTitle(), "Hot Water Mixing Valves");
    expectTexts(w, {{"Combo1_0", "40"},
                    {"Combo1_1", "140"},
                    {"Combo1_2", "105"},
                    {"Text1", ""},
                    {"Text5", ""},
                    {"TEXT2", " "},
                    {"Label4_0", "Cold Water Inlet Temperature"},
                    {"Label1_1", "Degrees "},
                    {"Label11", "Valve Label:"},
                    {"cmdClose_3", "Close"},
                    {"cmdLoad", "Open"},
                    {"CmdSaveAs", "Save As"},
                    {"cmdCalculate_4", "Calculate"}});
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo1_1")->count(), 12);
    EXPECT_EQ(barsShown(w), kNoneShown);
    // Label9's text is red.
    EXPECT_EQ(ui::child<QLabel>(w, "Label9")->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));

    // The bars: full strips in their columns' colours.
    struct Meter {
        int n;
        QColor minColor, maxColor;
    };
    // Each bar is a full strip: value at max and a filled share of 1, with no number or percent
    // shown. Only bar 3 has different colours at its two ends.
    for (const Meter& m : {Meter{1, QColor(0, 0, 255), QColor(0, 0, 255)},
                           Meter{2, QColor(255, 0, 0), QColor(255, 0, 0)},
                           Meter{3, QColor(0, 255, 0), QColor(128, 255, 128)}}) {
        ProgressBarX* b = bar(w, m.n);
        EXPECT_EQ(b->min(), 0);
        EXPECT_EQ(b->max(), 100);
        EXPECT_EQ(b->value(), 100);
        EXPECT_EQ(b->filledShare(), 1.0);
        EXPECT_FALSE(b->showNumber());
        EXPECT_FALSE(b->showPercent());
        EXPECT_EQ(b->direction(), 0);
        EXPECT_EQ(b->specialEffect(), 1);
        EXPECT_EQ(b->minColor(), m.minColor) << m.n;
        EXPECT_EQ(b->maxColor(), m.maxColor) << m.n;
    }
}

TEST(FormmixWindow, CalculateSplitsEchoesAndShowsTheBars) {
    auto* w = WindowRegistry::show<Formmix>();
    // With cold 40, hot 140 and mixed 105, the hot share is (105 − 40) ÷ (140 − 40) = 0.65. A flow
    // of 10 therefore gives 6.5 hot in Text9 and 3.5 cold in Text7, while Text6, Text8, Text10 and
    // Text11 echo the inputs.
    type(w, {{"Text1", "10"}});
    QTest::keyClick(ui::child(w, "Text1"), Qt::Key_Return);
    expectTexts(w, {{"Text7", "3.5"},
                    {"Text9", "6.5"},
                    {"Text11", "10"},
                    {"Text6", "40"},
                    {"Text8", "140"},
                    {"Text10", "105"}});
    EXPECT_EQ(barsShown(w), kAllShown);

    type(w, {{"Text1", "7"}});
    // A flow of 7 gives 0.65 × 7 = 4.55 hot, and the cold figure shows as 2.44.
    ui::click(w, "cmdCalculate_4");
    expectTexts(w, {{"Text7", "2.44"}, {"Text9", "4.55"}});
    // A mixed 150 above a hot 140 gives a share of 110 ÷ 100 = 1.1. A flow of 3 then splits into
    // 3.3 hot and a negative −0.31 cold.
    type(w, {{"Combo1_2", "150"}, {"Text1", "3"}});
    ui::click(w, "cmdCalculate_4");
    expectTexts(w, {{"Text7", "-0.31"}, {"Text9", "3.3"}, {"Text10", "150"}});

    // "Clear" blanks the results and the flow and hides the bars; the inputs that are not
    // numbers then give 0 and the echo copies the single space.
    ui::click(w, "cmdClear_1");
    expectTexts(w, {{"Text7", " "}, {"Text10", " "}, {"Text1", " "}, {"Combo1_2", "150"}});
    EXPECT_EQ(barsShown(w), kNoneShown);
    // Calculating again after Clear makes all three bars visible once more.
    ui::click(w, "cmdCalculate_4");
    expectTexts(w, {{"Text7", "0"}, {"Text9", "0"}, {"Text11", " "}});
    EXPECT_EQ(barsShown(w), kAllShown);
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

// ---------------------------------------------------------------- softener-bypass mode

TEST(FormmixSoftenerMode, RelabelsHidesAndSetsTheHardnessTexts) {
    // The selector may switch the mode on before the window exists.
    ASSERT_EQ(WindowRegistry::find<Formmix>(), nullptr);
    // get builds the window, and SoftenerFlowMode shows it without a separate show call, as the
    // visibility check below proves.
    WindowRegistry::get<Formmix>()->SoftenerFlowMode();
    auto* w = WindowRegistry::find<Formmix>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Softener Flow");
    // The mode rewrites captions and puts hardness values into the temperature lists. The lists'
    // items themselves stay the same.
    expectTexts(w, {{"Label4_0", "Hardness In"},
                    {"Label1_3", "Grains per Gallon"},
                    {"Combo1_0", "10"},
                    {"Combo1_1", "0"},
                    {"Label4_2", "Hardness out"},
                    {"Label1_5", "Grains per Gallon"},
                    {"Combo1_2", "5"},
                    {"Label4_3", "Total Flow"},
                    {"Label8", "Bypass Flow"},
                    {"Label9", "Thru Softener"},
                    {"Label10", "Total Flow"},
                    {"Label11", "Softener Tag"},
                    {"Label1_6", "GPM"}});
    // The hot-temperature row is hidden along with its echo boxes, bar 3 and Command1.
    for (const char* hidden : {"Label4_1", "Combo1_1", "Label1_4", "Text6", "Text8", "Text10",
                               "Label1_2", "Label1_1", "Label1_0", "ProgressBarX3", "Command1"})
        EXPECT_FALSE(shown(w, hidden)) << hidden;
    for (const char* kept : {"Text1", "Text7", "Text9", "Text11", "Text5", "Label2_2", "cmdLoad",
                             "cmdCalculate_4", "Label4_3"})
        EXPECT_TRUE(shown(w, kept)) << kept;
    // The lists still hold temperatures.
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo1_0")->itemText(0), "40");
}

TEST(FormmixSoftenerMode, SplitsTheTotalFlowAndLastsAsLongAsTheWindow) {
    auto* w = WindowRegistry::show<Formmix>();
    w->SoftenerFlowMode();
    // The split is the normal mode's formula with hardness in as cold, the hidden 0 as hot and
    // hardness out as mixed: (5 − 10) ÷ (0 − 10) = 0.5 of 10 gives 5 and 5.
    type(w, {{"Text1", "10"}});
    ui::click(w, "cmdCalculate_4");
    expectTexts(w, {{"Text7", "5"},
                    {"Text9", "5"},
                    {"Text11", "10"},
                    {"Text6", "10"},
                    {"Text8", "0"},
                    {"Text10", "5"}});
    // "Calculate" shows all three bars, the one the mode hid included.
    EXPECT_EQ(barsShown(w), kAllShown);

    type(w, {{"Combo1_0", "12"}});
    // With hardness in at 12, (5 − 12) ÷ (0 − 12) ≈ 0.583 of 10 gives 5.83 through the softener,
    // and the bypass shows as 4.16.
    ui::click(w, "cmdCalculate_4");
    expectTexts(w, {{"Text7", "4.16"}, {"Text9", "5.83"}});

    // Pressing "Flow" again puts the mode's texts back over the user's.
    type(w, {{"Combo1_2", "3"}});
    w->SoftenerFlowMode();
    expectTexts(w, {{"Combo1_0", "10"}, {"Combo1_2", "5"}, {"Text1", "10"}});
    EXPECT_FALSE(shown(w, "ProgressBarX3"));

    // "Clear" keeps the hardness texts and the mode; showing the window again (the
    // launcher's button) finds it still in the mode.
    ui::click(w, "cmdClear_1");
    expectTexts(w, {{"Combo1_0", "10"}, {"Text7", " "}, {"Text8", " "}});
    EXPECT_EQ(WindowRegistry::show<Formmix>(), w);
    EXPECT_EQ(w->windowTitle(), "Softener Flow");

    // Closed with its close box, it opens fresh in the normal mode.
    QPointer<Formmix> gone = w;
    w->close();
    // close schedules the window's deletion. Flushing the DeferredDelete events destroys it now,
    // so the QPointer turns null and the next show has to build a new window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    auto* fresh = WindowRegistry::show<Formmix>();
    EXPECT_EQ(fresh->windowTitle(), "Hot Water Mixing Valves");
    expectTexts(fresh, {{"Label4_0", "Cold Water Inlet Temperature"}, {"Combo1_0", "40"}});
    EXPECT_TRUE(shown(fresh, "Combo1_1"));
    EXPECT_TRUE(shown(fresh, "Command1"));
}

// ---------------------------------------------------------------- data file

using FormmixFile = TempFiles;

TEST_F(FormmixFile, RecordLayout) {
    DataRecord& r = WindowRegistry::get<Formmix>()->record();
    // The record is 212 bytes in 17 fields, and offsetOf indexes from 0. A fresh save writes the
    // three list defaults at 100, 108 and 116, and "False" for each of the three bar flags at 188,
    // 196 and 204.
    EXPECT_EQ(r.length(), 212);
    EXPECT_EQ(r.length(), MixingValveRecord::kLength);
    EXPECT_EQ(r.fields().size(), MixingValveRecord::kFields);
    EXPECT_EQ(r.fields().size(), 17);
    const std::pair<int, int> offsets[] = {{3, 100}, {7, 132}, {13, 180}, {14, 188}, {16, 204}};
    for (const auto& [field, offset] : offsets)
        EXPECT_EQ(r.offsetOf(field), offset) << field;

    auto* w = WindowRegistry::show<Formmix>();
    fakePlatform().saveAnswers = {path("fresh.dat")};
    ui::click(w, "CmdSaveAs");
    EXPECT_EQ(read("fresh.dat"), handMade(212, {{100, "40"},
                                                {108, "140"},
                                                {116, "105"},
                                                {188, "False"},
                                                {196, "False"},
                                                {204, "False"}}));
}

TEST_F(FormmixFile, HandMadeFileSetsTextsAndBars) {
    // The bar flags read "True" and "-1" as shown and "  0" as hidden, giving bars 1 and 3 visible
    // and bar 2 hidden. The result boxes are filled straight from the file.
    write("in.dat", handMade(212, {{0, "12/01/26"},
                                   {20, "Clinic"},
                                   {80, "P-7"},
                                   {100, "50"},
                                   {108, "160"},
                                   {116, "110"},
                                   {124, "12"},
                                   {132, "110"},
                                   {140, "12"},
                                   {148, "50"},
                                   {156, "5.45"},
                                   {164, "160"},
                                   {172, "6.54"},
                                   {180, "TMV-1"},
                                   {188, "True"},
                                   {196, "  0"},
                                   {204, "-1"}}));
    auto* w = WindowRegistry::show<Formmix>();
    fakePlatform().openAnswers = {path("in.dat")};
    ui::click(w, "cmdLoad");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    expectTexts(w, {{"TEXT2", "12/01/26"},
                    {"Text4", "Clinic"},
                    {"Text3_0", "P-7"},
                    {"Combo1_0", "50"},
                    {"Combo1_1", "160"},
                    {"Combo1_2", "110"},
                    {"Text1", "12"},
                    {"Text10", "110"},
                    {"Text11", "12"},
                    {"Text6", "50"},
                    {"Text7", "5.45"},
                    {"Text8", "160"},
                    {"Text9", "6.54"},
                    {"Text5", "TMV-1"}});
    EXPECT_EQ(barsShown(w), std::vector<bool>({true, false, true}));
}

TEST_F(FormmixFile, RoundTripCutsTheValveLabelAndKeepsHiddenBars) {
    auto* w = WindowRegistry::show<Formmix>();
    // A 20-character Text3_0 fits its 20-byte field at 80 and survives whole, while the valve
    // label is cut to the 8 bytes at 180.
    type(w, {{"Text3_0", "12345678901234567890"}, {"Text5", "Valve TMV-12"}, {"Text1", "10"}});
    fakePlatform().saveAnswers = {path("hidden.dat")};
    ui::click(w, "CmdSaveAs"); // before any "Calculate": bars hidden
    ui::click(w, "cmdCalculate_4");
    fakePlatform().saveAnswers = {path("shown.dat")};
    ui::click(w, "CmdSaveAs");

    ui::click(w, "cmdClear_1");
    fakePlatform().openAnswers = {path("shown.dat")};
    ui::click(w, "cmdLoad");
    expectTexts(w, {{"Text3_0", "12345678901234567890"},
                    {"Text5", "Valve TM"},
                    {"Text7", "3.5"},
                    {"Text9", "6.5"},
                    {"Text11", "10"},
                    {"Text1", "10"}});
    EXPECT_EQ(barsShown(w), kAllShown);
    fakePlatform().openAnswers = {path("hidden.dat")};
    ui::click(w, "cmdLoad");
    // The file saved before Calculate restores empty results and hidden bars, so each file's flags
    // keep the bars' visibility at the time it was saved.
    expectTexts(w, {{"Text7", ""}, {"Text1", "10"}});
    EXPECT_EQ(barsShown(w), kNoneShown);
}

TEST_F(FormmixFile, ForeignFileIsRefusedWithTheWindowUnchanged) {
    // An expansion loop record (164 bytes) read at this record's places: its loop number sits
    // where the bar flags belong, and the end reads as NUL bytes.
    write("loop.dat", handMade(164, {{0, "Date"}, {80, "100"}, {145, "Loop 3"}}));
    // A record of the right length whose second flag is no truth value.
    write("bad.dat", handMade(212, {{100, "99"}, {188, "True"}, {196, "Maybe"}, {204, "True"}}));
    auto* w = WindowRegistry::show<Formmix>();
    type(w, {{"Text1", "10"}, {"Text5", "TMV-1"}});
    ui::click(w, "cmdCalculate_4");
    const auto before = allTexts(w);
    // Both files must report a cancelled selection and leave every text and bar as before. Nothing
    // from a refused record reaches the window.
    for (const char* file : {"loop.dat", "bad.dat"}) {
        fakePlatform().reset();
        fakePlatform().openAnswers = {path(file)};
        ui::click(w, "cmdLoad");
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}))
            << file;
        EXPECT_EQ(allTexts(w), before) << file;
        EXPECT_EQ(barsShown(w), kAllShown) << file;
    }
}

TEST_F(FormmixFile, OpenInTheSoftenerModeFillsTheHiddenControlsAndKeepsTheMode) {
    auto* w = WindowRegistry::show<Formmix>();
    type(w, {{"Text1", "10"}});
    fakePlatform().saveAnswers = {path("valve.dat")};
    ui::click(w, "CmdSaveAs");
    w->SoftenerFlowMode();
    type(w, {{"Text1", "20"}});
    ui::click(w, "cmdCalculate_4");
    fakePlatform().saveAnswers = {path("softener.dat")};
    ui::click(w, "CmdSaveAs");
    // The mode saves its hardness texts at the places of the three temperatures: 10 at 100, 0 at
    // 108 and 5 at 116, each padded to 8 bytes.
    EXPECT_EQ(read("softener.dat").mid(100, 24), "10      0       5       ");

    // A valve record puts its hot temperature into the hidden box, which "Calculate" then
    // uses; the captions and hidden controls stay as the mode set them.
    fakePlatform().openAnswers = {path("valve.dat")};
    ui::click(w, "cmdLoad");
    expectTexts(w, {{"Combo1_1", "140"}, {"Label4_0", "Hardness In"}, {"Combo1_0", "40"}});
    EXPECT_FALSE(shown(w, "Combo1_1"));
    EXPECT_EQ(w->windowTitle(), "Softener Flow");
    // After Open, the boxes hold 40, 140 and 105 and Text1 is back to 10. Calculate therefore
    // gives the normal mode's 3.5 and 6.5 even though the softener captions remain.
    ui::click(w, "cmdCalculate_4");
    expectTexts(w, {{"Text7", "3.5"}, {"Text9", "6.5"}});
}
