// The program's windows under a tiling compositor (sway), tiled side by side: sway sizes each
// window to its tile, narrower than its form where several share the screen, and shows no more
// of a window than its tile. Every window takes its tile's size, and every control of it is in
// reach there, in view or scrolled into view with the window's own bars. Qt's own dialogs and
// message boxes from a tool in a tile show whole. What sway shows of each window is read from
// sway itself (swaymsg, on the socket the run names in SWAYSOCK). Run by
// tests/wayland/run-on-wayland under sway; skipped elsewhere.
#include "framework/Platform.h"
#include "framework/ScreenFit.h"
#include "framework/WindowRegistry.h"
#include "screens/Reach.h"
#include "screens/Rest.h"
#include "screens/Watchdog.h"
#include "support/FakePlatform.h"
#include "support/ModalDialogs.h"
#include "support/RealPlatform.h"
#include "support/WindowText.h"
#include "tools/demand/frmCooling.h"
#include "tools/heaters/frmheater.h"
#include "tools/hotwater/frmExpand.h"
#include "tools/hotwater/logic/expansion_loop.h"
#include "tools/medgas/frmMed.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/water/frmPSizer.h"
#include "tools/water/frmVelocity.h"
#include "wayin/frmTAMSU.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A loaded machine may take seconds to map a window or to arrange its tiles.
constexpr int kWaitMs = 20000;

bool underSway() {
    return qgetenv("TAMSU_TEST_COMPOSITOR") == "sway";
}

// Qt's own scale over sway's logical pixels (QT_SCALE_FACTOR): the program's pixels are sway's
// divided by it.
double qtScale() {
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    return scale > 0 ? scale : 1;
}

// What Qt's rounding between sway's pixels and the program's may take off or add: a pixel at a
// fractional scale of Qt's own, none at a whole one.
int roundingSlack() {
    return qtScale() == std::floor(qtScale()) ? 0 : 1;
}

// Sizes alike as far as that rounding lets them differ.
bool alike(QSize a, QSize b) {
    const int slack = roundingSlack();
    return qAbs(a.width() - b.width()) <= slack && qAbs(a.height() - b.height()) <= slack;
}

// A rectangle of sway's tree in the program's pixels.
QRect rectOf(const QJsonValue& value) {
    const QJsonObject r = value.toObject();
    const auto at = [&](const char* key) {
        return qRound(r.value(QLatin1String(key)).toInt() / qtScale());
    };
    return {at("x"), at("y"), at("width"), at("height")};
}

// What sway has of one of the program's windows, in the program's pixels.
struct SwayView {
    qint64 id = 0; // sway's container, as its commands name it (con_id)
    bool floating = false;
    bool fullScreen = false;
    QRect container; // on the output, its title bar and borders included
    QSize content;   // what sway gives the window inside its borders, and shows of it
    QRect output;
    // The container and the content in sway's own pixels, as its commands count them.
    QSize containerPixels;
    QSize contentPixels;
};

std::ostream& operator<<(std::ostream& out, const SwayView& v) {
    return out << (v.fullScreen ? "full screen"
                   : v.floating ? "floating"
                                : "tiled")
               << " in " << sizeText(v.container.size()) << " at " << v.container.x() << ","
               << v.container.y() << ", its room " << sizeText(v.content);
}

QJsonDocument swayTree() {
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"),
                  {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")});
    if (!swaymsg.waitForFinished(kWaitMs) || swaymsg.exitCode() != 0) {
        ADD_FAILURE() << "swaymsg: " << swaymsg.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(swaymsg.readAllStandardOutput());
}

// The view of this process whose title is `title`, anywhere in the tree under `node`.
std::optional<SwayView> findView(const QJsonObject& node, const QString& title, QRect output,
                                 bool floating) {
    if (node.value(QStringLiteral("type")).toString() == QStringLiteral("output"))
        output = rectOf(node.value(QStringLiteral("rect")));
    if (node.value(QStringLiteral("pid")).toInteger() == QCoreApplication::applicationPid() &&
        node.value(QStringLiteral("name")).toString() == title) {
        SwayView view;
        view.id = node.value(QStringLiteral("id")).toInteger();
        view.floating = floating;
        view.fullScreen = node.value(QStringLiteral("fullscreen_mode")).toInt() != 0;
        view.container = rectOf(node.value(QStringLiteral("rect")));
        view.content = rectOf(node.value(QStringLiteral("window_rect"))).size();
        view.output = output;
        const auto pixels = [&](const char* key) {
            const QJsonObject r = node.value(QLatin1String(key)).toObject();
            return QSize(r.value(QStringLiteral("width")).toInt(),
                         r.value(QStringLiteral("height")).toInt());
        };
        view.containerPixels = pixels("rect");
        view.contentPixels = pixels("window_rect");
        return view;
    }
    for (const char* kind : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1String(kind)).toArray()) {
            if (auto found = findView(child.toObject(), title, output,
                                      floating || QLatin1String(kind) == "floating_nodes"))
                return found;
        }
    }
    return std::nullopt;
}

std::optional<SwayView> viewOf(const QWidget* window) {
    return findView(swayTree().object(), window->windowTitle(), {}, false);
}

// The window's frame as Qt has it: its size grown by any decoration Qt draws itself.
QSize frameSize(const QWidget* window) {
    return window->size().grownBy(window->windowHandle()->frameMargins());
}

// What sway shows of the windows and the sizes they have taken, as one text: a rest is this text
// kept still.
std::string seenInSway(const QJsonObject& tree, const std::vector<const QWidget*>& windows) {
    std::ostringstream seen;
    for (const QWidget* w : windows) {
        seen << nameOf(w) << " at " << sizeText(frameSize(w)) << " (its QWindow "
             << sizeText(w->windowHandle()->size()) << ")";
        if (const auto view = findView(tree, w->windowTitle(), {}, false))
            seen << ", in sway " << *view << "; ";
        else
            seen << ", not in sway's tree; ";
    }
    return seen.str();
}

// Waits until the windows are at rest by the tests' one rule (screens/Rest.h): what sway shows of
// them and the sizes they have taken stay the same for a stretch, and all along each is as
// `wanted` says, has the room sway gives it (its frame that room, its widget at its QWindow's
// size) and its fit has nothing on its way (no later size of the program's own is to come). What
// the last look saw where that never comes.
rest::Outcome restInSway(const std::vector<const QWidget*>& windows,
                         const std::function<bool(const SwayView&)>& wanted) {
    QJsonObject tree;
    auto look = [&] {
        tree = swayTree().object();
        return seenInSway(tree, windows);
    };
    auto unsettled = [&](const std::string&) {
        std::string why;
        for (const QWidget* w : windows) {
            const auto view = findView(tree, w->windowTitle(), {}, false);
            if (!view || !wanted(*view) || !alike(frameSize(w), view->content) ||
                w->size() != w->windowHandle()->size())
                why += nameOf(w) + " not as sway gives it; ";
            else if (!fitSettled(w))
                why += nameOf(w) + "'s fit not settled; ";
        }
        return why;
    };
    return rest::waitFor(
        300, kWaitMs, look, unsettled, [](const std::string& s) { return s; },
        [] { QTest::qWait(25); });
}

// Waits until sway has arranged every window, each has taken the size it was given, and its fit
// has nothing on its way, at rest.
std::vector<SwayView> settledViews(const std::vector<QWidget*>& windows) {
    // Each shown whole on its output.
    const rest::Outcome rested =
        restInSway({windows.begin(), windows.end()},
                   [](const SwayView& v) { return v.output.contains(v.container); });
    EXPECT_TRUE(rested) << "the windows did not come to rest in sway: " << rested.seen;
    std::vector<SwayView> views;
    const QJsonObject tree = swayTree().object();
    for (const QWidget* w : windows) {
        const auto view = findView(tree, w->windowTitle(), {}, false);
        if (!view) {
            ADD_FAILURE() << nameOf(w) << " is not in sway's tree";
            continue;
        }
        views.push_back(*view);
    }
    return views;
}

// Every control of the window in reach in the size it has.
void expectEveryControlInReach(QWidget* window, QSize form) {
    const std::vector<reach::Control> controls = reach::controlsOf(window, form);
    EXPECT_FALSE(controls.empty()) << nameOf(window) << " shows no control";
    for (const std::string& why : reach::outOfReach(window, controls))
        ADD_FAILURE() << nameOf(window) << " at " << sizeText(window->size()) << ": " << why;
}

QWidget* show(QWidget* window) {
    step("opening " + nameOf(window));
    WindowRegistry::show(window);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window, kWaitMs)) << nameOf(window) << " did not show";
    return window;
}

template <class W> QWidget* openTool() {
    return show(WindowRegistry::get<W>());
}

class Sway : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!underSway()) GTEST_SKIP() << "not under sway";
    }
    Watchdog watchdog_{"Sway"};
};

// Windows opened one after another, as sway tiles them side by side.
struct Tiling {
    const char* name;
    std::vector<QWidget* (*)()> open;
};

void PrintTo(const Tiling& t, std::ostream* out) {
    *out << t.name;
}

class Tiled : public Sway, public ::testing::WithParamInterface<Tiling> {};

// Each window takes the tile sway gives it, shows all of itself there, and every control of its
// form is in reach: a tile narrower than the form scrolls it with the window's own bars. The
// water heater's form is wider than half the screen, the others' wider than a third or a sixth.
TEST_P(Tiled, EveryWindowTakesItsTileWithEveryControlInReach) {
    std::vector<QWidget*> windows;
    for (QWidget* (*open)() : GetParam().open)
        windows.push_back(open());
    ASSERT_FALSE(HasFailure());
    const std::vector<SwayView> views = settledViews(windows);
    ASSERT_EQ(views.size(), windows.size());
    bool narrower = false;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        QWidget* w = windows[i];
        const QSize form = formSize(w);
        step(nameOf(w) + " (form " + sizeText(form) + ") at " + sizeText(w->size()) +
             (formScrollArea(w) ? ", scrolled" : ", as laid out"));
        EXPECT_FALSE(views[i].floating) << nameOf(w) << " floats: " << views[i];
        narrower = narrower || views[i].content.width() < form.width();
        expectEveryControlInReach(w, form);
    }
    EXPECT_TRUE(narrower) << "no window was tiled narrower than its form";
}

INSTANTIATE_TEST_SUITE_P(
    SideBySide, Tiled,
    ::testing::Values(Tiling{"Two", {&openTool<frmheater>, &openTool<frmPSizer>}},
                      Tiling{"Three",
                             {&openTool<frmTAMSU>, &openTool<frmPSizer>, &openTool<frmheater>}},
                      Tiling{"Six",
                             {&openTool<frmTAMSU>, &openTool<frmPSizer>, &openTool<frmheater>,
                              &openTool<frmVelocity>, &openTool<frmMed>, &openTool<frmFPump>}}),
    [](const ::testing::TestParamInfo<Tiling>& info) { return std::string(info.param.name); });

// One of Qt's own dialogs as the program shows it, in a modal loop of its own.
using DialogHand = std::function<void(QWidget*)>;

// Runs `act`, which brings up dialogs one after another, and gives each, as it comes up, to the
// next of `hands`; a dialog a hand left open is closed after it, so no failed check leaves the
// program waiting in its loop.
void whileModal(const std::function<void()>& act, const std::vector<DialogHand>& hands) {
    const int came = eachModalDialog(act, [&](QWidget* dialog, int number) {
        if (std::size_t(number) < hands.size())
            hands[std::size_t(number)](dialog);
        else
            ADD_FAILURE() << "one dialog more than expected: " << nameOf(dialog);
    });
    EXPECT_EQ(std::size_t(came), hands.size()) << "dialogs that came up, of those expected";
}

// A dialog shows whole where sway puts it, at the size it asked for, every control in reach;
// then its user's key closes it.
void expectDialogWhole(QWidget* dialog, Qt::Key key) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kWaitMs)) << nameOf(dialog) << " did not show";
    const QSize laidOut = dialog->size();
    const std::vector<SwayView> views = settledViews({dialog});
    ASSERT_EQ(views.size(), 1u);
    step(nameOf(dialog) + " at " + sizeText(dialog->size()));
    EXPECT_EQ(sizeText(dialog->size()), sizeText(laidOut)) << nameOf(dialog) << ": " << views[0];
    expectEveryControlInReach(dialog, dialog->size());
    QWidget* focus = dialog->focusWidget();
    QTest::keyClick(focus ? focus : dialog, key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, kWaitMs))
        << nameOf(dialog) << " stayed open";
}

// Qt's file dialog and message boxes from tools tiled beside others: the cooling tower tool's
// Open, cancelled, the box that says so, and the expansion loop tool's warning.
TEST_F(Sway, QtsOwnDialogsFromATiledToolShowWhole) {
    RealPlatform desktop;
    QWidget* heater = openTool<frmheater>();
    QWidget* cooling = openTool<frmCooling>();
    QWidget* expand = openTool<frmExpand>();
    ASSERT_EQ(settledViews({heater, cooling, expand}).size(), 3u);

    auto* open = cooling->findChild<QPushButton*>(QStringLiteral("Open"));
    ASSERT_NE(open, nullptr);
    if (QScrollArea* scroll = formScrollArea(cooling)) scroll->ensureWidgetVisible(open);
    step("pressing Open on " + nameOf(cooling));
    whileModal([&] { QTest::mouseClick(open, Qt::LeftButton); },
               {[&](QWidget* dialog) {
                    ASSERT_NE(qobject_cast<QFileDialog*>(dialog), nullptr) << nameOf(dialog);
                    expectDialogWhole(dialog, Qt::Key_Escape);
                },
                [&](QWidget* dialog) {
                    ASSERT_NE(qobject_cast<QMessageBox*>(dialog), nullptr) << nameOf(dialog);
                    expectDialogWhole(dialog, Qt::Key_Return);
                }});

    auto* length = expand->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* calculate = expand->findChild<QPushButton*>(QStringLiteral("cmdCalculate"));
    ASSERT_NE(length, nullptr);
    ASSERT_NE(calculate, nullptr);
    if (QScrollArea* scroll = formScrollArea(expand)) {
        scroll->ensureWidgetVisible(length);
        scroll->ensureWidgetVisible(calculate);
    }
    step("calculating a loop for a section long enough for the warning");
    length->selectAll();
    QTest::keyClicks(length, QStringLiteral("200"));
    whileModal([&] { QTest::mouseClick(calculate, Qt::LeftButton); }, {[&](QWidget* dialog) {
                   auto* box = qobject_cast<QMessageBox*>(dialog);
                   ASSERT_NE(box, nullptr) << nameOf(dialog);
                   EXPECT_EQ(box->windowTitle().toStdString(), loop::kWarningTitle);
                   expectDialogWhole(box, Qt::Key_Return);
               }});
    // The tools are as sway tiled them, whole.
    EXPECT_EQ(settledViews({heater, cooling, expand}).size(), 3u);
}

} // namespace

namespace {

// A press of the sizer's adder toggle as a user's: scrolled into view with the window's own
// bars where its form scrolls, then clicked with the mouse.
void pressAdderToggle(QWidget* sizer) {
    auto* toggle = sizer->findChild<QPushButton*>(QStringLiteral("Command8"));
    ASSERT_TRUE(toggle);
    if (QScrollArea* scroll = formScrollArea(sizer)) scroll->ensureWidgetVisible(toggle, 4, 4);
    QApplication::processEvents();
    const QPoint middle = toggle->mapTo(sizer, toggle->rect().center());
    QWidget* under = sizer->childAt(middle);
    ASSERT_TRUE(under == toggle || toggle->isAncestorOf(under))
        << "the adder's toggle is out of reach at " << sizeText(sizer->size());
    QTest::mouseClick(sizer->windowHandle(), Qt::LeftButton, Qt::NoModifier, middle);
}

// A user's command to sway about the window (`fullscreen enable`, `floating enable`), as its
// keyboard shortcuts give it.
void swayCommand(const QWidget* window, const QString& command) {
    const std::optional<SwayView> view = viewOf(window);
    ASSERT_TRUE(view) << nameOf(window) << " is not in sway's tree";
    step("swaymsg " + command.toStdString() + " on " + nameOf(window));
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"),
                  {QStringLiteral("[con_id=%1]").arg(view->id) + QLatin1Char(' ') + command});
    ASSERT_TRUE(swaymsg.waitForFinished(kWaitMs));
    const QByteArray said = swaymsg.readAllStandardOutput();
    ASSERT_EQ(swaymsg.exitCode(), 0)
        << said.toStdString() << swaymsg.readAllStandardError().toStdString();
    // sway answers a command it could not carry out with success false, and exit code 0.
    ASSERT_FALSE(said.contains("\"success\": false"))
        << command.toStdString() << ": " << said.toStdString();
}

// Waits until sway has the window as `wanted` says (full screen, floating), and the window is at
// rest there, at the size sway gives it, its fit settled (a floating window may stand past the
// output: sway keeps its top left where it grows, as it does a plain Qt window's, and no Wayland
// client places a window).
void waitForSway(const QWidget* window, const std::function<bool(const SwayView&)>& wanted,
                 const std::string& what) {
    const rest::Outcome rested = restInSway({window}, wanted);
    ASSERT_TRUE(rested) << nameOf(window) << " not " << what << " at rest: " << rested.seen;
}

// Presses the sizer's adder toggle and waits for its form to take the other width.
void toggleAdderTo(QWidget* sizer, const char* caption) {
    const int before = formSize(sizer).width();
    step(std::string("pressing the adder's toggle, to ") + caption);
    pressAdderToggle(sizer);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(sizer->findChild<QPushButton*>(QStringLiteral("Command8"))->text().toStdString(),
              caption);
    ASSERT_TRUE(QTest::qWaitFor([&] { return formSize(sizer).width() != before; }, kWaitMs))
        << "the sizer's form stayed " << before << " wide";
}

} // namespace

namespace {

// Counts the closes that reach a window from the window system, at its QWindow, ahead of the
// widget.
class CloseCount : public QObject {
  public:
    explicit CloseCount(QWindow* window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) ++count;
        return false;
    }
    int count = 0;
};

// sway closes the window (its user's kill, as sway's shortcut gives it) while its dialog runs: the
// close reaches the program, and the window stays, shown, with its dialog up.
void killedWhileModal(const QPointer<QWidget>& window, QWidget* dialog) {
    CloseCount closes(window->windowHandle());
    swayCommand(window, QStringLiteral("kill"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return closes.count > 0; }, kWaitMs))
        << "sway's close of " << nameOf(window) << " did not reach the program";
    // What the close would set off (the window's deletion) has its turn.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull()) << "the window went while its dialog ran";
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(viewOf(window)) << nameOf(window) << " left sway's tree";
    EXPECT_TRUE(dialog->isVisible()) << nameOf(dialog) << " went with its window's close";
}

// A dialog's own close (sway's kill of the dialog) ends it.
void killDialog(QWidget* dialog) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kWaitMs)) << nameOf(dialog) << " did not show";
    swayCommand(dialog, QStringLiteral("kill"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, kWaitMs))
        << "sway's close of " << nameOf(dialog) << " did not end it";
}

} // namespace

// The cooling tower tool closed by sway while its Open dialog is up, and again while the box
// that says the selection was cancelled is up: each time the tool stays with its dialog, as under
// X11; each dialog's own close ends it; then the tool closes as ever.
TEST_F(Sway, AToolClosedWhileItsDialogsAreUpStaysUntilTheyEnd) {
    RealPlatform desktop;
    QPointer<QWidget> cooling = openTool<frmCooling>();
    ASSERT_EQ(settledViews({cooling}).size(), 1u);
    auto* open = cooling->findChild<QPushButton*>(QStringLiteral("Open"));
    ASSERT_NE(open, nullptr);
    if (QScrollArea* scroll = formScrollArea(cooling)) scroll->ensureWidgetVisible(open);
    step("pressing Open on " + nameOf(cooling));
    whileModal([&] { QTest::mouseClick(open, Qt::LeftButton); },
               {[&](QWidget* dialog) {
                    ASSERT_NE(qobject_cast<QFileDialog*>(dialog), nullptr) << nameOf(dialog);
                    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kWaitMs));
                    killedWhileModal(cooling, dialog);
                    if (::testing::Test::HasFatalFailure()) return;
                    killDialog(dialog);
                },
                [&](QWidget* box) {
                    ASSERT_NE(qobject_cast<QMessageBox*>(box), nullptr) << nameOf(box);
                    ASSERT_TRUE(QTest::qWaitForWindowExposed(box, kWaitMs));
                    killedWhileModal(cooling, box);
                    if (::testing::Test::HasFatalFailure()) return;
                    killDialog(box);
                }});
    ASSERT_FALSE(cooling.isNull());
    EXPECT_TRUE(cooling->isVisible());
    swayCommand(cooling, QStringLiteral("kill"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cooling.isNull(); }, kWaitMs))
        << "the tool did not close once its dialogs were over";
}

// The pipe sizer's adder opened and closed in a tile: sway answers no size the program asks of a
// tiled window and shows no more of it than its tile, so the wider form scrolls in the tile it
// has, every control in reach, and the narrower one comes back in it.
TEST_F(Sway, ThePipeSizersAdderOpensAndClosesInATile) {
    const std::vector<QWidget*> windows = {openTool<frmheater>(), openTool<frmPSizer>()};
    ASSERT_FALSE(HasFailure());
    QWidget* sizer = windows[1];
    const QSize closed = formSize(sizer);
    ASSERT_EQ(settledViews(windows).size(), windows.size());
    for (const char* caption : {"Close Adder", "Open Adder"}) {
        toggleAdderTo(sizer, caption);
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<SwayView> views = settledViews(windows);
        ASSERT_EQ(views.size(), windows.size());
        EXPECT_FALSE(views[1].floating) << nameOf(sizer) << " floats: " << views[1];
        expectEveryControlInReach(sizer, formSize(sizer));
    }
    EXPECT_EQ(formSize(sizer), closed);
}

// The pipe sizer, one of six tiled side by side, made full screen, its adder opened there (and,
// the next time, closed), then let go back to its tile: it is laid out in its tile, scrolled,
// every control in reach. The tile is not a size the program gave it, and sway answers no size
// asked of a tiled window: a window asked its new form's size stood past its tile with no bar.
TEST_F(Sway, ThePipeSizersFormChangedInFullScreenIsLaidOutInItsTileOnceLetGo) {
    const std::vector<QWidget*> windows = {openTool<frmTAMSU>(),  openTool<frmPSizer>(),
                                           openTool<frmheater>(), openTool<frmVelocity>(),
                                           openTool<frmMed>(),    openTool<frmFPump>()};
    ASSERT_FALSE(HasFailure());
    QWidget* sizer = windows[1];
    const std::vector<SwayView> tiled = settledViews(windows);
    ASSERT_EQ(tiled.size(), windows.size());
    for (const char* caption : {"Close Adder", "Open Adder"}) {
        swayCommand(sizer, QStringLiteral("fullscreen enable"));
        ASSERT_FALSE(HasFatalFailure());
        waitForSway(
            sizer, [](const SwayView& v) { return v.fullScreen; }, "full screen");
        ASSERT_FALSE(HasFatalFailure());
        toggleAdderTo(sizer, caption);
        ASSERT_FALSE(HasFatalFailure());
        swayCommand(sizer, QStringLiteral("fullscreen disable"));
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<SwayView> views = settledViews(windows);
        ASSERT_EQ(views.size(), windows.size());
        EXPECT_FALSE(views[1].floating || views[1].fullScreen) << views[1];
        EXPECT_EQ(sizeText(views[1].content), sizeText(tiled[1].content))
            << nameOf(sizer) << " is not back in its tile";
        EXPECT_NE(formScrollArea(sizer), nullptr)
            << nameOf(sizer) << " at " << sizeText(sizer->size()) << " for a form of "
            << sizeText(formSize(sizer)) << " shows no scroll bar";
        expectEveryControlInReach(sizer, formSize(sizer));
    }
}

// The pipe sizer floated by its user: sway floats it at its form's size, a size the program gave
// it, and a floating window is its own to size. Its adder opened, it grows to the wider form,
// whole and unscrolled; closed, it shrinks back.
void expectFloatedSizerTakesEachForm(QWidget* sizer) {
    const QSize closed = formSize(sizer);
    swayCommand(sizer, QStringLiteral("floating enable"));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    waitForSway(
        sizer, [](const SwayView& v) { return v.floating; }, "floating");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_EQ(sizeText(sizer->size()), sizeText(closed))
        << "sway floated the sizer at another size than its form's";
    for (const char* caption : {"Close Adder", "Open Adder"}) {
        toggleAdderTo(sizer, caption);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        const QSize form = formSize(sizer);
        waitForSway(
            sizer, [&](const SwayView& v) { return v.floating && alike(v.content, form); },
            "floating at its form's size " + sizeText(form));
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_EQ(formScrollArea(sizer), nullptr) << nameOf(sizer) << " shows its form scrolled";
        expectEveryControlInReach(sizer, form);
    }
    EXPECT_EQ(sizeText(formSize(sizer)), sizeText(closed));
}

// The pipe sizer tiled beside the water heater, floated by its user, takes each form.
TEST_F(Sway, ThePipeSizerFloatedByItsUserTakesItsFormAsItsAdderOpensAndCloses) {
    const std::vector<QWidget*> windows = {openTool<frmheater>(), openTool<frmPSizer>()};
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(settledViews(windows).size(), windows.size());
    expectFloatedSizerTakesEachForm(windows[1]);
}

// The same once its adder was opened and closed in its tile, its form scrolled there: the window
// showed with a maximise of its own while scrolled, and a change of its buttons once floated was
// answered by sway with the size the window had, over the size the program asked for the wider
// form.
TEST_F(Sway, ThePipeSizerFloatedAfterItsFormScrolledInItsTileTakesEachForm) {
    const std::vector<QWidget*> windows = {openTool<frmheater>(), openTool<frmPSizer>()};
    ASSERT_FALSE(HasFailure());
    QWidget* sizer = windows[1];
    ASSERT_EQ(settledViews(windows).size(), windows.size());
    for (const char* caption : {"Close Adder", "Open Adder"}) {
        toggleAdderTo(sizer, caption);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(settledViews(windows).size(), windows.size());
    }
    ASSERT_NE(formScrollArea(sizer), nullptr) << "the sizer's form fits its tile";
    expectFloatedSizerTakesEachForm(sizer);
}

namespace {

// sway's one output, as `get_outputs` tells it: its mode in the output's own pixels, its scale.
struct OutputState {
    QString name;
    QSize mode;
    double scale = 1;
};

std::optional<OutputState> outputNow() {
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"),
                  {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_outputs")});
    if (!swaymsg.waitForFinished(kWaitMs) || swaymsg.exitCode() != 0) return std::nullopt;
    const QJsonArray outputs = QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).array();
    if (outputs.isEmpty()) return std::nullopt;
    const QJsonObject o = outputs.first().toObject();
    const QJsonObject mode = o.value(QStringLiteral("current_mode")).toObject();
    return OutputState{
        o.value(QStringLiteral("name")).toString(),
        {mode.value(QStringLiteral("width")).toInt(), mode.value(QStringLiteral("height")).toInt()},
        o.value(QStringLiteral("scale")).toDouble()};
}

// A user's change of the output (`scale 2`, `mode --custom 640x480`), as sway's own command
// gives it; waits until Qt's screen has the size it makes.
void setOutput(const OutputState& output, const QString& change) {
    step("swaymsg output " + change.toStdString());
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"),
                  {QStringLiteral("output ") + output.name + QLatin1Char(' ') + change});
    ASSERT_TRUE(swaymsg.waitForFinished(kWaitMs));
    ASSERT_EQ(swaymsg.exitCode(), 0) << swaymsg.readAllStandardOutput().toStdString();
    const std::optional<OutputState> now = outputNow();
    ASSERT_TRUE(now);
    const QSize logical = (QSizeF(now->mode) / now->scale / qtScale()).toSize();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QSize screen = QGuiApplication::primaryScreen()->size();
            return qAbs(screen.width() - logical.width()) <= 1 &&
                   qAbs(screen.height() - logical.height()) <= 1;
        },
        kWaitMs))
        << "Qt's screen stayed " << sizeText(QGuiApplication::primaryScreen()->size())
        << " for an output of " << sizeText(logical);
}

// The output as the test found it, put back however the test ends.
class OutputKept {
  public:
    OutputKept() : at_(outputNow()) {}
    ~OutputKept() {
        if (!at_) return;
        setOutput(*at_, QStringLiteral("mode --custom %1x%2 scale %3")
                            .arg(at_->mode.width())
                            .arg(at_->mode.height())
                            .arg(at_->scale));
    }
    const std::optional<OutputState>& at() const { return at_; }

  private:
    std::optional<OutputState> at_;
};

// Every window whole as sway gives it, tiled, every control in reach.
void expectTiledWhole(const std::vector<QWidget*>& windows, const std::string& when) {
    step("every window whole in its tile " + when);
    const std::vector<SwayView> views = settledViews(windows);
    ASSERT_EQ(views.size(), windows.size());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        EXPECT_FALSE(views[i].floating) << nameOf(windows[i]) << " " << when << ": " << views[i];
        expectEveryControlInReach(windows[i], formSize(windows[i]));
    }
}

} // namespace

// The heater on an output that grew: floated by its user on the larger output, it takes the
// size its user gives it (its container three quarters of the output, past the small output's
// whole), and
// full screen it takes the whole output, every control in reach.
void expectTheLargerOutputIsTheWindows(QWidget* heater) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    swayCommand(heater, QStringLiteral("fullscreen enable"));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    waitForSway(
        heater,
        [&](const SwayView& v) { return v.fullScreen && alike(v.content, v.output.size()); },
        "full screen on the whole output");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    swayCommand(heater, QStringLiteral("fullscreen disable"));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    waitForSway(
        heater, [&](const SwayView& v) { return !v.fullScreen && !v.floating; }, "tiled again");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    swayCommand(heater, QStringLiteral("floating enable"));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    waitForSway(
        heater, [&](const SwayView& v) { return v.floating; }, "floating");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const QSize given = screen * 3 / 4;
    // In sway's pixels.
    swayCommand(heater, QStringLiteral("resize set width %1 px height %2 px")
                            .arg(qRound(given.width() * qtScale()))
                            .arg(qRound(given.height() * qtScale())));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // sway gives the window its container less its borders and title bar.
    waitForSway(
        heater,
        [&](const SwayView& v) {
            return v.floating && qAbs(v.container.width() - given.width()) <= 1 + roundingSlack() &&
                   v.content.width() > given.width() - 10 &&
                   v.content.height() > given.height() / 2 && v.content.height() <= given.height();
        },
        "floating at the size its user gave it, " + sizeText(given));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    expectEveryControlInReach(heater, formSize(heater));
    swayCommand(heater, QStringLiteral("floating disable"));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    waitForSway(
        heater, [&](const SwayView& v) { return !v.floating; }, "tiled again");
}

// The tiles share the whole output: together they are wider than three quarters of it.
void expectTilesShareTheOutput(const std::vector<QWidget*>& windows) {
    const std::vector<SwayView> views = settledViews(windows);
    ASSERT_EQ(views.size(), windows.size());
    int together = 0;
    for (const SwayView& v : views)
        together += v.content.width();
    EXPECT_GT(together, QGuiApplication::primaryScreen()->size().width() * 3 / 4)
        << "the windows stay as small as the output was";
}

// The launcher, the pipe sizer and the water heater opened while the output was scaled twice,
// tiled: once its scale is back, and again once its mode is back from 640 x 480 (the heater full
// screen meanwhile), each window takes its larger tile whole, full screen takes the whole output,
// and one floated takes the size its user gives it. Each shrinks with the output again, whole in
// its tile, every control in reach.
TEST_F(Sway, WindowsFollowTheirOutputAsItsScaleAndModeChange) {
    OutputKept kept;
    ASSERT_TRUE(kept.at()) << "sway tells no output";
    const OutputState large = *kept.at();
    const QString scaled = QStringLiteral("scale %1").arg(large.scale * 2);
    const QString unscaled = QStringLiteral("scale %1").arg(large.scale);
    const QString small = QStringLiteral("mode --custom 640x480");
    const QString unsmall =
        QStringLiteral("mode --custom %1x%2").arg(large.mode.width()).arg(large.mode.height());
    setOutput(large, scaled);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<QWidget*> windows = {openTool<frmTAMSU>(), openTool<frmPSizer>(),
                                           openTool<frmheater>()};
    ASSERT_FALSE(HasFailure());
    expectTiledWhole(windows, "on the output scaled twice");
    ASSERT_FALSE(HasFatalFailure());
    // Each way the output grows back: each window takes its larger tile (the heater, full screen
    // meanwhile, the whole larger output at once), and then the whole output and its user's
    // size; then the output shrinks the other way.
    const auto grownBack = [&](const QString& change, bool fullScreenMeanwhile) {
        QWidget* heater = windows[2];
        const auto fullScreen = [](const SwayView& v) {
            return v.fullScreen && alike(v.content, v.output.size());
        };
        if (fullScreenMeanwhile) {
            swayCommand(heater, QStringLiteral("fullscreen enable"));
            ASSERT_FALSE(HasFatalFailure());
            waitForSway(heater, fullScreen, "full screen on the smaller output");
            ASSERT_FALSE(HasFatalFailure());
        }
        setOutput(large, change);
        ASSERT_FALSE(HasFatalFailure());
        if (fullScreenMeanwhile) {
            waitForSway(heater, fullScreen, "full screen on the whole output once it grew");
            ASSERT_FALSE(HasFatalFailure());
            expectEveryControlInReach(heater, formSize(heater));
            swayCommand(heater, QStringLiteral("fullscreen disable"));
            ASSERT_FALSE(HasFatalFailure());
            waitForSway(
                heater, [](const SwayView& v) { return !v.fullScreen && !v.floating; },
                "tiled again");
            ASSERT_FALSE(HasFatalFailure());
        }
        expectTiledWhole(windows, "once the output grew");
        ASSERT_FALSE(HasFatalFailure());
        expectTheLargerOutputIsTheWindows(windows[2]);
        ASSERT_FALSE(HasFatalFailure());
        expectTilesShareTheOutput(windows);
        ASSERT_FALSE(HasFatalFailure());
        expectTiledWhole(windows, "once the heater is tiled again");
    };
    const auto shrunk = [&](const QString& change) {
        setOutput(large, change);
        ASSERT_FALSE(HasFatalFailure());
        expectTiledWhole(windows, "once the output shrank");
    };
    grownBack(unscaled, false);
    ASSERT_FALSE(HasFatalFailure());
    shrunk(scaled);
    ASSERT_FALSE(HasFatalFailure());
    setOutput(large, unscaled);
    ASSERT_FALSE(HasFatalFailure());
    shrunk(small);
    ASSERT_FALSE(HasFatalFailure());
    grownBack(unsmall, true);
}

// The program busy (its event loop held until sway has made both changes) while its output goes
// to twice its scale and back, its windows tiled: once it reads what came meanwhile, each window
// takes its tile whole, every control in reach. The sizes sway sent for the smaller output and
// then for the larger one reach the program in one batch with the news of the output, before it
// hears of its screen: no limit of the program's may hold a tile to the output as it was.
TEST_F(Sway, TiledWindowsOfABusyProgramTakeTheirTilesOnceItReadsTheOutputsChanges) {
    OutputKept kept;
    ASSERT_TRUE(kept.at()) << "sway tells no output";
    const OutputState large = *kept.at();
    const std::vector<QWidget*> windows = {openTool<frmTAMSU>(), openTool<frmPSizer>(),
                                           openTool<frmheater>()};
    ASSERT_FALSE(HasFailure());
    expectTiledWhole(windows, "as opened");
    ASSERT_FALSE(HasFatalFailure());
    const QString output = QStringLiteral("swaymsg output ") + large.name;
    // The script says it is through by a file of its own, once sway has answered its last command.
    QTemporaryDir marks;
    ASSERT_TRUE(marks.isValid());
    const QString through = marks.filePath(QStringLiteral("through"));
    const QString changes =
        QStringLiteral("sleep 0.3; %1 scale %2; sleep 0.4; %1 scale %3; : >'%4'")
            .arg(output, QString::number(large.scale * 2), QString::number(large.scale), through);
    step("busy while: " + changes.toStdString());
    ASSERT_TRUE(QProcess::startDetached(QStringLiteral("sh"), {QStringLiteral("-c"), changes}));
    // Busy, its events unread, until both changes are made (a bound only against a hang).
    QElapsedTimer busy;
    busy.start();
    while (!QFile::exists(through) && busy.elapsed() < kWaitMs)
        QThread::msleep(10);
    ASSERT_TRUE(QFile::exists(through))
        << "sway did not make the changes: " << changes.toStdString();
    expectTiledWhole(windows, "once the program read the changes");
    ASSERT_FALSE(HasFatalFailure());
    expectTilesShareTheOutput(windows);
}

namespace {

// The windows the fit shows to ask the compositor the room of a maximised window: sway never
// maximises one, so each stays until its screen's next change.
int roomAsksShowing() {
    int asks = 0;
    for (const QWindow* w : QGuiApplication::allWindows())
        asks += w->objectName() == QLatin1String(kRoomAskName);
    return asks;
}

// Waits until the program has taken in the latest change of the screen: the window's fit has it.
void expectScreenChangeTakenIn(const QWidget* window) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return fitSettled(window); }, kWaitMs))
        << nameOf(window) << "'s fit did not settle after the output changed";
}

} // namespace

// The output's scale changed again and again under a running program: each change is taken in
// once, and leaves at most one ask of the room per screen (each holds a surface of the
// compositor's until it goes), however many changes came.
TEST_F(Sway, ManyChangesOfTheOutputLeaveAtMostOneAskOfItsRoomPerScreen) {
    OutputKept kept;
    ASSERT_TRUE(kept.at()) << "sway tells no output";
    const OutputState output = *kept.at();
    QWidget* launcher = openTool<frmTAMSU>();
    ASSERT_FALSE(HasFailure());
    const int screens = int(QGuiApplication::screens().size());
    for (int change = 1; change <= 20; ++change) {
        setOutput(output, QStringLiteral("scale %1").arg(output.scale * (change % 2 ? 2 : 1)));
        ASSERT_FALSE(HasFatalFailure());
        expectScreenChangeTakenIn(launcher);
        ASSERT_LE(roomAsksShowing(), screens) << "after " << change << " changes of the output";
    }
}

namespace {

// A user's sizing of a tiled window's container, repeated, each time by what its room still
// lacks, until sway gives the window a room of `room` in sway's own pixels (sway's borders and
// title bar lie between the two, as its own command counts them).
void sizeTileTo(const QWidget* window, QSize room) {
    std::optional<SwayView> view = viewOf(window);
    ASSERT_TRUE(view) << nameOf(window) << " is not in sway's tree";
    QSize asked = view->containerPixels;
    for (int tries = 0; tries < 6 && view && view->contentPixels != room; ++tries) {
        asked += room - view->contentPixels;
        swayCommand(window, QStringLiteral("resize set width %1 px height %2 px")
                                .arg(asked.width())
                                .arg(asked.height()));
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        waitForSway(
            window, [&](const SwayView& v) { return !v.floating; }, "tiled");
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        view = viewOf(window);
    }
    ASSERT_TRUE(view && view->contentPixels == room)
        << nameOf(window) << "'s tile stays " << (view ? sizeText(view->contentPixels) : "nowhere")
        << " of sway's pixels, not " << sizeText(room);
}

} // namespace

// The pipe sizer tiled above another window, its tile sized by its user a pixel of sway's off the
// pixels Qt makes of its form's breadth, either way, as high as its form: at Qt's 125 % the form's
// 405 is 506 pixels, and tiles of 505, 507 and 508 come back as 404, 406 and 406, none the
// program's size. Each is its user's: Open Adder lays the wider form out scrolled in the tile,
// every control in reach, not drawn past the tile at the size the program would ask; Close
// Adder brings the narrower form back in it.
TEST_F(Sway, ATileAPixelOffTheProgramsSizeIsItsUsers) {
    QWidget* heater = openTool<frmheater>();
    QWidget* sizer = openTool<frmPSizer>();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(settledViews({heater, sizer}).size(), 2u);
    swayCommand(sizer, QStringLiteral("splitv"));
    ASSERT_FALSE(HasFatalFailure());
    QWidget* velocity = openTool<frmVelocity>();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(settledViews({heater, sizer, velocity}).size(), 3u);
    // The window below may get less room than its least once the sizer's tile is as high as its
    // form (on a small output): only the two beside each other are looked at from here on.
    const std::vector<QWidget*> windows = {heater, sizer};
    const QSize closed = formSize(sizer);
    const QSize own(qRound(closed.width() * qtScale()), qRound(closed.height() * qtScale()));
    for (const int off : {-1, 1, 2}) {
        const QSize room = own + QSize(off, 0);
        SCOPED_TRACE("a tile of " + sizeText(room) + " of sway's pixels");
        step("sizing frmPSizer's tile to " + sizeText(room) + " of sway's pixels");
        sizeTileTo(sizer, room);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(settledViews(windows).size(), windows.size());
        const QSize tile = sizer->size();
        for (const char* caption : {"Close Adder", "Open Adder"}) {
            toggleAdderTo(sizer, caption);
            ASSERT_FALSE(HasFatalFailure());
            const std::vector<SwayView> views = settledViews(windows);
            ASSERT_EQ(views.size(), windows.size());
            EXPECT_EQ(sizeText(views[1].contentPixels), sizeText(room))
                << nameOf(sizer) << " in sway " << views[1];
            EXPECT_EQ(sizeText(sizer->size()), sizeText(tile)) << nameOf(sizer) << " " << caption;
            if (formSize(sizer) != closed) {
                EXPECT_NE(formScrollArea(sizer), nullptr)
                    << nameOf(sizer) << " at " << sizeText(sizer->size()) << " for a form of "
                    << sizeText(formSize(sizer)) << " shows no scroll bar";
            }
            expectEveryControlInReach(sizer, formSize(sizer));
        }
    }
}
