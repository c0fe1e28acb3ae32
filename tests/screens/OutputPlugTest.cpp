// A monitor plugged in and unplugged as a laptop's docking does, on a real X server (Xorg with the
// dummy video driver): its second output, DUMMY1, shows a 1024 x 768 monitor right of the first
// one, the root grown to hold both, and as it goes the root shrinks back to the first. A window
// the unplug put past every monitor comes whole onto the one left, every control in reach, and
// stays there as the monitor comes back; a window its user put anywhere since, and one wholly on
// the first monitor, is never moved. Plain Qt windows in a program of their own beside them show
// what the window manager alone does with such a window. Run by tests/screens/run-on-screen with
// TAMSU_SCREEN_NESTED=xorg; skipped elsewhere.
#include "Reach.h"
#include "ServerHints.h"
#include "ServerPixels.h"
#include "Watchdog.h"
#include "framework/ScreenFit.h"
#include "framework/WindowRegistry.h"
#include "support/WindowText.h"
#include "tools/water/frmPSizer.h"
#include "wayin/frmTAMSU.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QRegion>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace {

// A loaded machine may take seconds to tell a new monitor and to fit the windows to it.
constexpr int kWaitMs = 60000;
// The program judges the monitors once they have stood still for a few hundred milliseconds: a
// rest after a plug or an unplug is longer than that, so whatever the program does about the
// change has been done by its end.
constexpr int kStillMs = 1500;
// The monitor a dock brings, as the dummy driver's second output shows it.
const QString kDocked = QStringLiteral("DUMMY1");
// The laptop's own monitor, which shows the screen as it starts.
const QString kFirst = QStringLiteral("DUMMY0");
const QSize kDockedSize(1024, 768);

std::string rectText(const QRect& r) {
    return sizeText(r.size()) + "+" + std::to_string(r.x()) + "+" + std::to_string(r.y());
}

// Runs xrandr with `args`; what it printed, or nothing where it failed.
std::optional<QString> xrandr(const QStringList& args, bool quiet = false) {
    if (!quiet) step("xrandr " + args.join(QLatin1Char(' ')).toStdString());
    QProcess run;
    run.start(QStringLiteral("xrandr"), args);
    if (!run.waitForFinished(kWaitMs) || run.exitStatus() != QProcess::NormalExit ||
        run.exitCode() != 0) {
        step("xrandr failed: " + run.readAllStandardError().toStdString());
        return std::nullopt;
    }
    return QString::fromLocal8Bit(run.readAllStandardOutput());
}

// An output as `xrandr --current` lists it: whether it is there at all, where it shows (empty
// where it is off) and the names of its modes.
struct Output {
    bool listed = false;
    QRect shows;
    QStringList modes;
};

Output output(const QString& name) {
    Output out;
    const std::optional<QString> listing = xrandr({QStringLiteral("--current")}, true);
    if (!listing) return out;
    bool in = false;
    const QRegularExpression shows(QStringLiteral(R"( (\d+)x(\d+)\+(\d+)\+(\d+) )"));
    for (const QString& line : listing->split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char(' '))) {
            in = line.startsWith(name + QLatin1Char(' '));
            if (!in) continue;
            out.listed = true;
            if (const QRegularExpressionMatch m = shows.match(line); m.hasMatch())
                out.shows = QRect(m.captured(3).toInt(), m.captured(4).toInt(),
                                  m.captured(1).toInt(), m.captured(2).toInt());
        } else if (in) {
            out.modes.push_back(line.trimmed().section(QLatin1Char(' '), 0, 0));
        }
    }
    return out;
}

bool hasScreen(const QString& name) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* s) { return s->name() == name; });
}

// Whether the window manager has taken in a root of `root`: its work area reaches across it (no
// panel takes a side of the test's screen). Qt may hear of a monitor before the window manager,
// which until then keeps a window its user drags there on the monitors it knew.
bool windowManagerHas(const QRect& root) {
    const std::optional<QRect> area = server::workArea();
    return area && area->left() == root.left() && area->right() == root.right();
}

// The dock's monitor, plugged in and unplugged as xrandr does it (the root grown to hold it
// first, shrunk back after it went), unplugged however the test ends. Each plug and unplug waits
// until Qt and the window manager have taken the monitors in as the server has them.
class DockKept {
  public:
    // Whatever another test changed has been judged before this one opens a window: the program
    // judges monitors that stood still.
    DockKept() : first_(output(kFirst).shows) {
        ready_ = !first_.isEmpty() && unplug();
        QTest::qWait(kStillMs);
    }
    ~DockKept() { EXPECT_TRUE(unplug()) << "the dock's monitor is still there"; }
    DockKept(const DockKept&) = delete;
    DockKept& operator=(const DockKept&) = delete;

    // Whether the first monitor shows alone.
    bool ready() const { return ready_; }
    QRect first() const { return first_; }
    QRect docked() const { return QRect(first_.topRight() + QPoint(1, 0), kDockedSize); }
    std::vector<QRect> both() const { return {first_, docked()}; }

    bool plug() {
        // The output lists no mode until a monitor has first been plugged into it.
        const QString mode =
            QStringLiteral("%1x%2").arg(kDockedSize.width()).arg(kDockedSize.height());
        if (!output(kDocked).modes.contains(mode) &&
            !xrandr({QStringLiteral("--addmode"), kDocked, mode}))
            return false;
        const QRect root = first_.united(docked());
        if (!xrandr({QStringLiteral("--fb"), QString::fromStdString(sizeText(root.size())),
                     QStringLiteral("--output"), kDocked, QStringLiteral("--mode"), mode,
                     QStringLiteral("--right-of"), kFirst}))
            return false;
        plugged_ = true;
        // A desktop's display settings list the outputs once a monitor comes. The dummy driver
        // tells the output connected only at such a query after its first mode, and a window
        // manager that counts the monitors of connected outputs alone (xfwm4) takes the monitor
        // in only then.
        if (!xrandr({QStringLiteral("--query")}, true)) return false;
        return QTest::qWaitFor(
            [&] {
                return hasScreen(kDocked) && server::rootSize() == root.size() &&
                       windowManagerHas(root);
            },
            kWaitMs);
    }

    // The dock's monitor gone, and the first one showing at its place and size: the laptop's
    // own monitor comes back with it where a test left the server with none.
    bool unplug() {
        const bool firstShows = output(kFirst).shows == first_;
        if (plugged_ || !output(kDocked).shows.isEmpty() || !firstShows) {
            QStringList args{QStringLiteral("--output"), kDocked, QStringLiteral("--off")};
            if (!firstShows)
                args << QStringLiteral("--output") << kFirst << QStringLiteral("--mode")
                     << QString::fromStdString(sizeText(first_.size())) << QStringLiteral("--pos")
                     << QStringLiteral("0x0");
            args << QStringLiteral("--fb") << QString::fromStdString(sizeText(first_.size()));
            if (!xrandr(args)) return false;
            plugged_ = false;
        }
        return QTest::qWaitFor(
            [&] {
                return !hasScreen(kDocked) && hasScreen(kFirst) &&
                       server::rootSize() == first_.size() && windowManagerHas(first_);
            },
            kWaitMs);
    }

    // Both monitors gone at once, as a laptop docked with its lid closed is undocked: the server
    // lists no monitor, and xrandr shrinks the root to its least. Waits until Qt has taken it in:
    // none of its screens is named after either output.
    bool noMonitor() {
        if (!xrandr({QStringLiteral("--output"), kDocked, QStringLiteral("--off"),
                     QStringLiteral("--output"), kFirst, QStringLiteral("--off")}))
            return false;
        plugged_ = false;
        const bool shown = QTest::qWaitFor(
            [&] {
                const std::optional<QString> listed =
                    xrandr({QStringLiteral("--listmonitors")}, true);
                return listed && listed->startsWith(QStringLiteral("Monitors: 0")) &&
                       !hasScreen(kDocked) && !hasScreen(kFirst) &&
                       server::rootSize() != first_.size();
            },
            kWaitMs);
        if (shown) step("no monitor listed, the root at " + sizeText(server::rootSize()));
        return shown;
    }

  private:
    QRect first_;
    bool plugged_ = false;
    bool ready_ = false;
};

// An output's property set again and again, as a held brightness key sets a laptop's backlight:
// a property of the test's own (TAMSU_TEST_BACKLIGHT, an INTEGER) on the output `name`, a new
// value every 100 to 300 ms, on a connection and a thread of its own, from its making until
// `stop`. The server tells every client that follows the outputs (Qt does) of each set, and no
// monitor changes. The property goes as the stream stops.
class OutputPropertyStream {
  public:
    explicit OutputPropertyStream(const QString& name)
        : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        xcb_randr_get_screen_resources_current_reply_t* resources =
            xcb_randr_get_screen_resources_current_reply(
                connection_, xcb_randr_get_screen_resources_current(connection_, root), nullptr);
        if (!resources) return;
        const xcb_randr_output_t* outputs =
            xcb_randr_get_screen_resources_current_outputs(resources);
        const int count = xcb_randr_get_screen_resources_current_outputs_length(resources);
        for (int i = 0; i < count && output_ == XCB_NONE; ++i) {
            xcb_randr_get_output_info_reply_t* info = xcb_randr_get_output_info_reply(
                connection_,
                xcb_randr_get_output_info(connection_, outputs[i], resources->config_timestamp),
                nullptr);
            if (!info) continue;
            const QByteArray named(
                reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info)),
                xcb_randr_get_output_info_name_length(info));
            if (named == name.toLatin1()) output_ = outputs[i];
            std::free(info);
        }
        std::free(resources);
        const char property[] = "TAMSU_TEST_BACKLIGHT";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, sizeof property - 1, property), nullptr);
        if (atom) property_ = atom->atom;
        std::free(atom);
        if (output_ != XCB_NONE && property_ != XCB_NONE) thread_ = std::thread([this] { run(); });
    }
    ~OutputPropertyStream() {
        stop();
        xcb_disconnect(connection_);
    }
    OutputPropertyStream(const OutputPropertyStream&) = delete;
    OutputPropertyStream& operator=(const OutputPropertyStream&) = delete;

    bool started() const { return thread_.joinable(); }
    // How often the server has taken a new value, and whether it refused one.
    int sets() const { return sets_; }
    bool refused() const { return refused_; }

    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

  private:
    void run() {
        // A key's repeat as a desktop's backlight service sets it: uneven, never 400 ms apart.
        constexpr int kApartMs[] = {100, 250, 150, 300, 200};
        std::unique_lock lock(mutex_);
        for (std::int32_t value = 0; !stopping_; ++value) {
            const xcb_void_cookie_t set = xcb_randr_change_output_property_checked(
                connection_, output_, property_, XCB_ATOM_INTEGER, 32, XCB_PROP_MODE_REPLACE, 1,
                &value);
            if (xcb_generic_error_t* error = xcb_request_check(connection_, set)) {
                std::free(error);
                refused_ = true;
                break;
            }
            ++sets_;
            wake_.wait_for(lock, std::chrono::milliseconds(kApartMs[value % 5]),
                           [&] { return stopping_; });
        }
        xcb_randr_delete_output_property(connection_, output_, property_);
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    xcb_randr_output_t output_ = XCB_NONE;
    xcb_atom_t property_ = XCB_NONE;
    std::atomic<int> sets_{0};
    std::atomic<bool> refused_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

// The pixels of `frame` that none of `monitors` shows.
qint64 pastEvery(const QRect& frame, const std::vector<QRect>& monitors) {
    QRegion past(frame);
    for (const QRect& m : monitors)
        past -= m;
    qint64 pixels = 0;
    for (const QRect& r : past)
        pixels += qint64(r.width()) * r.height();
    return pixels;
}

// Qt's own windows in a program of their own (tests/screens/plain): what the window manager does
// with them is what a plain Qt window gets. `args` the program's (a count, "window").
class Plain {
  public:
    explicit Plain(const QStringList& args) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(qEnvironmentVariable("TAMSU_PLAIN_SAVE_AS"), args);
        static_cast<void>(QTest::qWaitFor(
            [&] {
                if (process_.canReadLine()) id_ = WId(process_.readLine().trimmed().toULongLong());
                return id_ != 0 || process_.state() == QProcess::NotRunning;
            },
            kWaitMs));
    }
    ~Plain() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(kWaitMs)) process_.kill();
        process_.waitForFinished(kWaitMs);
    }
    Plain(const Plain&) = delete;
    Plain& operator=(const Plain&) = delete;
    WId id() const { return id_; }

  private:
    QProcess process_;
    WId id_ = 0;
};

// Qt's Save As as the program opens it: Qt's own widgets, not the desktop's dialog.
std::unique_ptr<QFileDialog> programsSaveAs() {
    auto dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Save As"));
    dialog->setObjectName(QStringLiteral("SaveAs"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(
        {QStringLiteral("All Files (*.*)"), QStringLiteral("Data Files (*.dat)")});
    return dialog;
}

// The windows of a test, the program's and plain ones, each followed on the server.
class Desk {
  public:
    struct Window {
        std::string name;
        QPointer<QWidget> ours; // none for a plain one
        WId id = 0;
        std::vector<reach::Control> controls;
    };

    // Shows one of the program's tool windows, or a Save As the desk keeps, and takes its
    // controls as it first shows them.
    void open(QWidget* w) {
        step("opening " + nameOf(w));
        const bool dialog = qobject_cast<QFileDialog*>(w) != nullptr;
        if (dialog)
            w->show();
        else
            WindowRegistry::show(w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitMs)) << nameOf(w) << " did not show";
        const rest::Outcome rested =
            server::waitForRest({QPointer<QWidget>(w)}, 300, kWaitMs, [] { QTest::qWait(25); });
        ASSERT_TRUE(rested) << nameOf(w) << " did not come to rest: " << rested.seen;
        const QSize form = dialog ? w->size() : formSize(w);
        windows_.push_back({nameOf(w), w, w->winId(), reach::controlsOf(w, form)});
    }
    void openSaveAs() {
        dialogs_.push_back(programsSaveAs());
        open(dialogs_.back().get());
    }
    // A plain window, or a plain Save As, beside the program's.
    void openPlainWindow() { openPlain({QStringLiteral("1"), QStringLiteral("window")}, "window"); }
    void openPlainSaveAs() { openPlain({QStringLiteral("1")}, "Save As"); }

    const std::vector<Window>& windows() const { return windows_; }
    const Window& operator[](std::size_t i) const { return windows_[i]; }

    QRect frame(const Window& w) const {
        const std::optional<server::Placement> at = server::placement(w.id);
        return at ? at->frame : QRect();
    }
    std::vector<QRect> frames() const {
        std::vector<QRect> out;
        for (const Window& w : windows_)
            out.push_back(frame(w));
        return out;
    }

    // Puts window `i`'s frame at `topLeft` (the server's pixels) as its user drags it there,
    // inside `monitor` where it fits: a request to the window manager, which takes the place
    // asked as the client's at static gravity and as the frame's at any other (ICCCM's window
    // gravity, north west where the hints set none), as Qt tells it in the window's hints.
    void put(std::size_t i, QPoint topLeft, const QRect& monitor) {
        const WId id = windows_[i].id;
        const std::optional<server::Placement> at = server::placement(id);
        ASSERT_TRUE(at) << windows_[i].name << " is not on the server";
        QRect frame(topLeft, at->frame.size());
        frame.moveLeft(
            qMax(monitor.left(), qMin(frame.left(), monitor.right() + 1 - frame.width())));
        frame.moveTop(
            qMax(monitor.top(), qMin(frame.top(), monitor.bottom() + 1 - frame.height())));
        step("putting " + windows_[i].name + "'s frame at " + rectText(frame) + " as its user");
        const std::optional<server::SizeHints> hints = server::normalHints(id);
        const bool byClient = hints && hints->gravity == XCB_GRAVITY_STATIC;
        const QPoint asked = byClient ? frame.topLeft() + at->client.topLeft() - at->frame.topLeft()
                                      : frame.topLeft();
        ASSERT_TRUE(server::configure(id, QRect(asked, at->client.size())));
    }

    // Waits until every window has stood still on the server for `stillMs`, each of the
    // program's heard and settled all along.
    void rest(const std::string& when, int stillMs = kStillMs) const {
        std::vector<WId> ids;
        for (const Window& w : windows_)
            ids.push_back(w.id);
        const rest::Outcome rested = server::waitForRest(
            ids, stillMs, kWaitMs, [](const QWidget*) { return true; }, [] { QTest::qWait(25); });
        EXPECT_TRUE(rested) << "the windows did not come to rest " << when << ": " << rested.seen;
    }

    // Waits until every window has stood still on the server for `stillMs`, the server alone
    // looked at: while the server has no monitor, the program may keep a change to judge until
    // one comes back.
    void still(const std::string& when, int stillMs = kStillMs) const {
        std::vector<WId> ids;
        for (const Window& w : windows_)
            ids.push_back(w.id);
        const rest::Outcome rested = server::waitForRest(
            ids, stillMs, kWaitMs, [](const QWidget*) { return false; }, [] { QTest::qWait(25); });
        EXPECT_TRUE(rested) << "the windows did not stand still " << when << ": " << rested.seen;
    }

    // Tells where each plain window went from `before`: what a plain Qt window gets.
    void tellPlain(const std::vector<QRect>& before, const std::vector<QRect>& monitors,
                   const std::string& when) const {
        for (std::size_t i = 0; i < windows_.size(); ++i) {
            if (windows_[i].ours) continue;
            const QRect now = frame(windows_[i]);
            step(windows_[i].name + " " + when + ": its frame at " + rectText(now) + " (was " +
                 rectText(before[i]) + "), " + std::to_string(pastEvery(now, monitors)) +
                 " px past every monitor");
        }
    }

  private:
    void openPlain(const QStringList& args, const std::string& what) {
        plains_.push_back(std::make_unique<Plain>(args));
        ASSERT_NE(plains_.back()->id(), WId(0)) << "the plain " << what << " did not show";
        Window plain;
        plain.name = "plain " + what;
        plain.id = plains_.back()->id();
        windows_.push_back(plain);
    }

    std::vector<std::unique_ptr<QFileDialog>> dialogs_;
    std::vector<std::unique_ptr<Plain>> plains_;
    std::vector<Window> windows_;
};

// Each of the program's windows on `desk` lies whole in `area` (the server's pixels), every
// control in reach.
void expectWholeIn(const Desk& desk, const QRect& area, const std::string& when) {
    for (const Desk::Window& w : desk.windows()) {
        if (!w.ours) continue;
        const QRect frame = desk.frame(w);
        EXPECT_TRUE(area.contains(frame)) << w.name << " " << when << ": its frame at "
                                          << rectText(frame) << ", not inside " << rectText(area);
        for (const std::string& why : reach::outOfReach(w.ours, w.controls))
            ADD_FAILURE() << w.name << " " << when << " at " << sizeText(w.ours->size()) << ": "
                          << why;
    }
}

// Each of the program's windows on `desk` has its frame whole in `area` now, as the server has it.
void expectFramesWholeIn(const Desk& desk, const QRect& area, const std::string& when) {
    for (const Desk::Window& w : desk.windows()) {
        if (!w.ours) continue;
        const QRect frame = desk.frame(w);
        EXPECT_TRUE(area.contains(frame)) << w.name << " " << when << ": its frame at "
                                          << rectText(frame) << ", not inside " << rectText(area);
    }
}

// Each of the program's windows on `desk` has its frame of `before`, to the pixel.
void expectUnmoved(const Desk& desk, const std::vector<QRect>& before, const std::string& when) {
    for (std::size_t i = 0; i < desk.windows().size(); ++i) {
        if (!desk[i].ours) continue;
        EXPECT_EQ(rectText(desk.frame(desk[i])), rectText(before[i]))
            << desk[i].name << " moved " << when;
    }
}

// Reads the frames of the program's windows on `desk` all along, from its making to `expect`:
// a window that moves for a moment and comes back is seen too.
class Watched {
  public:
    explicit Watched(const Desk& desk) {
        for (const Desk::Window& w : desk.windows())
            if (w.ours) watched_.push_back({w.name, std::make_unique<server::FrameSampler>(w.id)});
    }
    // Every frame read of each window was its first.
    void expectStill(const std::string& when) {
        for (auto& [name, sampler] : watched_) {
            const std::vector<QRect> frames = sampler->stop();
            ASSERT_FALSE(frames.empty()) << name << " was never read";
            const auto moved = std::find_if(frames.begin(), frames.end(),
                                            [&](const QRect& f) { return f != frames.front(); });
            EXPECT_TRUE(moved == frames.end())
                << name << " " << when << ": its frame went from " << rectText(frames.front())
                << " to " << rectText(*moved) << ", at " << rectText(frames.back()) << " last";
        }
    }

  private:
    std::vector<std::pair<std::string, std::unique_ptr<server::FrameSampler>>> watched_;
};

class OutputPlug : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("TAMSU_TEST_SCREEN_CHANGES"))
            GTEST_SKIP() << "the screen's monitors do not change here";
        if (!output(kDocked).listed)
            GTEST_SKIP() << "the X server has no output " << kDocked.toStdString()
                         << " to plug a monitor into (Xorg's dummy driver has)";
    }
    Watchdog watchdog_{"OutputPlug"};
};

// The launcher, the pipe sizer and a Save As of the program's, beside a plain window and a plain
// Save As, put by their user on the dock's monitor; `before` their frames there.
void putOnTheDock(DockKept& dock, Desk& desk, std::vector<QRect>& before) {
    ASSERT_TRUE(dock.ready()) << "the first monitor does not show alone";
    ASSERT_TRUE(dock.plug()) << "the dock's monitor did not come";
    desk.open(WindowRegistry::get<frmTAMSU>());
    desk.open(WindowRegistry::get<frmPSizer>());
    desk.openSaveAs();
    desk.openPlainWindow();
    desk.openPlainSaveAs();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const QRect docked = dock.docked();
    // The launcher and the plain window, the Save As and the plain one, each at one place.
    const QPoint places[] = {{40, 20}, {200, 60}, {120, 100}, {40, 20}, {120, 100}};
    for (std::size_t i = 0; i < desk.windows().size(); ++i)
        desk.put(i, docked.topLeft() + places[i], docked);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    desk.rest("put on the dock's monitor");
    before = desk.frames();
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!desk[i].ours) continue;
        ASSERT_TRUE(docked.contains(before[i].center()))
            << desk[i].name << " is not on the dock's monitor: its frame at "
            << rectText(before[i]);
    }
}

// The same, then the dock's monitor unplugged.
void putOnTheDockThenUnplug(DockKept& dock, Desk& desk, std::vector<QRect>& before) {
    putOnTheDock(dock, desk, before);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(dock.unplug()) << "the dock's monitor did not go";
    desk.rest("once the dock's monitor went");
    desk.tellPlain(before, {dock.first()}, "once the dock's monitor went");
}

// Each comes whole onto the monitor left, inside the area the window manager leaves, every
// control in reach (the plain ones may be left past it).
TEST_F(OutputPlug, ToolWindowsOnAMonitorThatIsUnpluggedComeWholeOntoTheOneLeft) {
    DockKept dock;
    Desk desk;
    std::vector<QRect> before;
    putOnTheDockThenUnplug(dock, desk, before);
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<QRect> area = server::workArea();
    ASSERT_TRUE(area);
    expectWholeIn(desk, area->intersected(dock.first()), "once the dock's monitor went");
}

// The same monitor plugged back: the program's windows stay where the unplug brought them.
TEST_F(OutputPlug, ToolWindowsBroughtBackStayThereAsTheMonitorIsPluggedBack) {
    DockKept dock;
    Desk desk;
    std::vector<QRect> before;
    putOnTheDockThenUnplug(dock, desk, before);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<QRect> brought = desk.frames();
    ASSERT_TRUE(dock.plug()) << "the dock's monitor did not come back";
    desk.rest("once the dock's monitor came back");
    desk.tellPlain(brought, dock.both(), "once the dock's monitor came back");
    expectUnmoved(desk, brought, "as the dock's monitor came back");
}

// A Save As brought back from the unplugged monitor, then the monitor plugged back, and the
// dialog dragged by its user to a place of their own on the first: the monitor unplugged and
// plugged in again, it stays at its user's place all along.
TEST_F(OutputPlug, ASaveAsItsUserMovedAfterAnUnplugStaysWhereTheyPutIt) {
    DockKept dock;
    ASSERT_TRUE(dock.ready()) << "the first monitor does not show alone";
    // Opened on the first monitor alone, where the launcher stays.
    Desk desk;
    desk.open(WindowRegistry::get<frmTAMSU>());
    desk.openSaveAs();
    desk.openPlainSaveAs();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(dock.plug()) << "the dock's monitor did not come";
    for (std::size_t i = 1; i < 3; ++i)
        desk.put(i, dock.docked().topLeft() + QPoint(60, 40), dock.docked());
    ASSERT_FALSE(HasFatalFailure());
    desk.rest("put on the dock's monitor");
    ASSERT_TRUE(dock.unplug()) << "the dock's monitor did not go";
    desk.rest("once the dock's monitor went");
    ASSERT_TRUE(dock.plug()) << "the dock's monitor did not come back";
    desk.rest("once the dock's monitor came back");

    // Elsewhere than the unplug brought it: its top left a little in from the first monitor's.
    for (std::size_t i = 1; i < 3; ++i)
        desk.put(i, dock.first().topLeft() + QPoint(30, 50), dock.first());
    ASSERT_FALSE(HasFatalFailure());
    desk.rest("dragged by their user");
    const std::vector<QRect> users = desk.frames();
    ASSERT_TRUE(dock.first().contains(users[1]))
        << "Save As is not on the first monitor: its frame at " << rectText(users[1]);
    Watched watched(desk);
    ASSERT_TRUE(dock.unplug()) << "the dock's monitor did not go again";
    desk.rest("once the dock's monitor went again");
    desk.tellPlain(users, {dock.first()}, "once the dock's monitor went again");
    ASSERT_TRUE(dock.plug()) << "the dock's monitor did not come back again";
    desk.rest("once the dock's monitor came back again");
    desk.tellPlain(users, dock.both(), "once the dock's monitor came back again");
    watched.expectStill("as the dock's monitor went and came back");
    expectUnmoved(desk, users, "as the dock's monitor went and came back");
}

// The launcher, its frame's right edge on the first monitor's, and a Save As in the first
// monitor's bottom left corner, beside a plain window: neither moves by a pixel as the dock's
// monitor goes and comes back.
TEST_F(OutputPlug, AWindowWhollyOnTheMonitorThatStaysIsNeverMoved) {
    DockKept dock;
    ASSERT_TRUE(dock.ready()) << "the first monitor does not show alone";
    Desk desk;
    desk.open(WindowRegistry::get<frmTAMSU>());
    desk.openSaveAs();
    desk.openPlainWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(dock.plug()) << "the dock's monitor did not come";
    const QRect first = dock.first();
    desk.put(0, QPoint(first.right(), 40), first);
    desk.put(1, QPoint(first.left(), first.bottom()), first);
    desk.put(2, QPoint(first.right(), 200), first);
    ASSERT_FALSE(HasFatalFailure());
    desk.rest("put on the first monitor");
    const std::vector<QRect> put = desk.frames();
    for (std::size_t i = 0; i < put.size(); ++i) {
        if (!desk[i].ours) continue;
        ASSERT_TRUE(first.contains(put[i]))
            << desk[i].name << " is not on the first monitor: its frame at " << rectText(put[i]);
    }
    Watched watched(desk);
    ASSERT_TRUE(dock.unplug()) << "the dock's monitor did not go";
    desk.rest("once the dock's monitor went");
    desk.tellPlain(put, {first}, "once the dock's monitor went");
    ASSERT_TRUE(dock.plug()) << "the dock's monitor did not come back";
    desk.rest("once the dock's monitor came back");
    desk.tellPlain(put, dock.both(), "once the dock's monitor came back");
    watched.expectStill("as the dock's monitor went and came back");
    expectUnmoved(desk, put, "as the dock's monitor went and came back");
}

// A laptop docked with its lid closed, then undocked: for a while the server has no monitor at
// all (xrandr shrinks the root to its least), until its user opens the lid and the laptop's own
// monitor comes back at its size. The program's windows that stood on the dock's monitor come
// whole onto the laptop's, every control in reach. A layout of no monitor once stood as the one
// the laptop's monitor was judged against: nothing was past it by more than before, and every
// window stayed wholly past the screen (with no window manager, and the Save As under xfwm4).
TEST_F(OutputPlug, ToolWindowsOnTheDockComeWholeOntoTheLaptopsMonitorOpenedAfterAWhileWithNone) {
    DockKept dock;
    Desk desk;
    std::vector<QRect> before;
    putOnTheDock(dock, desk, before);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(dock.noMonitor()) << "the server still lists a monitor";
    desk.still("with no monitor");
    desk.tellPlain(before, {}, "with no monitor");
    ASSERT_TRUE(dock.unplug()) << "the laptop's monitor did not come back";
    desk.rest("once the laptop's monitor came back");
    desk.tellPlain(before, {dock.first()}, "once the laptop's monitor came back");
    const std::optional<QRect> area = server::workArea();
    ASSERT_TRUE(area);
    expectWholeIn(desk, area->intersected(dock.first()), "once the laptop's monitor came back");
}

// Whether the window manager holds `id` maximised either way.
bool maximisedEitherWay(WId id) {
    const QStringList held = server::states(id);
    return held.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) ||
           held.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// A Save As its user maximised on the dock's monitor, beside a plain one, and the monitor
// unplugged: the window manager maximises both on the monitor left. Restored there, the
// program's comes whole onto that monitor's work area, every control in reach. Held at the
// change, it was once left to its window manager for good, which restored it to its place on the
// monitor gone (openbox: at 1400,100, wholly past the 1280 pixels of the root).
TEST_F(OutputPlug, ASaveAsMaximisedOnAMonitorThatIsUnpluggedComesWholeOntoTheOneLeftAsRestored) {
    DockKept dock;
    ASSERT_TRUE(dock.ready()) << "the first monitor does not show alone";
    // The launcher, as the program always has it, on the first monitor alone.
    Desk desk;
    desk.open(WindowRegistry::get<frmTAMSU>());
    desk.openSaveAs();
    desk.openPlainSaveAs();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(dock.plug()) << "the dock's monitor did not come";
    const QRect docked = dock.docked();
    for (std::size_t i = 1; i < 3; ++i)
        desk.put(i, docked.topLeft() + QPoint(120, 100), docked);
    ASSERT_FALSE(HasFatalFailure());
    desk.rest("put on the dock's monitor");
    const std::vector<QRect> put = desk.frames();
    ASSERT_TRUE(docked.contains(put[1].center()))
        << "Save As is not on the dock's monitor: its frame at " << rectText(put[1]);

    for (std::size_t i = 1; i < 3; ++i)
        if (server::maximisable(desk[i].id) == false)
            GTEST_SKIP() << "the window manager does not maximise " << desk[i].name
                         << " (it allows "
                         << server::allowedActions(desk[i].id).join(' ').toStdString() << ")";
    for (std::size_t i = 1; i < 3; ++i) {
        step("maximising " + desk[i].name + " as its user");
        ASSERT_TRUE(server::setMaximised(desk[i].id, true));
    }
    for (std::size_t i = 1; i < 3; ++i)
        ASSERT_TRUE(QTest::qWaitFor([&] { return server::isMaximised(desk[i].id); }, kWaitMs))
            << desk[i].name
            << " was not maximised: " << server::states(desk[i].id).join(' ').toStdString();
    desk.rest("maximised on the dock's monitor");
    const std::vector<QRect> maximised = desk.frames();
    ASSERT_TRUE(docked.contains(maximised[1].center()))
        << "Save As is not maximised on the dock's monitor: its frame at "
        << rectText(maximised[1]);

    ASSERT_TRUE(dock.unplug()) << "the dock's monitor did not go";
    desk.rest("once the dock's monitor went");
    desk.tellPlain(maximised, {dock.first()}, "maximised once the dock's monitor went");
    ASSERT_TRUE(server::isMaximised(desk[1].id))
        << "the window manager did not keep Save As maximised as the dock's monitor went";

    for (std::size_t i = 1; i < 3; ++i) {
        step("restoring " + desk[i].name + " as its user");
        ASSERT_TRUE(server::setMaximised(desk[i].id, false));
    }
    for (std::size_t i = 1; i < 3; ++i)
        ASSERT_TRUE(QTest::qWaitFor([&] { return !maximisedEitherWay(desk[i].id); }, kWaitMs))
            << desk[i].name
            << " was not restored: " << server::states(desk[i].id).join(' ').toStdString();
    desk.rest("restored");
    desk.tellPlain(put, {dock.first()}, "restored");
    const std::optional<QRect> area = server::workArea();
    ASSERT_TRUE(area);
    expectWholeIn(desk, area->intersected(dock.first()), "restored on the monitor left");
}

// The launcher, the pipe sizer and a Save As on the dock's monitor, beside a plain window and a
// plain Save As, while a property of the laptop's own output is set every 100 to 300 ms (a
// brightness key held down) from before the dock's monitor is unplugged until well after: each of
// the program's comes whole onto the monitor left within three seconds of the unplug, the key
// still held, and stays whole once it is let go, every control in reach. Such a notify tells no
// change of a monitor; taken as one, it kept the unplug from ever standing still, and the windows
// stayed past the screen until the key was let go (5.2 s for a key held 5 s).
TEST_F(OutputPlug, ToolWindowsComeWholeOntoTheMonitorLeftWhileAnOutputPropertyKeepsChanging) {
    DockKept dock;
    Desk desk;
    std::vector<QRect> before;
    putOnTheDock(dock, desk, before);
    ASSERT_FALSE(HasFatalFailure());

    step("setting " + kFirst.toStdString() + "'s property again and again");
    QElapsedTimer held;
    held.start();
    OutputPropertyStream key(kFirst);
    ASSERT_TRUE(key.started()) << "the output " << kFirst.toStdString() << " was not found";
    ASSERT_TRUE(QTest::qWaitFor([&] { return key.sets() > 0 || key.refused(); }, kWaitMs));
    ASSERT_FALSE(key.refused()) << "the server refused the output's property";
    ASSERT_TRUE(dock.unplug()) << "the dock's monitor did not go";
    QElapsedTimer unplugged;
    unplugged.start();
    const std::optional<QRect> area = server::workArea();
    ASSERT_TRUE(area);
    const QRect room = area->intersected(dock.first());

    // The time itself is what is judged here: a change is judged within about two seconds of its
    // first notify however many follow, and the windows brought back by the third.
    constexpr int kJudgedWithinMs = 3000;
    QTest::qWait(int(qMax<qint64>(0, kJudgedWithinMs - unplugged.elapsed())));
    const int setsBySample = key.sets();
    step("three seconds after the unplug, the property set " + std::to_string(setsBySample) +
         " times");
    desk.tellPlain(before, {dock.first()}, "3 s after the dock's monitor went");
    expectFramesWholeIn(desk, room, "3 s after the dock's monitor went, the key still held");

    // The key held about eight seconds in all, and for a while past the sample.
    QTest::qWait(int(qMax<qint64>(1000, 8000 - held.elapsed())));
    EXPECT_GT(key.sets(), setsBySample) << "the property was set no more after the sample";
    EXPECT_FALSE(key.refused()) << "the server refused the output's property";
    key.stop();
    step("the key let go after " + std::to_string(held.elapsed()) + " ms, the property set " +
         std::to_string(key.sets()) + " times");
    desk.rest("once the key was let go");
    desk.tellPlain(before, {dock.first()}, "once the key was let go");
    expectWholeIn(desk, room, "once the key was let go");
}

} // namespace
