/*
 * Drives the water velocity calculator through its named controls and checks what it shows: the
 * layout values on opening, the three results and two meter fills after Calculate or Enter, the Up
 * Size and Dn Size buttons stepping the nominal size ladder and recalculating, the messages raised
 * on bad input, and how the water options move the velocity bands. The fixture opens the window
 * with WindowRegistry::show in SetUp. Message boxes are recorded by the fake platform, so a test
 * resets it before a press whose messages it counts.
 */
#include "framework/ProgressBarX.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/MouseClicks.h"
#include "support/WidgetHelpers.h"
#include "tools/water/frmVelocity.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// kNotAvailable is also the message for a bad C factor or a negative flow, not only for a size the
// pipe type lacks.
const QString kNoFlow = "You must enter a value for flow!";
const QString kNotAvailable = "Pipe not available in this size. Select another pipe size!";

class Velocity : public ::testing::Test {
  protected:
    void SetUp() override { w = WindowRegistry::show<frmVelocity>(); }

    QString t(const char* name) { return ui::text(w, name); }
    void set(const char* name, const QString& value) { ui::setText(w, name, value); }
    void click(const char* name) { ui::click(w, name); }
    ProgressBarX* meter(const char* name) { return ui::child<ProgressBarX>(w, name); }
    // In order: velocity in feet per second, friction loss in PSI per 100 feet, and friction loss
    // in feet per 100 feet.
    QStringList results() { return {t("Text8"), t("Text9"), t("Text10")}; }
    QStringList messages() { return fakePlatform().messageTexts(); }
    // The geometry of a band caption box; the water options resize and move these boxes.
    QRect band(const char* name) { return ui::child(w, name)->geometry(); }

    frmVelocity* w = nullptr;
};

} // namespace

// Boxes that look blank hold a single space, not an empty string, and the fill checks below apply
// to both meters.
TEST_F(Velocity, OpensWithItsLayoutValues) {
    EXPECT_EQ(w->objectName(), "frmVelocity");
    EXPECT_EQ(w->windowTitle(), "Water Velocity/Friction Loss Rate Calculator");
    EXPECT_EQ(w->size(), QSize(328, 462));
    EXPECT_EQ(t("Text1"), " ");
    EXPECT_EQ(t("Combo1"), "1/2");
    EXPECT_EQ(t("Combo2"), "140");
    EXPECT_EQ(t("Combo3"), "L_Copper");
    EXPECT_TRUE(ui::checked(w, "Option1"));
    EXPECT_FALSE(ui::checked(w, "Option2"));
    EXPECT_EQ(results(), QStringList({" ", " ", " "}));
    EXPECT_EQ(t("TEXT2"), "     Acceptable");
    EXPECT_EQ(t("Text3_0"), " ");
    EXPECT_EQ(t("Text4"), "             High");
    EXPECT_EQ(t("Text5"), "            Acceptable");
    EXPECT_EQ(t("Text7"), "             High");
    EXPECT_EQ(band("TEXT2"), QRect(56, 48, 115, 19));
    EXPECT_EQ(band("Text4"), QRect(184, 48, 104, 19));
    auto* combo = ui::child<QComboBox>(w, "Combo1");
    EXPECT_TRUE(combo->isEditable());
    // The sixteen entries are the size ladder that the size buttons step along.
    EXPECT_EQ(combo->count(), 16);
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo3")->count(), 6);
    for (const char* name : {"PB1", "PB2"}) {
        EXPECT_EQ(meter(name)->value(), 0);
        EXPECT_EQ(meter(name)->min(), 0);
        EXPECT_EQ(meter(name)->minColor(), QColor(0, 255, 0));
        EXPECT_EQ(meter(name)->maxColor(), QColor(255, 0, 0));
        EXPECT_EQ(meter(name)->specialEffect(), ProgressBarX::Sunken);
    }
    // The velocity meter spans 0 to 15 and the friction meter 0 to 10, so the same reading fills
    // them differently.
    EXPECT_EQ(meter("PB1")->max(), 15);
    EXPECT_EQ(meter("PB2")->max(), 10);
    EXPECT_EQ(w->defaultButton(), ui::child<QPushButton>(w, "Command1"));
}

TEST_F(Velocity, CalculateWritesResultsAndMeters) {
    set("Text1", "5");
    click("Command1");
    // The third result is the second times 2.31: 18.266 × 2.31 = 42.19446.
    EXPECT_EQ(results(), QStringList({"6.89273879836127", "18.266", "42.19446"}));
    // The meter takes the reading rounded to the nearest whole number.
    EXPECT_EQ(meter("PB1")->value(), 7);  // 6.89 of 15
    EXPECT_EQ(meter("PB2")->value(), 10); // 18.266 held at the top
    EXPECT_TRUE(messages().isEmpty());

    // The velocity bar is green at its left end and stops short of the middle; the full
    // friction bar runs from green into red.
    QImage v = meter("PB1")->grab().toImage();
    QImage f = meter("PB2")->grab().toImage();
    // Colours are sampled along the middle row of each bar.
    const int mid = v.height() / 2;
    EXPECT_EQ(v.pixelColor(1, mid), QColor(0, 255, 0));
    // Near the right end the bar shows its back colour, because a fill of 7 out of 15 does not
    // reach that far.
    EXPECT_EQ(v.pixelColor(v.width() - 10, mid), meter("PB1")->backColor());
    // At x = 100 the fill has shaded part of the way from green toward red.
    QColor end = v.pixelColor(100, mid);
    EXPECT_GT(end.red(), 80);
    EXPECT_LT(end.red(), 120);
    EXPECT_EQ(f.pixelColor(1, mid), QColor(0, 255, 0));
    // A full bar reaches pure red at its right edge.
    EXPECT_EQ(f.pixelColor(f.width() - 2, mid), QColor(255, 0, 0));

    // Enter anywhere presses Calculate.
    set("Text1", "203");
    set("Combo1", "3");
    // Return in the flow box presses Command1, the default button checked in
    // OpensWithItsLayoutValues.
    QTest::keyClick(ui::child(w, "Text1"), Qt::Key_Return);
    // Again 4.668 × 2.31 = 10.78308; 9.58 rounds to 10 on the velocity meter and 4.668 to 5 on the
    // friction meter.
    EXPECT_EQ(results(), QStringList({"9.58385558767331", "4.668", "10.78308"}));
    EXPECT_EQ(meter("PB1")->value(), 10); // 9.58
    EXPECT_EQ(meter("PB2")->value(), 5);  // 4.668
}

// A size button moves one step along the ladder and then calculates in single precision, so its
// results carry fewer digits than Calculate gives for the same inputs.
TEST_F(Velocity, SizeButtonsStepTheSizeAndCalculateInSinglePrecision) {
    set("Text1", "203");
    set("Combo1", "2-1/2");
    click("Command2");
    EXPECT_EQ(t("Combo1"), "3");
    // Compare the Calculate results at 3 in.: 9.58385558767331 against 9.583856 here, and friction
    // 4.668 against 4.669; 4.669 × 2.31 = 10.78539.
    EXPECT_EQ(results(), QStringList({"9.583856", "4.669", "10.78539"}));
    click("Command3");
    // Two steps down from 3 pass through 2-1/2 and land on 2.
    click("Command3");
    EXPECT_EQ(t("Combo1"), "2");
    // Type K 1/4: the same bore in both precisions; both meters full.
    set("Text1", "10");
    set("Combo3", "K_Copper");
    set("Combo1", "3/8");
    click("Command3");
    EXPECT_EQ(t("Combo1"), "1/4");
    // 1112.4 × 2.31 = 2569.644; both readings lie past their meter tops.
    EXPECT_EQ(results(), QStringList({"44.01646", "1112.4", "2569.644"}));
    EXPECT_EQ(meter("PB1")->value(), 15);
    EXPECT_EQ(meter("PB2")->value(), 10);
    EXPECT_TRUE(messages().isEmpty());
    // Sizes off the list ("5/8") and back on it again.
    set("Combo1", "1/2");
    click("Command2");
    EXPECT_EQ(t("Combo1"), "5/8");
    click("Command3");
    EXPECT_EQ(t("Combo1"), "1/2");
}

// At either end of the ladder the button shows a message, keeps the size and still calculates.
TEST_F(Velocity, LadderEndsAndSizesTheTypeLacks) {
    set("Text1", "100");
    set("Combo1", "12");
    click("Command2");
    EXPECT_EQ(messages(), QStringList({"Can't increase size!"}));
    EXPECT_EQ(t("Combo1"), "12");
    EXPECT_NE(t("Text8"), " "); // calculated at 12 in. after the message
    QString at12 = t("Text8");

    // Reset so that only the next press's messages are compared.
    fakePlatform().reset();
    set("Combo1", "1/4");
    click("Command3");
    EXPECT_EQ(messages(), QStringList({"Can't decrease size further!"}));
    EXPECT_EQ(t("Combo1"), "1/4");
    EXPECT_NE(t("Text8"), at12);

    // Type M is not made in 5/8: the size moves, the message shows, the results stay.
    fakePlatform().reset();
    set("Combo3", "M_Copper");
    set("Combo1", "1/2");
    click("Command1");
    QStringList half = results();
    // Type M is not made in 5/8: the size moves to it, the message shows and the results keep
    // their 1/2 in. values.
    click("Command2");
    EXPECT_EQ(t("Combo1"), "5/8");
    EXPECT_EQ(messages(), QStringList({kNotAvailable}));
    EXPECT_EQ(results(), half);
    click("Command2");
    EXPECT_EQ(t("Combo1"), "3/4");
    // There is no reset before this press, so still holding one message shows the 3/4 step added
    // none.
    EXPECT_EQ(messages().size(), 1);
    EXPECT_NE(results(), half);

    // 1/8 is off the ladder: it stays, and only steel is made in it.
    fakePlatform().reset();
    set("Combo3", "40_Steel");
    set("Combo1", "1/8");
    // Neither button moves a size that is off the ladder, and steel is made in 1/8, so no message.
    click("Command2");
    click("Command3");
    EXPECT_EQ(t("Combo1"), "1/8");
    EXPECT_TRUE(messages().isEmpty());
    set("Combo3", "L_Copper");
    click("Command2");
    EXPECT_EQ(t("Combo1"), "1/8");
    EXPECT_EQ(messages(), QStringList({kNotAvailable}));
}

// Each case fails on the message only; results and meters keep what the 5 gpm calculation left.
TEST_F(Velocity, FailuresLeaveResultsAndMetersAlone) {
    set("Text1", "5");
    click("Command1");
    const QStringList before = results();
    struct Case {
        const char* flow;
        const char* size;
        const char* c;
        const char* type;
        QString message;
    } cases[] = {
        {" ", "1/2", "140", "L_Copper", kNoFlow},
        {"", "1/2", "140", "L_Copper", kNoFlow},
        {"abc", "1/2", "140", "L_Copper", kNoFlow},
        {"5", "1/2", "0", "L_Copper", kNotAvailable},
        {"5", "1/2", "-140", "L_Copper", kNotAvailable},
        {"5", "1/2", "x", "L_Copper", kNotAvailable},
        {"-5", "1/2", "140", "L_Copper", kNotAvailable},
        {"5", "1/2 ", "140", "L_Copper", kNotAvailable}, // size texts are not trimmed
        {"5", "1/8", "140", "CPVC", kNotAvailable},
        {"5", "1/4", "140", "M_Copper", kNotAvailable},
        {"1e5", "1/2", "140", "L_Copper", kNoFlow}, // no exponent form
    };
    // Each case sets all four inputs before the reset and the press, so no state from the previous
    // case carries over.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.flow) + "|" + c.size + "|" + c.c + "|" + c.type);
        set("Text1", c.flow);
        set("Combo1", c.size);
        set("Combo2", c.c);
        set("Combo3", c.type);
        fakePlatform().reset();
        click("Command1");
        EXPECT_EQ(messages(), QStringList({c.message}));
        // The caption of the first recorded message box.
        EXPECT_EQ(fakePlatform().messages.first().caption, "TAMSU 3.3u");
        EXPECT_EQ(results(), before);
        // The fills of 7 and 10 from the first 5 gpm calculation stay.
        EXPECT_EQ(meter("PB1")->value(), 7);
        EXPECT_EQ(meter("PB2")->value(), 10);
    }
    // A blank flow stops the size buttons before the size or the bands move.
    set("Text1", " ");
    set("Combo1", "1/2");
    // Option2 is checked in code rather than clicked, and TEXT2 is shrunk by hand; if either size
    // button laid the bands out again, TEXT2 would lose the width of 10.
    w->findChild<QRadioButton*>("Option2")->setChecked(true);
    set("Combo3", "L_Copper");
    ui::child(w, "TEXT2")->resize(10, 19);
    fakePlatform().reset();
    click("Command2");
    click("Command3");
    EXPECT_EQ(messages(), QStringList({kNoFlow, kNoFlow}));
    EXPECT_EQ(t("Combo1"), "1/2");
    EXPECT_EQ(band("TEXT2").width(), 10);
}

// A first, nonzero calculation comes before the zero flow, so the zeros must overwrite earlier
// results.
TEST_F(Velocity, ZeroFlowGivesZerosAndEmptyMeters) {
    set("Text1", "5");
    click("Command1");
    set("Text1", "0");
    click("Command1");
    EXPECT_EQ(results(), QStringList({"0", "0", "0"}));
    EXPECT_EQ(meter("PB1")->value(), 0);
    EXPECT_EQ(meter("PB2")->value(), 0);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Velocity, WaterOptionsMoveTheVelocityBandsOnly) {
    set("Text1", "5");
    click("Command1");
    const QStringList before = results();
    const QRect friction = band("Text5");
    ui::click(w, "Option2");
    // Softened water shrinks the Acceptable band from 115 to 78 pixels and widens High from 104 to
    // 146, starting at 141.
    EXPECT_EQ(band("TEXT2"), QRect(56, 48, 78, 19));
    EXPECT_EQ(band("Text3_0"), QRect(133, 48, 25, 19));
    EXPECT_EQ(band("Text4"), QRect(141, 48, 146, 19));
    EXPECT_EQ(results(), before);
    EXPECT_EQ(meter("PB1")->value(), 7);
    EXPECT_EQ(meter("PB1")->max(), 15);
    click("Command1");
    EXPECT_EQ(band("TEXT2").width(), 78);
    // The size button calculates without restoring the unsoftened band layout.
    click("Command2"); // keeps the softened layout
    EXPECT_EQ(band("Text4"), QRect(141, 48, 146, 19));
    ui::click(w, "Option1");
    EXPECT_EQ(band("TEXT2"), QRect(56, 48, 115, 19));
    EXPECT_EQ(band("Text3_0"), QRect(168, 48, 25, 19));
    EXPECT_EQ(band("Text4"), QRect(184, 48, 104, 19));
    // Only the velocity bands move; the friction band keeps its geometry.
    EXPECT_EQ(band("Text5"), friction);
}

// A flow nearer zero than its precision holds is a flow of 0: Calculate reads it as a double,
// the size buttons as a single.
TEST_F(Velocity, FlowTooSmallForItsPrecisionIsZero) {
    // 1E-400 is below the smallest positive double, about 4.9E-324, so it reads as 0; 1E-46 is
    // below the smallest positive float, about 1.4E-45.
    const QString belowDouble = "0." + QString(399, '0') + "1"; // 1E-400
    const QString belowSingle = "0." + QString(45, '0') + "1";  // 1E-46
    const struct {
        QString flow;
        const char* button;
    } cases[] = {
        {belowDouble, "Command1"},
        {"-" + belowDouble, "Command1"},
        {belowSingle, "Command2"},
        {"-" + belowSingle, "Command3"},
    };
    for (const auto& c : cases) {
        // Only the first 12 characters of the long flow go into the trace.
        SCOPED_TRACE(c.flow.left(12).toStdString() + "... " + c.button);
        set("Text1", "5");
        set("Combo1", "2");
        click("Command1");
        // The baseline must be nonzero, or the zeros checked below would prove nothing.
        ASSERT_NE(results(), QStringList({"0", "0", "0"}));
        auto* box = ui::child<QLineEdit>(w, "Text1");
        // The flow is clicked into and typed key by key rather than set directly, so it goes
        // through the box's own key handling.
        mouse::click(w, "Text1");
        box->selectAll();
        QTest::keyClicks(box, c.flow);
        ASSERT_EQ(t("Text1"), c.flow);
        mouse::click(w, c.button);
        EXPECT_EQ(results(), QStringList({"0", "0", "0"}));
        EXPECT_EQ(meter("PB1")->value(), 0);
        EXPECT_EQ(meter("PB2")->value(), 0);
        EXPECT_TRUE(messages().isEmpty());
    }
}
