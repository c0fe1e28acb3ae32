#include "framework/ScreenFit.h"

#include "framework/ScreenFitFrames.h"
#include "framework/ScreenFitKept.h"
#include "framework/ScreenFitPlan.h"
#include "framework/ScreenFitWindow.h"

#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

// Every top-level window of the program, fitted or not (dialogs, message boxes), has limits
// the window manager can read: a usable least size and, under X11, no more than the largest
// desktop the X server can have (under a compositor none: it bounds what it gives by its outputs).
// Qt's own "no minimum" and "no maximum" reach an X window manager at a scale other than 1 as a
// negative base and a maximum beyond what X can hold, which some take as a size to give; and a
// window the window system makes larger than the desktop of now all the same is not drawn at
// that size, which would ask for an image of gigabytes, but sized back.
class BoundWindows : public QObject {
  public:
    static void install() {
        static BoundWindows* bounds = nullptr;
        if (bounds || !qApp) return;
        bounds = new BoundWindows;
        bounds->setParent(qApp);
        qApp->installEventFilter(bounds);
        // Every window not fitted follows a screen that changes its size or comes or goes (a
        // docked laptop's larger monitor): bounded again. Where it goes is the monitors' rule's
        // (`fit::followMonitors`), as every window's.
        fit::followScreens(bounds, [](QScreen*, QScreen*) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                const fit::WindowFit* fitted = fit::WindowFit::find(w);
                if (!w->isVisible() || (fitted && fitted->fitted())) continue;
                bound(w);
            }
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // The widget's show, and then its window's: a widget may size itself as it shows (a
            // message box takes its fixed size then), and its window is shown to the window
            // system just after, with the limits and base size it has by then.
            auto* w = qobject_cast<QWidget*>(watched);
            if (auto* handle = qobject_cast<QWindow*>(watched); handle && handle->isTopLevel())
                w = widgetOf(handle);
            const fit::WindowFit* fitted = w ? fit::WindowFit::find(w) : nullptr;
            if (w && w->isWindow() && !(fitted && fitted->fitted())) bound(w);
        } else if (event->type() == QEvent::Resize) {
            auto* handle = qobject_cast<QWindow*>(watched);
            if (handle && handle->isTopLevel()) return outOfBounds(handle, event);
            if (fit::compositorSizes()) heldToTheRule(watched);
        } else if (event->type() == QEvent::UpdateRequest && fit::compositorSizes()) {
            heldToTheRule(watched);
        } else if (event->type() == QEvent::LayoutRequest && fit::compositorSizes()) {
            return laidOutAgain(watched, event);
        }
        return false;
    }

  private:
    static QWidget* widgetOf(const QWindow* handle) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == handle) return w;
        return nullptr;
    }

    // A message box fixes its own size again on every layout request of its own, below the
    // compositor's size, which a maximised window must keep. At its own size it does so, and its
    // largest is opened again before the compositor hears of it; at a size given from outside
    // (maximised, or by its user) it is laid out in that size and keeps it.
    bool laidOutAgain(QObject* watched, QEvent* event) {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || !box->isWindow() || !box->isVisible()) return false;
        // The layout takes the request first, as it would without this filter.
        if (box->layout()) box->layout()->activate();
        if (box->size() != box->minimumSize()) return true;
        static_cast<QObject*>(box)->event(event);
        bound(box);
        return true;
    }

    // Qt fixes a window's size anew in ways that post no event of their own (a message box as
    // what it says changes: its text, informative text or icon), which narrows its largest below
    // the compositor's size; the next maximise would then be held to that size, and weston ends
    // the program for it. Such a window is bounded again as its size changes, and before it is
    // next drawn (such a change draws it again), so before any maximise is answered.
    static void heldToTheRule(QObject* watched) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isWindow() || !w->isVisible()) return;
        if (const fit::WindowFit* fitted = fit::WindowFit::find(w); fitted && fitted->fitted())
            return;
        bound(w);
    }

    static void bound(QWidget* w) {
        // Bounded by the desktop of now from the window's own largest: the one it had before it
        // was last bounded, unless it (or Qt) set another since. A desktop that grows gives a
        // window bounded on a smaller one its room back.
        QSize own = w->maximumSize();
        if (const QVariant was = w->property(kBoundMost); was.isValid() && was.toSize() == own)
            own = w->property(kOwnMost).toSize();
        else
            w->setProperty(kOwnMost, own);
        fit::Limits limits = fit::boundedLimits({w->minimumSize(), own}, w->size(),
                                                fit::largestDesktopOf(w), fit::barOf(w));
        if (fit::compositorSizes()) limits = fit::compositorLimits(limits);
        w->setProperty(kBoundMost, limits.most);
        if (w->baseSize() != limits.least) w->setBaseSize(limits.least);
        // The widget hands its base size on to its window only now and then.
        if (QWindow* handle = w->windowHandle()) handle->setBaseSize(limits.least);
        if (w->maximumSize() != limits.most) w->setMaximumSize(limits.most);
        if (w->minimumSize() != limits.least) w->setMinimumSize(limits.least);
    }

    // Under X11 a size past the desktop of now and a scroll bar reaches neither the widget nor its
    // painting: the window asks for the size it had, within that. A window the fit does not size
    // (a dialog) given less than its least or the least its layout needs is laid out in that size
    // all the same, as a plain Qt dialog is, so it is never larger than its window; and it asks
    // once for the size it had (no less than that least). A window manager that gives any size it
    // is asked (fluxbox, or none at all) gives the controls their room back; one that holds the
    // window to a tile (i3) refuses, and the dialog keeps the tile, asking nothing more about
    // that size.
    bool outOfBounds(QWindow* handle, QEvent* event) {
        QWidget* window = widgetOf(handle);
        if (!window) return false;
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        fit::WindowFit* fitted = fit::WindowFit::find(window);
        if (fitted && !fitted->fitted()) fitted = nullptr;
        // A larger size up to the desktop's is taken, past the window's limits: fluxbox maximises
        // a window of fixed size (a size asked back would end that); a fitted one scrolls.
        // A smaller size than the widget has is taken whatever it is: the widget would otherwise
        // stay larger still over a smaller window (xfwm4 gives a held window of fixed size a
        // screen that shrank along one way only).
        if (fit::compositorSizes()) return false;
        const QSize most = fit::largestClient(fit::desktopOf(window), fit::barOf(window));
        if (size.boundedTo(most) != size && size.boundedTo(window->size()) != size) {
            if (fitted)
                fitted->geometryReported();
            else
                askFor(window, window->size().boundedTo(most));
            return true;
        }
        if (fitted) return false;
        const QSize least =
            window->minimumSize().expandedTo(window->minimumSizeHint()).boundedTo(most);
        const QVariant askedAt = handle->property(kAskedAt);
        if (size.expandedTo(least) == size) {
            if (askedAt.isValid()) handle->setProperty(kAskedAt, QVariant());
            return false;
        }
        // Asked once about this size: a window manager that holds the window to it answers with
        // it again (i3 tells the tile unchanged), and the dialog takes it.
        if (askedAt.toSize() != size) {
            handle->setProperty(kAskedAt, size);
            askFor(window, window->size().expandedTo(least).boundedTo(most));
        }
        return false;
    }

    // The size given from outside that a window asked about, on its QWindow.
    static constexpr const char* kAskedAt = fit::kAskedAtProperty;
    // On the widget: its own largest, and the largest it was last bounded to.
    static constexpr const char* kOwnMost = "tamsuOwnMost";
    static constexpr const char* kBoundMost = "tamsuBoundMost";

    // Asked of the window system alone, once the size given is through: the widget takes only
    // the size the window system reports.
    static void askFor(QWidget* window, QSize size) {
        QPointer<QWindow> handle(window->windowHandle());
        fit::later(window, 0, [handle, size] {
            if (handle && handle->isVisible()) handle->resize(size);
        });
    }
};

} // namespace

void centerOnScreen(QWidget* window, bool clientArea) {
    fit::WindowFit::of(window).centre(clientArea ? fit::Centred::Client : fit::Centred::Frame);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QPoint topLeft = screen->availableGeometry().center() - window->rect().center();
    if (clientArea)
        window->setGeometry(QRect(topLeft, window->size())); // move() would place the frame
    else
        window->move(topLeft);
}

void fitOnScreen(QWidget* window) {
    if (!window || !window->isWindow()) return;
    BoundWindows::install();
    fit::followMonitors();
    fit::WindowFit::of(window).fitToScreen();
}

void resizeForm(QWidget* window, QSize form) {
    if (!window) return;
    fit::WindowFit::of(window).setForm(form);
}

QSize formSize(const QWidget* window) {
    if (const fit::WindowFit* fit = fit::WindowFit::find(window)) return fit->form();
    // Not sized by the fit yet: the form is the window as laid out.
    return window->size();
}

long long fitWakeUps() {
    return fit::WindowFit::wakeUps();
}

bool fitSettled(const QWidget* window) {
    // A change of monitors still to be judged may yet move or size any window.
    if (fit::serverMonitorsDue() || fit::monitorsJudgementDue(window)) return false;
    const fit::WindowFit* fit = fit::WindowFit::find(window);
    return !fit || fit->settled();
}

QScrollArea* formScrollArea(const QWidget* window) {
    const fit::WindowFit* fit = fit::WindowFit::find(window);
    return fit ? fit->formArea() : nullptr;
}

void scrollForm(QWidget* window, QSize client) {
    fit::WindowFit::of(window).scrollIn(client);
}
