#include "framework/ProgramEnd.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

bool anyWindowVisible() {
    // Tool tips and pop-up lists are not windows a user can come back to.
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() &&
            (type == Qt::Window || type == Qt::Dialog || type == Qt::SplashScreen))
            return true;
    }
    return false;
}

namespace {

class HideWatcher : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            auto* widget = qobject_cast<QWidget*>(watched);
            // Checked once the handler that hid it has ended: it may show another window.
            if (widget && widget->isWindow())
                QTimer::singleShot(0, qApp, [] {
                    if (!anyWindowVisible()) QCoreApplication::quit();
                });
        }
        return false;
    }
};

} // namespace

void endWhenNothingIsVisible() {
    QApplication::setQuitOnLastWindowClosed(true);
    qApp->installEventFilter(new HideWatcher(qApp));
}
