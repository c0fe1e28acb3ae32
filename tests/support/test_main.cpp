// Window tests run real widgets under the offscreen platform (or, for the tests that need one,
// a real window system) with the fake platform.
#include "framework/DataRecord.h"
#include "framework/Fonts.h"
#include "framework/WaylandSettings.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QLocale>
#include <QSet>
#include <QTimer>
#include <QWindow>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TAMSU_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAMSU_LEAK_CHECK 1
#endif
#endif
#ifdef TAMSU_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace {
class ResetEnvironment : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        WindowRegistry::destroyAll();
        DataRecord::startNewRun();
        fakePlatform().reset();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { WindowRegistry::destroyAll(); }
};
// The comma run exists to show that nothing follows the locale's decimal sign; when its
// locale could not be had, the C library quietly stays in "C" and the run would prove nothing.
bool commaLocaleInForce(const char* name) {
    const char* decimal = std::localeconv()->decimal_point;
    if (std::strcmp(decimal, ",") == 0 && QLocale().decimalPoint() == QStringLiteral(","))
        return true;
    std::fprintf(stderr,
                 "The comma run asked for locale %s, but the C library writes \"%s\" and Qt "
                 "\"%s\" as the decimal sign (LOCPATH=%s): the locale was not made.\n",
                 name, decimal, qPrintable(QLocale().decimalPoint()),
                 std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "");
    return false;
}

// Keeps every module loaded now loaded to the end of the process, so that LeakSanitizer's check
// at exit still finds what a module keeps through its own globals: a graphics driver that EGL
// unloads as the application ends would take the globals that hold its memory with it, leaving
// a leak under no name but an unknown module's (Mesa's, under Wayland). A reference taken and
// never given back, marked so that no dlclose unloads the module (glibc's RTLD_NODELETE).
void keepEveryModuleLoaded() {
    std::vector<std::string> modules;
    // Named first and reopened after: the loader's lock is held while the walk runs.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* names) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(names)->emplace_back(info->dlpi_name);
            return 0;
        },
        &modules);
    for (const std::string& module : modules)
        dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// An object as a report names it: its class, its name and its title, where it has them.
QString named(const QObject* object, const QString& title) {
    QString name = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(object->objectName());
    if (!title.isEmpty()) name += QStringLiteral(" titled \"%1\"").arg(title);
    return name;
}

// Deletes what waits to be deleted later, naming each.
QStringList deletedLater() {
    class Names : public QObject {
      public:
        QStringList names;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::DeferredDelete) names << named(watched, {});
            return false;
        }
    } names;
    qApp->installEventFilter(&names);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qApp->removeEventFilter(&names);
    return names.names;
}

// The program's windows left once the application has ended as the program does: none of a
// program that frees what it made. A window of a window's, or an object's, goes with its owner.
QStringList windowsLeft() {
    QStringList left;
    QSet<const QWindow*> widgets;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle()) widgets.insert(widget->windowHandle());
        if (widget->parentWidget()) continue;
        left << named(widget, widget->windowTitle());
    }
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (widgets.contains(window) || window->QObject::parent()) continue;
        left << named(window, window->title());
    }
    return left;
}
} // namespace

int main(int argc, char** argv) {
    // Each line reaches the run's log as it is written: a run stopped at its time limit shows
    // how far it got.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The desktop run names its window system; every other run is offscreen.
    const QByteArray desktop = qgetenv("TAMSU_TEST_PLATFORM");
    // The offscreen screen is as large as the virtual X server's (its default is 800 x 800):
    // every window fits it as laid out, with no scroll bars.
    qputenv("QT_QPA_PLATFORM", desktop.isEmpty()
                                   ? QByteArray("offscreen:configfile=" TAMSU_OFFSCREEN_SCREEN)
                                   : desktop);
    // The program's own settings of the Wayland platform, which the Wayland tests hold it to.
    useWaylandSettings();
#ifdef TAMSU_LEAK_CHECK
    // What the window system's platform makes as it connects is none of the program's: Qt's
    // Wayland platform leaves the objects it binds then (libwayland-client's proxies of the
    // display's globals, six to fourteen by compositor) to the end of the process, where its
    // display's going frees the only list of them. Nothing of the program's runs in here today,
    // so no leak of its own can be among them; a routine of the program's run as the application
    // starts (a startup function Qt calls from its constructor) would leak unreported.
    __lsan_disable();
#endif
    QApplication app(argc, argv);
#ifdef TAMSU_LEAK_CHECK
    __lsan_enable();
#endif
    // The faces the program installs before its first window, so that layouts are measured
    // as users see them.
    installFontSubstitutes();
    QApplication::setQuitOnLastWindowClosed(false);
    if (const char* comma = std::getenv("TAMSU_COMMA_LOCALE"); comma && *comma) {
        if (!commaLocaleInForce(comma)) return 1;
    }
    Platform::set(&fakePlatform());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetEnvironment);
    int failed = RUN_ALL_TESTS();
    // The application ends as the program does (src/app/main.cpp): its event loop ends, with what
    // waits for that (aboutToQuit) and what was deleted later meanwhile, and then every window
    // goes.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    QApplication::exec();
    WindowRegistry::destroyAll();
    // What is deleted later from here on, the program never deletes: Qt holds it in the queue of
    // posted events to the end of the process, where LeakSanitizer counts it as reachable.
    const QStringList late = deletedLater();
    if (!late.isEmpty()) {
        std::fprintf(stderr,
                     "Never deleted: objects deleted later once the event loop had ended:\n");
        for (const QString& object : late)
            std::fprintf(stderr, "  %s\n", qPrintable(object));
        failed = 1;
    }
    // The commonest leak of a Qt program, named where LeakSanitizer's report at exit gives only
    // the stack that made it, if it reports it at all (a dialog shown and closed stays reachable
    // to it through what Qt keeps to the end).
    if (const QStringList left = windowsLeft(); !left.isEmpty()) {
        std::fprintf(stderr, "Never deleted: windows of the program's left after the tests:\n");
        for (const QString& window : left)
            std::fprintf(stderr, "  %s\n", qPrintable(window));
        failed = 1;
    }
    keepEveryModuleLoaded();
    return failed;
}
