// The leak checks that every window test program makes as it ends (support/test_main.cpp), held
// to what they are for on each window system the entries run on. `Leaked.*` makes objects of the
// program's own that nothing frees, in the handlers of events that come through the event loop as
// a user's do (a timer's timeout, and a click the window system delivers) and in a filter that
// libdbus calls as Qt's D-Bus thread dispatches a message, each in a way a Qt program loses one
// while Qt itself still holds it as long as the application is up (its lists of windows, timers,
// connections and posted events): their run must fail and name them.
// `NotLeaked.*` only shows a plain window and loads a library as the window system's drivers do:
// whatever the system keeps to the end of the process must not fail it. The entries are in
// tests/CMakeLists.txt; tests/leaks/expect-leak judges the leaking runs.
#include "framework/WindowRegistry.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServer>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

// libdbus's own, as Qt's D-Bus loads it: Qt installs no header of libdbus's.
extern "C" {
struct DBusConnection;
struct DBusMessage;
}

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
// A dialog of no window's, shown and closed by the handler but never deleted: Qt lists it among
// the application's windows for as long as it lives.
[[gnu::noinline]] void leakADialogFromAClickHandler() {
    auto* dialog = new QDialog;
    dialog->setObjectName(QStringLiteral("ClosedInAClickHandler"));
    dialog->show();
    dialog->close();
}
// A timer of no object's, left running: the event loop's dispatcher holds it.
[[gnu::noinline]] void leakARunningTimer() {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [] {});
    timer->start(60000);
}
// A widget of no window's, never shown, never deleted. Named, as the window check names what it
// finds: LeakSanitizer may find it reachable to the end through a stale copy of its address
// (QApplication::topLevelWidgets builds a list of the application's windows as a window is
// activated, a dialog places itself or the application quits), so its name must come from the
// check that Qt's lists cannot mislead.
[[gnu::noinline]] void leakAParentlessWidget() {
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("ParentlessAndNeverShown"));
}
// An object whose only owner is the connection it has to a signal of the application's.
[[gnu::noinline]] void leakAnObjectConnectedToTheApplication() {
    auto* connected = new LeakedObject;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, connected, [] {});
}
// Pointers dropped by clearing their vector, whose storage keeps them where it stands.
[[gnu::noinline]] void leakThroughAClearedVector() {
    static std::vector<LeakedObject*> objects;
    objects.push_back(new LeakedObject);
    objects.clear();
}
// A window that deletes an object later as it goes, open as the event loop ends: the program
// deletes its windows after the loop's last pass (src/app/main.cpp).
class WindowThatDeletesLater : public QWidget {
  public:
    ~WindowThatDeletesLater() override {
        auto* later = new LeakedObject;
        later->setObjectName(QStringLiteral("DeletedLaterAsItsWindowWent"));
        later->deleteLater();
    }
};
[[gnu::noinline]] void openAWindowThatDeletesLaterAsTheLoopEnds() {
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        WindowRegistry::get(QStringLiteral("WindowThatDeletesLater"),
                            [] { return new WindowThatDeletesLater; });
    });
}

// Made in a filter of a D-Bus connection, which libdbus calls on Qt's D-Bus thread as it
// dispatches a message: the program's frames stand over libdbus's, and what names libdbus's own
// lost buffer (support/test_main.cpp) must not take this for it.
std::atomic<bool> g_filtered{false};
[[gnu::noinline]] void leakFromALibdbusFilter() {
    auto* leaked = new LeakedObject;
    leaked->setObjectName(QStringLiteral("made in a filter libdbus calls"));
}
using DBusFilter = int (*)(DBusConnection*, DBusMessage*, void*);
using AddDBusFilter = unsigned (*)(DBusConnection*, DBusFilter, void*, void (*)(void*));
// DBUS_HANDLER_RESULT_NOT_YET_HANDLED: the message goes on as if no filter had seen it.
constexpr int kDBusNotYetHandled = 1;

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The X display a hand reaches the program's windows through: the virtual X server itself, or
// under weston the one it draws into; none under a compositor without a pointer.
QString pointerDisplay() {
    return qEnvironmentVariable(onWayland() ? "TAMSU_TEST_COMPOSITOR_KEYS" : "DISPLAY");
}

// sway has no pointer: there a button is pressed by a key of a virtual keyboard (wtype's, on the
// run's own compositor), as by the keyboard on its seat.
bool underSway() {
    return qgetenv("TAMSU_TEST_COMPOSITOR") == "sway";
}

bool run(const QString& tool, const QStringList& arguments, const QString& display = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    const bool done = process.waitForFinished(kWaitMs) && process.exitCode() == 0;
    EXPECT_TRUE(done) << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
    return done;
}

bool xdotool(const QStringList& arguments) {
    return run(QStringLiteral("xdotool"), arguments, pointerDisplay());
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

// Each left where Qt still holds it while the application is up.
TEST(Leaked, HeldByQtUntilTheApplicationEnds) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        leakARunningTimer();
        leakAParentlessWidget();
        leakAnObjectConnectedToTheApplication();
        leakThroughAClearedVector();
        openAWindowThatDeletesLaterAsTheLoopEnds();
        ran = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, kWaitMs));
}

// By the pointer, or under sway by the keyboard's space bar on the button that has the focus.
TEST(Leaked, InTheHandlerOfAClick) {
    if (pointerDisplay().isEmpty() && !underSway())
        GTEST_SKIP() << "neither a pointer nor a keyboard reaches the program's windows";
    QPushButton button(QStringLiteral("Leak"));
    bool clicked = false;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        leakFromAClickHandler();
        leakADialogFromAClickHandler();
        clicked = true;
    });
    button.setFocus();
    ASSERT_NO_FATAL_FAILURE(showOverTheScreen(button));
    if (underSway()) {
        // The keyboard's key goes to the window sway has given the keyboard to.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == button.windowHandle(); }, kWaitMs));
        ASSERT_TRUE(button.hasFocus());
        ASSERT_TRUE(run(QStringLiteral("wtype"), {"-k", "space"}));
    } else {
        // The pointer moves in before it presses: the window learns it is under it first.
        const QSize screen = button.screen()->size() * button.devicePixelRatio();
        ASSERT_TRUE(xdotool({"mousemove", QString::number(screen.width() / 2),
                             QString::number(screen.height() / 2)}));
        QTest::qWait(200);
        ASSERT_TRUE(xdotool({"click", "1"}));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicked; }, kWaitMs));
}

// A message between two D-Bus connections of Qt's to each other, neither of them a bus's.
TEST(Leaked, InAFilterLibdbusCalls) {
    QDBusServer server(QStringLiteral("unix:tmpdir=") + QDir::tempPath());
    ASSERT_TRUE(server.isConnected()) << server.lastError().message().toStdString();
    std::optional<QDBusConnection> served;
    QObject::connect(&server, &QDBusServer::newConnection,
                     [&](const QDBusConnection& connection) { served = connection; });
    const QString peerName = QStringLiteral("leak probe's peer");
    QDBusConnection peer = QDBusConnection::connectToPeer(server.address(), peerName);
    ASSERT_TRUE(peer.isConnected()) << peer.lastError().message().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return served.has_value(); }, kWaitMs));
    const auto addFilter =
        reinterpret_cast<AddDBusFilter>(dlsym(RTLD_DEFAULT, "dbus_connection_add_filter"));
    ASSERT_NE(addFilter, nullptr) << dlerror();
    ASSERT_TRUE(addFilter(
        static_cast<DBusConnection*>(served->internalPointer()),
        [](DBusConnection*, DBusMessage*, void*) {
            if (!g_filtered.exchange(true)) leakFromALibdbusFilter();
            return kDBusNotYetHandled;
        },
        nullptr, nullptr));
    ASSERT_TRUE(peer.send(QDBusMessage::createSignal(
        QStringLiteral("/"), QStringLiteral("org.tamsu.LeakProbe"), QStringLiteral("Leak"))));
    EXPECT_TRUE(QTest::qWaitFor([] { return g_filtered.load(); }, kWaitMs));
    QDBusConnection::disconnectFromPeer(peerName);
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
