#pragma once
// Clicks as from the mouse: the press and release go to the window at a point, and Qt hands
// them to whatever control stands there, so a control that is covered, out of view or outside
// the window does not get the click.

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace mouse {

// The control of `window` that the mouse meets at `pos` (window coordinates); nullptr
// outside the window.
inline QWidget* controlAt(QWidget* window, QPoint pos) {
    if (!window->rect().contains(pos)) return nullptr;
    return window->childAt(pos);
}

// A left click at `pos` in `window`, which must be shown. On a window system the click goes
// to the window once the system has made it the active one, as a desktop does with the window
// the user clicks; a busy system says so a moment after the window is shown.
inline void clickAt(QWidget* window, QPoint pos) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen") &&
        !QApplication::activeModalWidget()) {
        // Asked again until it is: a request older than the system's last change of the
        // active window is ignored. Up to twenty seconds, as a loaded machine may take.
        for (int tries = 0; !window->isActiveWindow() && tries < 400; ++tries) {
            window->activateWindow();
            QTest::qWait(50);
        }
    }
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    QApplication::processEvents();
}

// A left click at the middle of the control `name` of `window`; fails the test when the
// mouse cannot reach that point of it. On a window system a control shows only once the system
// has given the window the room the program asked for it (a window that widens): the hand goes
// to it once it shows, as a user's does, and fails where it never does.
inline void click(QWidget* window, const QString& name) {
    auto* control = window->findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << "no control " << name.toStdString();
    QPoint pos;
    auto reachable = [&] {
        pos = control->mapTo(window, control->rect().center());
        QWidget* under = controlAt(window, pos);
        return under == control || control->isAncestorOf(under);
    };
    if (!reachable() && QGuiApplication::platformName() != QLatin1String("offscreen"))
        (void)QTest::qWaitFor(reachable, 20000);
    ASSERT_TRUE(reachable()) << name.toStdString() << " cannot be reached by the mouse";
    clickAt(window, pos);
}

} // namespace mouse
