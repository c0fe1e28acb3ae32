#include "framework/ScreenFitKept.h"

#include "framework/ScreenFitMonitors.h"
#include "framework/ScreenFitWindow.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <optional>

namespace fit {

namespace {

// What the rule keeps of a window: the frame it stood at, at rest, with the monitors as they were
// then (both in the server's pixels), the frames the rule itself has asked for it since (the last
// of them where the window is about to be), and whether it is still to be judged at its next
// rest.
struct Kept {
    std::optional<QRect> stood;
    Monitors monitors;
    QList<QRect> asked;
    bool judgeDue = false;
};

class MonitorRule : public QObject {
  public:
    static void install() {
        static MonitorRule* rule = nullptr;
        if (rule || !qApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
        rule = new MonitorRule;
        rule->setParent(qApp);
        qApp->installEventFilter(rule);
        // Judged at what the server tells of its monitors, whether or not Qt's screens follow it
        // (they lag it after a burst); a panel's strut changes no monitor.
        followServerMonitors(rule, [] { rule->changed(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Expose &&
            type != QEvent::Hide)
            return false;
        auto* handle = qobject_cast<QWindow*>(watched);
        if (!handle || !followed(handle) || judging_) return false;
        // Hidden, it is placed anew as it is shown again.
        if (type == QEvent::Hide) {
            if (const auto it = kept_.find(handle); it != kept_.end()) *it = Kept{};
            return false;
        }
        if (!kept_.contains(handle)) {
            kept_.insert(handle, Kept{});
            connect(handle, &QObject::destroyed, this, [this, handle] { kept_.remove(handle); });
        }
        if (type == QEvent::Expose && !handle->isExposed()) return false;
        reported(handle);
        return false;
    }

  private:
    // The program's own windows that a user places: not a pop-up, a tool tip or a room ask.
    static bool followed(const QWindow* handle) {
        if (!handle->isTopLevel()) return false;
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

    // Whether the rule can judge the window now: shown on the screen, not held by its window
    // manager nor minimised.
    static bool judgeable(const QWindow* handle) {
        if (!handle->isVisible() || !handle->isExposed() ||
            (handle->windowStates() &
             (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
            return false;
        const QWidget* w = widgetOf(handle);
        const WindowFit* fitted = w ? WindowFit::find(w) : nullptr;
        return !(fitted && fitted->held());
    }

    // Two frames alike but for the pixels a window manager's rounding or a frame redrawn may take.
    static bool alike(const QRect& a, const QRect& b, qreal ratio) {
        const int slack = int(std::ceil(ratio)) + 1;
        return qAbs(a.left() - b.left()) <= slack && qAbs(a.top() - b.top()) <= slack &&
               qAbs(a.right() - b.right()) <= slack && qAbs(a.bottom() - b.bottom()) <= slack;
    }

    // The window system reported the window. At rest (no change of a screen still to take in),
    // where it stands now is where its user, its window manager or the program put it, unless the
    // rule itself asked for that frame.
    void reported(QWindow* handle) {
        if (screenChangeDue() || serverMonitorsDue() || !judgeable(handle)) return;
        Kept& k = kept_[handle];
        if (k.judgeDue) {
            k.judgeDue = false;
            judging_ = true;
            judge(handle, k, monitorsOnServer());
            judging_ = false;
            return;
        }
        const std::optional<QRect> frame = frameOnServer(handle->winId());
        if (!frame) return;
        const qreal ratio = handle->devicePixelRatio();
        if (k.stood && alike(*frame, *k.stood, ratio)) return;
        for (const QRect& asked : std::as_const(k.asked))
            if (alike(*frame, asked, ratio)) return;
        k.stood = frame;
        k.monitors = monitorsOnServer();
        k.asked.clear();
    }

    void changed() {
        const Monitors after = monitorsOnServer();
        // What the asks report meanwhile is the rule's own.
        judging_ = true;
        for (auto it = kept_.begin(); it != kept_.end(); ++it)
            judge(it.key(), it.value(), after);
        judging_ = false;
    }

    void judge(QWindow* handle, Kept& k, const Monitors& after) {
        if (!k.stood || after.isEmpty()) return;
        if (!judgeable(handle)) {
            k.judgeDue = true;
            return;
        }
        const std::optional<QRect> now = frameOnServer(handle->winId());
        if (!now) return;
        QWidget* w = widgetOf(handle);
        const qreal ratio = handle->devicePixelRatio();
        const int inset = fractional(ratio) ? int(std::ceil(ratio)) : 0;
        // No less than its own least; a dialog is laid out in what it is given, as a plain Qt
        // dialog is, and takes it (`ask`).
        QSize least;
        if (w) {
            const QSize frame = now->size() - handle->geometry().size() * ratio;
            least = (QSizeF(w->minimumSize()) * ratio).toSize() + frame.expandedTo(QSize(0, 0));
        }
        const QRect target = keptFrame(*k.stood, k.monitors, after, inset, least);
        // Where the window is, or is about to be: the rule's last ask may not be answered yet
        // (the steps of a burst come faster than a window manager answers), while the window
        // stands where it stood or at an earlier ask's frame; elsewhere, its window manager moved
        // it meanwhile.
        bool onItsWay = alike(*now, *k.stood, ratio);
        for (const QRect& asked : std::as_const(k.asked))
            onItsWay = onItsWay || alike(*now, asked, ratio);
        const QRect at = !k.asked.isEmpty() && onItsWay ? k.asked.last() : *now;
        const bool where = alike(at, *k.stood, ratio);
        if (target == *k.stood) {
            // Stands: back where it stood, where the rule itself had moved it meanwhile.
            if (!k.asked.isEmpty() && !where) ask(w, handle, k, *k.stood, after, false);
            return;
        }
        if (alike(at, target, ratio)) return;
        // Put elsewhere meanwhile, by the rule or by its window manager, and no further past there
        // than it stood: where it is now stands (the rule put it whole on a monitor that remains).
        if (!where && pastEvery(at, after) <= pastEvery(*k.stood, k.monitors)) return;
        ask(w, handle, k, target, after, true);
    }

    void ask(QWidget* w, QWindow* handle, Kept& k, const QRect& frame, const Monitors& after,
             bool whole) {
        WindowFit* fitted = w ? WindowFit::find(w) : nullptr;
        if (fitted && fitted->fitted() && fitted->atOwnSize()) {
            const Monitor& m = after[monitorOf(frame, after)];
            if (QScreen* onto = screenAt(m.geometry))
                k.asked.push_back(fitted->keepAt(frame, m.available, onto, whole));
            return;
        }
        k.asked.push_back(frame);
        // Its client's size as Qt will report it: given, not to be asked about again.
        const qreal ratio = handle->devicePixelRatio();
        const QSize client = askFrameOnServer(handle->winId(), frame).size();
        handle->setProperty(kAskedAtProperty,
                            QSize(qRound(client.width() / ratio), qRound(client.height() / ratio)));
    }

    QHash<QWindow*, Kept> kept_;
    bool judging_ = false;
};

} // namespace

void followMonitors() {
    MonitorRule::install();
}

} // namespace fit
