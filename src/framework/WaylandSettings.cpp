#include "framework/WaylandSettings.h"

#include <QByteArray>
#include <QtGlobal>

namespace {
const char kFrameCallbackTimeout[] = "QT_WAYLAND_FRAME_CALLBACK_TIMEOUT";
// Whether the timeout in the environment is the program's own, not its user's.
bool g_ownFrameCallbackTimeout = false;
} // namespace

void useWaylandSettings() {
    // Qt 6.4's Wayland platform takes a window whose frame callback is later than this timeout
    // (100 ms unless set) as not exposed, and a window not exposed does not tell the compositor
    // its new window geometry as it applies a configure. So a maximise that arrives while the
    // compositor is slow (busy, or a frame behind) is acknowledged and drawn at the maximised size
    // under the old geometry, and weston ends the program for a maximised window whose geometry
    // is not the size it configured. At 0 the platform starts no such timer, so a late frame
    // callback never makes a window not exposed. What the windows' painting waits on does not
    // change: the program's raster widgets never wait for a frame callback.
    if (!qEnvironmentVariableIsSet(kFrameCallbackTimeout)) {
        qputenv(kFrameCallbackTimeout, QByteArray("0"));
        g_ownFrameCallbackTimeout = true;
    }
}

QProcessEnvironment environmentForStartedPrograms() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (g_ownFrameCallbackTimeout) environment.remove(QString::fromLatin1(kFrameCallbackTimeout));
    return environment;
}
