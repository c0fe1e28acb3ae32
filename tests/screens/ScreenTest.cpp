// The launcher's tools on a real screen, under a window manager, as a user opens them: each
// opened by a click on its launcher button over the tools already open, each wholly on the
// screen with its title bar, and its Calculate button (or its last control) brought into view
// and clicked. Run by tests/screens/run-on-screen at several screen sizes and scales.
#include "framework/ScreenFit.h"
#include "framework/ToolWindow.h"
#include "framework/WindowRegistry.h"
#include "support/MouseClicks.h"
#include "tools/pumps_fire/frmFPump.h"
#include "wayin/frmTAMSU.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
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

bool framed(const QWidget* window) {
    return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed() &&
           window->frameGeometry().top() < window->geometry().top();
}

// Waits for the window manager to map and frame `window`, and for the frame to settle inside
// the screen; then checks it lies there, title bar included.
void expectWhollyOnScreen(QWidget* window) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return framed(window); }, kWaitMs))
        << nameOf(window) << " was not framed by the window manager";
    const QRect area = availableArea(window);
    // The window manager may move it once more as it frames it.
    (void)QTest::qWaitFor([&] { return area.contains(window->frameGeometry()); }, kWaitMs / 2);
    const QRect frame = window->frameGeometry();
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
    const QMargins m(window->geometry().left() - window->frameGeometry().left(),
                     window->geometry().top() - window->frameGeometry().top(),
                     window->frameGeometry().right() - window->geometry().right(),
                     window->frameGeometry().bottom() - window->geometry().bottom());
    const QScrollArea* scroll = formScrollArea(window);
    const QSize form = scroll ? scroll->widget()->size() : window->size();
    const bool fits = form.width() + m.left() + m.right() <= area.width() &&
                      form.height() + m.top() + m.bottom() <= area.height();
    EXPECT_EQ(scroll == nullptr, fits)
        << nameOf(window) << " form " << form.width() << "x" << form.height();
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

// Brings `control` into view the way the window offers (its scroll bars) and clicks it with the
// mouse, at the point of the window where it shows.
void scrollIntoViewAndClick(QWidget* window, QWidget* control) {
    if (QScrollArea* scroll = formScrollArea(window)) scroll->ensureWidgetVisible(control);
    QApplication::processEvents();
    const QPoint pos = control->mapTo(window, control->rect().center());
    QWidget* under = mouse::controlAt(window, pos);
    ASSERT_TRUE(under == control || control->isAncestorOf(under))
        << nameOf(window) << ": " << nameOf(control) << " cannot be reached by the mouse";
    ASSERT_TRUE(availableArea(window).contains(window->mapToGlobal(pos)))
        << nameOf(window) << ": " << nameOf(control) << " is off the screen";
    mouse::clickAt(window, pos);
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
    auto tabOrder = [&] {
        QStringList out;
        for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
                out << w->objectName();
        return out;
    };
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

} // namespace
