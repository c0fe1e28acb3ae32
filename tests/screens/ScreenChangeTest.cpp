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
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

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
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QSize s = screen->geometry().size() * screen->devicePixelRatio();
            return qAbs(s.width() - size.width()) <= 1 && qAbs(s.height() - size.height()) <= 1;
        },
        kWaitMs))
        << "Qt's screen stayed " << sizeText(screen->geometry().size()) << " for "
        << sizeText(size);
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
    const auto covers = [&] {
        const std::optional<QRect> frame = server::frame(window->winId());
        return frame && *frame == whole() &&
               server::heardAndSettled(window, server::placement(window->winId()));
    };
    EXPECT_TRUE(QTest::qWaitFor(covers, kWaitMs))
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

// The water heater maximised on a 640 x 480 screen, where its form scrolls: once the screen
// grows, the window manager maximises it again over the whole larger work area, which it does
// by the limits the window has as the screen changes, before the program hears of it (xfwm4
// kept it 640 x 456 in a corner, flagged maximised, for good).
TEST_F(ScreenChange, AWindowMaximisedOnAScreenThatGrowsCoversTheGrownArea) {
    ScreenKept kept;
    setScreen(QSize(640, 480));
    ASSERT_FALSE(HasFatalFailure());
    QPointer<QWidget> heater = WindowRegistry::get<frmheater>();
    WindowRegistry::show(heater);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(heater, kWaitMs)) << "the heater did not show";
    rest({heater}, "opened on the small screen");
    ASSERT_NE(formScrollArea(heater), nullptr) << "the heater's form fits 640 x 480";
    const std::vector<reach::Control> controls = reach::controlsOf(heater, formSize(heater));
    ASSERT_TRUE(setHeld(heater, QStringLiteral("maximized_vert,maximized_horz"), true));
    ASSERT_TRUE(waitForState(heater, "_NET_WM_STATE_MAXIMIZED_HORZ"));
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
// past the screen), or puts its title bar above the screen (kwin).
TEST_F(ScreenChange, ASaveAsItsUserEnlargedStaysWholeOnAScreenThatShrinks) {
    ScreenKept kept;
    QFileDialog dialog(nullptr, QStringLiteral("Save As"));
    dialog.setObjectName(QStringLiteral("SaveAs"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(
        {QStringLiteral("All Files (*.*)"), QStringLiteral("Data Files (*.dat)")});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, kWaitMs)) << "Save As did not show";
    const QRect given(QPoint(30, 40), kept.size() - QSize(80, 100));
    step("sizing Save As to " + sizeText(given.size()) + " as its user");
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
    ASSERT_FALSE(HasFatalFailure());
    const auto inside = [&] {
        const std::optional<QRect> frame = server::frame(dialog.winId());
        const std::optional<QRect> area = server::workArea();
        return frame && area && area->contains(*frame) &&
               dialog.size() == dialog.windowHandle()->size();
    };
    EXPECT_TRUE(QTest::qWaitFor(inside, kWaitMs))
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
    setScreen(QSize(640, 480));
    ASSERT_FALSE(HasFatalFailure());
    QPointer<QWidget> heater = WindowRegistry::get<frmheater>();
    WindowRegistry::show(heater);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(heater, kWaitMs)) << "the heater did not show";
    rest({heater}, "opened on the small screen");
    ASSERT_NE(formScrollArea(heater), nullptr) << "the heater's form fits 640 x 480";
    ASSERT_TRUE(setHeld(heater, QStringLiteral("maximized_vert,maximized_horz"), true));
    ASSERT_TRUE(waitForState(heater, "_NET_WM_STATE_MAXIMIZED_HORZ"));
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

} // namespace
