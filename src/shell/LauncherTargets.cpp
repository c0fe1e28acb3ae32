#include "shell/LauncherTargets.h"

#include "shell/Windows.h"

// One include and one table line per tool window.

#include <QHash>

namespace {
template <class T>
std::function<void()> shows() {
    return [] { Windows::show<T>(); };
}

const QHash<QString, std::function<void()>>& targets() {
    static const QHash<QString, std::function<void()>> table = {
        // {"frmPSizer", shows<frmPSizer>()},
    };
    return table;
}
} // namespace

std::function<void()> launcherTarget(const QString& windowName) {
    return targets().value(windowName);
}
