#include "framework/IdleWindows.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <malloc.h>

namespace {

// A window of the program's own: not a drop-down list, menu or tip, which live only while
// the user holds them open.
bool isProgramWindow(const QWidget* w) {
    if (!w->isWindow()) return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

class IdleWindowWatch : public QObject {
  public:
    explicit IdleWindowWatch(int restMs) {
        rest_.setSingleShot(true);
        rest_.setInterval(restMs);
        connect(&rest_, &QTimer::timeout, this, &IdleWindowWatch::releaseIdle);
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        switch (event->type()) {
        case QEvent::WindowDeactivate:
        case QEvent::UpdateRequest:
        case QEvent::Hide:
            // A change to any window but the one the user works in (whose cursor blinks
            // on) starts the rest again.
            if (object->isWidgetType()) {
                auto* w = static_cast<QWidget*>(object);
                if (!isProgramWindow(w)) break;
                const bool repaint = event->type() == QEvent::UpdateRequest;
                // A repaint with the picture given back draws the window whole.
                if (repaint) released_.remove(w->windowHandle());
                if (!(repaint && w->isActiveWindow())) rest_.start();
            }
            break;
        case QEvent::Show:
            // A window shown again is drawn whole anyway.
            if (object->isWidgetType())
                released_.remove(static_cast<QWidget*>(object)->windowHandle());
            break;
        case QEvent::Expose:
            // A window uncovered while its picture is given back is drawn whole: the
            // platform asks for the picture, which is no longer there to show.
            if (QWidget* w = released_.value(object)) {
                released_.remove(object);
                w->update();
            }
            break;
        default:
            break;
        }
        return false;
    }

  private:
    void releaseIdle() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (isProgramWindow(w) && !(w->isActiveWindow() && w->isVisible())) release(w);
        // A picture freed into the middle of the heap would still count against the
        // program: what the heap holds free goes back to the system.
        malloc_trim(0);
    }

    void release(QWidget* w) {
        QBackingStore* store = w->backingStore();
        QWindow* window = w->windowHandle();
        if (!store || !window || store->size().isEmpty()) return;
        if (!watched_.contains(window)) {
            watched_.insert(window);
            window->installEventFilter(this);
            connect(window, &QObject::destroyed, this, [this](QObject* gone) {
                watched_.remove(gone);
                released_.remove(gone);
            });
        }
        // The next repaint finds the picture smaller than the window and draws it whole.
        store->resize(QSize(0, 0));
        released_.insert(window, w);
    }

    QTimer rest_;
    QSet<QObject*> watched_;
    QHash<QObject*, QPointer<QWidget>> released_;
};

} // namespace

QObject* releaseIdleWindowPictures(int restMs) {
    // Where the window system itself keeps what a window shows and asks for it again when it
    // has lost it (X11), or where nothing is shown (offscreen). Elsewhere windows keep their
    // pictures.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("offscreen")) return nullptr;
    auto* watch = new IdleWindowWatch(restMs);
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
    return watch;
}
