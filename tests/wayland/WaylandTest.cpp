// Every kind of the program's windows on a Wayland compositor, Qt's own message boxes and file
// dialog among them, maximised and restored the way the title bar's button does it, the
// compositor's own shortcut, and a quick hand clicking or asking again while the compositor's
// answer is on its way, or while the compositor, stopped a while as a busy machine stops it, owes
// the program its answers; and the program's own start under such a compositor. Under Wayland the
// compositor, not the program, decides a maximised window's size, and holds the program to it: a
// window that answers a maximised configure with a buffer of another size is a protocol error, and
// weston ends the program's connection, and with it the program. Restored, each window is back as
// the fit gives it, the widget's size is its window's, and the fit goes quiet once the window is.
// No window is larger than the area the compositor gives a window, its panel left out. Run by
// tests/wayland/run-on-wayland under weston, mutter and kwin.
#include "framework/Platform.h"
#include "framework/ScreenFit.h"
#include "framework/ScreenFitPlan.h"
#include "framework/WarmUp.h"
#include "framework/WindowRegistry.h"
#include "screens/Rest.h"
#include "screens/Watchdog.h"
#include "support/FakePlatform.h"
#include "support/ModalDialogs.h"
#include "support/ProgramActivity.h"
#include "support/RealPlatform.h"
#include "support/WindowText.h"
#include "tools/about/frmAbout.h"
#include "tools/checklists/frmElec.h"
#include "tools/common/HelpPages.h"
#include "tools/demand/frmCooling.h"
#include "tools/demand/frmSoftner.h"
#include "tools/horsepower/frmHorsepower.h"
#include "tools/hotwater/frmExpand.h"
#include "tools/hotwater/logic/expansion_loop.h"
#include "tools/medgas/frmMed.h"
#include "tools/pumps_fire/FireResult.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/storm/SiteSTorm.h"
#include "tools/water/frmPSizer.h"
#include "tools/water/frmWtrGrid.h"
#include "wayin/frmSplash.h"
#include "wayin/frmTAMSU.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// A loaded machine may take seconds to map a window or answer a configure.
constexpr int kWaitMs = 20000;
// The fit is at rest once it has not woken for this long, within this long of the window
// coming to rest: it wakes only for the compositor's configures (a decision of no delay after
// each) and its rest a quarter second after a size from outside. A loaded machine delays the
// compositor's answers by seconds; a fit that never rests wakes for good.
constexpr int kFitRestMs = 2000;
constexpr int kFitRestWithinMs = 60000;

// What the test does now: in the log as it goes, so that a run the compositor ended names the
// step it ended in, and in the watchdog's report.
// How a window shows its form as opened: as laid out at its form's size, in a scroll area as the
// screen is too small for it, or a window of its own size its user may change.
enum class Kind { Fixed, Scrolled, Resizable };

const char* kindText(Kind kind) {
    switch (kind) {
    case Kind::Fixed:
        return "fixed";
    case Kind::Scrolled:
        return "scrolled";
    case Kind::Resizable:
        return "resizable";
    }
    return "";
}

// The least size of a window the fit sizes under Wayland: the least in which its form scrolls,
// never above its form, so that a tiling compositor's tile narrower than the form reaches it.
QSize fittedLeast(const QWidget* window, QSize form) {
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    return QSize(4 * bar, 4 * bar).boundedTo(form);
}

// Whether `size` is `given` as Qt's rounding at the window's scale may give it back: a logical
// pixel off either way at a scale that is a fraction, exactly at a whole one.
bool asRounded(const QWidget* window, QSize size, QSize given) {
    const int rounding = fit::fractional(window->devicePixelRatioF()) ? 1 : 0;
    return qAbs(size.width() - given.width()) <= rounding &&
           qAbs(size.height() - given.height()) <= rounding;
}

// Under Wayland a window shown as laid out may be made larger by whatever maximises it, and
// smaller by a tile: it is at its form's size (through Qt's rounding), with the fit's least.
Kind kindOf(const QWidget* window) {
    if (formScrollArea(window)) return Kind::Scrolled;
    const QSize form = formSize(window);
    return asRounded(window, window->size(), form) &&
                   window->minimumSize() == fittedLeast(window, form)
               ? Kind::Fixed
               : Kind::Resizable;
}

// Whether a window's largest size lets it take any size the compositor may give it: the
// screen's, where nothing else of the compositor's takes part of it.
bool reachesTheScreen(const QWidget* window) {
    const QSize most = window->maximumSize();
    const QSize screen = window->screen()->size();
    return most.width() >= screen.width() && most.height() >= screen.height();
}

// The window's frame as drawn now: its size grown by the decorations Qt draws around it.
QSize frameSize(const QWidget* window) {
    return window->size().grownBy(window->windowHandle()->frameMargins());
}

// The widget's size is the compositor's account of the window, its QWindow's.
bool followsItsWindow(const QWidget* window) {
    return window->windowHandle() && window->size() == window->windowHandle()->size();
}

// Waits for a window to come to rest: its QWindow has kept the compositor's size for half a
// second, and all that while the widget has followed it and the fit has had nothing on its way
// (`fitSettled`: a state the program asked that the compositor has not configured yet counts).
void settle(QWidget* window) {
    auto look = [&] { return window->windowHandle() ? window->windowHandle()->size() : QSize(); };
    auto unsettled = [&](QSize) {
        std::string why;
        if (!followsItsWindow(window)) why = "its widget at " + sizeText(window->size());
        if (!fitSettled(window))
            why += std::string(why.empty() ? "" : ", ") + "its fit not settled";
        return why;
    };
    auto describe = [&](QSize size) { return "its QWindow at " + sizeText(size); };
    const rest::Outcome rested =
        rest::waitFor(500, kWaitMs, look, unsettled, describe, [] { QTest::qWait(25); });
    EXPECT_TRUE(rested) << nameOf(window) << " did not come to rest: " << rested.seen;
}

// Shows a window as the program does (through the registry, where it is fitted to the screen)
// and waits for it to come to rest.
QWidget* showAtRest(QWidget* window) {
    WindowRegistry::show(window);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window, kWaitMs)) << nameOf(window) << " did not show";
    settle(window);
    return window;
}

template <class W> QWidget* openTool() {
    return showAtRest(WindowRegistry::get<W>());
}

// A help page, as its tool's "Help" shows it.
QWidget* openHelp(const HelpPage& page) {
    showHelp(page);
    QWidget* window = WindowRegistry::find(QString::fromLatin1(page.name));
    if (!window) {
        ADD_FAILURE() << "help page " << page.name << " did not open";
        return nullptr;
    }
    return showAtRest(window);
}

// The first of the tools with the largest forms whose form scrolls on this screen; nullptr
// where every one fits (each is closed again).
QWidget* openScrolledTool() {
    for (QWidget* (*open)() : {&openTool<frmFPump>, &openTool<frmElec>}) {
        QWidget* window = open();
        if (window && formScrollArea(window)) return window;
        if (window) window->close();
    }
    return nullptr;
}

// Flips the window's maximised state as Qt's own title-bar button does: on its QWindow, which
// asks the compositor, not on the widget.
void flipMaximised(QWidget* window) {
    QWindow* handle = window->windowHandle();
    handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized);
}

// Asks the compositor for the maximised state, or out of it, the same way: the state asked for
// is the window's at once, before the compositor answers, so a quick second request names it.
void askMaximised(QWidget* window, bool maximised) {
    QWindow* handle = window->windowHandle();
    handle->setWindowStates(maximised ? handle->windowStates() | Qt::WindowMaximized
                                      : handle->windowStates() & ~Qt::WindowMaximized);
}

// The program runs on for `ms`, handling whatever comes meanwhile: the moment between two
// actions of a quick hand.
void runFor(int ms) {
    QElapsedTimer since;
    since.start();
    while (since.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// The compositor's process, as the run names it; 0 where it does not.
pid_t compositorProcess() {
    bool ok = false;
    const int pid = qEnvironmentVariableIntValue("TAMSU_TEST_COMPOSITOR_PID", &ok);
    return ok && pid > 0 ? pid : 0;
}

// The threads that hold the compositor stopped, each until its time is up.
std::vector<std::thread>& compositorStops() {
    static std::vector<std::thread> stops;
    return stops;
}

// The compositor stopped `afterMs` from now, for `forMs`, as a busy machine stops it: it answers
// nothing meanwhile (no configure, no frame callback) and then all it owes at once. A thread of
// the test's own lets it go on, whatever the program does meanwhile: the program does not wait.
void stopCompositor(int afterMs, int forMs) {
    const pid_t compositor = compositorProcess();
    if (!compositor) return;
    compositorStops().emplace_back([compositor, afterMs, forMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
        kill(compositor, SIGSTOP);
        std::this_thread::sleep_for(std::chrono::milliseconds(forMs));
        kill(compositor, SIGCONT);
    });
}

// Waits until every stop of the compositor is over.
void compositorGoesOn() {
    for (std::thread& stop : compositorStops())
        stop.join();
    compositorStops().clear();
}

// Closes a window as its close box does (the registry forgets it) and waits until it is gone.
void closeWindow(QWidget* window) {
    step("closing " + nameOf(window));
    QPointer<QWidget> open = window;
    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return open.isNull(); }, kWaitMs))
        << nameOf(window) << " was not closed";
}

// The X server weston draws into, whose keyboard is weston's (the weston-keys entries); empty
// where the compositor runs headless and has no keyboard to press keys on.
QString keyboardDisplay() {
    return qEnvironmentVariable("TAMSU_TEST_COMPOSITOR_KEYS");
}

// Presses keys on that keyboard, as a user does: xdotool's arguments.
void xdotool(const QStringList& arguments) {
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), keyboardDisplay());
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    EXPECT_TRUE(xdotool.waitForFinished(kWaitMs) && xdotool.exitCode() == 0)
        << "xdotool: " << xdotool.readAllStandardError().toStdString();
}

// A key (as xdotool names it: Tab, Escape, Return) pressed on the window that has the keyboard:
// on the compositor's keyboard where there is one, which gives it to that window; else given to
// the window's focus widget as the platform would, the window's own where no widget has focus.
void pressKey(QWidget* window, const char* key) {
    step(std::string("pressing ") + key + " on " + nameOf(window));
    if (keyboardDisplay().isEmpty()) {
        static const std::map<std::string, Qt::Key> keys{
            {"Tab", Qt::Key_Tab}, {"Escape", Qt::Key_Escape}, {"Return", Qt::Key_Return}};
        QWidget* focus = window->focusWidget();
        QTest::keyClick(focus && focus->isVisible() ? focus : window, keys.at(key));
        return;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, kWaitMs))
        << nameOf(window) << " does not have the keyboard for " << key;
    xdotool({QStringLiteral("key"), QString::fromLatin1(key)});
}

// The frame of a maximised window on this screen: the area the compositor gives a window, its
// panel left out, which Qt does not report under Wayland. Learnt once, by maximising a window of
// no limits of its own that is no part of the program.
QSize maximisedFrame() {
    static QSize learnt;
    if (learnt.isValid()) return learnt;
    step("learning the frame of a maximised window");
    QWidget probe;
    probe.setWindowTitle(QStringLiteral("Maximised"));
    probe.resize(200, 150);
    probe.show();
    if (!QTest::qWaitForWindowExposed(&probe, kWaitMs)) {
        ADD_FAILURE() << "a window to maximise did not show";
        return {};
    }
    settle(&probe);
    const QSize before = probe.size();
    askMaximised(&probe, true);
    if (!QTest::qWaitFor([&] { return probe.isMaximized() && probe.size() != before; }, kWaitMs)) {
        ADD_FAILURE() << "a window of no limits was not maximised";
        return {};
    }
    settle(&probe);
    learnt = frameSize(&probe);
    step("a maximised window's frame: " + sizeText(learnt));
    return learnt;
}

// Once the window is calm the fit stops waking: its count of wake-ups keeps still for
// kFitRestMs, within kFitRestWithinMs; the counts of every second waited where it never does.
// Over that still stretch the program does no more than a program at rest does
// (`ProgramActivity`): a paint loop or a timer that runs without end shows there.
void expectFitRests(const std::string& when) {
    step("waiting for the fit to rest, " + when);
    QElapsedTimer waited;
    waited.start();
    long long last = fitWakeUps();
    ProgramActivity activity;
    std::string counts = std::to_string(last);
    qint64 nextNote = 1000;
    while (waited.elapsed() < kFitRestWithinMs) {
        QTest::qWait(100);
        const long long now = fitWakeUps();
        if (now != last) activity.restart();
        last = now;
        if (activity.elapsedMs() >= kFitRestMs) {
            EXPECT_TRUE(activity.idles()) << when << ", the fit still: " << activity.describe();
            return;
        }
        if (waited.elapsed() >= nextNote) {
            counts += " " + std::to_string(now);
            nextNote += 1000;
        }
    }
    ADD_FAILURE() << when << ": the fit never rested for " << kFitRestMs / 1000
                  << " s; its wake-ups, a second apart: " << counts;
}

// The form as the fit shows it in a window larger than laid out: in a scroll area that fills the
// window, unchanged; where the window holds it, whole in its middle.
void expectFormWholeIn(QWidget* window, QSize form, const std::string& when) {
    EXPECT_EQ(formSize(window), form) << nameOf(window) << " " << when;
    const QScrollArea* scroll = formScrollArea(window);
    ASSERT_NE(scroll, nullptr) << nameOf(window) << " " << when << ": its form at "
                               << sizeText(form) << " is not in a scroll area in a window of "
                               << sizeText(window->size());
    EXPECT_EQ(scroll->geometry(), window->rect()) << nameOf(window) << " " << when;
    const QRect view = scroll->viewport()->rect();
    const QRect sheet = scroll->widget()->geometry();
    EXPECT_EQ(sheet.size(), form) << nameOf(window) << " " << when;
    if (view.width() >= form.width() && view.height() >= form.height()) {
        EXPECT_TRUE(view.contains(sheet))
            << nameOf(window) << " " << when << ": its form at " << sheet.x() << "," << sheet.y()
            << " in a view of " << sizeText(view.size());
        EXPECT_LE(qAbs((view.width() - sheet.width()) / 2 - sheet.x()), 1) << nameOf(window);
        EXPECT_LE(qAbs((view.height() - sheet.height()) / 2 - sheet.y()), 1) << nameOf(window);
    }
}

// Whether the window's frame, as drawn now, is no larger than the screen: a client under Wayland
// does not know its place.
bool withinTheScreen(const QWidget* window) {
    const QSize frame = window->size().grownBy(window->windowHandle()->frameMargins());
    const QSize available = window->screen()->availableGeometry().size();
    return frame.width() <= available.width() && frame.height() <= available.height();
}

// How the fit shows a window laid out at a fixed size on this screen: as laid out where its form
// fits with the frame drawn around it (a logical pixel kept free of each edge at a fractional
// scale), else scrolled. For a form far from the screen's edges: the fit plans with the frame it
// expects, which may differ a few pixels from the one drawn.
Kind fittedKind(const QWidget* window) {
    const QRect area =
        fit::usableArea(window->screen()->availableGeometry(), window->devicePixelRatioF());
    const QSize room = area.size().shrunkBy(window->windowHandle()->frameMargins());
    const QSize form = formSize(window);
    return form.width() <= room.width() && form.height() <= room.height() ? Kind::Fixed
                                                                          : Kind::Scrolled;
}

std::string frameText(const QWidget* window) {
    const QMargins m = window->windowHandle()->frameMargins();
    return std::to_string(m.left()) + "," + std::to_string(m.top()) + "," +
           std::to_string(m.right()) + "," + std::to_string(m.bottom());
}

// What flips a window's maximised state: its title bar's button, or the compositor's shortcut.
using Flip = std::function<void(QWidget*)>;

// Maximises the window: the compositor's size, larger unless its frame was the compositor's
// already (a form that scrolls may fill the area exactly), the program still there, the form
// whole.
void maximise(QWidget* window, Kind kind, const Flip& flip = flipMaximised) {
    const QSize before = window->size();
    const bool filled = frameSize(window) == maximisedFrame();
    const QSize form = formSize(window);
    step("maximising " + nameOf(window) + " (" + kindText(kind) + ", " + sizeText(before) + ")");
    flip(window);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->isMaximized() && (filled || window->size() != before); }, kWaitMs))
        << nameOf(window) << " was not maximised: its state "
        << (window->isMaximized() ? "maximised" : "not") << ", its size "
        << sizeText(window->size()) << " (" << sizeText(before) << " before)";
    settle(window);
    step(nameOf(window) + " maximised at " + sizeText(window->size()));
    EXPECT_TRUE(window->isMaximized()) << nameOf(window);
    EXPECT_TRUE(followsItsWindow(window))
        << nameOf(window) << " maximised: " << sizeText(window->size()) << ", its window "
        << sizeText(window->windowHandle()->size());
    if (kind != Kind::Resizable) expectFormWholeIn(window, form, "maximised");
}

// Restores the window: back as the fit gives it, the widget following its window. `kind`: how
// the fit shows it restored; `userSize`: the size it had before it was maximised, where the fit
// gave it that and its form has not changed since: a resizable or scrolled window gets it back.
void restore(QWidget* window, Kind kind, std::optional<QSize> userSize,
             const Flip& flip = flipMaximised) {
    step("restoring " + nameOf(window));
    flip(window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }, kWaitMs))
        << nameOf(window) << " was not restored";
    const QSize form = formSize(window);
    auto asFitted = [&] {
        if (!followsItsWindow(window)) return false;
        switch (kind) {
        case Kind::Fixed:
            return asRounded(window, window->size(), form) && !formScrollArea(window) &&
                   window->minimumSize() == fittedLeast(window, form);
        case Kind::Scrolled:
            return formScrollArea(window) &&
                   (userSize ? asRounded(window, window->size(), *userSize)
                             : withinTheScreen(window));
        case Kind::Resizable:
            return !userSize || asRounded(window, window->size(), *userSize);
        }
        return false;
    };
    // The fit gives the compositor a moment for its own size first.
    (void)QTest::qWaitFor(asFitted, kWaitMs);
    settle(window);
    step(nameOf(window) + " restored " + kindText(kind) + " at " + sizeText(window->size()) +
         ", its frame " + frameText(window));
    EXPECT_FALSE(window->isMaximized()) << nameOf(window);
    EXPECT_TRUE(followsItsWindow(window))
        << nameOf(window) << " restored: " << sizeText(window->size()) << ", its window "
        << sizeText(window->windowHandle()->size());
    EXPECT_TRUE(withinTheScreen(window))
        << nameOf(window) << " restored at " << sizeText(window->size()) << " in a frame of "
        << frameText(window) << " on a screen of "
        << sizeText(window->screen()->availableGeometry().size());
    if (userSize && kind != Kind::Fixed) {
        EXPECT_TRUE(asRounded(window, window->size(), *userSize))
            << nameOf(window) << " restored at " << sizeText(window->size()) << ", not "
            << sizeText(*userSize);
    }
    switch (kind) {
    case Kind::Fixed:
        EXPECT_TRUE(asRounded(window, window->size(), form))
            << nameOf(window) << " restored at " << sizeText(window->size()) << " for a form of "
            << sizeText(form);
        EXPECT_EQ(formScrollArea(window), nullptr) << nameOf(window) << " restored";
        EXPECT_EQ(sizeText(window->minimumSize()), sizeText(fittedLeast(window, form)))
            << nameOf(window);
        EXPECT_TRUE(reachesTheScreen(window))
            << nameOf(window) << " restored: its largest size " << sizeText(window->maximumSize())
            << " is below the screen's " << sizeText(window->screen()->size());
        break;
    case Kind::Scrolled:
        EXPECT_NE(formScrollArea(window), nullptr) << nameOf(window) << " restored";
        break;
    case Kind::Resizable:
        break;
    }
}

// A window the compositor maximised as it opened it (mutter maximises one nearly as large as
// its screen, one of the largest forms) is restored first, as its user would: the size the fit
// gives it then is what it is restored to later.
void restoreIfOpenedMaximised(QWidget* window) {
    if (!window->isMaximized()) return;
    step(nameOf(window) + " opened maximised");
    restore(window, fittedKind(window), std::nullopt);
}

// Maximises and restores the window as it is now.
void maximiseAndRestore(QWidget* window) {
    restoreIfOpenedMaximised(window);
    if (::testing::Test::HasFatalFailure()) return;
    const Kind kind = kindOf(window);
    const QSize before = window->size();
    maximise(window, kind);
    if (::testing::Test::HasFatalFailure()) return;
    restore(window, kind, before);
}

// Clicks the pipe sizer's adder button, brought into view where its form scrolls, and waits for
// the form to take the width of the adder `open` or closed.
void toggleAdder(QWidget* sizer, bool open) {
    auto* button = sizer->findChild<QPushButton*>(QStringLiteral("Command8"));
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->text(), open ? "Open Adder" : "Close Adder");
    if (QScrollArea* scroll = formScrollArea(sizer)) scroll->ensureWidgetVisible(button);
    const int before = formSize(sizer).width();
    step(std::string(open ? "opening" : "closing") + " the pipe sizer's adder");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), open ? "Close Adder" : "Open Adder");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return open ? formSize(sizer).width() > before : formSize(sizer).width() < before; },
        kWaitMs))
        << "the pipe sizer's form stayed " << before << " wide";
    settle(sizer);
}

// The splash, as the program shows it first, left up: its own clock, which starts once it is on
// the screen, would give way to the launcher two seconds later. Its ticks go nowhere.
QWidget* openSplash() {
    QWidget* splash = WindowRegistry::get<frmSplash>();
    if (auto* clock = splash->findChild<QTimer*>(QStringLiteral("Timer1")))
        clock->blockSignals(true);
    return showAtRest(splash);
}

QWidget* openSizerWithItsAdder() {
    QWidget* sizer = openTool<frmPSizer>();
    toggleAdder(sizer, true);
    return sizer;
}

// One of Qt's own dialogs as the program shows it, in a modal loop of its own: what a test does
// with it runs inside that loop, while the program waits for its answer.
using DialogHand = std::function<void(QWidget*)>;

// Runs `act` (a click that brings up dialogs one after the other, each in a modal loop of its
// own, as the program shows them) and gives each dialog, as it comes up, to the next of `hands`.
// A dialog a hand left open is closed after it, so that no failed check leaves the program
// waiting in its loop.
void whileModal(const std::function<void()>& act, const std::vector<DialogHand>& hands) {
    const int came = eachModalDialog(act, [&](QWidget* dialog, int number) {
        if (std::size_t(number) < hands.size())
            hands[std::size_t(number)](dialog);
        else
            ADD_FAILURE() << "one dialog more than expected: " << nameOf(dialog);
    });
    EXPECT_EQ(std::size_t(came), hands.size()) << "dialogs that came up, of those expected";
}

// Closes a dialog with a key, as its user does.
void closeWithKey(QWidget* dialog, const char* key) {
    pressKey(dialog, key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, kWaitMs))
        << nameOf(dialog) << " stayed open on " << key;
}

// Maximises and restores one of Qt's own dialogs as it shows, `rounds` times, Tab pressed after
// each as its user's next key: maximised it takes the compositor's size (its frame `maximised`,
// any maximised window's), restored it is back at the size it showed at. A user's keys go on
// where a maximise fails, as a user's would.
void maximiseAndRestoreDialog(QWidget* dialog, const Flip& flip, int rounds, QSize maximised) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kWaitMs)) << nameOf(dialog) << " did not show";
    settle(dialog);
    const QSize shown = dialog->size();
    step(nameOf(dialog) + " shown at " + sizeText(shown) + ", its largest size " +
         sizeText(dialog->maximumSize()));
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(nameOf(dialog) + ", time " + std::to_string(round));
        step("maximising " + nameOf(dialog));
        flip(dialog);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return dialog->isMaximized() && dialog->size() != shown; }, kWaitMs))
            << nameOf(dialog) << " was not maximised: its state "
            << (dialog->isMaximized() ? "maximised" : "not") << ", its size "
            << sizeText(dialog->size());
        settle(dialog);
        step(nameOf(dialog) + " maximised at " + sizeText(dialog->size()) + ", its frame " +
             sizeText(frameSize(dialog)));
        EXPECT_TRUE(followsItsWindow(dialog))
            << nameOf(dialog) << " maximised: " << sizeText(dialog->size()) << ", its window "
            << sizeText(dialog->windowHandle()->size());
        EXPECT_EQ(sizeText(frameSize(dialog)), sizeText(maximised))
            << nameOf(dialog) << " maximised, against a maximised window's frame";
        pressKey(dialog, "Tab");
        settle(dialog);
        step("restoring " + nameOf(dialog));
        flip(dialog);
        (void)QTest::qWaitFor(
            [&] {
                return !dialog->isMaximized() && dialog->size() == shown &&
                       followsItsWindow(dialog);
            },
            kWaitMs);
        settle(dialog);
        step(nameOf(dialog) + " restored at " + sizeText(dialog->size()));
        EXPECT_FALSE(dialog->isMaximized()) << nameOf(dialog) << " was not restored";
        EXPECT_EQ(sizeText(dialog->size()), sizeText(shown)) << nameOf(dialog) << " restored";
        EXPECT_TRUE(followsItsWindow(dialog))
            << nameOf(dialog) << " restored: " << sizeText(dialog->size()) << ", its window "
            << sizeText(dialog->windowHandle()->size());
        pressKey(dialog, "Tab");
        settle(dialog);
    }
}

// The program lives on after a dialog: the tool that showed it is up as it was.
void expectLivesOn(QWidget* tool) {
    settle(tool);
    EXPECT_TRUE(tool->isVisible() && followsItsWindow(tool))
        << nameOf(tool) << " after its dialogs: " << sizeText(tool->size()) << ", its window "
        << sizeText(tool->windowHandle()->size());
}

// Qt's own dialogs as the program shows them, through its platform on the desktop: the file
// dialog of the cooling tower tool's Open, cancelled with Escape, the box that says so, closed
// with Return, and the expansion loop tool's warning box. Each is maximised and restored by
// `flip`, `rounds` times.
void maximiseAndRestoreTheDialogs(const Flip& flip, int rounds) {
    const QSize maximised = maximisedFrame();
    RealPlatform desktop;

    QWidget* cooling = openTool<frmCooling>();
    auto* open = cooling->findChild<QPushButton*>(QStringLiteral("Open"));
    ASSERT_NE(open, nullptr);
    step("pressing Open on " + nameOf(cooling));
    whileModal([&] { QTest::mouseClick(open, Qt::LeftButton); },
               {[&](QWidget* dialog) {
                    ASSERT_NE(qobject_cast<QFileDialog*>(dialog), nullptr)
                        << nameOf(dialog) << " came up, not the file dialog";
                    maximiseAndRestoreDialog(dialog, flip, rounds, maximised);
                    closeWithKey(dialog, "Escape");
                },
                [&](QWidget* dialog) {
                    auto* box = qobject_cast<QMessageBox*>(dialog);
                    ASSERT_NE(box, nullptr) << nameOf(dialog) << " came up, not a message box";
                    EXPECT_EQ(box->text().toStdString(), "You canceled your selection!");
                    maximiseAndRestoreDialog(box, flip, rounds, maximised);
                    closeWithKey(box, "Return");
                }});
    expectLivesOn(cooling);
    closeWindow(cooling);

    QWidget* expand = openTool<frmExpand>();
    auto* length = expand->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* calculate = expand->findChild<QPushButton*>(QStringLiteral("cmdCalculate"));
    ASSERT_NE(length, nullptr);
    ASSERT_NE(calculate, nullptr);
    step("calculating a loop for a section long enough for the warning");
    length->selectAll();
    QTest::keyClicks(length, QStringLiteral("200"));
    whileModal([&] { QTest::mouseClick(calculate, Qt::LeftButton); }, {[&](QWidget* dialog) {
                   auto* box = qobject_cast<QMessageBox*>(dialog);
                   ASSERT_NE(box, nullptr) << nameOf(dialog) << " came up, not a warning box";
                   EXPECT_EQ(box->windowTitle().toStdString(), loop::kWarningTitle);
                   maximiseAndRestoreDialog(box, flip, rounds, maximised);
                   closeWithKey(box, "Return");
               }});
    expectLivesOn(expand);
}

// The screen of the run, for the record: the compositor's one output, in logical pixels.
class ReportScreen : public ::testing::Environment {
  public:
    void SetUp() override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        std::printf("%s: screen %s (available %s) at %s\n",
                    qgetenv("TAMSU_TEST_COMPOSITOR").constData(), sizeText(screen->size()).c_str(),
                    sizeText(screen->availableGeometry().size()).c_str(),
                    qgetenv("QT_SCALE_FACTOR").constData());
    }
};
[[maybe_unused]] ::testing::Environment* const kReportScreen =
    ::testing::AddGlobalTestEnvironment(new ReportScreen);

// Each test is watched for a hang of the program; its windows go with it, and no stop of the
// compositor outlasts it.
class Wayland : public ::testing::Test {
  protected:
    void TearDown() override { compositorGoesOn(); }
    Watchdog watchdog_{"Wayland"};
};

// Under Wayland Qt reports the whole output as the area a window may take, and a compositor's
// panel takes part of it (weston's, along the top). No window is larger than the compositor
// makes a maximised one: where a form does not fit that area it scrolls there, and every scroll
// bar, arrow and edge of its window lies on the screen. The launcher, the first window the
// program shows, and the tools with the largest forms, as a fresh program opens them: this test
// runs first, before any window was maximised, and learns the area only after.
TEST_F(Wayland, EveryWindowLiesInsideTheAreaTheCompositorGivesAWindow) {
    struct Opened {
        std::string name;
        Kind kind;
        QSize frame;
    };
    std::vector<Opened> opened;
    for (QWidget* (*open)() : {&openTool<frmTAMSU>, &openTool<frmFPump>, &openTool<frmElec>}) {
        QWidget* window = open();
        ASSERT_TRUE(window->isVisible()) << nameOf(window) << " did not show";
        opened.push_back({nameOf(window), kindOf(window), frameSize(window)});
        step(nameOf(window) + " opened " + kindText(kindOf(window)) + " at " +
             sizeText(window->size()) + ", its frame " + sizeText(frameSize(window)));
    }
    const QSize maximised = maximisedFrame();
    ASSERT_TRUE(maximised.isValid());
    for (const Opened& window : opened) {
        EXPECT_TRUE(window.frame.width() <= maximised.width() &&
                    window.frame.height() <= maximised.height())
            << window.name << " opened " << kindText(window.kind) << " in a frame of "
            << sizeText(window.frame) << ", larger than a maximised window's, "
            << sizeText(maximised) << ", on a screen of "
            << sizeText(QGuiApplication::primaryScreen()->size());
    }
}

// One window of each kind, opened as the program opens it.
struct Case {
    const char* name;
    std::function<QWidget*()> open;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class EveryKind : public Wayland, public ::testing::WithParamInterface<Case> {};

TEST_P(EveryKind, IsMaximisedAndRestoredWhole) {
    step(std::string("opening the ") + GetParam().name);
    QWidget* window = GetParam().open();
    ASSERT_FALSE(HasFailure());
    if (!window) GTEST_SKIP() << "no " << GetParam().name << " on this screen";
    step(nameOf(window) + " opened " + kindText(kindOf(window)) + " at " +
         sizeText(window->size()) + ", its frame " + frameText(window));
    maximiseAndRestore(window);
    expectFitRests(nameOf(window) + " restored");
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EveryKind,
    ::testing::Values(Case{"splash", &openSplash}, Case{"launcher", &openTool<frmTAMSU>},
                      Case{"about window", &openTool<frmAbout>},
                      Case{"storm sewer sizer", &openTool<SiteSTorm>},
                      Case{"medical gases sizer", &openTool<frmMed>},
                      Case{"largest form that scrolls", &openScrolledTool},
                      Case{"pipe sizer with its adder closed", &openTool<frmPSizer>},
                      Case{"pipe sizer with its adder open", &openSizerWithItsAdder},
                      Case{"print preview", &openTool<FireResult>},
                      Case{"help page", [] { return openHelp(help::Szrtext); }},
                      Case{"help page its user sizes", [] { return openHelp(help::velocitytext); }},
                      Case{"tabulation window", &openTool<frmWtrGrid>}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name;
        bool upper = true;
        for (const char c : std::string(info.param.name)) {
            if (c == ' ') {
                upper = true;
            } else {
                name += upper ? char(std::toupper(c)) : c;
                upper = false;
            }
        }
        return name;
    });

// The compositor's own shortcut for maximising and restoring the window that has the keyboard
// (weston's Super+Shift+M), pressed as a user presses it, on the keyboard of the X server weston
// draws into: the compositor maximises the window without its asking, and tells it its state
// with its size at once.
void pressMaximiseKeys(QWidget* window) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, kWaitMs))
        << nameOf(window) << " does not have the keyboard";
    xdotool({"keydown", "Super_L", "keydown", "Shift_L", "key", "m", "keyup", "Shift_L", "keyup",
             "Super_L"});
}

// A window the compositor maximises on its own is whole maximised and, restored the same way, as
// it was: a window shown as laid out comes to the compositor's size even so, and the program
// lives.
TEST_F(Wayland, AWindowTheCompositorMaximisesOnItsOwnIsWhole) {
    if (keyboardDisplay().isEmpty())
        GTEST_SKIP() << "no keyboard here to press the compositor's shortcut on";
    for (QWidget* (*open)() : {&openTool<frmMed>, &openTool<SiteSTorm>}) {
        QWidget* window = open();
        ASSERT_TRUE(window->isVisible()) << nameOf(window) << " did not show";
        const Kind kind = kindOf(window);
        const QSize before = window->size();
        // Twice in a row, and the next key of its user after each: the window draws anew.
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(nameOf(window) + ", time " + std::to_string(time));
            maximise(window, kind, pressMaximiseKeys);
            if (HasFatalFailure()) return;
            pressKey(window, "Tab");
            settle(window);
            restore(window, kind, before, pressMaximiseKeys);
            if (HasFatalFailure()) return;
            pressKey(window, "Tab");
            settle(window);
        }
        expectFitRests(nameOf(window) + " restored by the compositor's shortcut");
        closeWindow(window);
    }
}

// Qt's own dialogs, which fix their own size, maximised by the compositor's shortcut as they
// have the keyboard, twice in a row, a key pressed after each maximise and restore.
TEST_F(Wayland, AWindowTheCompositorMaximisesOnItsOwnIsWholeAsOneOfQtsDialogs) {
    if (keyboardDisplay().isEmpty())
        GTEST_SKIP() << "no keyboard here to press the compositor's shortcut on";
    maximiseAndRestoreTheDialogs(pressMaximiseKeys, 2);
}

// The same dialogs maximised and restored as the title bar's button does it.
TEST_F(Wayland, QtsOwnDialogsAreMaximisedAndRestoredWhole) {
    maximiseAndRestoreTheDialogs(flipMaximised, 1);
}

// A second maximise finds the window as the first left it.
TEST_F(Wayland, AWindowIsMaximisedAndRestoredTwiceInARow) {
    QWidget* window = openTool<frmMed>();
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE("time " + std::to_string(time));
        maximiseAndRestore(window);
        if (HasFatalFailure()) return;
    }
    expectFitRests("restored a second time");
}

// The form changes while the window is maximised: it stays maximised, the new form whole in it;
// restored, the window is fitted to its new form, and back to the old one as the adder closes.
TEST_F(Wayland, ThePipeSizersAdderOpensWhileMaximisedAndClosesAfterRestore) {
    QWidget* sizer = openTool<frmPSizer>();
    restoreIfOpenedMaximised(sizer);
    const Kind kind = kindOf(sizer);
    const QSize closed = formSize(sizer);
    maximise(sizer, kind);
    if (HasFatalFailure()) return;
    const QSize maximised = sizer->size();
    toggleAdder(sizer, true);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(sizer->isMaximized()) << "the sizer left the maximised state as its adder opened";
    EXPECT_EQ(sizeText(sizer->size()), sizeText(maximised));
    const QSize open = formSize(sizer);
    EXPECT_EQ(open.height(), closed.height());
    expectFormWholeIn(sizer, open, "maximised, its adder opened");
    expectFitRests("the adder opened while maximised");
    // Restored to what the fit gives its new form, as it would have opened.
    restore(sizer, fittedKind(sizer), std::nullopt);
    if (HasFatalFailure()) return;
    expectFitRests("restored with its adder open");
    toggleAdder(sizer, false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(sizeText(formSize(sizer)), sizeText(closed));
    if (fittedKind(sizer) == Kind::Fixed) {
        (void)QTest::qWaitFor(
            [&] { return asRounded(sizer, sizer->size(), closed) && followsItsWindow(sizer); },
            kWaitMs);
        EXPECT_TRUE(asRounded(sizer, sizer->size(), closed)) << sizeText(sizer->size());
        EXPECT_EQ(formScrollArea(sizer), nullptr);
        EXPECT_EQ(sizeText(sizer->minimumSize()), sizeText(fittedLeast(sizer, closed)));
        EXPECT_TRUE(reachesTheScreen(sizer)) << sizeText(sizer->maximumSize());
    }
    EXPECT_TRUE(followsItsWindow(sizer));
    expectFitRests("the adder closed after restore");
}

// The adder opened and closed, the sizer back at its form (405 -> 646 -> 405 wide), then
// maximised and restored: it is back as laid out, with the limits it had before the maximise.
// The form's changes pass through sizes and limits of the program's own, none of which may be
// left with the compositor as the size to restore to.
TEST_F(Wayland, ThePipeSizersAdderOpenedAndClosedThenMaximisedIsRestoredAsLaidOut) {
    QWidget* sizer = openTool<frmPSizer>();
    restoreIfOpenedMaximised(sizer);
    if (HasFatalFailure()) return;
    const QSize closed = formSize(sizer);
    toggleAdder(sizer, true);
    if (HasFatalFailure()) return;
    toggleAdder(sizer, false);
    if (HasFatalFailure()) return;
    const Kind kind = fittedKind(sizer);
    (void)QTest::qWaitFor([&] { return kindOf(sizer) == kind && followsItsWindow(sizer); },
                          kWaitMs);
    settle(sizer);
    ASSERT_EQ(kindText(kindOf(sizer)), std::string(kindText(kind)))
        << "the sizer at " << sizeText(sizer->size()) << " once its adder closed";
    EXPECT_EQ(sizeText(formSize(sizer)), sizeText(closed));
    const QSize least = sizer->minimumSize();
    const QSize most = sizer->maximumSize();
    const QSize before = sizer->size();
    maximise(sizer, kind);
    if (HasFatalFailure()) return;
    restore(sizer, kind, before);
    if (HasFatalFailure()) return;
    EXPECT_EQ(sizeText(sizer->minimumSize()), sizeText(least)) << "restored";
    EXPECT_EQ(sizeText(sizer->maximumSize()), sizeText(most)) << "restored";
    expectFitRests("restored after its adder opened and closed");
}

// The pipe sizer sized by its user (its window resized, where a drag would end; headless weston
// has no pointer to drag with), maximised, its adder opened there and restored, then its adder
// closed: under Wayland its user owns that size, as its tile would, so it comes back at it and
// keeps it, the form scrolled in it each time, never asked back to a form's size.
TEST_F(Wayland, ThePipeSizerSizedByItsUserKeepsThatSizeThroughAMaximiseAndItsAdder) {
    QWidget* sizer = openTool<frmPSizer>();
    restoreIfOpenedMaximised(sizer);
    if (HasFatalFailure()) return;
    const QSize closed = formSize(sizer);
    const QSize user = closed - QSize(120, 100);
    step("sizing the pipe sizer to " + sizeText(user) + " as its user");
    sizer->windowHandle()->resize(user);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return sizer->size() == user && followsItsWindow(sizer) && formScrollArea(sizer); },
        kWaitMs))
        << "the pipe sizer at " << sizeText(sizer->size()) << " after its user sized it to "
        << sizeText(user);
    expectFitRests("sized by its user");
    maximise(sizer, Kind::Scrolled);
    if (HasFatalFailure()) return;
    toggleAdder(sizer, true);
    if (HasFatalFailure()) return;
    expectFormWholeIn(sizer, formSize(sizer), "maximised, its adder opened");
    restore(sizer, Kind::Scrolled, user);
    if (HasFatalFailure()) return;
    expectFitRests("restored at its user's size with its adder open");
    toggleAdder(sizer, false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(sizeText(formSize(sizer)), sizeText(closed));
    EXPECT_TRUE(asRounded(sizer, sizer->size(), user))
        << "the adder closed: " << sizeText(sizer->size()) << ", not its user's " << sizeText(user);
    EXPECT_NE(formScrollArea(sizer), nullptr) << "the adder closed";
    EXPECT_TRUE(followsItsWindow(sizer));
    expectFitRests("its adder closed at its user's size");
}

// kwin's own scripting, on the run's kwin session bus (`TAMSU_TEST_COMPOSITOR_BUS`): the
// script is loaded and run as kwin runs any of its scripts, and what it does to a window is what
// kwin does at the end of its user's drag (it sets the frame, and configures the window).
// Whether it could be handed to kwin; what it does shows only on the window.
bool runKWinScript(const QString& script) {
    const QString bus = qEnvironmentVariable("TAMSU_TEST_COMPOSITOR_BUS");
    static QTemporaryDir scripts;
    static int count = 0;
    if (bus.isEmpty() || !scripts.isValid()) return false;
    const QString name = QStringLiteral("tamsu-user-%1").arg(++count);
    QFile file(scripts.filePath(name + QStringLiteral(".js")));
    if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0) return false;
    file.close();
    std::string refused;
    auto send = [&](const QStringList& call) -> std::optional<QString> {
        QProcess dbus;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
        dbus.setProcessEnvironment(environment);
        dbus.start(QStringLiteral("dbus-send"),
                   QStringList{QStringLiteral("--session"), QStringLiteral("--print-reply"),
                               QStringLiteral("--dest=org.kde.KWin")} +
                       call);
        if (!dbus.waitForFinished(kWaitMs) || dbus.exitCode() != 0) {
            refused += "dbus-send " + call.join(QLatin1Char(' ')).toStdString() + ": " +
                       dbus.readAllStandardError().toStdString();
            return std::nullopt;
        }
        return QString::fromUtf8(dbus.readAllStandardOutput());
    };
    const std::optional<QString> loaded =
        send({QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting.loadScript"),
              QStringLiteral("string:") + file.fileName(), QStringLiteral("string:") + name});
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("int32 (\\d+)")).match(loaded.value_or(QString()));
    if (!id.hasMatch()) {
        ADD_FAILURE() << "kwin loaded no script: " << loaded.value_or(QString()).toStdString()
                      << refused;
        return false;
    }
    // The script's object, where this kwin's version puts it.
    for (const QString& script : {QStringLiteral("/") + id.captured(1),
                                  QStringLiteral("/Scripting/Script") + id.captured(1)}) {
        if (send({script, QStringLiteral("org.kde.kwin.Script.run")})) return true;
    }
    ADD_FAILURE() << "kwin ran no script: " << refused;
    return false;
}

// Runs `action` on the window as kwin has it (`c`, in kwin's scripting).
bool onKWinsWindow(const QWidget* window, const QString& action) {
    return runKWinScript(QStringLiteral(R"(
workspace.clientList().forEach(function (c) {
    if (c.pid !== %1 || c.caption.indexOf("%2") !== 0) return;
    %3
});
)")
                             .arg(QCoreApplication::applicationPid())
                             .arg(window->windowTitle(), action));
}

// Under kwin, the window activated as its user's click on it does: kwin's configure that
// activates it has come once Qt has it active.
bool activateAsItsUserUnderKWin(QWidget* window) {
    return onKWinsWindow(window, QStringLiteral("workspace.activeClient = c;")) &&
           QTest::qWaitFor([&] { return window->windowHandle()->isActive(); }, kWaitMs);
}

// Under kwin, the window's frame narrowed by `by` where it stands, as its user's drag of its
// right edge ends.
bool narrowAsItsUserUnderKWin(const QWidget* window, int by) {
    return onKWinsWindow(
        window, QStringLiteral("var g = c.frameGeometry;\n"
                               "    c.frameGeometry = {x: g.x, y: g.y, width: g.width - %1, "
                               "height: g.height};")
                    .arg(by));
}

// The pipe sizer narrowed by its user just after Open Adder (kwin sizes its frame as a drag of
// its edge ends, and configures it), by the adder's breadth: to the width it had before. That
// width was the program's before it asked the wider form's, and is its user's now: kwin answers
// no plain size the program asks with a configure, so the user's configure is no late answer to
// the program's ask. The window keeps it, its form scrolled, as a plain window keeps its user's
// size.
TEST_F(Wayland, ThePipeSizerNarrowedByItsUserAfterItsAdderOpenedKeepsThatWidth) {
    if (qgetenv("TAMSU_TEST_COMPOSITOR") != "kwin")
        GTEST_SKIP() << "sized as its user does through kwin's scripting";
    QWidget* sizer = openTool<frmPSizer>();
    restoreIfOpenedMaximised(sizer);
    if (HasFatalFailure()) return;
    const QSize closed = formSize(sizer);
    // Its user's click on it activates it first.
    ASSERT_TRUE(activateAsItsUserUnderKWin(sizer)) << "kwin did not activate frmPSizer";
    toggleAdder(sizer, true);
    if (HasFatalFailure()) return;
    const QSize open = formSize(sizer);
    if (fittedKind(sizer) != Kind::Fixed)
        GTEST_SKIP() << "the widened form " << sizeText(open) << " scrolls on this screen";
    (void)QTest::qWaitFor(
        [&] { return asRounded(sizer, sizer->size(), open) && followsItsWindow(sizer); }, kWaitMs);
    ASSERT_TRUE(asRounded(sizer, sizer->size(), open))
        << "frmPSizer at " << sizeText(sizer->size());
    // Narrower by the adder's breadth.
    const QSize user(sizer->width() - (open.width() - closed.width()), sizer->height());
    step("narrowing frmPSizer to " + sizeText(user) + " as its user, through kwin");
    ASSERT_TRUE(narrowAsItsUserUnderKWin(sizer, open.width() - closed.width()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sizer->windowHandle()->size() == user; }, kWaitMs))
        << "kwin did not size frmPSizer to " << sizeText(user) << ": it stays at "
        << sizeText(sizer->windowHandle()->size());
    (void)QTest::qWaitFor([&] { return followsItsWindow(sizer) && fitSettled(sizer); }, kWaitMs);
    expectFitRests("narrowed by its user after its adder opened");
    EXPECT_EQ(sizeText(sizer->size()), sizeText(user)) << "frmPSizer did not keep its user's width";
    EXPECT_NE(formScrollArea(sizer), nullptr) << "frmPSizer at " << sizeText(sizer->size());
    EXPECT_TRUE(followsItsWindow(sizer));
}

// Under a compositor the fit asks it the room of a maximised window on the screen once, with a
// window of its own, which goes once the compositor has answered: no ask is left behind.
TEST_F(Wayland, TheAskOfTheCompositorsRoomGoesOnceAnswered) {
    openTool<frmTAMSU>();
    openTool<frmMed>();
    const auto asks = [] {
        int n = 0;
        for (const QWindow* w : QGuiApplication::allWindows())
            n += w->objectName() == QLatin1String(kRoomAskName);
        return n;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return asks() == 0; }, kWaitMs))
        << asks() << " asks of the compositor's room still showing";
}

// The pipe sizer maximised and restored, back at its form, then its adder opened and closed:
// each new form's size is the program's to give a window standing at the size the program gave
// it, whatever pixel Qt's rounding at a fractional scale took from the restored size, so each
// form comes whole, as laid out where it fits, never scrolled in the old form's size.
TEST_F(Wayland, ThePipeSizerMaximisedAndRestoredTakesEachNewForm) {
    QWidget* sizer = openTool<frmPSizer>();
    restoreIfOpenedMaximised(sizer);
    if (HasFatalFailure()) return;
    maximiseAndRestore(sizer);
    if (HasFatalFailure()) return;
    for (const bool open : {true, false}) {
        toggleAdder(sizer, open);
        if (HasFatalFailure()) return;
        const QSize form = formSize(sizer);
        const Kind kind = fittedKind(sizer);
        (void)QTest::qWaitFor(
            [&] { return kindOf(sizer) == kind && followsItsWindow(sizer) && fitSettled(sizer); },
            kWaitMs);
        step(std::string("the adder ") + (open ? "opened" : "closed") + ": frmPSizer at " +
             sizeText(sizer->size()) + " for a form of " + sizeText(form));
        EXPECT_EQ(kindText(kindOf(sizer)), std::string(kindText(kind)))
            << "frmPSizer at " << sizeText(sizer->size()) << " for a form of " << sizeText(form);
        if (kind == Kind::Fixed) {
            EXPECT_TRUE(asRounded(sizer, sizer->size(), form)) << sizeText(sizer->size());
            EXPECT_EQ(formScrollArea(sizer), nullptr);
        }
        EXPECT_TRUE(withinTheScreen(sizer)) << sizeText(sizer->size());
    }
    expectFitRests("its adder opened and closed after a maximise");
}

// On a screen narrower than the sizer's widened form, Open Adder gives the largest window that
// fits, its form scrolled in it: the compositor's answer to the program's change is that size,
// and the window ends there, never at its old form's size. Close Adder brings the old form back
// as laid out.
TEST_F(Wayland, ThePipeSizersAdderOnANarrowScreenScrollsInTheLargestWindowThatFits) {
    QWidget* sizer = openTool<frmPSizer>();
    restoreIfOpenedMaximised(sizer);
    if (HasFatalFailure()) return;
    const QSize closed = formSize(sizer);
    if (fittedKind(sizer) != Kind::Fixed)
        GTEST_SKIP() << "the sizer's own form " << sizeText(closed) << " scrolls on this screen";
    ASSERT_EQ(kindOf(sizer), Kind::Fixed) << "frmPSizer opened at " << sizeText(sizer->size());
    // Every size the window takes from the click on.
    std::vector<QSize> sizes;
    struct Sizes : QObject {
        std::vector<QSize>* into;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Resize) into->push_back(static_cast<QResizeEvent*>(e)->size());
            return false;
        }
    } watch;
    watch.into = &sizes;
    sizer->installEventFilter(&watch);
    toggleAdder(sizer, true);
    if (HasFatalFailure()) return;
    const QSize open = formSize(sizer);
    if (fittedKind(sizer) != Kind::Scrolled) {
        sizer->removeEventFilter(&watch);
        GTEST_SKIP() << "the widened form " << sizeText(open) << " fits this screen";
    }
    const bool came = QTest::qWaitFor(
        [&] {
            return formScrollArea(sizer) && sizer->width() > closed.width() &&
                   followsItsWindow(sizer) && fitSettled(sizer);
        },
        kWaitMs);
    // The compositor's last word on the window may come a moment after the fit is at rest.
    expectFitRests("its adder opened on a narrow screen");
    sizer->removeEventFilter(&watch);
    std::string seen;
    for (const QSize& size : sizes)
        seen += " " + sizeText(size);
    step("frmPSizer took" + seen);
    EXPECT_TRUE(came) << "frmPSizer at " << sizeText(sizer->size()) << " for a form of "
                      << sizeText(open) << (formScrollArea(sizer) ? ", scrolled" : "");
    EXPECT_GT(sizer->width(), closed.width()) << "frmPSizer stayed at its old form's width";
    EXPECT_NE(formScrollArea(sizer), nullptr);
    EXPECT_TRUE(withinTheScreen(sizer)) << sizeText(sizer->size());
    EXPECT_TRUE(followsItsWindow(sizer));
    // The largest window that fits: the whole breadth a maximised window's frame has, and the
    // form's height with a bar's more beneath it.
    const QMargins frame = sizer->windowHandle()->frameMargins();
    const int bar = sizer->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sizer);
    const QSize largest =
        QSize(maximisedFrame().width(), open.height() + bar + frame.top() + frame.bottom())
            .boundedTo(maximisedFrame())
            .shrunkBy(frame);
    EXPECT_EQ(sizeText(sizer->size()), sizeText(largest)) << "frmPSizer took" << seen;
    // No flash on the way but one at most: every size the window took is its old form's or the
    // last one, and it went back to the old one once at most (a compositor that sends a
    // configure of the former size before it has the new one, kwin loaded, puts the window back
    // there for a moment, and the program asks its size again, once).
    ASSERT_FALSE(sizes.empty()) << "frmPSizer took no size";
    int backs = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_TRUE(sizes[i] == closed || sizes[i] == sizer->size())
            << "frmPSizer took " << sizeText(sizes[i]) << " on its way from " << sizeText(closed)
            << " to " << sizeText(sizer->size()) << ":" << seen;
        backs += i > 0 && sizes[i] == closed && sizes[i - 1] != closed;
    }
    EXPECT_LE(backs, 1) << "frmPSizer went back to " << sizeText(closed) << " " << backs
                        << " times:" << seen;
    toggleAdder(sizer, false);
    if (HasFatalFailure()) return;
    (void)QTest::qWaitFor([&] { return kindOf(sizer) == Kind::Fixed && fitSettled(sizer); },
                          kWaitMs);
    EXPECT_TRUE(asRounded(sizer, sizer->size(), closed))
        << "the adder closed: " << sizeText(sizer->size());
    EXPECT_EQ(formScrollArea(sizer), nullptr) << "the adder closed";
}

// Open Adder clicked on the pipe sizer a moment after its maximise was asked for (0 to 5 ms, a
// quick hand): its form grows while the state is on its way, the window still laid out at its
// old form. It takes the compositor's size all the same, the new form whole in it, and restored
// it is as the fit shows its new form.
TEST_F(Wayland, ThePipeSizersAdderOpensJustAsItIsMaximised) {
    QWidget* sizer = nullptr;
    for (const int ms : {0, 2, 5}) {
        SCOPED_TRACE("the adder opened " + std::to_string(ms) + " ms after the maximise");
        if (sizer) closeWindow(sizer);
        sizer = openTool<frmPSizer>();
        restoreIfOpenedMaximised(sizer);
        if (HasFatalFailure()) return;
        auto* button = sizer->findChild<QPushButton*>(QStringLiteral("Command8"));
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->text(), "Open Adder");
        const QSize closed = formSize(sizer);
        const QSize before = sizer->size();
        step("maximising frmPSizer (" + sizeText(before) + "), its adder opened " +
             std::to_string(ms) + " ms after");
        askMaximised(sizer, true);
        runFor(ms);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return sizer->isMaximized() && sizer->size() != before &&
                       formSize(sizer).width() > closed.width();
            },
            kWaitMs))
            << "frmPSizer: its state " << (sizer->isMaximized() ? "maximised" : "not")
            << ", its size " << sizeText(sizer->size()) << ", its form "
            << sizeText(formSize(sizer)) << " (" << sizeText(closed) << " before)";
        settle(sizer);
        step("frmPSizer maximised at " + sizeText(sizer->size()) + " with its form at " +
             sizeText(formSize(sizer)));
        EXPECT_EQ(button->text(), "Close Adder");
        EXPECT_TRUE(sizer->isMaximized());
        EXPECT_TRUE(followsItsWindow(sizer)) << sizeText(sizer->size()) << ", its window "
                                             << sizeText(sizer->windowHandle()->size());
        expectFormWholeIn(sizer, formSize(sizer), "maximised as its adder opened");
        restore(sizer, fittedKind(sizer), std::nullopt);
        if (HasFatalFailure()) return;
    }
    expectFitRests("restored, its adder opened as it was maximised");
}

// A restore followed at once by another maximise (0 to 300 ms after the window is restored, a
// quick double click's pace) on a window whose form fits: the maximise comes while the fit lays
// the restored window out at its form again. It ends maximised, its form whole in the
// compositor's size; restored after, it is as laid out.
// The gap runs from the restored state, not from the request: Qt asks the compositor only for a
// state other than the one it last had from it, so a maximise asked for before the restore is
// answered would never reach the compositor.
TEST_F(Wayland, AWindowMaximisedAgainAsItIsRestoredEndsWhole) {
    QWidget* window = openTool<frmMed>();
    restoreIfOpenedMaximised(window);
    if (HasFatalFailure()) return;
    if (kindOf(window) != Kind::Fixed)
        GTEST_SKIP() << "the medical gases sizer's form does not fit this screen";
    const QSize form = formSize(window);
    for (const int ms : {0, 50, 150, 200, 300}) {
        SCOPED_TRACE("maximised again " + std::to_string(ms) + " ms after the restore");
        maximise(window, Kind::Fixed);
        if (HasFatalFailure()) return;
        const QSize maximised = window->size();
        step("restoring " + nameOf(window) + " and maximising it again " + std::to_string(ms) +
             " ms after");
        askMaximised(window, false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }, kWaitMs))
            << nameOf(window) << " was not restored";
        runFor(ms);
        askMaximised(window, true);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return window->isMaximized() && window->size() == maximised &&
                       followsItsWindow(window);
            },
            kWaitMs))
            << nameOf(window) << ": its state " << (window->isMaximized() ? "maximised" : "not")
            << ", its size " << sizeText(window->size()) << " (" << sizeText(maximised)
            << " maximised)";
        settle(window);
        step(nameOf(window) + " maximised again at " + sizeText(window->size()));
        EXPECT_TRUE(window->isMaximized());
        EXPECT_EQ(sizeText(window->size()), sizeText(maximised));
        expectFormWholeIn(window, form, "maximised again");
        restore(window, Kind::Fixed, form);
        if (HasFatalFailure()) return;
    }
    expectFitRests("restored after a quick restore and maximise");
}

// A message box as Qt sizes it for what it says: a box that has said it from the start.
QSize ownSizeFor(const QMessageBox& box) {
    QMessageBox twin(box.icon(), box.windowTitle(), box.text(), QMessageBox::Ok);
    twin.setInformativeText(box.informativeText());
    twin.show();
    (void)QTest::qWaitForWindowExposed(&twin, kWaitMs);
    settle(&twin);
    return twin.size();
}

// Qt fixes a message box's size anew, at once, each time what it says changes (its text, its
// informative text, its icon), even where its size stays: its largest then narrows to that size,
// and nothing posts an event of its own for it. Changed at its own size, a box is maximised to the
// compositor's size all the same, and the program lives; restored, it is at its own size for what
// it now says.
TEST_F(Wayland, AMessageBoxWhoseTextChangesIsMaximisedToTheCompositorsSize) {
    const QSize maximised = maximisedFrame();
    ASSERT_TRUE(maximised.isValid());
    // A box comes up over a window of the program.
    QWidget* tool = openTool<frmMed>();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Pipe sizing"),
                    QStringLiteral("The pipe is sized."), QMessageBox::Ok);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, kWaitMs));
    settle(&box);
    const QString more = QStringLiteral(" The velocity is above the limit for copper tube.");
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a longer text, an informative text and another icon",
         [&] {
             box.setText(box.text() + more);
             box.setInformativeText(QStringLiteral("Choose a larger size.") + more);
             box.setIcon(QMessageBox::Critical);
         }},
        {"the same text again, its size the same", [&] { box.setText(box.text()); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(std::string("the box given ") + what);
        step(std::string("the box given ") + what);
        change();
        settle(&box);
        EXPECT_TRUE(reachesTheScreen(&box)) << sizeText(box.maximumSize());
        const QSize own = box.size();
        step("maximising the box at " + sizeText(own));
        flipMaximised(&box);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return box.isMaximized() && box.size() != own; }, kWaitMs));
        settle(&box);
        pressKey(&box, "Tab");
        settle(&box);
        EXPECT_EQ(sizeText(frameSize(&box)), sizeText(maximised)) << "maximised";
        EXPECT_TRUE(followsItsWindow(&box)) << sizeText(box.size());
        step("restoring the box");
        flipMaximised(&box);
        const QSize expected = ownSizeFor(box);
        (void)QTest::qWaitFor([&] { return !box.isMaximized() && box.size() == expected; },
                              kWaitMs);
        settle(&box);
        EXPECT_FALSE(box.isMaximized());
        EXPECT_EQ(sizeText(box.size()), sizeText(expected)) << "restored";
        EXPECT_TRUE(followsItsWindow(&box)) << sizeText(box.size());
    }
    expectLivesOn(tool);
}

// How often each quick hand below is tried. With the compositor stopped each time, Qt's
// late-frame fault ended the program in one try in thirty to every try, by hand and scale, and
// every entry runs several hands: a few tries each catch it. An entry of its own tries more
// (TAMSU_RACE_TRIES), enough to catch a fault of one try in a hundred.
int raceTries() {
    bool ok = false;
    const int tries = qEnvironmentVariableIntValue("TAMSU_RACE_TRIES", &ok);
    return ok && tries > 0 ? tries : 4;
}

// A busy machine stops the compositor a while as a quick hand's step is on its way: for `forMs`,
// from now on odd tries, and from a moment later (30 ms, with what came just before under way) on
// even ones. Where it stops makes the compositor answer in one order or the other as it goes on.
void stopCompositorAsTried(int time, int forMs) {
    stopCompositor(time % 2 ? 0 : 30, forMs);
}

// Waits until the window is maximised at the compositor's size, following its window: the program
// lives (weston ends a program that answers a maximised configure with another geometry).
void expectMaximisedWhole(QWidget* window) {
    const QSize maximised = maximisedFrame();
    const bool whole = QTest::qWaitFor(
        [&] {
            return window->isMaximized() && frameSize(window) == maximised &&
                   followsItsWindow(window);
        },
        kWaitMs);
    compositorGoesOn();
    ASSERT_TRUE(whole) << nameOf(window) << ": its state "
                       << (window->isMaximized() ? "maximised" : "not") << ", its frame "
                       << sizeText(frameSize(window)) << " (a maximised window's "
                       << sizeText(maximised) << ")";
    if (formScrollArea(window)) expectFormWholeIn(window, formSize(window), "maximised");
}

// A quick hand whose last step asks for a maximise, the compositor stopped where `hand` stops it,
// as a busy machine does: the program's last frame is answered late, with the maximise. Each try
// the window ends maximised at the compositor's size, and the program lives; restored after each,
// `between` readies it for the next try.
void raceToMaximised(
    QWidget* window, const std::string& what, const std::function<void(int)>& hand,
    const std::function<void()>& between = [] {}) {
    if (!compositorProcess()) GTEST_SKIP() << "no compositor's process to stop";
    ASSERT_TRUE(maximisedFrame().isValid());
    restoreIfOpenedMaximised(window);
    if (::testing::Test::HasFatalFailure()) return;
    for (int time = 1; time <= raceTries(); ++time) {
        SCOPED_TRACE(what + ", try " + std::to_string(time));
        step(what + ", try " + std::to_string(time));
        hand(time);
        expectMaximisedWhole(window);
        if (::testing::Test::HasFatalFailure()) return;
        askMaximised(window, false);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !window->isMaximized() && followsItsWindow(window); }, kWaitMs))
            << nameOf(window) << " was not restored";
        settle(window);
        between();
    }
}

// A restore and a maximise a quick hand's moment apart (the title bar's button clicked twice, up
// to a third of a second between; at once, two maximises in a row): the maximise comes as the fit
// lays the restored window out again, and the compositor, stopped as the window is restored, is
// late with the frame drawn then.
TEST_F(Wayland, AWindowRestoredAndMaximisedAgainWhileTheCompositorIsSlowEndsWhole) {
    if (!compositorProcess()) GTEST_SKIP() << "no compositor's process to stop";
    QWidget* window = openTool<frmMed>();
    restoreIfOpenedMaximised(window);
    if (HasFatalFailure()) return;
    maximise(window, kindOf(window));
    for (const int ms : {0, 80, 150, 300}) {
        for (int time = 1; time <= raceTries() && !HasFatalFailure(); ++time) {
            const std::string what = "restored and maximised again " + std::to_string(ms) +
                                     " ms after, try " + std::to_string(time);
            SCOPED_TRACE(what);
            step(what);
            askMaximised(window, false);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }, kWaitMs));
            stopCompositorAsTried(time, ms + 100);
            runFor(ms);
            askMaximised(window, true);
            expectMaximisedWhole(window);
        }
    }
}

// A size given to the window from outside the fit (its window resized, where a user's drag would
// end; headless weston has no pointer to drag with), and a maximise a moment later: the form is
// laid out in that size and drawn, and that frame is answered late.
TEST_F(Wayland, AWindowMaximisedJustAfterItsUserSizedItWhileTheCompositorIsSlowEndsWhole) {
    QWidget* window = openTool<frmMed>();
    const QSize form = formSize(window);
    raceToMaximised(window, "sized by its user and maximised", [&](int time) {
        stopCompositorAsTried(time, 250);
        window->windowHandle()->resize(form + (time % 2 ? QSize(48, 36) : QSize(24, 18)));
        runFor(80);
        askMaximised(window, true);
    });
}

// "Open Adder" clicked a moment after the maximise is asked for, the compositor slow meanwhile:
// the form grows and is drawn while the maximise is on its way.
TEST_F(Wayland, ThePipeSizersAdderOpenedAsItIsMaximisedWhileTheCompositorIsSlowEndsWhole) {
    QWidget* sizer = openTool<frmPSizer>();
    auto* button = sizer->findChild<QPushButton*>(QStringLiteral("Command8"));
    ASSERT_NE(button, nullptr);
    raceToMaximised(
        sizer, "maximised, its adder opened",
        [&](int time) {
            stopCompositorAsTried(time, 200);
            askMaximised(sizer, true);
            runFor(time % 3 * 2);
            QTest::mouseClick(button, Qt::LeftButton);
        },
        [&] { toggleAdder(sizer, false); });
}

// Maximised as the title bar's button does it, and its user's next key a moment after (Tab: the
// focus moves, and the window is drawn again), the compositor slow meanwhile.
TEST_F(Wayland, AWindowMaximisedAndGivenAKeyWhileTheCompositorIsSlowEndsWhole) {
    QWidget* window = openTool<frmMed>();
    raceToMaximised(window, "maximised and given a key", [&](int time) {
        stopCompositorAsTried(time, 200);
        flipMaximised(window);
        runFor(time % 3 * 10);
        pressKey(window, "Tab");
    });
}

// The other windows as they are: each at its size, its form scrolled or not.
struct Others {
    std::vector<QPointer<QWidget>> windows;
    std::vector<QSize> sizes;
    std::vector<bool> scrolled;
    explicit Others(std::vector<QWidget*> all) {
        for (QWidget* w : all) {
            windows.emplace_back(w);
            sizes.push_back(w->size());
            scrolled.push_back(formScrollArea(w) != nullptr);
        }
    }
    void expectAsTheyWere(const std::string& when) const {
        for (std::size_t i = 0; i < windows.size(); ++i) {
            QWidget* w = windows[i];
            ASSERT_TRUE(w) << when << ": a window went";
            EXPECT_EQ(sizeText(w->size()), sizeText(sizes[i]))
                << nameOf(w) << " " << when << ", its form "
                << (formScrollArea(w) ? "scrolled" : "as laid out");
            EXPECT_EQ(formScrollArea(w) != nullptr, bool(scrolled[i]))
                << nameOf(w) << " " << when << (scrolled[i] ? " lost" : " got")
                << " its scroll area";
        }
    }
};

// A window maximised while the compositor is slow to answer, through its title bar and by the
// program's own showMaximized: until the compositor configures it maximised the window is not,
// and its frame as it stands tells nothing of the area a window may take. Every other window
// keeps its size and its form as laid out, while the compositor is stopped (three seconds, past
// any look of the fit), once it has answered, and once the window is restored.
TEST_F(Wayland, AMaximiseAnsweredLateLeavesEveryOtherWindowAsItWas) {
    if (!compositorProcess()) GTEST_SKIP() << "no compositor's process to stop";
    ASSERT_TRUE(maximisedFrame().isValid());
    QWidget* launcher = openTool<frmTAMSU>();
    QWidget* sizer = openTool<frmPSizer>();
    QWidget* small = openTool<frmHorsepower>();
    restoreIfOpenedMaximised(small);
    if (HasFatalFailure()) return;
    expectFitRests("three windows open");
    const Others others({launcher, sizer});
    for (const bool titleBar : {true, false}) {
        const std::string how = titleBar ? "through its title bar" : "by the program";
        SCOPED_TRACE(how);
        step("maximising " + nameOf(small) + " " + how + " with the compositor stopped");
        stopCompositor(0, 3000);
        runFor(50);
        if (titleBar)
            askMaximised(small, true);
        else
            small->showMaximized();
        runFor(2600);
        others.expectAsTheyWere("as " + nameOf(small) + " waits for its maximise");
        expectMaximisedWhole(small);
        if (HasFatalFailure()) return;
        others.expectAsTheyWere("once " + nameOf(small) + " is maximised");
        if (titleBar)
            askMaximised(small, false);
        else
            small->showNormal();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !small->isMaximized() && followsItsWindow(small); }, kWaitMs))
            << nameOf(small) << " was not restored";
        settle(small);
        expectFitRests(nameOf(small) + " restored");
        others.expectAsTheyWere("once " + nameOf(small) + " is restored");
    }
}

// A form that fits the area a maximised window has opens as laid out, and only a form that does
// not scrolls: the medical gases sizer's form is as high as such a window's client under weston
// at 150 % (490 pixels), and the water softener's fits kwin's at 150 %, whose frames kwin draws
// itself (Qt reports none: a frame of none is what the form has around it).
TEST_F(Wayland, AFormThatFitsTheAreaOpensUnscrolled) {
    for (QWidget* (*open)() : {&openTool<frmMed>, &openTool<frmSoftner>}) {
        QWidget* window = open();
        const QSize form = formSize(window);
        const QSize frame = form.grownBy(window->windowHandle()->frameMargins());
        const QSize maximised = maximisedFrame();
        const bool fits =
            frame.width() <= maximised.width() && frame.height() <= maximised.height();
        EXPECT_EQ(formScrollArea(window) != nullptr, !fits)
            << nameOf(window) << " opened " << (formScrollArea(window) ? "scrolled" : "unscrolled")
            << " at " << sizeText(window->size()) << " for a form of " << sizeText(form)
            << " in a frame of " << sizeText(frame) << ", a maximised window's frame "
            << sizeText(maximised);
        std::printf("  %s: form %s, framed %s, %s\n", nameOf(window).c_str(),
                    sizeText(form).c_str(), sizeText(frame).c_str(),
                    formScrollArea(window) ? "scrolled" : "as laid out");
        closeWindow(window);
    }
}

// What the program does as it starts (src/app/main.cpp), in a process of its own that the test
// below starts: its splash shown through the registry, and drawing warmed up a moment later.
// It starts once its application is up and the test tells it to (a line on its input), so that
// the test knows the moment it starts, whatever its process took to come that far. For that test
// to read, it tells each window as it shows, when each first comes on the screen (its first
// expose: the compositor has configured it, and it is drawn at once), and the launcher's frame
// once the fit rests. Not run on its own.
TEST(WaylandStart, DISABLED_AsTheProgramStarts) {
    std::printf("ready\n");
    std::fflush(stdout);
    char go[8];
    ASSERT_NE(std::fgets(go, sizeof go, stdin), nullptr);
    QtPlatform desktop;
    Platform::set(&desktop);
    struct Told : QObject {
        QElapsedTimer sinceStart;
        std::set<std::string> onScreen;
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* window = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Show && window && window->isWindow()) {
                std::printf("shown %s\n", window->metaObject()->className());
                std::fflush(stdout);
            }
            auto* handle = qobject_cast<QWindow*>(watched);
            if (event->type() == QEvent::Expose && handle && handle->isExposed()) {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    const std::string name = w->metaObject()->className();
                    if (w->windowHandle() != handle || !onScreen.insert(name).second) continue;
                    std::printf("on the screen %s at %lld ms\n", name.c_str(),
                                static_cast<long long>(sinceStart.elapsed()));
                    std::fflush(stdout);
                }
            }
            return false;
        }
    } told;
    told.sinceStart.start();
    qApp->installEventFilter(&told);
    WindowRegistry::show<frmSplash>();
    QTimer::singleShot(250, qApp, warmUpDrawing);
    QWidget* launcher = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            launcher = WindowRegistry::find<frmTAMSU>();
            return launcher && launcher->isVisible();
        },
        kWaitMs * 3));
    if (launcher) {
        expectFitRests("the launcher shown");
        std::printf("launcher's frame %s\n", sizeText(frameSize(launcher)).c_str());
    }
    qApp->removeEventFilter(&told);
    Platform::set(&fakePlatform());
}

// The program started afresh while the compositor is slow to answer: stopped for 3.5 s at a
// moment of the program's first half second (0, 0.1, 0.25 or 0.4 s after it starts), as a busy
// machine stops it. Each start lives, shows its splash and then its launcher, the splash on the
// screen its whole two seconds before the launcher comes on it, and once the fit rests the
// launcher's frame lies inside the area the compositor gives a maximised window. The starts run
// side by side, each told to start so that the one stop meets it at its moment.
TEST_F(Wayland, TheProgramStartsWhileTheCompositorIsSlowToAnswer) {
    if (!compositorProcess()) GTEST_SKIP() << "no compositor's process to stop";
    const QSize maximised = maximisedFrame();
    ASSERT_TRUE(maximised.isValid());
    constexpr int kStopAtMs = 400;
    constexpr int kStopForMs = 3500;
    // How long after each start the compositor is stopped.
    const std::vector<int> moments{400, 250, 100, 0};
    std::vector<std::unique_ptr<QProcess>> processes;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        auto& process = processes.emplace_back(std::make_unique<QProcess>());
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_also_run_disabled_tests"),
                        QStringLiteral("--gtest_filter=WaylandStart.DISABLED_AsTheProgramStarts")});
    }
    step("four programs made ready to start");
    for (auto& process : processes) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return process->canReadLine(); }, kWaitMs * 3))
            << "a program did not come up";
    }
    QElapsedTimer clock;
    clock.start();
    stopCompositor(kStopAtMs, kStopForMs);
    for (std::size_t i = 0; i < moments.size(); ++i) {
        while (clock.elapsed() < kStopAtMs - moments[i])
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        processes[i]->write("go\n");
        processes[i]->waitForBytesWritten(kWaitMs);
    }
    step("four programs started, the compositor stopped " + std::to_string(kStopForMs) +
         " ms from " + std::to_string(kStopAtMs) + " ms");
    for (std::size_t i = 0; i < moments.size(); ++i) {
        QProcess& process = *processes[i];
        const bool ended =
            QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, kWaitMs * 4);
        if (!ended) process.kill();
        process.waitForFinished(kWaitMs);
        const QString told = QString::fromLocal8Bit(process.readAll());
        const qsizetype splash = told.indexOf(QStringLiteral("shown frmSplash"));
        const qsizetype launcher = told.indexOf(QStringLiteral("shown frmTAMSU"));
        const auto onScreenAt = [&](const char* name) {
            const QRegularExpressionMatch at =
                QRegularExpression(
                    QStringLiteral("on the screen %1 at (\\d+) ms").arg(QLatin1String(name)))
                    .match(told);
            return at.hasMatch() ? at.captured(1).toLongLong() : -1;
        };
        const qint64 splashOnScreen = onScreenAt("frmSplash");
        const qint64 launcherOnScreen = onScreenAt("frmTAMSU");
        const QRegularExpressionMatch frame =
            QRegularExpression(QStringLiteral("launcher's frame (\\d+)x(\\d+)")).match(told);
        const QSize size(frame.captured(1).toInt(), frame.captured(2).toInt());
        std::string fault;
        if (!ended)
            fault = "it hung";
        else if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            fault = "it ended, not as it should";
        else if (splash < 0)
            fault = "it showed no splash";
        else if (launcher < splash)
            fault = "it showed no launcher after its splash";
        else if (splashOnScreen < 0 || launcherOnScreen < 0)
            fault = splashOnScreen < 0 ? "its splash never came on the screen"
                                       : "its launcher never came on the screen";
        else if (launcherOnScreen < splashOnScreen + 2000)
            fault = "its launcher came on the screen " +
                    std::to_string(launcherOnScreen - splashOnScreen) +
                    " ms after its splash, before the splash's two seconds were up";
        else if (!frame.hasMatch())
            fault = "it told no launcher's frame";
        else if (size.width() > maximised.width() || size.height() > maximised.height())
            fault = "the launcher's frame " + sizeText(size) + " is larger than a maximised " +
                    "window's, " + sizeText(maximised);
        EXPECT_EQ(fault, "") << "the compositor stopped " << moments[i]
                             << " ms after the program started; it told:\n"
                             << told.toStdString();
    }
}

} // namespace
