#include "framework/ScreenFitWindow.h"

#include "framework/ScreenFit.h"
#include "framework/ScreenFitFormArea.h"
#include "framework/ScreenFitFrames.h"
#include "framework/ScreenFitKept.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace fit {

namespace {

// How long a window's size must have stayed for it to be at rest (under X11 its form's size is
// then asked back), and how often for one size from outside: a window manager that holds a
// window at a size (a tile) is asked a few times, while a user's drags each get the form back
// once they stop.
constexpr int kRestMs = 250;
constexpr int kMostAsks = 3;
// How often a window in its user's hand looks whether it has been let go.
constexpr int kHandMs = 100;

constexpr Qt::WindowStates kWhole = Qt::WindowMaximized | Qt::WindowFullScreen;

long long wakes = 0;
// Changes of a screen told and not yet taken in, by every follower of the screens.
int screenChangesDue = 0;

QHash<const QWidget*, WindowFit*>& fits() {
    static QHash<const QWidget*, WindowFit*> all;
    return all;
}

// The window's buttons (maximise among them) changed in place: QWidget::setWindowFlags would
// hide a window already on the screen in order to make it anew.
void setFlags(QWidget* window, Qt::WindowFlags flags) {
    if (window->windowFlags() == flags) return;
    QWindow* handle = window->windowHandle();
    if (handle && window->isVisible()) {
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

QScreen* screenOf(const QWidget* window) {
    if (QScreen* s = window->screen()) return s;
    return QGuiApplication::primaryScreen();
}

// Limits that hold `limits` and `size` too.
Limits holding(const Limits& limits, QSize size) {
    return {limits.least.boundedTo(size), limits.most.expandedTo(size)};
}

// The least size is the base of the sizes the window manager may give: Qt's own base is none
// (-1), which at a scale other than 1 reaches the window manager as a negative size, in steps
// of a scaled pixel, and a fixed window's size could then fall between two steps. Never a least
// above the largest between the two. `W` is the widget or its QWindow.
template <class W> void applyLimits(W* w, const Limits& limits) {
    w->setBaseSize(limits.least);
    w->setMaximumSize(limits.most.expandedTo(w->minimumSize()));
    w->setMinimumSize(limits.least);
    w->setMaximumSize(limits.most);
}

// `held`'s breadth or height along each of `ways`, `free`'s along the others.
QSize along(Qt::Orientations ways, QSize held, QSize free) {
    return {ways & Qt::Horizontal ? held.width() : free.width(),
            ways & Qt::Vertical ? held.height() : free.height()};
}

// The frame of a window the compositor configured maximised, per screen: the area a window may
// take under a compositor, which does not tell it otherwise (Qt reports the whole output there,
// panels included).
QHash<const QScreen*, QSize>& compositorRooms() {
    static QHash<const QScreen*, QSize> rooms;
    return rooms;
}

// Under X11, `available` of Qt's `screen` within the X server's monitor that is that screen, as
// the last change of the monitors left them: Qt keeps a monitor laid anew under its old name
// within one batch of events at its former geometry until its next change, and a window fitted
// to that lay past the monitor it was on. Qt's own where the two agree (within a rounded pixel),
// where the server tells no monitor of it, or while a change is due (the monitors it leaves are
// not known yet). Each screen counts the program's pixels from its own top left: the area stays
// that of the window's own screen.
QRect onItsMonitor(const QScreen* screen, const QRect& available) {
    if (serverMonitorsDue()) return available;
    const QRect shown = onServer(screen, screen->geometry());
    const Monitor* its = nullptr;
    qint64 most = 0;
    const Monitors monitors = monitorsStood();
    for (const Monitor& m : monitors) {
        const QRect shared = m.geometry & shown;
        if (!shared.isEmpty() && qint64(shared.width()) * shared.height() > most) {
            most = qint64(shared.width()) * shared.height();
            its = &m;
        }
    }
    constexpr int kRounding = 2;
    const auto near = [](int a, int b) { return qAbs(a - b) <= kRounding; };
    if (!its ||
        (near(its->geometry.left(), shown.left()) && near(its->geometry.top(), shown.top()) &&
         near(its->geometry.right(), shown.right()) &&
         near(its->geometry.bottom(), shown.bottom())))
        return available;
    const QRect within = available & fromServer(screen, its->available);
    return within.isEmpty() ? available : within;
}

void fitEveryWindowAgain() {
    const QList<WindowFit*> all = fits().values();
    for (WindowFit* fit : all)
        fit->areaChanged();
}

// The one writer of a screen's compositor room.
void setCompositorRoom(const QScreen* screen, QSize room) {
    if (!screen || room.isEmpty() || compositorRooms().value(screen) == room) return;
    compositorRooms().insert(screen, room);
    fitEveryWindowAgain();
}

// The frame around a window under a compositor, as Qt reports it: its own title bar where Qt
// draws one (weston), none where the compositor draws the frame itself (kwin), the same around
// every window. Taken only once the compositor has configured the window: until then Qt may not
// have decided which.
bool noteConfiguredFrame(const QWindow* window) {
    const QMargins m = window->frameMargins();
    return noteFrameOfEveryKind({m.left(), m.top(), m.right(), m.bottom()});
}

// The screens whose compositor room has been asked for since they last changed.
QSet<const QScreen*>& roomsAsked() {
    static QSet<const QScreen*> asked;
    return asked;
}

// The window that asks a screen's room, until it is answered or that screen changes: one per
// screen at most. Each holds the compositor's surface and toplevel for as long as it lives, and a
// tiling compositor never answers it.
QHash<const QScreen*, QPointer<QWindow>>& roomAsks() {
    static QHash<const QScreen*, QPointer<QWindow>> asks;
    return asks;
}

// Asks the compositor, once per screen as it stands, for the size of a maximised window, with a
// window maximised but given nothing to draw (the compositor answers its first commit with its
// size). The answer is taken when it comes, and only as a maximised configure (a tiling
// compositor's first size is a tile); a compositor that never answers leaves the area as Qt has
// it, and its ask goes at the next change of the screen.
void probeCompositorRoom(QScreen* screen) {
    if (!screen || roomsAsked().contains(screen)) return;
    roomsAsked().insert(screen);
    auto* probe = new QWindow(screen);
    probe->setObjectName(QLatin1String(kRoomAskName));
    probe->resize(kSmallestClient);
    roomAsks().insert(screen, probe);
    // Qt takes each configure's states before its size, so a size comes with the states it was
    // configured with.
    auto answered = [probe, screen] {
        if (!(probe->windowStates() & Qt::WindowMaximized) || probe->size() == kSmallestClient)
            return;
        if (roomAsks().value(screen) == probe) roomAsks().remove(screen);
        // Inside one of its own signals: gone once they are through.
        probe->deleteLater();
        noteConfiguredFrame(probe);
        setCompositorRoom(probe->screen(), probe->frameGeometry().size());
    };
    QObject::connect(probe, &QWindow::widthChanged, probe, answered);
    QObject::connect(probe, &QWindow::heightChanged, probe, answered);
    QObject::connect(probe, &QWindow::windowStateChanged, probe, answered);
    // Gone before the program ends, whether or not the compositor answered.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, probe,
                     [probe] { probe->deleteLater(); });
    probe->showMaximized();
}

// Forgets what the compositor told of a screen as it was, and ends an ask still unanswered: its
// answer would tell of the screen as it was.
void forgetRoom(const QScreen* screen) {
    compositorRooms().remove(screen);
    roomsAsked().remove(screen);
    if (const QPointer<QWindow> ask = roomAsks().take(screen)) delete ask.data();
}

// The area a window is fitted in is the one of now: every window's limits follow a screen's
// change at once. A room the compositor told for a screen as it was is asked for again.
void screensChanged(QScreen* changed, QScreen* gone) {
    forgetRoom(changed ? changed : gone);
    const QList<WindowFit*> all = fits().values();
    for (WindowFit* fit : all)
        fit->screenChanged();
    if (changed && compositorSizes() && !all.isEmpty()) probeCompositorRoom(changed);
}

} // namespace

bool compositorSizes() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRect onServer(const QScreen* screen, const QRect& logical) {
    const qreal ratio = screen->devicePixelRatio();
    const QPointF origin = screen->geometry().topLeft();
    return QRectF(origin + (QPointF(logical.topLeft()) - origin) * ratio,
                  QSizeF(logical.size()) * ratio)
        .toAlignedRect();
}

QRect fromServer(const QScreen* screen, const QRect& onServer) {
    const qreal ratio = screen->devicePixelRatio();
    const QPointF origin = screen->geometry().topLeft();
    return QRectF(origin + (QPointF(onServer.topLeft()) - origin) / ratio,
                  QSizeF(onServer.size()) / ratio)
        .toRect();
}

void countWakeUp() {
    ++wakes;
}

bool screenChangeDue() {
    return screenChangesDue > 0;
}

// A screen tells one change in up to three signals (its geometry, its available geometry, the
// desktop's), each as it takes in its part: the change is taken in once, after the events at
// hand, with every part of it known. A screen that goes meanwhile is told gone alone.
void followScreens(QObject* context, const std::function<void(QScreen*, QScreen*)>& changed) {
    if (!qGuiApp) return;
    auto due = std::make_shared<QSet<const QScreen*>>();
    const auto follow = [context, changed, due](QScreen* screen) {
        const auto post = [context, changed, due, screen] {
            if (due->contains(screen)) return;
            due->insert(screen);
            ++screenChangesDue;
            // Counted as due until it is taken in, or until its follower goes without it.
            std::shared_ptr<void> taken(nullptr, [due, screen](void*) {
                due->remove(screen);
                --screenChangesDue;
            });
            later(context, 0,
                  [changed, taken = std::move(taken), still = QPointer<QScreen>(screen)]() mutable {
                      taken.reset();
                      if (still) changed(still, nullptr);
                  });
        };
        QObject::connect(screen, &QScreen::geometryChanged, context, post);
        QObject::connect(screen, &QScreen::availableGeometryChanged, context, post);
        QObject::connect(screen, &QScreen::virtualGeometryChanged, context, post);
    };
    for (QScreen* screen : QGuiApplication::screens())
        follow(screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, context,
                     [follow, changed](QScreen* screen) {
                         follow(screen);
                         changed(nullptr, nullptr);
                     });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, context,
                     [changed](QScreen* screen) { changed(nullptr, screen); });
}

WindowFit& WindowFit::of(QWidget* window) {
    if (WindowFit* fit = find(window)) return *fit;
    return *new WindowFit(window);
}

WindowFit* WindowFit::find(const QWidget* window) {
    return fits().value(window, nullptr);
}

WindowFit* WindowFit::withId(WId id) {
    for (WindowFit* fit : fits().values())
        if (fit->windowId() == id) return fit;
    return nullptr;
}

QList<WindowFit*> WindowFit::all() {
    return fits().values();
}

WindowFit::WindowFit(QWidget* window) : QObject(window), window_(window) {
    fits().insert(window, this);
    window->installEventFilter(this);
    hearServer();
    // Every window follows the monitors, whichever way its fit was first asked for.
    followMonitors();
    static bool followed = false;
    if (!std::exchange(followed, true)) followScreens(qGuiApp, screensChanged);
    // Owned as every other object of the window's is, so that what looks for the program's
    // timers finds it.
    rest_.setParent(this);
    rest_.setSingleShot(true);
    connect(&rest_, &QTimer::timeout, this, [this] {
        countWakeUp();
        rested();
    });
}

long long WindowFit::wakeUps() {
    return wakes;
}

WindowFit::~WindowFit() {
    fits().remove(window_);
}

bool WindowFit::statePending() const {
    return compositorSizes() && handle_ && ((handle_->windowStates() ^ reported_) & kWhole);
}

QRect WindowFit::geometry() const {
    return handle_ && window_->isVisible() ? handle_->geometry() : window_->geometry();
}

QRect WindowFit::area() const {
    const QScreen* screen = screenOf(window_);
    if (!screen) return {};
    QRect available = screen->availableGeometry();
    if (!compositorSizes())
        return usableArea(onItsMonitor(screen, available), window_->devicePixelRatioF());
    // The compositor tells the room exactly, in the program's own pixels, and places the frame
    // itself: a frame of that size fits, at any scale.
    if (const QSize room = compositorRooms().value(screen); room.isValid())
        available.setSize(available.size().boundedTo(room));
    return available;
}

void WindowFit::screenChanged() {
    if (!fitted_ || !limitsClient_.isValid()) return;
    // A window the window system holds (maximised either way, full screen) is sized by it for the
    // screen of now at once, by the limits it has then: a form shown as laid out that no longer
    // fits gets a scrolled window's, which let it give the smaller screen. It is fitted to its
    // form once let go.
    if (held_ && placing()) heldOverChange_ = heldAskDue_ = true;
    if (held_ && shownAs_ == Shown::AsLaidOut && laidOutFixed()) {
        if (const Plan p = plan(); !p.asLaidOut) {
            shownAs_ = Shown::Scrolled;
            limitsClient_ = p.client;
            setButtons(shownAs_);
        }
    }
    const Limits fresh = limitsFor(shownAs_, limitsClient_);
    if (limitsOnAnswer_) {
        limitsOnAnswer_ = fresh;
    } else if (fresh != limits_) {
        // A window larger than the new largest keeps its size until the fit's answer to it.
        const QSize size = geometry().size();
        setLimits(holding(fresh, size));
        if (!fresh.holds(size)) limitsOnAnswer_ = fresh;
    }
    if (std::exchange(areaDue_, true)) return;
    later(this, 0, [this] { takeAreaIn(); });
}

void WindowFit::takeAreaIn() {
    if (!areaDue_) return;
    // Under X11 the area is taken in once the monitors stand still (`monitorsStood`): each step of
    // a desktop's change of them would fit the window to a layout that goes again.
    if (placing() && serverMonitorsDue()) return;
    // Nor under its user's pointer: a window dragged onto another monitor is fitted to it as its
    // user lets it go (a window manager in the middle of a move may drop a size asked meanwhile).
    if (placing() && window_->isVisible() && inUsersHand(windowId())) {
        later(this, kHandMs, [this] { takeAreaIn(); });
        return;
    }
    areaDue_ = false;
    areaChanged();
}

void WindowFit::monitorsStood() {
    takeAreaIn();
}

void WindowFit::areaChanged() {
    // Under X11 every window decides once on the screen of now, whatever of its own changed with
    // it: a window of fixed layout whose form fits only now asks its form's size back at its rest
    // though neither its size nor its limits changed (a server whose RandR range reaches far past
    // any screen, as a desktop's does, changes no window's largest), and a held window is asked
    // inside at its rest after the change (`rested`).
    if (placing() && fitted_ && window_->isVisible()) wake();
    // Placed by the change of monitors at hand, at its form's size for where it goes (`decide`),
    // until the window system's answer to that: the area of the screen Qt still gives it may be
    // the one it left.
    if (keep_ || keptAsked_) return;
    if (!fitted_ || !window_->isVisible() || maximised() || statePending()) return;
    const QSize over = frameNow(window_).around(geometry().size()) - area().size();
    // A window at the size the fit gave it gets what the area and frame known now give it.
    const bool own = atOwnSize();
    const bool fitsAnew = own && plan().client != own_.client();
    if (!placing()) {
        if (over.width() > 0 || over.height() > 0 || fitsAnew) refit();
        return;
    }
    // Under X11 a window at its user's size is the monitors' rule's alone (`followMonitors`): its
    // place and size stand unless a change of monitors put it past them.
    if (own && (over.width() > 0 || over.height() > 0 || fitsAnew)) refitInPlace();
}

bool WindowFit::atOwnSize() const {
    const QSize size = geometry().size();
    return roundedFrom(size, own_.client()) || (placing() && given_.isValid() && size == given_);
}

// The client of plan `p` whose frame starts where `before` does, moved inside `area` the least
// way: along every way (`whole`), or only along a way the frame's size changes (`keptInPlace`).
static QRect placedFrom(const QRect& before, const Plan& p, const QRect& area, bool whole) {
    const QSize frame = p.frame.around(p.client);
    const QPoint at = whole ? movedInside(QRect(before.topLeft(), frame), area).topLeft()
                            : keptInPlace(before, frame, area);
    return QRect(at + QPoint(p.frame.left, p.frame.top), p.client);
}

void WindowFit::refitInPlace() {
    const Plan p = plan();
    assumed_ = p.frame;
    const Frame drawn = frameNow(window_);
    const Frame frame = drawn.drawn() ? drawn : plannedFrame(window_, isFixedKind(), isFixedKind());
    request(p.asLaidOut ? Shown::AsLaidOut : Shown::Scrolled,
            placedFrom(frame.around(geometry()), p, area(), false), p.client);
}

void WindowFit::keepAt(const QRect& frame, const QRect& room, QScreen* onto) {
    if (!fitted_ || !window_->isVisible() || !onto) return;
    keep_ = Keep{frame, room, onto};
    // Asked once the asks on their way are answered: the window system's answer to an earlier
    // one would otherwise undo it.
    wake();
}

QRect WindowFit::keptArea(const Keep& keep) const {
    return usableArea(fromServer(keep.onto, keep.room), window_->devicePixelRatioF());
}

QRect WindowFit::keptClient(const Keep& keep) const {
    const QRect area = keptArea(keep);
    return placedFrom(fromServer(keep.onto, keep.frame), plan(area), area, true);
}

void WindowFit::kept(const Keep& keep) {
    if (!keep.onto) return;
    const Plan p = plan(keptArea(keep));
    assumed_ = p.frame;
    keptAsked_ = true;
    request(p.asLaidOut ? Shown::AsLaidOut : Shown::Scrolled, keptClient(keep), p.client);
}

QSize desktopOf(const QWidget* window) {
    const QScreen* screen = screenOf(window);
    return screen ? screen->virtualSize() : QSize(0, 0);
}

int barOf(const QWidget* window) {
    return window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
}

QSize largestDesktopOf(const QWidget* window) {
    xcb_connection_t* c = x11Connection();
    if (!c) return desktopOf(window);
    // The X server's own bound, which no RandR change of its screen passes, asked once: the
    // root's size where the server has no RandR, whose screen then never changes.
    static const QSize onServer = [c] {
        const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        QSize largest(root->width_in_pixels, root->height_in_pixels);
        const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
        if (!randr || !randr->present) return largest;
        xcb_randr_get_screen_size_range_reply_t* range = xcb_randr_get_screen_size_range_reply(
            c, xcb_randr_get_screen_size_range(c, root->root), nullptr);
        if (range && range->max_width > 0 && range->max_height > 0)
            largest = largest.expandedTo(QSize(range->max_width, range->max_height));
        std::free(range);
        return largest;
    }();
    // In the program's pixels as Qt counts a screen's size in them (rounded): where RandR's range
    // ends at the screen there is (Xvfb), the desktop itself, and the limits a plain Qt window
    // of the desktop's size has. A scroll bar's breadth more covers the pixel a rounding down
    // takes off.
    return (QSizeF(onServer) / window->devicePixelRatioF()).toSize().expandedTo(desktopOf(window));
}

bool WindowFit::oversize(QSize size) const {
    if (compositorSizes()) return false;
    const QSize most = largestClient(desktop(), extent());
    return size.width() > most.width() || size.height() > most.height();
}

void WindowFit::remember() {
    if (laidOutLimits_.most.isValid()) return;
    laidOutLimits_ = {window_->minimumSize(), window_->maximumSize()};
    laidOutFlags_ = window_->windowFlags();
    limits_ = laidOutLimits_;
}

Plan WindowFit::plan() const {
    return plan(area());
}

Plan WindowFit::plan(const QRect& area) const {
    const bool fixedNow = isFixedKind();
    // Beside a form, a scroll bar takes a pixel more at a fractional scale.
    const int bar = barBreadth(extent(), window_->devicePixelRatioF());
    return planClient(form(), area, bar, laidOutFixed(), plannedFrame(window_, true, fixedNow),
                      plannedFrame(window_, false, fixedNow));
}

// Every limit the fit sets comes from here: under a compositor that sizes windows itself, no
// window is fixed, whatever it shows.
Limits WindowFit::limitsFor(Shown shown, QSize client) const {
    Limits limits;
    if (!laidOutFixed()) {
        const Limits own =
            boundedLimits(laidOutLimits_, client, largestDesktopOf(window_), extent());
        limits = {own.least.boundedTo(client), own.most.expandedTo(client)};
    } else if (shown == Shown::AsLaidOut) {
        limits = {client, client};
    } else {
        limits = scrolledLimits(client, largestDesktopOf(window_), extent());
    }
    return compositorSizes() ? scrollingCompositorLimits(limits, extent()) : limits;
}

// Under a compositor a window on the screen keeps the buttons it showed with: Qt's own title bar
// draws every button whatever the window's flags, and a compositor that draws the title bar
// itself offers a maximise by the window's limits, never one size there. Qt asks such a
// compositor to decide the decorations anew at any change of flags, and the compositor answers
// with a configure of the size it last had of the window (kwin, sway), which would undo the size
// the fit asks in the same turn.
void WindowFit::setButtons(Shown shown) {
    if (!laidOutFixed() || (compositorSizes() && window_->isVisible())) return;
    Qt::WindowFlags flags = laidOutFlags_;
    // Where it names its buttons; any other has a maximise button.
    if (shown == Shown::Scrolled && (flags & Qt::CustomizeWindowHint))
        flags |= Qt::WindowMaximizeButtonHint;
    setFlags(window_, flags);
}

void WindowFit::setLimits(const Limits& limits) {
    limits_ = limits;
    if (QWindow* handle = window_->windowHandle()) applyLimits(handle, limits);
    // The widget's size is the window system's, and the widget takes limits that would have it
    // ask for another size of its own once the window system has given it a size within them: a
    // compositor's smaller tile for a smaller screen may reach the window before the widget has
    // taken it, and the widget held to the new limits at its old size would ask for a size of its
    // own, over the tile's (`decide` gives it them once it holds them).
    if (!window_->isVisible() || limits.holds(window_->size())) applyLimits(window_, limits);
}

void WindowFit::layOut(QSize size) {
    // A resizable window whose form fits shows it as laid out where it holds it whole; a window of
    // fixed layout at its form's size, as Qt's rounding at the window's scale gives it (the same
    // pixels of the window system's), shows it as laid out with no scroll bar for that pixel,
    // held or not (a window manager may hold a window of fixed size full screen at its size). A
    // maximised resizable window has its form in the middle.
    const bool asLaidOut = laidOutFixed()
                               ? roundedFrom(size, form())
                               : plan().client == form() && form().boundedTo(size) == form();
    show(asLaidOut && (laidOutFixed() || !maximised()), size);
}

void WindowFit::show(bool asLaidOut, QSize size) {
    if (asLaidOut)
        showFormAsLaidOut(window_, std::exchange(formArea_, nullptr));
    else
        formArea_ = showFormScrolled(window_, formArea_, form(), size);
}

// Under X11 a request goes to the X server, and the widget takes only what the server reports.
// Qt sends a size with its own rounding of the place: a size goes alone, a place only where the
// window must move. The hints go first: those that hold both sizes, narrowed at the next report;
// or a window that stays of fixed size (a resizable one gets a grip) gets its new fixed size,
// after a move at its size where it grows.
bool WindowFit::requestOnServer(const QRect& target, const Limits& limits,
                                std::optional<QPoint> onServer) {
    xcb_connection_t* connection = x11Connection();
    // Until the window is mapped, Qt's own requests as it shows the window follow.
    if (!fitted_ || !mapped_ || !placing() || !handle_ || !connection) return false;
    const QRect now = handle_->geometry();
    // A window manager draws the frame of a window of another kind anew.
    if (limits.fixed() != isFixedKind()) frameFresh_ = false;
    limitsOnAnswer_.reset();
    const bool stepped = std::exchange(due_, Due::Nothing) == Due::Stepped;
    if (target == now && !onServer) {
        setLimits(limits);
        asked_.reset();
        layOut(now.size());
        return true;
    }
    asked_ = target;
    QPoint from = now.topLeft();
    if (limits.fixed() && isFixedKind()) {
        from = stepPlace(now, target);
        // Moved first, at its size and hints, where it grows; its new ones at the move's report.
        if (from != now.topLeft() && !stepped && !onServer) {
            due_ = Due::Step;
            handle_->setGeometry(QRect(from, now.size()));
            return true;
        }
        setLimits(limits);
    } else {
        // Never past the largest client, whatever size the window system gave the window.
        setLimits(holding(limits, now.size().boundedTo(largestClient(desktop(), extent()))));
        limitsOnAnswer_ = limits;
    }
    if (target.size() != now.size()) due_ = Due::Report;
    if (target.topLeft() != from && !onServer) {
        handle_->setGeometry(target);
        return true;
    }
    const qreal ratio = handle_->devicePixelRatio();
    std::vector<quint32> values;
    if (onServer) values = {quint32(onServer->x()), quint32(onServer->y())};
    for (const int side : {target.width(), target.height()})
        values.push_back(quint32(qMax(1, qRound(side * ratio))));
    xcb_configure_window(connection, xcb_window_t(handle_->winId()),
                         uint16_t((onServer ? XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y : 0) |
                                  XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT),
                         values.data());
    xcb_flush(connection);
    return true;
}

void WindowFit::request(Shown shown, QRect target, QSize client, std::optional<QPoint> onServer) {
    if (statePending()) {
        // The compositor is about to size the window: the form scrolls in the size it has.
        formArea_ = showFormScrolled(window_, formArea_, form(), geometry().size());
        return;
    }
    const QRect now = geometry();
    const QSize givenBefore = own_.client().isValid() ? own_.client() : fittedForm_;
    // Under a compositor the fit asks a size only of a window that stands at one the program gave
    // it: a tiling compositor answers no size a tiled window asks and shows no more of it than its
    // tile, while Qt draws the window at the size asked at once. Any other size (a tile, its
    // user's drag) is kept, on every way into the fit (a change of the form, a let-go, a restore,
    // a window floated or tiled again): the form is laid out in it, scrolled where smaller.
    const bool kept = compositorSizes() && window_->isVisible() && !givenByProgram(now.size());
    if (kept) {
        target = now;
        client = now.size();
        shown = client == form() ? Shown::AsLaidOut : Shown::Scrolled;
    }
    target = QRect(QPoint(held_ & Qt::Horizontal ? now.left() : target.left(),
                          held_ & Qt::Vertical ? now.top() : target.top()),
                   along(held_, now.size(), target.size()));
    const Limits limits = limitsFor(shown, client);
    shownAs_ = shown;
    limitsClient_ = client;
    fittedForm_ = along(held_, fittedForm_, form());
    // Under a compositor the size the window had stays the program's until the compositor's
    // configure that answers what it is sent with the ask, where something is: new limits (Qt asks
    // the decorations anew with them), or a frame at the area's whole breadth or height before or
    // after it, which the compositor keeps inside the area itself (kwin). Each is answered with a
    // configure of the size the compositor last had of the window. A plain size asked gets none
    // from kwin, and nothing waits for one.
    const bool resized =
        compositorSizes() && !kept && target.size() != now.size() && window_->isVisible();
    const auto filling = [this](QSize client) {
        const QSize frame = frameNow(window_).around(client);
        return frame.width() >= area().width() || frame.height() >= area().height();
    };
    if (kept)
        own_.forget();
    else if (resized)
        own_.asked(target.size(), givenBefore,
                   limits != limits_ || filling(target.size()) || filling(now.size()));
    else
        own_.asked(target.size(), QSize(), false);
    setButtons(shown);
    if (window_->isVisible()) attach();
    const bool up = window_->isVisible() && handle_;
    // Laid out in the size the server reports: until then the form stays as it is shown.
    if (up && requestOnServer(target, limits, onServer)) return;
    show(shown == Shown::AsLaidOut || (target.size() == form() && !laidOutFixed()), target.size());
    // Elsewhere the widget asks Qt. Under a compositor the limits come first, as a plain window's
    // do (Qt commits the geometry with each change of limits, and mutter keeps a larger one as a
    // margin). Elsewhere limits that hold both sizes, then the size and place, then its own.
    if (target == now) {
        setLimits(limits);
        return;
    }
    setLimits(up && compositorSizes() ? limits : holding(limits, now.size()));
    if (up)
        window_->setGeometry(target);
    else
        window_->resize(target.size()); // placed, where it must be, by its caller
    setLimits(limits);
}

void WindowFit::refit(bool letGo) {
    if (maximised()) {
        layOut(geometry().size());
        return;
    }
    const Plan p = plan();
    const Shown shown = p.asLaidOut ? Shown::AsLaidOut : Shown::Scrolled;
    assumed_ = p.frame;
    const QRect now = geometry();
    if (!placing() || letGo) {
        const qreal r = window_->devicePixelRatioF();
        const std::optional<QPoint> onServer =
            letGo ? placeInsideWorkArea(windowId(), along(held_, now.size(), p.client) * r)
                  : std::nullopt;
        const QPoint at = onServer ? (QPointF(*onServer) / r).toPoint() : now.topLeft();
        request(shown, QRect(at, p.client), p.client, onServer);
        return;
    }
    const Frame drawn = frameNow(window_);
    const Frame frame = drawn.drawn() ? drawn : plannedFrame(window_, isFixedKind(), isFixedKind());
    // Shown, it stays where it stands but along a way its frame's size changes, and keeps an
    // edge its user put past the area past it (`placedFrom`).
    const QRect target = window_->isVisible()
                             ? placedFrom(frame.around(now), p, area(), false)
                             : placedClient(now.topLeft() - QPoint(frame.left, frame.top), p.client,
                                            p.frame, area());
    if (!window_->isVisible() && target.topLeft() != now.topLeft()) {
        // Not yet shown: placed only where it would run past the area.
        request(shown, QRect(now.topLeft(), p.client), p.client);
        window_->setGeometry(target);
        return;
    }
    request(shown, target, p.client);
}

void WindowFit::fitToScreen() {
    if (fitted_) return;
    fitted_ = true;
    remember();
    if (!form_) form_ = window_->size();
    QScreen* screen = screenOf(window_);
    if (!screen) return;
    if (compositorSizes()) probeCompositorRoom(screen);
    const Plan p = plan();
    const Shown shown = p.asLaidOut ? Shown::AsLaidOut : Shown::Scrolled;
    assumed_ = p.frame;
    request(shown, QRect(window_->pos(), p.client), p.client);
    if (!placing() || !window_->testAttribute(Qt::WA_Moved)) return; // the window system's place
    const QRect area = this->area();
    const Frame& m = p.frame;
    QPoint frameTopLeft = window_->pos();
    if (centred_ == Centred::Client) frameTopLeft -= QPoint(m.left, m.top);
    QRect frame(frameTopLeft, m.around(p.client));
    const bool inside = area.contains(frame);
    if (!inside) {
        if (centred_ != Centred::No && p.client != form()) frame.moveCenter(area.center());
        frame = movedInside(frame, area);
    }
    // Placed by its client area where the frame around it is known, as every later change of
    // its place and size is: a window manager that sees a window change from frame placement
    // (north-west gravity) to client placement (static gravity) moves its frame by the frame's
    // breadth until the next request (openbox does). Where no frame is known yet, by its frame.
    if (frameKnown(window_))
        window_->setGeometry(QRect(frame.topLeft() + QPoint(m.left, m.top), p.client));
    else if (!inside)
        window_->move(frame.topLeft());
}

void WindowFit::setForm(QSize form) {
    remember();
    form_ = form;
    asks_ = 0;
    foreign_ = QSize();
    own_.formChanged();
    if (!fitted_) {
        // Fitted when it is shown.
        request(Shown::AsLaidOut, QRect(window_->pos(), form), form);
        return;
    }
    // The program's own change ends any wait, and a let-go's ask: the size asked was for the
    // old form.
    due_ = Due::Nothing;
    letGoAsked_.reset();
    // Held by the window system (maximised, or a state on its way): fitted once it is not.
    if (maximised() || statePending()) {
        layOut(geometry().size());
        return;
    }
    refit();
}

void WindowFit::scrollIn(QSize client) {
    remember();
    if (!form_) form_ = window_->size();
    request(client == form() ? Shown::AsLaidOut : Shown::Scrolled,
            QRect(geometry().topLeft(), client), client);
}

void WindowFit::wake() {
    if (std::exchange(decidePending_, true)) return;
    later(this, 0, [this] {
        decidePending_ = false;
        decide();
    });
}

// A change of the ways held is a report. A way let go is decided on once the events at hand are
// through, its restored geometry told before the state (fluxbox, metacity), after it (openbox)
// or never (metacity in place): nothing waits for it. A new hold ends a let-go's ask.
void WindowFit::stateReported(Qt::Orientations held) {
    const Qt::Orientations was = held_;
    held_ = held;
    if (held == was) return;
    letGo_ |= was & ~held;
    if (held & ~was) letGoAsked_.reset();
    asked_.reset();
    ownPlace_.reset();
    reported();
}

// Told as the server maps the window, before Qt hands on the reports that came with it: where
// the window stands now is the program's or the window manager's; another is its user's.
void WindowFit::mapped() {
    if (!handle_ || std::exchange(mapped_, true)) return;
    ownPlace_ = handle_->geometry().topLeft();
    reported();
}

void WindowFit::reported() {
    keptAsked_ = false;
    // The report that ends a wait for a size asked is its answer, whatever size it brings.
    if (due_ == Due::Report) answerDue_ = true;
    if (due_ != Due::Stepped) due_ = due_ == Due::Step ? Due::Stepped : Due::Nothing;
    frameFresh_ = true;
    // Whatever the answer (a size step off, the old size kept), the window's own limits now.
    if (limitsOnAnswer_) setLimits(*std::exchange(limitsOnAnswer_, std::nullopt));
    wake();
}

void WindowFit::frameReported() {
    frameFresh_ = true;
    wake();
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == handle_) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
            geometryReported();
            break;
        case QEvent::WindowStateChange:
            // Under a compositor, its configure; under X11 the window manager's own property
            // tells (WindowManagerReports).
            if (event->spontaneous() && !x11Connection()) {
                own_.configured();
                const Qt::WindowStates was = reported_;
                reported_ = handle_->windowStates();
                const Qt::Orientations wasHeld = held_;
                held_ = (reported_ & kWhole) ? Qt::Horizontal | Qt::Vertical : Qt::Orientations();
                // Let go: the compositor restores the size the window had.
                if (wasHeld && !held_) own_.letGo();
                // A maximise configured brings the compositor's room, read once it is applied.
                roomDue_ = (reported_ & Qt::WindowMaximized) &&
                           !(reported_ & Qt::WindowFullScreen) && !(was & Qt::WindowMaximized);
                // Every window planned for another frame is fitted anew, after this one's events.
                if (hasFrame(window_) && noteConfiguredFrame(handle_))
                    later(this, 0, fitEveryWindowAgain);
                reported();
            }
            break;
        case QEvent::Expose:
            if (!handle_->isExposed()) break;
            mapped_ = true;
            reported();
            break;
        default:
            break;
        }
        return false;
    }
    if (watched != window_) return false;
    if (event->type() == QEvent::Show) {
        attach();
        wake();
    } else if (event->type() == QEvent::Hide) {
        rest_.stop();
    }
    return false;
}

void WindowFit::attach() {
    if (handle_ || !window_->windowHandle()) return;
    handle_ = window_->windowHandle();
    handle_->installEventFilter(this);
    connect(handle_, &QWindow::screenChanged, this, &WindowFit::screenChanged);
    handle_->setBaseSize(window_->minimumSize());
    // Where the program (or, with no place of its own, the window system) puts it as it maps it.
    ownPlace_ = handle_->geometry().topLeft();
    asked_ = handle_->geometry();
    // A window already on the screen when the fit first saw it was mapped before.
    mapped_ = handle_->isExposed();
}

// As asked: the client where the program put it, or its frame where the program placed the
// window by its frame (before any frame was known), as the window manager frames it.
bool WindowFit::asAsked(const QRect& g) const {
    const Frame m = frameNow(window_);
    return asked_ && g.size() == asked_->size() &&
           (g.topLeft() == asked_->topLeft() ||
            g.topLeft() - QPoint(m.left, m.top) == asked_->topLeft());
}

// The window system's report of the window's place or size (the widget takes it once the
// report's events are through). Until the server maps the window, the window manager is framing
// it where it or the program put it; after that, a report is the program's own only as asked,
// or as framed where it stood.
void WindowFit::geometryReported() {
    const QRect g = handle_->geometry();
    const Frame m = frameNow(window_);
    // A window manager that frames the window only after it mapped it (kwin) moves the client
    // by the frame's breadth, the frame where the client stood.
    const bool framedThere = ownPlace_ && g.topLeft() - QPoint(m.left, m.top) == *ownPlace_;
    if (!mapped_ || asAsked(g) || framedThere)
        ownPlace_ = g.topLeft();
    else if (ownPlace_ && g.topLeft() != *ownPlace_)
        ownPlace_.reset();
    if (asked_ && g == *asked_) asked_.reset();
    reported();
}

bool WindowFit::framePast(const QRect& client, const QRect& bounds) const {
    const int rounding = fractional(window_->devicePixelRatioF()) ? 1 : 0;
    return !bounds.adjusted(-rounding, -rounding, rounding, rounding)
                .contains(frameNow(window_).around(client));
}

// A window manager sizes a held window for a changed screen at once, by the limits the window
// has then, and may never do so again as they change (xfwm4 kept a full-screen window of fixed
// size taller than the smaller screen, whatever it was asked of its size or state after): a held
// window still past the screen of now once the window manager has answered the change (at its
// rest) is let go and held so again at once, which a window manager answers under its limits of
// now. Whether it asked.
bool WindowFit::askHeldInside(const QRect& g) {
    const QScreen* screen = screenOf(window_);
    if (!handle_ || !mapped_ || !screen || !framePast(g, screen->geometry())) return false;
    holdAgain(windowId());
    return true;
}

// Once the window manager has framed the window, or framed it anew: a taller title bar, or a
// grip, must not push the frame past the area, and a scrolled window planned for a larger frame
// gets the room back; only at the fit's size and where the program put the window.
void WindowFit::checkFrame() {
    // Held, or let go at its held geometry: a held frame (openbox drops borders and grip).
    if (!placing() || !handle_ || !mapped_ || !hasFrame(window_) || maximised() ||
        (!held_ && heldAt_ && geometry() == *heldAt_))
        return;
    const Frame m = frameNow(window_);
    if (frameUnread(windowId(), m)) return;
    if (!frameFresh_ && m == assumed_) frameFresh_ = true;
    if (!frameFresh_) return;
    noteFrame(window_, isFixedKind(), m);
    if (m == assumed_) return;
    const QRect g = geometry();
    if (!atOwnSize()) return;
    const bool ownPlace = asAsked(g) || (ownPlace_ && g.topLeft() == *ownPlace_);
    // At a fractional scale a frame's margins round to either side of a logical pixel, by the
    // window's place: a pixel's room is no room to give back, and a scrolled window, which takes
    // the whole area, is not sized again for a frame a pixel larger than planned (that pixel of
    // the area is kept free for it). A window of fixed size is moved for it: its place is all
    // that changes.
    const int rounding = fractional(window_->devicePixelRatioF()) ? 1 : 0;
    auto exceeds = [](const Frame& a, const Frame& b, int by) {
        return a.left > b.left + by || a.top > b.top + by || a.right > b.right + by ||
               a.bottom > b.bottom + by;
    };
    const bool grew = exceeds(m, assumed_, formArea_ ? rounding : 0);
    const bool roomBack = exceeds(assumed_, m, rounding);
    const bool past = !area().contains(m.around(g)) && (grew || !formArea_ || rounding == 0);
    assumed_ = m;
    if (ownPlace) {
        if (past || (roomBack && formArea_)) refit();
        return;
    }
    // Where the window manager placed the window itself (xfwm4 may, at the top of a small screen),
    // the place is its own: a frame drawn larger than planned that takes the window past the area
    // costs the window's size the room it lacks, where it stands; a scrolled window planned for a
    // larger frame gets the room back where it stands, as a change of its monitor that left it as
    // it was would give it.
    if (!past) {
        if (roomBack && formArea_ && plan().client != own_.client()) refitInPlace();
        return;
    }
    const QSize client = plan().client.boundedTo(g.size());
    if (client != g.size())
        request(client == form() ? Shown::AsLaidOut : Shown::Scrolled, QRect(g.topLeft(), client),
                client);
}

// The window's rest (`rest_`). A let-go's held geometry is waited on no longer (a window manager
// that tells the state first tells the restored geometry with it, not at a later rest), so a
// size from outside after it is its user's; and, under X11, a window of fixed size whose form
// fits asks for its form's size back.
void WindowFit::rested() {
    if (!held_ && heldAt_ && geometry() == *heldAt_) heldAt_.reset();
    // Held over a change of the screen: asked inside once, if it is still past the screen now;
    // not before the monitors stand still, which the window manager may still be answering
    // (its decision then puts this rest off again).
    if (heldAskDue_ && held_ && !waiting() && !serverMonitorsDue()) {
        heldAskDue_ = false;
        if (askHeldInside(geometry())) return;
    }
    if (!window_->isVisible() || maximised() || waiting() || statePending()) return;
    if (!(laidOutFixed() && placing() && plan().asLaidOut)) return;
    if (asks_ >= kMostAsks || geometry().size() == along(held_, geometry().size(), form())) return;
    ++asks_;
    refit();
}

// Under a compositor that draws the frame (kwin, sway) a size comes back exactly as Qt converts
// it. Where Qt draws the frame itself (weston) the client is what remains of the frame's
// conversion, and under X11 a window manager gives a size on the size steps Qt sets in the
// server's pixels: a logical pixel either way at a fractional scale, on those paths alone.
Conversion WindowFit::conversion() const {
    return {window_->devicePixelRatioF(),
            !compositorSizes() || (handle_ && !handle_->frameMargins().isNull())};
}

bool WindowFit::stepFrom(QSize size, QSize asked) const {
    // A window manager's size step at a fractional scale and the rounding of both ways.
    const int step = fractional(window_->devicePixelRatioF()) ? 3 : 1;
    return asked.isValid() && qAbs(size.width() - asked.width()) <= step &&
           qAbs(size.height() - asked.height()) <= step;
}

bool WindowFit::roundedFrom(QSize size, QSize given) const {
    return convertedFrom(size, given, conversion());
}

bool WindowFit::givenByProgram(QSize size) const {
    return own_.own(size, fittedForm_, conversion());
}

// Along a way not held, a size the program did not give (`givenByProgram`); along one held, the
// fit's own is all there is to compare.
bool WindowFit::fromOutside(QSize size) const {
    if (!held_) return !givenByProgram(size) && !(placing() && size == given_);
    return !roundedFrom(along(held_, own_.client(), size), own_.client());
}

bool WindowFit::restoredPastArea(QSize size) const {
    const QScreen* screen = screenOf(window_);
    if (!placing() || !own_.client().isValid() || !screen || !fromOutside(size)) return false;
    const QSize over = along(held_, QSize(0, 0), frameNow(window_).around(size) - area().size());
    const QSize slack = screen->availableGeometry().size() - area().size() +
                        QSize(1, 1) * (fractional(window_->devicePixelRatioF()) ? 1 : 0);
    return over.width() > slack.width() || over.height() > slack.height();
}

void WindowFit::decide() {
    // What the fit remembers of its own sizes counts at this decision as the reports so far
    // say (`OwnSizes`), and is told where the decision answered what it was kept for.
    own_.deciding();
    bool restoreAnswered = false;
    const auto decided = qScopeGuard([&] { own_.decided(restoreAnswered); });
    if (!fitted_ || !window_->isVisible()) return;
    const QRect g = geometry();
    const QSize size = g.size();
    // The answer to the fit's ask is the program's size, where nothing holds the window: the size
    // asked, or a window manager's step or rounding off it (a report at a size far from it is
    // someone else's, who sized the window before the answer came).
    const bool answeredAsk =
        std::exchange(answerDue_, false) && placing() && !held_ && stepFrom(size, own_.client());
    if (answeredAsk) given_ = size;
    if (statePending()) {
        // The compositor's answer first: nothing is asked of it meanwhile.
        if (fittedForm_ != form()) formArea_ = showFormScrolled(window_, formArea_, form(), size);
        return;
    }
    // Until the next report, whatever it says, the form stays as shown and nothing is asked.
    if (waiting()) return;
    // The widget's own limits, once its size lies within the window's.
    if (limits_.holds(window_->size())) applyLimits(window_, limits_);
    // Where a change of monitors puts it, once what the fit asked before is answered.
    if (const std::optional<Keep> keep = std::exchange(keep_, std::nullopt); keep && !held_) {
        kept(*keep);
        return;
    }
    // Held over a change of the screen, the window is asked inside only at its rest: each decision
    // on the window manager's answers to the change puts it off, and a let-go ends it.
    const auto heldAsk = qScopeGuard([this] {
        if (!held_)
            heldAskDue_ = false;
        else if (heldAskDue_)
            rest_.start(kRestMs);
    });
    if (maximised()) {
        rest_.stop();
        heldAt_ = g;
        if (roomDue_) {
            roomDue_ = false;
            setCompositorRoom(screenOf(window_), frameNow(window_).around(size));
        }
        layOut(size);
        return;
    }
    checkFrame();
    // The frame's own ask is on its way: the size at hand answers nothing of it, and is no one's.
    if (waiting()) return;
    // Let go, a window of fixed size is its form's size (under a compositor only where it stands
    // at a size the program gave it, `request`); any other is judged by the restore rule at the
    // let-go and at the first geometry after it that differs from the held one (pending).
    const Qt::Orientations letGo = std::exchange(letGo_, {}) & ~held_;
    const bool fixedForm = laidOutFixed() && plan().asLaidOut;
    const bool pending = !held_ && heldAt_ && g == *heldAt_;
    if (letGo) own_.letGo();
    restoreAnswered = !held_ && !pending;
    // Put back where it stood on a screen that has since shrunk, past the area of now.
    const bool restored = heldAt_ && (letGo || (!held_ && g != *heldAt_));
    const bool backPast = restored && heldOverChange_ && framePast(g, area());
    const bool unfitted = (letGo && fixedForm && size != along(held_, size, form())) ||
                          (!fixedForm && restored && restoredPastArea(size)) || backPast;
    heldAt_ = held_ || pending ? std::optional(g) : std::nullopt;
    if (!held_ && !pending) heldOverChange_ = false;
    // Waited on until the window's next rest.
    if (pending) rest_.start(kRestMs);
    const bool answered = letGoAsked_ && size == *letGoAsked_;
    if (answered) letGoAsked_.reset();
    // Larger than the desktop (the widget never took that size), a step of the fit's answered, a
    // form that changed along a way held, or a window let go unfitted: the fit's size asked at
    // once; after a let-go where the window stands, its answer placed inside the area.
    if (oversize(size) || due_ == Due::Stepped || along(held_, form(), fittedForm_) != form() ||
        unfitted || answered) {
        refit(letGo || unfitted || answered);
        if ((letGo || unfitted) && waiting()) letGoAsked_ = own_.client();
        return;
    }
    // Under a compositor, a size of the program's that is not the fit's own of now is asked back
    // exactly, once for each such size: one Qt's rounding made of it (a plain Qt window's next
    // resize gets the size it asks, and a form that fits shows as laid out, with no scroll bar
    // for a pixel of rounding), or the former one, in a configure the compositor sent before it
    // had the fit's latest ask (kwin, loaded, put Open Adder's 600 x 457 back at 405 x 443).
    if (!held_ && !pending && roundedFrom(size, own_.client())) own_.standsAt(size);
    // Under X11 the size is the program's by who gave it: the answer to the fit's ask (a size
    // step or a rounding off what it asked), or a size the program's own rule says is its, until
    // a size comes from outside outside a hold. A comparison alone loses it to a window manager's
    // step of a pixel or two at a fractional scale.
    if (placing() && !held_ && !pending && !answeredAsk) {
        if (roundedFrom(size, own_.client()))
            given_ = size;
        else if (size != given_)
            given_ = QSize();
    }
    if (compositorSizes() && !held_ && !pending && own_.askBack(size, fittedForm_, conversion())) {
        refit();
        return;
    }
    layOut(size);
    if (!pending && fromOutside(size)) {
        // Its user's from now on.
        own_.forget();
    }
    if (size == along(held_, size, form())) {
        if (!pending) rest_.stop();
        return;
    }
    // Smaller than a usable least size (fluxbox gives any size asked): the fit's size asked back
    // at once. A window whose form fits, at another size: its form's size asked back once the
    // sizes stop. Both only where the program sizes its windows: under a compositor a size is its
    // user's or a tile's, kept (a tiling compositor answers no other). A few times per size from
    // outside: a window manager may hold it so (a tile).
    const QSize least = along(held_, size, kSmallestClient.boundedTo(form()));
    const bool tooSmall =
        placing() && (size.width() < least.width() || size.height() < least.height());
    if (!tooSmall && !(laidOutFixed() && placing() && plan().asLaidOut)) return;
    if (size != foreign_) {
        foreign_ = size;
        asks_ = 0;
        if (!pending) rest_.stop();
    }
    if (asks_ >= kMostAsks) return;
    if (tooSmall) {
        ++asks_;
        refit();
    } else if (!rest_.isActive()) {
        rest_.start(kRestMs);
    }
}

} // namespace fit
