/*
 * Tests drive the grease trap sizing window that WindowRegistry shows: type seats into txtSeating,
 * click option buttons, press Command1 and read TxtResult. The cases cover combinations of
 * choices, unset groups, unreadable seat counts, clearing with Command2, the Enter key, the window
 * icon and reopening after close.
 */
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/WidgetHelpers.h"
#include "tools/sanitary/frmGreasetrap.h"

#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Options are clicked after the seats are typed and before Command1. Buttons stay checked between
// calls, so each call builds on the choices left by earlier ones.
QString calculate(QWidget* w, const QString& seats, const QStringList& options) {
    ui::setText(w, "txtSeating", seats);
    for (const QString& option : options)
        ui::click(w, option);
    ui::click(w, "Command1");
    return ui::text(w, "TxtResult");
}

} // namespace

TEST(Greasetrap, TankSizeFromSeatsAndFourChoices) {
    auto* w = WindowRegistry::show<frmGreasetrap>();
    EXPECT_EQ(w->windowTitle(), "Greasetrap Sizer (Uniform Code)");
    EXPECT_EQ(calculate(w, "100", {"OptResturant", "OptWithDish", "OptComKItWaste", "Opt8Hours"}),
              "1500");
    // The two "Single Service Kitchen" buttons stand for different factors.
    EXPECT_EQ(
        calculate(w, "50",
                  {"OptFastFood", "OptSingleSerKItchen", "OptSingServ", "OptSingServKitchen2"}),
        "299");
    EXPECT_EQ(calculate(w, "104", {"OptNoDish", "OptComKItWaste", "Opt8Hours"}), "1728");
    // Negative seats are taken as typed; the other groups keep their earlier choices.
    EXPECT_EQ(calculate(w, "-10", {"OptWithDish"}), "-200");
    // Choosing in one group leaves the others as they were.
    EXPECT_TRUE(ui::checked(w, "OptFastFood"));
    EXPECT_TRUE(ui::checked(w, "OptComKItWaste"));
    EXPECT_FALSE(ui::checked(w, "OptNoDish"));

    ui::click(w, "Command2");
    EXPECT_EQ(ui::text(w, "TxtResult"), "");
    // Command2 empties only the result, so pressing Command1 again gives -200 from the seats and
    // options still set.
    ui::click(w, "Command1");
    EXPECT_EQ(ui::text(w, "TxtResult"), "-200");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST(Greasetrap, NoChoiceOrNoNumberGivesNoCrash) {
    auto* w = WindowRegistry::show<frmGreasetrap>();
    // A group without a choice stands for 0.
    EXPECT_EQ(calculate(w, "100", {"OptResturant", "OptWithDish", "OptComKItWaste"}), "0");
    EXPECT_EQ(calculate(w, "", {"Opt8Hours"}), "");
    // No clicks here, yet the result is 1500, because the earlier calls in this test left all four
    // groups chosen.
    EXPECT_EQ(calculate(w, "100", {}), "1500");
    EXPECT_EQ(calculate(w, "abc", {}), "");
    // A number too large for a double gives an empty result and no message.
    EXPECT_EQ(calculate(w, "1" + QString(308, '0'), {"Opt24Hours"}), "");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST(Greasetrap, EnterPressesNothingAndTheWindowHasNoIcon) {
    auto* w = WindowRegistry::show<frmGreasetrap>();
    calculate(w, "100", {"OptResturant", "OptWithDish", "OptComKItWaste", "Opt8Hours"});
    ui::click(w, "Command2");
    QTest::keyClick(ui::child(w, "txtSeating"), Qt::Key_Return);
    EXPECT_EQ(ui::text(w, "TxtResult"), "");

    const QImage icon = w->windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 0);
}

TEST(Greasetrap, ClosedWindowOpensFresh) {
    auto* w = WindowRegistry::show<frmGreasetrap>();
    calculate(w, "100", {"OptResturant", "OptWithDish", "OptComKItWaste", "Opt8Hours"});
    w->close();
    // The closed window is deleted before show is called again, so the next checks see a new
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = WindowRegistry::show<frmGreasetrap>();
    EXPECT_EQ(ui::text(w, "txtSeating"), "");
    EXPECT_EQ(ui::text(w, "TxtResult"), "");
    for (QRadioButton* option : w->findChildren<QRadioButton*>())
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
}
