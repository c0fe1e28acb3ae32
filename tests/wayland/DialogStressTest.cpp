// Qt's own dialogs as the program brings them up, maximised by their title bar's way, restored a
// moment later and closed a moment after that, over and over: a quick hand on a dialog whose
// window is still drawing as it goes. Kept for changes to how the program treats Qt's dialogs
// under Wayland, and for a change of Qt: 6.4's Wayland platform destroys a window's frame
// callback as it hides or deletes the window, with no lock against its frame-event thread, which
// may be handling that callback at the same moment, and so now and then ends the program
// (libwayland's `wl_proxy_unref` assertion, or a crash in `QWaylandWindow::handleFrameCallback`);
// a bare Qt message box shown and closed so ends the same way. Outside `make test`: run with
// --gtest_also_run_disabled_tests under tests/wayland/run-on-wayland, TAMSU_STRESS_CYCLES rounds
// (each a file dialog and the box after it) from TAMSU_RANDOM_SEED.
#include "framework/Platform.h"
#include "framework/WindowRegistry.h"
#include "screens/Watchdog.h"
#include "support/FakePlatform.h"
#include "support/RealPlatform.h"
#include "tools/demand/frmCooling.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

constexpr int kWaitMs = 20000;

// The program runs on for `ms`, handling whatever comes meanwhile.
void runFor(int ms) {
    QElapsedTimer since;
    since.start();
    while (since.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// Maximised or restored as Qt's title-bar button does it: on the QWindow, which asks the
// compositor.
void askMaximised(QWidget* window, bool maximised) {
    QWindow* handle = window->windowHandle();
    handle->setWindowStates(maximised ? handle->windowStates() | Qt::WindowMaximized
                                      : handle->windowStates() & ~Qt::WindowMaximized);
}

int envOr(const char* name, int otherwise) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

TEST(DialogStress, DISABLED_QtsDialogsMaximisedRestoredAndClosedAtOnce) {
    Watchdog watchdog{"DialogStress"};
    const int cycles = envOr("TAMSU_STRESS_CYCLES", 300);
    const unsigned seed = static_cast<unsigned>(envOr("TAMSU_RANDOM_SEED", 1));
    std::mt19937 random(seed);
    const auto moment = [&](int most) {
        return std::uniform_int_distribution<int>(0, most)(random);
    };

    RealPlatform desktop;
    QWidget* cooling = WindowRegistry::get<frmCooling>();
    WindowRegistry::show(cooling);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cooling, kWaitMs));
    auto* open = cooling->findChild<QPushButton*>(QStringLiteral("Open"));
    ASSERT_NE(open, nullptr);

    // Each dialog as it comes up: seen on the screen, maximised, restored 0 to 100 ms later, and
    // closed with its key 0 to 100 ms after that, as its user's next key.
    int handled = 0;
    const auto hand = [&](QWidget* dialog) {
        const bool fileDialog = qobject_cast<QFileDialog*>(dialog) != nullptr;
        EXPECT_TRUE(fileDialog || qobject_cast<QMessageBox*>(dialog)) << "an unexpected dialog";
        if (!QTest::qWaitForWindowExposed(dialog, kWaitMs)) {
            ADD_FAILURE() << "a dialog did not show";
            return;
        }
        if (handled < 2) {
            std::printf("  %s shown at %dx%d, its largest %dx%d\n",
                        dialog->metaObject()->className(), dialog->width(), dialog->height(),
                        dialog->maximumWidth(), dialog->maximumHeight());
            std::fflush(stdout);
        }
        runFor(moment(30));
        askMaximised(dialog, true);
        runFor(moment(100));
        askMaximised(dialog, false);
        runFor(moment(100));
        QWidget* focus = dialog->focusWidget();
        QTest::keyClick(focus && focus->isVisible() ? focus : dialog,
                        fileDialog ? Qt::Key_Escape : Qt::Key_Return);
        ++handled;
    };

    for (int cycle = 1; cycle <= cycles; ++cycle) {
        Watchdog::at("round " + std::to_string(cycle));
        QPointer<QWidget> last;
        int dialogs = 0;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible() || dialog == last) return;
            watch.stop();
            last = dialog;
            ++dialogs;
            hand(dialog);
            if (last && last->isVisible()) {
                if (auto* left = qobject_cast<QDialog*>(last.data())) left->reject();
            }
            watch.start();
        });
        watch.start();
        QTest::mouseClick(open, Qt::LeftButton);
        watch.stop();
        EXPECT_EQ(dialogs, 2) << "round " << cycle << ": the file dialog and the box after it";
        if (cycle % 25 == 0) {
            std::printf("  %d rounds, %d dialogs\n", cycle, handled);
            std::fflush(stdout);
        }
    }
    std::printf("seed %u: %d rounds, %d dialogs maximised, restored and closed\n", seed, cycles,
                handled);
}

} // namespace
