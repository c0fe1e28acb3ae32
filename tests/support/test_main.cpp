// Window tests run real widgets under the offscreen platform (or, for the tests that need one,
// a real window system) with the fake platform.
#include "framework/DataRecord.h"
#include "framework/Fonts.h"
#include "framework/WaylandSettings.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QLocale>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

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
    QApplication app(argc, argv);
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
    const int failed = RUN_ALL_TESTS();
    WindowRegistry::destroyAll();
#ifdef TAMSU_LEAK_CHECK
    // Leaks are looked for here, with every window gone but the application and the system
    // libraries under it still up, not at exit: what those libraries keep through their own
    // globals is still reachable here, while at exit a graphics driver that EGL has unloaded as
    // the application ended has taken the globals that held its memory with it, leaving a leak
    // no suppression can tell from the program's (Mesa's, under Wayland). What the program's own
    // code lost is as unreachable here as at exit. This check replaces the one at exit.
    __lsan_do_leak_check();
#endif
    return failed;
}
