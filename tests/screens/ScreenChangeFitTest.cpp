// The fit of a tool window to the monitor it ends on, as its user and the desktop change that
// monitor under it: a window of fixed layout that gets its form's size back grows down from a
// title bar its user left a little above the top, never up past it; the launcher at 150 % dragged
// by its title bar onto a smaller monitor, or given a panel along the bottom, is fitted to what is
// left of it every time; and a burst of layouts that ends where it began leaves a window fitted
// to its monitor fitted. On a nested X server (Xephyr) whose size and RandR monitors xrandr sets,
// under a window manager. Run by tests/screens/run-on-screen with TAMSU_SCREEN_NESTED; skipped
// elsewhere.
#include "Reach.h"
#include "ServerHints.h"
#include "ServerPixels.h"
#include "Watchdog.h"
#include "framework/ScreenFit.h"
#include "framework/WindowRegistry.h"
#include "support/WindowText.h"
#include "tools/heaters/frmheater.h"
#include "wayin/frmTAMSU.h"

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

// A loaded machine may take seconds to tell a new screen and to fit a window to it.
constexpr int kWaitMs = 60000;

std::string rectText(const QRect& r) {
    return sizeText(r.size()) + "+" + std::to_string(r.x()) + "+" + std::to_string(r.y());
}

// Waits until the windows are at rest by the tests' one rule (`server::waitForRest`).
void rest(const std::vector<QPointer<QWidget>>& windows, const std::string& when) {
    const rest::Outcome rested =
        server::waitForRest(windows, 500, kWaitMs, [] { QTest::qWait(25); });
    EXPECT_TRUE(rested) << "the windows did not come to rest " << when << ": " << rested.seen;
}

// The launcher, as the program always has it open first, at rest.
QPointer<QWidget> openLauncher() {
    QPointer<QWidget> launcher = WindowRegistry::get<frmTAMSU>();
    WindowRegistry::show(launcher);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(launcher, kWaitMs)) << "the launcher did not show";
    rest({launcher}, "opened");
    return launcher;
}

QPointer<QWidget> openHeater() {
    QPointer<QWidget> heater = WindowRegistry::get<frmheater>();
    WindowRegistry::show(heater);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(heater, kWaitMs)) << "the heater did not show";
    rest({heater}, "opened");
    return heater;
}

// Runs xrandr with `args`; true where it did so.
bool xrandr(const QStringList& args) {
    step("xrandr " + args.join(QLatin1Char(' ')).toStdString());
    QProcess run;
    run.start(QStringLiteral("xrandr"), args);
    const bool ran = run.waitForFinished(kWaitMs) && run.exitStatus() == QProcess::NormalExit &&
                     run.exitCode() == 0;
    if (!ran) step("xrandr said: " + run.readAllStandardError().toStdString());
    return ran;
}

// The user's change of the screen's size (server pixels), as xrandr makes it; waits until Qt's
// screens span it.
bool setScreen(QSize size) {
    if (!xrandr(
            {QStringLiteral("-s"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height())}))
        return false;
    return QTest::qWaitFor(
        [&] {
            const QScreen* screen = QGuiApplication::primaryScreen();
            const QSize s = screen->virtualSize() * screen->devicePixelRatio();
            return server::rootSize() == size && qAbs(s.width() - size.width()) <= 1 &&
                   qAbs(s.height() - size.height()) <= 1;
        },
        kWaitMs);
}

// The screen's size as the test found it, put back however the test ends.
class ScreenKept {
  public:
    ScreenKept() : size_(server::rootSize()) {}
    ~ScreenKept() {
        if (server::rootSize() != size_) {
            EXPECT_TRUE(setScreen(size_)) << "the screen's size did not come back";
        }
    }
    ScreenKept(const ScreenKept&) = delete;
    ScreenKept& operator=(const ScreenKept&) = delete;
    QSize size() const { return size_; }

  private:
    QSize size_;
};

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

// RandR monitors set on the screen (xrandr --setmonitor); all of them gone however the test
// ends, the screen's own monitor back.
class MonitorsKept {
  public:
    MonitorsKept() = default;
    MonitorsKept(const MonitorsKept&) = delete;
    MonitorsKept& operator=(const MonitorsKept&) = delete;
    ~MonitorsKept() {
        for (auto it = names_.rbegin(); it != names_.rend(); ++it)
            xrandr({QStringLiteral("--delmonitor"), *it});
        EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::screens().size() == 1; }, kWaitMs))
            << "the screen's own monitor did not come back";
    }

    // The first takes the screen's output over (its own monitor goes), the others show none;
    // waits until Qt has it.
    bool add(const QString& name, const QRect& geometry) {
        const QString output = names_.isEmpty() ? connectedOutput() : QStringLiteral("none");
        names_.push_back(name);
        return xrandr({QStringLiteral("--setmonitor"), name, monitorAt(geometry), output}) &&
               QTest::qWaitFor([&] { return hasScreen(name); }, kWaitMs);
    }

    // Lays the monitors anew in a burst, as a re-plug or a desktop's display settings do: each
    // of `steps` (xrandr's arguments, "OUTPUT" standing for the screen's output) in its own
    // xrandr run, `pauses` milliseconds apart in turn, while the program goes on taking its
    // events in. `left` names the monitors there once it ends; waits until Qt has each.
    bool burst(const QList<QStringList>& steps, const QList<int>& pauses, const QStringList& left) {
        const QString output = connectedOutput();
        QString script;
        for (int i = 0; i < steps.size(); ++i) {
            QStringList args = steps[i];
            args.replaceInStrings(QStringLiteral("OUTPUT"), output);
            script += QStringLiteral("xrandr %1 || exit 1\n").arg(args.join(QLatin1Char(' ')));
            if (const int ms = pauses.value(i % pauses.size()); ms > 0)
                script += QStringLiteral("sleep %1\n").arg(ms / 1000.0);
        }
        step("xrandr in a burst:\n" + script.toStdString());
        // The output's own monitor is the server's, and comes back by itself.
        names_ = left;
        names_.removeAll(output);
        QProcess run;
        run.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
        if (!QTest::qWaitFor([&] { return run.state() == QProcess::NotRunning; }, kWaitMs) ||
            run.exitCode() != 0) {
            step("xrandr failed: " + run.readAllStandardError().toStdString());
            return false;
        }
        return QTest::qWaitFor([&] { return std::all_of(left.begin(), left.end(), hasScreen); },
                               kWaitMs);
    }

  private:
    QStringList names_;
};

// xrandr's arguments that set the monitor `name` at `geometry` on `output` ("OUTPUT" for the
// screen's own, "none"), and that take it away: a step of `MonitorsKept::burst`.
QStringList monitor(const char* name, const QRect& geometry, const char* output) {
    return {QStringLiteral("--setmonitor"), QLatin1String(name), monitorAt(geometry),
            QLatin1String(output)};
}
QStringList gone(const char* name) {
    return {QStringLiteral("--delmonitor"), QLatin1String(name)};
}

// A panel along the top or the bottom of the screen, as a desktop's: a dock window of a client
// of its own (the test's own connection to the X server) that keeps `height` server pixels of the
// screen to itself with _NET_WM_STRUT and _NET_WM_STRUT_PARTIAL, which the window manager takes
// off its work area while the panel is there.
class Panel {
  public:
    Panel(Qt::Edge edge, int height) : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const QSize root = server::rootSize();
        const bool top = edge == Qt::TopEdge;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0,
                          int16_t(top ? 0 : root.height() - height), uint16_t(root.width()),
                          uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          0, nullptr);
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_,
                            atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
        // Left, right, top, bottom; then each one's start and end along its edge.
        uint32_t strut[12] = {};
        strut[top ? 2 : 3] = uint32_t(height);
        strut[top ? 9 : 11] = uint32_t(root.width() - 1);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, atom("_NET_WM_STRUT"),
                            XCB_ATOM_CARDINAL, 32, 4, strut);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_,
                            atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12, strut);
        xcb_map_window(connection_, window_);
        xcb_flush(connection_);
    }
    ~Panel() { xcb_disconnect(connection_); }
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    bool made() const { return window_ != XCB_WINDOW_NONE; }

  private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    xcb_connection_t* connection_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
};

// Waits until the work area, as the window manager tells it and as Qt's screens have it together,
// runs from `top` to `bottom` (its first row, and the row past its last) in the server's pixels.
// Qt places each screen's logical area at the screen's own origin on the server.
bool workAreaIs(int top, int bottom) {
    return QTest::qWaitFor(
        [&] {
            QRectF available;
            for (const QScreen* screen : QGuiApplication::screens()) {
                const QRectF a = screen->availableGeometry();
                const QPointF origin = screen->geometry().topLeft();
                const qreal ratio = screen->devicePixelRatio();
                available |= QRectF(origin + (a.topLeft() - origin) * ratio, a.size() * ratio);
            }
            const std::optional<QRect> area = server::workArea();
            return area && area->y() == top && area->y() + area->height() == bottom &&
                   qAbs(available.top() - top) <= 1 && qAbs(available.bottom() - bottom) <= 1;
        },
        kWaitMs);
}

// Asks for the window's client at `client` (a size) with its frame's top left at `frame`, as its
// user's drag puts it there: a request places the frame, or the client where the window's hints
// say so (static gravity, ICCCM 4.1.2.3); the frame keeps its breadth around the client.
bool putFrame(QWidget* window, QPoint frame, QSize client) {
    const WId id = window->winId();
    const std::optional<server::Placement> at = server::placement(id);
    if (!at) return false;
    const std::optional<server::SizeHints> hints = server::normalHints(id);
    const bool byClient = hints && hints->gravity == XCB_GRAVITY_STATIC;
    const QPoint place = byClient ? frame + at->client.topLeft() - at->frame.topLeft() : frame;
    step("putting " + nameOf(window) + " at " + sizeText(client) + ", its frame at " +
         std::to_string(frame.x()) + "," + std::to_string(frame.y()) + ", as its user");
    return server::configure(id, QRect(place, client));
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

// Drags `window` by its title bar with the server's own pointer, as a user's hand does: pressed
// in its title bar, moved in steps of a few tens of pixels, each once the window manager has
// moved the frame for it (or a moment later, where it holds the frame at a monitor's edge for a
// step or two), until the frame's top left is at `to`, and let go there. Empty where the drag
// went so, else what went wrong.
std::string dragByTitleBar(QWidget* window, QPoint to) {
    const WId id = window->winId();
    const std::optional<server::Placement> at = server::placement(id);
    if (!at) return "the window is not on the server";
    const int title = at->client.top() - at->frame.top();
    if (title < 4) return "the window has no title bar to drag it by";
    const QPoint grip(at->frame.left() + at->frame.width() / 3, at->frame.top() + title / 2);
    const QPoint way = to - at->frame.topLeft();
    const int steps = qMax(2, (qMax(qAbs(way.x()), qAbs(way.y())) + 39) / 40);
    step("dragging " + nameOf(window) + " by its title bar from " + rectText(at->frame) + " to " +
         std::to_string(to.x()) + "," + std::to_string(to.y()));
    static_cast<void>(server::xdotool({"windowactivate", QString::number(id)}));
    if (!server::xdotool(
            {"mousemove", "--sync", QString::number(grip.x()), QString::number(grip.y())}))
        return "xdotool could not move the pointer";
    QTest::qWait(300);
    Held held;
    if (!held) return "xdotool could not press";
    std::optional<server::Placement> now;
    const auto near = [&](QPoint due, int by) {
        now = server::placement(id);
        return now && (now->frame.topLeft() - due).manhattanLength() <= by;
    };
    for (int i = 1; i <= steps; ++i) {
        const QPoint offset = way * i / steps;
        const QPoint pointer = grip + offset;
        if (!server::xdotool({"mousemove", "--sync", QString::number(pointer.x()),
                              QString::number(pointer.y())}))
            return "xdotool could not move the pointer";
        // A window manager may take the first motion as the start of its move, and hold the
        // frame at an edge it passes: no step waits long for it.
        static_cast<void>(QTest::qWaitFor([&] { return near(at->frame.topLeft() + offset, 12); },
                                          i == 1 ? 300 : 1000));
    }
    if (!QTest::qWaitFor([&] { return near(to, 12); }, 5000))
        return "the frame at " + (now ? rectText(now->frame) : std::string("none")) +
               " as its user was to let go, not at " + std::to_string(to.x()) + "," +
               std::to_string(to.y());
    QTest::qWait(100);
    if (!held.letGo()) return "xdotool could not let go";
    return {};
}

// Each control of `window` is in reach as it stands.
void expectInReach(QWidget* window, const std::vector<reach::Control>& controls,
                   const std::string& when) {
    for (const std::string& why : reach::outOfReach(window, controls))
        ADD_FAILURE() << nameOf(window) << " " << when << " at " << sizeText(window->size()) << ": "
                      << why;
}

// Of `controls`, those whose middle lies left of the screen's right edge (`right`, the server's
// pixels) as `window` stands there now: the others lie past the edge, where its user put them.
std::vector<reach::Control> leftOf(QWidget* window, const std::vector<reach::Control>& controls,
                                   int right) {
    const std::optional<server::Placement> at = server::placement(window->winId());
    std::vector<reach::Control> shown;
    if (!at) return shown;
    const qreal ratio = window->devicePixelRatioF();
    for (const reach::Control& c : controls) {
        if (!c.widget) continue;
        const int middle = c.widget->mapTo(window, QPoint(c.widget->width() / 2, 0)).x();
        if (at->client.left() + middle * ratio < right) shown.push_back(c);
    }
    return shown;
}

// The window's frame lies whole inside `area` (the server's pixels).
void expectWholeIn(QWidget* window, const QRect& area, const std::string& when) {
    const std::optional<server::Placement> at = server::placement(window->winId());
    ASSERT_TRUE(at) << nameOf(window) << " is not on the server";
    EXPECT_TRUE(area.contains(at->frame))
        << nameOf(window) << " " << when << ": its frame at " << rectText(at->frame)
        << " in an area at " << rectText(area) << ", its form " << sizeText(formSize(window));
}

class ScreenChangeFit : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("TAMSU_TEST_SCREEN_CHANGES"))
            GTEST_SKIP() << "the screen's size does not change here";
    }
    Watchdog watchdog_{"ScreenChangeFit"};
};

// The root the monitors and panels of these cases are laid out on: the largest Xephyr takes, where
// the launcher's and the heater's forms fit at 150 % (1280 x 800 holds neither).
const QSize kLargeRoot(1600, 1200);

// A panel along the top that stays, under which a user may leave a title bar; it takes this much.
constexpr int kTopPanel = 40;

// The launcher made smaller than its form by its user while a panel along the bottom left its
// form no room, its title bar left a little above the work area's top (over a panel along the
// top); the bottom panel goes, and once the sizes stop the launcher gets its form's size back: it
// grows down from there, its title bar inside the area, every control in reach (it kept its foot
// where it was and grew up, its title bar some 250 px above the area, off the screen). A window
// manager that keeps a frame off a panel (xfwm4, kwin) puts the title bar inside at once.
TEST_F(ScreenChangeFit, ALauncherItsUserShrankPastTheTopGrowsBackBelowTheTop) {
    ScreenKept kept;
    QPointer<QWidget> launcher = openLauncher();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(setScreen(kLargeRoot)) << "the screen did not grow to " << sizeText(kLargeRoot);
    Panel top(Qt::TopEdge, kTopPanel);
    ASSERT_TRUE(top.made()) << "no panel";
    ASSERT_TRUE(workAreaIs(kTopPanel, kLargeRoot.height()))
        << "the panel took nothing off the screen";
    rest({launcher}, "below a panel along the top");
    const QSize form = formSize(launcher);
    ASSERT_EQ(formScrollArea(launcher), nullptr) << "the launcher's form does not fit";
    const std::vector<reach::Control> controls = reach::controlsOf(launcher, form);
    const std::optional<server::Placement> at = server::placement(launcher->winId());
    ASSERT_TRUE(at);
    // A bottom panel that leaves the launcher two thirds of its frame's height, or less than half
    // the screen (a window manager takes no more off it for a panel): its form scrolls, and its
    // user may size it.
    const int whole = at->frame.height();
    const int bottom =
        qMin(kLargeRoot.height() / 2 - 10, kLargeRoot.height() - kTopPanel - whole * 2 / 3);
    auto low = std::make_unique<Panel>(Qt::BottomEdge, bottom);
    ASSERT_TRUE(low->made()) << "no panel";
    ASSERT_TRUE(workAreaIs(kTopPanel, kLargeRoot.height() - bottom))
        << "the panel took nothing off the screen";
    rest({launcher}, "above a panel along the bottom");
    ASSERT_NE(formScrollArea(launcher), nullptr)
        << "the launcher at " << sizeText(launcher->size()) << " was not fitted above a panel "
        << bottom << " px tall, its frame " << whole << " px tall before it came";
    const QSize smaller = (QSizeF(376, 330) * launcher->devicePixelRatioF()).toSize();
    ASSERT_TRUE(putFrame(launcher, QPoint(120, kTopPanel - 10), smaller));
    rest({launcher}, "sized by its user");
    const std::optional<server::Placement> sized = server::placement(launcher->winId());
    ASSERT_TRUE(sized);
    step("its user's frame at " + rectText(sized->frame));
    ASSERT_LT(sized->frame.height(), whole) << "the launcher kept its size";
    low.reset();
    ASSERT_TRUE(workAreaIs(kTopPanel, kLargeRoot.height()))
        << "the panel's room stayed off the screen";
    rest({launcher}, "once the bottom panel went");
    const std::optional<server::Placement> after = server::placement(launcher->winId());
    ASSERT_TRUE(after);
    EXPECT_GE(after->frame.top(), kTopPanel)
        << "the launcher's frame at " << rectText(after->frame) << ", its user's at "
        << rectText(sized->frame) << ", in a work area from " << kTopPanel << " down";
    EXPECT_EQ(formScrollArea(launcher), nullptr)
        << "the launcher at " << sizeText(launcher->size()) << " did not get its form's size back";
    expectInReach(launcher, controls, "grown back from its user's size");
}

// The water heater on the upper of two monitors stacked one above the other, where its form
// scrolls, its title bar left by its user a little above the work area's top (over a panel along
// the top); the two then become one monitor of their whole height, where its form fits: it grows
// down from there, its title bar inside the area, every control in reach (it kept its foot and
// grew up, its title bar up to 500 px above the area, off the screen).
TEST_F(ScreenChangeFit, AToolPastTheTopOfAMonitorThatGrowsGrowsDownFromThere) {
    ScreenKept kept;
    QPointer<QWidget> launcher = openLauncher();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(setScreen(kLargeRoot)) << "the screen did not grow to " << sizeText(kLargeRoot);
    MonitorsKept monitors;
    const int half = kLargeRoot.height() / 2;
    ASSERT_TRUE(monitors.add(QStringLiteral("A"), QRect(0, 0, kLargeRoot.width(), half)));
    ASSERT_TRUE(monitors.add(QStringLiteral("B"), QRect(0, half, kLargeRoot.width(), half)));
    Panel top(Qt::TopEdge, kTopPanel);
    ASSERT_TRUE(top.made()) << "no panel";
    ASSERT_TRUE(workAreaIs(kTopPanel, kLargeRoot.height()))
        << "the panel took nothing off the screen";
    QPointer<QWidget> heater = openHeater();
    ASSERT_FALSE(HasFatalFailure());
    rest({launcher, heater}, "on two monitors stacked");
    ASSERT_NE(formScrollArea(heater), nullptr)
        << "the heater's form fits a monitor of " << kLargeRoot.width() << " x " << half;
    const std::vector<reach::Control> controls = reach::controlsOf(heater, formSize(heater));
    const std::optional<server::Placement> at = server::placement(heater->winId());
    ASSERT_TRUE(at);
    ASSERT_TRUE(putFrame(heater, QPoint(200, kTopPanel - 10), at->client.size()));
    rest({launcher, heater}, "moved by its user");
    const std::optional<server::Placement> moved = server::placement(heater->winId());
    ASSERT_TRUE(moved);
    step("its user's frame at " + rectText(moved->frame));
    ASSERT_TRUE(monitors.burst({gone("B"), gone("A")}, {20}, {connectedOutput()}))
        << "xrandr did not lay the monitors out as one";
    rest({launcher, heater}, "once the monitors became one");
    const std::optional<server::Placement> after = server::placement(heater->winId());
    ASSERT_TRUE(after);
    EXPECT_GE(after->frame.top(), kTopPanel)
        << "the heater's frame at " << rectText(after->frame) << ", its user's at "
        << rectText(moved->frame) << ", in a work area from " << kTopPanel << " down, its form "
        << sizeText(formSize(heater));
    EXPECT_EQ(formScrollArea(heater), nullptr)
        << "the heater at " << sizeText(heater->size()) << " is still scrolled where its form fits";
    expectInReach(heater, controls, "once the monitors became one");
}

// The launcher dragged by its user's hand, by its title bar, from a monitor that holds its form
// onto a smaller one beside it: once let go it is fitted to that monitor, whole inside it, every
// control in reach (under xfwm4 and kwin it stayed at its form's height, its foot on no monitor).
TEST_F(ScreenChangeFit, TheLauncherDraggedByItsTitleBarOntoASmallerMonitorIsFittedToIt) {
    ScreenKept kept;
    QPointer<QWidget> launcher = openLauncher();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(setScreen(kLargeRoot)) << "the screen did not grow to " << sizeText(kLargeRoot);
    MonitorsKept monitors;
    const QRect large(0, 0, 800, kLargeRoot.height()), small(800, 0, 800, 480);
    ASSERT_TRUE(monitors.add(QStringLiteral("A"), large));
    ASSERT_TRUE(monitors.add(QStringLiteral("B"), small));
    rest({launcher}, "on two monitors");
    std::optional<server::Placement> at = server::placement(launcher->winId());
    ASSERT_TRUE(at);
    ASSERT_TRUE(putFrame(launcher, QPoint(40, 2), at->client.size()));
    rest({launcher}, "moved onto the larger monitor");
    ASSERT_EQ(formScrollArea(launcher), nullptr)
        << "the launcher's form does not fit the larger monitor";
    const std::vector<reach::Control> controls = reach::controlsOf(launcher, formSize(launcher));
    at = server::placement(launcher->winId());
    ASSERT_TRUE(at);
    ASSERT_TRUE(large.contains(at->frame)) << "the launcher at " << rectText(at->frame);
    ASSERT_GT(at->frame.height(), small.height()) << "the launcher fits the smaller monitor";
    const std::string dragged =
        dragByTitleBar(launcher, QPoint(small.left() + 100, small.top() + 20));
    ASSERT_EQ(dragged, "") << "the launcher's drag";
    rest({launcher}, "dragged onto the smaller monitor");
    expectWholeIn(launcher, small, "dragged onto the smaller monitor");
    expectInReach(launcher, controls, "dragged onto the smaller monitor");
}

// The launcher put by its user half past the right edge of the screen, and a panel comes along
// the bottom: its frame is fitted above the panel, every control on the screen in reach, every
// time the panel comes; once it goes, the launcher has the room back (at 150 % under kwin its
// frame kept its foot a pixel over the panel, and never got the room back once the panel went;
// elsewhere it now and then kept its height, its last row of buttons under the panel).
TEST_F(ScreenChangeFit, TheLauncherPastTheRightEdgeIsFittedAboveAPanelEveryTime) {
    QPointer<QWidget> launcher = openLauncher();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<reach::Control> controls = reach::controlsOf(launcher, formSize(launcher));
    const QSize root = server::rootSize();
    const int height = 80;
    for (int time = 1; time <= 3; ++time) {
        const std::string when = "the panel's time " + std::to_string(time);
        const std::optional<server::Placement> at = server::placement(launcher->winId());
        ASSERT_TRUE(at);
        ASSERT_TRUE(
            putFrame(launcher, QPoint(root.width() - at->frame.width() / 2, 2), at->client.size()));
        rest({launcher}, "moved past the right edge, " + when);
        const std::optional<server::Placement> before = server::placement(launcher->winId());
        ASSERT_TRUE(before);
        step("its frame at " + rectText(before->frame));
        {
            Panel panel(Qt::BottomEdge, height);
            ASSERT_TRUE(panel.made()) << "no panel";
            ASSERT_TRUE(workAreaIs(0, root.height() - height))
                << "the panel took nothing off the screen";
            rest({launcher}, "once a panel came, " + when);
            const std::optional<server::Placement> above = server::placement(launcher->winId());
            const std::optional<QRect> area = server::workArea();
            ASSERT_TRUE(above && area);
            step("its frame at " + rectText(above->frame) + " above the panel");
            EXPECT_TRUE(above->frame.top() >= area->top() &&
                        above->frame.bottom() <= area->bottom())
                << "the launcher's frame at " << rectText(above->frame) << " in a work area at "
                << rectText(*area) << ", " << when;
            const std::vector<reach::Control> shown = leftOf(launcher, controls, root.width());
            ASSERT_FALSE(shown.empty()) << "no control of the launcher's on the screen";
            expectInReach(launcher, shown, "above a panel, " + when);
        }
        ASSERT_TRUE(workAreaIs(0, root.height())) << "the panel's room stayed off the screen";
        rest({launcher}, "once the panel went, " + when);
        // The room back, to within the pixel or two the fit's rounding at 150 % may take.
        const std::optional<server::Placement> back = server::placement(launcher->winId());
        ASSERT_TRUE(back);
        EXPECT_GE(back->frame.height(), before->frame.height() - 2)
            << "the launcher's frame at " << rectText(back->frame) << " once the panel went, at "
            << rectText(before->frame) << " before it came, " << when;
    }
}

// The launcher and the water heater fitted to the smaller of two monitors side by side, then a
// burst of requests lays that monitor out anew, taller for a moment, and ends where it began:
// neither grows past its foot meanwhile or after, each lies whole on the monitors, every control
// in reach, and each is fitted to that monitor again as its user brings it back onto it from the
// larger one (each grew to its whole form, its foot past the monitor's, and was left there or
// brought back a moment later; brought back onto it from the larger one, each kept a place that
// put its foot past it). A window manager that moves a window off a monitor that goes may leave
// it reaching onto the other one (openbox does).
TEST_F(ScreenChangeFit, ToolsFittedToAMonitorStayFittedThroughABurstThatEndsWhereItBegan) {
    ScreenKept kept;
    QPointer<QWidget> launcher = openLauncher();
    ASSERT_FALSE(HasFatalFailure());
    QPointer<QWidget> heater = openHeater();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<QPointer<QWidget>> tools{launcher, heater};
    ASSERT_TRUE(setScreen(kLargeRoot)) << "the screen did not grow to " << sizeText(kLargeRoot);
    MonitorsKept monitors;
    const QRect large(0, 0, 800, kLargeRoot.height()), small(800, 0, 800, 600);
    ASSERT_TRUE(monitors.add(QStringLiteral("A"), large));
    ASSERT_TRUE(monitors.add(QStringLiteral("B"), small));
    rest(tools, "on two monitors");
    // Each moved onto `onto` as its user drags it there, against its left edge (the heater at
    // 150 % is about as wide as a monitor), and fitted there.
    const auto moveOnto = [&](const QRect& onto, const std::string& where) {
        int y = onto.top() + 10;
        for (QWidget* w : tools) {
            const std::optional<server::Placement> at = server::placement(w->winId());
            ASSERT_TRUE(at);
            ASSERT_TRUE(putFrame(w, QPoint(onto.left() + 1, y), at->client.size()));
            y += 20;
        }
        rest(tools, "moved onto the " + where + " monitor");
    };
    moveOnto(large, "larger");
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::vector<reach::Control>> controls;
    for (QWidget* w : tools)
        controls.push_back(reach::controlsOf(w, formSize(w)));
    const auto expectInReachAll = [&](const std::string& when) {
        for (std::size_t i = 0; i < tools.size(); ++i)
            expectInReach(tools[i], controls[i], when);
    };
    moveOnto(small, "smaller");
    ASSERT_FALSE(HasFatalFailure());
    for (QWidget* w : tools)
        expectWholeIn(w, small, "moved onto the smaller monitor");
    std::vector<int> margins;
    for (QWidget* w : tools) {
        const std::optional<server::Placement> at = server::placement(w->winId());
        ASSERT_TRUE(at);
        margins.push_back(at->frame.height() - at->client.height());
    }
    server::LargestSeen seen({launcher->winId(), heater->winId()});
    ASSERT_TRUE(monitors.burst({gone("B"), monitor("B", QRect(800, 0, 800, 900), "none"), gone("B"),
                                monitor("B", small, "none")},
                               {20, 10, 50}, {QStringLiteral("A"), QStringLiteral("B")}))
        << "xrandr did not lay the monitors out";
    rest(tools, "once the burst ended");
    seen.stop();
    const std::map<WId, server::LargestSeen::Largest> largest = seen.largest();
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const int tallest = largest.at(tools[i]->winId()).client.height() + margins[i];
        EXPECT_LE(tallest, small.height())
            << nameOf(tools[i]) << " grew to a frame " << tallest
            << " px tall over the burst, on a monitor " << small.height() << " px tall";
        const std::optional<server::Placement> at = server::placement(tools[i]->winId());
        ASSERT_TRUE(at);
        EXPECT_TRUE(QRegion(at->frame).subtracted(QRegion(large) + QRegion(small)).isEmpty() &&
                    at->frame.bottom() <= small.bottom())
            << nameOf(tools[i]) << " once the burst ended: its frame at " << rectText(at->frame)
            << " on monitors at " << rectText(large) << " and " << rectText(small);
    }
    expectInReachAll("once the burst ended");
    moveOnto(large, "larger");
    ASSERT_FALSE(HasFatalFailure());
    moveOnto(small, "smaller");
    ASSERT_FALSE(HasFatalFailure());
    for (QWidget* w : tools)
        expectWholeIn(w, small, "brought back onto the smaller monitor");
    expectInReachAll("brought back onto the smaller monitor");
}

} // namespace
