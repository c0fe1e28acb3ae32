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
#include <cstdint>
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#include <unwind.h>
// The sanitizers' allocator interface, whose header GCC does not install.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             size_t),
                                                         void (*free_hook)(const volatile void*));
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

#ifdef TAMSU_LEAK_CHECK
// libdbus's read on Qt's D-Bus thread drops its buffer for good (in the X11 runs, which have no
// session bus). The function that allocates it has no name in Debian's stripped library, and
// fast unwinding stops there (libdbus is built without frame pointers): its one frame is all the
// stack there is, so a suppression could name only the library, and would let through any leak
// the program made in a callback libdbus calls (a message filter on a connection of Qt's D-Bus).
// Unwound whole, the stack names the function that reads into the buffer, `_dbus_read`, but
// unwinding every allocation so makes an X11 run two to three times as long (openbox at 640 x
// 480, 147 s to 378 s; at 1366 x 768, 163 s to 313 s). So only a block that libdbus's own code
// allocates has its stack unwound whole, as it is made, and one with `_dbus_read` on it is
// marked: LeakSanitizer skips it at exit, and what it holds. A block the program allocates in a
// callback libdbus calls is never marked.
struct CodeRange {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    bool holds(std::uintptr_t pc) const { return pc >= begin && pc < end; }
};
CodeRange g_libdbusCode;
CodeRange g_libdbusRead;

bool underLibdbusRead() {
    bool found = false;
    _Unwind_Backtrace(
        [](_Unwind_Context* context, void* found) {
            if (!g_libdbusRead.holds(_Unwind_GetIP(context))) return _URC_NO_REASON;
            *static_cast<bool*>(found) = true;
            return _URC_END_OF_STACK;
        },
        &found);
    return found;
}

void markLibdbusReadBuffer(const volatile void* block, size_t) {
    void* const pointer = const_cast<void*>(block);
    // The stack AddressSanitizer keeps for the block: its allocator's frame, then its caller.
    void* stack[2];
    int thread = 0;
    if (__asan_get_alloc_stack(pointer, stack, 2, &thread) < 2 ||
        !g_libdbusCode.holds(reinterpret_cast<std::uintptr_t>(stack[1])))
        return;
    if (underLibdbusRead()) __lsan_ignore_object(pointer);
}

// Where libdbus is not loaded as the program starts, nothing is marked, and its buffer is
// reported as any other leak.
void markLibdbusReadBuffers() {
    void* const libdbus = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_NOLOAD);
    void* const read = libdbus ? dlsym(libdbus, "_dbus_read") : nullptr;
    Dl_info info;
    void* entry = nullptr;
    if (!read || !dladdr1(read, &info, &entry, RTLD_DL_SYMENT) || !entry) return;
    const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
    const auto start = reinterpret_cast<std::uintptr_t>(read);
    g_libdbusRead = {start, start + symbol->st_size};
    // libdbus's code: the loaded segment that holds `_dbus_read`.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
                const CodeRange code{info->dlpi_addr + segment.p_vaddr,
                                     info->dlpi_addr + segment.p_vaddr + segment.p_memsz};
                if (!code.holds(g_libdbusRead.begin)) continue;
                g_libdbusCode = code;
                return 1;
            }
            return 0;
        },
        nullptr);
    // The hooks come in pairs; nothing is done as a block is freed.
    if (g_libdbusCode.holds(g_libdbusRead.begin))
        __sanitizer_install_malloc_and_free_hooks(markLibdbusReadBuffer,
                                                  [](const volatile void*) {});
}
#endif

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
    // Before Qt's D-Bus thread reads anything.
    markLibdbusReadBuffers();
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
