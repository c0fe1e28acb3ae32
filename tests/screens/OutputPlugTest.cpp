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
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>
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
    DockKept() : first_(output(QStringLiteral("DUMMY0")).shows) {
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
                     QStringLiteral("--right-of"), QStringLiteral("DUMMY0")}))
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

    bool unplug() {
        if (plugged_ || !output(kDocked).shows.isEmpty()) {
            if (!xrandr({QStringLiteral("--output"), kDocked, QStringLiteral("--off"),
                         QStringLiteral("--fb"), QString::fromStdString(sizeText(first_.size()))}))
                return false;
            plugged_ = false;
        }
        return QTest::qWaitFor(
            [&] {
                return !hasScreen(kDocked) && server::rootSize() == first_.size() &&
                       windowManagerHas(first_);
            },
            kWaitMs);
    }

  private:
    QRect first_;
    bool plugged_ = false;
    bool ready_ = false;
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
// Save As, put by their user on the dock's monitor; then the monitor unplugged.
void putOnTheDockThenUnplug(DockKept& dock, Desk& desk, std::vector<QRect>& before) {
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

} // namespace
