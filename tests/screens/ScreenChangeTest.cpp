// A screen that changes size under the program's windows, as a laptop's does when it is docked to
// a larger monitor or its resolution is changed: a nested X server whose size RandR sets
// (xrandr -s), under a window manager. Each window follows the screen it is on: on a smaller
// screen it is bounded by it again, every control in reach; on a larger one a window at the size
// the fit gave it gets the room back, and a scrolled window may be given any size up to the new
// desktop. A window the window manager holds (maximised, full screen) takes what it gives for the
// new screen, and a dialog its user made larger stays whole on a smaller one. Run by
// tests/screens/run-on-screen with TAMSU_SCREEN_NESTED; skipped elsewhere.
#include "Reach.h"
#include "ServerHints.h"
#include "ServerPixels.h"
#include "Watchdog.h"
#include "framework/ScreenFit.h"
#include "framework/ScreenFitPlan.h"
#include "framework/WindowRegistry.h"
#include "support/WindowText.h"
#include "tools/heaters/frmheater.h"
#include "tools/hotwater/Volume.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/water/frmPSizer.h"
#include "wayin/frmTAMSU.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QRegion>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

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
    xrandr.start(
        QStringLiteral("xrandr"),
        {QStringLiteral("-s"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
    ASSERT_TRUE(xrandr.waitForFinished(kWaitMs));
    ASSERT_EQ(serverScreen(), size) << xrandr.readAllStandardError().toStdString();
    // Qt's primary screen is read anew each time: a change of the monitors may take the one it
    // had away.
    const auto primary = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().size() * screen->devicePixelRatio() : QSize();
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QSize s = primary();
            return qAbs(s.width() - size.width()) <= 1 && qAbs(s.height() - size.height()) <= 1;
        },
        kWaitMs))
        << "Qt's screen stayed " << sizeText(primary()) << " for " << sizeText(size);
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

// Waits until the window manager has `window` in `state` (_NET_WM_STATE_...), or not.
bool waitForState(QWidget* window, const char* state, bool on = true) {
    return QTest::qWaitFor(
        [&] { return server::states(window->winId()).contains(QLatin1String(state)) == on; },
        kWaitMs);
}

// Asks the window manager to put `window` into `states` ("fullscreen", or
// "maximized_vert,maximized_horz") or out of them, as a desktop's controls do (wmctrl).
bool setHeld(QWidget* window, const QString& states, bool on) {
    step((on ? "holding " : "letting go ") + nameOf(window) + " " + states.toStdString());
    QProcess wmctrl;
    wmctrl.start(QStringLiteral("wmctrl"),
                 {QStringLiteral("-i"), QStringLiteral("-r"),
                  QStringLiteral("0x%1").arg(window->winId(), 0, 16), QStringLiteral("-b"),
                  (on ? QStringLiteral("add,") : QStringLiteral("remove,")) + states});
    return wmctrl.waitForFinished(kWaitMs) && wmctrl.exitCode() == 0;
}

// The window, held by the window manager, takes what it gives: its frame the whole of `whole`
// (in the server's pixels), the widget at its window's size, every control in reach.
void expectHeldOver(QWidget* window, const std::function<QRect()>& whole,
                    const std::vector<reach::Control>& controls, const std::string& when) {
    rest({window}, nameOf(window) + " " + when);
    const std::optional<QRect> frame = server::frame(window->winId());
    EXPECT_TRUE(frame && *frame == whole())
        << nameOf(window) << " " << when << ": its frame "
        << sizeText(server::frame(window->winId()).value_or(QRect()).size()) << " at "
        << server::frame(window->winId()).value_or(QRect()).x() << ","
        << server::frame(window->winId()).value_or(QRect()).y() << ", not "
        << sizeText(whole().size()) << ", the widget at " << sizeText(window->size())
        << ", its window at " << sizeText(window->windowHandle()->size());
    for (const std::string& why : reach::outOfReach(window, controls))
        ADD_FAILURE() << nameOf(window) << " " << when << " at " << sizeText(window->size()) << ": "
                      << why;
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
            << at->frame.x() << "," << at->frame.y() << " on a screen of "
            << sizeText(screen.size());
        for (const std::string& why : reach::outOfReach(w, controls[i]))
            ADD_FAILURE() << nameOf(w) << " " << when << " at " << sizeText(w->size()) << ": "
                          << why;
    }
}

std::string rectText(const QRect& r) {
    return sizeText(r.size()) + "+" + std::to_string(r.x()) + "+" + std::to_string(r.y());
}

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
    const std::vector<WId>& ids() const { return ids_; }

  private:
    QProcess process_;
    std::vector<WId> ids_;
};

// Where its user puts a Save As, its client in the server's pixels, and whether its frame lies
// past the desktop's available area there.
struct UsersPlace {
    std::string what;
    QRect client;
    bool past;
};

// A Save As of the program's (or another of its windows) and a plain one, both put at one place
// by their user, and where the server has each once they rest there.
struct PlacedPair {
    UsersPlace place;
    std::unique_ptr<QFileDialog> dialog;
    QPointer<QWidget> ours;
    WId plain = 0;
    server::Placement oursAt;
    server::Placement plainAt;
};

// The launcher, as the program always has it, and a Save As of the program's beside a plain one
// at each of a few places.
class SaveAsBeside {
  public:
    // Opens the dialogs and puts each pair at its place as its user drags a window there (a
    // request to the window manager); waits until all rest. Where `windows` names one of the
    // program's windows for a place, that window stands there in place of a Save As.
    void put(const std::vector<UsersPlace>& places, const std::vector<QWidget*>& windows = {}) {
        launcher_ = WindowRegistry::get<frmTAMSU>();
        WindowRegistry::show(launcher_);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher_, kWaitMs))
            << "the launcher did not show";
        plain_ = std::make_unique<PlainSaveAs>(int(places.size()));
        ASSERT_EQ(plain_->ids().size(), places.size()) << "the plain Save As did not show";
        for (std::size_t i = 0; i < places.size(); ++i) {
            PlacedPair pair;
            pair.place = places[i];
            if (i < windows.size() && windows[i]) {
                pair.ours = windows[i];
                if (!pair.ours->isVisible()) WindowRegistry::show(pair.ours);
            } else {
                pair.dialog = programsSaveAs(QStringLiteral("SaveAs%1").arg(i));
                pair.ours = pair.dialog.get();
                pair.ours->show();
            }
            ASSERT_TRUE(QTest::qWaitForWindowExposed(pair.ours, kWaitMs));
            pair.plain = plain_->ids()[i];
            pairs_.push_back(std::move(pair));
        }
        for (const PlacedPair& pair : pairs_) {
            step("putting Save As " + pair.place.what + " at " + rectText(pair.place.client) +
                 " as its user");
            ASSERT_TRUE(server::configure(pair.ours->winId(), pair.place.client));
            ASSERT_TRUE(server::configure(pair.plain, pair.place.client));
        }
        restAll("put by their user");
        restart();
    }

    // Each Save As lies inside or past `area` (the server's pixels) as its place says. A window
    // manager that keeps every title bar on the screen (xfwm4) puts one asked past the top inside:
    // that pair is left out, and says so.
    void expectPlaced(const QRect& area) {
        for (auto pair = pairs_.begin(); pair != pairs_.end();) {
            const bool inside = area.contains(pair->oursAt.frame);
            const std::string where = "Save As " + pair->place.what + ": its frame at " +
                                      rectText(pair->oursAt.frame) + " in an area of " +
                                      rectText(area) + ", from its user's " +
                                      rectText(pair->place.client);
            if (pair->place.past && inside && area.contains(pair->plainAt.frame)) {
                step(where + ", as the plain one's: the window manager keeps it inside, left out");
                pair = pairs_.erase(pair);
                continue;
            }
            EXPECT_EQ(inside, !pair->place.past) << where;
            ++pair;
        }
    }

    const std::vector<PlacedPair>& pairs() const { return pairs_; }

    void restAll(const std::string& when) {
        std::vector<WId> ids{launcher_->winId()};
        for (const PlacedPair& pair : pairs_) {
            ids.push_back(pair.ours->winId());
            ids.push_back(pair.plain);
        }
        const rest::Outcome rested = server::waitForRest(
            ids, 500, kWaitMs, [](const QWidget*) { return true; }, [] { QTest::qWait(25); });
        EXPECT_TRUE(rested) << "the windows did not come to rest " << when << ": " << rested.seen;
    }

    // Each window of the program's lies whole on `monitors` (the server's pixels): on one of them,
    // or, where its least is wider than the one it came onto, over that one and its neighbour;
    // every control of it in reach in the size it has. Where Qt's screens lag the server's
    // monitors (a burst of RandR requests), reach is judged by the window alone (`byQt` false):
    // laid out in the size its window has, every control inside it.
    void expectWholeOn(const std::vector<QRect>& monitors, const std::string& when,
                       bool byQt = true) const {
        QRegion shown;
        for (const QRect& m : monitors)
            shown += m;
        for (const PlacedPair& pair : pairs_) {
            const std::optional<server::Placement> ours = server::placement(pair.ours->winId());
            ASSERT_TRUE(ours);
            EXPECT_TRUE(QRegion(ours->frame).subtracted(shown).isEmpty())
                << nameOf(pair.ours) << " " << pair.place.what << " " << when << ": its frame at "
                << rectText(ours->frame) << ", put by its user at " << rectText(pair.oursAt.frame)
                << ", its least " << sizeText(pair.ours->minimumSize());
            const QSize form = pair.dialog ? pair.ours->size() : formSize(pair.ours);
            const std::vector<reach::Control> controls = reach::controlsOf(pair.ours, form);
            if (byQt) {
                for (const std::string& why : reach::outOfReach(pair.ours, controls))
                    ADD_FAILURE() << nameOf(pair.ours) << " " << when << " at "
                                  << sizeText(pair.ours->size()) << ": " << why;
                continue;
            }
            EXPECT_EQ(sizeText(pair.ours->size()), sizeText(pair.ours->windowHandle()->size()))
                << nameOf(pair.ours) << " " << when << " is not laid out in its window";
            for (const reach::Control& c : controls)
                EXPECT_TRUE(c.widget &&
                            pair.ours->rect().contains(
                                QRect(c.widget->mapTo(pair.ours, QPoint(0, 0)), c.widget->size())))
                    << nameOf(pair.ours) << " " << when << ": " << c.name << " lies past it";
        }
    }

    // Each Save As of the program's is where the window manager took it, as it took the plain
    // one: at its place and size where it left the plain one there. With `fitSizes`, a tool
    // window of the program's is judged by its place alone: its fit sizes it for the monitor it
    // is on.
    void expectAsThePlainOnes(const std::string& when, bool fitSizes = false) const {
        for (const PlacedPair& pair : pairs_) {
            const std::optional<server::Placement> ours = server::placement(pair.ours->winId());
            const std::optional<server::Placement> plain = server::placement(pair.plain);
            ASSERT_TRUE(ours && plain);
            const bool placeAlone = fitSizes && !pair.dialog;
            const QRect expected(
                pair.oursAt.frame.topLeft() + plain->frame.topLeft() - pair.plainAt.frame.topLeft(),
                placeAlone
                    ? ours->frame.size()
                    : pair.oursAt.frame.size() + plain->frame.size() - pair.plainAt.frame.size());
            const std::string why = nameOf(pair.ours) + " " + pair.place.what + " " + when +
                                    ": its frame was at " + rectText(pair.oursAt.frame) +
                                    "; the plain one's went from " +
                                    rectText(pair.plainAt.frame) + " to " +
                                    rectText(plain->frame);
            // A window manager that moves both to a place of its own (onto one monitor) may put
            // them a pixel apart, as a tool and a plain dialog put at one place stood.
            if (placeAlone)
                EXPECT_LE((ours->frame.topLeft() - expected.topLeft()).manhattanLength(), 2)
                    << rectText(ours->frame) << " for " << rectText(expected) << ": " << why;
            else
                EXPECT_EQ(rectText(ours->frame), rectText(expected)) << why;
        }
    }

    // The frames of the program's windows on the server now, in the pairs' order.
    std::vector<QRect> frames() const {
        std::vector<QRect> out;
        for (const PlacedPair& pair : pairs_)
            out.push_back(server::placement(pair.ours->winId()).value_or(server::Placement{}).frame);
        return out;
    }

    // Each window of the program's stands at `frames` still, to the pixel.
    void expectAt(const std::vector<QRect>& frames, const std::string& when) const {
        const std::vector<QRect> now = this->frames();
        for (std::size_t i = 0; i < pairs_.size() && i < frames.size(); ++i)
            EXPECT_EQ(rectText(now[i]), rectText(frames[i]))
                << nameOf(pairs_[i].ours) << " " << pairs_[i].place.what << " " << when;
    }

    // Where each pair stands now is where the next comparison with the plain ones starts from.
    void restart() {
        for (PlacedPair& pair : pairs_) {
            const std::optional<server::Placement> ours = server::placement(pair.ours->winId());
            const std::optional<server::Placement> plain = server::placement(pair.plain);
            ASSERT_TRUE(ours && plain);
            pair.oursAt = *ours;
            pair.plainAt = *plain;
        }
    }

    // Each pair put by its user at `client` (the server's pixels), as a drag there asks it.
    void moveAll(const QRect& client) {
        for (const PlacedPair& pair : pairs_) {
            step("moving " + nameOf(pair.ours) + " and the plain one to " + rectText(client) +
                 " as their user");
            ASSERT_TRUE(server::configure(pair.ours->winId(), client));
            ASSERT_TRUE(server::configure(pair.plain, client));
        }
        restAll("moved by their user");
        restart();
    }

  private:
    std::unique_ptr<PlainSaveAs> plain_;
    QPointer<QWidget> launcher_;
    std::vector<PlacedPair> pairs_;
};

// Runs xrandr with `args`; true where it did so.
bool xrandr(const QStringList& args) {
    step("xrandr " + args.join(QLatin1Char(' ')).toStdString());
    QProcess run;
    run.start(QStringLiteral("xrandr"), args);
    return run.waitForFinished(kWaitMs) && run.exitStatus() == QProcess::NormalExit &&
           run.exitCode() == 0;
}

// The name of the screen's first connected output, as xrandr lists it: each X server names its
// own ("default" on Xephyr, "DUMMY0" on Xorg's dummy driver).
QString connectedOutput() {
    QProcess run;
    run.start(QStringLiteral("xrandr"), {QStringLiteral("--current")});
    if (!run.waitForFinished(kWaitMs)) return {};
    for (const QByteArray& line : run.readAllStandardOutput().split('\n'))
        if (line.contains(" connected")) return QString::fromLatin1(line.left(line.indexOf(' ')));
    return {};
}

// RandR monitors set on the screen (xrandr --setmonitor), each `name` at `geometry` (the
// server's pixels); all of them gone however the test ends, the screen's own monitor back.
class MonitorsKept {
  public:
    ~MonitorsKept() {
        for (auto it = names_.rbegin(); it != names_.rend(); ++it)
            xrandr({QStringLiteral("--delmonitor"), *it});
        EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::screens().size() == 1; }, kWaitMs))
            << "the screen's own monitor did not come back";
    }
    // The first takes the screen's output over (its own monitor goes), the others show none.
    bool add(const QString& name, const QRect& geometry) {
        const QString output = names_.isEmpty() ? connectedOutput() : QStringLiteral("none");
        names_.push_back(name);
        const QString at = QStringLiteral("%1/%2x%3/%4+%5+%6")
                               .arg(geometry.width())
                               .arg(geometry.width() / 4)
                               .arg(geometry.height())
                               .arg(geometry.height() / 4)
                               .arg(geometry.x())
                               .arg(geometry.y());
        if (!xrandr({QStringLiteral("--setmonitor"), name, at, output})) return false;
        // Qt has the screens once one of them has the monitor's name.
        return QTest::qWaitFor(
            [&] {
                const QList<QScreen*> screens = QGuiApplication::screens();
                return std::any_of(screens.begin(), screens.end(),
                                   [&](const QScreen* s) { return s->name() == name; });
            },
            kWaitMs);
    }

    // Takes the monitor `name` away; waits until Qt has no screen of that name.
    bool remove(const QString& name) {
        if (!xrandr({QStringLiteral("--delmonitor"), name})) return false;
        names_.removeAll(name);
        return QTest::qWaitFor([&] { return !hasScreen(name); }, kWaitMs);
    }

    // Lays the monitors anew in a burst, as a re-plug or a desktop's display settings do: each of
    // `steps` (xrandr's arguments, "OUTPUT" standing for the screen's output) in its own xrandr
    // run, `pauses` milliseconds apart in turn, while the program goes on taking its events in.
    // `left` names the monitors there once it ends; waits until Qt has each.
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
    static bool hasScreen(const QString& name) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        return std::any_of(screens.begin(), screens.end(),
                           [&](const QScreen* s) { return s->name() == name; });
    }

    QStringList names_;
};

// A panel along the top of the screen, as a desktop's: a dock window of a client of its own (the
// test's own connection to the X server) that keeps `height` server pixels of the screen to
// itself with _NET_WM_STRUT and _NET_WM_STRUT_PARTIAL, which the window manager takes off its
// work area while the panel is there.
class Panel {
  public:
    explicit Panel(int height) : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const int width = serverScreen().width();
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0,
                          uint16_t(width), uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, 0, nullptr);
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_,
                            atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
        // Left, right, top, bottom; then each one's start and end along its edge.
        const uint32_t strut[12] = {0, 0, uint32_t(height),    0, 0, 0, 0,
                                    0, 0, uint32_t(width - 1), 0, 0};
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

// Waits until Qt's screen tells an available area whose top is `top` in the server's pixels.
bool availableTopIs(int top) {
    return QTest::qWaitFor(
        [&] {
            const QScreen* screen = QGuiApplication::primaryScreen();
            return qAbs(screen->availableGeometry().top() * screen->devicePixelRatio() - top) <= 1;
        },
        kWaitMs);
}

// xrandr's arguments that set the monitor `name` at `at` (WIDTH/MMxHEIGHT/MM+X+Y) on `output`
// ("OUTPUT" for the screen's own, "none"), and that take it away: a step of `MonitorsKept::burst`.
QStringList monitor(const char* name, const char* at, const char* output) {
    return {QStringLiteral("--setmonitor"), QLatin1String(name), QLatin1String(at),
            QLatin1String(output)};
}
QStringList gone(const char* name) {
    return {QStringLiteral("--delmonitor"), QLatin1String(name)};
}

// The title bar's height of a Save As, in the server's pixels, as the window manager frames one.
std::optional<int> titleOfASaveAs() {
    std::optional<int> title;
    auto probe = programsSaveAs(QStringLiteral("Probe"));
    probe->show();
    if (!QTest::qWaitForWindowExposed(probe.get(), kWaitMs)) return title;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const std::optional<server::Placement> at = server::placement(probe->winId());
            if (at && at->client.top() > at->frame.top())
                title = at->client.top() - at->frame.top();
            return title.has_value();
        },
        kWaitMs));
    return title;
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
    for (QWidget* w :
         std::vector<QWidget*>{WindowRegistry::get<frmTAMSU>(), WindowRegistry::get<frmPSizer>(),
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

// The water heater opened on a 640 x 480 screen, where its form scrolls, and maximised there
// through the window manager.
void heaterMaximisedOnASmallScreen(QPointer<QWidget>& heater) {
    setScreen(QSize(640, 480));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    heater = WindowRegistry::get<frmheater>();
    WindowRegistry::show(heater);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(heater, kWaitMs)) << "the heater did not show";
    rest({heater}, "opened on the small screen");
    ASSERT_NE(formScrollArea(heater), nullptr) << "the heater's form fits 640 x 480";
    ASSERT_TRUE(setHeld(heater, QStringLiteral("maximized_vert,maximized_horz"), true));
    ASSERT_TRUE(waitForState(heater, "_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// The water heater maximised on a 640 x 480 screen, where its form scrolls: once the screen
// grows, the window manager maximises it again over the whole larger work area, which it does
// by the limits the window has as the screen changes, before the program hears of it (xfwm4
// kept it 640 x 456 in a corner, flagged maximised, for good).
TEST_F(ScreenChange, AWindowMaximisedOnAScreenThatGrowsCoversTheGrownArea) {
    ScreenKept kept;
    QPointer<QWidget> heater;
    heaterMaximisedOnASmallScreen(heater);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<reach::Control> controls = reach::controlsOf(heater, formSize(heater));
    const auto workArea = [] { return server::workArea().value_or(QRect()); };
    expectHeldOver(heater, workArea, controls, "maximised on the small screen");

    setScreen(kept.size());
    ASSERT_FALSE(HasFatalFailure());
    expectHeldOver(heater, workArea, controls, "maximised once the screen grew");
    EXPECT_TRUE(server::isMaximised(heater->winId()));
    heater->close();
}

// Qt's own Save As, which the fit does not size, made nearly as large as the screen by its user,
// then the screen shrinks: the dialog lies inside the smaller screen, at a size that fits there,
// its buttons and its file-type row in reach. A window manager keeps it as it was (its buttons
// past the screen), or puts its title bar above the screen (kwin). Its user's place may have its
// frame a little above the top (`above`, server pixels), as kwin leaves a dialog sized so: the
// shrink puts far more of it past the screen all the same.
void expectSaveAsWholeOnAShrunkScreen(int above) {
    ScreenKept kept;
    // The launcher, as the program always has it: the program watches its windows from its first.
    QPointer<QWidget> launcher = WindowRegistry::get<frmTAMSU>();
    WindowRegistry::show(launcher);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher, kWaitMs)) << "the launcher did not show";
    QFileDialog dialog(nullptr, QStringLiteral("Save As"));
    dialog.setObjectName(QStringLiteral("SaveAs"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(
        {QStringLiteral("All Files (*.*)"), QStringLiteral("Data Files (*.dat)")});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, kWaitMs)) << "Save As did not show";
    QRect given(QPoint(30, 40), kept.size() - QSize(80, 100));
    if (above > 0) {
        const std::optional<server::Placement> at = server::placement(dialog.winId());
        ASSERT_TRUE(at);
        given.moveTop(at->client.top() - at->frame.top() - above);
    }
    step("sizing Save As to " + sizeText(given.size()) + " at " + std::to_string(given.x()) + "," +
         std::to_string(given.y()) + " as its user");
    ASSERT_TRUE(server::configure(dialog.winId(), given));
    // Within the window manager's steps of a rounded pixel at a fractional scale.
    const auto near = [](QSize a, QSize b) {
        return qAbs(a.width() - b.width()) <= 2 && qAbs(a.height() - b.height()) <= 2;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::optional<server::Placement> at = server::placement(dialog.winId());
            return at && near(at->client.size(), given.size()) &&
                   server::heardAndSettled(&dialog, at);
        },
        kWaitMs))
        << "Save As at " << sizeText(dialog.size()) << ", not its user's "
        << sizeText(given.size());

    const QSize small(640, 480);
    setScreen(small);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    rest({&dialog, launcher}, "once the screen shrank under Save As");
    const std::optional<QRect> frame = server::frame(dialog.winId());
    const std::optional<QRect> area = server::workArea();
    EXPECT_TRUE(frame && area && area->contains(*frame) &&
                dialog.size() == dialog.windowHandle()->size())
        << "Save As at " << sizeText(dialog.size()) << ": its frame "
        << sizeText(server::frame(dialog.winId()).value_or(QRect()).size()) << " at "
        << server::frame(dialog.winId()).value_or(QRect()).x() << ","
        << server::frame(dialog.winId()).value_or(QRect()).y() << " on a screen of "
        << sizeText(small);
    // Laid out in the size it has (its controls squeezed with it), each in reach there: Save,
    // Cancel and the file-type row among them.
    const std::vector<reach::Control> controls = reach::controlsOf(&dialog, dialog.size());
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    for (const QAbstractButton* button : buttons->buttons())
        EXPECT_TRUE(std::any_of(controls.begin(), controls.end(),
                                [&](const reach::Control& c) { return c.widget == button; }))
            << button->text().toStdString() << " is not among the controls in view";
    for (const std::string& why : reach::outOfReach(&dialog, controls))
        ADD_FAILURE() << "Save As at " << sizeText(dialog.size()) << ": " << why;
}

TEST_F(ScreenChange, ASaveAsItsUserEnlargedStaysWholeOnAScreenThatShrinks) {
    expectSaveAsWholeOnAShrunkScreen(0);
}

TEST_F(ScreenChange, ASaveAsItsUserEnlargedPastTheTopComesWholeOntoAScreenThatShrinks) {
    expectSaveAsWholeOnAShrunkScreen(2);
}

// Save As dialogs on a desktop of two RandR monitors side by side, put by their user over both,
// on the right one reaching a little into the left, and partly past the desktop's right edge;
// then a third monitor comes below them. Each keeps its place and size, as a plain Qt Save As
// beside it does (each was moved onto one monitor, shrunk to it where it spread over both).
TEST_F(ScreenChange, SaveAsDialogsTheirUserPlacedKeepTheirPlaceAsAMonitorComes) {
    ScreenKept kept;
    ASSERT_EQ(kept.size(), QSize(1280, 800)) << "the monitors are laid out for 1280 x 800";
    MonitorsKept monitors;
    const QRect left(0, 0, 640, 700), right(640, 0, 640, 700);
    ASSERT_TRUE(monitors.add(QStringLiteral("A"), left));
    ASSERT_TRUE(monitors.add(QStringLiteral("B"), right));
    SaveAsBeside beside;
    beside.put(
        {{"over both monitors", QRect(200, 80, 860, 520), false},
         {"on the right monitor reaching 100 px into the left", QRect(541, 80, 700, 520), false},
         {"partly past the right edge", QRect(980, 80, 700, 520), true}});
    ASSERT_FALSE(HasFatalFailure());
    beside.expectPlaced(left.united(right));

    ASSERT_TRUE(monitors.add(QStringLiteral("C"), QRect(0, 700, 1280, 100)));
    beside.restAll("once a monitor came");
    beside.expectAsThePlainOnes("once a monitor came");
}

// A panel that comes along the top of the screen and goes again, under Save As dialogs their
// user put partly past the top of the screen and partly past its right edge: each stays where
// it was, at its size, as a plain Qt Save As beside it does (each was moved inside the work area
// that the panel left).
TEST_F(ScreenChange, SaveAsDialogsTheirUserPutPastAnEdgeStayAsAPanelComesAndGoes) {
    const QSize screen = serverScreen();
    // The frame's top 15 px above the screen: its client that far below its frame's top.
    const std::optional<int> title = titleOfASaveAs();
    ASSERT_TRUE(title) << "Save As was not framed";
    SaveAsBeside beside;
    beside.put({{"partly past the top", QRect(200, *title - 15, 700, 480), true},
                {"partly past the right edge", QRect(screen.width() - 300, 150, 700, 480), true}});
    ASSERT_FALSE(HasFatalFailure());
    beside.expectPlaced(server::workArea().value_or(QRect()));

    const int height = 60;
    auto panel = std::make_unique<Panel>(height);
    ASSERT_TRUE(panel->made()) << "no panel";
    ASSERT_TRUE(availableTopIs(height)) << "the panel took nothing off the screen";
    beside.restAll("once a panel came");
    beside.expectAsThePlainOnes("once a panel came");

    panel.reset();
    ASSERT_TRUE(availableTopIs(0)) << "the panel's room stayed off the screen";
    beside.restAll("once the panel went");
    beside.expectAsThePlainOnes("once the panel went");
}

// The pipe sizer full screen as the screen shrinks to 640 x 480, where at 150 % its form no
// longer fits: the window manager gives it the smaller screen, which its fixed limits would
// forbid, and its form scrolls there, the widget at the window's size, every control in reach
// (xfwm4 and openbox kept the sizer taller than the screen, its widget at the old full screen).
TEST_F(ScreenChange, AFullScreenWindowWhoseFormNoLongerFitsScrollsOnTheSmallerScreen) {
    ScreenKept kept;
    QPointer<QWidget> sizer = WindowRegistry::get<frmPSizer>();
    WindowRegistry::show(sizer);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sizer, kWaitMs)) << "the sizer did not show";
    rest({sizer}, "opened");
    const std::vector<reach::Control> controls = reach::controlsOf(sizer, formSize(sizer));
    ASSERT_TRUE(setHeld(sizer, QStringLiteral("fullscreen"), true));
    ASSERT_TRUE(waitForState(sizer, "_NET_WM_STATE_FULLSCREEN"));
    rest({sizer}, "full screen");

    const QSize small(640, 480);
    setScreen(small);
    ASSERT_FALSE(HasFatalFailure());
    rest({sizer}, "full screen once the screen shrank");
    // openbox keeps a window of fixed size at its size, full screen or not: inside the screen
    // is all that is asked of it.
    expectWholeOnTheScreen({sizer}, {controls}, "full screen once the screen shrank");
    EXPECT_EQ(sizeText(sizer->size()), sizeText(sizer->windowHandle()->size()))
        << "the widget is not at its window's size";
    const QSize form = formSize(sizer) * sizer->devicePixelRatioF();
    if (form.width() > small.width() || form.height() > small.height()) {
        EXPECT_NE(formScrollArea(sizer), nullptr) << "the form is not scrolled";
    }

    ASSERT_TRUE(setHeld(sizer, QStringLiteral("fullscreen"), false));
    ASSERT_TRUE(waitForState(sizer, "_NET_WM_STATE_FULLSCREEN", false));
    // The program hears of the let-go, and of its answer's place, before the window's rest.
    const qreal ratio = sizer->devicePixelRatioF();
    const auto placeHeard = [&](const server::Placement& at) {
        const QPoint d = sizer->windowHandle()->geometry().topLeft() * ratio - at.client.topLeft();
        return qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1;
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const std::optional<server::Placement> at = server::placement(sizer->winId());
            return at && QRect(QPoint(0, 0), small).contains(at->frame) && placeHeard(*at) &&
                   server::heardAndSettled(sizer, at) && reach::outOfReach(sizer, controls).empty();
        },
        kWaitMs))
        << "the sizer let go at " << sizer->windowHandle()->geometry().x() << ","
        << sizer->windowHandle()->geometry().y() << " in the program's pixels";
    rest({sizer}, "let go on the smaller screen");
    expectWholeOnTheScreen({sizer}, {controls}, "let go on the smaller screen");
    sizer->close();
}

// Whether the server takes `size` as its screen's size: a mode xrandr lists.
bool takes(QSize size) {
    QProcess xrandr;
    xrandr.start(QStringLiteral("xrandr"), {});
    if (!xrandr.waitForFinished(kWaitMs)) return false;
    const QString mode = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    const QStringList lines = QString::fromLocal8Bit(xrandr.readAllStandardOutput()).split('\n');
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return line.startsWith(' ') && line.trimmed().startsWith(mode + ' ');
    });
}

// The launcher opened on a 640 x 480 screen, where its form scrolls, beside the pipe sizer, the
// water heater maximised, the pipe-volume window full screen and two plain Qt windows, and sized
// there by its user or not; the screen then grows to 1920 x 1080 (where the server has no such
// mode, to the size it started at): the launcher and the sizer, where their forms fit the grown
// screen, are laid out whole at their forms' size, no scroll area, and the held windows cover
// what they hold. On a real Xorg, whose RandR range reaches 32767, the launcher stayed scrolled
// until the next change of the screen: as the first window of the program (its own size taken
// for a size from outside once its frame was known), and at its user's size.
void expectLaidOutWholeOnAGrownScreen(bool sizedByItsUser) {
    ScreenKept kept;
    setScreen(QSize(640, 480));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    QPointer<QWidget> launcher = WindowRegistry::get<frmTAMSU>();
    QPointer<QWidget> sizer = WindowRegistry::get<frmPSizer>();
    QPointer<QWidget> heater = WindowRegistry::get<frmheater>();
    QPointer<QWidget> volume = WindowRegistry::get<Volume>();
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : {launcher.data(), sizer.data(), heater.data(), volume.data()}) {
        step("opening " + nameOf(w));
        WindowRegistry::show(w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitMs)) << nameOf(w) << " did not show";
        windows.emplace_back(w);
    }
    QWidget plain[2];
    for (int i = 0; i < 2; ++i) {
        plain[i].setObjectName(QStringLiteral("PlainWindow%1").arg(i + 1));
        auto* layout = new QVBoxLayout(&plain[i]);
        layout->addWidget(
            new QLabel(QStringLiteral("A plain window beside the program's."), &plain[i]));
        plain[i].show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain[i], kWaitMs));
        windows.emplace_back(&plain[i]);
    }
    rest(windows, "opened on the small screen");
    ASSERT_NE(formScrollArea(launcher), nullptr)
        << "the launcher's form fits 640 x 480 at " << sizeText(launcher->size());
    if (sizedByItsUser) {
        const std::optional<server::Placement> at = server::placement(launcher->winId());
        ASSERT_TRUE(at);
        const QRect given(at->client.topLeft(), at->client.size() + QSize(30, -40));
        step("sizing the launcher to " + sizeText(given.size()) + " as its user");
        ASSERT_TRUE(server::configure(launcher->winId(), given));
        rest(windows, "the launcher sized by its user");
        ASSERT_NE(formScrollArea(launcher), nullptr) << "the launcher at its user's size";
    }
    ASSERT_TRUE(setHeld(heater, QStringLiteral("maximized_vert,maximized_horz"), true));
    ASSERT_TRUE(waitForState(heater, "_NET_WM_STATE_MAXIMIZED_HORZ"));
    ASSERT_TRUE(setHeld(volume, QStringLiteral("fullscreen"), true));
    ASSERT_TRUE(waitForState(volume, "_NET_WM_STATE_FULLSCREEN"));
    rest(windows, "with the heater maximised and the pipe volume full screen");

    const QSize large = takes(QSize(1920, 1080)) ? QSize(1920, 1080) : kept.size();
    setScreen(large);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    rest(windows, "once the screen grew");
    for (QWidget* w : {launcher.data(), sizer.data()}) {
        expectWholeOnTheScreen({w}, {reach::controlsOf(w, formSize(w))}, "once the screen grew");
        const QRect area =
            fit::usableArea(w->screen()->availableGeometry(), w->devicePixelRatioF());
        const QSize room = area.size().shrunkBy(w->windowHandle()->frameMargins());
        const QSize form = formSize(w);
        if (form.width() > room.width() || form.height() > room.height()) continue;
        EXPECT_EQ(sizeText(w->size()), sizeText(form))
            << nameOf(w) << " once the screen grew, in a room of " << sizeText(room);
        EXPECT_EQ(formScrollArea(w), nullptr) << nameOf(w) << " is still scrolled";
    }
    expectHeldOver(
        heater, [] { return server::workArea().value_or(QRect()); },
        reach::controlsOf(heater, formSize(heater)), "maximised once the screen grew");
    expectHeldOver(
        volume, [&] { return QRect(QPoint(0, 0), large); },
        reach::controlsOf(volume, formSize(volume)), "full screen once the screen grew");
}

TEST_F(ScreenChange, AScrolledWindowWhoseFormFitsAGrownScreenIsLaidOutWholeBesideItsNeighbours) {
    expectLaidOutWholeOnAGrownScreen(false);
}

TEST_F(ScreenChange, AScrolledWindowAtItsUsersSizeIsLaidOutWholeOnAGrownScreen) {
    expectLaidOutWholeOnAGrownScreen(true);
}

// The water heater maximised, its form scrolled, on a screen that then shrinks to 640 x 480: the
// window manager maximises it over the smaller work area itself, and the program leaves it held
// throughout. Asked inside at its first decision after the change, which on a loaded machine
// came before the window manager's answer, the heater was let go and held again.
TEST_F(ScreenChange, AWindowMaximisedOnAScreenThatShrinksStaysHeldThroughout) {
    ScreenKept kept;
    QPointer<QWidget> heater;
    heaterMaximisedOnASmallScreen(heater);
    ASSERT_FALSE(HasFatalFailure());
    setScreen(kept.size());
    ASSERT_FALSE(HasFatalFailure());
    const auto workArea = [] { return server::workArea().value_or(QRect()); };
    const std::vector<reach::Control> controls = reach::controlsOf(heater, formSize(heater));
    expectHeldOver(heater, workArea, controls, "maximised once the screen grew");
    rest({heater}, "maximised on the grown screen");

    // Every state the window manager gives the heater from now on, as the server tells it.
    QProcess states;
    states.start(QStringLiteral("xprop"), {QStringLiteral("-spy"), QStringLiteral("-id"),
                                           QStringLiteral("0x%1").arg(heater->winId(), 0, 16),
                                           QStringLiteral("_NET_WM_STATE")});
    ASSERT_TRUE(states.waitForStarted(kWaitMs));
    // xprop tells the state it finds first: it watches from then on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return states.canReadLine(); }, kWaitMs));
    setScreen(QSize(640, 480));
    ASSERT_FALSE(HasFatalFailure());
    expectHeldOver(heater, workArea, controls, "maximised once the screen shrank");
    rest({heater}, "maximised on the smaller screen");
    states.kill();
    states.waitForFinished(kWaitMs);
    for (const QString& told : QString::fromLocal8Bit(states.readAllStandardOutput()).split('\n'))
        EXPECT_TRUE(told.isEmpty() || told.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ")))
            << "the heater was let go as the screen shrank: " << told.toStdString();
}

// A Save As of the program's and a plain one, each made by its user nearly as large as a 1280 x
// 800 screen.
void putNearlyAsLargeAsTheScreen(SaveAsBeside& beside) {
    const std::optional<int> title = titleOfASaveAs();
    ASSERT_TRUE(title) << "Save As was not framed";
    beside.put({{"nearly as large as the screen", QRect(40, 40 + *title, 1180, 668), false}});
}

// A Save As its user made nearly as large as its one monitor (a 1280 x 800 root), then the
// monitors laid anew as two over the same root in two steps with a rest between: the left one
// first, then the right beside it. At the first step the dialog lies past every monitor and comes
// back whole onto the left one; the second puts nothing past any monitor, and it stays where it
// was brought, at the size it was brought at: nothing is moved back.
TEST_F(ScreenChange, ASaveAsBroughtOntoAMonitorLaidAnewInStepsStaysWhereItWasBrought) {
    ScreenKept kept;
    ASSERT_EQ(kept.size(), QSize(1280, 800)) << "the monitors are laid out for 1280 x 800";
    SaveAsBeside beside;
    putNearlyAsLargeAsTheScreen(beside);
    ASSERT_FALSE(HasFatalFailure());
    MonitorsKept monitors;
    ASSERT_TRUE(monitors.add(QStringLiteral("A"), QRect(0, 0, 1100, 800)));
    beside.restAll("on the left monitor alone");
    beside.expectWholeOn({QRect(0, 0, 1100, 800)}, "on the left monitor alone");
    const std::vector<QRect> brought = beside.frames();
    ASSERT_TRUE(monitors.add(QStringLiteral("B"), QRect(1100, 0, 180, 800)));
    beside.restAll("once the right monitor came");
    beside.expectAt(brought, "once the right monitor came");
}

// The same, the monitors laid anew by four requests 10 to 50 ms apart, as a re-plug sends them
// (the right one first as a monitor of half its height): one change, judged once they stand
// still, from one monitor to two over the same root, which puts nothing past them.
TEST_F(ScreenChange, ASaveAsItsUserSizedKeepsItsPlaceAndSizeAsItsMonitorIsLaidAnewInQuickSteps) {
    ScreenKept kept;
    ASSERT_EQ(kept.size(), QSize(1280, 800)) << "the monitors are laid out for 1280 x 800";
    SaveAsBeside beside;
    putNearlyAsLargeAsTheScreen(beside);
    ASSERT_FALSE(HasFatalFailure());
    MonitorsKept monitors;
    ASSERT_TRUE(monitors.burst({monitor("A", "1100/275x800/200+0+0", "OUTPUT"),
                                monitor("T", "180/45x400/100+1100+0", "none"), gone("T"),
                                monitor("B", "180/45x800/200+1100+0", "none")},
                               {10, 50, 20, 0}, {QStringLiteral("A"), QStringLiteral("B")}))
        << "xrandr did not lay the monitors out";
    beside.restAll("once the monitors were laid anew");
    beside.expectAsThePlainOnes("once the monitors were laid anew");
}

// The same Save As, the monitors then laid anew in a burst of eight requests 0 to 50 ms apart
// that ends with two monitors over all of the root but its bottom 100 rows, where the dialog lay
// past the bottom of both: it comes back whole onto the one it mostly lay on, as wide as that one
// allows, every button in reach, whatever the layouts in between (one narrowed it for good).
TEST_F(ScreenChange, ASaveAsPutPastEveryMonitorByABurstOfChangesComesBackWhole) {
    ScreenKept kept;
    ASSERT_EQ(kept.size(), QSize(1280, 800)) << "the monitors are laid out for 1280 x 800";
    SaveAsBeside beside;
    putNearlyAsLargeAsTheScreen(beside);
    ASSERT_FALSE(HasFatalFailure());
    MonitorsKept monitors;
    ASSERT_TRUE(monitors.burst({monitor("A", "640/160x800/200+0+0", "OUTPUT"),
                                monitor("B", "640/160x800/200+640+0", "none"), gone("B"),
                                monitor("B", "320/80x700/175+960+0", "none"), gone("A"),
                                monitor("A", "960/240x700/175+0+0", "OUTPUT"),
                                monitor("C", "1280/320x100/25+0+700", "none"), gone("C")},
                               {0, 10, 50, 0, 20, 0, 30, 0},
                               {QStringLiteral("A"), QStringLiteral("B")}))
        << "xrandr did not lay the monitors out";
    beside.restAll("once the burst ended");
    beside.expectWholeOn({QRect(0, 0, 960, 700), QRect(960, 0, 320, 700)}, "once the burst ended",
                         false);
    // Not narrowed by a layout in between: as wide as its user had it, or as the monitor it came
    // onto allows (a pixel's inset from each edge at a fractional scale, and rounding).
    for (const PlacedPair& pair : beside.pairs()) {
        const std::optional<server::Placement> at = server::placement(pair.ours->winId());
        ASSERT_TRUE(at);
        EXPECT_GE(at->frame.width(), qMin(pair.oursAt.frame.width(), 960) - 8)
            << "Save As once the burst ended: its frame at " << rectText(at->frame)
            << ", put by its user at " << rectText(pair.oursAt.frame);
    }
}

// Save As dialogs wholly on a monitor that goes, and mostly on it, and the water heater wholly on
// it: each comes back whole onto the monitor that stays (a plain one stays where no monitor shows
// it), and stays there as a panel comes and goes and another monitor comes elsewhere.
TEST_F(ScreenChange, AWindowOnAMonitorThatGoesComesBackOntoOneThatStays) {
    ScreenKept kept;
    ASSERT_EQ(kept.size(), QSize(1280, 800)) << "the monitors are laid out for 1280 x 800";
    const std::optional<int> title = titleOfASaveAs();
    ASSERT_TRUE(title) << "Save As was not framed";
    MonitorsKept monitors;
    const QRect left(0, 0, 640, 800), right(640, 0, 640, 800);
    ASSERT_TRUE(monitors.add(QStringLiteral("A"), left));
    ASSERT_TRUE(monitors.add(QStringLiteral("B"), right));
    QPointer<QWidget> heater = WindowRegistry::get<frmheater>();
    WindowRegistry::show(heater);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(heater, kWaitMs)) << "the heater did not show";
    rest({heater}, "opened");
    const std::optional<server::Placement> at = server::placement(heater->winId());
    ASSERT_TRUE(at);
    SaveAsBeside beside;
    beside.put({{"wholly on the right monitor", QRect(700, 60 + *title, 560, 420), false},
                {"mostly on the right monitor", QRect(560, 200 + *title, 600, 420), false},
                {"wholly on the right monitor",
                 QRect(QPoint(right.right() - at->frame.width(), 300 + *title), at->client.size()),
                 false}},
               {nullptr, nullptr, heater});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(monitors.remove(QStringLiteral("B")));
    beside.restAll("once the right monitor went");
    beside.expectWholeOn({left}, "once the right monitor went");

    auto panel = std::make_unique<Panel>(60);
    ASSERT_TRUE(panel->made()) << "no panel";
    ASSERT_TRUE(availableTopIs(60)) << "the panel took nothing off the screen";
    panel.reset();
    ASSERT_TRUE(availableTopIs(0)) << "the panel's room stayed off the screen";
    ASSERT_TRUE(monitors.add(QStringLiteral("C"), QRect(640, 400, 640, 400)));
    beside.restAll("once a panel came and went and a monitor came below");
    beside.expectWholeOn({left}, "once a panel came and went and a monitor came below");
}

// The water heater, its form scrolled on a monitor of 640 x 400, stretched by its user over two
// monitors side by side and placed with its title bar a little above the top: it keeps its place
// and size as a panel comes and goes and as a monitor comes below them, as a plain window beside
// it does (it was shrunk and moved onto one monitor).
TEST_F(ScreenChange, AToolStretchedOverTwoMonitorsKeepsItsPlaceAndSizeAsTheyChangeAround) {
    ScreenKept kept;
    ASSERT_EQ(kept.size(), QSize(1280, 800)) << "the monitors are laid out for 1280 x 800";
    MonitorsKept monitors;
    ASSERT_TRUE(monitors.add(QStringLiteral("A"), QRect(0, 0, 640, 400)));
    ASSERT_TRUE(monitors.add(QStringLiteral("B"), QRect(640, 0, 640, 400)));
    // The launcher first, as the program always has it: the heater is framed as the window
    // manager frames a tool, not planned as the program's first window.
    QPointer<QWidget> launcher = WindowRegistry::get<frmTAMSU>();
    WindowRegistry::show(launcher);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher, kWaitMs)) << "the launcher did not show";
    rest({launcher}, "opened");
    QPointer<QWidget> heater = WindowRegistry::get<frmheater>();
    WindowRegistry::show(heater);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(heater, kWaitMs)) << "the heater did not show";
    rest({heater}, "opened");
    ASSERT_NE(formScrollArea(heater), nullptr) << "the heater's form fits a 640 x 400 monitor";
    const std::optional<server::Placement> at = server::placement(heater->winId());
    ASSERT_TRUE(at);
    const int title = at->client.top() - at->frame.top();
    SaveAsBeside beside;
    beside.put(
        {{"over both monitors", QRect(60, title + 30, 1100, 300), false},
         {"over both, its title bar above the top", QRect(300, title - 12, 900, 300), false}},
        {heater, nullptr});
    ASSERT_FALSE(HasFatalFailure());

    auto panel = std::make_unique<Panel>(60);
    ASSERT_TRUE(panel->made()) << "no panel";
    ASSERT_TRUE(availableTopIs(60)) << "the panel took nothing off the screen";
    beside.restAll("once a panel came");
    beside.expectAsThePlainOnes("once a panel came");
    panel.reset();
    ASSERT_TRUE(availableTopIs(0)) << "the panel's room stayed off the screen";
    beside.restAll("once the panel went");
    beside.expectAsThePlainOnes("once the panel went");
    ASSERT_TRUE(monitors.add(QStringLiteral("C"), QRect(0, 400, 1280, 400)));
    beside.restAll("once a monitor came below");
    beside.expectAsThePlainOnes("once a monitor came below");
}

// The launcher, the pipe sizer and the fire pump put by their user near the right edge of the
// screen, which then shrinks to 640 x 480: each comes back whole onto it, every control in reach
// (each stayed where it was, up to hundreds of pixels past the screen).
TEST_F(ScreenChange, ToolWindowsAShrinkingScreenPutPastItComeBackWhole) {
    ScreenKept kept;
    std::vector<QWidget*> tools{WindowRegistry::get<frmTAMSU>(), WindowRegistry::get<frmPSizer>(),
                                WindowRegistry::get<frmFPump>()};
    std::vector<QPointer<QWidget>> windows;
    std::vector<std::vector<reach::Control>> controls;
    for (QWidget* w : tools) {
        step("opening " + nameOf(w));
        WindowRegistry::show(w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitMs)) << nameOf(w) << " did not show";
        windows.emplace_back(w);
    }
    rest(windows, "opened");
    int y = 20;
    for (QWidget* w : tools) {
        controls.push_back(reach::controlsOf(w, formSize(w)));
        const std::optional<server::Placement> at = server::placement(w->winId());
        ASSERT_TRUE(at);
        const QRect near(QPoint(kept.size().width() - at->frame.width() - 10,
                                y + at->client.top() - at->frame.top()),
                         at->client.size());
        y += 60;
        step("moving " + nameOf(w) + " near the right edge as its user");
        ASSERT_TRUE(server::configure(w->winId(), near));
    }
    rest(windows, "moved near the right edge");
    setScreen(QSize(640, 480));
    ASSERT_FALSE(HasFatalFailure());
    rest(windows, "once the screen shrank");
    expectWholeOnTheScreen(windows, controls, "once the screen shrank");
}

// The launcher at the fit's own size put by its user partly past the right edge, then a panel
// comes along the top: at most its height and its top change, as the panel takes the room; its
// place along the edge is its user's (at 150 % it was pulled back inside the screen). A panel
// tall enough that the launcher's form scrolls widens its frame by a scroll bar: its left edge,
// inside the screen, stays, and it grows further past the edge it lay past (it was pulled some
// 200 pixels inside), unless its window manager keeps a window that resizes itself on the
// screen, as openbox does a plain Qt window; once the panel goes, it stays where it then was.
TEST_F(ScreenChange, AToolItsUserPutPastAnEdgeStaysThereAsAPanelComes) {
    QPointer<QWidget> launcher = WindowRegistry::get<frmTAMSU>();
    WindowRegistry::show(launcher);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher, kWaitMs)) << "the launcher did not show";
    rest({launcher}, "opened");
    // To within the pixel a fractional scale rounds a place or a size to.
    const int slack = fit::fractional(launcher->devicePixelRatioF()) ? 2 : 0;
    const int screen = serverScreen().width();
    const bool keptOnTheScreen = qEnvironmentVariable("TAMSU_TEST_WM") == QLatin1String("openbox");
    for (const int height : {60, 250}) {
        const std::optional<server::Placement> at = server::placement(launcher->winId());
        ASSERT_TRUE(at);
        const QRect past(
            QPoint(screen - at->frame.width() / 2, at->client.top() - at->frame.top() + 2),
            at->client.size());
        step("moving the launcher half past the right edge as its user");
        ASSERT_TRUE(server::configure(launcher->winId(), past));
        rest({launcher}, "moved past the right edge");
        const std::optional<server::Placement> before = server::placement(launcher->winId());
        ASSERT_TRUE(before);
        const auto expectLeftAt = [&](const QRect& was, const std::string& when) {
            const QRect now = server::frame(launcher->winId()).value_or(QRect());
            EXPECT_LE(qAbs(now.left() - was.left()), slack)
                << "the launcher's frame went from " << rectText(was) << " to " << rectText(now)
                << " " << when << " of " << height << " px";
            return now;
        };
        QRect came;
        {
            Panel panel(height);
            ASSERT_TRUE(panel.made()) << "no panel";
            ASSERT_TRUE(availableTopIs(height)) << "the panel took nothing off the screen";
            rest({launcher}, "once a panel came");
            came = server::frame(launcher->winId()).value_or(QRect());
            const bool widened = qAbs(came.width() - before->frame.width()) > slack;
            if (!widened || (before->frame.right() >= screen && !keptOnTheScreen)) {
                expectLeftAt(before->frame, "once a panel came");
            } else {
                EXPECT_LT(came.right(), screen + slack)
                    << "the launcher widened past the screen: " << rectText(came);
            }
            // Its form as laid out still fits beside a low panel: its breadth is the form's.
            if (height == 60) {
                EXPECT_FALSE(widened) << "the launcher's frame went from "
                                      << rectText(before->frame) << " to " << rectText(came);
            }
        }
        ASSERT_TRUE(availableTopIs(0)) << "the panel's room stayed off the screen";
        rest({launcher}, "once the panel went");
        expectLeftAt(came, "once the panel went");
    }
}

// Save As dialogs wholly on the right of two monitors side by side, and the launcher there: the
// right one goes (a RandR 1.5 monitor deleted, which the server tells as the root's
// ConfigureNotify alone) and each comes whole onto the left one; it comes back, and each stays
// where it was brought, as a plain one does where its window manager left it. Their user then
// puts them against the left monitor's right edge, and the right one goes and comes again: each
// stays where its user put it (one the rule had brought once went back onto the right monitor).
// Under a window manager that puts windows back on a monitor that comes again (kwin), each goes
// where the plain one goes.
TEST_F(ScreenChange, AWindowBroughtBackIsNeverMovedBackAndKeepsItsUsersPlace) {
    ScreenKept kept;
    ASSERT_EQ(kept.size(), QSize(1280, 800)) << "the monitors are laid out for 1280 x 800";
    const std::optional<int> title = titleOfASaveAs();
    ASSERT_TRUE(title) << "Save As was not framed";
    MonitorsKept monitors;
    const QRect left(0, 0, 640, 800), right(640, 0, 640, 800);
    ASSERT_TRUE(monitors.add(QStringLiteral("A"), left));
    ASSERT_TRUE(monitors.add(QStringLiteral("B"), right));
    QPointer<QWidget> launcher = WindowRegistry::get<frmTAMSU>();
    WindowRegistry::show(launcher);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher, kWaitMs)) << "the launcher did not show";
    rest({launcher}, "opened");
    const std::optional<server::Placement> at = server::placement(launcher->winId());
    ASSERT_TRUE(at);
    ASSERT_LE(at->frame.width(), right.width()) << "the launcher is wider than a monitor";
    SaveAsBeside beside;
    beside.put({{"wholly on the right monitor", QRect(700, 60 + *title, 520, 400), false},
                {"wholly on the right monitor",
                 QRect(QPoint(right.right() - at->frame.width(), 300 + *title), at->client.size()),
                 false}},
               {nullptr, launcher});
    ASSERT_FALSE(HasFatalFailure());
    const auto unplugged = [&](const std::string& when) {
        ASSERT_TRUE(monitors.remove(QStringLiteral("B")));
        beside.restAll("once the right monitor went " + when);
        beside.expectWholeOn({left}, "once the right monitor went " + when);
        beside.restart();
        ASSERT_TRUE(monitors.add(QStringLiteral("B"), right));
        beside.restAll("once the right monitor came back " + when);
        beside.expectAsThePlainOnes("once the right monitor came back " + when);
    };
    unplugged("first");
    ASSERT_FALSE(HasFatalFailure());
    // Against the left monitor's right edge and its top, as a window manager's edge resistance
    // lands a drag there.
    beside.moveAll(QRect(QPoint(left.right() + 1 - at->frame.width(), at->client.top() - at->frame.top()),
                         at->client.size()));
    ASSERT_FALSE(HasFatalFailure());
    unplugged("after their user moved them");
}

// Two monitors side by side over the whole root, the right one then laid anew as two stacked,
// then as it was, each layout in a few requests milliseconds apart: no layout puts any part of
// a window past every monitor, and no window moves, as plain ones beside them do not (the tools
// ended elsewhere, some on the other monitor).
TEST_F(ScreenChange, WindowsOnMonitorsLaidAnewThatShowThemStillStay) {
    ScreenKept kept;
    ASSERT_EQ(kept.size(), QSize(1280, 800)) << "the monitors are laid out for 1280 x 800";
    const std::optional<int> title = titleOfASaveAs();
    ASSERT_TRUE(title) << "Save As was not framed";
    MonitorsKept monitors;
    ASSERT_TRUE(monitors.add(QStringLiteral("A"), QRect(0, 0, 640, 800)));
    ASSERT_TRUE(monitors.add(QStringLiteral("B"), QRect(640, 0, 640, 800)));
    QPointer<QWidget> launcher = WindowRegistry::get<frmTAMSU>();
    WindowRegistry::show(launcher);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher, kWaitMs)) << "the launcher did not show";
    rest({launcher}, "opened");
    const std::optional<server::Placement> at = server::placement(launcher->winId());
    ASSERT_TRUE(at);
    SaveAsBeside beside;
    QPointer<QWidget> heater = WindowRegistry::get<frmheater>();
    QPointer<QWidget> sizer = WindowRegistry::get<frmPSizer>();
    for (QWidget* w : {heater.data(), sizer.data()}) {
        WindowRegistry::show(w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitMs)) << nameOf(w) << " did not show";
    }
    rest({heater, sizer}, "opened");
    const auto client = [](QWidget* w) {
        return server::placement(w->winId()).value_or(server::Placement{}).client.size();
    };
    beside.put({{"on the left monitor", QRect(40, 40 + *title, 520, 300), false},
                {"on the right monitor, low", QRect(700, 420 + *title, 520, 300), false},
                {"on the right monitor, high",
                 QRect(QPoint(1240 - at->frame.width(), at->client.top() - at->frame.top()),
                       at->client.size()),
                 false},
                {"on the left monitor, low", QRect(QPoint(20, 300 + *title), client(heater)), false},
                {"on the right monitor, in the middle", QRect(QPoint(660, 200 + *title), client(sizer)),
                 false}},
               {nullptr, nullptr, launcher, heater, sizer});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(monitors.burst({gone("B"), monitor("B", "640/160x400/100+640+0", "none"),
                                monitor("C", "640/160x400/100+640+400", "none")},
                               {20, 10},
                               {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    beside.restAll("once the right monitor was laid anew as two");
    beside.expectAsThePlainOnes("once the right monitor was laid anew as two", true);
    ASSERT_TRUE(monitors.burst({gone("C"), gone("B"), monitor("B", "640/160x800/200+640+0", "none")},
                               {20, 10}, {QStringLiteral("A"), QStringLiteral("B")}));
    beside.restAll("once the monitors were side by side again");
    beside.expectAsThePlainOnes("once the monitors were side by side again", true);
}

// The water heater and the pipe sizer at their forms' sizes, then a burst of requests that lays
// the monitors out otherwise and ends in the layout it began with: each keeps its form's size
// and its place (each was left smaller, as a layout in between had it).
TEST_F(ScreenChange, ToolsKeepTheirFormsThroughABurstThatEndsWhereItBegan) {
    ScreenKept kept;
    ASSERT_EQ(kept.size(), QSize(1280, 800)) << "the monitors are laid out for 1280 x 800";
    std::vector<QPointer<QWidget>> tools{WindowRegistry::get<frmheater>(),
                                         WindowRegistry::get<frmPSizer>()};
    for (QWidget* w : tools) {
        WindowRegistry::show(w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitMs)) << nameOf(w) << " did not show";
    }
    rest(tools, "opened");
    std::vector<QRect> before;
    for (QWidget* w : tools)
        before.push_back(server::frame(w->winId()).value_or(QRect()));
    const QString output = connectedOutput();
    ASSERT_FALSE(output.isEmpty());
    MonitorsKept monitors;
    ASSERT_TRUE(monitors.burst({monitor("A", "640/160x400/100+0+0", "OUTPUT"),
                                monitor("B", "640/160x400/100+640+0", "none"), gone("B"),
                                gone("A")},
                               {0, 10, 50, 20}, {output}))
        << "xrandr did not lay the monitors out";
    rest(tools, "once the burst ended");
    for (std::size_t i = 0; i < tools.size(); ++i)
        EXPECT_EQ(rectText(server::frame(tools[i]->winId()).value_or(QRect())),
                  rectText(before[i]))
            << nameOf(tools[i]) << " once the burst ended, its form " << sizeText(formSize(tools[i]));
}


// The launcher dragged by its user from a monitor that holds its form onto a smaller one beside
// it: it is fitted to the monitor it is on, whole inside its available area, every control in
// reach (at 150 % it stayed at its form's height, its foot on no monitor).
TEST_F(ScreenChange, AToolDraggedOntoASmallerMonitorIsFittedToIt) {
    ScreenKept kept;
    ASSERT_EQ(kept.size(), QSize(1280, 800)) << "the monitors are laid out for 1280 x 800";
    MonitorsKept monitors;
    const QRect large(0, 0, 640, 800), small(640, 0, 640, 360);
    ASSERT_TRUE(monitors.add(QStringLiteral("A"), large));
    ASSERT_TRUE(monitors.add(QStringLiteral("B"), small));
    QPointer<QWidget> launcher = WindowRegistry::get<frmTAMSU>();
    WindowRegistry::show(launcher);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher, kWaitMs)) << "the launcher did not show";
    rest({launcher}, "opened");
    const std::vector<reach::Control> controls = reach::controlsOf(launcher, formSize(launcher));
    const std::optional<server::Placement> at = server::placement(launcher->winId());
    ASSERT_TRUE(at);
    ASSERT_GT(at->frame.height(), small.height()) << "the launcher fits the smaller monitor";
    step("dragging the launcher onto the smaller monitor as its user");
    ASSERT_TRUE(server::configure(
        launcher->winId(),
        QRect(QPoint(small.left() + 20, at->client.top() - at->frame.top()), at->client.size())));
    rest({launcher}, "dragged onto the smaller monitor");
    const std::optional<server::Placement> onto = server::placement(launcher->winId());
    ASSERT_TRUE(onto);
    EXPECT_TRUE(small.contains(onto->frame))
        << "the launcher's frame at " << rectText(onto->frame) << " on a monitor at "
        << rectText(small);
    for (const std::string& why : reach::outOfReach(launcher, controls))
        ADD_FAILURE() << "the launcher at " << sizeText(launcher->size()) << ": " << why;
}

} // namespace
