/*
 * Keeps at most one window per name in a static map of guarded pointers: get builds one when
 * absent or deleted, show brings it forward, destroyAll deletes every one.
 */
#include "framework/WindowRegistry.h"

#include "framework/Platform.h"
#include "framework/ScreenFit.h"

#include <QHash>

namespace {
QHash<QString, QPointer<QWidget>>& registry() {
    static QHash<QString, QPointer<QWidget>> map;
    return map;
}
} // namespace

QWidget* WindowRegistry::get(const QString& name, const std::function<QWidget*()>& make) {
    // operator[] inserts an empty slot for an unknown name, so the null test covers new and
    // deleted windows alike.
    QPointer<QWidget>& slot = registry()[name];
    if (!slot) {
        QWidget* w = make();
        w->setObjectName(name);
        // Closing deletes the window and nulls its QPointer, so the next get builds it afresh.
        w->setAttribute(Qt::WA_DeleteOnClose);
        slot = w;
    }
    return slot;
}

QWidget* WindowRegistry::find(const QString& name) {
    auto it = registry().constFind(name);
    return it == registry().constEnd() ? nullptr : it->data();
}

void WindowRegistry::show(QWidget* window) {
    if (!window) return;
    // Before it is first shown, so that it comes up wholly on the screen.
    if (!window->isVisible()) fitOnScreen(window);
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowRegistry::endProgram() {
    Platform::get().endProgram();
}

void WindowRegistry::destroyAll() {
    // Copied and cleared before deleting, so the registry is already empty while the windows are
    // destroyed.
    auto windows = registry();
    registry().clear();
    for (auto& w : windows)
        if (w) delete w.data();
}
