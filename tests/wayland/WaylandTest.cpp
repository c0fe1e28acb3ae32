// Every kind of the program's windows on a Wayland compositor, maximised and restored the way
// the title bar's button does it. Under Wayland the compositor, not the program, decides a
// maximised window's size, and holds the program to it: a window that answers a maximised
// configure with a buffer of another size is a protocol error, and weston ends the program's
// connection, and with it the program. Restored, each window is back as the fit gives it, the
// widget's size is its window's, and the fit goes quiet once the window is. Run by
// tests/wayland/run-on-wayland under weston and mutter.
#include "framework/ScreenFit.h"
#include "framework/ScreenFitPlan.h"
#include "framework/WindowRegistry.h"
#include "screens/Watchdog.h"
#include "support/WindowText.h"
#include "tools/checklists/frmElec.h"
#include "tools/common/HelpPages.h"
#include "tools/medgas/frmMed.h"
#include "tools/pumps_fire/FireResult.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/storm/SiteSTorm.h"
#include "tools/water/frmPSizer.h"
#include "tools/water/frmWtrGrid.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <cctype>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A loaded machine may take seconds to map a window or answer a configure.
constexpr int kWaitMs = 20000;
// The fit is at rest once it has not woken for this long, within this long of the window
// coming to rest: it looks every 50 ms for 40 calm looks before it stops.
constexpr int kFitRestMs = 2000;
constexpr int kFitRestWithinMs = 12000;

// What the test does now: in the log as it goes, so that a run the compositor ended names the
// step it ended in, and in the watchdog's report.
void step(const std::string& what) {
    std::printf("  %s\n", what.c_str());
    std::fflush(stdout);
    Watchdog::at(what);
}

// How a window shows its form as opened: as laid out at a fixed size, in a scroll area as the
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

Kind kindOf(const QWidget* window) {
    if (formScrollArea(window)) return Kind::Scrolled;
    return window->minimumSize() == window->maximumSize() ? Kind::Fixed : Kind::Resizable;
}

// The widget's size is the compositor's account of the window, its QWindow's.
bool followsItsWindow(const QWidget* window) {
    return window->windowHandle() && window->size() == window->windowHandle()->size();
}

// Waits until the widget follows its window and has kept its size for half a second.
void settle(QWidget* window) {
    QSize last;
    for (int still = 0, waited = 0; still < 5 && waited < kWaitMs; waited += 100) {
        QTest::qWait(100);
        const bool same = window->size() == last && followsItsWindow(window);
        still = same ? still + 1 : 0;
        last = window->size();
    }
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

// Once the window is calm the fit stops waking: its count of wake-ups keeps still for
// kFitRestMs, within kFitRestWithinMs; the counts of every second waited where it never does.
void expectFitRests(const std::string& when) {
    step("waiting for the fit to rest, " + when);
    QElapsedTimer waited, still;
    waited.start();
    still.start();
    long long last = fitWakeUps();
    std::string counts = std::to_string(last);
    qint64 nextNote = 1000;
    while (waited.elapsed() < kFitRestWithinMs) {
        QTest::qWait(100);
        const long long now = fitWakeUps();
        if (now != last) still.restart();
        last = now;
        if (still.elapsed() >= kFitRestMs) return;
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

// Maximises the window: the compositor's size, larger, the program still there, the form whole.
void maximise(QWidget* window, Kind kind, const Flip& flip = flipMaximised) {
    const QSize before = window->size();
    const QSize form = formSize(window);
    step("maximising " + nameOf(window) + " (" + kindText(kind) + ", " + sizeText(before) + ")");
    flip(window);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window->isMaximized() && window->size() != before; }, kWaitMs))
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
            return window->size() == form && !formScrollArea(window) &&
                   window->minimumSize() == form && window->maximumSize() == form;
        case Kind::Scrolled:
            return formScrollArea(window) &&
                   (userSize ? window->size() == *userSize : withinTheScreen(window));
        case Kind::Resizable:
            return !userSize || window->size() == *userSize;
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
        EXPECT_EQ(sizeText(window->size()), sizeText(*userSize)) << nameOf(window) << " restored";
    }
    switch (kind) {
    case Kind::Fixed:
        EXPECT_EQ(sizeText(window->size()), sizeText(form)) << nameOf(window) << " restored";
        EXPECT_EQ(formScrollArea(window), nullptr) << nameOf(window) << " restored";
        EXPECT_EQ(sizeText(window->minimumSize()), sizeText(form)) << nameOf(window);
        EXPECT_EQ(sizeText(window->maximumSize()), sizeText(form)) << nameOf(window);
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

QWidget* openSizerWithItsAdder() {
    QWidget* sizer = openTool<frmPSizer>();
    toggleAdder(sizer, true);
    return sizer;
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

// Each test is watched for a hang of the program; its windows go with it.
class Wayland : public ::testing::Test {
  protected:
    Watchdog watchdog_{"Wayland"};
};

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
    ::testing::Values(Case{"storm sewer sizer", &openTool<SiteSTorm>},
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
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"),
                       qEnvironmentVariable("TAMSU_TEST_COMPOSITOR_KEYS"));
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), {"keydown", "Super_L", "keydown", "Shift_L", "key",
                                              "m", "keyup", "Shift_L", "keyup", "Super_L"});
    EXPECT_TRUE(xdotool.waitForFinished(kWaitMs) && xdotool.exitCode() == 0)
        << "xdotool: " << xdotool.readAllStandardError().toStdString();
}

// A window the compositor maximises on its own is whole maximised and, restored the same way, as
// it was: a window of fixed size comes to the compositor's size even so (Qt takes the size
// within the window's limits as they are), and the program lives.
TEST_F(Wayland, AWindowTheCompositorMaximisesOnItsOwnIsWhole) {
    if (qEnvironmentVariableIsEmpty("TAMSU_TEST_COMPOSITOR_KEYS"))
        GTEST_SKIP() << "no keyboard here to press the compositor's shortcut on";
    for (QWidget* (*open)() : {&openTool<frmMed>, &openTool<SiteSTorm>}) {
        QWidget* window = open();
        ASSERT_FALSE(HasFailure());
        const Kind kind = kindOf(window);
        const QSize before = window->size();
        maximise(window, kind, pressMaximiseKeys);
        if (HasFatalFailure()) return;
        restore(window, kind, before, pressMaximiseKeys);
        if (HasFatalFailure()) return;
        expectFitRests(nameOf(window) + " restored by the compositor's shortcut");
        window->close();
    }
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
        (void)QTest::qWaitFor([&] { return sizer->size() == closed && followsItsWindow(sizer); },
                              kWaitMs);
        EXPECT_EQ(sizeText(sizer->size()), sizeText(closed));
        EXPECT_EQ(formScrollArea(sizer), nullptr);
        EXPECT_EQ(sizer->minimumSize(), sizer->maximumSize());
    }
    EXPECT_TRUE(followsItsWindow(sizer));
    expectFitRests("the adder closed after restore");
}

} // namespace
