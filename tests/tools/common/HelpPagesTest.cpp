/*
 * Exercises the help windows that help::allPages lists: their names and captions in catalogue
 * order, and each one shown as an unowned top-level window whose SVG page keeps its own size. The
 * helper shown() opens a page through showHelp and then fetches the window from WindowRegistry by
 * object name, so every test reaches windows only through the registry. Other tests cover reuse
 * while open and rebuild after the close box, and the Continue buttons that open second pages.
 * They also cover fixed versus resizable frames, a page without a picture, and second pages
 * opening centred on the primary screen.
 */
#include "tools/common/HelpPages.h"
#include "framework/WindowRegistry.h"
#include "support/WidgetHelpers.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <gtest/gtest.h>

namespace {

// One row of kCaptions: the object name a help page registers under and the window title it must
// carry.
struct Expected {
    const char* name;
    const char* caption;
};

// Every member with its caption, exactly as the windows must show them.
const Expected kCaptions[] = {
    {"BOOSTTEXT", "Domestic Water Booster Pump Help"},
    {"Boosttext2", "Domestic Water Booster Pump Help (continued)"},
    {"Complextext", "Complex Return Help Form"},
    {"Cooltext", "Cooling Tower Water Demand Help Form"},
    {"ETEXT", "Electrical Checklist Help Form"},
    {"esttext", "Storm Sewer Pipe Sizer Form"},
    {"Firetext", "Fire Booster Pump Sizing Help Form"},
    {"Firetext2", "Fire Booster Pump Sizing Help Form (continued)"},
    {"Fixtext", "Project Fixture Counts Help Form"},
    {"Gastext", "Gas Piping Sizer Help Form"},
    {"Htrtext1", "General Building Hot Water Loads Help Form"},
    {"Htrtext2", "Building Water Heater Loads Help Form (continued)"},
    {"Hydranttext", "Fire Hydrant Flow Analyis Help Form"},
    {"Kittext1", "Kitchen Hot Water Loads Help Form"},
    {"Kittext2", "Kitchen Hot Water Loads Help Form (continued)"},
    {"Lintext", "Linear Expansion Loop Sizer Help Form"},
    {"Medtext1", "Medical Gases Pipe Sizer Help Form"},
    {"Medtext2", "Medical Gases Pipe Sizer Help Form (continued)"},
    {"mixtext", "Hot Water Mixing Valve Help Form"},
    {"MTEXT", "HVAC Checklist Help Form"},
    {"Recirctext", "Hot Water Recirculation Pump Sizing Help Form"},
    {"Recirctext2", "Hot Water Recirc. Pump Help Form (continued)"},
    {"Rooftext", "Interior Roof Drainage Pipe Sizer Help Form"},
    {"Santext", "Sanitary Building Drain Sizer Help Form"},
    {"Sewgtext", "Sewage Lift Pump Help Form"},
    {"softtext", "Water Softener Help Form"},
    {"Standtext", "Standpipe Friction Loss Calculator Help Form"},
    {"strtext", "Street Pressure Analysis Help Form"},
    {"strtext2", "Street Pressure Analysis Help Form (continued)"},
    {"Sumptext", "Sump Pump Help Form"},
    {"Szrtext", "Water Pipe Sizer Help Form"},
    {"Thertext", "Thermal Expansion Tank Sizing Help  Form"},
    {"velocitytext", "Velocity/Friction Loss Help Form"},
    {"frmMedAddText", "Medical Gas Flow Help Form"},
};

// The first pages and the second page that their button shows.
struct Continuation {
    // caption is the button text, kept per row because Recirctext's button reads "Continued" where
    // the others read "Continue".
    const char* first;
    const char* caption;
    const char* second;
};
const Continuation kContinuations[] = {
    {"BOOSTTEXT", "Continue", "Boosttext2"}, {"Firetext", "Continue", "Firetext2"},
    {"Htrtext1", "Continue", "Htrtext2"},    {"Kittext1", "Continue", "Kittext2"},
    {"Medtext1", "Continue", "Medtext2"},    {"Recirctext", "Continued", "Recirctext2"},
    {"strtext", "Continue", "strtext2"},
};

// Finds the page whose name matches, shows it, and returns the window the registry then holds
// under that name; an unknown name returns nullptr without showing anything.
QWidget* shown(const QString& name) {
    for (const HelpPage* page : help::allPages()) {
        if (name == QLatin1String(page->name)) {
            showHelp(*page);
            return WindowRegistry::find(name);
        }
    }
    return nullptr;
}

// Collects the page names in the order help::allPages returns them, for comparison with kCaptions
// entry by entry.
QStringList pageNames() {
    QStringList names;
    for (const HelpPage* page : help::allPages())
        names << QString::fromLatin1(page->name);
    return names;
}

} // namespace

TEST(HelpPages, EveryMemberHasItsCaptionAndPagesAtTheirOwnSize) {
    QStringList expectedNames;
    for (const Expected& e : kCaptions)
        expectedNames << e.name;
    // QStringList equality depends on order, so kCaptions must list the pages in exactly the
    // catalogue's order, with none added or dropped on either side.
    EXPECT_EQ(pageNames(), expectedNames);

    for (const Expected& e : kCaptions) {
        SCOPED_TRACE(e.name);
        QWidget* w = shown(e.name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(w->parentWidget(), nullptr) << "a help window has no owner";
        EXPECT_EQ(w->objectName(), e.name);
        // Titles are compared character for character, so doubled spaces and spelling in kCaptions
        // must match the window exactly.
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(e.caption));
        // A typeset page is drawn at its own size: the picture control and the page agree.
        for (const char* image : {"Image1", "Image2"}) {
            auto* picture = w->findChild<QSvgWidget*>(image);
            if (!picture) continue;
            // Image1 maps to ":/help/<name>.svg" and Image2 to ":/help/<name>_2.svg", e.g.
            // ":/help/Sumptext_2.svg"; when no such resource is compiled in, the validity and size
            // checks are skipped for that picture.
            const QString page = QStringLiteral(":/help/%1%2.svg")
                                     .arg(e.name, QLatin1String(image) == "Image2" ? "_2" : "");
            if (QFile::exists(page)) {
                EXPECT_TRUE(picture->renderer()->isValid()) << image;
                EXPECT_EQ(picture->renderer()->defaultSize(), picture->size()) << image;
            }
        }
    }
    // Runs after the loop has shown every page, so Sumptext is still registered; it makes sure at
    // least one member carries a second picture, which the loop would pass over without failing.
    EXPECT_NE(WindowRegistry::find("Sumptext")->findChild<QSvgWidget*>("Image2"), nullptr);
}

TEST(HelpPages, OneInstanceAndCloseDestroys) {
    // Showing the same page twice must hand back the same widget, and only one window of that name
    // may exist.
    QWidget* first = shown("Szrtext");
    EXPECT_EQ(shown("Szrtext"), first);
    EXPECT_EQ(ui::windowsNamed("Szrtext"), 1);

    // Closing through the close box destroys the window, so the registry forgets it and the next
    // show has to build a new one.
    ui::closeByCloseBox(first);
    EXPECT_EQ(WindowRegistry::find("Szrtext"), nullptr);
    EXPECT_EQ(ui::windowsNamed("Szrtext"), 0);

    QWidget* again = shown("Szrtext");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(ui::windowsNamed("Szrtext"), 1);
}

TEST(HelpPages, ContinueShowsTheSecondPageAndKeepsTheFirst) {
    for (const Continuation& c : kContinuations) {
        SCOPED_TRACE(c.first);
        QWidget* first = shown(c.first);
        // Command1 is the Continue button on each first page; its height must be 375/15 = 25
        // pixels and it must come first in tab order.
        auto* button = ui::child<QPushButton>(first, "Command1");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), c.caption);
        EXPECT_EQ(button->height(), 375 / 15);
        EXPECT_EQ(ui::firstInTabOrder(first), button);
        // Where the picture reaches under the button, the button is still the one clicked.
        const QPoint nearTop(button->geometry().center().x(), button->geometry().top() + 1);
        EXPECT_EQ(first->childAt(nearTop), button);

        EXPECT_EQ(WindowRegistry::find(c.second), nullptr);
        button->click();
        QWidget* second = WindowRegistry::find(c.second);
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(second->isVisible());
        EXPECT_TRUE(first->isVisible());
        // Second pages carry no Command1, so no chain leads on to a third page.
        EXPECT_EQ(second->findChild<QPushButton*>("Command1"), nullptr);

        // A second click while the second page is open reuses that window rather than opening a
        // duplicate.
        button->click();
        EXPECT_EQ(WindowRegistry::find(c.second), second);
        EXPECT_EQ(ui::windowsNamed(c.second), 1);

        // The second page lives on its own: closing it leaves the first, and Continue
        // creates it again.
        ui::closeByCloseBox(second);
        EXPECT_TRUE(first->isVisible());
        button->click();
        EXPECT_NE(WindowRegistry::find(c.second), nullptr);
    }
}

TEST(HelpPages, FixedMembersCannotBeResizedVelocityCan) {
    QWidget* fixed = shown("Szrtext");
    // Szrtext is fixed at 9585/15 by 6465/15 = 639 by 431 pixels: minimum, maximum and current
    // size are equal, and of the three title-bar hints only close is set.
    EXPECT_EQ(fixed->minimumSize(), QSize(9585 / 15, 6465 / 15));
    EXPECT_EQ(fixed->maximumSize(), fixed->minimumSize());
    EXPECT_EQ(fixed->size(), fixed->minimumSize());
    EXPECT_FALSE(fixed->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(fixed->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(fixed->windowFlags() & Qt::WindowCloseButtonHint);

    QWidget* sizable = shown("velocitytext");
    // velocitytext opens at 608 by 382 pixels, has differing minimum and maximum sizes, and offers
    // minimize and maximize buttons.
    EXPECT_EQ(sizable->size(), QSize(9120 / 15, 5730 / 15));
    EXPECT_NE(sizable->minimumSize(), sizable->maximumSize());
    EXPECT_TRUE(sizable->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(sizable->windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* picture = ui::child(sizable, "Image1");
    ASSERT_NE(picture, nullptr);
    // The picture sits at (24, 8) with a size of 576 by 345, and it must stay exactly there
    // through both the enlarging and the shrinking resize.
    const QRect place(360 / 15, 120 / 15, 8640 / 15, 5175 / 15);
    EXPECT_EQ(picture->geometry(), place);
    sizable->resize(900, 700);
    EXPECT_EQ(sizable->size(), QSize(900, 700));
    EXPECT_EQ(picture->geometry(), place) << "the picture keeps its place and size";
    sizable->resize(200, 150); // smaller than the page: the page is cut off, not squeezed
    EXPECT_EQ(picture->geometry(), place);
}

TEST(HelpPages, WaterPipeSizerPageIsDrawnAtTheTableSize) {
    QWidget* w = shown("Szrtext");
    auto* picture = ui::child<QSvgWidget>(w, "Image1");
    ASSERT_NE(picture, nullptr);
    // The picture control is placed at (8, 8) and sized 576 by 411, the same as the SVG's default
    // size, so the drawing is neither scaled nor cropped.
    EXPECT_EQ(picture->geometry(), QRect(120 / 15, 120 / 15, 576, 411));
    ASSERT_TRUE(picture->renderer()->isValid());
    EXPECT_EQ(picture->renderer()->defaultSize(), QSize(576, 411));
    EXPECT_EQ(w->findChild<QWidget*>("Image2"), nullptr);
    EXPECT_EQ(w->findChild<QWidget*>("Command1"), nullptr);
}

TEST(HelpPages, PageNotTypesetYetLeavesAnEmptyPictureArea) {
    QWidget* w = shown("Gastext");
    auto* picture = ui::child<QSvgWidget>(w, "Image1");
    ASSERT_NE(picture, nullptr);
    // The picture area is 576 by 695 pixels whether or not the page exists.
    EXPECT_EQ(picture->size(), QSize(8640 / 15, 10425 / 15));
    // Only while the resource is absent must the renderer be invalid; once the page is added this
    // branch is skipped.
    if (!QFile::exists(":/help/Gastext.svg")) {
        EXPECT_FALSE(picture->renderer()->isValid());
    }
    // Grabbing the window paints it completely, so a picture with no valid renderer must still
    // paint and give a non-null pixmap.
    EXPECT_FALSE(w->grab().isNull());
}

TEST(HelpPages, SecondPagesOfBoosterAndStreetOpenCentred) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // Available geometry excludes areas such as task bars, so the expected centre is that of the
    // usable screen area.
    const QPoint centre = screen->availableGeometry().center();
    for (const char* name : {"Boosttext2", "strtext2"}) {
        SCOPED_TRACE(name);
        QWidget* w = shown(name);
        const QPoint c = w->geometry().center();
        // The one-pixel tolerance absorbs integer halving when the window and screen sizes differ
        // in parity.
        EXPECT_LE(std::abs(c.x() - centre.x()), 1);
        EXPECT_LE(std::abs(c.y() - centre.y()), 1);
    }
}
