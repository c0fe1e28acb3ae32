// Changes of the monitors that meet their user's hand: a dialog opened while the monitors are
// still being laid out, a window minimised over one change and shown again while another is due,
// a window dragged by its title bar as a change is judged, a window moved or sized while a change
// waits to be judged. Each ends whole on a monitor, is never moved under its user's pointer, and
// keeps the place and size its user gave it. RandR 1.5 monitors over the root of a nested X server
// (xrandr --setmonitor), under a window manager, beside plain Qt Save As dialogs of a program of
// their own. Run by tests/screens/run-on-screen with TAMSU_SCREEN_NESTED; skipped elsewhere.
#include "Reach.h"
#include "ServerHints.h"
#include "ServerPixels.h"
#include "Watchdog.h"
#include "framework/ScreenFit.h"
#include "framework/ScreenFitPlan.h"
#include "framework/WindowRegistry.h"
#include "support/WindowText.h"
#include "tools/water/frmPSizer.h"
#include "wayin/frmTAMSU.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/uio.h>
#include <thread>
#include <vector>
#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace {

// A loaded machine may take seconds to tell a new layout and to fit the windows to it.
constexpr int kWaitMs = 60000;

// Two monitors side by side over the whole 1280 x 800 root, the usual desk of these cases.
const QRect kLeft(0, 0, 640, 800);
const QRect kRight(640, 0, 640, 800);

std::string pointText(QPoint p) {
    return std::to_string(p.x()) + "," + std::to_string(p.y());
}

std::string rectText(const QRect& r) {
    return sizeText(r.size()) + "+" + std::to_string(r.x()) + "+" + std::to_string(r.y());
}

// Runs xrandr with `args`; true where it did so.
bool xrandr(const QStringList& args) {
    step("xrandr " + args.join(QLatin1Char(' ')).toStdString());
    QProcess run;
    run.start(QStringLiteral("xrandr"), args);
    return run.waitForFinished(kWaitMs) && run.exitStatus() == QProcess::NormalExit &&
           run.exitCode() == 0;
}

// The name of the screen's first connected output, as xrandr lists it ("default" on Xephyr).
QString connectedOutput() {
    QProcess run;
    run.start(QStringLiteral("xrandr"), {QStringLiteral("--current")});
    if (!run.waitForFinished(kWaitMs)) return {};
    for (const QByteArray& line : run.readAllStandardOutput().split('\n'))
        if (line.contains(" connected")) return QString::fromLatin1(line.left(line.indexOf(' ')));
    return {};
}

bool hasScreen(const QString& name) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* s) { return s->name() == name; });
}

// xrandr's WIDTH/MMxHEIGHT/MM+X+Y of a monitor at `geometry` (the server's pixels).
QString monitorAt(const QRect& geometry) {
    return QStringLiteral("%1/%2x%3/%4+%5+%6")
        .arg(geometry.width())
        .arg(geometry.width() / 4)
        .arg(geometry.height())
        .arg(geometry.height() / 4)
        .arg(geometry.x())
        .arg(geometry.y());
}

// The names of the monitors the server has now, as RandR tells them.
QStringList serverMonitors() {
    QStringList names;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        std::free(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
        if (xcb_randr_get_monitors_reply_t* reply =
                xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, root, 0), nullptr)) {
            for (auto it = xcb_randr_get_monitors_monitors_iterator(reply); it.rem;
                 xcb_randr_monitor_info_next(&it)) {
                xcb_get_atom_name_reply_t* name =
                    xcb_get_atom_name_reply(c, xcb_get_atom_name(c, it.data->name), nullptr);
                if (name)
                    names << QString::fromLatin1(xcb_get_atom_name_name(name),
                                                 xcb_get_atom_name_name_length(name));
                std::free(name);
            }
            std::free(reply);
        }
    }
    xcb_disconnect(c);
    return names;
}

// RandR monitors set on the screen (xrandr --setmonitor), all of them gone however the test ends,
// the screen's own monitor back. Only those the server still has are taken away: the test's own
// steps may have taken some away already.
class MonitorsKept {
  public:
    ~MonitorsKept() {
        const QStringList there = serverMonitors();
        for (auto it = names_.rbegin(); it != names_.rend(); ++it)
            if (there.contains(*it)) xrandr({QStringLiteral("--delmonitor"), *it});
        // Qt's one screen the screen's own, not the last of the test's still to go.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return QGuiApplication::screens().size() == 1 &&
                       std::none_of(names_.begin(), names_.end(), hasScreen);
            },
            kWaitMs))
            << "the screen's own monitor did not come back";
    }
    // The first takes the screen's output over (its own monitor goes), the others show none.
    bool add(const QString& name, const QRect& geometry) {
        const QString output = names_.isEmpty() ? connectedOutput() : QStringLiteral("none");
        mayBe(name);
        if (!xrandr({QStringLiteral("--setmonitor"), name, monitorAt(geometry), output}))
            return false;
        return QTest::qWaitFor([&] { return hasScreen(name); }, kWaitMs);
    }
    // Takes the monitor `name` away; waits until Qt has no screen of that name.
    bool remove(const QString& name) {
        if (!xrandr({QStringLiteral("--delmonitor"), name})) return false;
        names_.removeAll(name);
        return QTest::qWaitFor([&] { return !hasScreen(name); }, kWaitMs);
    }
    // A monitor the test may set in steps of its own: taken away at the end where it is there.
    void mayBe(const QString& name) {
        if (!names_.contains(name)) names_.push_back(name);
    }
    // One such a step took away.
    void went(const QString& name) { names_.removeAll(name); }

  private:
    QStringList names_;
};

// A step of a layout: the monitor `name` set at `at` (the server's pixels) on no output, as
// `xrandr --setmonitor NAME W/MMxH/MM+X+Y none` sets it, or taken away where there is no `at`.
struct MonitorStep {
    QString name;
    std::optional<QRect> at;
};
MonitorStep setMonitor(const QString& name, const QRect& at) {
    return {name, at};
}
MonitorStep delMonitor(const QString& name) {
    return {name, std::nullopt};
}

// The test's own connection to the X server, on which it lays the monitors out (RandR 1.5) and
// asks the window manager to show a window, as a desktop's display settings and its task bar
// do: each request is sent as it is made, with no process to start, so a step lands when it is
// due on a loaded machine too.
class Desk {
  public:
    Desk() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        std::free(xcb_randr_query_version_reply(c_, xcb_randr_query_version(c_, 1, 5), nullptr));
    }
    ~Desk() { xcb_disconnect(c_); }
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    // True where the server took the step.
    bool apply(const MonitorStep& s) {
        if (xcb_connection_has_error(c_)) return false;
        const xcb_atom_t name = atom(s.name.toLatin1());
        xcb_void_cookie_t sent;
        if (s.at) {
            xcb_randr_monitor_info_t monitor{};
            monitor.name = name;
            monitor.x = int16_t(s.at->x());
            monitor.y = int16_t(s.at->y());
            monitor.width = uint16_t(s.at->width());
            monitor.height = uint16_t(s.at->height());
            monitor.width_in_millimeters = uint32_t(s.at->width() / 4);
            monitor.height_in_millimeters = uint32_t(s.at->height() / 4);
            sent = sendSetMonitor(monitor);
        } else {
            sent = xcb_randr_delete_monitor_checked(c_, root_, name);
        }
        xcb_generic_error_t* error = xcb_request_check(c_, sent);
        std::free(error);
        return !error;
    }

    // Shows the window `id` again and makes it the active one, as a task bar's button does
    // (_NET_ACTIVE_WINDOW from a pager, as wmctrl -a and xdotool windowactivate send it).
    bool activate(WId id) {
        if (xcb_connection_has_error(c_)) return false;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(id);
        message.type = atom("_NET_ACTIVE_WINDOW");
        message.data.data32[0] = 2; // from a pager
        xcb_send_event(c_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        return xcb_flush(c_) > 0;
    }

  private:
    // RandR's SetMonitor with no output, sent part by part: in the sanitizer build libxcb's own
    // (xcb_randr_set_monitor) adds its request up to no whole number of words, and xcb aborts.
    xcb_void_cookie_t sendSetMonitor(xcb_randr_monitor_info_t& monitor) {
        xcb_randr_set_monitor_request_t head{};
        head.window = root_;
        // Two parts before the request's own, for xcb's use.
        iovec parts[4]{};
        parts[2].iov_base = &head;
        parts[2].iov_len = sizeof head;
        parts[3].iov_base = &monitor;
        parts[3].iov_len = sizeof monitor;
        static const xcb_protocol_request_t request = {2, &xcb_randr_id, XCB_RANDR_SET_MONITOR, 1};
        return {xcb_send_request(c_, XCB_REQUEST_CHECKED, parts + 2, &request)};
    }

    xcb_atom_t atom(const QByteArray& name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, uint16_t(name.size()), name.constData()), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};

// The monitors laid out as a desktop's display settings or a dock's re-plug lay them, while the
// program goes on taking its events in and its user goes on working: each of `steps`, the first
// at once and each `pauseMs` after the one before, from a thread and a connection of their own;
// the step `heldAt`, where there is one, no sooner than `release`. Ended however the test ends.
class MonitorSteps {
  public:
    MonitorSteps(std::vector<MonitorStep> steps, int pauseMs,
                 std::optional<std::size_t> heldAt = std::nullopt) {
        std::string told;
        for (const MonitorStep& s : steps)
            told += "\n    " + s.name.toStdString() +
                    (s.at ? " set at " + rectText(*s.at) : std::string(" taken away"));
        step("the monitors laid out in steps " + std::to_string(pauseMs) + " ms apart:" + told);
        clock_.start();
        thread_ = std::thread([this, steps = std::move(steps), pauseMs, heldAt] {
            Desk desk;
            auto due = std::chrono::steady_clock::now();
            for (std::size_t i = 0; i < steps.size() && !stopping_; ++i) {
                if (i > 0) due += std::chrono::milliseconds(pauseMs);
                if (i == heldAt) {
                    while (!released_ && !stopping_)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    due = std::max(due, std::chrono::steady_clock::now());
                }
                std::this_thread::sleep_until(due);
                if (!desk.apply(steps[i])) failed_ = true;
            }
            done_ = true;
        });
    }
    ~MonitorSteps() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
    }
    MonitorSteps(const MonitorSteps&) = delete;
    MonitorSteps& operator=(const MonitorSteps&) = delete;

    // Waits, taking the program's events in, until `ms` have gone by since the first step.
    void until(int ms) const {
        if (const qint64 left = ms - clock_.elapsed(); left > 0) QTest::qWait(int(left));
    }
    void release() { released_ = true; }
    // Waits, taking the program's events in, until the last step was taken; true where the
    // server took every one.
    bool ended() {
        return QTest::qWaitFor([&] { return bool(done_); }, kWaitMs) && !failed_;
    }

  private:
    QElapsedTimer clock_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> released_{false};
    std::atomic<bool> done_{false};
    std::atomic<bool> failed_{false};
    std::thread thread_;
};

// Qt's Save As as the program opens it: Qt's own widgets, not the desktop's dialog.
std::unique_ptr<QFileDialog> programsSaveAs(const QString& name) {
    auto dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Save As"));
    dialog->setObjectName(name);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(
        {QStringLiteral("All Files (*.*)"), QStringLiteral("Data Files (*.dat)")});
    return dialog;
}

// Qt's own Save As dialogs in a program of their own (tests/screens/plain), which nothing of the
// program's looks after: what the window manager does with them is what a plain Qt dialog gets.
class PlainSaveAs {
  public:
    explicit PlainSaveAs(int count) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(qEnvironmentVariable("TAMSU_PLAIN_SAVE_AS"), {QString::number(count)});
        static_cast<void>(QTest::qWaitFor(
            [&] {
                while (process_.canReadLine())
                    ids_.push_back(WId(process_.readLine().trimmed().toULongLong()));
                return int(ids_.size()) == count || process_.state() == QProcess::NotRunning;
            },
            kWaitMs));
    }
    ~PlainSaveAs() {
        process_.kill();
        process_.waitForFinished(kWaitMs);
    }
    PlainSaveAs(const PlainSaveAs&) = delete;
    PlainSaveAs& operator=(const PlainSaveAs&) = delete;
    WId id(std::size_t i = 0) const { return i < ids_.size() ? ids_[i] : WId(0); }

  private:
    QProcess process_;
    std::vector<WId> ids_;
};

// Waits until the windows `ids` rest (`server::waitForRest`): the program's heard and settled,
// with no change of the monitors still to be judged, a plain one on the server alone.
void restAll(const std::vector<WId>& ids, const std::string& when) {
    const rest::Outcome rested = server::waitForRest(
        ids, 500, kWaitMs, [](const QWidget*) { return true; }, [] { QTest::qWait(25); });
    EXPECT_TRUE(rested) << "the windows did not come to rest " << when << ": " << rested.seen;
}

QRect frameOf(WId id) {
    return server::frame(id).value_or(QRect());
}

// What to ask for so that the window `id`'s frame stands at `frameAt`, its client `client` large:
// the client's place where the window's hints place it by its client (static gravity, as Qt sets
// them for a dialog), else the frame's (north-west, as the launcher's), with the frame the server
// has around it now.
QRect askFor(WId id, QPoint frameAt, QSize client) {
    const server::Placement at = server::placement(id).value_or(server::Placement{});
    const std::optional<server::SizeHints> hints = server::normalHints(id);
    constexpr int kStaticGravity = 10;
    const bool byClient = hints && hints->gravity == kStaticGravity;
    return QRect(byClient ? frameAt + at.client.topLeft() - at.frame.topLeft() : frameAt, client);
}

// Whether `frame` lies whole on one of `monitors`.
bool wholeOnOne(const QRect& frame, const std::vector<QRect>& monitors) {
    return std::any_of(monitors.begin(), monitors.end(),
                       [&](const QRect& m) { return m.contains(frame); });
}

// The window lies whole on one of `monitors`, framed, each of `controls` in reach in the size it
// has. Where it does not, says where `plain` (a plain Save As treated alike) stands.
void expectWholeOnAMonitor(QWidget* window, const std::vector<reach::Control>& controls,
                           const std::vector<QRect>& monitors, WId plain, const std::string& when) {
    const QRect frame = frameOf(window->winId());
    std::string on;
    for (const QRect& m : monitors)
        on += " " + rectText(m);
    EXPECT_TRUE(wholeOnOne(frame, monitors))
        << nameOf(window) << " " << when << ": its frame at " << rectText(frame)
        << ", the monitors at" << on << "; a plain Save As treated alike stands at "
        << rectText(frameOf(plain));
    for (const std::string& why : reach::outOfReach(window, controls))
        ADD_FAILURE() << nameOf(window) << " " << when << " at " << sizeText(window->size()) << ": "
                      << why;
}

// The launcher, as the program always has it.
QWidget* launcherShown() {
    QWidget* launcher = WindowRegistry::get<frmTAMSU>();
    WindowRegistry::show(launcher);
    return QTest::qWaitForWindowExposed(launcher, kWaitMs) ? launcher : nullptr;
}

// Asks the window manager for the window `id`'s client at `client`, as its user's drag there
// asks it.
::testing::AssertionResult putAt(WId id, const QRect& client, const std::string& what) {
    step("putting " + what + " at " + rectText(client) + " as its user");
    if (server::configure(id, client)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " could not be put at " << rectText(client);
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

// The steps of a drag: a user's hand sends a motion every few hundredths of a second, once it has
// rested on the button a moment.
constexpr int kSteps = 10;
constexpr int kRestMs = 150;

// Where a frame may lie off its place under the pointer: a window manager's rounding, and its
// hold on a frame whose edge meets another's (openbox's and kwin's snap, some ten pixels).
constexpr int kSlip = 12;

// What a drag by the title bar saw: the most the frame lay off its place under the pointer, and
// where; and where the frame stood as its user let go.
struct Drag {
    std::string error;
    int slip = 0;
    std::string slipSeen;
    QRect dropped;
};

// Drags the window `id` by the middle of its title bar with the server's own pointer (xdotool),
// `kSteps` motions of `stride` each. After each, the frame is looked at every few milliseconds,
// the program taking its events in meanwhile, until it has stood at its place under the pointer
// for a while: there, or a motion behind (a window manager moves the frame a moment after the
// pointer, and openbox takes its first motion as the start of its move). The button is let go
// however the drag ends.
Drag dragByTitleBar(WId id, QPoint stride) {
    Drag d;
    const std::optional<server::Placement> at = server::placement(id);
    if (!at) return {"the window is not on the server", 0, {}, {}};
    const QRect frame = at->frame;
    if (at->client.top() - frame.top() < 4) return {"the window has no title bar", 0, {}, {}};
    const QPoint grip(frame.center().x(), (frame.top() + at->client.top()) / 2);
    step("pressing on the title bar at " + pointText(grip));
    if (!server::xdotool(
            {"mousemove", "--sync", QString::number(grip.x()), QString::number(grip.y())}))
        return {"xdotool could not move the pointer", 0, {}, {}};
    Held button;
    if (!button) return {"xdotool could not press", 0, {}, {}};
    const auto offBy = [&](const QRect& now, int k) {
        return (now.topLeft() - frame.topLeft() - stride * k).manhattanLength();
    };
    QRect now = frame;
    // A hand rests a moment on the button before it moves: the frame stays where it is.
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < kRestMs) {
        QTest::qWait(5);
        now = frameOf(id);
        if (const int off = offBy(now, 0); off > d.slip) {
            d.slip = off;
            d.slipSeen = "as the button went down, the pointer at " + pointText(grip) +
                         ", the frame at " + rectText(now) + " for " + rectText(frame);
        }
    }
    for (int i = 1; i <= kSteps; ++i) {
        const QPoint to = grip + stride * i;
        if (!server::xdotool(
                {"mousemove", "--sync", QString::number(to.x()), QString::number(to.y())}))
            return {"xdotool could not move the pointer", d.slip, d.slipSeen, now};
        QElapsedTimer looked, there;
        looked.start();
        bool arrived = false;
        // A busy machine may take a while over a motion; a frame held off it is told as it
        // stands then.
        while (looked.elapsed() < 1500) {
            QTest::qWait(5);
            now = frameOf(id);
            const int off = std::min(
                {offBy(now, i), offBy(now, i - 1), i <= 2 ? offBy(now, 0) : offBy(now, i)});
            if (off > d.slip) {
                d.slip = off;
                d.slipSeen = "at step " + std::to_string(i) + " of " + std::to_string(kSteps) +
                             ", the pointer at " + pointText(to) + ", the frame at " +
                             rectText(now) + " for " + pointText(frame.topLeft() + stride * i) +
                             ", pressed at " + pointText(grip) + " on a frame at " +
                             rectText(frame);
            }
            if (!arrived && offBy(now, i) <= kSlip) {
                arrived = true;
                there.start();
            }
            // A window manager that moves the frame from the second motion on leaves the first.
            if ((arrived && there.elapsed() >= 100) || (i == 1 && looked.elapsed() >= 150)) break;
        }
        step("drag step " + std::to_string(i) + ": the pointer at " + pointText(to) +
             ", the frame at " + rectText(now) + (arrived || i == 1 ? "" : ", not under it"));
    }
    d.dropped = now;
    step("letting go at " + pointText(grip + stride * kSteps) + ", the frame at " + rectText(now));
    if (!button.letGo()) d.error = "xdotool could not let go";
    return d;
}

class ScreenChangeHand : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("TAMSU_TEST_SCREEN_CHANGES"))
            GTEST_SKIP() << "the monitors do not change here";
        ASSERT_EQ(server::rootSize(), QSize(1280, 800))
            << "the monitors are laid out for 1280 x 800";
    }
    Watchdog watchdog_{"ScreenChangeHand"};
};

// Monitors laid out anew in xrandr runs 100 ms apart for a second, a monitor C set and taken away
// over and over in a corner of the right monitor's place; 50 ms in, its user opens a Save As on
// the right monitor (B), and some 650 ms later B goes in that same stream. Once the monitors stand
// still the Save As lies whole on the left one, every control in reach, as a window opened before
// the change does (it stayed past A where the window manager left it, as it left a plain one: the
// change was judged only for the windows there as it began).
TEST_F(ScreenChangeHand, ASaveAsOpenedWhileTheMonitorsAreLaidOutComesWholeOntoOneThatStays) {
    MonitorsKept monitors;
    ASSERT_TRUE(monitors.add(QStringLiteral("A"), kLeft));
    ASSERT_TRUE(monitors.add(QStringLiteral("B"), kRight));
    QPointer<QWidget> launcher = launcherShown();
    ASSERT_TRUE(launcher) << "the launcher did not show";
    PlainSaveAs plain(1);
    ASSERT_NE(plain.id(), WId(0)) << "the plain Save As did not show";
    restAll({launcher->winId(), plain.id()}, "opened");
    // Made before, as the program has it ready by the time its user asks for it: shown whole on
    // B, where its user's last Save As stood.
    std::unique_ptr<QFileDialog> dialog = programsSaveAs(QStringLiteral("SaveAs"));
    QScreen* right = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String("B")) right = s;
    ASSERT_NE(right, nullptr);
    const qreal ratio = right->devicePixelRatio();
    dialog->resize(QSize(qRound(520 / ratio), qRound(400 / ratio)));
    dialog->move(right->geometry().topLeft() + QPoint(qRound(40 / ratio), qRound(40 / ratio)));
    const QRect below(960, 600, 320, 200);
    monitors.mayBe(QStringLiteral("C"));
    std::vector<MonitorStep> steps;
    for (int i = 0; i < 10; ++i)
        steps.push_back(i % 2 == 0 ? setMonitor(QStringLiteral("C"), below)
                                   : delMonitor(QStringLiteral("C")));
    // B goes once the Save As is shown on it, however long that takes on a loaded machine.
    steps.insert(steps.begin() + 7, delMonitor(QStringLiteral("B")));
    MonitorSteps laid(steps, 100, 7);
    monitors.went(QStringLiteral("B"));
    laid.until(50);
    // Once the program has heard the change begin.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fitSettled(launcher); }, kWaitMs))
        << "the program heard no change of the monitors";
    step("opening Save As on the right monitor as its user");
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), kWaitMs)) << "Save As did not show";
    const QRect shown = frameOf(dialog->winId());
    laid.release();
    ASSERT_TRUE(putAt(plain.id(), askFor(plain.id(), shown.topLeft(), QSize(520, 400)),
                      "the plain Save As"));
    ASSERT_TRUE(laid.ended()) << "the server did not lay the monitors out";
    ASSERT_TRUE(QTest::qWaitFor([] { return !hasScreen(QStringLiteral("B")); }, kWaitMs));
    ASSERT_TRUE(kRight.contains(shown) && !kLeft.intersects(shown))
        << "Save As opened at " << rectText(shown) << ", not wholly on the right monitor";
    restAll({launcher->winId(), dialog->winId(), plain.id()}, "once the monitors stood still");
    expectWholeOnAMonitor(dialog.get(), reach::controlsOf(dialog.get(), dialog->size()), {kLeft},
                          plain.id(), "once the monitors stood still");
}

// Save As of the program's and the pipe sizer on the right monitor (B), each minimised by its
// user beside a plain Save As, then B goes and the windows rest; then another monitor, C, comes
// below B's place, and 100 ms after, while that change is still due, its user shows them again.
// Each ends whole on a monitor, every control in reach (each stayed past A where the window
// manager left it, as the plain one did: a window shown again while a change was due was left for
// a judgement that never came).
TEST_F(ScreenChangeHand, AWindowMinimisedOverAChangeAndShownWhileAnotherIsDueEndsWhole) {
    MonitorsKept monitors;
    ASSERT_TRUE(monitors.add(QStringLiteral("A"), kLeft));
    ASSERT_TRUE(monitors.add(QStringLiteral("B"), kRight));
    QPointer<QWidget> launcher = launcherShown();
    ASSERT_TRUE(launcher) << "the launcher did not show";
    QPointer<QWidget> sizer = WindowRegistry::get<frmPSizer>();
    WindowRegistry::show(sizer);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sizer, kWaitMs)) << "the sizer did not show";
    // Closed however the test ends: a later case opens it afresh, not minimised.
    struct Closed {
        QPointer<QWidget> w;
        ~Closed() {
            if (w) w->close();
        }
    } closed{sizer};
    std::unique_ptr<QFileDialog> dialog = programsSaveAs(QStringLiteral("SaveAs"));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), kWaitMs)) << "Save As did not show";
    PlainSaveAs plain(1);
    ASSERT_NE(plain.id(), WId(0)) << "the plain Save As did not show";
    restAll({launcher->winId(), sizer->winId(), dialog->winId(), plain.id()}, "opened");
    const QRect saveAs(QPoint(700, 60), QSize(520, 400));
    ASSERT_TRUE(putAt(dialog->winId(), askFor(dialog->winId(), saveAs.topLeft(), saveAs.size()),
                      "Save As"));
    ASSERT_TRUE(putAt(plain.id(), askFor(plain.id(), saveAs.topLeft(), saveAs.size()),
                      "the plain Save As"));
    const server::Placement at = server::placement(sizer->winId()).value_or(server::Placement{});
    ASSERT_TRUE(putAt(sizer->winId(),
                      askFor(sizer->winId(), QPoint(kRight.right() - 20 - at.frame.width(), 100),
                             at.client.size()),
                      "the sizer"));
    const std::vector<WId> windows{sizer->winId(), dialog->winId(), plain.id()};
    restAll({launcher->winId(), sizer->winId(), dialog->winId(), plain.id()}, "put on B");
    const std::vector<reach::Control> sizerControls = reach::controlsOf(sizer, formSize(sizer));
    for (const WId id : windows)
        ASSERT_TRUE(kRight.contains(frameOf(id)))
            << "window " << id << " at " << rectText(frameOf(id)) << ", not on the right monitor";
    for (const WId id : windows) {
        step("minimising window " + std::to_string(id) + " as its user");
        ASSERT_TRUE(server::xdotool({"windowminimize", "--sync", QString::number(id)}))
            << "the window manager did not minimise window " << id;
    }
    ASSERT_TRUE(monitors.remove(QStringLiteral("B")));
    restAll({launcher->winId()}, "once the right monitor went");

    const QRect below(640, 600, 640, 200);
    monitors.mayBe(QStringLiteral("C"));
    Desk desk;
    step("setting a monitor C at " + rectText(below));
    ASSERT_TRUE(desk.apply(setMonitor(QStringLiteral("C"), below)));
    QTest::qWait(100);
    for (const WId id : windows) {
        step("showing window " + std::to_string(id) + " again as its user");
        ASSERT_TRUE(desk.activate(id)) << "window " << id << " could not be shown again";
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return hasScreen(QStringLiteral("C")); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(windows.begin(), windows.end(),
                               [](WId id) { return server::isViewable(id); });
        },
        kWaitMs))
        << "a window was not shown again";
    restAll({launcher->winId(), sizer->winId(), dialog->winId(), plain.id()},
            "shown again once the monitors stood still");
    const std::string when = "shown again once the monitors stood still";
    expectWholeOnAMonitor(dialog.get(), reach::controlsOf(dialog.get(), dialog->size()),
                          {kLeft, below}, plain.id(), when);
    expectWholeOnAMonitor(sizer, sizerControls, {kLeft, below}, plain.id(), when);
}

// Save As of the program's, the launcher and a plain Save As on the left monitor (A), each in
// its turn put up to 200 px onto the right one (B), the middle of its title bar on A; B goes, and
// 250 to 350 ms later, while that change is still to be judged, its user presses on the title
// bar and drags the window towards the middle of A, a motion every tenth of a second or so, and
// lets it go there. All along the drag the frame keeps its place under the pointer, as the plain
// one's does, and let go whole on A it rests where it was dropped (mid-drag the change's
// judgement put it onto A from where the change had found it, 130 to 190 px from under the
// pointer).
TEST_F(ScreenChangeHand, AWindowDraggedAsAChangeIsJudgedStaysUnderThePointer) {
    MonitorsKept monitors;
    ASSERT_TRUE(monitors.add(QStringLiteral("A"), kLeft));
    ASSERT_TRUE(monitors.add(QStringLiteral("B"), kRight));
    Desk desk;
    QPointer<QWidget> launcher = launcherShown();
    ASSERT_TRUE(launcher) << "the launcher did not show";
    std::unique_ptr<QFileDialog> dialog = programsSaveAs(QStringLiteral("SaveAs"));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), kWaitMs)) << "Save As did not show";
    PlainSaveAs plain(1);
    ASSERT_NE(plain.id(), WId(0)) << "the plain Save As did not show";
    const std::vector<WId> all{launcher->winId(), dialog->winId(), plain.id()};
    restAll(all, "opened");
    for (const WId id : {dialog->winId(), plain.id()})
        ASSERT_TRUE(putAt(id, askFor(id, QPoint(0, 40), QSize(520, 400)), "a Save As"));
    restAll(all, "put on the left monitor");
    struct Row {
        const char* what;
        WId id;
        int delayMs;
    };
    const Row rows[] = {
        {"the plain Save As", plain.id(), 300},   {"Save As", dialog->winId(), 250},
        {"Save As", dialog->winId(), 300},        {"Save As", dialog->winId(), 350},
        {"the launcher", launcher->winId(), 250}, {"the launcher", launcher->winId(), 350},
    };
    for (const Row& row : rows) {
        const std::string what = std::string(row.what) + " dragged " + std::to_string(row.delayMs) +
                                 " ms after the right monitor went";
        SCOPED_TRACE(what);
        if (!hasScreen(QStringLiteral("B"))) {
            ASSERT_TRUE(monitors.add(QStringLiteral("B"), kRight));
        }
        const server::Placement at = server::placement(row.id).value_or(server::Placement{});
        ASSERT_LT(at.frame.width(), kLeft.width()) << row.what << " is wider than a monitor";
        // Up to 200 px onto B, the middle of its title bar on A; as high as its height leaves.
        const int past = std::min(200, at.frame.width() / 2 - 40);
        const QPoint to(kLeft.right() + 1 - at.frame.width() + past,
                        std::clamp(kLeft.bottom() + 1 - at.frame.height(), 0, 60));
        ASSERT_TRUE(putAt(row.id, askFor(row.id, to, at.client.size()), row.what));
        // Active and on top, as a window its user works in is: the press lands on its title bar.
        ASSERT_TRUE(server::xdotool({"windowactivate", "--sync", QString::number(row.id)}));
        restAll(all, "with " + std::string(row.what) + " partly on the right monitor");
        const QRect put = frameOf(row.id);
        ASSERT_TRUE(kRight.intersects(put) && kLeft.contains(put.center()))
            << row.what << " at " << rectText(put) << ", not mostly on A and partly on B";
        // Towards the middle of A, and down a little, its title bar well inside.
        const QPoint stride(((kLeft.width() - put.width()) / 2 - put.left()) / kSteps,
                            std::clamp((kLeft.bottom() - 10 - put.bottom()) / kSteps, 0, 12));
        step("taking the right monitor away");
        ASSERT_TRUE(desk.apply(delMonitor(QStringLiteral("B"))));
        monitors.went(QStringLiteral("B"));
        QTest::qWait(row.delayMs);
        const Drag drag = dragByTitleBar(row.id, stride);
        ASSERT_EQ(drag.error, "") << row.what << "'s drag";
        EXPECT_LE(drag.slip, kSlip) << row.what << " left its place under the pointer by "
                                    << drag.slip << " px " << drag.slipSeen;
        restAll(all, "once " + what);
        const QRect rested = frameOf(row.id);
        EXPECT_TRUE(kLeft.contains(drag.dropped))
            << row.what << " let go at " << rectText(drag.dropped) << ", not whole on A";
        EXPECT_LE((rested.topLeft() - drag.dropped.topLeft()).manhattanLength(), 2)
            << row.what << " let go at " << rectText(drag.dropped) << " rests at "
            << rectText(rested);
        EXPECT_EQ(sizeText(rested.size()), sizeText(drag.dropped.size()))
            << row.what << " let go at " << rectText(drag.dropped) << " rests at "
            << rectText(rested);
    }
}

// Save As of the program's beside a plain one, whole on the left monitor (A) or 150 px onto the
// right one (B); B goes and, while that change is still to be judged (150 ms after, or 250 ms
// after in a stream of changes, a monitor C set and taken away over and over where B was, 150 ms
// apart for a second), their user moves both elsewhere, or makes both larger, where they still
// lie partly on B where they did. Once the change is judged and they rest, ours stands where and
// at the size its user put it, as far as lying whole on A allows: whole on A, as the plain one
// stands, or brought onto A the least way, at its user's height and size (it went back to the
// height it stood at as the change began, at the size it had then).
TEST_F(ScreenChangeHand, AMoveOrASizeMadeWhileAChangeWaitsToBeJudgedStands) {
    MonitorsKept monitors;
    ASSERT_TRUE(monitors.add(QStringLiteral("A"), kLeft));
    ASSERT_TRUE(monitors.add(QStringLiteral("B"), kRight));
    Desk desk;
    QPointer<QWidget> launcher = launcherShown();
    ASSERT_TRUE(launcher) << "the launcher did not show";
    std::unique_ptr<QFileDialog> dialog = programsSaveAs(QStringLiteral("SaveAs"));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), kWaitMs)) << "Save As did not show";
    PlainSaveAs plain(1);
    ASSERT_NE(plain.id(), WId(0)) << "the plain Save As did not show";
    const std::vector<WId> all{launcher->winId(), dialog->winId(), plain.id()};
    const std::vector<WId> pair{dialog->winId(), plain.id()};
    restAll(all, "opened");
    const QSize saveAs(520, 400);
    const server::Placement framed =
        server::placement(dialog->winId()).value_or(server::Placement{});
    const int saveAsFrame = framed.frame.width() - framed.client.width() + saveAs.width();
    // To within the pixel a fractional scale rounds a place or a size to.
    const int slack = fit::fractional(dialog->devicePixelRatioF()) ? 2 : 0;
    struct Row {
        const char* what;
        bool partlyOnB;
        QPoint by;
        QSize grown;
        bool stream;
    };
    const Row rows[] = {{"moved", false, QPoint(50, 40), QSize(0, 0), true},
                        {"sized", false, QPoint(0, 0), QSize(60, 80), true},
                        {"moved", true, QPoint(-50, 200), QSize(0, 0), false},
                        {"sized", true, QPoint(0, 0), QSize(60, 80), false},
                        {"moved", true, QPoint(-50, 200), QSize(0, 0), true},
                        {"sized", true, QPoint(0, 0), QSize(60, 80), true}};
    const QRect elsewhere(640, 400, 640, 400);
    for (const Row& row : rows) {
        const std::string what = std::string(row.what) + " by its user as the right monitor went" +
                                 (row.stream ? " in a stream of changes" : "") +
                                 (row.partlyOnB ? ", partly on it" : ", whole on the left one");
        SCOPED_TRACE(what);
        if (!hasScreen(QStringLiteral("B"))) {
            ASSERT_TRUE(monitors.add(QStringLiteral("B"), kRight));
        }
        const QPoint at =
            row.partlyOnB ? QPoint(kLeft.right() + 1 - saveAsFrame + 150, 10) : QPoint(10, 10);
        for (const WId id : pair)
            ASSERT_TRUE(putAt(id, askFor(id, at, saveAs), "a Save As"));
        restAll(all, "put by their user");
        const QRect oursAt = frameOf(dialog->winId());
        const QRect plainAt = frameOf(plain.id());
        ASSERT_NE(kLeft.contains(oursAt), row.partlyOnB) << "Save As at " << rectText(oursAt);
        std::unique_ptr<MonitorSteps> laid;
        if (row.stream) {
            monitors.mayBe(QStringLiteral("C"));
            std::vector<MonitorStep> steps{delMonitor(QStringLiteral("B"))};
            for (int i = 0; i < 3; ++i) {
                steps.push_back(setMonitor(QStringLiteral("C"), elsewhere));
                steps.push_back(delMonitor(QStringLiteral("C")));
            }
            laid = std::make_unique<MonitorSteps>(steps, 150);
            monitors.went(QStringLiteral("B"));
            laid->until(250);
        } else {
            step("taking the right monitor away");
            ASSERT_TRUE(desk.apply(delMonitor(QStringLiteral("B"))));
            monitors.went(QStringLiteral("B"));
            QTest::qWait(150);
        }
        for (const WId id : pair)
            ASSERT_TRUE(putAt(id, askFor(id, at + row.by, saveAs + row.grown), "a Save As"));
        if (laid) {
            ASSERT_TRUE(laid->ended()) << "the server did not lay the monitors out";
        }
        ASSERT_TRUE(QTest::qWaitFor([] { return !hasScreen(QStringLiteral("B")); }, kWaitMs));
        restAll(all, "once the change was judged");
        const QRect ours = frameOf(dialog->winId());
        const QRect theirs = frameOf(plain.id());
        step("Save As at " + rectText(ours) + ", the plain one at " + rectText(theirs));
        const QRect due(oursAt.topLeft() + theirs.topLeft() - plainAt.topLeft(),
                        oursAt.size() + theirs.size() - plainAt.size());
        // Brought onto A along the edge it lay past alone.
        const bool placed = row.partlyOnB
                                ? kLeft.contains(ours) && qAbs(ours.top() - due.top()) <= slack
                                : (ours.topLeft() - due.topLeft()).manhattanLength() <= slack;
        EXPECT_TRUE(placed &&
                    qAbs(ours.width() - due.width()) + qAbs(ours.height() - due.height()) <= slack)
            << "Save As " << row.what << " from a frame at " << rectText(oursAt) << " stands at "
            << rectText(ours) << ", not " << (row.partlyOnB ? "whole on A, its top and size " : "")
            << "as " << rectText(due) << "; the plain one's frame went from " << rectText(plainAt)
            << " to " << rectText(theirs);
    }
}

} // namespace
