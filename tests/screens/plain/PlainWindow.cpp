// A plain Qt window in a program of its own, with nothing of TAMSU's: the judge of how often a Qt
// program waits on the X server for what its window manager and its user do to its window. Shows
// a top-level window of a few buttons (of WIDTH HEIGHT logical pixels, where given): a window of
// buttons, as the launcher is, is painted anew as its user drags it, and Qt waits on the server
// before a paint, where a bare one is not. Prints the window's X window id on a line of its own
// once it shows and, for each line it reads, how many replies it has waited for on Qt's
// connection so far (tests/screens/ReplyWaits.h) and its window's client place as its QWindow has
// it, in the server's pixels; runs until its input closes.
#include "screens/ReplyWaits.h"

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    xcb_connection_t* c = replies::qtConnection();
    if (!c) {
        std::fprintf(stderr, "not on X11\n");
        return 1;
    }
    replies::countOn(c);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain window"));
    auto* grid = new QGridLayout(&window);
    for (int i = 0; i < 6; ++i)
        grid->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i + 1)), i / 2, i % 2);
    if (argc > 2) window.resize(std::max(1, std::atoi(argv[1])), std::max(1, std::atoi(argv[2])));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 60000)) return 1;
    // The count counts: a known round trip is one wait.
    const long long before = replies::waited();
    std::free(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, xcb_window_t(window.winId())), nullptr));
    if (replies::waited() != before + 1) {
        std::fprintf(stderr, "a reply waited for was not counted\n");
        return 1;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(window.winId()));
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            app.quit();
            return;
        }
        const QPoint at =
            (QPointF(window.windowHandle()->position()) * window.windowHandle()->devicePixelRatio())
                .toPoint();
        for (ssize_t i = 0; i < got; ++i)
            if (buffer[i] == '\n') std::printf("%lld %d %d\n", replies::waited(), at.x(), at.y());
        std::fflush(stdout);
    });
    return app.exec();
}
