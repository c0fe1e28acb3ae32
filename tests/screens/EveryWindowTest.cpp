// Every kind of top-level window the program opens, on a real X server under a window manager:
// the splash, the launcher, each tool (opened by a click on its launcher button) and the tools
// opened from tools, the print previews, the help windows, the tabulation windows, and the real
// data file dialog and message box. Each must tell the window manager bounded limits
// (WM_NORMAL_HINTS, read from the server as a window manager reads them): a window manager that
// takes a window's own word for its largest size would otherwise give it one far past the
// screen, and the program hung painting such a window. Under fluxbox, which gives a window any
// size it is asked (its limits notwithstanding) and sizes it by its base size and resize steps
// when it maximises or restores it, the requests of a user's hand and of a window manager must
// leave every window no larger than the desktop, with the program answering throughout. And
// whatever size a window is given from outside (under fluxbox, or by the X server itself with
// no window manager), every control stays in reach: the window gets its form's size back, or
// shows its form scrolled.
// Run by tests/screens/run-on-screen.
#include "Reach.h"
#include "ServerHints.h"
#include "ServerPixels.h"
#include "Watchdog.h"
#include "framework/HelpWindow.h"
#include "framework/Platform.h"
#include "framework/ScreenFit.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/MouseClicks.h"
#include "support/RealPlatform.h"
#include "support/WindowText.h"
#include "tools/common/HelpPages.h"
#include "tools/fuelgas/frmGasGrid.h"
#include "tools/heaters/HeatResult.h"
#include "tools/heaters/KitResult.h"
#include "tools/heaters/frmHunters.h"
#include "tools/hotwater/frmcircuit.h"
#include "tools/medgas/GasFlowChart.h"
#include "tools/medgas/frmMedGrid.h"
#include "tools/pumps_fire/BoostResut.h"
#include "tools/pumps_fire/BoostResutB.h"
#include "tools/pumps_fire/FireResult.h"
#include "tools/pumps_fire/frmInRack.h"
#include "tools/pumps_fire/frmStandpipe.h"
#include "tools/sanitary/LiftResult.h"
#include "tools/sanitary/SumpResult.h"
#include "tools/sanitary/frmGreasetrap.h"
#include "tools/sanitary/frmSanGrid.h"
#include "tools/storm/FrmScupper.h"
#include "tools/storm/frmSITGrid.h"
#include "tools/storm/frmStmGrid.h"
#include "tools/water/frmPSizer.h"
#include "tools/water/frmWtrGrid.h"
#include "wayin/frmSplash.h"
#include "wayin/frmTAMSU.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A busy machine may take seconds to map and frame a window: a print preview drawn at 250 % in
// the sanitizer build, with the machine's cores held six times over, was not up after 20 s.
// Every wait here is for what must come, and waits this long before it fails.
constexpr int kWaitMs = 60000;
// A window has come to rest once the server has had it at one place and size this long, the
// program settled on it all along (`server::heardAndSettled`): a window manager's own later touches
// (a frame drawn anew, a place put right) come within it.
constexpr int kRestMs = 700;
// Some forty windows sized at once under fluxbox come to rest within seconds; on a loaded
// two-core machine well over ten (a window manager and the program answering forty windows in
// turn). A window that never rests goes on for good: the bound lies far past any busy machine.
constexpr int kRestWithinMs = 90000;
// The program answers a user whatever it is given, never hung: a window drawn at a size past the
// desktop held the program for minutes. Some thirty windows sized at once, each drawing its
// pictures anew, hold it for seconds in the sanitizer build on a two-core machine whose cores
// other work takes (over four seconds seen): that is no hang, and the bound lies far above it,
// and far below the minutes of a hang and the watchdog's two.
constexpr qint64 kAnswerMs = 30000;

bool underFluxbox() {
    return qgetenv("TAMSU_TEST_WM") == "fluxbox";
}

// How long the program leaves a user waiting: every wait of the test is timed, and overruns by
// as long as the event loop was held (painting, laying out); at each rest a timer of no delay
// is timed from its start to its run.
class Answering {
  public:
    void wait(int ms) {
        QElapsedTimer t;
        t.start();
        QTest::qWait(ms);
        note(t.elapsed() - ms, "a wait of " + std::to_string(ms) + " ms");
    }
    void zeroTimer() {
        QElapsedTimer t;
        t.start();
        qint64 ran = -1;
        QTimer::singleShot(0, [&ran, &t] { ran = t.elapsed(); });
        if (!QTest::qWaitFor([&] { return ran >= 0; }, kWaitMs)) ran = t.elapsed();
        note(ran, "a timer of no delay");
    }
    qint64 worstMs() const { return worst_; }
    const std::string& worstWhat() const { return worstWhat_; }

  private:
    void note(qint64 late, const std::string& what) {
        if (late > worst_) {
            worst_ = late;
            worstWhat_ = what;
        }
    }
    qint64 worst_ = 0;
    std::string worstWhat_;
};

// The largest a window may be, in the server's pixels: the largest desktop the server can have
// (RandR's largest screen; on Xvfb the screen it has) and a scroll bar's breadth each way. The
// program counts in logical pixels: that desktop over the scale, rounded as Qt rounds a screen's
// size, so at most ceil(largest / scale); a bar is PM_ScrollBarExtent logical pixels. Qt hands the
// window manager a logical limit times the scale, rounded: never more than ceil((ceil(largest /
// scale) + bar) * scale). At a whole scale that is exactly the largest root and the bar's breadth
// times the scale.
int scrollBarBreadth() {
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

qreal scale() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// A hair below the next whole number still counts as that number: 1920 / 2.5 is 768.
int up(qreal v) {
    return int(std::ceil(v - 1e-6));
}

QSize largestInServerPixels() {
    const QSize root = server::largestRootSize();
    const qreal s = scale();
    const int bar = scrollBarBreadth();
    auto side = [&](int r) { return up((up(r / s) + bar) * s); };
    return {side(root.width()), side(root.height())};
}

// The same in the program's own terms.
QSize largestInLogicalPixels() {
    const QSize root = server::largestRootSize();
    const int bar = scrollBarBreadth();
    return QSize(up(root.width() / scale()), up(root.height() / scale())) + QSize(bar, bar);
}

// Windows whose limits were read in this run, and how many fell short: reported at its end.
struct LimitCount {
    int windows = 0;
    int failing = 0;
} limitCount;

class ReportLimits : public ::testing::Environment {
  public:
    void TearDown() override {
        if (limitCount.windows == 0) return;
        std::printf("windows whose limits were read: %d, with limits not bounded: %d\n",
                    limitCount.windows, limitCount.failing);
    }
};
[[maybe_unused]] ::testing::Environment* const kReportLimits =
    ::testing::AddGlobalTestEnvironment(new ReportLimits);

// What is wrong with the limits the window gives the window manager, in the server's pixels as
// the server holds them, and with Qt's own account of them; empty where nothing is.
QStringList limitProblems(QWidget* window) {
    QStringList out;
    const std::optional<server::SizeHints> hints = server::normalHints(window->winId());
    const QSize most = largestInServerPixels();
    auto text = [](QSize s) { return QString::fromStdString(sizeText(s)); };
    if (!hints) {
        out << QStringLiteral("no WM_NORMAL_HINTS on the server");
    } else {
        if (!hints->minimum)
            out << QStringLiteral("no minimum");
        else if (hints->minimum->width() <= 0 || hints->minimum->height() <= 0)
            out << QStringLiteral("minimum %1").arg(text(*hints->minimum));
        if (!hints->maximum)
            out << QStringLiteral("no maximum");
        else if (hints->maximum->width() > most.width() || hints->maximum->height() > most.height())
            out << QStringLiteral("maximum %1 past %2 (the largest desktop and a scroll bar)")
                       .arg(text(*hints->maximum), text(most));
        if (hints->minimum && hints->maximum &&
            (hints->minimum->width() > hints->maximum->width() ||
             hints->minimum->height() > hints->maximum->height()))
            out << QStringLiteral("minimum above maximum");
        if (hints->base && (hints->base->width() < 0 || hints->base->height() < 0))
            out << QStringLiteral("base size %1").arg(text(*hints->base));
        if (hints->increment && (hints->increment->width() < 0 || hints->increment->height() < 0))
            out << QStringLiteral("resize step %1").arg(text(*hints->increment));
        for (const auto& [name, value] : hints->fields)
            if (value >= 32768)
                out << QStringLiteral("%1 %2").arg(QString::fromStdString(name)).arg(value);
    }
    const QSize least = window->minimumSize();
    if (least.width() <= 0 || least.height() <= 0)
        out << QStringLiteral("Qt's minimumSize %1").arg(text(least));
    const QSize largest = window->maximumSize();
    if (largest.width() >= QWIDGETSIZE_MAX || largest.height() >= QWIDGETSIZE_MAX)
        out << QStringLiteral("Qt's maximumSize %1 (none)").arg(text(largest));
    else if (largest.width() > largestInLogicalPixels().width() ||
             largest.height() > largestInLogicalPixels().height())
        out << QStringLiteral("Qt's maximumSize %1 past %2")
                   .arg(text(largest), text(largestInLogicalPixels()));
    return out;
}

// Every window's limits are bounded; each window's are printed, in the server's pixels.
void expectBoundedLimits(const std::vector<QPointer<QWidget>>& windows) {
    for (QWidget* window : windows) {
        if (!window) continue;
        const QStringList problems = limitProblems(window);
        const std::optional<server::SizeHints> hints = server::normalHints(window->winId());
        std::printf("  %-16s %s%s\n", nameOf(window).c_str(),
                    hints ? server::describe(*hints).c_str() : "no hints",
                    problems.isEmpty() ? "" : "  << not bounded");
        ++limitCount.windows;
        if (!problems.isEmpty()) ++limitCount.failing;
        EXPECT_TRUE(problems.isEmpty())
            << nameOf(window) << ": " << problems.join(QStringLiteral(", ")).toStdString();
    }
}

// Waits until every window is at rest: the server has had it at one place and size for kRestMs,
// the program has taken that in, and its fit has nothing on its way (`server::waitForRest`).
rest::Outcome waitForRest(const std::vector<QPointer<QWidget>>& windows, Answering& answering) {
    return server::waitForRest(windows, kRestMs, kRestWithinMs, [&] { answering.wait(100); });
}

// Waits for the window to show, mapped by the window manager (and framed, where it frames it).
void waitShown(QWidget* window) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kWaitMs)) << nameOf(window) << " did not show";
    if (qgetenv("TAMSU_TEST_WM") != "none" && !(window->windowFlags() & Qt::FramelessWindowHint)) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window->windowHandle()->frameMargins().top() > 0; }, kWaitMs))
            << nameOf(window) << " was not framed";
    }
}

// The requests a window manager or a user's hand sends a window: sizes through the window
// manager as a tiling tool or a script sends them (xdotool windowsize), the tiniest and ones
// past any screen (70000 is 4464 once the protocol's 16 bits have it), and maximise and
// restore as a desktop's controls ask them (wmctrl), after a size and before one.
struct Request {
    const char* what;
    std::function<bool(WId)> send;
    // A size so large that painting it would take more memory than a machine has (60000
    // pixels square: 14 GB): fluxbox gives it to any window, whatever its limits, and a window
    // whose limits already fail would only end the run. Sent to the windows whose limits hold,
    // and last but for maximising, so a run that fails there has tried the others first.
    bool past16Bits = false;
};

bool sizeTo(WId id, int w, int h) {
    return server::xdotool({QStringLiteral("windowsize"), QString::number(id), QString::number(w),
                            QString::number(h)});
}

const Request kRequests[] = {
    {"windowsize 1 1", [](WId id) { return sizeTo(id, 1, 1); }},
    {"windowsize 70000 70000", [](WId id) { return sizeTo(id, 70000, 70000); }},
    {"maximise", [](WId id) { return server::setMaximised(id, true); }},
    {"restore", [](WId id) { return server::setMaximised(id, false); }},
    {"windowsize 60000 60000", [](WId id) { return sizeTo(id, 60000, 60000); }, true},
    {"maximise again", [](WId id) { return server::setMaximised(id, true); }},
    {"windowsize 60000 60000 while maximised", [](WId id) { return sizeTo(id, 60000, 60000); },
     true},
    {"restore again", [](WId id) { return server::setMaximised(id, false); }},
};

// Under fluxbox, every window is sent each request in turn, all of them at once, and left to
// come to rest: then each is no larger than the desktop and a scroll bar's breadth (its frame
// no larger than that and its own decorations), and the program never hung meanwhile (kAnswerMs);
// after them all, its limits are still bounded.
void expectBoundedUnderRequests(const std::vector<QPointer<QWidget>>& windows,
                                const std::string& kind) {
    if (!underFluxbox()) return;
    std::vector<WId> ids;
    for (QWidget* w : windows)
        if (w) ids.push_back(w->winId());
    QSet<QWidget*> boundedAtFirst;
    for (QWidget* w : windows)
        if (w && limitProblems(w).isEmpty()) boundedAtFirst.insert(w);
    server::LargestSeen seen(ids);
    const QSize most = largestInServerPixels();
    for (const Request& request : kRequests) {
        SCOPED_TRACE(request.what);
        Watchdog::at(std::string(request.what) + " to the " + kind);
        QElapsedTimer took;
        took.start();
        Answering answering;
        int sent = 0;
        for (QWidget* w : windows) {
            if (!w || (request.past16Bits && !limitProblems(w).isEmpty())) continue;
            if (request.past16Bits) {
                const std::optional<server::SizeHints> hints = server::normalHints(w->winId());
                std::printf("  %s to %s, whose limits hold now: %s\n", request.what,
                            nameOf(w).c_str(), hints ? server::describe(*hints).c_str() : "");
                std::fflush(stdout);
            }
            EXPECT_TRUE(request.send(w->winId())) << request.what << " could not be sent";
            ++sent;
            // The program answers each window's request before the next is sent, as it would
            // one user's: the longest it then holds its events is that of one window.
            answering.wait(20);
        }
        const rest::Outcome rested = waitForRest(windows, answering);
        answering.zeroTimer();
        std::printf("  %-40s to %2d: at rest in %5lld ms, longest without an answer %lld ms\n",
                    request.what, sent, static_cast<long long>(took.elapsed()),
                    static_cast<long long>(answering.worstMs()));
        std::fflush(stdout);
        EXPECT_TRUE(rested) << "the " << kind << " did not come to rest after " << request.what
                            << ": " << rested.seen;
        EXPECT_LE(answering.worstMs(), kAnswerMs)
            << "the program answered nothing for " << answering.worstMs() << " ms ("
            << answering.worstWhat() << ") after " << request.what << " to the " << kind;
        QStringList tooLarge;
        for (QWidget* w : windows) {
            if (!w) continue;
            const std::optional<server::Placement> at = server::placement(w->winId());
            EXPECT_TRUE(at) << nameOf(w) << " is gone from the server";
            if (!at) continue;
            const QSize client = at->client.size();
            if (client.width() > most.width() || client.height() > most.height())
                tooLarge << QString::fromStdString(nameOf(w) + " " + sizeText(client) + " (frame " +
                                                   sizeText(at->frame.size()) + ")");
        }
        EXPECT_TRUE(tooLarge.isEmpty())
            << "left past the desktop and a scroll bar, " << sizeText(most) << ", after "
            << request.what << ": " << tooLarge.join(QStringLiteral(", ")).toStdString();
    }
    seen.stop();
    // The largest frame each window had for any moment: fluxbox gives the size asked before
    // the program can answer, so this is the window manager's doing, shown for the record.
    QSize largestFrame;
    std::string largestOf;
    for (QWidget* w : windows)
        if (w) {
            const QSize f = seen.largest()[w->winId()].frame;
            if (f.width() * qint64(f.height()) >
                largestFrame.width() * qint64(largestFrame.height())) {
                largestFrame = f;
                largestOf = nameOf(w);
            }
        }
    std::printf("  largest frame for a moment: %s (%s)\n", sizeText(largestFrame).c_str(),
                largestOf.c_str());
    // The limits after it all: a window the requests made resizable tells them too.
    for (QWidget* w : windows)
        if (w && boundedAtFirst.contains(w)) {
            const QStringList problems = limitProblems(w);
            EXPECT_TRUE(problems.isEmpty())
                << nameOf(w)
                << " after the requests: " << problems.join(QStringLiteral(", ")).toStdString();
        }
}

// Both checks, of windows all shown together, once they have come to rest.
void expectBounded(const std::vector<QPointer<QWidget>>& windows, const std::string& kind) {
    Watchdog::at("the " + kind + " coming to rest");
    Answering answering;
    const rest::Outcome rested = waitForRest(windows, answering);
    EXPECT_TRUE(rested) << "the " << kind << " did not come to rest: " << rested.seen;
    Watchdog::at("the limits of the " + kind);
    std::printf("%s (screen %s at %s, the largest allowed %s)\n", kind.c_str(),
                sizeText(server::rootSize()).c_str(), qgetenv("QT_SCALE_FACTOR").constData(),
                sizeText(largestInServerPixels()).c_str());
    expectBoundedLimits(windows);
    expectBoundedUnderRequests(windows, kind);
}

// Clicks `control` of `window` with the mouse, brought into view first where the form scrolls.
void clickControl(QWidget* window, QWidget* control) {
    if (QScrollArea* scroll = formScrollArea(window)) {
        const QPoint middle = control->mapTo(scroll->widget(), control->rect().center());
        scroll->ensureVisible(middle.x(), middle.y(), qMin(control->width() / 2, 50),
                              qMin(control->height() / 2, 50));
        QApplication::processEvents();
    }
    const QPoint pos = control->mapTo(window, control->rect().center());
    QWidget* under = mouse::controlAt(window, pos);
    ASSERT_TRUE(under == control || control->isAncestorOf(under))
        << nameOf(control) << " of " << nameOf(window) << " cannot be reached by the mouse";
    mouse::clickAt(window, pos);
}

QSet<QWidget*> visibleWindows() {
    QSet<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) out.insert(w);
    return out;
}

// Shows a window as the program does (through the registry, where it is fitted to the screen)
// and waits for it to show.
QPointer<QWidget> shown(QWidget* window) {
    WindowRegistry::show(window);
    waitShown(window);
    return window;
}

// The launcher's tool buttons in its tab order.
std::vector<QPushButton*> toolButtons(QWidget* launcher) {
    std::vector<QPushButton*> out;
    for (QWidget* w = launcher->nextInFocusChain(); w && w != launcher; w = w->nextInFocusChain())
        if (auto* b = qobject_cast<QPushButton*>(w); b && b->isEnabled()) out.push_back(b);
    return out;
}

// The splash, shown and held up: its own timer, which starts once it is on the screen, would
// open the launcher in the middle of the checks. Its ticks go nowhere.
QPointer<QWidget> heldSplash() {
    auto* splash = WindowRegistry::get<frmSplash>();
    if (auto* timer = splash->findChild<QTimer*>(QStringLiteral("Timer1")))
        timer->blockSignals(true);
    return shown(splash);
}

// Each test is watched for a hang of the program; its windows go with it (every window is
// destroyed between tests), so the next starts from nothing.
class EveryWindow : public ::testing::Test {
  protected:
    Watchdog watchdog_{"EveryWindow"};
};

// The splash the program opens on, and the launcher it opens in its turn when clicked.
TEST_F(EveryWindow, TheSplashAndTheLauncher) {
    QWidget* splash = heldSplash();
    expectBounded({splash}, "splash");
    if (::testing::Test::HasFatalFailure()) return;
    // Only the splash's own surface answers a click, not its picture or its labels.
    auto* surface = splash->findChild<QWidget*>(QStringLiteral("Frame1"));
    ASSERT_NE(surface, nullptr);
    std::optional<QPoint> bare;
    for (int y = splash->height() - 3; y > 0 && !bare; y -= 5)
        for (int x = 3; x < splash->width() && !bare; x += 5)
            if (splash->childAt(QPoint(x, y)) == surface) bare = QPoint(x, y);
    ASSERT_TRUE(bare) << "no bare point on the splash";
    mouse::clickAt(splash, *bare);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return WindowRegistry::find<frmTAMSU>() != nullptr; }, kWaitMs))
        << "a click on the splash opened no launcher";
    QWidget* launcher = WindowRegistry::find<frmTAMSU>();
    waitShown(launcher);
    expectBounded({launcher}, "launcher");
}

// Every tool, each opened by a click on its launcher button over the ones before it; then the
// tools that other tools open.
void openEveryTool(std::vector<QPointer<QWidget>>& windows) {
    QWidget* launcher = shown(WindowRegistry::get<frmTAMSU>());
    if (::testing::Test::HasFatalFailure()) return;
    const std::vector<QPushButton*> buttons = toolButtons(launcher);
    ASSERT_GE(buttons.size(), 25u);
    for (QPushButton* button : buttons) {
        SCOPED_TRACE("launcher button " + nameOf(button));
        Watchdog::at("opening a tool with launcher button " + nameOf(button));
        const QSet<QWidget*> before = visibleWindows();
        clickControl(launcher, button);
        if (::testing::Test::HasFatalFailure()) return;
        std::vector<QWidget*> opened;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                opened.clear();
                for (QWidget* w : visibleWindows())
                    if (!before.contains(w)) opened.push_back(w);
                return !opened.empty();
            },
            kWaitMs))
            << "no window opened";
        for (QWidget* w : opened) {
            waitShown(w);
            windows.push_back(w);
        }
    }
    Watchdog::at("opening the tools other tools open");
    for (QWidget* w : std::initializer_list<QWidget*>{
             WindowRegistry::get<frmcircuit>(), WindowRegistry::get<frmGreasetrap>(),
             WindowRegistry::get<FrmScupper>(), WindowRegistry::get<frmHunters>(),
             WindowRegistry::get<frmInRack>(), WindowRegistry::get<frmStandpipe>(),
             WindowRegistry::get<OXYGASFLOW>(), WindowRegistry::get<AirGasFlow>(),
             WindowRegistry::get<VacGasFlow>(), WindowRegistry::get<NitroxGasFlow>(),
             WindowRegistry::get<NitrogenGasFlow>(), WindowRegistry::get<CarbonGasFlow>(),
             WindowRegistry::get<WAGDGasFlow>()})
        windows.push_back(shown(w));
}

TEST_F(EveryWindow, EveryTool) {
    std::vector<QPointer<QWidget>> windows;
    openEveryTool(windows);
    if (::testing::Test::HasFatalFailure()) return;
    expectBounded(windows, "tools");
}

// Every print preview, as its tool's "Print Preview" shows it once filled.
std::vector<QPointer<QWidget>> openEveryPrintPreview() {
    Watchdog::at("opening the print previews");
    return {shown(WindowRegistry::get<FireResult>()),  shown(WindowRegistry::get<BoostResut>()),
            shown(WindowRegistry::get<BoostResutB>()), shown(WindowRegistry::get<SumpResult>()),
            shown(WindowRegistry::get<LiftResult>()),  shown(WindowRegistry::get<HeatResult>()),
            shown(WindowRegistry::get<KitResult>())};
}

TEST_F(EveryWindow, EveryPrintPreview) {
    expectBounded(openEveryPrintPreview(), "print previews");
}

// Every help page, as its tool's "Help" (or a page's "Continue") shows it.
void openEveryHelpWindow(std::vector<QPointer<QWidget>>& windows) {
    for (const HelpPage* page : help::allPages()) {
        Watchdog::at(std::string("opening help page ") + page->name);
        showHelp(*page);
        QWidget* window = WindowRegistry::find(QString::fromLatin1(page->name));
        ASSERT_NE(window, nullptr) << page->name;
        waitShown(window);
        windows.push_back(window);
    }
}

TEST_F(EveryWindow, EveryHelpWindow) {
    std::vector<QPointer<QWidget>> windows;
    openEveryHelpWindow(windows);
    if (::testing::Test::HasFatalFailure()) return;
    expectBounded(windows, "help windows");
}

// Every tabulation window, as its sizer shows it.
std::vector<QPointer<QWidget>> openEveryTabulationWindow() {
    Watchdog::at("opening the tabulation windows");
    return {shown(WindowRegistry::get<frmWtrGrid>()), shown(WindowRegistry::get<frmMedGrid>()),
            shown(WindowRegistry::get<frmGasGrid>()), shown(WindowRegistry::get<frmSanGrid>()),
            shown(WindowRegistry::get<frmStmGrid>()), shown(WindowRegistry::get<frmSITGrid>())};
}

TEST_F(EveryWindow, EveryTabulationWindow) {
    expectBounded(openEveryTabulationWindow(), "tabulation windows");
}

// The data file dialog and the message box a user meets opening a file: the pipe sizer's
// "Open" (clicked with the mouse) shows the dialog; cancelled, it says so in a message box.
// Each is handed to `check` while it is up, in its own modal loop, then closed as a user closes
// it. The classes of the dialogs met, in order.
QStringList withTheDataFileDialogAndAMessageBox(const std::function<void(QDialog*)>& check) {
    const RealPlatform platform;
    QStringList met;
    QWidget* sizer = shown(WindowRegistry::get<frmPSizer>());
    if (::testing::Test::HasFatalFailure()) return met;
    // Guarded: a dialog gone may leave its address to the next.
    std::vector<QPointer<QDialog>> checked;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        // Closed as a user closes it: cancelled. One that is still up is closed again,
        // never checked twice.
        if (std::find(checked.begin(), checked.end(), dialog) == checked.end()) {
            watch.stop();
            checked.emplace_back(dialog);
            met << QString::fromLatin1(dialog->metaObject()->className());
            Watchdog::at(std::string("checking the ") + dialog->metaObject()->className());
            waitShown(dialog);
            check(dialog);
            watch.start();
        }
        dialog->done(QDialog::Rejected);
    });
    watch.start();
    Watchdog::at("clicking the pipe sizer's Open");
    clickControl(sizer, sizer->findChild<QWidget*>(QStringLiteral("Open")));
    watch.stop();
    return met;
}

TEST_F(EveryWindow, TheDataFileDialogAndAMessageBox) {
    const QStringList met = withTheDataFileDialogAndAMessageBox(
        [](QDialog* dialog) { expectBounded({dialog}, dialog->metaObject()->className()); });
    EXPECT_EQ(met, QStringList({QStringLiteral("QFileDialog"), QStringLiteral("QMessageBox")}));
}

// A size given from outside the program, in logical pixels: the least a window of the program
// may have, and half its form.
struct SizeFromOutside {
    const char* what;
    QSize (*of)(QSize form);
};

const SizeFromOutside kSizesFromOutside[] = {
    {"160x120", [](QSize) { return QSize(160, 120); }},
    {"half its form", [](QSize form) { return form / 2; }},
};

// A window whose controls are followed through the sizes: its form and controls as it showed
// them at rest as opened (a Qt dialog given a smaller size squeezes its controls into it).
struct Followed {
    QPointer<QWidget> window;
    std::string name;
    QSize form;
    std::vector<reach::Control> controls;
};

// Counts the sizes the window system gives a window: its QWindow's resize events, each a
// report of the server's.
class SizesGiven : public QObject {
  public:
    explicit SizesGiven(QWidget* window) : handle_(window->windowHandle()) {
        handle_->installEventFilter(this);
    }
    ~SizesGiven() override {
        if (handle_) handle_->removeEventFilter(this);
    }
    SizesGiven(const SizesGiven&) = delete;
    SizesGiven& operator=(const SizesGiven&) = delete;
    int count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == handle_ && event->type() == QEvent::Resize) ++count_;
        return false;
    }

  private:
    QPointer<QWindow> handle_;
    int count_ = 0;
};

QSize clientOnServer(QWidget* window) {
    const std::optional<server::Placement> at = server::placement(window->winId());
    return at ? at->client.size() : QSize();
}

// What came of the windows in this run, for its end: how many were sized, how many came back
// to their form, scrolled, or were left with a control out of reach.
struct ReachCount {
    int sized = 0;
    int back = 0;
    int scrolled = 0;
    QStringList failing;
};

// Each of `windows`, at rest as opened, is given each size from outside in turn, all of them at
// once, as a window manager or a script gives it (xdotool windowsize, in the server's pixels at
// the scale), and left to come to rest. Then its client on the server is its form's exact size,
// or its form scrolls; its widget is the size the server has; and every control of its form
// can be scrolled into view and lies there under the pointer. Each window's outcome is printed.
void expectEveryControlInReach(const std::vector<QPointer<QWidget>>& windows,
                               const std::string& kind, ReachCount& count) {
    Watchdog::at("the " + kind + " coming to rest as opened");
    Answering answering;
    const rest::Outcome rested = waitForRest(windows, answering);
    EXPECT_TRUE(rested) << "the " << kind << " did not come to rest: " << rested.seen;
    std::vector<Followed> followed;
    for (QWidget* w : windows)
        if (w) followed.push_back({w, nameOf(w), formSize(w), reach::controlsOf(w, formSize(w))});
    const qreal ratio = scale();
    const int slack = ratio == std::floor(ratio) ? 0 : 1;
    for (const SizeFromOutside& size : kSizesFromOutside) {
        SCOPED_TRACE(std::string("given ") + size.what);
        Watchdog::at("giving the " + kind + " " + size.what);
        std::printf("%s given %s from outside (screen %s at %s):\n", kind.c_str(), size.what,
                    sizeText(server::rootSize()).c_str(), qgetenv("QT_SCALE_FACTOR").constData());
        std::vector<std::unique_ptr<SizesGiven>> given;
        std::vector<QSize> asked;
        for (const Followed& f : followed) {
            // As Qt rounds a logical size at the scale.
            asked.push_back(size.of(f.form) * ratio);
            given.push_back(f.window ? std::make_unique<SizesGiven>(f.window) : nullptr);
            if (f.window) {
                EXPECT_TRUE(sizeTo(f.window->winId(), asked.back().width(), asked.back().height()))
                    << "xdotool could not size " << f.name;
            }
            answering.wait(20);
        }
        // A window already at the size asked is given none.
        auto unanswered = [&] {
            QStringList out;
            for (size_t i = 0; i < followed.size(); ++i)
                if (QWidget* w = followed[i].window;
                    w && given[i]->count() == 0 && clientOnServer(w) != asked[i])
                    out << QString::fromStdString(followed[i].name);
            return out;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return unanswered().isEmpty(); }, kWaitMs))
            << "the window system gave no size to " << unanswered().join(", ").toStdString();
        const rest::Outcome rested = waitForRest(windows, answering);
        EXPECT_TRUE(rested) << "the " << kind << " did not come to rest given " << size.what << ": "
                            << rested.seen;
        given.clear();
        Watchdog::at("reaching the controls of the " + kind + " given " + size.what);
        for (size_t i = 0; i < followed.size(); ++i) {
            const Followed& f = followed[i];
            QWidget* w = f.window;
            EXPECT_TRUE(w) << f.name << " is gone";
            if (!w) continue;
            ++count.sized;
            const QSize onServer = clientOnServer(w);
            const QSize form = f.form * ratio;
            const bool back = onServer == form;
            const bool scrolled = formScrollArea(w) != nullptr;
            const QSize widget = w->size() * ratio;
            const bool follows = qAbs(widget.width() - onServer.width()) <= slack &&
                                 qAbs(widget.height() - onServer.height()) <= slack;
            const std::vector<std::string> out = reach::outOfReach(w, f.controls);
            const bool fails = !(back || scrolled) || !follows || !out.empty();
            count.back += back;
            count.scrolled += !back && scrolled;
            if (fails) count.failing << QString::fromStdString(f.name + " given " + size.what);
            std::printf("  %-16s asked %-9s left at %-9s on the server (form %s): %s, %zu of %zu "
                        "controls in reach%s\n",
                        f.name.c_str(), sizeText(asked[i]).c_str(), sizeText(onServer).c_str(),
                        sizeText(form).c_str(),
                        back       ? "back at its form"
                        : scrolled ? "its form scrolls"
                                   : "neither back at its form nor scrolled",
                        f.controls.size() - out.size(), f.controls.size(),
                        fails ? "  << FAILS" : "");
            for (const std::string& why : out)
                std::printf("      out of reach: %s\n", why.c_str());
            std::fflush(stdout);
            EXPECT_TRUE(back || scrolled)
                << f.name << " given " << sizeText(asked[i]) << ": left at " << sizeText(onServer)
                << " on the server, neither at its form's " << sizeText(form)
                << " nor with its form scrolled";
            EXPECT_TRUE(follows) << f.name << ": the widget is " << sizeText(widget)
                                 << " in the server's pixels, the server has "
                                 << sizeText(onServer);
            std::string whys;
            for (const std::string& why : out)
                whys += "\n  " + why;
            EXPECT_TRUE(out.empty())
                << f.name << " given " << sizeText(asked[i]) << ", left at " << sizeText(onServer)
                << " on the server: " << out.size() << " of " << f.controls.size()
                << " controls out of reach:" << whys;
        }
    }
}

// Whatever size the window system gives a window, every control stays in reach: each kind of
// window the program opens, Qt's own data file dialog and message box among them, is given the
// least size a window of the program may have and then half its form, from outside, and either
// gets its form's size back or shows its form scrolled with every control in reach. One kind at
// a time, its windows closed before the next kind opens.
TEST_F(EveryWindow, EveryControlStaysInReachAtAnySizeGiven) {
    using Check = std::function<void(const std::vector<QPointer<QWidget>>&)>;
    struct Kind {
        const char* name;
        // Opens the kind's windows and hands them to `check` while they are up.
        std::function<void(const Check&)> withWindows;
    };
    const Kind kinds[] = {
        {"splash", [](const Check& check) { check({heldSplash()}); }},
        {"launcher", [](const Check& check) { check({shown(WindowRegistry::get<frmTAMSU>())}); }},
        {"tools",
         [](const Check& check) {
             std::vector<QPointer<QWidget>> windows;
             openEveryTool(windows);
             check(windows);
         }},
        {"print previews", [](const Check& check) { check(openEveryPrintPreview()); }},
        {"help windows",
         [](const Check& check) {
             std::vector<QPointer<QWidget>> windows;
             openEveryHelpWindow(windows);
             check(windows);
         }},
        {"tabulation windows", [](const Check& check) { check(openEveryTabulationWindow()); }},
        {"data file dialog and message box",
         [](const Check& check) {
             const QStringList met =
                 withTheDataFileDialogAndAMessageBox([&](QDialog* dialog) { check({dialog}); });
             EXPECT_EQ(met,
                       QStringList({QStringLiteral("QFileDialog"), QStringLiteral("QMessageBox")}));
         }},
    };
    ReachCount count;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        kind.withWindows([&](const std::vector<QPointer<QWidget>>& windows) {
            if (!::testing::Test::HasFatalFailure())
                expectEveryControlInReach(windows, kind.name, count);
        });
        if (::testing::Test::HasFatalFailure()) return;
        WindowRegistry::destroyAll();
    }
    std::printf(
        "windows sized from outside: %d, back at their form %d, scrolled %d, failing %lld%s%s\n",
        count.sized, count.back, count.scrolled, static_cast<long long>(count.failing.size()),
        count.failing.isEmpty() ? "" : ": ", count.failing.join(", ").toStdString().c_str());
}

} // namespace
