// The About window as a user meets it from the launcher.
#include "framework/WindowRegistry.h"
#include "logic/constants.h"
#include "support/FakePlatform.h"
#include "support/LayoutCheck.h"
#include "support/WidgetHelpers.h"
#include "tools/about/frmAbout.h"
#include "wayin/frmTAMSU.h"

#include <QApplication>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using layout::expectLayout;

// ------------------------------------------------------------------ About

TEST(About, TextsPlaceAndIcon) {
    // WindowRegistry::show hands back the window it opened, so its title, texts and geometry are
    // read as soon as it appears.
    frmAbout* a = WindowRegistry::show<frmAbout>();
    EXPECT_EQ(a->windowTitle(), "About TAMSU 3.3u");
    EXPECT_EQ(ui::text(a, "lblTitle"), "Tamsu Plumbing Calculator");
    EXPECT_EQ(ui::text(a, "lblVersion"), "Version 3.3u");
    EXPECT_EQ(ui::text(a, "Label2"), "WARRANTY DISCLAIMER");
    EXPECT_EQ(ui::text(a, "cmdOK"), "OK");
    EXPECT_TRUE(ui::text(a, "Label3").endsWith("AS IS."));
    EXPECT_TRUE(ui::child<QLabel>(a, "Label3")->wordWrap());
    // The window's exact frame on the screen: any change to the designed position or size fails
    // here.
    EXPECT_EQ(a->geometry(), QRect(156, 129, 402, 306));
    // Neither a minimize nor a maximize button may be offered; either flag alone fails the check.
    EXPECT_FALSE(a->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    expectLayout(a, {
                        {"picIcon", "QSvgWidget", nullptr, "frmAbout", 240, 240, 540, 540},
                        {"lblTitle", "QLabel", nullptr, "frmAbout", 960, 120, 0, 0},
                        {"lblVersion", "QLabel", nullptr, "frmAbout", 960, 480, 0, 0},
                        {"Label2", "QLabel", nullptr, "frmAbout", 960, 2040, 0, 0},
                        {"Label3", "QLabel", nullptr, "frmAbout", 960, 2400, 0, 0},
                        {"Line1_1", "QFrame", nullptr, "frmAbout", 0, 3480, 6000, 15},
                        {"cmdOK", "QPushButton", "OK", "frmAbout", 4440, 4200, 1260, 345},
                    });
    // Both the drawn icon and the window icon must load: an SVG that fails to parse leaves the
    // renderer invalid, and a missing icon gives a null pixmap.
    EXPECT_TRUE(ui::child<QSvgWidget>(a, "picIcon")->renderer()->isValid());
    EXPECT_FALSE(a->windowIcon().pixmap(32).isNull());
}

TEST(About, OkEnterAndEscCloseItAndTheLauncherOpensItAfresh) {
    frmTAMSU* l = WindowRegistry::show<frmTAMSU>();
    // Enter is sent to the window itself rather than to a button; Return and Escape go to OK.
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget* a) { ui::click(a, "cmdOK"); },
        [](QWidget* a) { QTest::keyClick(ui::child(a, "cmdOK"), Qt::Key_Return); },
        [](QWidget* a) { QTest::keyClick(a, Qt::Key_Enter); },
        [](QWidget* a) { QTest::keyClick(ui::child(a, "cmdOK"), Qt::Key_Escape); },
    };
    int way = 0;
    for (const auto& close : ways) {
        // Each pass opens the window from the launcher again, so every way of closing is tried on
        // a new About window.
        ui::click(l, "Command24");
        // A guarded pointer turns null once the window is destroyed, so the check after
        // flushDeletes shows whether closing really deleted it.
        QPointer<QWidget> a = WindowRegistry::find("frmAbout");
        ASSERT_FALSE(a.isNull());
        EXPECT_EQ(a->windowTitle(), "About TAMSU 3.3u");
        close(a);
        ui::flushDeletes();
        EXPECT_TRUE(a.isNull()) << "way " << way;
        ++way;
    }
}

} // namespace
