// The launcher's tools on a real screen, under a window manager, as a user opens them: each
// opened by a click on its launcher button over the tools already open, each wholly on the
// screen with its title bar, and its Calculate button (or its last control) brought into view
// and clicked. Run by tests/screens/run-on-screen at several screen sizes and scales.
#include "ServerHints.h"
#include "ServerPixels.h"
#include "Watchdog.h"
#include "framework/HelpWindow.h"
#include "framework/Platform.h"
#include "framework/ScreenFit.h"
#include "framework/ScreenFitPlan.h"
#include "framework/ToolWindow.h"
#include "framework/WindowRegistry.h"
#include "support/MouseClicks.h"
#include "support/ProgramActivity.h"
#include "support/WindowText.h"
#include "tools/checklists/frmElec.h"
#include "tools/common/HelpPages.h"
#include "tools/heaters/HeatResult.h"
#include "tools/hotwater/logic/expansion_loop.h"
#include "tools/medgas/frmMed.h"
#include "tools/medgas/frmMedGrid.h"
#include "tools/pumps_fire/FireResult.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/storm/SiteSTorm.h"
#include "tools/water/frmPSizer.h"
#include "tools/water/frmWtrGrid.h"
#include "tools/water/logic/water_pipe_sizing.h"
#include "wayin/frmTAMSU.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>
#include <vector>

#include <xcb/xcb.h>

namespace {

// A busy machine may take seconds to map and frame a window, or to answer it: every wait for
// what must come (a frame, an answer, a window back at its form) waits this long before it fails.
// Where a window manager may rightly refuse (a maximise of a window of fixed size, a frame past
// the work area), what it says or does decides, never a wait that ran out.
constexpr int kWaitMs = 20000;

// The window manager of the run (tests/screens/run-on-screen): "none" where the X server has
// none, and sizes and places windows itself as it is asked.
QByteArray windowManager() {
    return qgetenv("TAMSU_TEST_WM");
}

bool noWindowManager() {
    return windowManager() == "none";
}

QRect availableArea(const QWidget* window) {
    return window->screen()->availableGeometry();
}

// The frame the window system draws now, as it reports it: the widget's own record of it is
// brought up to date only by the window's next move or resize.
QRect frameOf(const QWidget* window) {
    return window->geometry().marginsAdded(window->windowHandle()->frameMargins());
}

bool framed(const QWidget* window) {
    return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed() &&
           frameOf(window).top() < window->geometry().top();
}

// At a fractional scale the window system sizes and places windows in whole pixels of its
// own, which round to either of two logical pixels.
int roundingSlack(const QWidget* window) {
    const qreal ratio = window->devicePixelRatioF();
    return ratio == std::floor(ratio) ? 0 : 1;
}

// Whether the window has `size`, within that rounding.
bool nearSize(const QWidget* window, QSize size) {
    const int slack = roundingSlack(window);
    return qAbs(window->width() - size.width()) <= slack &&
           qAbs(window->height() - size.height()) <= slack;
}

// The room for a window's client on the screen, within the frame the window system draws;
// with `inset` pixels of the area kept free each way.
QSize roomFor(const QWidget* window, int inset = 0) {
    const QRect area = availableArea(window);
    const QMargins m = window->windowHandle()->frameMargins();
    return {area.width() - inset - m.left() - m.right(),
            area.height() - inset - m.top() - m.bottom()};
}

// Frames measured in the server's pixels in this run, and how many of them lay outside the
// work area: reported at the end of the run.
struct FrameCount {
    int measured = 0;
    int outside = 0;
} serverFrames;

class ReportServerFrames : public ::testing::Environment {
  public:
    void TearDown() override {
        std::printf("frames measured in the server's pixels: %d, outside the work area: %d\n",
                    serverFrames.measured, serverFrames.outside);
    }
};
[[maybe_unused]] ::testing::Environment* const kReportServerFrames =
    ::testing::AddGlobalTestEnvironment(new ReportServerFrames);

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// The frame as the X server has it, title bar and grip included, lies inside the work area as
// the server counts it: Qt's logical figures are rounded at a fractional scale, the screen's
// pixels are what a user sees.
void expectInsideInServerPixels(QWidget* window) {
    const std::optional<QRect> area = server::workArea();
    ASSERT_TRUE(area) << "the window manager gives no work area";
    std::optional<QRect> frame;
    std::optional<QRect> last;
    // Read until two readings agree: the window manager may still be placing it.
    for (int reading = 0; reading < 50; ++reading) {
        frame = server::frame(window->winId());
        if (frame && frame == last) break;
        last = frame;
        QTest::qWait(50);
    }
    ASSERT_TRUE(frame) << nameOf(window) << " has no frame on the server";
    ++serverFrames.measured;
    const bool inside = area->contains(*frame);
    if (!inside) ++serverFrames.outside;
    EXPECT_TRUE(inside) << nameOf(window) << ": frame " << describe(*frame)
                        << " in the server's pixels, outside its work area " << describe(*area);
}

// Waits for the window manager to map and frame `window`, and for the frame to settle inside
// the screen; then checks it lies there, title bar included, in Qt's figures and the server's.
void expectWhollyOnScreen(QWidget* window) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return framed(window); }, kWaitMs))
        << nameOf(window) << " was not framed by the window manager";
    // In Qt's logical pixels, within the pixel a scale other than 1 rounds away: a frame the
    // window manager lays on the work area's edges (mutter maximises a large window as it opens)
    // ends on a fraction of a logical pixel, and at 200 % a border of one server pixel is half a
    // logical one, which Qt counts as one. The server's own pixels are checked exactly below.
    const int slack = window->devicePixelRatioF() != 1 ? 1 : 0;
    const QRect area = availableArea(window).adjusted(-slack, -slack, slack, slack);
    // The window manager may move it once more as it frames it.
    (void)QTest::qWaitFor([&] { return area.contains(frameOf(window)); }, kWaitMs);
    const QRect frame = frameOf(window);
    const QRect client = window->geometry();
    EXPECT_TRUE(area.contains(frame))
        << nameOf(window) << ": frame " << frame.x() << "," << frame.y() << " " << frame.width()
        << "x" << frame.height() << " outside the available area " << area.width() << "x"
        << area.height();
    // The title bar is the band of the frame above the client area.
    EXPECT_GE(frame.top(), area.top()) << nameOf(window) << ": title bar above the screen";
    EXPECT_GT(client.top(), frame.top()) << nameOf(window) << ": no title bar";
    expectInsideInServerPixels(window);
}

// The scroll area is there exactly when the form as laid out could not fit.
void expectScrollOnlyWhenNeeded(QWidget* window) {
    const QScrollArea* scroll = formScrollArea(window);
    const QSize form = scroll ? scroll->widget()->size() : window->size();
    // At a fractional scale the fit keeps a logical pixel free of each edge of the area.
    const QSize room = roomFor(window, 2 * roundingSlack(window));
    const int roomWidth = room.width();
    const int roomHeight = room.height();
    const bool fits = form.width() <= roomWidth && form.height() <= roomHeight;
    EXPECT_EQ(scroll == nullptr, fits)
        << nameOf(window) << " form " << form.width() << "x" << form.height();
    // A scrolled window can be made larger by its user and maximised; a window whose form fits
    // keeps its fixed size.
    if (scroll) {
        EXPECT_LT(window->minimumWidth(), window->maximumWidth()) << nameOf(window);
        EXPECT_LT(window->minimumHeight(), window->maximumHeight()) << nameOf(window);
        const QSize most = window->maximumSize();
        const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
        // The largest desktop the X server can have (RandR's largest screen, in the program's
        // pixels as Qt counts a screen) with a scroll bar's breadth more each way: past its
        // whole form, where the desktop holds it, so that where the form scrolls one way the
        // other side can show whole beside that bar; never below the screen, which would keep a
        // window manager from maximising it, now or once the screen grew; and never more, which
        // some take as a size to give. On Xvfb that desktop is the screen it has.
        const QSize largest = server::largestRootSize();
        const QSize screen = (QSizeF(largest) / window->devicePixelRatioF()).toSize();
        EXPECT_EQ(most, screen + QSize(bar, bar))
            << nameOf(window) << " may grow to " << most.width() << "x" << most.height();
        EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint) << nameOf(window);
        // Where the screen has room for the whole of one side of the form and a scroll bar
        // beside it, no bar runs along that side.
        if (form.width() + bar + 1 <= roomWidth) {
            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << nameOf(window);
        }
        if (form.height() + bar + 1 <= roomHeight) {
            EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << nameOf(window);
        }
    } else {
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << nameOf(window);
    }
    std::printf("  %-14s %4dx%-4d %s\n", nameOf(window).c_str(), form.width(), form.height(),
                scroll ? "scrolls" : "as laid out");
}

// The control a user presses last: the window's Calculate (its default button), else the last
// control of its tab order that takes a click.
QWidget* lastControl(QWidget* window) {
    if (auto* tool = qobject_cast<ToolWindow*>(window))
        if (QPushButton* b = tool->defaultButton(); b && b->isVisibleTo(window) && b->isEnabled())
            return b;
    QWidget* last = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::ClickFocus) && w->isVisibleTo(window) && w->isEnabled())
            last = w;
    return last;
}

// Brings `control` into view the way the window offers (its scroll bars) and gives the point
// of the window where it shows; fails where the mouse cannot reach it there, on the screen.
// Brings `control` into view the way the window offers (its scroll bars) and gives the point
// of the window where it shows; false where the mouse cannot reach it there (`why` says so),
// on the screen.
bool bringIntoView(QWidget* window, QWidget* control, QPoint& pos, std::string& why) {
    if (QScrollArea* scroll = formScrollArea(window)) {
        // The control's middle and as much of it around as the view holds, as a user scrolls
        // to it (ensureWidgetVisible brings a text box's cursor into view, not the box).
        const QPoint middle = control->mapTo(scroll->widget(), control->rect().center());
        scroll->ensureVisible(middle.x(), middle.y(), qMin(control->width() / 2, 50),
                              qMin(control->height() / 2, 50));
    }
    QApplication::processEvents();
    pos = control->mapTo(window, control->rect().center());
    QWidget* under = mouse::controlAt(window, pos);
    if (under != control && !control->isAncestorOf(under)) {
        why = nameOf(control) + " cannot be reached by the mouse";
        if (under)
            why += std::string(" (") + under->metaObject()->className() + " " + nameOf(under) +
                   " lies over it)";
        return false;
    }
    if (!availableArea(window).contains(window->mapToGlobal(pos))) {
        why = nameOf(control) + " is off the screen";
        return false;
    }
    return true;
}

void scrollIntoView(QWidget* window, QWidget* control, QPoint& pos) {
    std::string why;
    ASSERT_TRUE(bringIntoView(window, control, pos, why)) << nameOf(window) << ": " << why;
}

// Brings `control` into view and clicks it with the mouse, at the point where it shows.
void scrollIntoViewAndClick(QWidget* window, QWidget* control) {
    QPoint pos;
    scrollIntoView(window, control, pos);
    if (::testing::Test::HasFatalFailure()) return;
    mouse::clickAt(window, pos);
}

// A point of the program (logical, global) in the server's pixels.
QPoint devicePoint(const QWidget* window, QPointF global) {
    return (global * window->devicePixelRatio()).toPoint();
}

// A size of the program (logical) in the server's pixels, as a window manager is asked for it.
QSize deviceSize(const QWidget* window, QSize size) {
    const QPoint device = devicePoint(window, QPointF(size.width(), size.height()));
    return {device.x(), device.y()};
}

// Brings `control` into view and clicks it with the server's own pointer: the click reaches it
// only where it shows on the screen, uncovered.
void realClick(QWidget* window, QWidget* control) {
    QPoint pos;
    scrollIntoView(window, control, pos);
    if (::testing::Test::HasFatalFailure()) return;
    const QPoint at = devicePoint(window, window->mapToGlobal(QPointF(pos)));
    // Where the pointer is: only this test moves it. A move to where it already is would keep
    // `--sync` waiting for a movement that never comes.
    static std::optional<QPoint> pointer;
    QStringList args;
    if (pointer != at)
        args << "mousemove"
             << "--sync" << QString::number(at.x()) << QString::number(at.y());
    args << "click"
         << "1";
    ASSERT_TRUE(server::xdotool(args)) << "xdotool could not click";
    pointer = at;
}

// Clicks the button `name` with the server's pointer and waits for the program to take it.
void realClick(QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    realClick(window, button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; }, kWaitMs))
        << nameOf(window) << ": " << name << " did not take the click";
}

// Asks the window manager for a client area of `size`, as a user dragging its edge would.
void settle(QWidget* window);

void resizeByWindowManager(QWidget* window, QSize size) {
    // A window manager may hold a window that fills its work area maximised, one way or both
    // (xfwm4 does, as it maps it): a user restores it, and reaches for its edge once the
    // restored window stands still on the screen.
    const WId id = window->winId();
    if (server::states(id).join(' ').contains(QLatin1String("_NET_WM_STATE_MAXIMIZED"))) {
        ASSERT_TRUE(server::setMaximised(id, false));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !server::states(id).join(' ').contains(
                    QLatin1String("_NET_WM_STATE_MAXIMIZED"));
            },
            kWaitMs));
        settle(window);
    }
    const QPoint device = devicePoint(window, QPointF(size.width(), size.height()));
    ASSERT_TRUE(server::xdotool({"windowsize", QString::number(window->winId()),
                                 QString::number(device.x()), QString::number(device.y())}));
}

// What an X tool prints, or nothing where it failed.
std::optional<QString> toolOutput(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(kWaitMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString hexId(WId id) {
    return QStringLiteral("0x") + QString::number(quint64(id), 16);
}

// The program's window itself (not the window manager's frame around it) as the X server has
// it: its place on the screen and its size, in the server's pixels (xwininfo).
std::optional<QRect> clientOnServer(WId id) {
    const std::optional<QString> info = toolOutput(QStringLiteral("xwininfo"), {"-id", hexId(id)});
    if (!info) return std::nullopt;
    auto field = [&](const char* name) -> std::optional<int> {
        const QRegularExpression re(QStringLiteral("^\\s*%1:\\s*(-?\\d+)\\s*$")
                                        .arg(QRegularExpression::escape(QLatin1String(name))),
                                    QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = re.match(*info);
        if (!m.hasMatch()) return std::nullopt;
        return m.captured(1).toInt();
    };
    const auto x = field("Absolute upper-left X");
    const auto y = field("Absolute upper-left Y");
    const auto w = field("Width");
    const auto h = field("Height");
    if (!x || !y || !w || !h) return std::nullopt;
    return QRect(*x, *y, *w, *h);
}

// The least and largest size the program tells the window manager its window may have, and
// the base its steps count from (WM_NORMAL_HINTS, as xprop prints them), in the server's pixels.
struct SizeHints {
    std::optional<QSize> least;
    std::optional<QSize> most;
    std::optional<QSize> base;
};

SizeHints hintsOnServer(WId id) {
    SizeHints hints;
    const std::optional<QString> out =
        toolOutput(QStringLiteral("xprop"), {"-id", hexId(id), "WM_NORMAL_HINTS"});
    if (!out) return hints;
    auto size = [&](const char* name) -> std::optional<QSize> {
        const QRegularExpression re(
            QStringLiteral("%1:\\s*(\\d+) by (\\d+)").arg(QLatin1String(name)));
        const QRegularExpressionMatch m = re.match(*out);
        if (!m.hasMatch()) return std::nullopt;
        return QSize(m.captured(1).toInt(), m.captured(2).toInt());
    };
    hints.least = size("minimum size");
    hints.most = size("maximum size");
    hints.base = size("base size");
    return hints;
}

std::string hintsText(const SizeHints& hints) {
    auto text = [](const std::optional<QSize>& s) {
        return s ? sizeText(*s) : std::string("none");
    };
    return "min " + text(hints.least) + ", max " + text(hints.most) + ", base " + text(hints.base);
}

// A rectangle of the program (logical, global) in the server's pixels, as Qt rounds it.
QRect deviceRect(const QWidget* window, const QRect& r) {
    const qreal ratio = window->devicePixelRatio();
    return {qRound(r.x() * ratio), qRound(r.y() * ratio), qRound(r.width() * ratio),
            qRound(r.height() * ratio)};
}

// The size of a window's form in the server's pixels: Qt's rounding of the form at the scale.
QSize formOnServer(const QWidget* window) {
    return formSize(window) * window->devicePixelRatio();
}

bool within(const QRect& a, const QRect& b, int slack) {
    return qAbs(a.x() - b.x()) <= slack && qAbs(a.y() - b.y()) <= slack &&
           qAbs(a.width() - b.width()) <= slack && qAbs(a.height() - b.height()) <= slack;
}

// The program's idea of its window follows the server: once the window comes to rest, the
// widget's place and size, in the server's pixels, are the client window's as the server has
// it. Within a pixel wherever a logical pixel is more than one of the server's: a window
// manager may give a window a place or size no logical one maps to (openbox maximises to an
// odd height at 200 %). A widget that kept a place or size it asked for and the window system
// did not give is drawn, and clicked, where the window is not.
void expectFollowsServer(QWidget* window, const std::string& when) {
    const int slack = window->devicePixelRatio() == 1 ? 0 : 1;
    const WId id = window->winId();
    std::optional<QRect> onServer;
    QRect mine;
    const bool follows = QTest::qWaitFor(
        [&] {
            onServer = clientOnServer(id);
            mine = deviceRect(window, window->geometry());
            return onServer && within(mine, *onServer, slack);
        },
        kWaitMs);
    ASSERT_TRUE(onServer) << nameOf(window) << " is not on the server";
    EXPECT_TRUE(follows) << nameOf(window) << " " << when << ": the widget is at " << describe(mine)
                         << " in the server's pixels, the server has it at " << describe(*onServer);
}

// A window of fixed `size` is exactly that size on the server, and tells the window manager so:
// its client is the size in the server's pixels, as Qt rounds it at the scale, and its size
// hints hold it there (least and largest the same, to the pixel, and the base its steps count
// from the same again: at a fractional scale Qt gives a step of a rounded logical pixel, and a
// window manager that sizes by steps from another base lands a pixel beside the size; with no
// steps Qt gives no base, and the least is the base). A window a pixel off shows a sliver of its
// background or cuts a control's edge; limits a pixel apart make a window manager draw it as one
// its user may resize.
void expectExactSize(QWidget* window, QSize size, const std::string& when) {
    const WId id = window->winId();
    // As Qt rounds it at the scale.
    const QSize device = size * window->devicePixelRatio();
    std::optional<QRect> onServer;
    SizeHints hints;
    (void)QTest::qWaitFor(
        [&] {
            onServer = clientOnServer(id);
            hints = hintsOnServer(id);
            return onServer && onServer->size() == device && hints.least == device &&
                   hints.most == device && (!hints.base || hints.base == device);
        },
        kWaitMs);
    ASSERT_TRUE(onServer) << nameOf(window) << " is not on the server";
    EXPECT_EQ(sizeText(onServer->size()), sizeText(device))
        << nameOf(window) << " " << when << ": its client on the server, for a size of "
        << sizeText(size) << " at " << window->devicePixelRatio();
    EXPECT_TRUE(hints.least == device && hints.most == device &&
                (!hints.base || hints.base == device))
        << nameOf(window) << " " << when << ": size hints " << hintsText(hints) << " for a size of "
        << sizeText(device) << " in the server's pixels";
}

// A fitted window whose form fits is exactly its form's size.
void expectExactFixedSize(QWidget* window, const std::string& when) {
    if (formScrollArea(window)) return; // a scrolled window is its user's to size
    expectExactSize(window, formSize(window), when);
}

// Waits for a window to come to rest once the window manager has had its say: the server has
// had its frame at one place and size for 300 ms, and all that while the program has taken that
// in with its fit settled (`server::waitForRest`). An answer the window manager still owes the
// program is not slept past: a size the fit asked keeps it unsettled until the answer comes.
void settle(QWidget* window) {
    const rest::Outcome rested =
        server::waitForRest({window}, 300, kWaitMs, [] { QTest::qWait(25); });
    EXPECT_TRUE(rested) << nameOf(window) << " did not come to rest: " << rested.seen;
}

// Counts the sizes a window is given, and how many of them were its form's: the program's own
// requests for it, as the widget takes a size the moment it asks for it.
class ResizeCount : public QObject {
  public:
    explicit ResizeCount(QWidget* window) : window_(window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Resize) {
            ++count;
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            if (size == formSize(window_)) ++toForm;
            sizes << size;
        }
        return false;
    }
    int count = 0;
    int toForm = 0;
    QList<QSize> sizes;

  private:
    QWidget* window_;
};

// How long the fit (of any window) has not woken, as seen every 50 ms from the start of the
// run: a stretch with no wake-up may have begun while the test waited for something else.
class FitWakeWatch : public ::testing::Environment {
  public:
    void SetUp() override {
        last_ = fitWakeUps();
        since_.start();
        auto* timer = new QTimer(qApp);
        ProgramActivity::notTheProgram(timer);
        timer->setInterval(50);
        QObject::connect(timer, &QTimer::timeout, [] { stillMs(); });
        timer->start();
    }
    static qint64 stillMs() {
        if (const long long now = fitWakeUps(); now != last_) {
            last_ = now;
            since_.restart();
        }
        return since_.elapsed();
    }

  private:
    static inline long long last_ = 0;
    static inline QElapsedTimer since_;
};
[[maybe_unused]] ::testing::Environment* const kFitWakeWatch =
    ::testing::AddGlobalTestEnvironment(new FitWakeWatch);

// Left alone once at rest, the window keeps its size (the widget may still follow the server's
// size within the pixel a fractional scale rounds to) and nothing of the fit wakes any more:
// the fit wakes only for the window system's reports (a decision of no delay after them) and
// for its rest, a quarter second after a size from outside or a let-go, so a window the window
// system leaves alone leaves it still; a fit that goes on waiting or deciding keeps the program
// from ever idling. Waits up to a minute for a stretch of two seconds with no wake-up of the fit
// (of any window); gives how often the fit woke meanwhile. Over that still stretch the program does
// no more than a program at rest does (`ProgramActivity`): a wake-up the fit does not count (a
// paint loop, a timer that runs without end) shows there.
long long expectIdle(QWidget* window) {
    constexpr qint64 kStillMs = 2000;
    // A loaded machine delays the window manager's last answers and the fit's rest after them
    // by seconds: a fit that never rests wakes for good, however long it is watched.
    constexpr qint64 kWithinMs = 60000;
    const QSize at = window->size();
    ResizeCount resizes(window);
    const long long first = fitWakeUps();
    QElapsedTimer waited;
    waited.start();
    // Counted from where the still stretch in view began: as the wait began, or where the fit
    // last woke.
    ProgramActivity activity;
    long long seen = first;
    while (activity.elapsedMs() < kStillMs && waited.elapsed() < kWithinMs) {
        QTest::qWait(50);
        if (const long long now = fitWakeUps(); now != seen) {
            seen = now;
            activity.restart();
        }
    }
    const long long woke = fitWakeUps() - first;
    const bool still = activity.elapsedMs() >= kStillMs;
    EXPECT_TRUE(still) << nameOf(window) << " left alone at " << sizeText(window->size())
                       << ": the fit woke " << woke << " times in " << waited.elapsed()
                       << " ms, never still for 2 s (woken " << fitWakeUps()
                       << " times since the start)";
    if (still) {
        EXPECT_TRUE(activity.idles())
            << nameOf(window) << " left alone at " << sizeText(window->size())
            << ", the fit still: " << activity.describe();
    }
    QStringList given;
    for (const QSize size : resizes.sizes)
        if (qAbs(size.width() - at.width()) > roundingSlack(window) ||
            qAbs(size.height() - at.height()) > roundingSlack(window))
            given << QString::fromStdString(sizeText(size));
    EXPECT_TRUE(given.isEmpty()) << nameOf(window) << " left alone at " << sizeText(at)
                                 << " was given " << given.join(", ").toStdString();
    return woke;
}

// Whether the fit of every window on the screen has nothing on its way (`fitSettled`).
bool everyFitSettled() {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !fitSettled(w)) return false;
    return true;
}

// Waits for the fit to come to rest once the window system is done with a window: it has not
// woken for half a second, and no window's fit has anything on its way (a rest still running on
// a loaded machine, late past that half second, moves and sizes the window after it).
void waitForRest() {
    constexpr qint64 kStillMs = 500;
    // As long as expectIdle's: only a fit that never rests runs past it.
    constexpr qint64 kWithinMs = 60000;
    QElapsedTimer waited;
    waited.start();
    auto rests = [] { return FitWakeWatch::stillMs() >= kStillMs && everyFitSettled(); };
    while (!rests() && waited.elapsed() < kWithinMs)
        QTest::qWait(50);
    EXPECT_TRUE(rests()) << "the fit never came to rest";
}

void closeWindow(QWidget* window) {
    QPointer<QWidget> gone = window;
    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, kWaitMs))
        << "a closed window stayed";
}

// Shows the window of class `W`, wholly on the screen, once it has come to rest, as a user
// takes hold of it; nullptr (and a failure) where it did not come.
template <class W> W* showAtRest() {
    W* window = WindowRegistry::show<W>();
    if (noWindowManager()) {
        // Nothing frames it: it is up once it shows.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window, kWaitMs)) << nameOf(window);
        settle(window);
        return ::testing::Test::HasFatalFailure() ? nullptr : window;
    }
    expectWhollyOnScreen(window);
    if (::testing::Test::HasFatalFailure()) return nullptr;
    settle(window);
    return window;
}

// The same for a window of fixed size, where its form fits this screen; where it scrolls, it
// is closed again, and nullptr (with no failure) tells so.
template <class W> W* showFixedAtRest() {
    W* window = showAtRest<W>();
    if (!window || !formScrollArea(window)) return window;
    std::printf("  %-14s scrolls on this screen: not of fixed size\n", nameOf(window).c_str());
    closeWindow(window);
    return nullptr;
}

// The names of the controls Tab visits, in its order; with `all`, of every named control of
// the chain, whether it takes a turn now or not (of an option group, only the chosen option
// does).
QStringList tabOrderOf(QWidget* window, bool all = false) {
    QStringList out;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((all || (w->focusPolicy() & Qt::TabFocus)) && !w->objectName().isEmpty())
            out << w->objectName();
    return out;
}

// Presses the last control of `window` and checks that the press took: a button reports a
// click, any other control takes the focus.
void pressLastControl(QWidget* window) {
    QPointer<QWidget> control = lastControl(window);
    ASSERT_TRUE(control) << nameOf(window) << " has no control to press";
    const std::string name = nameOf(control);
    auto* button = qobject_cast<QAbstractButton*>(control.data());
    std::unique_ptr<QSignalSpy> clicked;
    if (button) clicked = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
    scrollIntoViewAndClick(window, control);
    if (button)
        EXPECT_EQ(clicked->count(), 1) << nameOf(window) << ": " << name << " was not clicked";
    else
        EXPECT_TRUE(control && control->hasFocus()) << nameOf(window) << ": " << name;
}

QSet<QWidget*> visibleWindows() {
    QSet<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) out.insert(w);
    return out;
}

// The launcher's tool buttons in its tab order.
std::vector<QPushButton*> toolButtons(QWidget* launcher) {
    std::vector<QPushButton*> out;
    for (QWidget* w = launcher->nextInFocusChain(); w && w != launcher; w = w->nextInFocusChain())
        if (auto* b = qobject_cast<QPushButton*>(w); b && b->isEnabled()) out.push_back(b);
    return out;
}

// Opens a tool with a click on its launcher button; gives the window that opened, wholly on the
// screen, or nullptr (and a failure) where none did.
QWidget* openTool(QWidget* launcher, QPushButton* button) {
    const QSet<QWidget*> before = visibleWindows();
    scrollIntoViewAndClick(launcher, button);
    if (::testing::Test::HasFatalFailure()) return nullptr;
    QWidget* tool = nullptr;
    const bool opened = QTest::qWaitFor(
        [&] {
            for (QWidget* w : visibleWindows())
                if (!before.contains(w)) tool = w;
            return tool != nullptr;
        },
        kWaitMs);
    EXPECT_TRUE(opened) << "no window opened";
    if (!opened) return nullptr;
    expectWhollyOnScreen(tool);
    return ::testing::Test::HasFatalFailure() ? nullptr : tool;
}

// Opens every tool from the launcher in `order`, each over the ones before it.
void openEveryTool(bool reverse) {
    QWidget* launcher = WindowRegistry::show<frmTAMSU>();
    expectWhollyOnScreen(launcher);
    expectScrollOnlyWhenNeeded(launcher);
    std::vector<QPushButton*> buttons = toolButtons(launcher);
    ASSERT_GE(buttons.size(), 25u);
    if (reverse) std::reverse(buttons.begin(), buttons.end());
    for (QPushButton* button : buttons) {
        SCOPED_TRACE("launcher button " + nameOf(button));
        const QSet<QWidget*> before = visibleWindows();
        QWidget* tool = openTool(launcher, button);
        if (!tool) return;
        if (!reverse) expectScrollOnlyWhenNeeded(tool);
        pressLastControl(tool);
        if (::testing::Test::HasFatalFailure()) return;
        // A window the press opened (a report, a help page) lies on the screen too.
        for (QWidget* w : visibleWindows())
            if (!before.contains(w) && w != tool && w->isWindow()) expectWhollyOnScreen(w);
    }
}

TEST(Screen, EveryToolOpensWhollyOnTheScreenAndItsCalculateCanBeClicked) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    std::printf("screen %dx%d, available %dx%d, scale %s\n", screen->size().width(),
                screen->size().height(), screen->availableGeometry().width(),
                screen->availableGeometry().height(), qgetenv("QT_SCALE_FACTOR").constData());
    openEveryTool(false);
}

TEST(Screen, EveryToolOpensWhollyOnTheScreenInTheOtherOrder) {
    openEveryTool(true);
}

// A form shown in a scroll area is still the same form to everything that finds its controls by
// name: each keeps its name, its place, its visibility and its turn in the tab order; the focus
// stays where it was and Enter still presses the window's Calculate.
TEST(Screen, AScrolledFormKeepsItsControls) {
    auto* window = WindowRegistry::get<frmFPump>();
    struct Control {
        QString name;
        QRect geometry;
        bool hidden;
    };
    auto controls = [&] {
        std::vector<Control> out;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                out.push_back({w->objectName(), w->geometry(), w->isHidden()});
        return out;
    };
    auto tabOrder = [&] { return tabOrderOf(window); };
    const std::vector<Control> before = controls();
    const QStringList orderBefore = tabOrder();
    QWidget* focusBefore = window->focusWidget();
    const QSize form = window->size();

    scrollForm(window, QSize(form.width() / 2, form.height() / 2));
    ASSERT_NE(formScrollArea(window), nullptr);
    EXPECT_EQ(formScrollArea(window)->widget()->size(), form);
    const std::vector<Control> after = controls();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].name, before[i].name);
        EXPECT_EQ(after[i].geometry, before[i].geometry) << before[i].name.toStdString();
        EXPECT_EQ(after[i].hidden, before[i].hidden) << before[i].name.toStdString();
    }
    EXPECT_EQ(tabOrder(), orderBefore);
    EXPECT_EQ(window->focusWidget(), focusBefore);

    WindowRegistry::show(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kWaitMs));
    QLineEdit* box = nullptr;
    for (QLineEdit* b : window->findChildren<QLineEdit*>())
        if (!box && b->isVisible() && b->isEnabled() && !b->isReadOnly()) box = b;
    ASSERT_NE(box, nullptr);
    formScrollArea(window)->ensureWidgetVisible(box);
    mouse::clickAt(window, box->mapTo(window, box->rect().center()));
    ASSERT_TRUE(box->hasFocus());
    auto* calculate = static_cast<ToolWindow*>(window)->defaultButton();
    QSignalSpy pressed(calculate, &QAbstractButton::clicked);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1);
}

// The form's width with the adder open or closed: an outer width of 9800 or 6180 twips, less
// the border the layout gives (6180 twips outer to 6075 of client).
int adderFormWidth(int twips) {
    return (twips - (6180 - 6075)) / 15;
}

// The pipe sizer widens itself to show its fixture-unit adder: on a screen too small for it the
// widened form scrolls, the frame stays on the screen, and every button of the adder can be
// brought into view and clicked with the pointer. Closing the adder gives back the closed
// width; where the form fits, the window has the widths its layout gives (9800 and 6180
// twips, the layout's border included), with the border the window manager draws.
TEST(Screen, ThePipeSizersAdderCanBeReachedAndEachButtonAdds) {
    frmPSizer* sizer = showAtRest<frmPSizer>();
    if (!sizer) return;
    const QSize closed = formSize(sizer);
    ASSERT_EQ(closed.width(), adderFormWidth(6180));
    const int border = frameOf(sizer).width() - sizer->width();
    const int left = frameOf(sizer).left();
    const QRect area = availableArea(sizer);
    const int slack = roundingSlack(sizer);
    const bool scrolledClosed = formScrollArea(sizer) != nullptr;
    const Qt::WindowFlags flags = sizer->windowFlags();
    const QStringList order = tabOrderOf(sizer, true);

    // Presses the adder's toggle: the caption turns to `caption`, and the form takes the width
    // of an outer width of `twips`, whole on the screen. A form that fits before and after is
    // never shown scrolled in a window of the form's own size, not even for a moment (the form
    // and the window's size are looked at on every turn of the event loop), and rests as laid
    // out. Until the window manager's answer comes the window keeps the old form's size, and
    // whether the fit, woken by a report meanwhile, shows the new form scrolled in it for that
    // moment depends on when and in what order a busy window manager's reports come: such
    // moments are printed, not judged.
    auto toggleAdder = [&](const char* caption, int twips) {
        const bool scrolledBefore = formScrollArea(sizer) != nullptr;
        struct Moment {
            QSize window;
            QSize form;
            bool operator==(const Moment&) const = default;
        };
        std::vector<Moment> scrolledAt;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            const Moment now{sizer->windowHandle()->size(), formSize(sizer)};
            if (formScrollArea(sizer) && (scrolledAt.empty() || !(scrolledAt.back() == now)))
                scrolledAt.push_back(now);
        });
        look.start(0);
        realClick(sizer, "Command8");
        ASSERT_EQ(sizer->findChild<QPushButton*>("Command8")->text(), caption);
        settle(sizer);
        look.stop();
        if (!scrolledBefore && !formScrollArea(sizer)) {
            QStringList between;
            for (const Moment& at : scrolledAt) {
                EXPECT_TRUE(at.window != at.form)
                    << "on its way to " << caption
                    << " the form was shown scrolled in a window of its own size, "
                    << sizeText(at.form);
                between << QString::fromStdString(sizeText(at.form) + " in " + sizeText(at.window));
            }
            if (!between.isEmpty())
                std::printf("  on its way to %s the form showed scrolled for a moment at %s\n",
                            caption, between.join(", ").toStdString().c_str());
        }
        expectWhollyOnScreen(sizer);
        expectFollowsServer(sizer, std::string("showing ") + caption);
        expectScrollOnlyWhenNeeded(sizer);
        EXPECT_EQ(formSize(sizer), QSize(adderFormWidth(twips), closed.height()));
        if (!formScrollArea(sizer)) {
            EXPECT_TRUE(nearSize(sizer, formSize(sizer))) << sizeText(sizer->size());
            EXPECT_NEAR(frameOf(sizer).width(), adderFormWidth(twips) + border, slack);
        }
    };

    toggleAdder("Close Adder", 9800);
    if (::testing::Test::HasFatalFailure()) return;
    // Moved left only as far as the screen's edge asks (at a fractional scale, with the pixel
    // the fit keeps free of the edge).
    const QRect widened = frameOf(sizer);
    if (left + adderFormWidth(9800) + border > area.right() + 1) {
        EXPECT_LE(widened.right(), area.right());
        EXPECT_GE(widened.right(), area.right() - 2 * slack);
    } else {
        EXPECT_NEAR(widened.left(), left, slack);
    }

    auto* units = sizer->findChild<QLineEdit*>("Text5");
    for (const bool hot : {false, true}) {
        realClick(sizer, hot ? "Option3" : "Option4");
        ASSERT_TRUE(sizer->findChild<QRadioButton*>(hot ? "Option3" : "Option4")->isChecked());
        for (const water::AdderButton& b : water::fixtureUnitAdderTable()) {
            SCOPED_TRACE(std::string(b.control) + (hot ? " hot" : " cold"));
            units->setText(QString());
            realClick(sizer, b.control);
            if (::testing::Test::HasFatalFailure()) return;
            const std::optional<double> value = hot ? b.hot : std::optional<double>(b.cold);
            EXPECT_EQ(units->text(),
                      value ? QString::fromStdString(water::addFixtureUnits("", *value)) : "");
        }
    }

    // Where the widened form scrolls, its user may make the window smaller: the window
    // manager has been told so.
    if (formScrollArea(sizer)) {
        const QSize before = sizer->size();
        resizeByWindowManager(sizer, QSize(300, 200));
        EXPECT_TRUE(QTest::qWaitFor([&] { return sizer->width() < before.width(); }, kWaitMs))
            << "the window manager kept the widened sizer at its size";
        settle(sizer);
    }

    toggleAdder("Open Adder", 6180);
    if (::testing::Test::HasFatalFailure()) return;
    // Back on the window or still scrolled, the form keeps its tab order; a form that fits
    // again has its window's own buttons back.
    EXPECT_EQ(tabOrderOf(sizer, true), order);
    if ((formScrollArea(sizer) != nullptr) == scrolledClosed) {
        EXPECT_EQ(sizer->windowFlags(), flags);
    }
    sizer->close();
}

// Where the window is at least as large as its form, the whole form shows, with no scroll bar,
// in the middle of the window (within the pixel a fractional scale rounds away).
void expectWholeFormCentred(QWidget* window) {
    const QScrollArea* scroll = formScrollArea(window);
    ASSERT_NE(scroll, nullptr) << nameOf(window);
    const QSize form = formSize(window);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << nameOf(window);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << nameOf(window);
    const QRect view = scroll->viewport()->rect();
    const QRect sheet = scroll->widget()->geometry();
    EXPECT_EQ(sheet.size(), form) << nameOf(window);
    EXPECT_TRUE(view.contains(sheet))
        << nameOf(window) << " shows its form at " << sheet.x() << "," << sheet.y();
    EXPECT_LE(qAbs((view.width() - sheet.width()) / 2 - sheet.x()), 1) << nameOf(window);
    EXPECT_LE(qAbs((view.height() - sheet.height()) / 2 - sheet.y()), 1) << nameOf(window);
}

// A window whose form scrolls is its user's to resize: smaller, maximised, and larger
// than its whole form, where no scroll bar is left.
TEST(Screen, AScrolledWindowGrowsWithItsUserPastItsWholeForm) {
    // The fire pump's is the largest form: it scrolls on the screens where any form does.
    auto* window = showAtRest<frmFPump>();
    if (!window) return;
    QScrollArea* scroll = formScrollArea(window);
    if (!scroll) GTEST_SKIP() << "the form fits this screen";
    const QSize form = formSize(window);
    auto shown = [&] { return scroll->viewport()->size(); };

    const QSize small(300, 200);
    resizeByWindowManager(window, small);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nearSize(window, small); }, kWaitMs))
        << "the window manager left it at " << window->width() << "x" << window->height();
    settle(window);
    EXPECT_EQ(scroll->size(), window->size());
    const QSize smallView = shown();

    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !nearSize(window, small); }, kWaitMs));
    settle(window);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_GT(shown().width(), smallView.width());
    EXPECT_GT(shown().height(), smallView.height());
    // Within a pixel: the frame's edges are rounded to logical pixels at a scale.
    EXPECT_TRUE(availableArea(window).adjusted(-1, -1, 1, 1).contains(frameOf(window)))
        << "maximised frame " << frameOf(window).x() << "," << frameOf(window).y() << " "
        << frameOf(window).width() << "x" << frameOf(window).height() << " client "
        << window->geometry().x() << "," << window->geometry().y();
    window->showNormal();
    settle(window);

    // Made larger than its whole form, where the desktop holds that size, it shows the whole
    // form, with no scroll bar, in the middle of the window.
    const QSize larger = form + QSize(100, 80);
    if (larger.width() > window->maximumWidth() || larger.height() > window->maximumHeight()) {
        std::printf("  %s: a window larger than its form %s would be larger than the desktop\n",
                    nameOf(window).c_str(), sizeText(form).c_str());
        window->close();
        return;
    }
    resizeByWindowManager(window, larger);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nearSize(window, larger); }, kWaitMs))
        << "left at " << window->width() << "x" << window->height() << ", most "
        << window->maximumWidth() << "x" << window->maximumHeight();
    settle(window);
    expectWholeFormCentred(window);
    window->close();
}

// The controls on the window's form a user works with (its buttons, boxes and lists) that
// cannot be brought into view under the pointer, on the screen. A control the form's size
// leaves out (the adder's, with the adder closed) is out of view by design.
QStringList controlsOutOfReach(QWidget* window, QStringList* why = nullptr) {
    const QRect form(QPoint(0, 0), formSize(window));
    // A control not on the sheet (none, or one the fit is moving between the window and its
    // scroll area) is placed by the window: mapping to a widget that is not its ancestor reads
    // past the top of its parents. The sheet is read afresh for each control, and the controls
    // are followed by pointer: bringing one into view runs the event loop, in which the fit may
    // lay the form out anew.
    auto base = [&](const QWidget* w) {
        const QScrollArea* scroll = formScrollArea(window);
        const QWidget* sheet = scroll ? scroll->widget() : nullptr;
        return sheet && sheet->isAncestorOf(w) ? sheet : static_cast<const QWidget*>(window);
    };
    QStringList out;
    QList<QPointer<QWidget>> children;
    for (QWidget* w : window->findChildren<QWidget*>())
        children << w;
    for (QWidget* w : children) {
        if (!w) continue;
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w);
        // The box of an editable list is reached through its list.
        if (!control || w->objectName().isEmpty() || qobject_cast<QComboBox*>(w->parentWidget()) ||
            !w->isVisibleTo(window) || !form.contains(w->mapTo(base(w), w->rect().center())))
            continue;
        QPoint pos;
        std::string reason;
        if (bringIntoView(window, w, pos, reason)) continue;
        out << w->objectName();
        if (why) *why << QString::fromStdString(reason);
    }
    return out;
}

// Every control but those of `wereOut` (none where it is not given) can be brought into view
// and there lies under the pointer, on the screen.
void expectEveryControlReachable(QWidget* window, const QStringList& wereOut = {}) {
    QStringList why;
    const QStringList out = controlsOutOfReach(window, &why);
    QStringList lost;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (!wereOut.contains(out[i])) lost << why[i];
    EXPECT_TRUE(lost.isEmpty()) << nameOf(window) << " at " << sizeText(window->size()) << ": "
                                << lost.join(", ").toStdString();
}

bool backAtForm(QWidget* window, std::optional<QRect>& onServer);
std::string stateText(QWidget* window, const std::optional<QRect>& onServer);

// Opens the sizer's adder with a click, as its user does, and waits for the window manager's
// answer, however late: the sizer at its open form's exact size, or its form scrolled where the
// screen is too small for it (the form changes only once the window system answers); gives
// whether it scrolls.
bool openAdderAndWait(frmPSizer* sizer) {
    realClick(sizer, "Command8");
    std::optional<QRect> onServer;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return formScrollArea(sizer) || backAtForm(sizer, onServer); }, kWaitMs))
        << "the sizer with its adder opened: " << stateText(sizer, onServer);
    settle(sizer);
    return formScrollArea(sizer) != nullptr;
}

// What the program does while left alone is counted wherever its timers are owned: a timer that
// runs without end keeps a window at rest from idling, owned by nothing, or by an object of the
// program's own that nothing owns, as surely as one a window owns.
TEST(Screen, AnEndlessTimerOwnedByNothingKeepsTheProgramFromIdling) {
    frmPSizer* sizer = showAtRest<frmPSizer>();
    if (!sizer) return;
    expectIdle(sizer);
    if (::testing::Test::HasFailure()) return; // a program not idle already tells nothing here
    struct OfTheProgram : QObject {
        void timerEvent(QTimerEvent*) override {}
    };
    const std::pair<const char*, std::function<std::unique_ptr<QObject>()>> faults[] = {
        {"a QTimer of 100 ms owned by nothing",
         [] {
             auto timer = std::make_unique<QTimer>();
             timer->start(100);
             return std::unique_ptr<QObject>(std::move(timer));
         }},
        {"a timer of 100 ms of an object of the program's owned by nothing",
         [] {
             auto object = std::make_unique<OfTheProgram>();
             object->startTimer(100);
             return std::unique_ptr<QObject>(std::move(object));
         }},
    };
    for (const auto& [what, make] : faults) {
        ProgramActivity activity;
        const std::unique_ptr<QObject> fault = make();
        QTest::qWait(2000);
        EXPECT_FALSE(activity.idles()) << what << " ran unseen: " << activity.describe();
    }
    closeWindow(sizer);
}

// A user's resize that the window manager answers late never changes the form. With the adder
// open and its form scrolled, the sizer is resized through the window manager and its adder
// closed, opened and closed again at once, the answer landing before, between or after the
// presses: each time the closed form has its laid-out size, a window showing it as laid out
// is that size, and every control can be reached.
TEST(Screen, AResizeAnsweredLateLeavesTheSizersFormAsLaidOut) {
    frmPSizer* sizer = showAtRest<frmPSizer>();
    if (!sizer) return;
    const QSize laidOut = formSize(sizer);
    auto* toggle = sizer->findChild<QPushButton*>("Command8");
    if (!openAdderAndWait(sizer)) GTEST_SKIP() << "the open adder fits: the user cannot resize it";
    for (int burst = 0; burst < 6; ++burst) {
        SCOPED_TRACE("burst " + std::to_string(burst));
        resizeByWindowManager(sizer, QSize(523 - 11 * burst, 323 - 7 * burst));
        if (::testing::Test::HasFatalFailure()) return;
        for (const char* caption : {"Open Adder", "Close Adder", "Open Adder"}) {
            QTest::qWait(burst * 4);
            QTest::mouseClick(toggle, Qt::LeftButton);
            ASSERT_EQ(toggle->text(), caption);
        }
        settle(sizer);
        expectWhollyOnScreen(sizer);
        expectFollowsServer(sizer, "after a size among the presses");
        EXPECT_EQ(formSize(sizer), laidOut);
        if (!formScrollArea(sizer)) {
            EXPECT_TRUE(nearSize(sizer, laidOut)) << sizeText(sizer->size());
        }
        expectEveryControlReachable(sizer);
        if (::testing::Test::HasFatalFailure()) return;
        realClick(sizer, "Command8");
        settle(sizer);
    }
    sizer->close();
}

// A maximised sizer stays maximised while its adder opens and closes: the window manager still
// holds it maximised, its frame lies inside the screen and every control can be reached.
// Restored, it comes back at a size that fits its form, wholly inside the screen.
TEST(Screen, AMaximisedSizerStaysMaximisedAsItsAdderOpensAndCloses) {
    frmPSizer* sizer = showAtRest<frmPSizer>();
    if (!sizer) return;
    auto* toggle = sizer->findChild<QPushButton*>("Command8");
    // Only a scrolled window has a maximise button: where the closed form fits, the open one
    // may not.
    if (!formScrollArea(sizer) && !openAdderAndWait(sizer))
        GTEST_SKIP() << "the sizer fits this screen: it has no maximise";
    const WId id = sizer->winId();
    ASSERT_TRUE(server::setMaximised(id, true));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return server::isMaximised(id) && sizer->isMaximized(); }, kWaitMs))
        << "the window manager did not maximise it";
    settle(sizer);
    // Three presses: the form the window is restored with is the other one.
    for (int press = 0; press < 3; ++press) {
        const QString caption =
            toggle->text() == QLatin1String("Open Adder") ? "Close Adder" : "Open Adder";
        SCOPED_TRACE(caption.toStdString());
        realClick(sizer, "Command8");
        ASSERT_EQ(toggle->text(), caption);
        settle(sizer);
        EXPECT_TRUE(server::isMaximised(id))
            << "states " << server::states(id).join(' ').toStdString();
        EXPECT_TRUE(sizer->isMaximized());
        EXPECT_EQ(formSize(sizer).width(), adderFormWidth(caption == "Close Adder" ? 9800 : 6180));
        expectInsideInServerPixels(sizer);
        expectFollowsServer(sizer, "maximised");
        expectEveryControlReachable(sizer);
        if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_TRUE(server::setMaximised(id, false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server::isMaximised(id) && !sizer->isMaximized(); },
                                kWaitMs));
    settle(sizer);
    expectWhollyOnScreen(sizer);
    expectFollowsServer(sizer, "restored");
    expectScrollOnlyWhenNeeded(sizer);
    if (!formScrollArea(sizer)) {
        EXPECT_TRUE(nearSize(sizer, formSize(sizer))) << sizeText(sizer->size());
    }
    expectEveryControlReachable(sizer);
    expectIdle(sizer);
    sizer->close();
}

// Made wide enough for the whole width of its form beside its vertical bar, through the window
// manager, while shorter than its form, a scrolled window shows that width with no horizontal
// bar; made tall enough for the whole height beside its horizontal bar while narrower than its
// form, the whole height with no vertical bar. Tried where the
// screen has room for the window at that size. Gives how many sides were tried.
int expectOneBarAtEachLimit(QWidget* window) {
    settle(window);
    QScrollArea* scroll = formScrollArea(window);
    if (!scroll) return 0;
    const QSize form = formSize(window);
    // The whole of one side beside the other's bar (a pixel more at a fractional scale).
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    const QSize whole = form + QSize(bar, bar) + QSize(1, 1) * roundingSlack(window);
    const QSize least = window->minimumSize();
    const QSize room = roomFor(window);
    int tried = 0;
    for (const bool widest : {true, false}) {
        SCOPED_TRACE(nameOf(window) + (widest ? " widest" : " tallest"));
        // The other side well short of the form, so that a bar runs along it.
        const QSize asked = widest ? QSize(whole.width(), qMax(least.height(), form.height() / 2))
                                   : QSize(qMax(least.width(), form.width() / 2), whole.height());
        if (asked.width() > room.width() || asked.height() > room.height()) continue;
        ++tried;
        resizeByWindowManager(window, asked);
        if (::testing::Test::HasFatalFailure()) return tried;
        EXPECT_TRUE(QTest::qWaitFor([&] { return nearSize(window, asked); }, kWaitMs))
            << "the window manager left it at " << window->width() << "x" << window->height();
        settle(window);
        const QScrollBar* along =
            widest ? scroll->verticalScrollBar() : scroll->horizontalScrollBar();
        const QScrollBar* across =
            widest ? scroll->horizontalScrollBar() : scroll->verticalScrollBar();
        EXPECT_TRUE(along->isVisible());
        EXPECT_FALSE(across->isVisible())
            << "a second bar at " << window->width() << "x" << window->height() << " for a form of "
            << form.width() << "x" << form.height();
    }
    return tried;
}

// Opens each launcher tool in turn with a click on its button and hands it to `check` before
// closing it, then hands it the launcher.
void forEveryWindow(const std::function<void(QWidget*)>& check) {
    QWidget* launcher = WindowRegistry::show<frmTAMSU>();
    expectWhollyOnScreen(launcher);
    if (::testing::Test::HasFatalFailure()) return;
    for (QPushButton* button : toolButtons(launcher)) {
        SCOPED_TRACE("launcher button " + nameOf(button));
        QWidget* tool = openTool(launcher, button);
        if (!tool) return;
        check(tool);
        if (::testing::Test::HasFatalFailure()) return;
        tool->close();
    }
    check(launcher);
}

TEST(Screen, AScrolledWindowAtItsWidestOrTallestNeedsOneBar) {
    int tried = 0;
    forEveryWindow([&](QWidget* window) { tried += expectOneBarAtEachLimit(window); });
    std::printf("  %d sides of scrolled windows tried at their limit\n", tried);
}

// The adder opened and closed with the focus in the friction rate's editable list, its typed
// text another entry of the list: the focus, the text and the entry stay as they are, and the
// list reports no choice. The toggle is pressed as a keyboard accelerator would press it,
// without taking the focus (a click of the mouse takes it, and would end the editing itself).
TEST(Screen, TheAdderLeavesTheFocusAndTheTypedRateAlone) {
    frmPSizer* sizer = showAtRest<frmPSizer>();
    if (!sizer) return;
    auto* combo = sizer->findChild<QComboBox*>("Combo1");
    ASSERT_TRUE(combo && combo->isEditable());
    realClick(sizer, combo);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->hasFocus(); }, kWaitMs));
    ASSERT_TRUE(server::xdotool({"key", "--clearmodifiers", "ctrl+a"}));
    ASSERT_TRUE(server::xdotool({"type", "--clearmodifiers", "3"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->currentText() == "3"; }, kWaitMs));
    const int index = combo->currentIndex();
    ASSERT_NE(combo->itemText(index), "3");
    ASSERT_GE(combo->findText("3"), 0);
    QSignalSpy activated(combo, &QComboBox::activated);
    QSignalSpy indexChanged(combo, &QComboBox::currentIndexChanged);
    auto* toggle = sizer->findChild<QPushButton*>("Command8");
    for (const char* caption : {"Close Adder", "Open Adder"}) {
        SCOPED_TRACE(caption);
        toggle->click();
        ASSERT_EQ(toggle->text(), caption);
        settle(sizer);
        EXPECT_EQ(QApplication::focusWidget(), combo);
        EXPECT_TRUE(combo->hasFocus());
        EXPECT_EQ(combo->currentText(), "3");
        EXPECT_EQ(combo->currentIndex(), index);
        EXPECT_EQ(activated.count(), 0);
        EXPECT_EQ(indexChanged.count(), 0);
    }
    sizer->close();
}

// Maximised through the window manager, as its maximise button or a double click on its title
// bar asks, a scrolled window is maximised: the window manager holds it so, its frame lies
// inside the work area, every control can be reached, and where the window is as large as its
// form the whole form shows in its middle; restored, it is back inside the screen. Gives
// whether the window manager maximised it.
bool expectMaximises(QWidget* window) {
    const WId id = window->winId();
    const QSize form = formSize(window);
    // A control the form itself covers is out of reach however large the window.
    QStringList why;
    const QStringList wereOut = controlsOutOfReach(window, &why);
    if (!wereOut.isEmpty())
        std::printf("  %-14s as opened: %s\n", nameOf(window).c_str(),
                    why.join(", ").toStdString().c_str());
    // A window manager may maximise a window as it opens it (mutter does, one nearly as large as
    // its work area), and restore it to a size of its own: that size stands, as it does for a
    // plain window.
    const bool openedMaximised = server::isMaximised(id);
    EXPECT_TRUE(server::setMaximised(id, true));
    const bool maximised =
        QTest::qWaitFor([&] { return server::isMaximised(id) && window->isMaximized(); }, kWaitMs);
    EXPECT_TRUE(maximised) << nameOf(window) << " was not maximised: states "
                           << server::states(id).join(' ').toStdString() << ", most "
                           << sizeText(window->maximumSize());
    if (!maximised) return false;
    settle(window);
    expectInsideInServerPixels(window);
    expectFollowsServer(window, "maximised");
    expectEveryControlReachable(window, wereOut);
    const QScrollArea* scroll = formScrollArea(window);
    if (scroll && scroll->viewport()->width() >= form.width() &&
        scroll->viewport()->height() >= form.height())
        expectWholeFormCentred(window);
    EXPECT_TRUE(server::setMaximised(id, false));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server::isMaximised(id) && !window->isMaximized(); },
                                kWaitMs))
        << nameOf(window) << " was not restored";
    settle(window);
    if (openedMaximised)
        std::printf("  %-14s opened maximised, restored at %s\n", nameOf(window).c_str(),
                    sizeText(window->size()).c_str());
    else
        expectWhollyOnScreen(window);
    expectFollowsServer(window, "restored");
    return true;
}

TEST(Screen, EveryScrolledWindowCanBeMaximised) {
    int scrolled = 0;
    int maximised = 0;
    forEveryWindow([&](QWidget* window) {
        settle(window);
        if (!formScrollArea(window)) return;
        ++scrolled;
        if (expectMaximises(window)) ++maximised;
    });
    std::printf("  scrolled windows maximised: %d of %d\n", maximised, scrolled);
}

// Windows of fixed size left with a control out of reach in this run: reported at its end.
int windowsCutOff = 0;

// Waits for the window to keep its size for `quietMs`; false where it did not come to rest.
bool cameToRest(const ResizeCount& resizes, int quietMs) {
    int quietFor = 0;
    for (int waited = 0, last = resizes.count; waited < kWaitMs && quietFor < quietMs;
         waited += 100) {
        QTest::qWait(100);
        quietFor = resizes.count == last ? quietFor + 100 : 0;
        last = resizes.count;
    }
    return quietFor >= quietMs;
}

// Every control the window showed as opened is in reach; a window that lost one is counted.
void expectReachAsOpened(QWidget* window, const QStringList& wereOut) {
    QStringList out = controlsOutOfReach(window);
    out.removeIf([&](const QString& name) { return wereOut.contains(name); });
    if (!out.isEmpty()) ++windowsCutOff;
    expectEveryControlReachable(window, wereOut);
}

// A window of fixed size whose form fits is sent several sizes in quick succession through
// the window manager (or, with none, by the X server itself), as a window manager that sizes a
// window of fixed size, a tiling tool or a script does, and then left: every control it showed
// as opened can still be reached, its frame lies inside the work area, and the program is idle.
// Sent in a burst (five sizes 120 ms apart) and for three seconds on end; then held at a size.
template <class W> void expectKeptInReachWhenSized() {
    W* window = showFixedAtRest<W>();
    if (!window) return;
    const QSize form = formSize(window);
    const QStringList wereOut = controlsOutOfReach(window);
    struct Burst {
        int sizes;
        int everyMs;
    };
    for (const Burst burst : {Burst{5, 120}, Burst{30, 100}}) {
        SCOPED_TRACE(std::to_string(burst.sizes) + " sizes " + std::to_string(burst.everyMs) +
                     " ms apart");
        for (int i = 0; i < burst.sizes; ++i) {
            // Smaller and smaller, and now and then larger than the form.
            const QSize size = i % 7 == 6 ? form + QSize(60, 40)
                                          : QSize(form.width() * 2 / 3 - 9 * (i % 5),
                                                  form.height() * 2 / 3 - 7 * (i % 5));
            resizeByWindowManager(window, size);
            if (::testing::Test::HasFatalFailure()) return;
            QTest::qWait(burst.everyMs);
        }
        // Left alone: the program answers what is still on its way, then rests.
        ResizeCount resizes(window);
        EXPECT_TRUE(cameToRest(resizes, 1500)) << nameOf(window) << " still changes size";
        const long long woke = expectIdle(window);
        expectReachAsOpened(window, wereOut);
        expectFollowsServer(window, "left after the sizes");
        if (!noWindowManager()) expectInsideInServerPixels(window);
        std::printf("  %-14s left at %s: %s, the fit woke %lld times before it was still\n",
                    nameOf(window).c_str(), sizeText(window->size()).c_str(),
                    formScrollArea(window) ? "its form scrolls" : "as laid out", woke);
        // Back at its form's size, it shows its form as laid out, of fixed size.
        if (nearSize(window, form)) {
            EXPECT_EQ(formScrollArea(window), nullptr) << nameOf(window);
            EXPECT_EQ(window->minimumSize(), window->maximumSize()) << nameOf(window);
        }
    }

    // Held at a size from outside, as a tiling window manager holds a window to its tile, the
    // window asks for its form's size a few times at most, then shows its form scrolled in the
    // size it is held at, every control in reach, and the exchange ends.
    {
        server::SizeHolder holder(
            window->winId(), deviceSize(window, QSize(form.width() * 2 / 3, form.height() / 2)));
        ResizeCount resizes(window);
        EXPECT_TRUE(cameToRest(resizes, 2000)) << nameOf(window) << " still changes size";
        const int asked = holder.asked();
        expectIdle(window);
        // Where the window manager refuses the holder a window of fixed size, the holder asks
        // on alone.
        const bool held = nearSize(window, QSize(form.width() * 2 / 3, form.height() / 2));
        if (held) {
            EXPECT_EQ(holder.asked(), asked) << nameOf(window) << " still asks for its size";
            EXPECT_LE(resizes.toForm, 3)
                << nameOf(window) << " asked for its form's size too often";
            expectFollowsServer(window, "held");
        }
        expectReachAsOpened(window, wereOut);
        if (held)
            std::printf("  %-14s held at %s: %s, its form's size asked back %d times\n",
                        nameOf(window).c_str(), sizeText(window->size()).c_str(),
                        formScrollArea(window) ? "its form scrolls" : "as laid out",
                        resizes.toForm);
        else
            std::printf("  %-14s not held: the window manager keeps it at %s\n",
                        nameOf(window).c_str(), sizeText(window->size()).c_str());
    }
    window->close();
}

TEST(Screen, AFixedWindowSentSizesKeepsEveryControlInReach) {
    expectKeptInReachWhenSized<frmMed>();
    if (::testing::Test::HasFatalFailure()) return;
    expectKeptInReachWhenSized<frmPSizer>();
    std::printf("windows of fixed size left with a control out of reach: %d\n", windowsCutOff);
}

// Open Adder widens the sizer, and moves it left where the screen's edge asks, in one request
// to the window manager; Close Adder narrows it. Its frame, read from the server every few
// milliseconds meanwhile, never lies outside the work area. Only on the first press may a
// window that becomes resizable still meet a frame of that kind (openbox's grip) that the
// window manager has drawn on no window of the program yet, which the fit corrects once drawn.
TEST(Screen, TheSizersFrameStaysInsideTheScreenAsItsAdderOpensAndCloses) {
    frmPSizer* sizer = showAtRest<frmPSizer>();
    if (!sizer) return;
    const std::optional<QRect> area = server::workArea();
    ASSERT_TRUE(area);
    int sampled = 0;
    int outside = 0;
    for (int press = 0; press < 4; ++press) {
        SCOPED_TRACE("press " + std::to_string(press + 1));
        const bool scrolledBefore = formScrollArea(sizer) != nullptr;
        server::FrameSampler sampler(sizer->winId());
        QTest::qWait(100);
        realClick(sizer, "Command8");
        if (::testing::Test::HasFatalFailure()) return;
        settle(sizer);
        const std::vector<QRect> frames = sampler.stop();
        const bool changedKind = (formScrollArea(sizer) != nullptr) != scrolledBefore;
        int out = 0;
        std::string first;
        for (const QRect& f : frames)
            if (!area->contains(f) && out++ == 0) first = describe(f);
        std::printf("  %s: %zu frames read, %d outside the work area\n",
                    sizer->findChild<QPushButton*>("Command8")->text() == "Close Adder"
                        ? "Open Adder"
                        : "Close Adder",
                    frames.size(), out);
        sampled += int(frames.size());
        outside += out;
        EXPECT_GE(frames.size(), 10u) << "the frame was read too seldom";
        if (press > 0 || !changedKind) {
            EXPECT_EQ(out, 0) << "first outside: " << first << ", work area " << describe(*area);
        }
    }
    std::printf("frames sampled as the adder opened and closed: %d, outside the work area: %d\n",
                sampled, outside);
    sizer->close();
}

// ---------------------------------------------------------------------------------------------
// A user's hand at random over every kind of window the program opens.

// The largest client any window may have, in the server's pixels: the whole desktop and a
// scroll bar's breadth each way, as the program counts them in logical pixels (the root's size
// over the scale, whole pixels) and Qt hands them to the server, times the scale, rounded up.
QSize largestClientOnServer() {
    const QSize root = server::rootSize();
    const qreal s = QGuiApplication::primaryScreen()->devicePixelRatio();
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A hair below the next whole number still counts as that number: 1920 / 2.5 is 768.
    auto up = [](qreal v) { return int(std::ceil(v - 1e-6)); };
    auto side = [&](int r) { return up((up(r / s) + bar) * s); };
    return {side(root.width()), side(root.height())};
}

// The longest the program may leave the hand waiting: a hang (a window painted past the desktop
// held it for minutes), not the seconds a loaded machine takes to draw a few windows anew.
constexpr qint64 kHandAnswerMs = 30000;

// How long the program left the hand waiting: each wait of the rest is timed and overruns by
// as long as the event loop was held; at the end a timer of no delay is timed to its run.
struct HandAnswering {
    qint64 worstMs = 0;
    void wait(int ms) {
        QElapsedTimer t;
        t.start();
        QTest::qWait(ms);
        worstMs = qMax(worstMs, t.elapsed() - ms);
    }
    void zeroTimer() {
        QElapsedTimer t;
        t.start();
        qint64 ran = -1;
        QTimer::singleShot(0, [&ran, &t] { ran = t.elapsed(); });
        if (!QTest::qWaitFor([&] { return ran >= 0; }, kWaitMs)) ran = t.elapsed();
        worstMs = qMax(worstMs, ran);
    }
};

// Waits until the server has had every window at one place and size for 700 ms, the program
// having taken it in with its fit settled all that while (`server::waitForRest`).
rest::Outcome handWaitForRest(const std::vector<QPointer<QWidget>>& windows,
                              HandAnswering& answering) {
    return server::waitForRest(windows, 700, kWaitMs, [&] { answering.wait(100); });
}

// Waits for `window` to be framed and come to rest as it opens; then, unless the window manager
// holds it maximised (mutter maximises a window that opens nearly as large as its work area),
// its frame lies inside the work area in the server's pixels. nullptr (and a failure) where it
// did not come.
QWidget* atRestAsOpened(QWidget* window) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return framed(window); }, kWaitMs))
        << nameOf(window) << " was not framed by the window manager";
    if (::testing::Test::HasFailure()) return nullptr;
    settle(window);
    if (!server::isMaximised(window->winId())) expectInsideInServerPixels(window);
    return ::testing::Test::HasFatalFailure() ? nullptr : window;
}

// Shows `window` as the program does (through the registry, which fits it to the screen).
QWidget* showForHand(QWidget* window) {
    WindowRegistry::show(window);
    return atRestAsOpened(window);
}

// Opens the tool of launcher button `name` with a click on it, as its user does.
QWidget* openFromLauncher(QWidget* launcher, const char* name) {
    auto* button = launcher->findChild<QPushButton*>(QLatin1String(name));
    EXPECT_NE(button, nullptr) << "no launcher button " << name;
    if (!button) return nullptr;
    const QSet<QWidget*> before = visibleWindows();
    scrollIntoViewAndClick(launcher, button);
    if (::testing::Test::HasFatalFailure()) return nullptr;
    QWidget* tool = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* w : visibleWindows())
                if (!before.contains(w)) tool = w;
            return tool != nullptr;
        },
        kWaitMs))
        << "launcher button " << name << " opened no window";
    return tool ? atRestAsOpened(tool) : nullptr;
}

// The controls of the window's form a user works with (its buttons, boxes and lists) that
// cannot be scrolled into view and there lie under the pointer, on the screen; `why` says why,
// each. A user scrolls a control's middle into view, with as much around it as the view holds:
// a view narrower than the control (a tile i3 gives among many) still shows its middle. A
// control the form's size leaves out (the adder's, with the adder closed) is out of view by
// design.
QStringList outOfReachByHand(QWidget* window, QStringList* why = nullptr) {
    QScrollArea* scroll = formScrollArea(window);
    const QWidget* sheet = scroll ? scroll->widget() : window;
    const QRect form(QPoint(0, 0), formSize(window));
    // A control not on the sheet (none, or one the fit is moving between the window and its
    // scroll area on a loaded machine) is placed by the window: mapping to a widget that is not
    // its ancestor reads past the top of its parents.
    auto base = [&](const QWidget* w) {
        return sheet && sheet->isAncestorOf(w) ? sheet : static_cast<const QWidget*>(window);
    };
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w);
        // The box of an editable list is reached through its list.
        if (!control || w->objectName().isEmpty() || qobject_cast<QComboBox*>(w->parentWidget()) ||
            !w->isVisibleTo(window) || !form.contains(w->mapTo(base(w), w->rect().center())))
            continue;
        if (scroll) {
            const QPoint middle = w->mapTo(scroll->widget(), w->rect().center());
            const QSize view = scroll->viewport()->size();
            scroll->ensureVisible(middle.x(), middle.y(),
                                  qMax(0, std::min({w->width() / 2, 50, view.width() / 2 - 1})),
                                  qMax(0, std::min({w->height() / 2, 50, view.height() / 2 - 1})));
            QApplication::processEvents();
        }
        const QPoint pos = w->mapTo(window, w->rect().center());
        QWidget* under = mouse::controlAt(window, pos);
        std::string reason;
        if (under != w && !w->isAncestorOf(under)) {
            reason = nameOf(w) + " cannot be reached by the mouse at " + std::to_string(pos.x()) +
                     "," + std::to_string(pos.y());
            if (under)
                reason += std::string(" (") + under->metaObject()->className() + " " +
                          nameOf(under) + " lies over it)";
        } else if (!availableArea(window).contains(window->mapToGlobal(pos))) {
            reason = nameOf(w) + " is off the screen";
        } else {
            continue;
        }
        out << w->objectName();
        if (why) *why << QString::fromStdString(reason);
    }
    return out;
}

// Every control but those of `wereOut` is in reach of the hand.
void expectInReachOfHand(QWidget* window, const QStringList& wereOut) {
    QStringList why;
    const QStringList out = outOfReachByHand(window, &why);
    QStringList lost;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (!wereOut.contains(out[i])) lost << why[i];
    EXPECT_TRUE(lost.isEmpty()) << nameOf(window) << " at " << sizeText(window->size()) << ": "
                                << lost.join(", ").toStdString();
}

// What the window shows of its form, for a control found out of reach: the form, the sheet it
// scrolls on and the part of it in view.
std::string formText(QWidget* window) {
    std::string out =
        nameOf(window) + " " + sizeText(window->size()) + ", form " + sizeText(formSize(window));
    if (const QScrollArea* scroll = formScrollArea(window))
        out += ", scrolled on a sheet of " + sizeText(scroll->widget()->size()) + " at " +
               describe(scroll->widget()->geometry()) + " in a view of " +
               sizeText(scroll->viewport()->size());
    else
        out += ", as laid out";
    const std::optional<QRect> onServer = clientOnServer(window->winId());
    return out + ", limits " + sizeText(window->minimumSize()) + " to " +
           sizeText(window->maximumSize()) + "; on the server " +
           (onServer ? describe(*onServer) : std::string("nothing")) + ", " +
           hintsText(hintsOnServer(window->winId())) +
           (server::isMaximised(window->winId()) ? ", maximised" : "");
}

const HelpPage* helpPage(const char* name) {
    for (const HelpPage* page : help::allPages())
        if (std::string(page->name) == name) return page;
    return nullptr;
}

// Shows the help page `name` as its tool's "Help" does.
QWidget* showHelpForHand(const char* name) {
    const HelpPage* page = helpPage(name);
    EXPECT_NE(page, nullptr) << "no help page " << name;
    if (!page) return nullptr;
    showHelp(*page);
    QWidget* window = WindowRegistry::find(QString::fromLatin1(name));
    EXPECT_NE(window, nullptr) << name << " did not open";
    return window ? showForHand(window) : nullptr;
}

// A size the window manager is asked for now and then past any sensible one, in the server's
// pixels: the tiniest, one past the protocol's 16 bits (70000 arrives as 4464), one short of
// them that a window manager may give whatever the window's limits (fluxbox does), and a few
// screens' worth.
QSize extremeSize(bool huge, const std::function<int(int)>& pick) {
    if (!huge) return {1 + pick(2) * pick(40), 1 + pick(2) * pick(30)};
    const QSize root = server::rootSize();
    const int sides[] = {70000, 60000, 3 * root.width(), 3 * root.height()};
    return {sides[pick(4)], sides[pick(4)]};
}

// Not part of `make test` (run with --gtest_also_run_disabled_tests): a user's hand at random
// over every kind of window the program opens, seeded by TAMSU_RANDOM_SEED, for
// TAMSU_RANDOM_STEPS steps. Open together: the launcher; four tools, each opened with its
// launcher button (the pipe sizer with its adder, the medical gases sizer of fixed size, the
// fire pump, the largest form, and the electrical checklist); two print previews; a help page of
// fixed size and a sizable one; two tabulation windows. Each step is a user's hand or a window
// manager's: a size through the window manager, alone or in a burst; maximise or restore; now
// and then the tiniest size or one past the screen; the adder pressed in a burst, or with a size
// landing among the presses. Once all has come to rest, of every window: each control that
// could be reached as opened can be reached, the frame lies inside the work area in the
// server's pixels (unless the window manager holds the window maximised), the client is no
// larger than the desktop and a scroll bar, and the widget's place and size follow the server's;
// and the program never hangs meanwhile (kHandAnswerMs). A program that hangs ends the run.
TEST(Screen, DISABLED_AUsersHandAtRandom) {
    const unsigned seed = qEnvironmentVariableIntValue("TAMSU_RANDOM_SEED");
    const int steps = qMax(1, qEnvironmentVariableIntValue("TAMSU_RANDOM_STEPS"));
    std::srand(seed);
    auto pick = [](int n) { return std::rand() % n; };
    const Watchdog watchdog("a user's hand");

    Watchdog::at("opening the windows");
    QWidget* launcher = showForHand(WindowRegistry::get<frmTAMSU>());
    ASSERT_TRUE(launcher);
    std::vector<QPointer<QWidget>> windows = {launcher};
    auto open = [&](QWidget* w) {
        ASSERT_TRUE(w);
        windows.emplace_back(w);
    };
    // Command20, 2, 7 and 28: the pipe sizer, the medical gases sizer, the fire pump and the
    // electrical checklist.
    for (const char* button : {"Command20", "Command2", "Command7", "Command28"}) {
        open(openFromLauncher(launcher, button));
        if (::testing::Test::HasFatalFailure()) return;
    }
    QWidget* sizer = WindowRegistry::find<frmPSizer>();
    ASSERT_TRUE(sizer);
    for (QWidget* w : std::initializer_list<QWidget*>{
             WindowRegistry::get<FireResult>(), WindowRegistry::get<HeatResult>(),
             WindowRegistry::get<frmWtrGrid>(), WindowRegistry::get<frmMedGrid>()}) {
        open(showForHand(w));
        if (::testing::Test::HasFatalFailure()) return;
    }
    for (const char* page : {"Firetext", "velocitytext"}) {
        open(showHelpForHand(page));
        if (::testing::Test::HasFatalFailure()) return;
    }
    HandAnswering opening;
    const rest::Outcome opened = handWaitForRest(windows, opening);
    EXPECT_TRUE(opened) << "the windows did not come to rest: " << opened.seen;
    // A control the window's form leaves out of reach as opened (the adder's, closed) is out of
    // reach by design.
    std::vector<QStringList> wereOut;
    for (QWidget* w : windows)
        wereOut.push_back(outOfReachByHand(w));

    auto* toggle = sizer->findChild<QPushButton*>("Command8");
    ASSERT_TRUE(toggle);
    const QSize largest = largestClientOnServer();
    const qreal ratio = sizer->devicePixelRatio();
    qint64 worstAnswer = 0;
    std::string worstAnswerAt;
    for (int step = 0; step < steps; ++step) {
        const int action = pick(10);
        // The adder's steps are the sizer's; any other, any window's.
        QWidget* window = action >= 8 ? sizer : windows[pick(int(windows.size()))].data();
        ASSERT_TRUE(window);
        const WId id = window->winId();
        // Sizes its frame can take where it stands, as a user drags its edge on the screen; a few
        // pixels short of the edge, as a window manager may frame the window anew at its new
        // size (xfwm4 does, for one it had held maximised one way).
        auto randomSize = [&](QWidget* w) {
            const QRect area = availableArea(w);
            const QRect frame = frameOf(w);
            const int edge = 8;
            const QSize room(area.right() - frame.left() + 1 - (frame.width() - w->width()) - edge,
                             area.bottom() - frame.top() + 1 - (frame.height() - w->height()) -
                                 edge);
            return QSize(160 + pick(qMax(1, room.width() - 160)),
                         120 + pick(qMax(1, room.height() - 120)));
        };
        std::string what;
        switch (action) {
        case 0:
        case 1:
        case 2: {
            const QSize size = randomSize(window);
            what = "a size of " + sizeText(size);
            resizeByWindowManager(window, size);
            break;
        }
        case 3:
        case 4: {
            const int sizes = 3 + pick(8);
            what = std::to_string(sizes) + " sizes";
            for (int i = 0; i < sizes; ++i) {
                resizeByWindowManager(window, randomSize(window));
                QTest::qWait(20 + pick(130));
            }
            break;
        }
        case 5:
            what = "maximise";
            EXPECT_TRUE(server::setMaximised(id, true));
            break;
        case 6:
            what = "restore";
            EXPECT_TRUE(server::setMaximised(id, false));
            break;
        case 7: {
            // In the server's pixels, as the window manager is asked, maximised or not.
            const QSize size = extremeSize(pick(2) == 1, pick);
            what =
                "windowsize " + std::to_string(size.width()) + " " + std::to_string(size.height());
            EXPECT_TRUE(
                server::xdotool({"windowsize", QString::number(id), QString::number(size.width()),
                                 QString::number(size.height())}));
            break;
        }
        case 8: {
            const int presses = 1 + pick(3);
            what = std::to_string(presses) + " adder presses";
            for (int i = 0; i < presses; ++i) {
                QTest::mouseClick(toggle, Qt::LeftButton);
                QTest::qWait(pick(60));
            }
            break;
        }
        default: {
            const QSize size = randomSize(sizer);
            what = "a size of " + sizeText(size) + " among adder presses";
            resizeByWindowManager(sizer, size);
            QTest::qWait(pick(40));
            QTest::mouseClick(toggle, Qt::LeftButton);
            QTest::qWait(pick(40));
            QTest::mouseClick(toggle, Qt::LeftButton);
            break;
        }
        }
        const std::string stepText =
            "step " + std::to_string(step) + ": " + what + " to " + nameOf(window);
        SCOPED_TRACE(stepText);
        Watchdog::at(stepText + ", seed " + std::to_string(seed));
        std::printf("  %s\n", stepText.c_str());
        std::fflush(stdout);
        if (::testing::Test::HasFatalFailure()) return;

        HandAnswering answering;
        const rest::Outcome rested = handWaitForRest(windows, answering);
        EXPECT_TRUE(rested) << "the windows did not come to rest: " << rested.seen;
        for (size_t i = 0; i < windows.size(); ++i) {
            QWidget* w = windows[i];
            ASSERT_TRUE(w) << "a window closed";
            const WId wid = w->winId();
            expectFollowsServer(w, "at rest");
            const std::optional<server::Placement> at = server::placement(wid);
            ASSERT_TRUE(at) << nameOf(w) << " is gone from the server";
            EXPECT_TRUE(at->client.width() <= largest.width() &&
                        at->client.height() <= largest.height())
                << nameOf(w) << ": " << sizeText(at->client.size())
                << " on the server, past the desktop and a scroll bar, " << sizeText(largest);
            if (!server::isMaximised(wid)) expectInsideInServerPixels(w);
            const bool failedBefore = ::testing::Test::HasFailure();
            expectInReachOfHand(w, wereOut[i]);
            if (!failedBefore && ::testing::Test::HasFailure())
                std::printf("  %s\n", formText(w).c_str());
        }
        answering.zeroTimer();
        if (answering.worstMs > worstAnswer) {
            worstAnswer = answering.worstMs;
            worstAnswerAt = stepText;
        }
        EXPECT_LE(answering.worstMs, kHandAnswerMs)
            << "the program answered nothing for " << answering.worstMs << " ms";
        if (::testing::Test::HasFailure()) {
            std::printf("  failed at step %d of seed %u (scale %.2f, window manager %s)\n", step,
                        seed, ratio, windowManager().constData());
            return;
        }
    }
    std::printf("  %d steps of a user's hand over %zu windows, seed %u; the longest the program "
                "left it waiting: %lld ms (%s)\n",
                steps, windows.size(), seed, static_cast<long long>(worstAnswer),
                worstAnswerAt.c_str());
}

// ---------------------------------------------------------------------------------------------
// One state per window: what a window is after a window manager, a tiling tool or a late answer
// of the server has had its say. Each check runs where its cause can arise, as the run's window
// manager (TAMSU_TEST_WM) tells.

// Closes a window by its close box, as its user does, and waits until it is gone: the next
// show of its class makes it afresh.
// Whether the run's window manager is one of `names` ("none" where there is none).
bool underWindowManager(std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [](const char* name) { return windowManager() == name; });
}

// The client the fit gives a window whose form scrolls, within the frame drawn around it now:
// its form, bounded by the room the work area leaves (a logical pixel kept free of each edge
// at a fractional scale); where the form scrolls one way, the other side has its whole breadth
// and a scroll bar's more, as far as the room allows.
QSize fittedScrolledClient(QWidget* window) {
    const int slack = roundingSlack(window);
    const QSize room = roomFor(window, 2 * slack);
    const int bar =
        window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window) + slack;
    return fit::fittedClient(formSize(window), room, bar);
}

// Sizes to give a window of fixed size: smaller than its form, each another, as a window
// manager or a tool that sizes windows of fixed size gives them.
QSize foreignSize(QSize form, int i) {
    return {form.width() * 2 / 3 - 13 * i, form.height() * 2 / 3 - 11 * i};
}

// Whether the window is back at its form: its client on the server is the form's size, and
// the widget shows it as laid out at that size, of fixed size.
bool backAtForm(QWidget* window, std::optional<QRect>& onServer) {
    onServer = clientOnServer(window->winId());
    const QSize form = formSize(window);
    return onServer && onServer->size() == formOnServer(window) && window->size() == form &&
           !formScrollArea(window) && window->minimumSize() == form &&
           window->maximumSize() == form;
}

std::string stateText(QWidget* window, const std::optional<QRect>& onServer) {
    return sizeText(onServer ? onServer->size() : QSize()) + " on the server, " +
           sizeText(window->size()) + " for the widget, its form " +
           (formScrollArea(window) ? "scrolled" : "as laid out") + ", limits " +
           sizeText(window->minimumSize()) + " to " + sizeText(window->maximumSize());
}

// What the server has of a window, for a failure: the window manager's states and the actions it
// allows, the frame, and the widget's own record.
std::string serverText(QWidget* window) {
    const WId id = window->winId();
    const std::optional<QRect> frame = server::frame(id);
    return "states [" + server::states(id).join(' ').toStdString() + "], allowed actions [" +
           server::allowedActions(id).join(' ').toStdString() + "], frame " +
           (frame ? describe(*frame) : std::string("none")) + " on the server, the widget " +
           (window->isMaximized() ? "maximised" : "not maximised") + " at " +
           sizeText(window->size());
}

rest::Outcome restsOnServer(QWidget* window);

// Whether the window manager says it will maximise the window both ways: its
// _NET_WM_ALLOWED_ACTIONS, read once the fit and the server are at rest, since the window
// manager sets it from the window's hints. A window manager may rightly refuse a window of fixed
// size, and openbox, xfwm4 and mutter do, as they say. fluxbox lists no maximise for any window,
// one with a maximise button too, and maximises any window it is asked to, one of fixed size
// too. One that says nothing is held to maximising it.
bool saysItMaximises(QWidget* window) {
    waitForRest();
    const rest::Outcome rested = restsOnServer(window);
    EXPECT_TRUE(rested) << nameOf(window) << " did not come to rest: " << rested.seen;
    return underWindowManager({"fluxbox"}) || server::maximisable(window->winId()).value_or(true);
}

// Maximises `window` through the window manager and restores it, as its maximise button does
// twice, where the window manager allows it (`saysItMaximises`): both must come, however slow
// the window manager; false, and a failure that tells what the server had, where one did not.
bool maximiseAndRestore(QWidget* window) {
    const WId id = window->winId();
    EXPECT_TRUE(server::setMaximised(id, true));
    if (!QTest::qWaitFor([&] { return server::isMaximised(id) && window->isMaximized(); },
                         kWaitMs)) {
        ADD_FAILURE() << nameOf(window) << " was not maximised: " << serverText(window);
        return false;
    }
    settle(window);
    EXPECT_TRUE(server::setMaximised(id, false));
    if (!QTest::qWaitFor([&] { return !server::isMaximised(id) && !window->isMaximized(); },
                         kWaitMs)) {
        ADD_FAILURE() << nameOf(window) << " was not restored: " << serverText(window);
        return false;
    }
    return true;
}

template <class W> QWidget* openAtRest() {
    return showAtRest<W>();
}

// Moves a window through the window manager, as its user drags it by its title bar, so that its
// frame's top left lands at `to`, in the server's pixels; gives the frame where it came to rest
// (the window manager may keep it elsewhere), or nothing where it could not be moved.
std::optional<QRect> moveFrameTo(QWidget* window, QPoint to) {
    const WId id = window->winId();
    std::optional<QRect> frame = server::frame(id);
    const std::optional<QRect> client = clientOnServer(id);
    const std::optional<QRect> area = server::workArea();
    if (!frame || !client || !area) return std::nullopt;
    // The program's windows are placed by their client area; a window manager may place the
    // frame where the client was asked to go all the same (fluxbox does), or move it by its
    // title bar (openbox and xfwm4 do, the first time): moved again by what it missed. Not a
    // frame aimed past the work area, which a window manager may keep inside (mutter does):
    // where it put that frame is where its user's drag left it.
    const bool inside = area->contains(QRect(to, frame->size()));
    QPoint at = to + (client->topLeft() - frame->topLeft());
    for (int attempt = 0; attempt < (inside ? 3 : 1) && frame->topLeft() != to; ++attempt) {
        if (!server::xdotool(
                {"windowmove", hexId(id), QString::number(at.x()), QString::number(at.y())}))
            return std::nullopt;
        const QRect from = *frame;
        // A move the window manager takes comes however busy the machine.
        (void)QTest::qWaitFor(
            [&] {
                frame = server::frame(id);
                return frame && frame->topLeft() != from.topLeft();
            },
            kWaitMs);
        settle(window);
        frame = server::frame(id);
        if (!frame) return std::nullopt;
        // Kept where it was: the window manager will not have it there.
        if (frame->topLeft() == from.topLeft()) break;
        at += to - frame->topLeft();
    }
    return frame;
}

// Waits until the server has had the window at one place and size for a while, the program
// settled on it; what was seen where it did not come to rest.
rest::Outcome restsOnServer(QWidget* window) {
    HandAnswering answering;
    return handWaitForRest({window}, answering);
}

// A place well inside the work area for a frame of `size`, in the server's pixels: 300,200 into
// it, or half the room the frame leaves each way where that is less.
QPoint wellInside(const QRect& area, QSize size) {
    const QSize room = area.size() - size;
    return area.topLeft() +
           QPoint(qBound(0, room.width() / 2, 300), qBound(0, room.height() / 2, 200));
}

// A window restored from maximised is back where it was before, or at the nearest place inside
// the work area where it ran past the edges: its frame, in the server's pixels, within two
// logical pixels at any scale but 1 (the fit places a window by logical pixels, while the
// window manager's frame may be an odd number of server pixels wide, and at a fractional scale
// its place rounds to one, and the fit keeps one free of the area's edges).
void expectBackInPlace(QWidget* window, const QRect& before, const QRect& area) {
    const std::optional<QRect> after = server::frame(window->winId());
    ASSERT_TRUE(after) << nameOf(window) << " has no frame on the server";
    const QPoint due(qBound(area.left(), before.x(), area.right() + 1 - after->width()),
                     qBound(area.top(), before.y(), area.bottom() + 1 - after->height()));
    const qreal scale = window->devicePixelRatioF();
    const int slack = scale != 1 ? int(std::ceil(2 * scale)) : 0;
    EXPECT_TRUE(qAbs(after->x() - due.x()) <= slack && qAbs(after->y() - due.y()) <= slack)
        << nameOf(window) << " restored with its frame at " << describe(*after) << " from "
        << describe(before) << ", where " << due.x() << "," << due.y()
        << " was due, in a work area of " << describe(area);
}

// Restored means fitted. A scrolled window leaves the maximised state (through the window
// manager, as its maximise button asks) where the window manager puts it back: at a size its
// user gave it, it keeps that size and the place its user left it at, past the work area's edge
// and larger than the area too, as a plain window does. Opened maximised, it lies wholly inside
// the work area once restored, at whatever size the window manager gives it that fits, or at the
// fit's where the window manager's runs past the area (mutter maximises a window with no place of
// its own whose frame is as large as the work area as it opens it, the electrical checklist at
// 1280 x 800 and 150 %, and restores it to 89 % of the area's width and the height that keeps its
// shape, taller than the area). The fire pump, the largest form, is sized and moved through the
// window manager.
TEST(Screen, ARestoredWindowIsFittedWhollyInsideTheWorkArea) {
    if (!underWindowManager({"openbox", "xfwm4", "fluxbox", "mutter"}))
        GTEST_SKIP() << "no window manager here maximises a window";
    // The launcher first, as the program always has it: the frames its window manager draws are
    // known before a tool opens (the program's very first window is planned for a frame it has
    // not seen, and keeps the place the window manager gave it).
    ASSERT_NE(showAtRest<frmTAMSU>(), nullptr) << "the launcher did not show";
    enum class Before { OpenedMaximised, UsersSize, PastTheEdge, LargerThanTheArea };
    struct Case {
        const char* name;
        Before before;
        QWidget* (*open)();
    };
    for (const Case c :
         {Case{"opened maximised", Before::OpenedMaximised, &openAtRest<frmElec>},
          Case{"at its user's size, moved well inside", Before::UsersSize, &openAtRest<frmFPump>},
          Case{"moved past the work area's edge", Before::PastTheEdge, &openAtRest<frmFPump>},
          Case{"larger than the work area", Before::LargerThanTheArea, &openAtRest<frmFPump>}}) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.open();
        // mutter maximises a window as it opens it or not, by how the program's and its own
        // requests meet: opened again, as a user opens it again, until it does.
        for (int again = underWindowManager({"mutter"}) ? 3 : 0;
             window && c.before == Before::OpenedMaximised && again > 0 &&
             !server::isMaximised(window->winId());
             --again) {
            closeWindow(window);
            window = c.open();
        }
        if (!window) return;
        if (!formScrollArea(window)) {
            std::printf("  restored %s: %s fits this screen\n", c.name, nameOf(window).c_str());
            closeWindow(window);
            continue;
        }
        const WId id = window->winId();
        const QStringList wereOut = controlsOutOfReach(window);
        const std::optional<QRect> area = server::workArea();
        ASSERT_TRUE(area);
        const bool openedMaximised = server::isMaximised(id);
        if (!openedMaximised) {
            EXPECT_TRUE(nearSize(window, fittedScrolledClient(window)))
                << "opened at " << sizeText(window->size()) << ", fitted at "
                << sizeText(fittedScrolledClient(window));
        }
        // Whether the size it is restored from is its user's and fits, and so is kept.
        bool kept = false;
        QSize given;
        switch (c.before) {
        case Before::OpenedMaximised:
            if (!openedMaximised) {
                std::printf("  restored %s: the window manager opened it as it was asked\n",
                            c.name);
                closeWindow(window);
                continue;
            }
            break;
        case Before::UsersSize:
        case Before::PastTheEdge: {
            const QSize size = roomFor(window) * 3 / 5;
            resizeByWindowManager(window, size);
            if (::testing::Test::HasFatalFailure()) return;
            EXPECT_TRUE(QTest::qWaitFor([&] { return nearSize(window, size); }, kWaitMs))
                << "the window manager left it at " << sizeText(window->size());
            settle(window);
            const std::optional<QRect> frame = server::frame(id);
            ASSERT_TRUE(frame);
            if (c.before == Before::UsersSize) {
                // Away from the area's corner, where a window put back in the corner would pass
                // for one back in its place.
                ASSERT_TRUE(moveFrameTo(window, wellInside(*area, frame->size())));
            } else {
                // Its top left where a third of the frame runs past the right and bottom edges.
                const std::optional<QRect> moved =
                    moveFrameTo(window, QPoint(area->right() - frame->width() * 2 / 3,
                                               area->bottom() - frame->height() * 2 / 3));
                ASSERT_TRUE(moved);
                if (area->contains(*moved)) {
                    std::printf("  restored %s: the window manager kept it inside\n", c.name);
                    closeWindow(window);
                    continue;
                }
            }
            given = window->size();
            kept = true;
            break;
        }
        case Before::LargerThanTheArea: {
            if (underWindowManager({"mutter"})) {
                std::printf("  restored %s: mutter sizes no window past the work area\n", c.name);
                closeWindow(window);
                continue;
            }
            // Past the work area, within the window's own limits, which the window manager holds
            // a window to (fluxbox ignores a request past them, openbox and xfwm4 bound it).
            const QSize size = (availableArea(window).size() + QSize(80, 60))
                                   .boundedTo(window->windowHandle()->maximumSize());
            resizeByWindowManager(window, size);
            if (::testing::Test::HasFatalFailure()) return;
            EXPECT_TRUE(QTest::qWaitFor([&] { return nearSize(window, size); }, kWaitMs))
                << "asked for " << sizeText(size)
                << " through the window manager: " << serverText(window);
            settle(window);
            const std::optional<QRect> frame = server::frame(id);
            ASSERT_TRUE(frame);
            ASSERT_TRUE(frame->width() > area->width() || frame->height() > area->height())
                << "its frame " << describe(*frame) << " at " << sizeText(window->size())
                << " lies within the work area " << describe(*area);
            // Its user's size, as a plain window keeps it.
            given = window->size();
            kept = true;
            break;
        }
        }
        const std::optional<QRect> before = server::frame(id);
        if (c.before == Before::OpenedMaximised) {
            ASSERT_TRUE(server::setMaximised(id, false));
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return !server::isMaximised(id) && !window->isMaximized(); }, kWaitMs))
                << "the window manager did not restore it";
        } else if (!maximiseAndRestore(window)) {
            closeWindow(window);
            continue;
        }
        // The size it should come to rest at: the one given, or the fit's.
        auto expected = [&] { return kept ? given : fittedScrolledClient(window); };
        // Where its user left it past the edge, the window manager's place stands; opened
        // maximised, the size the window manager restores it to, where it fits.
        const bool pastTheEdge =
            c.before == Before::PastTheEdge || c.before == Before::LargerThanTheArea;
        // Opened maximised, any size the window manager restores it to that fits stands.
        const bool anySize = c.before == Before::OpenedMaximised;
        const bool fitted = QTest::qWaitFor(
            [&] {
                const std::optional<QRect> frame = server::frame(id);
                return frame && (pastTheEdge || area->contains(*frame)) &&
                       (anySize || nearSize(window, expected()));
            },
            kWaitMs);
        // Checked at rest: the window manager may answer the fit's last request late.
        const rest::Outcome rested = restsOnServer(window);
        EXPECT_TRUE(rested) << nameOf(window) << " did not come to rest: " << rested.seen;
        const std::optional<QRect> after = server::frame(id);
        ASSERT_TRUE(after);
        EXPECT_TRUE(fitted) << "restored from a frame of " << (before ? describe(*before) : "?")
                            << ": frame " << describe(*after) << " in a work area of "
                            << describe(*area) << ", client " << sizeText(window->size())
                            << " where " << sizeText(expected()) << " was due ("
                            << (kept ? "its user's" : "the fit's") << ")";
        // At its user's size, it is also at its user's place, past the edge too: the window
        // manager owns a restored window's place.
        // Its size within the window manager's own step (xfwm4 restores a window to its size
        // steps, a server pixel or two at 150 %).
        if (pastTheEdge && before)
            EXPECT_TRUE(after->topLeft() == before->topLeft() &&
                        qAbs(after->width() - before->width()) <= 2 &&
                        qAbs(after->height() - before->height()) <= 2)
                << nameOf(window) << " left past the edge at " << describe(*before)
                << " was restored at " << describe(*after);
        else
            expectInsideInServerPixels(window);
        if (kept && before && !pastTheEdge) expectBackInPlace(window, *before, *area);
        expectFollowsServer(window, "restored");
        // Past the edge, as its user left it, the controls there are off the screen until its
        // user moves it back.
        if (!pastTheEdge) expectEveryControlReachable(window, wereOut);
        expectIdle(window);
        std::printf("  restored %s: %s frame %s, client %s (%s %s)\n", c.name,
                    nameOf(window).c_str(), describe(*after).c_str(),
                    sizeText(window->size()).c_str(), kept ? "its user's" : "the fit's",
                    sizeText(expected()).c_str());
        closeWindow(window);
    }
}

// Restored where it was: the pipe sizer, moved by its user well inside the work area, maximised
// and restored through the window manager, comes back with its frame where it was (within the
// pixels a logical one rounds to at a fractional scale), not at a corner of the area. The sizer
// is of fixed size wherever its form fits, where only fluxbox maximises it (a window restored
// from past the area's edge is the restored-window test's).
TEST(Screen, ARestoredWindowComesBackToItsPlace) {
    if (!underWindowManager({"openbox", "xfwm4", "fluxbox", "mutter"}))
        GTEST_SKIP() << "no window manager here maximises a window";
    frmPSizer* sizer = showAtRest<frmPSizer>();
    if (!sizer) return;
    const WId id = sizer->winId();
    const bool scrolled = formScrollArea(sizer) != nullptr;
    const std::optional<QRect> area = server::workArea();
    const std::optional<QRect> frame = server::frame(id);
    ASSERT_TRUE(area && frame);
    const QPoint to = wellInside(*area, frame->size());
    const std::optional<QRect> before = moveFrameTo(sizer, to);
    ASSERT_TRUE(before);
    if (before->topLeft() != to) {
        closeWindow(sizer);
        GTEST_SKIP() << "the window manager put the sizer at " << describe(*before) << ", not at "
                     << to.x() << "," << to.y();
    }
    if (!saysItMaximises(sizer)) {
        const std::string seen = serverText(sizer);
        closeWindow(sizer);
        GTEST_SKIP() << "the window manager does not maximise the sizer, "
                     << (scrolled ? "scrolled" : "of fixed size") << ", here: " << seen;
    }
    if (!maximiseAndRestore(sizer)) {
        closeWindow(sizer);
        return;
    }
    const rest::Outcome rested = restsOnServer(sizer);
    EXPECT_TRUE(rested) << "the sizer did not come to rest: " << rested.seen;
    expectIdle(sizer);
    expectInsideInServerPixels(sizer);
    expectBackInPlace(sizer, *before, *area);
    if (!scrolled) {
        std::optional<QRect> onServer;
        EXPECT_TRUE(backAtForm(sizer, onServer))
            << "the sizer restored at " << stateText(sizer, onServer);
    }
    expectFollowsServer(sizer, "restored");
    std::printf("  frame %s, restored at %s\n", describe(*before).c_str(),
                describe(server::frame(id).value_or(QRect())).c_str());
    closeWindow(sizer);
}

// A user's quick hands on a window that has just opened: how long after the window shows, or
// after its adder has opened, the hand moves or sizes it, where to, and how long after the screen
// shows that the window manager is asked to maximise it (never, where negative).
enum class Hand { Moves, Sizes, OpensItsAdderAndMoves };
enum class Where {
    WellInside,
    OnTheGrid,
    AtTheTopEdge,
    AtTheLeftEdge,
    InTheTopLeftCorner,
    InTheBottomRightCorner,
    PastTheRightEdge
};
struct QuickHand {
    bool scrolled; // the kind of window; the adder's case takes the pipe sizer as it is
    Hand hand;
    int handAfterMs;
    int maximiseAfterMs;
    Where where = Where::WellInside;
};

std::string handText(const QuickHand& c) {
    const char* what = c.hand == Hand::Sizes ? "sized" : "moved";
    const char* after = c.hand == Hand::OpensItsAdderAndMoves ? "its adder opened" : "it showed";
    static const char* const places[] = {"well inside",
                                         "on the logical grid",
                                         "to the top edge",
                                         "to the left edge",
                                         "into the top left corner",
                                         "into the bottom right corner",
                                         "a third past the right edge"};
    char text[160];
    if (c.maximiseAfterMs < 0)
        std::snprintf(text, sizeof text, "%s %s %.2f s after %s, left alone", what,
                      places[int(c.where)], c.handAfterMs / 1000.0, after);
    else
        std::snprintf(text, sizeof text, "%s %s %.2f s after %s, maximised %.1f s later", what,
                      places[int(c.where)], c.handAfterMs / 1000.0, after,
                      c.maximiseAfterMs / 1000.0);
    return text;
}

template <class W> QWidget* showNow() {
    return WindowRegistry::show<W>();
}

// Waits for the screen to show the window, mapped and framed by the window manager; false (and
// a failure) where it never showed.
bool shownFramed(QWidget* window) {
    const WId id = window->winId();
    const bool shown = QTest::qWaitFor(
        [&] {
            const std::optional<server::Placement> p = server::placement(id);
            return p && p->frame != p->client && server::isViewable(id);
        },
        kWaitMs);
    EXPECT_TRUE(shown) << nameOf(window) << " was not shown framed";
    return shown;
}

// A whole number of the server's pixels that no whole logical pixel maps to at 150 % (a third
// of one past it), and that is odd: one of 6n - 1, at most `v`.
int offTheLogicalGrid(int v) {
    return v - v % 6 - 1;
}

// One that a whole logical pixel maps to at 100 %, 125 %, 150 % and 200 %: a multiple of 60.
int onTheLogicalGrid(int v) {
    return v - v % 60;
}

// What a window manager that places the frame where its client is asked to go (fluxbox) added
// to the place last asked for, as a hand learns to drag.
std::optional<QPoint> movedPast;

// Reads the server until `seen` holds, or `ms` have passed, without running the program's event
// loop: the fit lives on this thread, so nothing of it reaches the server meanwhile, and whatever
// changes there is the window manager's doing. The program's events wait for the end of it, as
// those of a busy program do.
bool seenWhileTheProgramWaits(const std::function<bool()>& seen, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (!seen()) {
        if (waited.elapsed() >= ms) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A hand's drag: the client it aimed at, and where the window manager put the client for it,
// in the server's pixels.
struct Drag {
    QRect aimed;
    QRect placed;
};

// Takes the window's client to `to` through the window manager as its user's hand does: drags
// it by its title bar (`place`), by its bottom right corner (`size`), or by its top left corner
// (both). A hand that misses the place (fluxbox places the frame there) drags it once more, by
// its title bar, by what it missed. Nothing where the window manager did not take it.
//
// Where the hand left the window is the window manager's answer to the drag: the first place
// the server shows after the request, read with the program's event loop held. The window
// manager handles requests in the order they came, so a request the fit sent before is answered
// before the hand's, and none can follow it until the program runs again. That answer is where a
// plain window moved the same way stands: the place aimed at wherever the window manager takes a
// request as it comes, or its own where it constrains one (a title bar kept on the screen), which
// it decides from the window's hints and the request alone. A plain Qt window moved beside it
// would judge that only with every hint of the window's copied onto it, standing where the
// window manager puts a second window, and would double the windows each case waits for. The
// place first seen with the program running is no judge at all: a fit that moves the window at
// once may have moved it by then.
std::optional<Drag> dragClient(QWidget* window, const QRect& to, bool place, bool size) {
    const WId id = window->winId();
    const std::optional<server::Placement> p = server::placement(id);
    const std::optional<QRect> area = server::workArea();
    if (!p || !area) return std::nullopt;
    // A frame aimed past the work area a window manager may keep inside (mutter does): the
    // hand drags it once, and it stays where the window manager put it.
    const bool inside =
        area->contains(QRect(to.topLeft() - (p->client.topLeft() - p->frame.topLeft()),
                             to.size() + (p->frame.size() - p->client.size())));
    QRect client = p->client;
    for (int drag = 0;
         drag == 0 || (drag < 2 && place && inside && client.topLeft() != to.topLeft()); ++drag) {
        const bool sizing = size && drag == 0;
        const QPoint ask = to.topLeft() - movedPast.value_or(QPoint());
        const bool sent =
            place && sizing ? server::configure(id, QRect(ask, to.size()))
            : sizing        ? server::xdotool({"windowsize", hexId(id), QString::number(to.width()),
                                               QString::number(to.height())})
                            : server::xdotool({"windowmove", hexId(id), QString::number(ask.x()),
                                               QString::number(ask.y())});
        if (!sent) return std::nullopt;
        const QRect from = client;
        std::optional<server::Placement> now;
        const bool landed = seenWhileTheProgramWaits(
            [&] {
                now = server::placement(id);
                return now && (!place || now->client.topLeft() != from.topLeft()) &&
                       (!sizing || now->client.size() != from.size());
            },
            kWaitMs);
        if (!landed) return drag == 0 ? std::nullopt : std::optional<Drag>(Drag{to, client});
        client = now->client;
        if (place) movedPast = client.topLeft() - ask;
    }
    return Drag{to, client};
}

// How a case ended: restored (or, never maximised, left alone), or left before the maximise (a
// failure tells why, or the window is of a kind the window manager does not maximise).
enum class Restore { Checked, Left };

// One case: the window, just shown, taken by the hand, maximised and restored by the window
// manager (or left alone). A window of a kind the window manager does not maximise
// (`unmaximised`, by whether it scrolls) is left once its kind shows, where the case maximises
// it. A scrolled window is sized by its user as it is moved (by its top left corner), to a size
// no whole logical pixel maps to at 150 %, so that it leaves room to move it well inside the
// work area.
Restore expectBackWhereItsUserLeftIt(QWidget* window, const QuickHand& c,
                                     const std::function<bool(bool)>& unmaximised) {
    const WId id = window->winId();
    const std::string scale = QString::number(window->devicePixelRatioF()).toStdString();
    const std::string where = windowManager().toStdString() + " at " + scale;
    const bool maximises = c.maximiseAfterMs >= 0;
    if (!shownFramed(window)) return Restore::Left;
    QElapsedTimer since;
    since.start();
    auto atMs = [&](int ms) {
        if (const qint64 left = ms - since.elapsed(); left > 0) QTest::qWait(int(left));
    };
    // A window manager may open a window that fills its work area maximised (mutter does): its
    // user restores it first.
    if (server::isMaximised(id)) {
        EXPECT_TRUE(server::setMaximised(id, false));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !server::isMaximised(id); }, kWaitMs))
            << nameOf(window) << " opened maximised and was not restored";
        since.restart();
    }
    if (c.hand == Hand::OpensItsAdderAndMoves) {
        atMs(500);
        const QRect closed = server::placement(id).value_or(server::Placement{}).client;
        realClick(window, "Command8");
        if (::testing::Test::HasFatalFailure()) return Restore::Left;
        // The widened window on the screen.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const std::optional<server::Placement> p = server::placement(id);
                return p && p->client.size() != closed.size();
            },
            kWaitMs))
            << nameOf(window)
            << " did not widen on the screen for its adder: " << serverText(window);
        // Its kind read once the program has the widened size too.
        expectFollowsServer(window, "widened");
        since.restart();
    }
    const bool scrolled = formScrollArea(window) != nullptr;
    if (maximises && unmaximised(scrolled)) return Restore::Left;
    const std::optional<QRect> area = server::workArea();
    const std::optional<QRect> frame = server::frame(id);
    const std::optional<server::Placement> shown = server::placement(id);
    EXPECT_TRUE(area && frame && shown) << nameOf(window) << " has no frame on the server";
    if (!area || !frame || !shown) return Restore::Left;
    const QSize frameAround = frame->size() - shown->client.size();
    const QPoint clientInFrame = shown->client.topLeft() - frame->topLeft();
    QRect to = shown->client;
    if (scrolled) {
        // A size of its user's, well below the room the work area leaves.
        const QSize room = area->size() - frameAround;
        QSize size(845, 509);
        if (size.width() > room.width() * 4 / 5 || size.height() > room.height() * 4 / 5)
            size = QSize(offTheLogicalGrid(room.width() * 3 / 5),
                         offTheLogicalGrid(room.height() * 3 / 5));
        // A drag by the corner lands on the window's own size steps, which a window manager
        // holds it to (xfwm4 does as it restores it); at 150 % a step is two server pixels.
        if (const std::optional<server::SizeHints> hints = server::normalHints(id);
            hints && hints->increment && hints->base && hints->increment->width() > 1 &&
            hints->increment->height() > 1) {
            const QSize step = *hints->increment;
            const QSize base = *hints->base;
            size = QSize(base.width() + (size.width() - base.width()) / step.width() * step.width(),
                         base.height() +
                             (size.height() - base.height()) / step.height() * step.height());
        }
        to.setSize(size);
    }
    const bool moves = c.hand != Hand::Sizes;
    if (moves) {
        const QPoint at = wellInside(*area, to.size() + frameAround) + clientInFrame;
        QPoint place(offTheLogicalGrid(at.x() + 6), offTheLogicalGrid(at.y() + 6));
        // Against an edge: the frame's edge on the work area's.
        const QPoint edge = area->topLeft() + clientInFrame;
        switch (c.where) {
        case Where::WellInside:
            break;
        case Where::OnTheGrid:
            place = QPoint(onTheLogicalGrid(at.x() + 60), onTheLogicalGrid(at.y() + 60));
            break;
        case Where::AtTheTopEdge:
            place.setY(edge.y());
            break;
        case Where::AtTheLeftEdge:
            place.setX(edge.x());
            break;
        case Where::InTheTopLeftCorner:
            place = edge;
            break;
        case Where::InTheBottomRightCorner:
            place = area->bottomRight() + QPoint(1, 1) - QPoint(to.width(), to.height()) -
                    QPoint(frameAround.width(), frameAround.height()) + clientInFrame;
            break;
        case Where::PastTheRightEdge:
            place.setX(area->right() + 1 - (to.width() + frameAround.width()) * 2 / 3 +
                       clientInFrame.x());
            break;
        }
        to.moveTopLeft(place);
        if (to.topLeft() == shown->client.topLeft()) to.translate(6, 6);
    }
    atMs(c.handAfterMs);
    const std::optional<Drag> drag = dragClient(window, to, moves, scrolled);
    EXPECT_TRUE(drag) << nameOf(window) << ": the window manager did not take it to "
                      << describe(to);
    if (!drag) return Restore::Left;
    if (drag->placed != drag->aimed)
        std::printf("  %-14s the window manager put the client at %s for a drag to %s\n",
                    nameOf(window).c_str(), describe(drag->placed).c_str(),
                    describe(drag->aimed).c_str());
    // Its place and size as its user's hand left them; a window of fixed size is its form's size.
    const QRect due(drag->placed.topLeft(), scrolled ? drag->placed.size() : formOnServer(window));
    if (maximises) {
        since.restart();
        atMs(c.maximiseAfterMs);
        EXPECT_TRUE(server::setMaximised(id, true));
        if (!QTest::qWaitFor([&] { return server::isMaximised(id); }, kWaitMs)) {
            ADD_FAILURE() << nameOf(window) << ", " << handText(c)
                          << ", was not maximised: " << serverText(window);
            return Restore::Left;
        }
        // The user sees it maximised and restores it.
        QTest::qWait(500);
        EXPECT_TRUE(server::setMaximised(id, false));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !server::isMaximised(id); }, kWaitMs))
            << nameOf(window) << " was not restored";
    }
    // Looked at once the window manager is done: the screen still, and the fit at rest.
    const rest::Outcome rested = restsOnServer(window);
    EXPECT_TRUE(rested) << nameOf(window) << " did not come to rest: " << rested.seen;
    waitForRest();
    const std::optional<server::Placement> after = server::placement(id);
    EXPECT_TRUE(after) << nameOf(window) << " is not on the server";
    if (!after) return Restore::Checked;
    EXPECT_EQ(describe(after->client), describe(due))
        << nameOf(window) << (scrolled ? ", scrolled, " : ", of fixed size, ") << handText(c)
        << ", under " << where << ": " << (maximises ? "restored" : "left")
        << " with its client at " << describe(after->client)
        << " in the server's pixels, where its user left it at " << describe(due);
    std::printf("  %-14s %-13s %s: user's %s, %s %s%s\n", nameOf(window).c_str(),
                scrolled ? "scrolled" : "of fixed size", handText(c).c_str(), describe(due).c_str(),
                maximises ? "restored" : "left", describe(after->client).c_str(),
                after->client == due ? "" : "  <- off");
    return Restore::Checked;
}

// Where its user left it, from the moment it opens: a window its user moves or sizes soon after
// it shows, or soon after its adder opens, and that the window manager maximises a moment later
// and restores, is back with its client exactly where its user had it, to the server's pixel
// (at 150 % a place and size no whole logical pixel maps to, or one every scale maps to), at
// exactly its size: a window of fixed size as laid out, a scrolled one at the size it had; at
// the work area's top edge, its left edge and its top left corner too, where a window manager's
// own steps to a maximise also go. The window manager owns a restored window's place: the fit
// asks for none. A window moved within a tenth of a second of showing, and left alone, stays
// where its user put it, in a corner, against an edge or a third past one too: the fit's own
// corrections of a window just shown never move a window its user has moved. Each case opens the
// window anew and waits only for what its user sees: the window shown, moved, maximised and
// restored on the screen. Of each kind the screen has: a window of fixed size (only fluxbox
// maximises one), the storm sewer sizer or, where its form scrolls, the pipe sizer; and a scrolled
// one, the fire pump or, where its form fits, the electrical checklist.
TEST(Screen, AWindowMovedSoonAfterItOpensIsBackWhereItsUserLeftIt) {
    if (!underWindowManager({"openbox", "xfwm4", "fluxbox", "mutter"}))
        GTEST_SKIP() << "no window manager here maximises a window";
    using Open = QWidget* (*)();
    const std::vector<Open> fixed{&showNow<SiteSTorm>, &showNow<frmPSizer>};
    const std::vector<Open> scrolled{&showNow<frmFPump>, &showNow<frmElec>};
    // Each case once: a wrong place shows at the first restore.
    const QuickHand cases[] = {{false, Hand::Moves, 500, 100},
                               {false, Hand::Moves, 50, 500},
                               {false, Hand::Moves, 1000, 1500, Where::OnTheGrid},
                               {false, Hand::Moves, 500, 500, Where::AtTheTopEdge},
                               {false, Hand::Moves, 3000, 100, Where::AtTheLeftEdge},
                               {false, Hand::Moves, 500, 1500, Where::InTheTopLeftCorner},
                               {false, Hand::Moves, 20, -1},
                               {false, Hand::Moves, 20, -1, Where::InTheTopLeftCorner},
                               {false, Hand::Moves, 60, -1, Where::PastTheRightEdge},
                               {false, Hand::Moves, 100, -1, Where::InTheBottomRightCorner},
                               {true, Hand::Moves, 500, 100},
                               {true, Hand::Moves, 50, 500},
                               {true, Hand::Moves, 1000, 1500, Where::OnTheGrid},
                               {true, Hand::Moves, 500, 500, Where::AtTheTopEdge},
                               {true, Hand::Moves, 3000, 100, Where::AtTheLeftEdge},
                               {true, Hand::Moves, 500, 1500, Where::InTheTopLeftCorner},
                               {true, Hand::Sizes, 500, 500},
                               {true, Hand::Moves, 60, -1},
                               {true, Hand::Moves, 100, -1},
                               {true, Hand::Moves, 20, -1, Where::AtTheLeftEdge},
                               {true, Hand::Moves, 60, -1, Where::InTheBottomRightCorner},
                               {true, Hand::Moves, 100, -1, Where::PastTheRightEdge},
                               {false, Hand::OpensItsAdderAndMoves, 500, 200}};
    // The window of each kind on this screen, and whether the window manager says it maximises
    // it, read from the first of each kind shown at rest: a window's kind and hints are the same
    // each time it opens.
    std::optional<Open> chosen[2];
    bool maximises[2] = {false, false};
    for (const bool kind : {false, true}) {
        for (const Open open : kind ? scrolled : fixed) {
            QWidget* w = open();
            if (!shownFramed(w)) return;
            const bool found = (formScrollArea(w) != nullptr) == kind;
            if (found) {
                chosen[kind] = open;
                maximises[kind] = saysItMaximises(w);
                std::printf("  %-14s %-13s the window manager %s it: %s\n", nameOf(w).c_str(),
                            kind ? "scrolled" : "of fixed size",
                            maximises[kind] ? "maximises" : "does not maximise",
                            server::allowedActions(w->winId()).join(' ').toStdString().c_str());
            }
            closeWindow(w);
            if (found) break;
        }
        if (!chosen[kind])
            std::printf("  no window is %s on this screen\n", kind ? "scrolled" : "of fixed size");
    }
    int checked = 0;
    for (const QuickHand& c : cases) {
        SCOPED_TRACE(handText(c));
        const bool adder = c.hand == Hand::OpensItsAdderAndMoves;
        if (!adder && (!chosen[c.scrolled] || (c.maximiseAfterMs >= 0 && !maximises[c.scrolled])))
            continue;
        QWidget* window = adder ? showNow<frmPSizer>() : (**chosen[c.scrolled])();
        const Restore restore =
            expectBackWhereItsUserLeftIt(window, c, [&](bool kind) { return !maximises[kind]; });
        if (::testing::Test::HasFatalFailure()) return;
        if (restore == Restore::Checked) ++checked;
        closeWindow(window);
    }
    if (checked == 0) GTEST_SKIP() << "no window of either kind on this screen";
}

// A maximise the window manager gives holds until its user restores it, a window of fixed size
// too (fluxbox maximises one): a second later the window is still maximised at the window
// manager's size, its form whole in its middle, and the screen shows it so, drawn anew at that
// size (a window that kept its old picture shows the form's corner where the window's own
// background is due).
TEST(Screen, AMaximiseOfAFixedWindowHoldsUntilItsUserRestoresIt) {
    if (!underWindowManager({"openbox", "xfwm4", "fluxbox", "mutter"}))
        GTEST_SKIP() << "no window manager here maximises a window";
    auto* window = showFixedAtRest<SiteSTorm>();
    if (!window) GTEST_SKIP() << "the storm sewer sizer is not of fixed size on this screen";
    const WId id = window->winId();
    if (!saysItMaximises(window)) {
        const std::string seen = serverText(window);
        closeWindow(window);
        GTEST_SKIP() << "the window manager does not maximise a window of fixed size: " << seen;
    }
    ASSERT_TRUE(server::setMaximised(id, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server::isMaximised(id); }, kWaitMs))
        << nameOf(window) << " was not maximised: " << serverText(window);
    // The user looks at it a second later, once the program has taken in what the server has
    // (a loaded machine may still be laying the form out in the maximised window).
    QTest::qWait(1000);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return server::heardAndSettled(window, server::placement(id)); }, kWaitMs))
        << nameOf(window) << " maximised never settled: " << serverText(window);
    const std::optional<server::Placement> p = server::placement(id);
    const std::optional<QRect> area = server::workArea();
    ASSERT_TRUE(p && area);
    EXPECT_TRUE(server::isMaximised(id))
        << nameOf(window) << " was maximised, and a second later no longer is: states "
        << server::states(id).join(' ').toStdString();
    EXPECT_TRUE(window->isMaximized());
    const QSize form = formSize(window);
    EXPECT_GT(p->client.width(), formOnServer(window).width() + 40)
        << nameOf(window) << " maximised is " << describe(p->client) << " on the server";
    const QScrollArea* scroll = formScrollArea(window);
    ASSERT_TRUE(scroll) << nameOf(window) << " maximised shows its form with no scroll area";
    EXPECT_EQ(window->size(), window->windowHandle()->size());
    EXPECT_EQ(scroll->size(), window->size());
    const QPoint formAt = scroll->widget()->mapTo(window, QPoint(0, 0));
    const QPoint centred((window->width() - form.width()) / 2,
                         (window->height() - form.height()) / 2);
    EXPECT_LE(qAbs(formAt.x() - centred.x()), 1) << "the form stands at " << formAt.x();
    EXPECT_LE(qAbs(formAt.y() - centred.y()), 1) << "the form stands at " << formAt.y();
    // The screen's own pixels where a box of the form stood before the maximise, now well left
    // of the centred form: the window's background there, of one colour with the client's top
    // left corner, not the box's base, as a window that kept its old picture would show.
    const qreal ratio = window->devicePixelRatioF();
    const QLineEdit* box = nullptr;
    for (const QLineEdit* edit : scroll->widget()->findChildren<QLineEdit*>())
        if (edit->isVisible() &&
            edit->mapTo(scroll->widget(), QPoint(edit->width(), 0)).x() < centred.x() - 4)
            box = edit;
    if (box) {
        const QRect wasAt(box->mapTo(scroll->widget(), QPoint(0, 0)), box->size());
        const QRect onScreen(p->client.topLeft() + (wasAt.topLeft() + QPoint(2, 2)) * ratio,
                             (wasAt.size() - QSize(4, 4)) * ratio);
        const QRect corner(p->client.topLeft(), QSize(2, 2));
        std::optional<QRgb> seen;
        const bool background = QTest::qWaitFor(
            [&] {
                const std::optional<QImage> there = server::screenPixels(onScreen);
                const std::optional<QImage> first = server::screenPixels(corner);
                if (!there || !first) return false;
                const QRgb due = first->pixel(0, 0);
                for (int y = 0; y < there->height(); ++y)
                    for (int x = 0; x < there->width(); ++x)
                        if (there->pixel(x, y) != due) {
                            seen = there->pixel(x, y);
                            return false;
                        }
                return true;
            },
            kWaitMs);
        EXPECT_TRUE(background) << nameOf(window) << " maximised still shows "
                                << QColor(seen.value_or(0)).name().toStdString() << " at "
                                << describe(onScreen) << ", where its box " << nameOf(box)
                                << " stood before and its background is due";
    } else {
        std::printf("  no box of the form lies clear of the centred form here\n");
    }
    ASSERT_TRUE(server::setMaximised(id, false));
    std::optional<QRect> onServer;
    EXPECT_TRUE(QTest::qWaitFor([&] { return backAtForm(window, onServer); }, kWaitMs))
        << nameOf(window) << " restored at " << stateText(window, onServer);
    closeWindow(window);
}

// A window of fixed size that a window manager gives another size and then maximises, as one
// that sizes and maximises a window of fixed size may, is restored at that foreign size: it
// gets its form back, as laid out, of fixed size.
TEST(Screen, AFixedWindowRestoredAtAForeignSizeGetsItsFormBack) {
    if (!underWindowManager({"openbox", "xfwm4", "fluxbox", "mutter"}))
        GTEST_SKIP() << "no window manager here maximises a window";
    auto* window = showFixedAtRest<frmMed>();
    if (!window) GTEST_SKIP() << "the medical gases sizer is not of fixed size on this screen";
    if (!saysItMaximises(window)) {
        const std::string seen = serverText(window);
        closeWindow(window);
        GTEST_SKIP() << "the window manager does not maximise a window of fixed size: " << seen;
    }
    const QSize form = formSize(window);
    // Sized and at once maximised: the size is the one the window manager restores to.
    resizeByWindowManager(window, form * 2 / 3);
    if (::testing::Test::HasFatalFailure()) return;
    if (!maximiseAndRestore(window)) {
        closeWindow(window);
        return;
    }
    const std::optional<QRect> restoredAt = clientOnServer(window->winId());
    std::optional<QRect> onServer;
    const bool back = QTest::qWaitFor([&] { return backAtForm(window, onServer); }, kWaitMs);
    EXPECT_TRUE(back) << nameOf(window) << " restored at " << stateText(window, onServer)
                      << ", for a form of " << sizeText(form);
    std::printf("  %-14s restored by the window manager at %s, then %s\n", nameOf(window).c_str(),
                sizeText(restoredAt.value_or(QRect()).size()).c_str(),
                stateText(window, onServer).c_str());
    expectExactFixedSize(window, "restored");
    expectInsideInServerPixels(window);
    expectFollowsServer(window, "restored");
    expectIdle(window);
    closeWindow(window);
}

// A window whose form fits, held at `held` from outside and asking for its form `asks` times
// meanwhile: it asked a few times at most and rests at that size, its form scrolled in the whole
// window, every control it showed as opened in reach, and nothing of the fit awake. Its hints are
// its form's as before: the window system sizing a window changes none of them.
void expectRestsAsHeld(QWidget* window, QSize held, int asks, const QStringList& wereOut) {
    const bool isHeld = nearSize(window, held);
    EXPECT_TRUE(isHeld) << nameOf(window) << " is not held: it rests at "
                        << sizeText(window->size());
    EXPECT_LE(asks, 3) << nameOf(window) << " asked for its form's size " << asks << " times";
    const SizeHints hints = hintsOnServer(window->winId());
    if (isHeld) {
        const QScrollArea* scroll = formScrollArea(window);
        EXPECT_TRUE(scroll && scroll->size() == window->size())
            << nameOf(window) << " shows its form "
            << (scroll ? "in a scroll area of " + sizeText(scroll->size()) : "as laid out");
        const QSize form = formSize(window) * window->devicePixelRatio();
        EXPECT_TRUE(hints.least == form && hints.most == form)
            << nameOf(window) << " held at a foreign size tells the window manager "
            << hintsText(hints) << ", for a form of " << sizeText(form);
        expectFollowsServer(window, "held");
    }
    expectReachAsOpened(window, wereOut);
    expectIdle(window);
    std::printf("  %-14s held at %s: asked for its form %d times, %s, hints %s\n",
                nameOf(window).c_str(), sizeText(window->size()).c_str(), asks,
                formScrollArea(window) ? "its form scrolls" : "as laid out",
                hintsText(hints).c_str());
}

// Four sizes 0.7 s apart, then left: the window comes back to its form, as laid out, of fixed
// size. Then held at a size from outside, twice, as a tiling window manager holds a window to
// a tile: it asks for its form a few times at most for each, shows its form scrolled meanwhile,
// and resting at the size it is held at, its user may change it (its limits apart).
// Gives whether the window was of fixed size here.
template <class W> bool expectFormBackOnceSizesStop() {
    W* window = showFixedAtRest<W>();
    if (!window) return false;
    const WId id = window->winId();
    const QSize form = formSize(window);
    const QStringList wereOut = controlsOutOfReach(window);
    // The sizes the window system gave: the fit asks its form back a quarter of a second after
    // each, so they are counted as the widget takes them, not read 0.7 s later.
    int given = 0;
    {
        ResizeCount resizes(window);
        for (int i = 0; i < 4; ++i) {
            resizeByWindowManager(window, foreignSize(form, i));
            if (::testing::Test::HasFatalFailure()) return true;
            QTest::qWait(700);
        }
        given = resizes.count - resizes.toForm;
    }
    EXPECT_GT(given, 0) << nameOf(window) << ": the window manager gave it none of the sizes";
    std::optional<QRect> onServer;
    const bool back = QTest::qWaitFor([&] { return backAtForm(window, onServer); }, kWaitMs);
    EXPECT_TRUE(back) << nameOf(window) << " left at " << stateText(window, onServer)
                      << ", for a form of " << sizeText(form);
    expectExactFixedSize(window, "once the sizes stopped");
    expectFollowsServer(window, "once the sizes stopped");
    expectReachAsOpened(window, wereOut);
    expectIdle(window);
    std::printf("  %-14s 4 sizes 0.7 s apart, %d given: left at %s\n", nameOf(window).c_str(),
                given, stateText(window, onServer).c_str());

    for (const QSize held : {QSize(form.width() * 2 / 3, form.height() / 2),
                             QSize(form.width() / 2, form.height() * 3 / 4)}) {
        SCOPED_TRACE("held at " + sizeText(held));
        server::SizeHolder holder(id, deviceSize(window, held));
        ResizeCount resizes(window);
        EXPECT_TRUE(cameToRest(resizes, 2000)) << nameOf(window) << " still changes size";
        expectRestsAsHeld(window, held, resizes.toForm, wereOut);
    }
    closeWindow(window);
    return true;
}

// Where a window manager or the bare X server gives a window of fixed size other sizes: fluxbox
// does, a tiling window manager does, and so does the X server with no window manager.
TEST(Screen, AFixedWindowGetsItsFormBackOnceSizesStop) {
    if (!underWindowManager({"fluxbox", "i3", "none"}))
        GTEST_SKIP() << "this window manager gives a window of fixed size no other size";
    const bool med = expectFormBackOnceSizesStop<frmMed>();
    if (::testing::Test::HasFatalFailure()) return;
    if (!expectFormBackOnceSizesStop<frmPSizer>() && !med)
        GTEST_SKIP() << "no window is of fixed size on this screen";
}

// A window manager that gives a window of fixed size its own size again half a second after
// each of the program's answers, for eight seconds, as one that lays its windows out again a
// while after each change does: the window asks for its form a few times for that one size, not
// once per answer for as long as the window manager keeps at it, and rests at that size with
// its form scrolled; once the window manager stops, nothing of the fit is awake.
TEST(Screen, AFixedWindowSizedAgainLateAsksForItsFormAFewTimes) {
    if (!underWindowManager({"fluxbox", "none"}))
        GTEST_SKIP() << "only fluxbox and the bare X server give a window of fixed size a size "
                        "of their own";
    auto* window = showFixedAtRest<frmMed>();
    if (!window) GTEST_SKIP() << "the medical gases sizer is not of fixed size on this screen";
    const QSize form = formSize(window);
    const QStringList wereOut = controlsOutOfReach(window);
    const QSize imposed(form.width() * 2 / 3, form.height() / 2);
    int asks = 0;
    int imposedAgain = 0;
    {
        ResizeCount resizes(window);
        resizeByWindowManager(window, imposed);
        if (::testing::Test::HasFatalFailure()) return;
        server::SizeHolder late(window->winId(), deviceSize(window, imposed),
                                std::chrono::milliseconds(500));
        // The window manager's own time, eight seconds at least: the asks are counted over all
        // of it. A loaded machine answers seconds late, so it holds on until the program has
        // taken in the held size with its fit settled, and kept it for a second.
        QTest::qWait(8000);
        QElapsedTimer waited, kept;
        waited.start();
        kept.start();
        while (waited.elapsed() < kWaitMs && kept.elapsed() < 1000) {
            QTest::qWait(50);
            if (!nearSize(window, imposed) ||
                !server::heardAndSettled(window, server::placement(window->winId())))
                kept.restart();
        }
        asks = resizes.toForm;
        imposedAgain = late.asked();
    }
    ResizeCount resizes(window);
    EXPECT_TRUE(cameToRest(resizes, 1000)) << nameOf(window) << " still changes size";
    std::printf("  %-14s sized again %d times, 0.5 s after each answer\n", nameOf(window).c_str(),
                imposedAgain);
    expectRestsAsHeld(window, imposed, asks + resizes.toForm, wereOut);
    closeWindow(window);
}

// The program's idea of its window follows the server: as the pipe sizer's adder opens and
// closes, the widget's place and size are the ones the server gives, not the ones asked for
// (a tiling window manager keeps the sizer in its tile however it is asked to move it).
TEST(Screen, TheSizersPlaceAndSizeFollowTheServerAsItsAdderOpensAndCloses) {
    frmPSizer* sizer = showAtRest<frmPSizer>();
    if (!sizer) return;
    expectFollowsServer(sizer, "as opened");
    for (const char* caption : {"Close Adder", "Open Adder", "Close Adder"}) {
        realClick(sizer, "Command8");
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(sizer->findChild<QPushButton*>("Command8")->text(), caption);
        settle(sizer);
        expectFollowsServer(sizer, std::string("with its adder ") +
                                       (caption == std::string("Close Adder") ? "open" : "closed"));
        std::printf("  %s: the server has the sizer at %s, the widget at %s\n",
                    caption == std::string("Close Adder") ? "Open Adder" : "Close Adder",
                    describe(clientOnServer(sizer->winId()).value_or(QRect())).c_str(),
                    describe(deviceRect(sizer, sizer->geometry())).c_str());
    }
    realClick(sizer, "Command8");
    settle(sizer);
    closeWindow(sizer);
}

// A window of fixed size is exactly its form's size on the server, with its size hints at that
// size to the pixel: as opened, and as the pipe sizer's adder opens and closes.
TEST(Screen, AFixedWindowIsItsFormsExactSizeOnTheServer) {
    auto* med = showAtRest<frmMed>();
    if (!med) return;
    expectExactFixedSize(med, "as opened");
    closeWindow(med);
    frmPSizer* sizer = showAtRest<frmPSizer>();
    if (!sizer) return;
    expectExactFixedSize(sizer, "as opened");
    for (const char* caption : {"Close Adder", "Open Adder"}) {
        realClick(sizer, "Command8");
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(sizer->findChild<QPushButton*>("Command8")->text(), caption);
        settle(sizer);
        expectExactFixedSize(sizer,
                             std::string("with its adder ") +
                                 (caption == std::string("Close Adder") ? "open" : "closed"));
    }
    std::printf("  form %s at %.2f: %s on the server, hints %s\n",
                sizeText(formSize(sizer)).c_str(), sizer->devicePixelRatio(),
                sizeText(clientOnServer(sizer->winId()).value_or(QRect()).size()).c_str(),
                hintsText(hintsOnServer(sizer->winId())).c_str());
    closeWindow(sizer);
}

// A message box as it shows, in its own modal loop: once mapped (and framed) and at rest, it
// is of fixed size and exactly that size on the server, its hints holding it there.
void expectMessageBoxExact(QMessageBox* box) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box, kWaitMs)) << "the box did not show";
    if (!noWindowManager()) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return framed(box); }, kWaitMs))
            << "the window manager did not frame the box";
    }
    const rest::Outcome rested = restsOnServer(box);
    EXPECT_TRUE(rested) << "the box did not come to rest: " << rested.seen;
    ASSERT_EQ(box->minimumSize(), box->maximumSize()) << "the box is not of fixed size";
    expectExactSize(box, box->minimumSize(), "as it shows");
    std::printf("  box %s at %.2f: %s on the server, hints %s\n", sizeText(box->size()).c_str(),
                box->devicePixelRatio(),
                sizeText(clientOnServer(box->winId()).value_or(QRect()).size()).c_str(),
                hintsText(hintsOnServer(box->winId())).c_str());
}

// The program's message boxes, Qt's own, are laid out and fixed at their size only as they
// show: each is exactly that size on the server, with a base size at its least, so a window
// manager that sizes a window in steps from its base (at a fractional scale Qt gives a step of
// a rounded logical pixel) lands on it, not a pixel beside it. The data file dialog is its
// user's to size, with no size of its own to land on.
TEST(Screen, AMessageBoxIsExactlyItsSizeOnTheServer) {
    QtPlatform platform;
    struct Box {
        const char* what;
        std::function<void()> show;
    };
    const Box boxes[] = {
        {"a message", [&] { platform.message(QStringLiteral("You canceled your selection!")); }},
        {"a warning", [&] {
             platform.warning(QString::fromStdString(loop::warningText(150)),
                              QString::fromLatin1(loop::kWarningTitle));
         }}};
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.what);
        bool checked = false;
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown || !shown->isVisible()) return;
            watch.stop();
            expectMessageBoxExact(shown);
            checked = true;
            // Closed as its user closes it, whatever the checks found.
            shown->done(QDialog::Rejected);
        });
        watch.start();
        box.show();
        watch.stop();
        EXPECT_TRUE(checked) << "no message box showed";
    }
}

// Moves a window through the window manager, as a user drags it, until its frame's bottom edge
// lies on the work area's (or within the pixels a fit at a fractional scale keeps free of it);
// gives how far above it the frame ends.
int dragToTheBottom(QWidget* window, const QRect& area) {
    const WId id = window->winId();
    int above = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const std::optional<QRect> frame = server::frame(id);
        const std::optional<QRect> client = clientOnServer(id);
        if (!frame || !client) return -1;
        above = area.bottom() - frame->bottom();
        if (above >= 0 && above <= 2 * roundingSlack(window)) break;
        if (!server::xdotool({"windowmove", hexId(id), QString::number(client->x()),
                              QString::number(client->y() + above)}))
            return -1;
        (void)QTest::qWaitFor([&] { return server::frame(id) != frame; }, kWaitMs);
        settle(window);
    }
    return above;
}

// The frame, read from the server every few milliseconds while a window of fixed size whose
// frame meets the bottom of the work area is sent sizes and asks for its form back, never lies
// outside the work area, not for one reading: a window manager that frames a window its user
// may resize otherwise than one of fixed size (fluxbox adds a handle along its bottom) shows
// the handle the moment the window's limits are widened.
// Gives whether the window was of fixed size here.
template <class W> bool expectFrameInsideAsSizedAndAskedBack() {
    W* window = showFixedAtRest<W>();
    if (!window) return false;
    const WId id = window->winId();
    const std::optional<QRect> area = server::workArea();
    const int above = area ? dragToTheBottom(window, *area) : -1;
    if (above < 0) {
        ADD_FAILURE() << nameOf(window) << " could not be moved to the work area's bottom";
        closeWindow(window);
        return true;
    }
    EXPECT_LE(above, 2 * roundingSlack(window))
        << nameOf(window) << ": its frame ends " << above << " px above the work area's bottom";
    const QSize form = formSize(window);
    server::FrameSampler sampler(id);
    for (int i = 0; i < 4; ++i) {
        resizeByWindowManager(window, foreignSize(form, i));
        if (::testing::Test::HasFatalFailure()) return true;
        QTest::qWait(700);
    }
    std::optional<QRect> onServer;
    EXPECT_TRUE(QTest::qWaitFor([&] { return backAtForm(window, onServer); }, kWaitMs))
        << nameOf(window) << " sent sizes, then left alone: " << stateText(window, onServer);
    ResizeCount resizes(window);
    cameToRest(resizes, 1500);
    const std::vector<QRect> frames = sampler.stop();
    expectIdle(window);
    int out = 0;
    std::string first;
    for (const QRect& f : frames)
        if (!area->contains(f) && out++ == 0) first = describe(f);
    EXPECT_GE(frames.size(), 10u) << "the frame was read too seldom";
    EXPECT_EQ(out, 0) << nameOf(window) << ": " << out << " of " << frames.size()
                      << " frames outside the work area " << describe(*area) << ", the first at "
                      << first;
    std::printf("  %-14s %zu frames read, %d outside the work area, left at %s\n",
                nameOf(window).c_str(), frames.size(), out, stateText(window, onServer).c_str());
    closeWindow(window);
    return true;
}

// Where a window manager that frames windows gives a window of fixed size other sizes.
TEST(Screen, AFixedWindowsFrameStaysInsideAsItIsSizedAndAsksItsFormBack) {
    if (!underWindowManager({"fluxbox", "i3"}))
        GTEST_SKIP() << "this window manager gives a window of fixed size no other size";
    const bool med = expectFrameInsideAsSizedAndAskedBack<frmMed>();
    if (::testing::Test::HasFatalFailure()) return;
    if (!expectFrameInsideAsSizedAndAskedBack<frmPSizer>() && !med)
        GTEST_SKIP() << "no window is of fixed size on this screen";
}

// A late answer, with no window manager: the pipe sizer's adder opens, and the program is busy
// for two seconds from then on, as a program is with a long task (the test's own event loop
// blocked). Meanwhile the server gives the widened size asked for, and a size from outside
// lands back on the old one. Free again, the program has the server's size, its form laid out
// or scrolled for it, and every control in reach.
TEST(Screen, AFixedWindowBusyAsTheServerAnswersTakesTheServersSize) {
    if (!underWindowManager({"none"}))
        GTEST_SKIP() << "a window manager answers a request itself, at once";
    frmPSizer* sizer = showFixedAtRest<frmPSizer>();
    if (!sizer) GTEST_SKIP() << "the sizer is not of fixed size on this screen";
    const WId id = sizer->winId();
    // Near the screen's corner, where it widens in place: the widened size is then the one
    // request on its way as the task starts (a window that must move first asks for its new
    // size only once the server has reported the move).
    ASSERT_TRUE(server::xdotool({"windowmove", hexId(id), "60", "60"}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::optional<QRect> at = clientOnServer(id);
            return at && at->topLeft() == QPoint(60, 60);
        },
        kWaitMs));
    settle(sizer);
    const std::optional<QRect> old = clientOnServer(id);
    ASSERT_TRUE(old);
    auto* toggle = sizer->findChild<QPushButton*>("Command8");
    std::atomic<bool> answered{false};
    std::atomic<bool> sizedBack{false};
    // After the adder's own handler, which asks for the widened size: busy.
    const QMetaObject::Connection busy =
        QObject::connect(toggle, &QAbstractButton::clicked, sizer, [&] {
            // The request for the widened size leaves for the server before the task, as it
            // does wherever the program waits on the server for anything.
            if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
                xcb_flush(x11->connection());
            std::thread outside([&] {
                xcb_connection_t* c = xcb_connect(nullptr, nullptr);
                const auto deadline =
                    std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
                while (!xcb_connection_has_error(c) &&
                       std::chrono::steady_clock::now() < deadline && !answered) {
                    if (xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(
                            c, xcb_get_geometry(c, xcb_window_t(id)), nullptr)) {
                        answered = g->width != old->width();
                        free(g);
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                xcb_disconnect(c);
                if (!answered) return;
                const std::string command = "xdotool windowsize " + hexId(id).toStdString() + " " +
                                            std::to_string(old->width()) + " " +
                                            std::to_string(old->height());
                sizedBack = std::system(command.c_str()) == 0;
            });
            std::this_thread::sleep_for(std::chrono::seconds(2));
            // On a slow machine, busy until the size from outside has landed.
            outside.join();
        });
    realClick(sizer, "Command8");
    QObject::disconnect(busy);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(answered) << "the server never gave the widened size";
    ASSERT_TRUE(sizedBack) << "xdotool could not size the sizer";
    ResizeCount resizes(sizer);
    EXPECT_TRUE(cameToRest(resizes, 1500)) << "the sizer still changes size";
    expectIdle(sizer);
    expectFollowsServer(sizer, "after a late answer");
    const QScrollArea* scroll = formScrollArea(sizer);
    if (nearSize(sizer, formSize(sizer))) {
        EXPECT_EQ(scroll, nullptr) << "at its form's size, its form scrolls";
    } else {
        EXPECT_TRUE(scroll && scroll->size() == sizer->size())
            << "at " << sizeText(sizer->size()) << " for a form of " << sizeText(formSize(sizer))
            << ", its form shows "
            << (scroll ? "in a scroll area of " + sizeText(scroll->size()) : "as laid out");
    }
    expectEveryControlReachable(sizer);
    std::printf("  answered late: the server has the sizer at %s, the widget at %s, %s\n",
                describe(clientOnServer(id).value_or(QRect())).c_str(),
                describe(deviceRect(sizer, sizer->geometry())).c_str(),
                scroll ? "its form scrolls" : "as laid out");
    realClick(sizer, "Command8");
    settle(sizer);
    closeWindow(sizer);
}

// A window no one frames is planned with no frame: with no window manager, a window of fixed
// size at a corner of the screen, given a size from outside, asks for its form back where it
// is, neither stepped down for a title bar nobody draws nor in from the edge for a border.
TEST(Screen, AFixedWindowNoOneFramesStaysWhereItIsAsItAsksForItsFormBack) {
    if (!underWindowManager({"none"})) GTEST_SKIP() << "a window manager frames every window";
    auto* window = showFixedAtRest<frmMed>();
    if (!window) GTEST_SKIP() << "the medical gases sizer is not of fixed size on this screen";
    const WId id = window->winId();
    const QSize form = formSize(window);
    const QSize screen = deviceRect(window, window->screen()->geometry()).size();
    const QSize size = formOnServer(window);
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(screen.width() - size.width(), screen.height() - size.height())}) {
        SCOPED_TRACE("at " + std::to_string(corner.x()) + "," + std::to_string(corner.y()));
        ASSERT_TRUE(server::xdotool(
            {"windowmove", hexId(id), QString::number(corner.x()), QString::number(corner.y())}));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const std::optional<QRect> s = clientOnServer(id);
                return s && s->topLeft() == corner;
            },
            kWaitMs));
        settle(window);
        resizeByWindowManager(window, foreignSize(form, 0));
        if (::testing::Test::HasFatalFailure()) return;
        std::optional<QRect> onServer;
        const bool back = QTest::qWaitFor([&] { return backAtForm(window, onServer); }, kWaitMs);
        EXPECT_TRUE(back) << nameOf(window) << " left at " << stateText(window, onServer);
        ResizeCount resizes(window);
        cameToRest(resizes, 1500);
        expectIdle(window);
        onServer = clientOnServer(id);
        ASSERT_TRUE(onServer);
        // At a fractional scale the fit keeps a logical pixel free of the screen's edges, which
        // a window at the very edge is moved in by.
        const int slack = roundingSlack(window) ? int(std::ceil(window->devicePixelRatioF())) : 0;
        EXPECT_TRUE(qAbs(onServer->x() - corner.x()) <= slack &&
                    qAbs(onServer->y() - corner.y()) <= slack)
            << nameOf(window) << " moved from " << corner.x() << "," << corner.y() << " to "
            << describe(*onServer) << " as it asked for its form back";
        expectFollowsServer(window, "after asking for its form back");
        std::printf("  %-14s from %d,%d: back at %s\n", nameOf(window).c_str(), corner.x(),
                    corner.y(), describe(*onServer).c_str());
    }
    closeWindow(window);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// A way the window manager let go: a window whose size it held (maximised both ways or one, or
// full screen) while its form changed, then let go of, whether it tells where it put the window
// back after its state (openbox), before it (metacity, fluxbox), or not at all (metacity, for a
// window that filled the work area); and a window it maximised as it opened it, restored.

namespace {

QPushButton* adderToggle(QWidget* sizer);
bool toggleAdderTo(QWidget* sizer, const char* caption);
bool formShownForItsSize(QWidget* window);
std::string shownText(QWidget* window);
xcb_atom_t atomOn(xcb_connection_t* c, const char* name);

// How the window manager holds the window's size: maximised both ways or horizontally, or full
// screen, as a desktop's controls ask it (wmctrl), or maximised by fluxbox's own key.
enum class Hold { BothWays, Horizontally, FullScreen, ByFluxboxKey };

const char* holdText(Hold hold) {
    switch (hold) {
    case Hold::BothWays:
        return "maximised both ways";
    case Hold::Horizontally:
        return "maximised horizontally";
    case Hold::FullScreen:
        return "full screen";
    case Hold::ByFluxboxKey:
        return "maximised by fluxbox's key";
    }
    return "";
}

// Whether `states`, the window's _NET_WM_STATE as text, holds the window so.
bool heldIn(const QString& states, Hold hold) {
    auto has = [&](const char* state) { return states.contains(QLatin1String(state)); };
    switch (hold) {
    case Hold::BothWays:
    case Hold::ByFluxboxKey:
        return has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ");
    case Hold::Horizontally:
        return has("_NET_WM_STATE_MAXIMIZED_HORZ");
    case Hold::FullScreen:
        return has("_NET_WM_STATE_FULLSCREEN");
    }
    return false;
}

bool holds(WId id, Hold hold) {
    return heldIn(server::states(id).join(' '), hold);
}

// The tool and its arguments that ask the window manager to hold the window so, or to let it
// go; nothing where it could not be asked. fluxbox's key toggles its maximise of the focused
// window ("Mod1 F10 :Maximize" in the keys file it writes as it first starts): the window is
// focused first.
QStringList holdCommand(WId id, Hold hold, bool on) {
    if (hold == Hold::ByFluxboxKey) {
        if (!server::xdotool(
                {QStringLiteral("windowactivate"), QStringLiteral("--sync"), hexId(id)}))
            return {};
        return {QStringLiteral("xdotool"), QStringLiteral("key"),
                QStringLiteral("--clearmodifiers"), QStringLiteral("alt+F10")};
    }
    QString ways = QStringLiteral("fullscreen");
    if (hold == Hold::BothWays)
        ways = QStringLiteral("maximized_vert,maximized_horz");
    else if (hold == Hold::Horizontally)
        ways = QStringLiteral("maximized_horz");
    const QString change = on ? QStringLiteral("add,") : QStringLiteral("remove,");
    return {QStringLiteral("wmctrl"), QStringLiteral("-i"), QStringLiteral("-r"), hexId(id),
            QStringLiteral("-b"),     change + ways};
}

// Asks the window manager to hold the window so, and waits until it does.
bool hold(QWidget* window, Hold hold) {
    const WId id = window->winId();
    const QStringList command = holdCommand(id, hold, true);
    return !command.isEmpty() && toolOutput(command.first(), command.mid(1)) &&
           QTest::qWaitFor([&] { return holds(id, hold); }, kWaitMs);
}

// The window's _NET_WM_STATE as the X server has it, read on a connection of the test's own the
// moment the server tells it changed (a property change selected on the window there, a round
// trip to read it): nothing of it holds the program's event loop, which reads its own reports on
// its own connection meanwhile. `changed` is called after each reading.
class StateWatch {
  public:
    explicit StateWatch(WId window)
        : c_(xcb_connect(nullptr, nullptr)), window_(xcb_window_t(window)) {
        if (xcb_connection_has_error(c_)) return;
        state_ = atomOn(c_, "_NET_WM_STATE");
        for (const char* name : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
                                 "_NET_WM_STATE_FULLSCREEN"})
            named_.emplace_back(atomOn(c_, name), QLatin1String(name));
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_generic_error_t* error = xcb_request_check(
            c_, xcb_change_window_attributes_checked(c_, window_, XCB_CW_EVENT_MASK, &mask));
        watching_ = error == nullptr;
        std::free(error);
        if (!watching_) return;
        // Read once the change is selected: every change after the reading is told.
        read();
        notifier_ =
            std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { pump(); });
    }
    ~StateWatch() {
        notifier_.reset();
        xcb_disconnect(c_);
    }
    StateWatch(const StateWatch&) = delete;
    StateWatch& operator=(const StateWatch&) = delete;

    bool watching() const { return watching_ && read_; }
    // The ways the state holds the window, as atom names.
    const QString& states() const { return states_; }

    std::function<void()> changed;

  private:
    void pump() {
        // A reading waits for its reply, and the events that come meanwhile wait in the
        // connection's queue, not on its socket: drained again after each reading.
        for (bool told = true; told;) {
            told = false;
            while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
                if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                    const auto* notify =
                        reinterpret_cast<const xcb_property_notify_event_t*>(event);
                    told = told || (notify->window == window_ && notify->atom == state_);
                }
                std::free(event);
            }
            if (told) read();
        }
    }

    void read() {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window_, state_, XCB_ATOM_ATOM, 0, 64), nullptr);
        if (!reply) return;
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = reply->format == 32 ? xcb_get_property_value_length(reply) / 4 : 0;
        QStringList names;
        for (const auto& [atom, name] : named_)
            if (std::find(atoms, atoms + count, atom) != atoms + count) names << name;
        std::free(reply);
        states_ = names.join(QLatin1Char(' '));
        read_ = true;
        if (changed) changed();
    }

    xcb_connection_t* c_;
    xcb_window_t window_;
    xcb_atom_t state_ = XCB_ATOM_NONE;
    std::vector<std::pair<xcb_atom_t, QString>> named_;
    bool watching_ = false;
    bool read_ = false;
    QString states_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// Asks the window manager to let the window go, as its user does, from outside the program: the
// program's event loop runs freely meanwhile, with nothing of the test's in its way, and takes
// each of the window manager's reports as it comes (a test that waits for its tool to finish,
// or reads the server with a tool, holds the loop, and the program then takes them all
// together). The window's state is watched on the test's own connection beside the loop until
// the tool is done and the window manager holds the window no longer.
bool letGo(QWidget* window, Hold hold) {
    const WId id = window->winId();
    const QStringList command = holdCommand(id, hold, false);
    if (command.isEmpty()) return false;
    StateWatch state(id);
    if (!state.watching()) return false;
    QProcess tool;
    QEventLoop loop;
    const auto check = [&] {
        if (tool.state() == QProcess::NotRunning && !heldIn(state.states(), hold)) loop.quit();
    };
    state.changed = check;
    QObject::connect(&tool, &QProcess::finished, check);
    QObject::connect(&tool, &QProcess::errorOccurred, [&] { loop.quit(); });
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    tool.start(command.first(), command.mid(1));
    loop.exec();
    state.changed = nullptr;
    tool.waitForFinished(kWaitMs);
    return !heldIn(state.states(), hold) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}

// Where the window comes to rest with a form when nothing holds it: the fit's own size for it,
// its form as laid out or scrolled.
struct Rest {
    QSize size;
    bool scrolled = false;
};

Rest restOf(QWidget* window) {
    return {window->size(), formScrollArea(window) != nullptr};
}

// Whether the window is at `rest`: exactly its form's size, of fixed size, where its form is
// shown as laid out there; else at that size, its form scrolled.
bool atRest(QWidget* window, const Rest& rest, std::optional<QRect>& onServer) {
    if (!rest.scrolled) return backAtForm(window, onServer);
    onServer = clientOnServer(window->winId());
    return formScrollArea(window) && nearSize(window, rest.size) && formShownForItsSize(window);
}

} // namespace

// The pipe sizer's form changed while the window manager held it, then let go: at once, with
// no click or report more, the sizer is where it rests with that form when nothing holds it
// (its form's exact size, of fixed size, or the most the work area allows, scrolled), its frame
// inside the work area and every control in reach. metacity, maximising the scrolled sizer that
// already fills its work area at 640 x 480, restores it in place and tells no geometry; fluxbox
// tells where it put the sizer back just before it deletes the state, holds a sizer of fixed
// size too, and answers a horizontal maximise of a sizer as wide as its work area with the
// geometry unchanged. Each hold is given and let go several times, the adder closed and opened
// in turn: a program that took fluxbox's report of the geometry on its own, ahead of the state
// it tells with it, was left at the size it had before its user opened the adder.
TEST(Screen, TheSizersFormChangedWhileHeldIsFittedOnceLetGo) {
    struct Case {
        const char* under; // the window manager
        Hold hold;
        bool fixedToo; // whether it holds a window of fixed size
        int rounds;    // holds, each with one press of the adder, then let go
    };
    // The adder is open as the first case begins: where the screen is small the sizer is then
    // scrolled, and metacity and openbox maximise it (openbox tells the state first).
    const Case cases[] = {{"metacity", Hold::BothWays, false, 1},
                          {"openbox", Hold::BothWays, false, 1},
                          {"fluxbox", Hold::Horizontally, true, 2},
                          {"fluxbox", Hold::FullScreen, true, 4},
                          {"fluxbox", Hold::ByFluxboxKey, true, 4}};
    if (std::none_of(std::begin(cases), std::end(cases),
                     [](const Case& c) { return windowManager() == c.under; }))
        GTEST_SKIP() << "checked under metacity, openbox and fluxbox";
    frmPSizer* sizer = showAtRest<frmPSizer>();
    if (!sizer) return;
    waitForRest();
    const Rest closed = restOf(sizer);
    if (!toggleAdderTo(sizer, "Close Adder")) return;
    settle(sizer);
    waitForRest();
    const Rest open = restOf(sizer);
    int rounds = 0;
    int unfitted = 0;
    for (const Case& c : cases) {
        if (windowManager() != c.under) continue;
        for (int round = 0; round < c.rounds; ++round) {
            const bool opening = adderToggle(sizer)->text() == QLatin1String("Open Adder");
            if (!c.fixedToo && !(opening ? closed : open).scrolled) {
                std::printf("  %s: the sizer is of fixed size here, which %s does not hold\n",
                            holdText(c.hold), c.under);
                break;
            }
            const std::string what =
                std::string(holdText(c.hold)) + (opening ? ", adder opened" : ", adder closed") +
                " while held, " + std::to_string(round + 1) + " of " + std::to_string(c.rounds);
            SCOPED_TRACE(what);
            ASSERT_TRUE(hold(sizer, c.hold))
                << "the window manager did not hold the sizer: states "
                << server::states(sizer->winId()).join(' ').toStdString() << ", "
                << shownText(sizer);
            settle(sizer);
            waitForRest();
            if (!toggleAdderTo(sizer, opening ? "Close Adder" : "Open Adder")) return;
            // Seen laid out in the held window before its user lets it go.
            EXPECT_TRUE(QTest::qWaitFor([&] { return formShownForItsSize(sizer); }, kWaitMs))
                << "held: " << shownText(sizer);
            ASSERT_TRUE(letGo(sizer, c.hold))
                << "the window manager did not let the sizer go: states "
                << server::states(sizer->winId()).join(' ').toStdString();
            const Rest due = opening ? open : closed;
            std::optional<QRect> onServer;
            const bool fitted =
                QTest::qWaitFor([&] { return atRest(sizer, due, onServer); }, kWaitMs);
            ++rounds;
            if (!fitted) ++unfitted;
            EXPECT_TRUE(fitted) << "let go: " << shownText(sizer) << ", where "
                                << sizeText(due.size) << (due.scrolled ? ", scrolled," : "")
                                << " is due";
            waitForRest();
            expectExactFixedSize(sizer, "let go");
            expectInsideInServerPixels(sizer);
            expectEveryControlReachable(sizer);
            std::printf("  %s, let go: %s\n", what.c_str(), shownText(sizer).c_str());
        }
    }
    closeWindow(sizer);
    if (rounds == 0) GTEST_SKIP() << "the window manager holds no window of fixed size";
    std::printf("  let go with a form changed while held: %d of %d not fitted\n", unfitted, rounds);
}

// A window mutter maximised as it opened it (one whose frame is nearly as large as the work
// area: the sewage lift station, the sump pump and the daily water usage at 1280 x 800 at 150 %,
// scrolled there), restored through the window manager: mutter restores it to a size of its own
// in the window's proportions, which ran 41 server pixels past the bottom of the screen; it lies
// wholly inside the work area, every control in reach.
TEST(Screen, AWindowMaximisedAsItOpensIsRestoredInsideTheWorkArea) {
    if (!underWindowManager({"mutter"}))
        GTEST_SKIP() << "only mutter maximises a window as it opens it here";
    QWidget* launcher = showAtRest<frmTAMSU>();
    if (!launcher) return;
    // Command4, Command17 and Command22: the sewage lift station, the sump pump and the daily
    // water usage.
    int restored = 0;
    for (const char* name : {"Command4", "Command17", "Command22"}) {
        SCOPED_TRACE(std::string("launcher button ") + name);
        auto* button = launcher->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr);
        QWidget* window = openTool(launcher, button);
        // mutter maximises a window as it opens it or not, by how the program's and its own
        // requests meet: opened again, as a user opens it again, until it does.
        for (int again = 2; window && again > 0 && !server::isMaximised(window->winId()); --again) {
            closeWindow(window);
            window = openTool(launcher, button);
        }
        if (!window) return;
        const WId id = window->winId();
        if (!server::isMaximised(id)) {
            std::printf("  %-14s opened as it was asked, not maximised\n", nameOf(window).c_str());
            closeWindow(window);
            continue;
        }
        const QStringList wereOut = controlsOutOfReach(window);
        ASSERT_TRUE(server::setMaximised(id, false));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !server::isMaximised(id) && !window->isMaximized(); }, kWaitMs))
            << nameOf(window) << " was not restored";
        const std::optional<QRect> area = server::workArea();
        ASSERT_TRUE(area);
        (void)QTest::qWaitFor(
            [&] {
                const std::optional<QRect> frame = server::frame(id);
                return frame && area->contains(*frame);
            },
            kWaitMs);
        waitForRest();
        ++restored;
        std::printf("  %-14s restored: client %s, frame %s in a work area of %s\n",
                    nameOf(window).c_str(), describe(clientOnServer(id).value_or(QRect())).c_str(),
                    describe(server::frame(id).value_or(QRect())).c_str(), describe(*area).c_str());
        expectInsideInServerPixels(window);
        expectFollowsServer(window, "restored");
        expectEveryControlReachable(window, wereOut);
        closeWindow(window);
    }
    if (restored == 0) GTEST_SKIP() << "mutter maximised none of them as it opened it";
}

// ---------------------------------------------------------------------------------------------
// Answers that tell the program less than it asked: a request answered with the window's
// geometry unchanged (a tile), a maximise and a restore that change no geometry, a window
// maximised one way only, a window shaded while its form changes, and a click the program takes
// only after its user has moved the window.

namespace {

QPushButton* adderToggle(QWidget* sizer) {
    return sizer->findChild<QPushButton*>(QStringLiteral("Command8"));
}

// Whether the window shows its form laid out for the size it has: as laid out at its form's
// own size, else in a scroll area filling the window (whole in its middle where the window holds
// it), the form at its own size there.
bool formShownForItsSize(QWidget* window) {
    const QScrollArea* scroll = formScrollArea(window);
    if (!scroll) return window->size() == formSize(window);
    return scroll->size() == window->size() && scroll->widget()->size() == formSize(window);
}

std::string shownText(QWidget* window) {
    const QScrollArea* scroll = formScrollArea(window);
    const std::optional<QRect> onServer = clientOnServer(window->winId());
    std::string text = "the window " + sizeText(window->size()) + " (" +
                       sizeText(onServer ? onServer->size() : QSize()) +
                       " on the server), limits " + sizeText(window->minimumSize()) + " to " +
                       sizeText(window->maximumSize()) + ", its form of " +
                       sizeText(formSize(window));
    if (!scroll) return text + " as laid out";
    return text + " in a scroll area of " + sizeText(scroll->size()) + " holding a sheet of " +
           sizeText(scroll->widget()->size());
}

// Waits for the window to show its form laid out for its size (`pump` called meanwhile, where
// given), then checks that every control of the form is in reach there.
void expectFormInReach(QWidget* window, const std::string& when,
                       const std::function<void()>& pump = {}) {
    const bool shown = QTest::qWaitFor(
        [&] {
            if (pump) pump();
            return formShownForItsSize(window);
        },
        kWaitMs);
    EXPECT_TRUE(shown) << nameOf(window) << " " << when
                       << ": the form is not laid out for the window: " << shownText(window);
    expectEveryControlReachable(window);
}

// Presses the adder's toggle with the server's pointer; true once its caption turned to
// `caption`.
bool toggleAdderTo(QWidget* sizer, const char* caption) {
    realClick(sizer, "Command8");
    if (::testing::Test::HasFatalFailure()) return false;
    const QString now = adderToggle(sizer)->text();
    EXPECT_EQ(now.toStdString(), caption);
    return now == QLatin1String(caption);
}

xcb_atom_t atomOn(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// i3 answers a request of a window it tiles with the tile's geometry, unchanged (a
// ConfigureNotify of its own, as ICCCM has it), and Qt, whose window did not change, passes on
// nothing: the sizer's adder opens in its tile all the same, its wider form laid out in the
// tile (scrolled, or whole where the tile holds it) with every control in reach, and closes
// again to the narrow form. A sizer of fixed size floats, as i3 floats every window of fixed
// size: its user tiles it first.
TEST(Screen, TheSizersAdderOpensAndClosesInATile) {
    if (!underWindowManager({"i3"})) GTEST_SKIP() << "only i3 tiles a window here";
    frmPSizer* sizer = showAtRest<frmPSizer>();
    if (!sizer) return;
    const WId id = sizer->winId();
    if (!formScrollArea(sizer)) {
        const std::optional<QString> out =
            toolOutput(QStringLiteral("i3-msg"),
                       {QStringLiteral("[id=%1] floating disable").arg(quint64(id))});
        ASSERT_TRUE(out && out->contains(QLatin1String("\"success\":true")))
            << "i3-msg could not tile the sizer: "
            << out.value_or(QStringLiteral("no answer")).toStdString();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const std::optional<QRect> c = clientOnServer(id);
                return c && c->size() != formOnServer(sizer);
            },
            kWaitMs))
            << "i3 kept the sizer at its form's size";
        settle(sizer);
    }
    const std::optional<QRect> tile = clientOnServer(id);
    ASSERT_TRUE(tile);
    expectFormInReach(sizer, "tiled");
    if (!toggleAdderTo(sizer, "Close Adder")) return;
    expectFormInReach(sizer, "with its adder open in a tile");
    EXPECT_EQ(formSize(sizer).width(), adderFormWidth(9800));
    std::printf("  tiled at %s, with its adder open at %s on the server\n", describe(*tile).c_str(),
                describe(clientOnServer(id).value_or(QRect())).c_str());
    if (!toggleAdderTo(sizer, "Open Adder")) return;
    expectFormInReach(sizer, "with its adder closed again in a tile");
    EXPECT_EQ(formSize(sizer).width(), adderFormWidth(6180));
    closeWindow(sizer);
}

// The test as a window manager that holds a window where it stands: on a connection of its own
// it redirects the requests of the root window's children, answers each request of `held` with
// a ConfigureNotify of its own that tells the window's geometry unchanged (as i3 answers for a
// tile), and grants any other window's requests as asked. Pumped from the event loop whenever
// its connection has something to read, and by `pump`; once it is gone, the X server takes the
// requests itself again.
class HoldingWindowManager {
  public:
    explicit HoldingWindowManager(WId held)
        : c_(xcb_connect(nullptr, nullptr)), held_(xcb_window_t(held)) {
        if (xcb_connection_has_error(c_)) return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_generic_error_t* error = xcb_request_check(
            c_, xcb_change_window_attributes_checked(c_, root, XCB_CW_EVENT_MASK, &mask));
        managing_ = error == nullptr;
        std::free(error);
        notifier_ =
            std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { pump(); });
    }
    ~HoldingWindowManager() {
        notifier_.reset();
        xcb_disconnect(c_);
    }
    HoldingWindowManager(const HoldingWindowManager&) = delete;
    HoldingWindowManager& operator=(const HoldingWindowManager&) = delete;

    bool managing() const { return managing_; }
    // How many requests of the held window it answered so.
    int answered() const { return answered_; }

    // Sizes the held window where it stands, as a window manager sizes a window it holds (the
    // redirecting client's own requests are not redirected), in the server's pixels.
    void size(QSize size) {
        if (!managing_) return;
        const uint32_t values[] = {uint32_t(size.width()), uint32_t(size.height())};
        xcb_configure_window(c_, held_, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
        xcb_flush(c_);
    }

    void pump() {
        if (!managing_) return;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
            switch (event->response_type & 0x7f) {
            case XCB_CONFIGURE_REQUEST:
                answer(*reinterpret_cast<const xcb_configure_request_event_t*>(event));
                break;
            case XCB_MAP_REQUEST:
                xcb_map_window(c_, reinterpret_cast<const xcb_map_request_event_t*>(event)->window);
                break;
            default:
                break;
            }
            std::free(event);
        }
        xcb_flush(c_);
    }

  private:
    void answer(const xcb_configure_request_event_t& r) {
        if (r.window != held_) {
            std::vector<uint32_t> values;
            uint16_t mask = 0;
            auto add = [&](uint16_t bit, uint32_t value) {
                if (!(r.value_mask & bit)) return;
                mask |= bit;
                values.push_back(value);
            };
            add(XCB_CONFIG_WINDOW_X, uint32_t(int32_t(r.x)));
            add(XCB_CONFIG_WINDOW_Y, uint32_t(int32_t(r.y)));
            add(XCB_CONFIG_WINDOW_WIDTH, r.width);
            add(XCB_CONFIG_WINDOW_HEIGHT, r.height);
            add(XCB_CONFIG_WINDOW_BORDER_WIDTH, r.border_width);
            add(XCB_CONFIG_WINDOW_SIBLING, r.sibling);
            add(XCB_CONFIG_WINDOW_STACK_MODE, r.stack_mode);
            xcb_configure_window(c_, r.window, mask, values.data());
            return;
        }
        // Its place and size as they are: nothing framed it, so its place is the root's.
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(c_, xcb_get_geometry(c_, held_), nullptr);
        if (!g) return;
        xcb_configure_notify_event_t notify{};
        notify.response_type = XCB_CONFIGURE_NOTIFY;
        notify.event = held_;
        notify.window = held_;
        notify.above_sibling = XCB_NONE;
        notify.x = g->x;
        notify.y = g->y;
        notify.width = g->width;
        notify.height = g->height;
        notify.border_width = g->border_width;
        std::free(g);
        // An event on the wire is 32 bytes.
        char wire[32] = {};
        std::memcpy(wire, &notify, sizeof notify);
        xcb_send_event(c_, 0, held_, XCB_EVENT_MASK_STRUCTURE_NOTIFY, wire);
        ++answered_;
    }

    xcb_connection_t* c_;
    xcb_window_t held_;
    bool managing_ = false;
    int answered_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// A request answered with the window's geometry unchanged and nothing else, as i3 answers for a
// tile: with no window manager, the test stands in for one that holds the pipe sizer where it
// is. "Open Adder" lays the wider form out, scrolled in the size the window kept, every control
// in reach, with no other event to go by. Once nothing holds it any more, each press of the
// toggle gives the window its form's exact size again, of fixed size.
TEST(Screen, AFixedWindowWhoseRequestIsAnsweredWithItsGeometryUnchangedLaysItsFormOut) {
    if (!underWindowManager({"none"})) GTEST_SKIP() << "the window manager answers requests";
    frmPSizer* sizer = showFixedAtRest<frmPSizer>();
    if (!sizer) GTEST_SKIP() << "the pipe sizer is not of fixed size on this screen";
    const WId id = sizer->winId();
    const std::optional<QRect> before = clientOnServer(id);
    ASSERT_TRUE(before);
    {
        HoldingWindowManager holder(id);
        ASSERT_TRUE(holder.managing()) << "another client redirects the root window's requests";
        if (!toggleAdderTo(sizer, "Close Adder")) return;
        const auto pump = [&] { holder.pump(); };
        expectFormInReach(sizer, "held at its size with its adder open", pump);
        EXPECT_GT(holder.answered(), 0) << "the sizer asked for no size";
        // Asked for its form a few times at most, it rests so.
        waitForRest();
        holder.pump();
        const std::optional<QRect> held = clientOnServer(id);
        EXPECT_EQ(describe(held.value_or(QRect())), describe(*before))
            << "the server moved or sized the held sizer";
        EXPECT_TRUE(formScrollArea(sizer) && formShownForItsSize(sizer))
            << "held at rest: " << shownText(sizer);
        std::printf("  held: %d requests answered with the geometry unchanged; %s\n",
                    holder.answered(), shownText(sizer).c_str());
    }
    for (const char* caption : {"Open Adder", "Close Adder"}) {
        SCOPED_TRACE(std::string("no longer held, pressed to ") + caption);
        if (!toggleAdderTo(sizer, caption)) return;
        std::optional<QRect> onServer;
        EXPECT_TRUE(QTest::qWaitFor([&] { return backAtForm(sizer, onServer); }, kWaitMs))
            << stateText(sizer, onServer);
        expectExactFixedSize(sizer, std::string("pressed to ") + caption);
    }
    closeWindow(sizer);
}

// The reports of one window that reach the program, counted as they come, ahead of the
// program's own handling of each (the latest native filter installed is the first asked): the
// changes of its _NET_WM_STATE, and each ConfigureNotify Qt keeps, with the geometry it tells
// (nothing frames the window, so its place is the root's).
class WindowReports : public QAbstractNativeEventFilter {
  public:
    WindowReports(WId window, xcb_atom_t state) : window_(xcb_window_t(window)), state_(state) {
        qApp->installNativeEventFilter(this);
    }
    ~WindowReports() override { qApp->removeNativeEventFilter(this); }
    WindowReports(const WindowReports&) = delete;
    WindowReports& operator=(const WindowReports&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (notify->window == window_ && notify->atom == state_)
                ++(notify->state == XCB_PROPERTY_DELETE ? deleted : written);
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            if (notify->window == window_)
                configured.emplace_back(notify->x, notify->y, notify->width, notify->height);
            break;
        }
        default:
            break;
        }
        return false;
    }

    // Whether the program was told of the window at `place`, at any size.
    bool toldAt(QPoint place) const {
        return std::any_of(configured.begin(), configured.end(),
                           [&](const QRect& r) { return r.topLeft() == place; });
    }

    int written = 0;
    int deleted = 0;
    std::vector<QRect> configured;

  private:
    xcb_window_t window_;
    xcb_atom_t state_;
};

// How a window manager holds the pipe sizer's size and lets it go again, with the test standing
// in for it: the ways it writes to _NET_WM_STATE (both, or the width alone as fluxbox maximises
// across), where it puts the window meanwhile and when it gives the old geometry back, and what
// the sizer's user does while the window is held.
enum class GivenBack {
    Unchanged,   // no geometry at all: held and let go in place (metacity, a window that fills
                 // its work area)
    Kept,        // the held geometry kept past the let-go: nothing tells a size back
    BeforeState, // the old geometry first, then the state deleted (fluxbox and metacity tell
                 // the restored geometry first)
    AfterState,  // the state deleted, then the old geometry (openbox reports the state first)
};

struct LetGo {
    const char* what;
    bool widthOnly; // _NET_WM_STATE_MAXIMIZED_HORZ alone, the window as wide as the screen
    GivenBack back;
    bool toggled;    // the adder toggled while the window is held
    bool openBefore; // the adder open before the hold
    // Held at a size from outside before the hold, by a window manager that answers each of its
    // requests with its geometry unchanged, until it asked for its form as often as it asks for
    // one size: let go still at that size, only its own ask at the let-go brings its form back.
    bool asksSpent;
};

const LetGo kLetGos[] = {
    {"maximised, sized back, then its state deleted", false, GivenBack::BeforeState, true, false,
     false},
    {"maximised, its state deleted, then sized back", false, GivenBack::AfterState, true, false,
     false},
    {"maximised and restored in place", false, GivenBack::Unchanged, true, false, false},
    {"held in place by another client, its form unchanged", false, GivenBack::Unchanged, false,
     false, false},
    {"held in place by another client, its adder open", false, GivenBack::Unchanged, false, true,
     false},
    {"held at a size from outside, then maximised and let go there", false, GivenBack::Unchanged,
     false, false, true},
    {"maximised across, let go at the screen's width", true, GivenBack::Kept, true, false, false},
    {"maximised across, sized back, then its state deleted", true, GivenBack::BeforeState, true,
     false, false},
};

namespace {

// The test standing in for a window manager where the X server has none: on a connection of its
// own it writes a window's _NET_WM_STATE as one that maximises it both ways, and deletes it as
// one that restores it; xdotool places and sizes the window, as a window manager does.
class StandInWindowManager {
  public:
    StandInWindowManager() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        state_ = atomOn(c_, "_NET_WM_STATE");
        ways_[0] = atomOn(c_, "_NET_WM_STATE_MAXIMIZED_HORZ");
        ways_[1] = atomOn(c_, "_NET_WM_STATE_MAXIMIZED_VERT");
    }
    ~StandInWindowManager() { xcb_disconnect(c_); }
    StandInWindowManager(const StandInWindowManager&) = delete;
    StandInWindowManager& operator=(const StandInWindowManager&) = delete;

    bool connected() const { return !xcb_connection_has_error(c_) && state_ != XCB_ATOM_NONE; }
    xcb_atom_t state() const { return state_; }

    // Both ways, or across alone (`_NET_WM_STATE_MAXIMIZED_HORZ`, the first of them).
    void maximise(WId id, bool widthOnly = false) {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, xcb_window_t(id), state_, XCB_ATOM_ATOM, 32,
                            widthOnly ? 1 : 2, ways_);
        xcb_flush(c_);
    }
    void restore(WId id) {
        xcb_delete_property(c_, xcb_window_t(id), state_);
        xcb_flush(c_);
    }

  private:
    xcb_connection_t* c_;
    xcb_atom_t state_ = XCB_ATOM_NONE;
    xcb_atom_t ways_[2] = {XCB_ATOM_NONE, XCB_ATOM_NONE};
};

// Places and sizes a window in one run of xdotool, in the server's pixels.
bool giveGeometry(WId id, const QRect& r) {
    return server::xdotool({"windowmove", hexId(id), QString::number(r.x()), QString::number(r.y()),
                            "windowsize", hexId(id), QString::number(r.width()),
                            QString::number(r.height())});
}

// Holds `window` maximised as a window manager maximises it, its state first, then the whole
// root window given; until the program has taken the held size and laid its form out in it.
void holdMaximised(QWidget* window, StandInWindowManager& wm, const WindowReports& reports) {
    const WId id = window->winId();
    const QRect root(QPoint(0, 0), server::rootSize());
    wm.maximise(id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.written > 0; }, kWaitMs))
        << nameOf(window) << ": the program was not told of the hold";
    ASSERT_TRUE(giveGeometry(id, root));
    std::optional<QRect> onServer;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            onServer = clientOnServer(id);
            return onServer == root && within(deviceRect(window, window->geometry()), root, 1) &&
                   formShownForItsSize(window);
        },
        kWaitMs))
        << nameOf(window) << " held over the root window of " << describe(root) << ": at "
        << describe(onServer.value_or(QRect())) << " on the server, " << shownText(window);
}

// The sizable help page of the velocity, as its tool's "Help" shows it, once it is up.
QWidget* showVelocityHelp() {
    const HelpPage* page = helpPage("velocitytext");
    if (!page) return nullptr;
    showHelp(*page);
    QWidget* window = WindowRegistry::find(QStringLiteral("velocitytext"));
    if (!window || !QTest::qWaitForWindowExposed(window, kWaitMs)) return nullptr;
    settle(window);
    return window;
}

} // namespace

// A let-go is acted on at once, whatever the window manager tells besides and in whatever order:
// with no window manager, the test writes the pipe sizer's _NET_WM_STATE on a connection of its
// own and deletes it again, as fluxbox's own restore key does (Qt 6.4 then keeps its window
// maximised), and places and sizes the window as a window manager does (kLetGos).
// While held, the form fills the window (as laid out where it is held at its form's own size, else
// in a scroll area) and the window keeps its size along each way held; the adder toggled then fits
// the new form along a way left free at once. Once let go, with no further event to go by, the
// sizer has its new form's exact size, of fixed size, every control in reach, where it was let go
// or moved only as far as the screen needs. Where its form did not change while held, it is laid
// out again at its own size, and a later toggle of the adder still sizes it exactly.
TEST(Screen, AFixedWindowLetGoByItsWindowManagerTakesItsFormAtOnce) {
    if (!underWindowManager({"none"})) GTEST_SKIP() << "the window manager owns _NET_WM_STATE";
    StandInWindowManager wm;
    ASSERT_TRUE(wm.connected());
    const QSize root = server::rootSize();
    for (const LetGo& row : kLetGos) {
        SCOPED_TRACE(row.what);
        frmPSizer* sizer = showFixedAtRest<frmPSizer>();
        if (!sizer) GTEST_SKIP() << "the pipe sizer is not of fixed size on this screen";
        const WId id = sizer->winId();
        std::optional<QRect> onServer;
        if (row.openBefore) {
            if (!toggleAdderTo(sizer, "Close Adder")) return;
            ASSERT_TRUE(QTest::qWaitFor([&] { return backAtForm(sizer, onServer); }, kWaitMs))
                << "with its adder open: " << stateText(sizer, onServer);
        }
        if (row.asksSpent) {
            const QSize foreign = foreignSize(formOnServer(sizer), 0);
            HoldingWindowManager holder(id);
            ASSERT_TRUE(holder.managing()) << "another client redirects the root window's requests";
            holder.size(foreign);
            // Asks for its form, each answered with the held size, until it gives up and rests.
            EXPECT_TRUE(QTest::qWaitFor([&] { return holder.answered() > 0; }, kWaitMs))
                << "held at " << sizeText(foreign)
                << ", it asked for no size: " << shownText(sizer);
            waitForRest();
            onServer = clientOnServer(id);
            ASSERT_EQ(sizeText(onServer.value_or(QRect()).size()), sizeText(foreign))
                << "the holder did not hold the sizer";
            EXPECT_TRUE(formScrollArea(sizer) && formShownForItsSize(sizer))
                << "held at rest: " << shownText(sizer);
        }
        const std::optional<QRect> before = clientOnServer(id);
        ASSERT_TRUE(before);
        // Places and sizes the window in one run of xdotool, as a window manager does; where
        // `follow`, waits for the widget to take it.
        const auto give = [&](const QRect& r, bool follow) {
            ASSERT_TRUE(giveGeometry(id, r));
            if (!follow) return;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    onServer = clientOnServer(id);
                    return onServer == r && within(deviceRect(sizer, sizer->geometry()), r, 1);
                },
                kWaitMs))
                << "given " << describe(r) << ": " << stateText(sizer, onServer);
        };
        WindowReports reports(id, wm.state());
        wm.maximise(id, row.widthOnly);
        ASSERT_TRUE(QTest::qWaitFor([&] { return reports.written > 0; }, kWaitMs))
            << "the program was not told of the hold";
        if (row.back != GivenBack::Unchanged) {
            give(row.widthOnly ? QRect(0, before->y(), root.width(), before->height())
                               : QRect(QPoint(0, 0), root),
                 true);
            if (::testing::Test::HasFatalFailure()) return;
        }
        const QRect heldAt = clientOnServer(id).value_or(QRect());
        EXPECT_TRUE(QTest::qWaitFor([&] { return formShownForItsSize(sizer); }, kWaitMs))
            << "held: " << shownText(sizer);
        if (row.toggled) {
            if (!toggleAdderTo(sizer, "Close Adder")) return;
            settle(sizer);
            // The width held stays; the height, free where the width alone is held, is the
            // form's at once, and stays so: the adder widens the form and leaves its height as
            // the layout gives it either way.
            const QSize due =
                row.widthOnly ? QSize(heldAt.width(), formOnServer(sizer).height()) : heldAt.size();
            onServer = clientOnServer(id);
            EXPECT_EQ(sizeText(onServer.value_or(QRect()).size()), sizeText(due))
                << "held at " << describe(heldAt) << ", its adder opened: " << shownText(sizer);
            EXPECT_TRUE(formShownForItsSize(sizer))
                << "held, its adder opened: " << shownText(sizer);
        }
        if (row.back == GivenBack::BeforeState) {
            give(*before, true);
            if (::testing::Test::HasFatalFailure()) return;
        }
        const std::optional<QRect> letGoAt = clientOnServer(id);
        ASSERT_TRUE(letGoAt);
        wm.restore(id);
        ASSERT_TRUE(QTest::qWaitFor([&] { return reports.deleted > 0; }, kWaitMs))
            << "the program was not told of the let-go";
        if (row.back == GivenBack::AfterState) {
            give(*before, false);
            if (::testing::Test::HasFatalFailure()) return;
        }
        // Nothing more reaches the program: no click, no move, no size.
        QElapsedTimer since;
        since.start();
        const bool back = QTest::qWaitFor([&] { return backAtForm(sizer, onServer); }, kWaitMs);
        const qint64 tookMs = since.elapsed();
        EXPECT_TRUE(back) << "let go at " << describe(*letGoAt) << ": "
                          << stateText(sizer, onServer) << ", for a form of "
                          << sizeText(formSize(sizer));
        expectExactFixedSize(sizer, "let go");
        expectEveryControlReachable(sizer);
        // Where it was let go, moved only as far as keeps it on the screen: nothing frames it.
        // Given its old geometry back after the state, it stands where the server's last request
        // put it: the program's own, asked at once from where it was let go, or the old place.
        const QSize form = formOnServer(sizer);
        // At a fractional scale the fit keeps a logical pixel free of the screen's edges.
        const int slack = roundingSlack(sizer) ? int(std::ceil(sizer->devicePixelRatioF())) : 0;
        const auto placedFrom = [&](QPoint from) {
            const QPoint due(std::clamp(from.x(), 0, root.width() - form.width()),
                             std::clamp(from.y(), 0, root.height() - form.height()));
            return qAbs(onServer->x() - due.x()) <= slack && qAbs(onServer->y() - due.y()) <= slack;
        };
        if (back) {
            EXPECT_TRUE(placedFrom(letGoAt->topLeft()) ||
                        (row.back == GivenBack::AfterState && placedFrom(before->topLeft())))
                << "let go at " << describe(*letGoAt) << ", it stands at " << describe(*onServer);
        }
        std::printf("  %-52s held at %s, let go at %s: %s %lld ms later, at %s\n", row.what,
                    describe(heldAt).c_str(), describe(*letGoAt).c_str(),
                    back ? "its form" : "not back", tookMs,
                    describe(onServer.value_or(QRect())).c_str());
        if (!row.toggled) {
            if (!toggleAdderTo(sizer, row.openBefore ? "Open Adder" : "Close Adder")) return;
            EXPECT_TRUE(QTest::qWaitFor([&] { return backAtForm(sizer, onServer); }, kWaitMs))
                << "its adder toggled after the let-go: " << stateText(sizer, onServer);
            expectExactFixedSize(sizer, "its adder toggled after the let-go");
            expectEveryControlReachable(sizer);
        }
        closeWindow(sizer);
    }
}

// The window manager owns a restored window's place, to the server's pixel. With no window
// manager, the test answers a restore as openbox does: the pipe sizer (of fixed size) held
// maximised over the whole root window is let go, its state deleted and its restored place given
// at the held size before the program runs again, and its restored size, its form's, only once
// the program has had that place. It ends exactly there at its form's exact size, every control
// in reach: at places no whole logical pixel maps to at 150 %, against the screen's edges and in
// its corners, where a program that kept a logical pixel free of each edge, or placed the window
// again through its own rounded logical pixels, would move it.
TEST(Screen, AFixedWindowRestoredWhereItsWindowManagerPutsItKeepsThatPlaceExactly) {
    if (!underWindowManager({"none"})) GTEST_SKIP() << "the window manager owns _NET_WM_STATE";
    // Against the right or the bottom edge of the screen.
    constexpr int kFar = -1;
    struct Place {
        const char* what;
        int x; // in the server's pixels, or kFar
        int y;
    };
    const Place places[] = {
        {"inside, off the logical grid", 22, 31},
        {"in the top left corner", 0, 0},
        {"against the top edge, off the logical grid", 97, 0},
        {"against the left edge, off the logical grid", 0, 97},
        {"against the right edge, off the logical grid", kFar, 22},
        {"against the bottom edge, off the logical grid", 22, kFar},
        {"in the bottom right corner", kFar, kFar},
    };
    StandInWindowManager wm;
    ASSERT_TRUE(wm.connected());
    const QSize root = server::rootSize();
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        frmPSizer* sizer = showFixedAtRest<frmPSizer>();
        if (!sizer) GTEST_SKIP() << "the pipe sizer is not of fixed size on this screen";
        const WId id = sizer->winId();
        const QSize form = formOnServer(sizer);
        const QRect due(QPoint(place.x == kFar ? root.width() - form.width() : place.x,
                               place.y == kFar ? root.height() - form.height() : place.y),
                        form);
        WindowReports reports(id, wm.state());
        holdMaximised(sizer, wm, reports);
        if (::testing::Test::HasFatalFailure()) return;
        wm.restore(id);
        ASSERT_TRUE(server::xdotool(
            {"windowmove", hexId(id), QString::number(due.x()), QString::number(due.y())}));
        // Held at the top left corner, the window was told of that place as it was held.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return reports.deleted > 0 && reports.toldAt(due.topLeft()); }, kWaitMs))
            << "the program was not told of the let-go and the place " << due.x() << "," << due.y();
        ASSERT_TRUE(server::xdotool({"windowsize", hexId(id), QString::number(form.width()),
                                     QString::number(form.height())}));
        std::optional<QRect> onServer;
        EXPECT_TRUE(QTest::qWaitFor([&] { return backAtForm(sizer, onServer); }, kWaitMs))
            << stateText(sizer, onServer);
        waitForRest();
        onServer = clientOnServer(id);
        EXPECT_EQ(describe(onServer.value_or(QRect())), describe(due))
            << "restored at " << describe(due) << " on a root window of " << sizeText(root);
        expectExactFixedSize(sizer, "restored");
        expectFollowsServer(sizer, "restored");
        expectEveryControlReachable(sizer);
        std::printf("  %-46s restored at %s: it rests at %s\n", place.what, describe(due).c_str(),
                    describe(onServer.value_or(QRect())).c_str());
        closeWindow(sizer);
    }
}

// A window restored larger than the screen by a window manager that tells the state first lies
// wholly on the screen once it rests: held maximised over the root window from the size the
// program gave it, its state deleted (the program acts on the let-go at the held size, which
// fills the area), and only then, as the let-go is told, given a size past the root window's
// each way at a place on it: a little past (15 server pixels, less than the scroll bar's breadth
// the largest window may have beyond the desktop, so the bound on the largest size does not bring
// it back: the restore rule brings back the sizable ones, and the restore rule or the fit's quiet
// ask, its form's size asked back once sizes stop, the sizer of fixed size), and far past.
// With no window manager and no frame, its client lies inside the root window, every control in
// reach: the print preview and a help page, both sizable, and the pipe sizer, of fixed size.
// Let go in place and given that size only once it has come to rest, a sizable window keeps it:
// it is its user's, however large (the sizer, of fixed size, asks its form back all the same).
TEST(Screen, AFixedWindowOrASizableOneRestoredLargerThanTheScreenEndsOnIt) {
    if (!underWindowManager({"none"})) GTEST_SKIP() << "the window manager owns _NET_WM_STATE";
    struct Case {
        const char* what;
        std::function<QWidget*()> open;
        bool sizable;
        QPoint at; // where it is restored, in the server's pixels
    };
    const Case cases[] = {
        {"the water heater's print preview", &showAtRest<HeatResult>, true, {100, 60}},
        {"the velocity help page", &showVelocityHelp, true, {0, 0}},
        {"the pipe sizer", &showFixedAtRest<frmPSizer>, false, {22, 31}},
    };
    StandInWindowManager wm;
    ASSERT_TRUE(wm.connected());
    const QRect root(QPoint(0, 0), server::rootSize());
    struct Given {
        QSize past;
        bool atRest; // given only once the window has come to rest after the let-go
    };
    for (const Case& c : cases)
        for (const auto& [past, atRest] :
             {Given{{15, 15}, false}, Given{{200, 150}, false}, Given{{15, 15}, true}}) {
            SCOPED_TRACE(std::string(c.what) + ", given " + sizeText(past) + " past the root" +
                         (atRest ? " at rest after the let-go" : ""));
            QWidget* window = c.open();
            if (!window) {
                ADD_FAILURE() << c.what << " did not open, or is not of fixed size here";
                continue;
            }
            const WId id = window->winId();
            const SizeHints hints = hintsOnServer(id);
            ASSERT_EQ(hints.least != hints.most, c.sizable)
                << nameOf(window) << " tells the window manager " << hintsText(hints);
            const std::optional<QRect> opened = clientOnServer(id);
            ASSERT_TRUE(opened);
            WindowReports reports(id, wm.state());
            holdMaximised(window, wm, reports);
            if (::testing::Test::HasFatalFailure()) return;
            wm.restore(id);
            ASSERT_TRUE(QTest::qWaitFor([&] { return reports.deleted > 0; }, kWaitMs))
                << "the program was not told of the let-go";
            if (atRest) waitForRest();
            // Place and size in one request, as a window manager restores a window.
            const QRect given(c.at, root.size() + past);
            const QRect held = window->windowHandle()->geometry();
            ASSERT_TRUE(server::configure(id, given));
            std::optional<QRect> onServer;
            if (atRest && c.sizable) {
                // Once the program has read the size given, and the fit has woken for it and
                // come to rest again.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return window->windowHandle()->geometry() != held; }, kWaitMs))
                    << "the program was not told of the size given";
                QTest::qWait(100);
                waitForRest();
                onServer = clientOnServer(id);
                EXPECT_EQ(onServer, given)
                    << "given its user's size at rest, " << shownText(window);
                expectFollowsServer(window, "given its user's size at rest");
                closeWindow(window);
                continue;
            }
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    onServer = clientOnServer(id);
                    return onServer && root.contains(*onServer);
                },
                kWaitMs))
                << "given " << describe(given) << ": " << describe(onServer.value_or(QRect()))
                << " on a root window of " << describe(root);
            waitForRest();
            onServer = clientOnServer(id);
            EXPECT_TRUE(onServer && root.contains(*onServer))
                << "at rest at " << describe(onServer.value_or(QRect())) << " on a root window of "
                << describe(root) << ", opened at " << describe(*opened) << ": "
                << shownText(window);
            if (!c.sizable) expectExactFixedSize(window, "restored larger than the screen");
            expectFollowsServer(window, "restored larger than the screen");
            expectEveryControlReachable(window);
            std::printf("  %-34s opened at %s, given %s: it rests at %s\n", c.what,
                        describe(*opened).c_str(), describe(given).c_str(),
                        describe(onServer.value_or(QRect())).c_str());
            closeWindow(window);
        }
}

// A window maximised one way only still takes the width its form needs. Under kwin_x11 the
// scrolled sizer is held maximised vertically. kwin itself holds a window so only where, as it
// maps it, the window is resizable and its frame as tall as the work area; the sizer maps of
// fixed size wherever the frame the program assumes before kwin draws one (its style's title
// bar, lower than kwin's) leaves its closed form room, and becomes resizable and as tall as the
// area only once kwin's frame is known. So its user maximises it vertically (wmctrl), as a
// middle click on kwin's maximise button does. Elsewhere it is as the window manager keeps it.
// "Open Adder" widens the sizer by what the server shows: its frame spans the work area's width
// where the wider form, a scroll bar's breadth and the frame's sides do not fit in it, else it
// is that wide; its height stays the one it had (held one way, the held height exactly), the
// window still held one way, every control in reach. "Close Adder" brings it back to the size
// it opened at, held as before.
TEST(Screen, AScrolledSizerWidensForItsAdderAsFarAsTheAreaAllows) {
    if (noWindowManager() || underWindowManager({"i3"}))
        GTEST_SKIP() << "no window manager, or one that tiles the sizer";
    frmPSizer* sizer = showAtRest<frmPSizer>();
    if (!sizer) return;
    const WId id = sizer->winId();
    if (!formScrollArea(sizer) || server::isMaximised(id)) {
        closeWindow(sizer);
        GTEST_SKIP() << "the sizer's closed form fits this screen, or it opens maximised";
    }
    auto holds = [&](const char* way) {
        return server::states(id).contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_") +
                                           QLatin1String(way));
    };
    const bool heldByKwin = holds("VERT");
    if (underWindowManager({"kwin_x11"}) && !heldByKwin) {
        ASSERT_TRUE(toolOutput(QStringLiteral("wmctrl"), {"-i", "-r", hexId(id), "-b",
                                                          QStringLiteral("add,maximized_vert")}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return holds("VERT"); }, kWaitMs))
            << "kwin did not maximise the sizer vertically";
        settle(sizer);
        waitForRest();
    }
    const bool oneWay = holds("VERT") != holds("HORZ");
    auto expectHeldOneWay = [&](const char* when) {
        if (!underWindowManager({"kwin_x11"})) return;
        EXPECT_TRUE(holds("VERT") && !holds("HORZ"))
            << "the sizer is not held maximised vertically alone " << when
            << " (states: " << server::states(id).join(' ').toStdString() << ")";
    };
    expectHeldOneWay("as its adder is clicked");
    const QSize opened = sizer->size();
    const std::string states = server::states(id).join(' ').toStdString();
    const std::optional<QRect> area = server::workArea();
    const std::optional<QRect> before = server::frame(id);
    const std::optional<QRect> client = clientOnServer(id);
    ASSERT_TRUE(area && before && client);
    if (!toggleAdderTo(sizer, "Close Adder")) return;
    // The wider form beside a scroll bar, within the frame's sides, in the server's pixels; at a
    // fractional scale each figure rounds, and the program keeps a logical pixel free of each
    // edge and gives the bar one more.
    const qreal scale = sizer->devicePixelRatioF();
    const int bar =
        qRound(sizer->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sizer) * scale);
    const int sides = before->width() - client->width();
    const int slack = roundingSlack(sizer) ? int(std::ceil(2 * scale)) : 0;
    const int heightSlack = oneWay ? 0 : slack;
    int wanted = 0;
    std::optional<QRect> frame;
    const bool widened = QTest::qWaitFor(
        [&] {
            wanted = formOnServer(sizer).width() + bar + sides;
            frame = server::frame(id);
            return frame && qAbs(frame->width() - qMin(wanted, area->width())) <= slack &&
                   qAbs(frame->height() - before->height()) <= heightSlack &&
                   formShownForItsSize(sizer);
        },
        kWaitMs);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(widened) << "with its adder open, its frame is " << describe(*frame)
                         << " where it was " << describe(*before) << ", in a work area of "
                         << describe(*area) << ": due " << qMin(wanted, area->width())
                         << " wide (its form, a bar and the frame's sides " << wanted
                         << ") and as tall as before; " << shownText(sizer)
                         << " (states: " << states << ")";
    expectHeldOneWay("with its adder open");
    expectInsideInServerPixels(sizer);
    expectEveryControlReachable(sizer);
    std::printf("  opened at %s, frame %s (states: %s%s); with its adder open, frame %s in %s "
                "(its form, a bar and the frame's sides %d wide)\n",
                sizeText(opened).c_str(), describe(*before).c_str(), states.c_str(),
                underWindowManager({"kwin_x11"}) && !heldByKwin ? ", maximised by its user" : "",
                describe(*frame).c_str(), describe(*area).c_str(), wanted);
    if (!toggleAdderTo(sizer, "Open Adder")) return;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return nearSize(sizer, opened) && formShownForItsSize(sizer); }, kWaitMs))
        << "with its adder closed again, " << shownText(sizer) << ", where it opened at "
        << sizeText(opened);
    expectHeldOneWay("with its adder closed again");
    expectEveryControlReachable(sizer);
    closeWindow(sizer);
}

// A window shaded while its form changes: the sizer's adder opened while fluxbox shows the
// sizer rolled up into its title bar (as a key may open it: a shaded window shows no button to
// the pointer), then unrolled. The wider form is laid out for the window, every control in
// reach, and "Close Adder", clicked with the pointer, gives the narrow form back.
TEST(Screen, TheSizersAdderOpenedWhileItIsShadedIsInReachOnceUnshaded) {
    if (!underWindowManager({"fluxbox"})) GTEST_SKIP() << "shaded under fluxbox";
    frmPSizer* sizer = showAtRest<frmPSizer>();
    if (!sizer) return;
    const WId id = sizer->winId();
    const bool fixedClosed = formScrollArea(sizer) == nullptr;
    auto shade = [&](bool on) {
        return toolOutput(QStringLiteral("wmctrl"),
                          {"-i", "-r", hexId(id), "-b",
                           on ? QStringLiteral("add,shaded") : QStringLiteral("remove,shaded")})
            .has_value();
    };
    auto shaded = [&] {
        return server::states(id).contains(QLatin1String("_NET_WM_STATE_SHADED"));
    };
    ASSERT_TRUE(shade(true));
    ASSERT_TRUE(QTest::qWaitFor(shaded, kWaitMs)) << "fluxbox did not shade the sizer";
    const std::optional<QRect> rolled = server::frame(id);
    auto* toggle = adderToggle(sizer);
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_EQ(toggle->text(), QStringLiteral("Close Adder"));
    waitForRest();
    // Rolled up, the window is its window manager's to show: the program, at rest, has asked
    // nothing that unrolled it (a window mapped afresh, or its state written over), and its
    // idea of the window is still the server's, whatever of its request the window manager
    // held back.
    EXPECT_TRUE(shaded()) << "the sizer was unshaded as its adder opened (states: "
                          << server::states(id).join(' ').toStdString() << ")";
    expectFollowsServer(sizer, "shaded with its adder open");
    std::printf("  shaded with its adder open: %s, %s; its frame %s as it was shaded, %s now\n",
                shownText(sizer).c_str(), server::isViewable(id) ? "viewable" : "not viewable",
                describe(rolled.value_or(QRect())).c_str(),
                describe(server::frame(id).value_or(QRect())).c_str());
    ASSERT_TRUE(shade(false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shaded() && server::isViewable(id); }, kWaitMs))
        << "fluxbox did not unshade the sizer";
    settle(sizer);
    expectFormInReach(sizer, "unshaded with its adder open");
    EXPECT_EQ(formSize(sizer).width(), adderFormWidth(9800));
    expectInsideInServerPixels(sizer);
    expectFollowsServer(sizer, "unshaded");
    if (!toggleAdderTo(sizer, "Open Adder")) return;
    if (fixedClosed) {
        std::optional<QRect> onServer;
        EXPECT_TRUE(QTest::qWaitFor([&] { return backAtForm(sizer, onServer); }, kWaitMs))
            << "with its adder closed again: " << stateText(sizer, onServer);
        expectExactFixedSize(sizer, "with its adder closed again");
    }
    expectFormInReach(sizer, "with its adder closed again");
    closeWindow(sizer);
}

// The frame's top left at `at`, moved the least way that keeps a frame of `size` inside `area`.
QPoint insideAt(QPoint at, QSize size, const QRect& area) {
    return {qBound(area.left(), at.x(), area.right() + 1 - size.width()),
            qBound(area.top(), at.y(), area.bottom() + 1 - size.height())};
}

// A click the program takes late: "Open Adder" clicked with the server's pointer, and the sizer
// then moved by its user through the window manager while the program is busy (the test's own
// thread held), so the program takes the click only after the move. The wider window grows
// where its user put it (moved the least way that keeps it inside the area), as a plain Qt
// window does, not back where it stood at the click. Where the wider sizer is as wide and as tall
// as the work area it has one place wherever its user puts it, and the place tells nothing of
// the two: at 640 x 480 at 100 % its wider form is wider than the area, so it scrolls sideways
// and takes a bar's height more than its whole height, and the wider window is the whole work
// area under every window manager here (a user's size is not kept as the form changes, and a
// window held maximised either way is held at the area's edges along that way). There the
// click taken late still grows the sizer, and its frame comes to rest inside the area, whatever
// frame the window manager draws anew for the window that became resizable (openbox's grip);
// the place is told at 150 %.
TEST(Screen, AClickTakenAfterItsUsersMoveGrowsTheWindowWhereItsUserPutIt) {
    if (noWindowManager()) GTEST_SKIP() << "no window manager: no user moves a window here";
    if (underWindowManager({"i3"})) GTEST_SKIP() << "i3 keeps a window where it tiles it";
    frmPSizer* sizer = showAtRest<frmPSizer>();
    if (!sizer) return;
    const WId id = sizer->winId();
    const std::optional<QRect> area = server::workArea();
    const std::optional<QRect> start = server::frame(id);
    const std::optional<QRect> client = clientOnServer(id);
    ASSERT_TRUE(area && start && client);
    // Its user's place: toward the area's top left, away from where it stands, where the area
    // leaves room for that; the wider window grows to the right.
    const QSize room = area->size() - start->size();
    auto away = [](int at, int from, int free) {
        return at - from > free / 3 ? from + free / 10 : from + free / 2;
    };
    const QPoint to(away(start->x(), area->x(), qMax(0, room.width())),
                    away(start->y(), area->y(), qMax(0, room.height())));
    auto* toggle = adderToggle(sizer);
    QSignalSpy clicked(toggle, &QAbstractButton::clicked);
    realClick(sizer, toggle);
    if (::testing::Test::HasFatalFailure()) return;
    // Busy from the click on: the program handles none of its events until its user's move is
    // done and the window manager has told it.
    const QPoint clientTo = to + (client->topLeft() - start->topLeft());
    ASSERT_TRUE(server::xdotool(
        {"windowmove", hexId(id), QString::number(clientTo.x()), QString::number(clientTo.y())}));
    std::optional<QRect> put;
    QElapsedTimer waited;
    waited.start();
    do {
        put = server::frame(id);
        if (put && put->topLeft() != start->topLeft()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (waited.elapsed() < kWaitMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    put = server::frame(id);
    ASSERT_TRUE(put && put->topLeft() != start->topLeft())
        << "the window manager did not move the sizer from " << describe(*start);
    EXPECT_EQ(clicked.count(), 0) << "the program took the click before the move";
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; }, kWaitMs))
        << "the sizer did not take the click";
    ASSERT_EQ(toggle->text(), QStringLiteral("Close Adder"));
    // Grown, and inside the area: a frame the window manager draws anew for a window that became
    // resizable (openbox's grip) may run past it until the fit has answered it.
    std::optional<QRect> grown;
    const auto grownInside = [&] {
        grown = server::frame(id);
        return grown && grown->width() > put->width() && area->contains(*grown) &&
               formShownForItsSize(sizer);
    };
    EXPECT_TRUE(QTest::qWaitFor(grownInside, kWaitMs))
        << "with its adder open, its frame " << describe(grown.value_or(QRect()))
        << " in a work area of " << describe(*area) << "; " << shownText(sizer);
    settle(sizer);
    waitForRest();
    if (!grownInside()) {
        ADD_FAILURE() << "at rest with its adder open, its frame "
                      << describe(grown.value_or(QRect())) << " in a work area of "
                      << describe(*area) << "; " << shownText(sizer);
        closeWindow(sizer);
        return;
    }
    const QPoint due = insideAt(put->topLeft(), grown->size(), *area);
    const QPoint back = insideAt(start->topLeft(), grown->size(), *area);
    const qreal scale = sizer->devicePixelRatioF();
    const int slack = scale != 1 ? int(std::ceil(2 * scale)) : 0;
    const bool tells =
        qAbs(due.x() - back.x()) > 2 * slack + 4 || qAbs(due.y() - back.y()) > 2 * slack + 4;
    std::printf("  stood at %s, put at %s by its user: grew to %s (due at %d,%d%s)\n",
                describe(*start).c_str(), describe(*put).c_str(), describe(*grown).c_str(), due.x(),
                due.y(), tells ? "" : ", as from where it stood: the wider sizer fills the area");
    EXPECT_TRUE(qAbs(grown->x() - due.x()) <= slack && qAbs(grown->y() - due.y()) <= slack)
        << "the sizer stood at " << describe(*start) << " as its adder was clicked and was put at "
        << describe(*put) << " by its user before the program took the click: it grew to "
        << describe(*grown) << ", where " << due.x() << "," << due.y()
        << " was due, in a work area of " << describe(*area);
    toggleAdderTo(sizer, "Open Adder");
    closeWindow(sizer);
}

} // namespace
