#include "framework/BlockedClose.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

bool blockedByModalDialog(const QWidget* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!window || !modal || modal == window) return false;
    // A window the dialog opened (a list it drops, a box it asks in) is the dialog's own.
    for (const QWidget* w = window->parentWidget(); w; w = w->parentWidget())
        if (w == modal) return false;
    // Every modal dialog the program runs is application-modal (QDialog::exec): it blocks every
    // other window.
    return true;
}

namespace {

// Sees every close before the window does. Only the windows a window system closes by their
// close box (tool windows, dialogs), never a pop-up or a tool tip, which Qt closes itself.
class BlockedCloseFilter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close || !watched->isWidgetType()) return false;
        const auto* widget = static_cast<const QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if (!widget->isWindow() || (type != Qt::Window && type != Qt::Dialog)) return false;
        if (!blockedByModalDialog(widget)) return false;
        event->ignore();
        return true;
    }
};

} // namespace

void refuseClosingBlockedWindows() {
    static QPointer<QObject> filter;
    QCoreApplication* app = QCoreApplication::instance();
    if (filter || !app) return;
    filter = new BlockedCloseFilter(app);
    app->installEventFilter(filter);
}
