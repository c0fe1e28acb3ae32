// TAMSU: the program opens on its splash window and nothing else.
#include "shell/Fonts.h"
#include "shell/Platform.h"
#include "shell/ProgramEnd.h"
#include "shell/Windows.h"
#include "shell/frmSplash.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installFontSubstitutes();
    endWhenNothingIsVisible();
    QtPlatform platform;
    Platform::set(&platform);
    Windows::show<frmSplash>();
    int rc = app.exec();
    Windows::destroyAll();
    return rc;
}
