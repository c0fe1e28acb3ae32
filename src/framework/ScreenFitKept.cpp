#include "framework/ScreenFitKept.h"

#include "framework/ScreenFitMonitors.h"
#include "framework/ScreenFitServer.h"
#include "framework/ScreenFitWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace fit {

namespace {

// How long a window the rule waits on must stand still, once its window manager lets it go or
// shows it again, before it is judged: a window manager tells a let-go's state and the place it
// puts the window back at one after the other (openbox the state first).
constexpr int kStandMs = 250;
// How often the pointer is looked at while a window waits for its user to let it go.
constexpr int kHandMs = 100;

// Where a window stood before a change; for a window still to be judged, with the monitors as
// they were then, and whether it waits for its user's hand (its fit not yet told the change is
// over either).
struct Before {
    QPointer<QWindow> handle;
    QRect frame;
    Monitors monitors;
    bool inHand = false;
};

class MonitorRule : public QObject {
  public:
    static inline MonitorRule* rule = nullptr;

    static void install() {
        if (rule || !qApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
        rule = new MonitorRule;
        rule->setParent(qApp);
        qApp->installEventFilter(rule);
        rule->monitors_ = monitorsOnServer();
        for (QTimer* t : {&rule->stand_, &rule->hand_}) {
            t->setParent(rule);
            t->setSingleShot(true);
        }
        rule->stand_.setInterval(kStandMs);
        rule->hand_.setInterval(kHandMs);
        connect(&rule->stand_, &QTimer::timeout, rule, [] {
            countWakeUp();
            rule->judgeDue();
        });
        connect(&rule->hand_, &QTimer::timeout, rule, [] {
            countWakeUp();
            rule->judgeDue();
        });
        followServerMonitors(
            rule, [] { rule->changeStarts(); }, [] { rule->stood(); });
    }

    bool judgementDue(const QWindow* handle) const {
        const auto it = std::find_if(due_.begin(), due_.end(),
                                     [&](const Before& b) { return b.handle == handle; });
        return it != due_.end() && (it->inHand || stand_.isActive());
    }

    // A window shown while a change is under way is judged at its end from where it was first
    // shown; a window left to judge is judged once it stands after its window manager lets it go
    // or shows it again.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (due_.isEmpty() && !serverMonitorsDue()) return false;
        const QEvent::Type type = event->type();
        if (type != QEvent::Expose && type != QEvent::WindowStateChange && type != QEvent::Hide &&
            type != QEvent::Move && type != QEvent::Resize)
            return false;
        auto* handle = qobject_cast<QWindow*>(watched);
        if (!handle) return false;
        due_.removeIf([](const Before& b) { return !b.handle; });
        const auto it = std::find_if(due_.begin(), due_.end(),
                                     [&](const Before& b) { return b.handle == handle; });
        if (it == due_.end()) {
            if (type == QEvent::Expose && serverMonitorsDue() && followed(handle) &&
                handle->isExposed() && !inBefore(handle))
                if (const std::optional<QRect> frame = frameHeard(handle))
                    before_.push_back({handle, *frame, {}});
            return false;
        }
        // Hidden, it is placed anew as it is shown again.
        if (type == QEvent::Hide) {
            judged(Before(*it));
            return false;
        }
        // A window in its user's hand is looked at by the pointer alone.
        if (!it->inHand && judgeable(handle) && !held(handle)) stand_.start();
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
    // window manager holds (maximised, full screen) is its window manager's to size and place
    // until it lets it go.
    static bool judgeable(const QWindow* handle) {
        return handle->isVisible() && handle->isExposed() &&
               !(handle->windowStates() & Qt::WindowMinimized);
    }
    static bool held(const QWindow* handle) {
        return handle->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    }

    // Only where the monitors themselves changed: a panel's strut changes none.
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

    // The change is over, with a monitor: every window of it is judged, and every window left to
    // judge from an earlier change that can be now. Each fit then takes in what Qt's screens told
    // meanwhile, but that of a window in its user's hand, which does so as it is let go.
    void stood() {
        const Monitors after = monitorsOnServer();
        const Monitors before = std::exchange(monitors_, after);
        const QList<Before> windows = std::exchange(before_, {});
        if (!sameMonitors(before, after))
            for (const Before& b : windows)
                if (b.handle && !isDue(b.handle)) due_.push_back({b.handle, b.frame, before});
        judgeDue();
        for (WindowFit* fit : WindowFit::all())
            if (!waitsForHand(fit->windowId())) fit->monitorsStood();
    }

    // Judges each window left to judge that can be judged now: not while a change is due (at its
    // end), not while its window manager holds or hides it (as it lets it go or shows it), not
    // while it is in its user's hand (as it is let go).
    void judgeDue() {
        stand_.stop();
        hand_.stop();
        if (serverMonitorsDue()) return;
        std::optional<std::optional<QPoint>> pointer;
        bool handWaits = false;
        const QList<Before> due = due_;
        for (const Before& b : due) {
            QWindow* handle = b.handle;
            if (!handle || !handle->isVisible()) {
                judged(b);
                continue;
            }
            if (!judgeable(handle) || held(handle)) continue;
            // A window the change put no further past is read only where it may be in its
            // user's hand, so that the fit's change lands once it is let go.
            if (!pointer) pointer = pointerHeldAt();
            if (!pointer->has_value() &&
                pastEvery(b.frame, monitors_) <= pastEvery(b.frame, b.monitors)) {
                judged(b);
                continue;
            }
            const std::optional<QRect> now = frameOnServer(handle->winId());
            const bool inHand = now && pointer->has_value() && inHandAt(*now, **pointer);
            if (inHand) {
                markInHand(handle);
                handWaits = true;
                continue;
            }
            if (now) judge(handle, b.frame, b.monitors, *now);
            judged(b);
        }
        if (handWaits) hand_.start();
    }

    void judge(QWindow* handle, const QRect& frame, const Monitors& before, const QRect& now) {
        if (!followed(handle)) return;
        const qint64 was = pastEvery(frame, before);
        // The change put it no further past every monitor than it lay; or its window manager or
        // its user has brought it back since.
        if (pastEvery(frame, monitors_) <= was || pastEvery(now, monitors_) <= was) return;
        QWidget* w = widgetOf(handle);
        const qreal ratio = handle->devicePixelRatio();
        const int inset = fractional(ratio) ? int(std::ceil(ratio)) : 0;
        // No less than its own least; a dialog is laid out in what it is given, as a plain Qt
        // dialog is, and takes it (`place`).
        QSize least;
        if (w) {
            const QSize margins = now.size() - handle->geometry().size() * ratio;
            least = (QSizeF(w->minimumSize()) * ratio).toSize() + margins.expandedTo(QSize(0, 0));
        }
        place(w, handle, broughtWhole(now, monitors_, inset, least), monitors_);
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
    bool inBefore(const QWindow* handle) const {
        return std::any_of(before_.begin(), before_.end(),
                           [&](const Before& b) { return b.handle == handle; });
    }
    bool waitsForHand(WId id) const {
        return std::any_of(due_.begin(), due_.end(), [&](const Before& b) {
            return b.inHand && b.handle && b.handle->winId() == id;
        });
    }
    // The window is judged: no longer due, and its fit, where it waited for its user's hand,
    // takes the change in now.
    void judged(const Before& b) {
        due_.removeIf([&](const Before& d) { return d.handle == b.handle || !d.handle; });
        if (b.inHand && b.handle)
            if (WindowFit* fit = WindowFit::withId(b.handle->winId())) fit->monitorsStood();
    }
    void markInHand(const QWindow* handle) {
        for (Before& b : due_)
            if (b.handle == handle) b.inHand = true;
    }

    // The monitors of the last layout that had one.
    Monitors monitors_;
    // Where each window stood as the change at hand began.
    QList<Before> before_;
    // The windows a change is still to be judged for.
    QList<Before> due_;
    QTimer stand_;
    QTimer hand_;
};

} // namespace

void followMonitors() {
    MonitorRule::install();
}

bool monitorsJudgementDue(const QWidget* window) {
    return MonitorRule::rule && window && window->windowHandle() &&
           MonitorRule::rule->judgementDue(window->windowHandle());
}

} // namespace fit
