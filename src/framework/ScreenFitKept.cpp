#include "framework/ScreenFitKept.h"

#include "framework/ScreenFitMonitors.h"
#include "framework/ScreenFitWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace fit {

namespace {

// Where a window stood before a change; for a window still to be judged, with the monitors as
// they were then.
struct Before {
    QPointer<QWindow> handle;
    QRect frame;
    Monitors monitors;
};

class MonitorRule : public QObject {
  public:
    static void install() {
        static MonitorRule* rule = nullptr;
        if (rule || !qApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
        rule = new MonitorRule;
        rule->setParent(qApp);
        qApp->installEventFilter(rule);
        rule->monitors_ = monitorsOnServer();
        followServerMonitors(
            rule, [] { rule->changeStarts(); }, [] { rule->stood(); });
    }

    // Only a window left to judge at the change looks at its events: at its next showing.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (due_.isEmpty()) return false;
        const QEvent::Type type = event->type();
        if (type != QEvent::Expose && type != QEvent::WindowStateChange && type != QEvent::Hide)
            return false;
        auto* handle = qobject_cast<QWindow*>(watched);
        due_.removeIf([](const Before& b) { return !b.handle; });
        const auto it = std::find_if(due_.begin(), due_.end(),
                                     [&](const Before& b) { return b.handle == handle; });
        if (!handle || it == due_.end()) return false;
        // Hidden, it is placed anew as it is shown again.
        if (type == QEvent::Hide) {
            due_.erase(it);
            return false;
        }
        if (serverMonitorsDue() || !judgeable(handle)) return false;
        const Before b = *it;
        due_.erase(it);
        judge(handle, b.frame, b.monitors, monitors_);
        return false;
    }

  private:
    // The program's own windows that a user places: not a pop-up, a tool tip or a room ask.
    static bool followed(const QWindow* handle) {
        if (!handle->isTopLevel() || !handle->isVisible()) return false;
        const Qt::WindowType type = handle->type();
        return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
    }

    static QWidget* widgetOf(const QWindow* handle) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == handle) return w;
        return nullptr;
    }

    // Qt's screen that shows most of `frame` (the server's pixels), or the nearest.
    static QScreen* screenAt(const QRect& frame) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        Monitors shown;
        for (const QScreen* s : screens)
            shown.push_back({onServer(s, s->geometry()), {}});
        const int i = monitorOf(frame, shown);
        return i < 0 ? nullptr : screens[i];
    }

    // Whether the window is on the screen to be judged: shown, and not minimised. A window its
    // window manager holds (maximised, full screen) is its window manager's to size and place.
    static bool judgeable(const QWindow* handle) {
        return handle->isVisible() && handle->isExposed() &&
               !(handle->windowStates() & Qt::WindowMinimized);
    }
    static bool held(const QWindow* handle) {
        return handle->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    }

    // Only where the monitors themselves changed: a notify of an output's property, or a
    // panel's strut, changes none.
    static bool sameMonitors(const Monitors& a, const Monitors& b) {
        if (a.size() != b.size()) return false;
        return std::all_of(a.begin(), a.end(), [&](const Monitor& m) {
            return std::any_of(b.begin(), b.end(),
                               [&](const Monitor& n) { return n.geometry == m.geometry; });
        });
    }

    // The change's first notify: where each window stands now is where it stood before it, as
    // the server last told it. A window still to be judged keeps the place it had before the
    // change that left it so.
    void changeStarts() {
        before_.clear();
        for (QWindow* handle : QGuiApplication::topLevelWindows())
            if (followed(handle) && !isDue(handle))
                if (const std::optional<QRect> frame = frameHeard(handle))
                    before_.push_back({handle, *frame, {}});
    }

    // The monitors stand still.
    void stood() {
        const Monitors after = monitorsOnServer();
        const Monitors before = std::exchange(monitors_, after);
        const QList<Before> windows = std::exchange(before_, {});
        if (after.isEmpty() || sameMonitors(before, after)) return;
        for (const Before& b : windows)
            if (b.handle) judge(b.handle, b.frame, before, after);
    }

    void judge(QWindow* handle, const QRect& frame, const Monitors& before,
               const Monitors& after) {
        if (!followed(handle) || held(handle)) return;
        const qint64 was = pastEvery(frame, before);
        if (pastEvery(frame, after) <= was) return;
        if (!judgeable(handle)) {
            if (!isDue(handle)) due_.push_back({handle, frame, before});
            return;
        }
        // Its window manager may have brought it back itself meanwhile.
        const std::optional<QRect> now = frameOnServer(handle->winId());
        if (!now || pastEvery(*now, after) <= was) return;
        QWidget* w = widgetOf(handle);
        const qreal ratio = handle->devicePixelRatio();
        const int inset = fractional(ratio) ? int(std::ceil(ratio)) : 0;
        // No less than its own least; a dialog is laid out in what it is given, as a plain Qt
        // dialog is, and takes it (`place`).
        QSize least;
        if (w) {
            const QSize margins = now->size() - handle->geometry().size() * ratio;
            least = (QSizeF(w->minimumSize()) * ratio).toSize() + margins.expandedTo(QSize(0, 0));
        }
        place(w, handle, keptFrame(frame, before, after, inset, least), after);
    }

    static void place(QWidget* w, QWindow* handle, const QRect& frame, const Monitors& after) {
        WindowFit* fitted = w ? WindowFit::find(w) : nullptr;
        if (fitted && fitted->fitted() && fitted->atOwnSize()) {
            const Monitor& m = after[monitorOf(frame, after)];
            if (QScreen* onto = screenAt(m.geometry)) fitted->keepAt(frame, m.available, onto);
            return;
        }
        // Its client's size as Qt will report it: given, not to be asked about again.
        const qreal ratio = handle->devicePixelRatio();
        const QSize client = askFrameOnServer(handle->winId(), frame).size();
        handle->setProperty(kAskedAtProperty,
                            QSize(qRound(client.width() / ratio), qRound(client.height() / ratio)));
    }

    bool isDue(const QWindow* handle) const {
        return std::any_of(due_.begin(), due_.end(),
                           [&](const Before& b) { return b.handle == handle; });
    }

    // The monitors as the last change left them.
    Monitors monitors_;
    // Where each window stood as the change at hand began.
    QList<Before> before_;
    // The windows a change put past every monitor that could not be judged then.
    QList<Before> due_;
};

} // namespace

void followMonitors() {
    MonitorRule::install();
}

} // namespace fit
