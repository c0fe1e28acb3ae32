// TAMSU: the program opens on its splash window and nothing else.
#include "shell/Fonts.h"
#include "shell/Platform.h"
#include "shell/Windows.h"
#include "shell/frmSplash.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installFontSubstitutes();
    // The program ends when no window is left on the screen.
    QApplication::setQuitOnLastWindowClosed(true);
    QtPlatform platform;
    Platform::set(&platform);
    Windows::show<frmSplash>();
    int rc = app.exec();
    Windows::destroyAll();
    return rc;
}
