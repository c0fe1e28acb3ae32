// The one help window on a small page table of its own: the pages have no typeset pictures, so
// every picture area is empty and only the table's places and sizes show.
#include "framework/HelpWindow.h"
#include "framework/WindowRegistry.h"
#include "support/MouseClicks.h"
#include "support/WidgetHelpers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <gtest/gtest.h>

namespace {

// Declared ahead so that kFirst's Continue button can hold the address of kSecond, which is
// defined below it.
extern const HelpPage kSecond;
// The first picture reaches below the top of the button.
const HelpPage kFirst{"TestHelpFirst",
                      "Test Help Form",
                      {120, 120, 8640, 6300},
                      {},
                      9585,
                      6465,
                      HelpPage::Border::Fixed,
                      {"Continue", 8160, 6000, 1215, &kSecond}};
// The only page with two pictures and no button, opened centred on the screen.
const HelpPage kSecond{"TestHelpSecond",
                       "Test Help Form (continued)",
                       {480, 240, 8640, 2000},
                       {480, 2400, 8640, 1800},
                       9585,
                       4470,
                       HelpPage::Border::FixedCentred,
                       {}};
// The only page the user may resize; it has one picture.
const HelpPage kSizable{"TestHelpSizable",
                        "Sizable Help Form",
                        {360, 120, 8640, 5175},
                        {},
                        9120,
                        5730,
                        HelpPage::Border::Sizable,
                        {}};

// Returns nullptr when showHelp registered no window under the page's name.
QWidget* shown(const HelpPage& page) {
    showHelp(page);
    return WindowRegistry::find(QString::fromLatin1(page.name));
}

} // namespace

TEST(HelpWindow, PageGivesNameCaptionAndPicturePlacesWithoutAnOwner) {
    QWidget* w = shown(kSecond);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_EQ(w->objectName(), "TestHelpSecond");
    EXPECT_EQ(w->windowTitle(), "Test Help Form (continued)");
    auto* one = ui::child<QSvgWidget>(w, "Image1");
    auto* two = ui::child<QSvgWidget>(w, "Image2");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    // Page units are divided by 15 with integer division: (480, 240, 8640, 2000) gives QRect(32,
    // 16, 576, 133).
    EXPECT_EQ(one->geometry(), QRect(480 / 15, 240 / 15, 8640 / 15, 2000 / 15));
    EXPECT_EQ(two->geometry(), QRect(480 / 15, 2400 / 15, 8640 / 15, 1800 / 15));
    // Not typeset: an empty area of the page's size that still paints.
    EXPECT_FALSE(one->renderer()->isValid());
    // The picture has nothing to render, yet grabbing the window must still give an image.
    EXPECT_FALSE(w->grab().isNull());
    EXPECT_EQ(w->findChild<QPushButton*>("Command1"), nullptr);
    // kFirst leaves its second picture empty, so its window gets no Image2 child.
    EXPECT_EQ(shown(kFirst)->findChild<QWidget*>("Image2"), nullptr);
}

TEST(HelpWindow, OneInstanceAndCloseDestroys) {
    QWidget* first = shown(kFirst);
    // A second showHelp for the same page must return the existing window.
    EXPECT_EQ(shown(kFirst), first);
    EXPECT_EQ(ui::windowsNamed("TestHelpFirst"), 1);

    // Closing by the close box must both unregister and destroy the window, so a later showHelp
    // builds a new one.
    ui::closeByCloseBox(first);
    EXPECT_EQ(WindowRegistry::find("TestHelpFirst"), nullptr);
    EXPECT_EQ(ui::windowsNamed("TestHelpFirst"), 0);

    QWidget* again = shown(kFirst);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(ui::windowsNamed("TestHelpFirst"), 1);
}

TEST(HelpWindow, ContinueIsFirstInFrontAndShowsTheNextPageOnce) {
    QWidget* first = shown(kFirst);
    auto* button = ui::child<QPushButton>(first, "Command1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Continue");
    // The page gives only the button's x, y and width; the height of 375 units (25 pixels) comes
    // from the window. The width is 1215/15 = 81.
    EXPECT_EQ(button->geometry(), QRect(8160 / 15, 6000 / 15, 1215 / 15, 375 / 15));
    EXPECT_EQ(ui::firstInTabOrder(first), button);
    // kFirst's picture ends at 120+6300 = 6420 units, below the button's top at 6000, so they
    // overlap. The button must lie above the picture for a click one pixel below its top to reach
    // it.
    const QPoint nearTop(button->geometry().center().x(), button->geometry().top() + 1);
    EXPECT_EQ(first->childAt(nearTop), button);

    mouse::click(first, "Command1");
    QWidget* second = WindowRegistry::find("TestHelpSecond");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(first->isVisible());
    // A second Continue must reuse the open page rather than add one.
    mouse::click(first, "Command1");
    EXPECT_EQ(WindowRegistry::find("TestHelpSecond"), second);
    EXPECT_EQ(ui::windowsNamed("TestHelpSecond"), 1);

    ui::closeByCloseBox(second);
    EXPECT_TRUE(first->isVisible());
    // After the second page is closed, Continue opens it afresh while the first page stays.
    mouse::click(first, "Command1");
    EXPECT_NE(WindowRegistry::find("TestHelpSecond"), nullptr);
}

TEST(HelpWindow, FixedPagesKeepTheirSizeASizablePageKeepsItsPicture) {
    QWidget* fixed = shown(kFirst);
    // Fixed pages are locked to 639×431 pixels (9585/15 × 6465/15).
    EXPECT_EQ(fixed->minimumSize(), QSize(9585 / 15, 6465 / 15));
    EXPECT_EQ(fixed->maximumSize(), fixed->minimumSize());
    EXPECT_FALSE(fixed->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(fixed->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(fixed->windowFlags() & Qt::WindowCloseButtonHint);

    QWidget* sizable = shown(kSizable);
    // The sizable page opens at 608×382 and may then be shrunk below its picture. The picture
    // keeps its place (24, 8, 576, 345) rather than following the window.
    EXPECT_EQ(sizable->size(), QSize(9120 / 15, 5730 / 15));
    EXPECT_NE(sizable->minimumSize(), sizable->maximumSize());
    EXPECT_TRUE(sizable->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QRect place(360 / 15, 120 / 15, 8640 / 15, 5175 / 15);
    sizable->resize(200, 150);
    EXPECT_EQ(sizable->size(), QSize(200, 150));
    EXPECT_EQ(ui::child(sizable, "Image1")->geometry(), place);
}

TEST(HelpWindow, CentredPageOpensInTheMiddleOfTheScreen) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QPoint centre = screen->availableGeometry().center();
    const QPoint c = shown(kSecond)->geometry().center();
    // A tolerance of one pixel allows for the rounding when an odd size is centred.
    EXPECT_LE(std::abs(c.x() - centre.x()), 1);
    EXPECT_LE(std::abs(c.y() - centre.y()), 1);
}
