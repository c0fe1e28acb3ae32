// Which sizes of a window are the program's own, from tables of the fit's asks and the window
// system's reports in their order: Qt's conversion of a size at a fractional scale, the
// compositor's configure that answers an ask, and a user's size that happens to be one the
// program gave earlier.
#include "framework/ScreenFitOwnSizes.h"

#include <QtMath>

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using fit::Conversion;
using fit::OwnSizes;

std::string text(QSize s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

// A window system's breadth in its own pixels, as Qt reports it back at `ratio`.
int reported(int pixels, qreal ratio) {
    return qRound(pixels / ratio);
}

// The pipe sizer's form, and what sway's tiles of a few widths in its own pixels come back as
// at Qt's 125 % and 150 %: only the pixels Qt itself makes of the form's breadth are the program's.
TEST(OwnSizes, QtsConversionGivesBackTheProgramsSizeAlone) {
    const QSize form(405, 443);
    struct Case {
        qreal ratio;
        int pixels;
        bool own;
    };
    const Case cases[] = {
        {1, 405, true},
        {1, 406, false},
        {1, 404, false},
        // 405 x 1.25 = 506.25: 506 pixels, which come back 405; 505 come back 404, 507 and
        // 508 both 406.
        {1.25, 506, true},
        {1.25, 505, false},
        {1.25, 507, false},
        {1.25, 508, false},
        {1.25, 504, false},
        {1.25, 509, false},
        // 405 x 1.5 = 607.5: 608 pixels, and 607 come back as 405 too.
        {1.5, 608, true},
        {1.5, 607, true},
        {1.5, 606, false},
        {1.5, 609, false},
    };
    for (const Case& c : cases) {
        const QSize size(reported(c.pixels, c.ratio), form.height());
        SCOPED_TRACE(std::to_string(c.pixels) + " pixels at " + std::to_string(c.ratio) +
                     ", reported " + text(size));
        EXPECT_EQ(fit::convertedBack(form, c.ratio), form);
        EXPECT_EQ(fit::convertedFrom(size, form, {c.ratio, false}), c.own);
    }
    // Where Qt draws the frame itself, the client is what remains of the frame's conversion: a
    // logical pixel either way at a fractional scale, none at a whole one.
    EXPECT_TRUE(fit::convertedFrom({404, 442}, form, {1.25, true}));
    EXPECT_FALSE(fit::convertedFrom({403, 442}, form, {1.25, true}));
    EXPECT_FALSE(fit::convertedFrom({404, 443}, form, {1, true}));
}

// What the fit remembers of its asks, told the window system's reports in their order: each case
// is the events that came, and whether a size reported at the decision that follows is the
// program's.
TEST(OwnSizes, ARememberedSizeCountsUntilTheReportItWaitsFor) {
    const QSize closed(405, 443);
    const QSize open(646, 443);
    const QSize wide(600, 457);
    const Conversion whole{1, false};
    const Conversion qtFrame{1.25, true};
    struct Case {
        const char* what;
        std::function<void(OwnSizes&)> events;
        QSize size;
        Conversion conversion;
        bool own;
    };
    const Case cases[] = {
        {"the program's ask", [&](OwnSizes& o) { o.asked(open, closed, false); }, open, whole,
         true},
        // kwin answers no plain size asked: the next configure is a user's, at whatever size.
        {"a user's size equal to the one before a plain ask",
         [&](OwnSizes& o) {
             o.asked(open, closed, false);
             o.configured();
         },
         closed, whole, false},
        {"the configure that answers an ask, at the size before it",
         [&](OwnSizes& o) {
             o.asked(wide, closed, true);
             o.configured();
         },
         closed, whole, true},
        {"no configure yet", [&](OwnSizes& o) { o.asked(wide, closed, true); }, closed, whole,
         false},
        {"a configure told before the ask",
         [&](OwnSizes& o) {
             o.configured();
             o.asked(wide, closed, true);
         },
         closed, whole, false},
        {"a user's size equal to the one before, after the answer",
         [&](OwnSizes& o) {
             o.asked(wide, closed, true);
             o.configured();
             o.deciding();
             o.decided(false);
             o.configured();
         },
         closed, whole, false},
        {"a size from outside came",
         [&](OwnSizes& o) {
             o.asked(open, closed, false);
             o.forget();
         },
         open, whole, false},
        // Qt's rounding where it draws the frame: the fit's own a pixel off, and a restore of
        // that, a pixel further.
        {"Qt's rounding of the fit's own",
         [&](OwnSizes& o) { o.asked(closed, {}, false); },
         {404, 442},
         qtFrame,
         true},
        {"a restore of the size it stood at",
         [&](OwnSizes& o) {
             o.asked(closed, {}, false);
             o.standsAt({404, 442});
             o.letGo();
         },
         {403, 442},
         qtFrame,
         true},
        {"a pixel further at any other report",
         [&](OwnSizes& o) {
             o.asked(closed, {}, false);
             o.standsAt({404, 442});
         },
         {403, 442},
         qtFrame,
         false},
        {"a restore once answered",
         [&](OwnSizes& o) {
             o.asked(closed, {}, false);
             o.standsAt({404, 442});
             o.letGo();
             o.deciding();
             o.decided(true);
         },
         {403, 442},
         qtFrame,
         false},
    };
    for (const Case& c : cases) {
        OwnSizes own;
        c.events(own);
        own.deciding();
        EXPECT_EQ(own.own(c.size, {}, c.conversion), c.own) << c.what << ": " << text(c.size);
        own.decided(false);
    }
}

// The configure an ask waited for counts at its decision alone; an ask made in that decision
// waits anew, and a size of the program's own a pixel off is asked back once per such size.
TEST(OwnSizes, TheAnswerCountsOnceAndARoundedSizeIsAskedBackOnce) {
    const QSize closed(405, 443);
    const QSize wide(600, 457);
    const Conversion whole{1, false};
    OwnSizes own;
    own.asked(wide, closed, true);
    own.configured();
    own.deciding();
    EXPECT_TRUE(own.askBack(closed, {}, whole));
    own.asked(wide, closed, false);
    own.decided(false);
    own.deciding();
    EXPECT_FALSE(own.own(closed, {}, whole)) << "counted past the configure it waited for";
    own.decided(false);

    const Conversion qtFrame{1.25, true};
    own.asked(closed, {}, false);
    EXPECT_FALSE(own.askBack(closed, {}, qtFrame));
    EXPECT_TRUE(own.askBack({404, 442}, {}, qtFrame));
    EXPECT_FALSE(own.askBack({404, 442}, {}, qtFrame));
    own.formChanged();
    EXPECT_TRUE(own.askBack({404, 442}, {}, qtFrame));
}

} // namespace
