// The launcher's tools on a real screen, under a window manager, as a user opens them: each
// opened by a click on its launcher button over the tools already open, each wholly on the
// screen with its title bar, and its Calculate button (or its last control) brought into view
// and clicked. Run by tests/screens/run-on-screen at several screen sizes and scales.
#include "framework/ScreenFit.h"
#include "framework/ToolWindow.h"
#include "framework/WindowRegistry.h"
#include "support/MouseClicks.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/water/frmPSizer.h"
#include "tools/water/logic/water_pipe_sizing.h"
#include "wayin/frmTAMSU.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A busy machine may take seconds to map and frame a window.
constexpr int kWaitMs = 20000;

std::string nameOf(const QWidget* w) {
    return w->objectName().toStdString();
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

// Waits for the window manager to map and frame `window`, and for the frame to settle inside
// the screen; then checks it lies there, title bar included.
void expectWhollyOnScreen(QWidget* window) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return framed(window); }, kWaitMs))
        << nameOf(window) << " was not framed by the window manager";
    const QRect area = availableArea(window);
    // The window manager may move it once more as it frames it.
    (void)QTest::qWaitFor([&] { return area.contains(frameOf(window)); }, kWaitMs / 2);
    const QRect frame = frameOf(window);
    const QRect client = window->geometry();
    EXPECT_TRUE(area.contains(frame))
        << nameOf(window) << ": frame " << frame.x() << "," << frame.y() << " " << frame.width()
        << "x" << frame.height() << " outside the available area " << area.width() << "x"
        << area.height();
    // The title bar is the band of the frame above the client area.
    EXPECT_GE(frame.top(), area.top()) << nameOf(window) << ": title bar above the screen";
    EXPECT_GT(client.top(), frame.top()) << nameOf(window) << ": no title bar";
}

// The scroll area is there exactly when the form as laid out could not fit.
void expectScrollOnlyWhenNeeded(QWidget* window) {
    const QRect area = availableArea(window);
    const QMargins m = window->windowHandle()->frameMargins();
    const QScrollArea* scroll = formScrollArea(window);
    const QSize form = scroll ? scroll->widget()->size() : window->size();
    const bool fits = form.width() + m.left() + m.right() <= area.width() &&
                      form.height() + m.top() + m.bottom() <= area.height();
    EXPECT_EQ(scroll == nullptr, fits)
        << nameOf(window) << " form " << form.width() << "x" << form.height();
    // A scrolled window can be made larger by its user, up to its whole form, and maximised;
    // a window whose form fits keeps its fixed size.
    if (scroll) {
        EXPECT_LT(window->minimumWidth(), window->maximumWidth()) << nameOf(window);
        EXPECT_LT(window->minimumHeight(), window->maximumHeight()) << nameOf(window);
        // The whole form, with at most a scroll bar's breadth (and a pixel at a fractional
        // scale) more.
        const QSize most = window->maximumSize();
        const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
        EXPECT_TRUE(most.width() >= form.width() && most.height() >= form.height() &&
                    most.width() <= form.width() + bar + 1 &&
                    most.height() <= form.height() + bar + 1)
            << nameOf(window) << " may grow to " << most.width() << "x" << most.height();
        EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint) << nameOf(window);
        // Where the screen has room for the whole of one side of the form and a scroll bar
        // beside it, no bar runs along that side.
        const int roomWidth = area.width() - m.left() - m.right();
        const int roomHeight = area.height() - m.top() - m.bottom();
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
void scrollIntoView(QWidget* window, QWidget* control, QPoint& pos) {
    if (QScrollArea* scroll = formScrollArea(window)) scroll->ensureWidgetVisible(control);
    QApplication::processEvents();
    pos = control->mapTo(window, control->rect().center());
    QWidget* under = mouse::controlAt(window, pos);
    ASSERT_TRUE(under == control || control->isAncestorOf(under))
        << nameOf(window) << ": " << nameOf(control) << " cannot be reached by the mouse";
    ASSERT_TRUE(availableArea(window).contains(window->mapToGlobal(pos)))
        << nameOf(window) << ": " << nameOf(control) << " is off the screen";
}

// Brings `control` into view and clicks it with the mouse, at the point where it shows.
void scrollIntoViewAndClick(QWidget* window, QWidget* control) {
    QPoint pos;
    scrollIntoView(window, control, pos);
    if (::testing::Test::HasFatalFailure()) return;
    mouse::clickAt(window, pos);
}

// The X server's own pointer and window manager, driven from outside the program as a user's
// hand would: `xdotool` moves the pointer and clicks, or asks the window manager for a size.
bool xdotool(const QStringList& args) {
    QProcess xdo;
    xdo.start(QStringLiteral("xdotool"), args);
    return xdo.waitForFinished(kWaitMs) && xdo.exitStatus() == QProcess::NormalExit &&
           xdo.exitCode() == 0;
}

// A point of the program (logical, global) in the server's pixels.
QPoint devicePoint(const QWidget* window, QPointF global) {
    return (global * window->devicePixelRatio()).toPoint();
}

// Brings `control` into view and clicks it with the server's own pointer: the click reaches it
// only where it shows on the screen, uncovered.
void realClick(QWidget* window, QWidget* control) {
    QPoint pos;
    scrollIntoView(window, control, pos);
    if (::testing::Test::HasFatalFailure()) return;
    const QPoint at = devicePoint(window, window->mapToGlobal(QPointF(pos)));
    ASSERT_TRUE(xdotool(
        {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"}))
        << "xdotool could not click";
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

// At a fractional scale the window system sizes and places windows in whole pixels of its
// own, which round to either of two logical pixels.
int roundingSlack(const QWidget* window) {
    const qreal ratio = window->devicePixelRatioF();
    return ratio == std::floor(ratio) ? 0 : 1;
}

// Asks the window manager for a client area of `size`, as a user dragging its edge would.
void resizeByWindowManager(QWidget* window, QSize size) {
    const QPoint device = devicePoint(window, QPointF(size.width(), size.height()));
    ASSERT_TRUE(xdotool({"windowsize", QString::number(window->winId()),
                         QString::number(device.x()), QString::number(device.y())}));
}

// Waits for a window's frame to settle after the window manager has had its say.
void settle(QWidget* window) {
    QRect last;
    for (int still = 0, waited = 0; still < 3 && waited < kWaitMs; waited += 100) {
        QTest::qWait(100);
        still = frameOf(window) == last ? still + 1 : 0;
        last = frameOf(window);
    }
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
        scrollIntoViewAndClick(launcher, button);
        QWidget* tool = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* w : visibleWindows())
                    if (!before.contains(w)) tool = w;
                return tool != nullptr;
            },
            kWaitMs))
            << "no window opened";
        expectWhollyOnScreen(tool);
        if (::testing::Test::HasFatalFailure()) return;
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

// The pipe sizer widens itself to show its fixture-unit adder: on a screen too small for it the
// widened form scrolls, the frame stays on the screen, and every button of the adder can be
// brought into view and clicked with the pointer. Closing the adder gives back the closed
// width; where the form fits, the window has the widths its layout gives (9800 and 6180
// twips, border included).
TEST(Screen, ThePipeSizersAdderCanBeReachedAndEachButtonAdds) {
    auto* sizer = WindowRegistry::show<frmPSizer>();
    expectWhollyOnScreen(sizer);
    if (::testing::Test::HasFatalFailure()) return;
    settle(sizer);
    const QSize closed = formSize(sizer);
    const int border = frameOf(sizer).width() - sizer->width();
    const int left = frameOf(sizer).left();
    const QRect area = availableArea(sizer);
    const int slack = roundingSlack(sizer);
    const bool scrolledClosed = formScrollArea(sizer) != nullptr;
    const Qt::WindowFlags flags = sizer->windowFlags();
    const QStringList order = tabOrderOf(sizer, true);

    // Presses the adder's toggle: the caption turns to `caption`, and the form takes the width
    // of an outer width of `twips`, whole on the screen.
    auto toggleAdder = [&](const char* caption, int twips) {
        realClick(sizer, "Command8");
        ASSERT_EQ(sizer->findChild<QPushButton*>("Command8")->text(), caption);
        settle(sizer);
        expectWhollyOnScreen(sizer);
        expectScrollOnlyWhenNeeded(sizer);
        EXPECT_NEAR(formSize(sizer).width(), twips / 15 - border, slack);
        EXPECT_EQ(formSize(sizer).height(), closed.height());
        if (!formScrollArea(sizer)) {
            EXPECT_NEAR(frameOf(sizer).width(), twips / 15, slack);
        }
    };

    toggleAdder("Close Adder", 9800);
    if (::testing::Test::HasFatalFailure()) return;
    // Moved left only as far as the screen's edge asks.
    const QRect widened = frameOf(sizer);
    if (left + 9800 / 15 > area.right() + 1)
        EXPECT_NEAR(widened.right(), area.right(), slack);
    else
        EXPECT_NEAR(widened.left(), left, slack);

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

// A window whose form scrolls is its user's to resize: smaller, maximised, and up to its whole
// form, where no scroll bar is left.
TEST(Screen, AScrolledWindowGrowsWithItsUserUpToItsWholeForm) {
    // The fire pump's is the largest form: it scrolls on the screens where any form does.
    auto* window = WindowRegistry::show<frmFPump>();
    expectWhollyOnScreen(window);
    // A user takes hold of a window once it has come to rest.
    settle(window);
    QScrollArea* scroll = formScrollArea(window);
    if (!scroll) GTEST_SKIP() << "the form fits this screen";
    const QSize form = formSize(window);
    auto shown = [&] { return scroll->viewport()->size(); };
    auto bars = [&] {
        return scroll->horizontalScrollBar()->isVisible() ||
               scroll->verticalScrollBar()->isVisible();
    };

    const QSize small(300, 200);
    resizeByWindowManager(window, small);
    const int slack = roundingSlack(window);
    auto near = [&](QSize size) {
        return qAbs(window->width() - size.width()) <= slack &&
               qAbs(window->height() - size.height()) <= slack;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return near(small); }, kWaitMs))
        << "the window manager left it at " << window->width() << "x" << window->height();
    settle(window);
    EXPECT_EQ(scroll->size(), window->size());
    const QSize smallView = shown();

    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !near(small); }, kWaitMs));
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

    // Asked for more than its whole form, the window manager gives it its whole form and no
    // more.
    resizeByWindowManager(window, form + QSize(100, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown().height() >= form.height(); }, kWaitMs))
        << "left at " << window->width() << "x" << window->height() << ", most "
        << window->maximumWidth() << "x" << window->maximumHeight();
    settle(window);
    EXPECT_FALSE(bars());
    EXPECT_EQ(shown(), window->size());
    EXPECT_GE(shown().width(), form.width());
    EXPECT_GE(shown().height(), form.height());
    EXPECT_LE(window->width(), window->maximumWidth());
    EXPECT_LE(window->height(), window->maximumHeight());
    window->close();
}

} // namespace
