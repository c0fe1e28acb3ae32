// The fit's arithmetic, from tables of screens, frames, scales and forms: what a window is given
// and where it goes, apart from any window system.
#include "framework/ScreenFitPlan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fit::Frame;
using fit::Limits;
using fit::Plan;

std::string text(QSize s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + text(r.size());
}

// openbox's frame at 100 %: a title bar and thin borders; with a grip along the bottom of a
// window its user can resize.
constexpr Frame kFixedFrame{1, 24, 1, 1};
constexpr Frame kResizableFrame{1, 24, 1, 7};
constexpr int kBar = 15;

TEST(FitPlan, ClientsForFormsOnScreens) {
    struct Case {
        const char* what;
        QRect area;
        bool fixedLayout;
        QSize form;
        QSize client;
        bool asLaidOut;
    };
    const Case cases[] = {
        {"fits as laid out", {0, 0, 1366, 768}, true, {600, 490}, {600, 490}, true},
        {"fits to the pixel", {0, 0, 602, 515}, true, {600, 490}, {600, 490}, true},
        // A pixel short of room: scrolled, in a resizable frame, one bar, the other side whole.
        {"a pixel too tall", {0, 0, 640, 514}, true, {600, 490}, {615, 483}, false},
        {"too wide", {0, 0, 500, 768}, true, {600, 490}, {498, 505}, false},
        {"too large both ways", {0, 0, 640, 400}, true, {900, 750}, {638, 369}, false},
        // The room for a resizable frame is smaller: what fits only in a fixed one stays fixed.
        {"fits only as fixed", {0, 0, 640, 516}, true, {600, 490}, {600, 490}, true},
        {"resizable layout that fits", {0, 0, 1366, 768}, false, {600, 490}, {600, 490}, true},
        {"resizable layout too tall", {0, 0, 1366, 400}, false, {600, 490}, {615, 369}, false},
        {"offset work area", {0, 30, 1366, 738}, true, {940, 640}, {940, 640}, true},
    };
    for (const Case& c : cases) {
        const Plan p =
            fit::planClient(c.form, c.area, kBar, c.fixedLayout, kFixedFrame, kResizableFrame);
        EXPECT_EQ(p.client, c.client) << c.what << ": " << text(p.client);
        EXPECT_EQ(p.asLaidOut, c.asLaidOut) << c.what;
        EXPECT_EQ(p.frame, c.asLaidOut && c.fixedLayout ? kFixedFrame : kResizableFrame) << c.what;
        // Whatever it is given, the frame fits the area.
        const QSize outer = p.frame.around(p.client);
        EXPECT_TRUE(outer.width() <= c.area.width() && outer.height() <= c.area.height())
            << c.what << ": frame " << text(outer);
    }
}

TEST(FitPlan, PlacesKeepTheFrameInside) {
    const QRect area(0, 0, 1280, 800);
    struct Case {
        const char* what;
        QPoint frameTopLeft;
        QSize client;
        QRect placed;
    };
    const Case cases[] = {
        {"inside stays", {100, 50}, {600, 490}, {101, 74, 600, 490}},
        {"past the right edge", {900, 50}, {600, 490}, {679, 74, 600, 490}},
        {"past the bottom", {100, 500}, {600, 490}, {101, 309, 600, 490}},
        {"above the top", {100, -30}, {600, 490}, {101, 24, 600, 490}},
        {"left of the screen", {-50, 10}, {600, 490}, {1, 34, 600, 490}},
        // Larger than the area: title bar and left edge stay on it.
        {"larger than the area", {300, 300}, {1400, 900}, {1, 24, 1400, 900}},
    };
    for (const Case& c : cases) {
        const QRect placed = fit::placedClient(c.frameTopLeft, c.client, kFixedFrame, area);
        EXPECT_EQ(placed, c.placed) << c.what << ": " << text(placed);
    }
}

// A window whose frame changes size where it stands (a scroll bar comes or goes, its form is
// asked back): the edge its user left inside stays, and its title bar never goes above the area.
TEST(FitPlan, AFrameThatChangesSizeInPlaceKeepsTheEdgeInsideAndItsTitleBarOnTheArea) {
    const QRect area(0, 0, 1280, 800);
    struct Case {
        const char* what;
        QRect before;
        QSize size;
        QPoint at;
    };
    const Case cases[] = {
        {"its size kept: where it stood, past an edge or not",
         {1100, -10, 400, 300},
         {400, 300},
         {1100, -10}},
        {"half past the right edge, wider: its left edge stays",
         {1000, 100, 560, 500},
         {590, 500},
         {1000, 100}},
        {"half past the left edge, wider: its right edge stays",
         {-200, 100, 560, 500},
         {590, 500},
         {-230, 100}},
        {"inside, taller than room below: moved up the least way",
         {100, 400, 500, 300},
         {500, 450},
         {100, 350}},
        {"its foot past the bottom, taller: its top stays",
         {100, 600, 500, 300},
         {500, 350},
         {100, 600}},
        // The top a little above the area and the foot inside: the frame grows down from the top
        // of the area, not up from its foot (it went hundreds of pixels above the screen).
        {"its top above the area, taller", {100, -10, 376, 330}, {560, 780}, {100, 0}},
        {"its top above the area, shorter: its foot stays",
         {100, -10, 560, 780},
         {376, 330},
         {100, 440}},
        // Wholly above the area: neither edge lies inside, so it is moved inside.
        {"wholly above the area", {100, -400, 500, 300}, {500, 320}, {100, 0}},
        {"wholly left of the area", {-900, 100, 500, 300}, {520, 300}, {0, 100}},
        {"within the two pixels of rounding at the top", {100, -2, 500, 300}, {500, 320}, {100, 0}},
    };
    for (const Case& c : cases) {
        const QPoint at = fit::keptInPlace(c.before, c.size, area);
        EXPECT_EQ(at, c.at) << c.what << ": at " << at.x() << "," << at.y();
    }
}

TEST(FitPlan, AFixedWindowChangingSizeStepsThroughPlacesInsideTheArea) {
    // The window moves first where it grows, and shrinks in place where it shrinks: each step,
    // the old size at the step's place and the new size there, lies inside.
    const QRect area(0, 0, 1280, 800);
    struct Case {
        const char* what;
        QRect from;
        QRect to;
    };
    const Case cases[] = {
        {"widens left", {800, 100, 405, 443}, {633, 100, 646, 443}},
        {"narrows in place", {633, 100, 646, 443}, {633, 100, 405, 443}},
        {"wider and shorter", {800, 300, 405, 443}, {633, 300, 646, 300}},
        {"same size, new place", {800, 300, 405, 443}, {600, 200, 405, 443}},
    };
    for (const Case& c : cases) {
        const QPoint step = fit::stepPlace(c.from, c.to);
        const QRect oldThere(step, c.from.size());
        const QRect newThere(step, c.to.size());
        EXPECT_TRUE(area.contains(oldThere)) << c.what << ": " << text(oldThere);
        EXPECT_TRUE(area.contains(newThere)) << c.what << ": " << text(newThere);
    }
}

TEST(FitPlan, EveryWindowIsBoundedAtEveryScale) {
    struct Case {
        const char* what;
        QSize desktop; // logical, at any scale
        Limits own;
        QSize current;
        Limits bounded;
    };
    constexpr QSize kNone(16777215, 16777215); // Qt's "no maximum"
    const Case cases[] = {
        {"no limits at 100 %", {1280, 800}, {{0, 0}, kNone}, {500, 400}, {{160, 120}, {1295, 815}}},
        {"no limits at 150 %", {853, 533}, {{0, 0}, kNone}, {500, 400}, {{160, 120}, {868, 548}}},
        {"no limits at 250 %, a small window",
         {768, 432},
         {{0, 0}, kNone},
         {100, 60},
         {{100, 60}, {783, 447}}},
        {"its own least kept",
         {1280, 800},
         {{300, 200}, kNone},
         {500, 400},
         {{300, 200}, {1295, 815}}},
        {"its own largest kept",
         {1280, 800},
         {{0, 0}, {700, 500}},
         {500, 400},
         {{160, 120}, {700, 500}}},
        {"a least above the desktop",
         {768, 432},
         {{900, 700}, kNone},
         {900, 700},
         {{783, 447}, {783, 447}}},
    };
    for (const Case& c : cases) {
        const int bar = 15;
        const Limits l = fit::boundedLimits(c.own, c.current, c.desktop, bar);
        EXPECT_EQ(l, c.bounded) << c.what << ": " << text(l.least) << " to " << text(l.most);
        EXPECT_GT(l.least.width(), 0) << c.what;
        EXPECT_LE(l.most.width(), c.desktop.width() + bar) << c.what;
        EXPECT_LE(l.most.height(), c.desktop.height() + bar) << c.what;
    }
    // A scrolled window: from a small size (never above its client) to the desktop and a bar.
    const Limits scrolled = fit::scrolledLimits({300, 100}, {853, 533}, 15);
    EXPECT_EQ(scrolled, (Limits{{160, 100}, {868, 548}}));
}

// Where the compositor sizes a maximised, full-screen or tiled window, no window has a largest
// size at all, whatever its own (a fixed form's, or a message box's): Qt would hold a tile or a
// full screen of an output that grew to it. A window keeps its least; one whose form scrolls in a
// smaller size (the fit's) takes any size from the least in which a form still scrolls (four
// bars' breadth) up, never above its own least, so a narrow tile reaches it.
TEST(FitPlan, UnderACompositorThatSizesWindowsNoWindowHasALargest) {
    const struct {
        const char* what;
        Limits own;
        QSize scrollingLeast;
    } cases[] = {
        {"a fixed form at 100 %", {{582, 380}, {582, 380}}, {60, 60}},
        {"a message box", {{202, 105}, {202, 105}}, {60, 60}},
        {"a form lower than the scrolling least", {{300, 40}, {300, 40}}, {60, 40}},
        {"a scrolled window", {{160, 120}, {1295, 815}}, {60, 60}},
        {"a form wider than the desktop", {{1400, 380}, {1400, 380}}, {60, 60}},
    };
    for (const auto& c : cases) {
        const Limits l = fit::compositorLimits(c.own);
        EXPECT_EQ(l, (Limits{c.own.least, fit::kNoLargest}))
            << c.what << ": " << text(l.least) << " to " << text(l.most);
        const Limits s = fit::scrollingCompositorLimits(c.own, 15);
        EXPECT_EQ(s, (Limits{c.scrollingLeast, fit::kNoLargest}))
            << c.what << " that scrolls: " << text(s.least) << " to " << text(s.most);
    }
    EXPECT_EQ(fit::kNoLargest, QSize(16777215, 16777215)); // Qt's "no maximum"
}

TEST(FitPlan, AFractionalScaleKeepsAPixelFreeAndWidensTheBar) {
    const QRect available(0, 0, 853, 533);
    EXPECT_EQ(fit::usableArea(available, 1.0), available);
    EXPECT_EQ(fit::usableArea(available, 2.0), available);
    EXPECT_EQ(fit::usableArea(available, 1.5), QRect(1, 1, 851, 531));
    EXPECT_EQ(fit::usableArea(available, 1.25), QRect(1, 1, 851, 531));
    EXPECT_EQ(fit::barBreadth(15, 1.0), 15);
    EXPECT_EQ(fit::barBreadth(15, 2.5), 16);
}

} // namespace
