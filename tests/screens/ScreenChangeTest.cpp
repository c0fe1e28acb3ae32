// A screen that changes size under the program's windows, as a laptop's does when it is docked to
// a larger monitor or its resolution is changed: a nested X server whose size RandR sets
// (xrandr -s), under a window manager. Each window follows the screen it is on: on a smaller
// screen it is bounded by it again, every control in reach; on a larger one a window at the size
// the fit gave it gets the room back, and a scrolled window may be given any size up to the new
// desktop. Run by tests/screens/run-on-screen with TAMSU_SCREEN_NESTED; skipped elsewhere.
#include "Reach.h"
#include "ServerHints.h"
#include "Watchdog.h"
#include "framework/ScreenFit.h"
#include "framework/ScreenFitPlan.h"
#include "framework/WindowRegistry.h"
#include "support/WindowText.h"
#include "tools/heaters/frmheater.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/water/frmPSizer.h"
#include "wayin/frmTAMSU.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// A loaded machine may take seconds to tell a new screen and to fit forty windows to it.
constexpr int kWaitMs = 60000;

// The screen's size in the server's pixels, as RandR tells it.
QSize serverScreen() {
    return server::rootSize();
}

// The user's change of the screen's size (server pixels), as xrandr makes it; waits until Qt's
// screen has it.
void setScreen(QSize size) {
    step("xrandr -s " + sizeText(size));
    QProcess xrandr;
    xrandr.start(QStringLiteral("xrandr"),
                 {QStringLiteral("-s"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
    ASSERT_TRUE(xrandr.waitForFinished(kWaitMs));
    ASSERT_EQ(serverScreen(), size) << xrandr.readAllStandardError().toStdString();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QSize s = screen->geometry().size() * screen->devicePixelRatio();
            return qAbs(s.width() - size.width()) <= 1 && qAbs(s.height() - size.height()) <= 1;
        },
        kWaitMs))
        << "Qt's screen stayed " << sizeText(screen->geometry().size()) << " for "
        << sizeText(size);
}

// The screen as the test found it, put back however the test ends.
class ScreenKept {
  public:
    ScreenKept() : size_(serverScreen()) {}
    ~ScreenKept() { setScreen(size_); }
    QSize size() const { return size_; }

  private:
    QSize size_;
};

// Waits until the windows are at rest by the tests' one rule (`server::waitForRest`): the server
// has had each at one place and size for a stretch, and the program has taken that in with its
// fit settled (a change of the screen still to take in counts) all along; fails with what the
// last look saw where that never comes.
void rest(const std::vector<QPointer<QWidget>>& windows, const std::string& when) {
    const rest::Outcome rested =
        server::waitForRest(windows, 500, kWaitMs, [] { QTest::qWait(25); });
    EXPECT_TRUE(rested) << "the windows did not come to rest " << when << ": " << rested.seen;
}

// Each window lies on the screen, framed, every control of its form in reach.
void expectWholeOnTheScreen(const std::vector<QPointer<QWidget>>& windows,
                            const std::vector<std::vector<reach::Control>>& controls,
                            const std::string& when) {
    const QRect screen(QPoint(0, 0), serverScreen());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        QWidget* w = windows[i];
        const std::optional<server::Placement> at = server::placement(w->winId());
        ASSERT_TRUE(at) << nameOf(w) << " is not on the server";
        EXPECT_TRUE(screen.contains(at->frame))
            << nameOf(w) << " " << when << ": its frame " << sizeText(at->frame.size()) << " at "
            << at->frame.x() << "," << at->frame.y() << " on a screen of " << sizeText(screen.size());
        for (const std::string& why : reach::outOfReach(w, controls[i]))
            ADD_FAILURE() << nameOf(w) << " " << when << " at " << sizeText(w->size()) << ": " << why;
    }
}

class ScreenChange : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("TAMSU_TEST_SCREEN_CHANGES"))
            GTEST_SKIP() << "the screen's size does not change here";
    }
    Watchdog watchdog_{"ScreenChange"};
};

// The launcher, the pipe sizer, the water heater and the fire pump opened on a 640 x 480 screen
// (the heater's and the pump's forms scroll there), which then grows back: a window at the size
// the fit gave it takes what the larger screen gives its form, and a window that still scrolls
// may be given a size past the small screen's whole, and keeps it. The screen shrinks again:
// each window is bounded by it, every control in reach.
TEST_F(ScreenChange, EveryWindowFollowsTheScreenAsItShrinksAndGrows) {
    ScreenKept kept;
    const QSize large = kept.size();
    const QSize small(640, 480);
    setScreen(small);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<QPointer<QWidget>> windows;
    std::vector<std::vector<reach::Control>> controls;
    for (QWidget* w : std::vector<QWidget*>{
             WindowRegistry::get<frmTAMSU>(), WindowRegistry::get<frmPSizer>(),
             WindowRegistry::get<frmheater>(), WindowRegistry::get<frmFPump>()}) {
        step("opening " + nameOf(w));
        WindowRegistry::show(w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitMs)) << nameOf(w) << " did not show";
        windows.emplace_back(w);
        controls.push_back(reach::controlsOf(w, formSize(w)));
    }
    QWidget* heater = windows[2];
    // A dialog its user may size, which the fit does not size (as Qt's file dialog): bounded by
    // the desktop all the same.
    QDialog box;
    box.setObjectName(QStringLiteral("ScreenDialog"));
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(QStringLiteral("The screen changes under this dialog."), &box));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, kWaitMs)) << "the dialog did not show";
    rest(windows, "opened on the small screen");
    ASSERT_NE(formScrollArea(heater), nullptr) << "the heater's form fits 640 x 480";
    expectWholeOnTheScreen(windows, controls, "on the small screen");

    setScreen(large);
    ASSERT_FALSE(HasFatalFailure());
    rest(windows, "once the screen grew");
    expectWholeOnTheScreen(windows, controls, "once the screen grew");
    const qreal ratio = heater->devicePixelRatioF();
    // The dialog may be maximised to the whole larger desktop.
    const auto boxReaches = [&] {
        const std::optional<server::SizeHints> hints = server::normalHints(box.winId());
        return hints && hints->maximum && hints->maximum->width() >= large.width() &&
               hints->maximum->height() >= large.height();
    };
    EXPECT_TRUE(QTest::qWaitFor(boxReaches, kWaitMs))
        << "the dialog is held to the small screen: "
        << server::describe(server::normalHints(box.winId()).value_or(server::SizeHints{}));
    // The heater and the pump, of fixed layout, at the size the fit gave them: each takes what
    // the larger screen gives its form, as laid out where its frame fits the work area, else
    // still scrolled, and then it may be given any size up to the whole desktop of now.
    for (QWidget* w : {windows[2].data(), windows[3].data()}) {
        const std::optional<server::SizeHints> hints = server::normalHints(w->winId());
        ASSERT_TRUE(hints && hints->maximum) << nameOf(w) << " tells no largest size";
        const QSize form = formSize(w);
        const QRect area = fit::usableArea(w->screen()->availableGeometry(), ratio);
        const QSize room = area.size().shrunkBy(w->windowHandle()->frameMargins());
        if (form.width() <= room.width() && form.height() <= room.height()) {
            EXPECT_EQ(sizeText(w->size()), sizeText(form))
                << nameOf(w) << " in a room of " << sizeText(room);
            EXPECT_EQ(formScrollArea(w), nullptr)
                << nameOf(w) << " in a room of " << sizeText(room);
            continue;
        }
        ASSERT_NE(formScrollArea(w), nullptr)
            << nameOf(w) << " at " << sizeText(w->size()) << " for a form of " << sizeText(form)
            << " in a room of " << sizeText(room);
        EXPECT_GE(hints->maximum->width(), large.width())
            << nameOf(w) << ": " << server::describe(*hints);
        EXPECT_GE(hints->maximum->height(), large.height())
            << nameOf(w) << ": " << server::describe(*hints);
        const std::optional<server::Placement> at = server::placement(w->winId());
        ASSERT_TRUE(at);
        const QRect given(at->client.topLeft(),
                          QSize(small.width() + 40, qMin(large.height() * 3 / 4, small.height())));
        step("sizing " + nameOf(w) + " to " + sizeText(given.size()) + " as its user");
        ASSERT_TRUE(server::configure(w->winId(), given));
        rest({w}, "sized by its user");
        const std::optional<server::Placement> after = server::placement(w->winId());
        ASSERT_TRUE(after);
        EXPECT_EQ(sizeText(after->client.size()), sizeText(given.size()))
            << nameOf(w) << " did not keep its user's size";
    }

    setScreen(small);
    ASSERT_FALSE(HasFatalFailure());
    rest(windows, "once the screen shrank again");
    expectWholeOnTheScreen(windows, controls, "once the screen shrank again");
}

} // namespace
