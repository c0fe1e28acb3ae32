// The rule every window of the program follows at a change of monitors, as a table of frames and
// layouts in the X server's pixels: only what the change put further past every monitor comes
// back, whole, on the monitor it mostly lay on or the nearest; a frame across two monitors that
// remain, one its user put past an edge, and one under a panel that comes stay where they are.
#include "framework/ScreenFitMonitors.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using fit::Monitor;
using fit::Monitors;

std::string text(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" +
           std::to_string(r.x()) + "+" + std::to_string(r.y());
}

Monitor whole(const QRect& r) {
    return {r, r};
}

TEST(Monitors, OnlyWhatAChangePutFurtherPastEveryMonitorComesBack) {
    const Monitor root = whole(QRect(0, 0, 1280, 800));
    const Monitor left = whole(QRect(0, 0, 640, 800)), right = whole(QRect(640, 0, 640, 800));
    const Monitor below = whole(QRect(0, 800, 1280, 400));
    // A panel of 60 along the top of the root.
    const Monitor paneled{QRect(0, 0, 1280, 800), QRect(0, 60, 1280, 740)};
    struct Case {
        const char* what;
        QRect frame;
        Monitors before, after;
        QRect expected;
    };
    const Case cases[] = {
        {"across two monitors that both remain, a third added",
         QRect(200, 80, 860, 520),
         {left, right},
         {left, right, below},
         QRect(200, 80, 860, 520)},
        {"one monitor laid anew as two over the same root",
         QRect(40, 40, 1180, 668),
         {root},
         {left, right},
         QRect(40, 40, 1180, 668)},
        {"the first of those steps: only the left half",
         QRect(40, 40, 1180, 668),
         {root},
         {left},
         QRect(0, 40, 640, 668)},
        {"partly past the top as a panel comes",
         QRect(200, -15, 700, 500),
         {root},
         {paneled},
         QRect(200, -15, 700, 500)},
        {"partly past the right edge as a panel comes",
         QRect(980, 100, 700, 500),
         {root},
         {paneled},
         QRect(980, 100, 700, 500)},
        {"past the top a little, the screen shrinks under it",
         QRect(10, -27, 1850, 1037),
         {whole(QRect(0, 0, 1920, 1080))},
         {whole(QRect(0, 0, 800, 600))},
         QRect(0, 0, 800, 600)},
        {"wholly on a monitor that goes",
         QRect(700, 100, 500, 400),
         {left, right},
         {left},
         QRect(140, 100, 500, 400)},
        {"mostly on the monitor that goes, brought onto the other",
         QRect(500, 100, 600, 400),
         {left, right},
         {left},
         QRect(40, 100, 600, 400)},
        {"past the right edge, the change cuts further in",
         QRect(1000, 100, 600, 400),
         {root},
         {left},
         QRect(40, 100, 600, 400)},
        {"past the right edge, a monitor added beside it",
         QRect(1000, 100, 600, 400),
         {root},
         {root, whole(QRect(1280, 0, 1024, 768))},
         QRect(1000, 100, 600, 400)},
        {"a monitor far off: onto the nearest",
         QRect(3000, 100, 400, 300),
         {root, whole(QRect(2560, 0, 1280, 800))},
         {root},
         QRect(880, 100, 400, 300)},
        {"off every monitor before as after",
         QRect(3000, 100, 400, 300),
         {root},
         {root},
         QRect(3000, 100, 400, 300)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(fit::keptFrame(c.frame, c.before, c.after)), text(c.expected)) << c.what;
}

// It comes back inside the monitor's available area, a pixel's inset from its edges where asked,
// at no more than the room there and no less than the window's least.
TEST(Monitors, AFrameBroughtBackTakesTheAvailableAreaItsLeastAndTheInset) {
    const Monitors before{whole(QRect(0, 0, 1920, 1080))};
    const Monitors after{{QRect(0, 0, 1024, 768), QRect(0, 30, 1024, 738)}};
    EXPECT_EQ(text(fit::keptFrame(QRect(100, 100, 1500, 900), before, after)),
              text(QRect(0, 30, 1024, 738)));
    EXPECT_EQ(text(fit::keptFrame(QRect(100, 100, 1500, 900), before, after, 2)),
              text(QRect(2, 32, 1020, 734)));
    // A least larger than the room: the title bar and left edge stay on the monitor.
    EXPECT_EQ(text(fit::keptFrame(QRect(100, 100, 1500, 900), before, after, 0, QSize(1100, 300))),
              text(QRect(0, 30, 1100, 738)));
}

// Judged from where it stands: a window its window manager clamped to the edge of the monitor
// left, mostly past it, comes onto that one; one its user dragged mostly onto another monitor
// since comes onto that one, at the size it has; with no monitor at all it stays.
TEST(Monitors, AFrameIsBroughtWholeOntoTheMonitorItNowMostlyLiesOn) {
    const Monitors two{whole(QRect(0, 0, 1280, 800)), whole(QRect(1280, 0, 1024, 768))};
    EXPECT_EQ(text(fit::broughtWhole(QRect(1200, 100, 600, 400), {whole(QRect(0, 0, 1280, 800))})),
              text(QRect(680, 100, 600, 400)));
    EXPECT_EQ(text(fit::broughtWhole(QRect(1900, 500, 600, 400), two)),
              text(QRect(1704, 368, 600, 400)));
    EXPECT_EQ(text(fit::broughtWhole(QRect(1900, 500, 600, 400), {})),
              text(QRect(1900, 500, 600, 400)));
}

TEST(Monitors, PastEveryCountsThePixelsNoMonitorShows) {
    const Monitors two{whole(QRect(0, 0, 640, 800)), whole(QRect(640, 0, 640, 600))};
    EXPECT_EQ(fit::pastEvery(QRect(600, 500, 100, 200), two), 60 * 100);
    EXPECT_EQ(fit::pastEvery(QRect(0, 0, 1280, 600), two), 0);
    EXPECT_EQ(fit::pastEvery(QRect(-10, 0, 10, 10), two), 100);
    EXPECT_EQ(fit::monitorOf(QRect(600, 100, 100, 100), two), 1);
    EXPECT_EQ(fit::monitorOf(QRect(2000, 100, 100, 100), two), 1);
    EXPECT_EQ(fit::monitorOf(QRect(0, 0, 10, 10), {}), -1);
}

} // namespace
