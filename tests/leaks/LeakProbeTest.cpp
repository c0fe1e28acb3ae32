// The leak check that every window test program makes at its end (support/test_main.cpp),
// held to what it is for on each window system the entries run on. `Leaked.*` makes objects of
// the program's own that nothing frees, in the handlers of events that come through the event
// loop as a user's do (a timer's timeout, and a click the window system delivers): their run
// must fail and name them. `NotLeaked.*` only shows a plain window and loads a library as the
// window system's drivers do: whatever the system keeps to the end of the process must not
// fail it. The entries are in tests/CMakeLists.txt; tests/leaks/expect-leak judges the leaking
// runs.
#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {
constexpr int kWaitMs = 20000;

class LeakedObject : public QObject {};

// Out of line, so that the report's stack of each leak names where it was made.
[[gnu::noinline]] void leakFromATimerSlot() {
    auto* leaked = new LeakedObject;
    leaked->setObjectName(QStringLiteral("made in a timer slot"));
}
[[gnu::noinline]] void leakFromAClickHandler() {
    auto* leaked = new LeakedObject;
    leaked->setObjectName(QStringLiteral("made in a click handler"));
}

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The X display a hand reaches the program's windows through: the virtual X server itself, or
// under weston the one it draws into; none under a compositor without a pointer.
QString pointerDisplay() {
    return qEnvironmentVariable(onWayland() ? "TAMSU_TEST_COMPOSITOR_KEYS" : "DISPLAY");
}

bool xdotool(const QStringList& arguments) {
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), pointerDisplay());
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    const bool done = xdotool.waitForFinished(kWaitMs) && xdotool.exitCode() == 0;
    EXPECT_TRUE(done) << "xdotool: " << xdotool.readAllStandardError().toStdString();
    return done;
}

// Shows `window` over the whole screen, where the window system's pointer finds it at the
// screen's middle whether or not the system tells the program where it put the window.
void showOverTheScreen(QWidget& window) {
    const QRect screen = window.screen()->geometry();
    window.setGeometry(screen);
    window.showFullScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == screen.size(); }, kWaitMs))
        << "the window is " << window.width() << " x " << window.height() << ", the screen "
        << screen.width() << " x " << screen.height();
}
} // namespace

TEST(Leaked, InATimerSlot) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        leakFromATimerSlot();
        ran = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, kWaitMs));
}

TEST(Leaked, InTheHandlerOfAClick) {
    if (pointerDisplay().isEmpty()) GTEST_SKIP() << "no pointer reaches the program's windows";
    QPushButton button(QStringLiteral("Leak"));
    bool clicked = false;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        leakFromAClickHandler();
        clicked = true;
    });
    ASSERT_NO_FATAL_FAILURE(showOverTheScreen(button));
    // The pointer moves in before it presses: the window learns it is under it first.
    const QSize screen = button.screen()->size() * button.devicePixelRatio();
    ASSERT_TRUE(xdotool(
        {"mousemove", QString::number(screen.width() / 2), QString::number(screen.height() / 2)}));
    QTest::qWait(200);
    ASSERT_TRUE(xdotool({"click", "1"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicked; }, kWaitMs));
}

TEST(NotLeaked, APlainWindow) {
    // Under Wayland the first window shown sets up the platform's buffers, with the system's
    // EGL driver.
    QWidget window;
    window.resize(320, 240);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, kWaitMs));
    QTest::qWait(200);
}

TEST(NotLeaked, WhatALibraryUnloadedAtTheEndKeeps) {
    // As a graphics driver does: it keeps its memory through its own globals, and is unloaded
    // only as the application ends (EGL's terminate), after which nothing could name where
    // that memory came from.
    static void* library = dlopen(TAMSU_LEAK_PROBE_DRIVER, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto* start = reinterpret_cast<void (*)()>(dlsym(library, "probe_driver_start"));
    ASSERT_NE(start, nullptr) << dlerror();
    start();
    qAddPostRoutine([] { dlclose(library); });
}
