#include "framework/WaylandSettings.h"

#include <QByteArray>
#include <QtGlobal>

void useWaylandSettings() {
    // Qt 6.4's Wayland platform takes a window whose frame callback is later than this timeout
    // (100 ms unless set) as not exposed, and a window not exposed does not tell the compositor
    // its new window geometry as it applies a configure. So a maximise that arrives while the
    // compositor is slow (busy, or a frame behind) is acknowledged and drawn at the maximised size
    // under the old geometry, and weston ends the program for a maximised window whose geometry
    // is not the size it configured. At 0 the platform starts no such timer: a late frame only
    // delays the next paint of that window, which the program's widgets never wait on.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT"))
        qputenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", QByteArray("0"));
}
