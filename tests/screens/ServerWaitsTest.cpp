// What a user's drag of a window costs the program in waits on the X server: every reply it waits
// for is a whole round trip over a remote display (ssh -X), felt in every step of the drag. A
// plain Qt window dragged alike in a program of its own (tests/screens/plain) is the judge: the
// program's window may wait for little more than Qt itself does. Run by tests/screens/run-on-screen
// with TAMSU_PLAIN_WINDOW; skipped elsewhere.
#include "ReplyWaits.h"
#include "ServerHints.h"
#include "ServerPixels.h"
#include "Watchdog.h"
#include "framework/WindowRegistry.h"
#include "support/WindowText.h"
#include "wayin/frmTAMSU.h"

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include <xcb/xcb.h>

namespace {

// A busy machine may take seconds to map a window, or to move it for a step of the pointer.
constexpr int kWaitMs = 20000;

// The steps of the drag: a user's hand sends a motion every few hundredths of a second.
constexpr int kSteps = 12;

std::string pointText(QPoint p) {
    return std::to_string(p.x()) + "," + std::to_string(p.y());
}

// Waits until the window rests (`server::waitForRest`): the program's window with its fit
// settled, a plain one on the server alone.
rest::Outcome restOf(WId id) {
    return server::waitForRest(
        {id}, 500, kWaitMs, [](const QWidget*) { return true; }, [] { QTest::qWait(25); });
}

// The pointer's button held for a drag, and let go however the test ends: a button left down
// would hold the window manager in its move for every test after.
class Held {
  public:
    Held() { down_ = server::xdotool({"mousedown", "1"}); }
    ~Held() { letGo(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    explicit operator bool() const { return down_; }
    bool letGo() {
        if (!down_) return true;
        down_ = false;
        return server::xdotool({"mouseup", "1"});
    }

  private:
    bool down_ = false;
};

// Drags the window `id` by its title bar with the server's own pointer, as a user's hand does:
// pressed in the middle of its title bar, moved `kSteps` steps of a few tens of pixels towards
// the middle of the work area (short of its edges, which a window manager snaps a frame to), each
// once the window manager has moved the frame for the one before and the window's program has
// `heard` of it, and let go; then waits until the window rests. The window is active before the
// pointer comes, as one its user works in is; `before` runs once the pointer rests on its title
// bar, before the press. Empty where the drag went as a hand's goes, else what went wrong.
std::string dragByTitleBar(WId id, const std::function<bool()>& heard,
                           const std::function<void()>& before) {
    const std::optional<server::Placement> at = server::placement(id);
    const std::optional<QRect> area = server::workArea();
    if (!at || !area) return "the window is not on the server";
    const QRect frame = at->frame;
    const QPoint grip(frame.center().x(), (frame.top() + at->client.top()) / 2);
    if (at->client.top() - frame.top() < 4) return "the window has no title bar to drag it by";
    // Towards the middle, each way as far as the room that way allows.
    auto towardsTheMiddle = [&](int middle, int from, int low, int high, int most) {
        const int way = middle < from ? -1 : 1;
        const int room = way < 0 ? from - low : high - from;
        const int stride = std::clamp((room - 20) / kSteps, 0, most);
        return stride < 15 ? 0 : way * stride;
    };
    const QPoint stride(
        towardsTheMiddle(area->center().x(), frame.center().x(), area->left() + frame.width() / 2,
                         area->right() - frame.width() / 2, 30),
        towardsTheMiddle(area->center().y(), frame.center().y(), area->top() + frame.height() / 2,
                         area->bottom() - frame.height() / 2, 20));
    if (stride.manhattanLength() < 10) return "no room on the screen to drag the window";
    step("activating the window, then the pointer to the title bar at " + pointText(grip));
    if (!server::xdotool({"windowactivate", "--sync", QString::number(id)}))
        return "the window manager did not activate the window";
    const rest::Outcome active = restOf(id);
    if (!active) return "the window did not come to rest once active: " + active.seen;
    if (!server::xdotool(
            {"mousemove", "--sync", QString::number(grip.x()), QString::number(grip.y())}))
        return "xdotool could not move the pointer";
    // What the pointer's coming does (the window it left hears of it) is over before the count.
    QTest::qWait(300);
    before();
    Held held;
    if (!held) return "xdotool could not press";
    bool tellsAtOnce = false;
    for (int i = 1; i <= kSteps; ++i) {
        const QPoint to = grip + stride * i;
        step("drag step " + std::to_string(i) + " to " + pointText(to));
        if (!server::xdotool(
                {"mousemove", "--sync", QString::number(to.x()), QString::number(to.y())}))
            return "xdotool could not move the pointer";
        // Where the hand takes the frame, within what a window manager's snap to an edge or
        // its rounding moves it by.
        const QPoint due = frame.topLeft() + stride * i;
        std::optional<server::Placement> now;
        auto there = [&] {
            now = server::placement(id);
            return now && qAbs(now->frame.x() - due.x()) <= 12 &&
                   qAbs(now->frame.y() - due.y()) <= 12;
        };
        // A window manager may take the first motion as the start of its move, and move the
        // frame from the next (openbox does).
        if (i == 1) {
            static_cast<void>(QTest::qWaitFor(there, 300));
            continue;
        }
        if (!QTest::qWaitFor(there, kWaitMs))
            return "step " + std::to_string(i) + ": the frame at " +
                   (now ? pointText(now->frame.topLeft()) : std::string("none")) + ", not " +
                   pointText(due);
        // The window manager may tell the program of each move as it makes it (xfwm4 does), or
        // only once its user lets go (openbox does): learnt at the first move. Where it tells
        // each, the next step waits until the program has heard of it: each move reaches the
        // program on its own, as a hand's a few hundredths of a second apart do, never in one
        // batch with the next, as they would on a busy machine.
        if (i == 2) {
            tellsAtOnce = QTest::qWaitFor(heard, 3000);
        } else if (tellsAtOnce && !QTest::qWaitFor(heard, kWaitMs)) {
            return "step " + std::to_string(i) + ": the window's program was not told of the move";
        }
    }
    if (!held.letGo()) return "xdotool could not let go";
    const rest::Outcome rested = restOf(id);
    if (!rested) return "the window did not come to rest: " + rested.seen;
    return {};
}

// How often the window system tells a window it moved.
class MovesTold : public QObject {
  public:
    explicit MovesTold(QWindow* window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move) ++count;
        return false;
    }
    int count = 0;
};

// A plain Qt window in a program of its own (tests/screens/plain/PlainWindow.cpp), which tells how
// many replies it has waited for, and where it has its window.
class PlainWindow {
  public:
    explicit PlainWindow(QSize size) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(qEnvironmentVariable("TAMSU_PLAIN_WINDOW"),
                       {QString::number(size.width()), QString::number(size.height())});
        const QStringList id = line();
        if (id.size() == 1) id_ = WId(id[0].toULongLong());
    }
    ~PlainWindow() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(kWaitMs)) {
            process_.kill();
            process_.waitForFinished(kWaitMs);
        }
    }
    PlainWindow(const PlainWindow&) = delete;
    PlainWindow& operator=(const PlainWindow&) = delete;

    WId id() const { return id_; }

    // What the program tells: the replies it has waited for, and its window's client place as
    // its QWindow has it, in the server's pixels.
    struct Told {
        long long waits = 0;
        QPoint at;
    };
    std::optional<Told> told() {
        process_.write("\n");
        const QStringList words = line();
        if (words.size() != 3) return std::nullopt;
        return Told{words[0].toLongLong(), QPoint(words[1].toInt(), words[2].toInt())};
    }

  private:
    QStringList line() {
        if (!QTest::qWaitFor(
                [&] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; },
                kWaitMs) ||
            !process_.canReadLine())
            return {};
        return QString::fromLatin1(process_.readLine()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }

    QProcess process_;
    WId id_ = 0;
};

// Whether a window's program has its client at `at` (the server's pixels, as Qt rounds it at the
// scale) where the server has it.
bool heardAt(WId id, QPoint at) {
    const std::optional<server::Placement> p = server::placement(id);
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    return p && (at - p->client.topLeft()).manhattanLength() <= 2 * int(std::ceil(ratio));
}

// The launcher dragged by its title bar waits on the X server little more than a plain Qt window
// of buttons dragged alike: at most two waits more for each move the window system tells it of
// (with each, the fit reads the frame's extents the window manager tells: one wait), and two more
// over the whole drag (Qt's own work at a press need not be the same in two programs). A program
// that reads its window's place, its frame and the monitors from the server at every report waits
// several times a move more: over ssh -X each wait is a round trip, and the drag stutters. A
// window manager may tell a move only once its user lets go (openbox does): there the drag costs
// that one report's reads.
TEST(ServerWaits, TheLauncherDraggedByItsTitleBarWaitsNoMoreThanAPlainQtWindow) {
    if (qEnvironmentVariableIsEmpty("TAMSU_PLAIN_WINDOW"))
        GTEST_SKIP() << "no plain window to judge by (TAMSU_PLAIN_WINDOW)";
    const Watchdog watchdog("ServerWaits");
    xcb_connection_t* c = replies::qtConnection();
    ASSERT_NE(c, nullptr) << "not on X11";
    replies::countOn(c);
    QPointer<QWidget> launcher = WindowRegistry::get<frmTAMSU>();
    WindowRegistry::show(launcher);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher, kWaitMs)) << "the launcher did not show";
    const WId id = launcher->winId();
    const rest::Outcome shown = restOf(id);
    ASSERT_TRUE(shown) << "the launcher did not come to rest: " << shown.seen;
    // The count counts: a known round trip on Qt's connection is one wait.
    const long long known = replies::waited();
    std::free(xcb_get_geometry_reply(c, xcb_get_geometry(c, xcb_window_t(id)), nullptr));
    ASSERT_EQ(replies::waited(), known + 1) << "a reply waited for was not counted";

    auto heard = [&] {
        const qreal ratio = launcher->devicePixelRatio();
        return heardAt(id, (QPointF(launcher->windowHandle()->position()) * ratio).toPoint());
    };
    MovesTold moves(launcher->windowHandle());
    long long from = 0;
    const std::string ours = dragByTitleBar(id, heard, [&] {
        from = replies::waited();
        moves.count = 0;
    });
    ASSERT_EQ(ours, "") << "the launcher's drag";
    const long long launcherWaits = replies::waited() - from;
    const int told = moves.count;

    // The plain window alone on the screen, as the launcher was: nothing near for the window
    // manager to hold its frame against.
    const QSize size = launcher->size();
    launcher->hide();
    PlainWindow plain(size);
    ASSERT_NE(plain.id(), WId(0)) << "the plain window did not show";
    const rest::Outcome plainShown = restOf(plain.id());
    ASSERT_TRUE(plainShown) << "the plain window did not come to rest: " << plainShown.seen;
    std::optional<PlainWindow::Told> plainFrom;
    const std::string theirs = dragByTitleBar(
        plain.id(),
        [&] {
            const std::optional<PlainWindow::Told> now = plain.told();
            return now && heardAt(plain.id(), now->at);
        },
        [&] { plainFrom = plain.told(); });
    ASSERT_EQ(theirs, "") << "the plain window's drag";
    const std::optional<PlainWindow::Told> plainTo = plain.told();
    ASSERT_TRUE(plainFrom && plainTo) << "the plain window told no count";
    const long long plainWaits = plainTo->waits - plainFrom->waits;

    std::printf("  waits on the X server over a drag of %d steps under %s at %s: the launcher's "
                "%lld (%d moves told), a plain Qt window's %lld\n",
                kSteps, qgetenv("TAMSU_TEST_WM").constData(),
                QString::number(launcher->devicePixelRatio()).toUtf8().constData(), launcherWaits,
                told, plainWaits);
    EXPECT_LE(launcherWaits, plainWaits + 2 * told + 2)
        << "the launcher waited on the X server " << launcherWaits << " times over a drag of "
        << kSteps << " steps, told of " << told << " moves; a plain Qt window " << plainWaits
        << " times";
}

} // namespace
