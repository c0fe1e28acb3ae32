#include "shell/LauncherTargets.h"

#include "shell/Windows.h"
#include "shell/frmAbout.h"
#include "shell/frmHorsepower.h"
#include "water/frmPSizer.h"
#include "water/frmVelocity.h"
#include "sanitary/frmsanSizer.h"
#include "sanitary/frmSump.h"
#include "sanitary/frmLift.h"

// One include and one table line per tool window.

#include <QHash>

namespace {
template <class T>
std::function<void()> shows() {
    return [] { Windows::show<T>(); };
}

const QHash<QString, std::function<void()>>& targets() {
    static const QHash<QString, std::function<void()>> table = {
        {"frmAbout", shows<frmAbout>()},
        {"frmHorsepower", shows<frmHorsepower>()},
        {"frmPSizer", shows<frmPSizer>()},
        {"frmVelocity", shows<frmVelocity>()},
        {"frmsanSizer", shows<frmsanSizer>()},
        {"frmSump", shows<frmSump>()},
        {"frmLift", shows<frmLift>()},
    };
    return table;
}
} // namespace

std::function<void()> launcherTarget(const QString& windowName) {
    return targets().value(windowName);
}
