// TAMSU: the program opens on its splash window and nothing else.
#include "framework/Fonts.h"
#include "framework/Platform.h"
#include "framework/ProgramEnd.h"
#include "framework/ToolWindow.h"
#include "framework/WarmUp.h"
#include "framework/WaylandSettings.h"
#include "framework/WindowRegistry.h"
#include "wayin/frmSplash.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    useWaylandSettings();
    QApplication app(argc, argv);
    // One name for the program, its installed desktop entry and its icon: the desktop then
    // groups every window of the program under that entry's icon.
    QApplication::setApplicationName(QStringLiteral(TAMSU_DESKTOP_ID));
    QApplication::setApplicationVersion(QString::fromLatin1(TAMSU_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TAMSU_DESKTOP_ID));
    QApplication::setWindowIcon(programIcon());
    installFontSubstitutes();
    endWhenNothingIsVisible();
    QtPlatform platform;
    Platform::set(&platform);
    WindowRegistry::show<frmSplash>();
    // Once the splash is on the screen, and long before its time is up.
    QTimer::singleShot(250, &app, warmUpDrawing);
    int rc = app.exec();
    WindowRegistry::destroyAll();
    return rc;
}
