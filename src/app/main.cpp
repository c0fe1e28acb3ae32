// TAMSU: the program opens on its splash window and nothing else.
#include "framework/Fonts.h"
#include "framework/Platform.h"
#include "framework/ProgramEnd.h"
#include "framework/Windows.h"
#include "tools/shell/frmSplash.h"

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
