#include "framework/ScreenFitWindow.h"

#include "framework/ScreenFit.h"
#include "framework/ScreenFitFormArea.h"
#include "framework/ScreenFitFrames.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace fit {

namespace {

// How long a window's sizes from outside must have stopped before its form's size is asked
// back, and how often for one size from outside: a window manager that holds a window at a
// size (a tile) is asked a few times, while a user's drags each get the form back once they
// stop.
constexpr int kQuietMs = 250;
constexpr int kMostAsks = 3;

constexpr Qt::WindowStates kWhole = Qt::WindowMaximized | Qt::WindowFullScreen;

long long wakes = 0;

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

// The frame of a window the compositor configured maximised, per screen: the area a window may
// take under a compositor, which does not tell it otherwise (Qt reports the whole output there,
// panels included).
QHash<const QScreen*, QSize>& compositorRooms() {
    static QHash<const QScreen*, QSize> rooms;
    return rooms;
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

// Asks the compositor, once, for the size of a maximised window, with a window that is made and
// maximised but never given anything to draw: the compositor answers a surface's first commit
// with its size before anything of it is on the screen. Nothing waits for the answer: it is
// taken when it comes, and only where the compositor configured the window maximised (a tiling
// compositor's first size is a tile, not the room). A compositor that never answers leaves the
// area as Qt has it.
void probeCompositorRoom(QScreen* screen) {
    static bool asked = false;
    if (!screen || asked) return;
    asked = true;
    auto* probe = new QWindow(screen);
    probe->resize(kSmallestClient);
    // Qt takes each configure's states before its size, so a size comes with the states it was
    // configured with.
    auto answered = [probe] {
        if (!(probe->windowStates() & Qt::WindowMaximized) || probe->size() == kSmallestClient)
            return;
        noteConfiguredFrame(probe);
        setCompositorRoom(probe->screen(), probe->frameGeometry().size());
        probe->deleteLater();
    };
    QObject::connect(probe, &QWindow::widthChanged, probe, answered);
    QObject::connect(probe, &QWindow::heightChanged, probe, answered);
    QObject::connect(probe, &QWindow::windowStateChanged, probe, answered);
    // Gone before the program ends, whether or not the compositor answered.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, probe,
                     [probe] { probe->deleteLater(); });
    probe->showMaximized();
}

// Qt's own connection to the X server; none on any other window system.
xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The window manager's own record of the program's windows, read from the X server's reports on
// Qt's connection (a documented native event filter): whether a window's _NET_WM_STATE holds its
// size, and when its frame extents change. Qt 6.4 keeps a window maximised when a window manager
// deletes the property (fluxbox's own restore key does), and tells nothing of a frame the window
// manager redraws in place.
class WindowManagerReports : public QAbstractNativeEventFilter {
  public:
    static void install() {
        xcb_connection_t* connection = x11Connection();
        if (reports || !connection) return;
        reports = new WindowManagerReports(connection);
        qApp->installNativeEventFilter(reports);
    }

    // For a window Qt reads no frame around: whether the window manager draws one that Qt has
    // not read yet. A window manager that tells each window's frame (it lists _NET_FRAME_EXTENTS
    // among what it supports) may map a window before it tells (fluxbox), and Qt takes the
    // extents only as it handles their report: until then the window only reads unframed. Where
    // no window manager tells frames, or it told none around this window, none is drawn.
    static bool frameUnread(WId window) {
        if (!reports) return false;
        const std::vector<quint32> told =
            reports->property(xcb_window_t(window), reports->extents_, XCB_ATOM_CARDINAL);
        if (told.size() == 4) return told[0] || told[1] || told[2] || told[3];
        xcb_connection_t* c = reports->connection_;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const std::vector<quint32> supported =
            reports->property(root, reports->supported_, XCB_ATOM_ATOM);
        return std::find(supported.begin(), supported.end(), reports->extents_) != supported.end();
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (WindowFit* fit = fitOf(map->window)) fit->mapped();
            return false;
        }
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->atom != state_ && notify->atom != extents_) return false;
        WindowFit* fit = fitOf(notify->window);
        if (!fit) return false;
        if (notify->atom == extents_)
            fit->frameReported();
        else
            fit->stateReported(notify->state != XCB_PROPERTY_DELETE && holds(notify->window));
        return false;
    }

  private:
    static inline WindowManagerReports* reports = nullptr;

    explicit WindowManagerReports(xcb_connection_t* connection)
        : connection_(connection), state_(atom("_NET_WM_STATE")),
          extents_(atom("_NET_FRAME_EXTENTS")), supported_(atom("_NET_SUPPORTED")),
          horizontal_(atom("_NET_WM_STATE_MAXIMIZED_HORZ")),
          vertical_(atom("_NET_WM_STATE_MAXIMIZED_VERT")),
          fullScreen_(atom("_NET_WM_STATE_FULLSCREEN")) {}

    xcb_atom_t atom(const char* name) const {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    static WindowFit* fitOf(xcb_window_t window) {
        for (WindowFit* fit : fits().values())
            if (fit->windowId() == WId(window)) return fit;
        return nullptr;
    }

    // A window's property of 32-bit items of `type` (atoms, cardinals); none where it has none.
    std::vector<quint32> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, name, type, 0, 4096), nullptr);
        std::vector<quint32> items;
        if (reply && reply->format == 32 && reply->type == type) {
            const auto* first = static_cast<const quint32*>(xcb_get_property_value(reply));
            items.assign(first, first + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return items;
    }

    // Read as Qt reads it for the same report: maximised either way holds the window's size, as
    // a window manager maximising one way at a time (fluxbox) sizes it in two steps.
    bool holds(xcb_window_t window) const {
        const std::vector<quint32> states = property(window, state_, XCB_ATOM_ATOM);
        return std::any_of(states.begin(), states.end(), [this](quint32 a) {
            return a == horizontal_ || a == vertical_ || a == fullScreen_;
        });
    }

    xcb_connection_t* connection_;
    xcb_atom_t state_, extents_, supported_, horizontal_, vertical_, fullScreen_;
};

} // namespace

bool compositorSizes() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void countWakeUp() {
    ++wakes;
}

WindowFit& WindowFit::of(QWidget* window) {
    if (WindowFit* fit = find(window)) return *fit;
    return *new WindowFit(window);
}

WindowFit* WindowFit::find(const QWidget* window) {
    return fits().value(window, nullptr);
}

WindowFit::WindowFit(QWidget* window) : QObject(window), window_(window) {
    fits().insert(window, this);
    window->installEventFilter(this);
    WindowManagerReports::install();
    quiet_.setSingleShot(true);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        countWakeUp();
        ask();
    });
}

long long WindowFit::wakeUps() {
    return wakes;
}

WindowFit::~WindowFit() {
    fits().remove(window_);
}

WId WindowFit::windowId() const {
    return handle_ ? handle_->winId() : 0;
}

bool WindowFit::statePending() const {
    return compositorSizes() && pending_ && (*pending_ & kWhole) != (reported_ & kWhole);
}

QRect WindowFit::area() const {
    const QScreen* screen = screenOf(window_);
    if (!screen) return {};
    QRect available = screen->availableGeometry();
    if (!compositorSizes()) return usableArea(available, window_->devicePixelRatioF());
    // The compositor tells the room exactly, in the program's own pixels, and places the frame
    // itself: a frame of that size fits, at any scale.
    if (const QSize room = compositorRooms().value(screen); room.isValid())
        available.setSize(available.size().boundedTo(room));
    return available;
}

void WindowFit::areaChanged() {
    if (!fitted_ || !window_->isVisible() || maximised() || statePending() || restored_) return;
    const QSize room = area().size();
    const QSize frame = window_->frameGeometry().size();
    const bool past = frame.width() > room.width() || frame.height() > room.height();
    // A window at the size the fit gave it gets what the area and frame known now give it.
    const bool fitsAnew = window_->size() == fitClient_ && plan().client != fitClient_;
    if (past || fitsAnew) refit();
}

QSize WindowFit::desktop() const {
    const QScreen* screen = screenOf(window_);
    return screen ? screen->virtualSize() : QSize(0, 0);
}

int WindowFit::extent() const {
    return window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_);
}

int WindowFit::bar() const {
    return barBreadth(extent(), window_->devicePixelRatioF());
}

bool WindowFit::oversize(QSize size) const {
    const QSize most = largestClient(desktop(), extent());
    return size.width() > most.width() || size.height() > most.height();
}

void WindowFit::remember() {
    if (remembered_) return;
    remembered_ = true;
    laidOutLimits_ = {window_->minimumSize(), window_->maximumSize()};
    laidOutFixed_ = laidOutLimits_.fixed();
    laidOutFlags_ = window_->windowFlags();
    limits_ = laidOutLimits_;
}

Plan WindowFit::plan() const {
    const bool fixedNow = isFixedKind();
    return planClient(form(), area(), bar(), laidOutFixed_, plannedFrame(window_, true, fixedNow),
                      plannedFrame(window_, false, fixedNow));
}

// Every limit the fit sets comes from here: under a compositor that sizes windows itself, no
// window is fixed, whatever it shows.
Limits WindowFit::limitsFor(Shown shown, QSize client) const {
    Limits limits;
    if (!laidOutFixed_) {
        const Limits own = boundedLimits(laidOutLimits_, client, desktop(), extent());
        limits = {own.least.boundedTo(client), own.most.expandedTo(client)};
    } else if (shown == Shown::AsLaidOut) {
        limits = {client, client};
    } else {
        limits = scrolledLimits(client, desktop(), extent());
    }
    return compositorSizes() ? compositorLimits(limits, desktop(), extent()) : limits;
}

void WindowFit::setButtons(Shown shown) {
    if (!laidOutFixed_) return;
    Qt::WindowFlags flags = laidOutFlags_;
    // Where it names its buttons; any other has a maximise button.
    if (shown == Shown::Scrolled && (flags & Qt::CustomizeWindowHint))
        flags |= Qt::WindowMaximizeButtonHint;
    setFlags(window_, flags);
}

// The least size is the base of the sizes the window manager may give: Qt's own base is none
// (-1), which at a scale other than 1 reaches the window manager as a negative size, in steps
// of a scaled pixel, and a fixed window's size could then fall between two steps. Never a least
// above the largest between the two. `W` is the widget or its QWindow.
namespace {
template <class W> void applyLimits(W* w, const Limits& limits) {
    w->setBaseSize(limits.least);
    w->setMaximumSize(limits.most.expandedTo(w->minimumSize()));
    w->setMinimumSize(limits.least);
    w->setMaximumSize(limits.most);
}
} // namespace

void WindowFit::setLimits(const Limits& limits) {
    limits_ = limits;
    if (QWindow* handle = window_->windowHandle()) applyLimits(handle, limits);
    // Under X11 the widget's size is the server's, and the widget takes limits that would have
    // it ask for another size of its own once the server has given it a size within them.
    if (!window_->isVisible() || !x11Connection() || limits.holds(window_->size()))
        applyLimits(window_, limits);
}

void WindowFit::layOut(QSize size) {
    // A window its user sizes lays its form out itself, unless the form does not fit its screen
    // or the window is maximised.
    const bool asLaidOut = laidOutFixed_ ? size == form() : plan().client == form();
    show(asLaidOut && !maximised(), size);
}

void WindowFit::show(bool asLaidOut, QSize size) {
    if (asLaidOut) {
        showFormAsLaidOut(window_, formArea_);
        formArea_ = nullptr;
    } else {
        formArea_ = showFormScrolled(window_, formArea_, form(), size);
    }
}

// Under X11, what the program asks of a window on the screen goes to the X server, and the
// widget takes only what the server reports: it never stands where the window does not.
// Qt sends every size with the place it has for the window, which at a fractional scale is its
// own rounding of the place in the server's pixels, and the window manager moves the window to
// it: a size is asked alone (the window manager sizes the window where it stands), and a place
// only where the window must move. The hints go first: the ones that hold both sizes, narrowed
// to the window's own once it has its new size; or, for a window that stays of fixed size, its
// new fixed size (never resizable on its way, where a window manager would draw a grip), moved
// first, at the size it has, where it grows, so that it grows in place inside the area.
bool WindowFit::requestOnServer(const QRect& target, const Limits& limits) {
    xcb_connection_t* connection = x11Connection();
    // Until the window is mapped, Qt's own requests as it shows the window follow.
    if (!fitted_ || !mapped_ || !placing() || !handle_ || !connection) return false;
    const QRect now = handle_->geometry();
    // A window manager draws the frame of a window of another kind anew.
    if (limits.fixed() != isFixedKind()) frameFresh_ = false;
    limitsOnAnswer_.reset();
    if (target == now) {
        setLimits(limits);
        asked_.reset();
        layOut(now.size());
        return true;
    }
    asked_ = target;
    QPoint from = now.topLeft();
    if (limits.fixed() && isFixedKind()) {
        from = stepPlace(now, target);
        if (from != now.topLeft()) handle_->setGeometry(QRect(from, now.size()));
        setLimits(limits);
    } else {
        // Never past the largest client, whatever size the window system gave the window.
        setLimits(holding(limits, now.size().boundedTo(largestClient(desktop(), extent()))));
        limitsOnAnswer_ = limits;
    }
    answerDue_ = target.size() != now.size();
    if (target.topLeft() != from) {
        handle_->setGeometry(target);
        return true;
    }
    const qreal ratio = handle_->devicePixelRatio();
    const quint32 values[] = {quint32(qMax(1, qRound(target.width() * ratio))),
                              quint32(qMax(1, qRound(target.height() * ratio)))};
    xcb_configure_window(connection, xcb_window_t(handle_->winId()),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_flush(connection);
    return true;
}

void WindowFit::request(Shown shown, const QRect& target) {
    if (statePending()) {
        // The compositor is about to size the window: the form scrolls in the size it has.
        formArea_ = showFormScrolled(window_, formArea_, form(), window_->size());
        return;
    }
    const Limits limits = limitsFor(shown, target.size());
    fittedForm_ = form();
    fitClient_ = target.size();
    setButtons(shown);
    if (window_->isVisible()) attach();
    // Laid out in the size the server reports: until it answers, the form stays as it is shown
    // (so "Open Adder" shows no scroll bars for the moment of the answer).
    if (window_->isVisible() && handle_ && requestOnServer(target, limits)) return;
    show(shown == Shown::AsLaidOut || (target.size() == form() && !laidOutFixed_), target.size());
    const QRect now = window_->geometry();
    if (!window_->isVisible() || !handle_) {
        setLimits(holding(limits, now.size()));
        window_->resize(target.size());
        setLimits(limits);
        return;
    }
    // Elsewhere (a compositor, no window system at all, or a window not mapped yet) the widget
    // asks Qt. Under a compositor Qt sends the new window geometry at once and commits it with
    // every change of the limits: limits set after the size would commit a larger geometry with
    // the smaller picture still on the surface, which mutter cuts to the picture and keeps,
    // counting the rest as a margin of the frame once the larger picture comes, and restores the
    // window to a least size that margin too large after a maximise. So there the limits come
    // first, as a plain window's do. Elsewhere limits that hold both sizes go first (a limit the
    // size lay outside would have Qt resize the window in a request of its own), then the size
    // and place, then the window's own limits.
    if (target == now) {
        setLimits(limits);
        return;
    }
    setLimits(compositorSizes() ? limits : holding(limits, now.size()));
    window_->setGeometry(target);
    setLimits(limits);
}

void WindowFit::refit() {
    if (maximised()) {
        layOut(window_->size());
        return;
    }
    const Plan p = plan();
    const Shown shown = p.asLaidOut ? Shown::AsLaidOut : Shown::Scrolled;
    assumed_ = p.frame;
    const QRect now = window_->geometry();
    if (!placing()) {
        request(shown, QRect(now.topLeft(), p.client));
        return;
    }
    const Frame drawn = frameNow(window_);
    const Frame frame = drawn.drawn() ? drawn : plannedFrame(window_, isFixedKind(), isFixedKind());
    const QRect target =
        placedClient(now.topLeft() - QPoint(frame.left, frame.top), p.client, p.frame, area());
    if (!window_->isVisible() && target.topLeft() != now.topLeft()) {
        // Not yet shown: placed only where it would run past the area.
        request(shown, QRect(now.topLeft(), p.client));
        window_->setGeometry(target);
        return;
    }
    request(shown, target);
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
    request(shown, QRect(window_->pos(), p.client));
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
    // its place and size is: the window system takes the place of a frame (north-west gravity)
    // otherwise than that of a client area (static gravity), and a window manager that sees a
    // window change from one to the other moves its frame by the frame's own breadth (openbox
    // does) until the next request. Where no frame is known yet, by its frame.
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
    if (!fitted_) {
        // Fitted when it is shown.
        request(Shown::AsLaidOut, QRect(window_->pos(), form));
        return;
    }
    // Held by the window system (maximised, or a state on its way): fitted once it is not.
    if (maximised() || statePending() || restored_) {
        layOut(window_->size());
        return;
    }
    refit();
}

void WindowFit::scrollIn(QSize client) {
    remember();
    if (!form_) form_ = window_->size();
    request(client == form() ? Shown::AsLaidOut : Shown::Scrolled,
            QRect(window_->geometry().topLeft(), client));
}

void WindowFit::wake() {
    if (decidePending_) return;
    decidePending_ = true;
    // Once the events at hand are through: the window system's next report may be among them.
    later(this, 0, [this] {
        decidePending_ = false;
        decide();
    });
}

void WindowFit::stateReported(bool held) {
    const bool was = maximised();
    reported_ = held ? Qt::WindowMaximized : Qt::WindowNoState;
    if (held == was) return;
    // Restored, the window stays as it is until the window manager reports where it put it back.
    restored_ = !held;
    asked_.reset();
    ownPlace_.reset();
    wake();
}

// Told as the server maps the window, before Qt hands on the reports that came with it: where
// the window stands now is where the program, or the window manager as it framed it, put it.
// A report of another place after this is someone else's (its user's hand), however soon.
void WindowFit::mapped() {
    if (mapped_ || !handle_) return;
    mapped_ = true;
    ownPlace_ = handle_->geometry().topLeft();
}

void WindowFit::frameReported() {
    frameFresh_ = true;
    wake();
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == handle_) {
        switch (event->type()) {
        case QEvent::Resize:
            answerDue_ = false;
            [[fallthrough]];
        case QEvent::Move:
            geometryReported();
            break;
        case QEvent::WindowStateChange:
            // Under a compositor, its configure; under X11 the window manager's own property
            // tells (WindowManagerReports).
            if (event->spontaneous() && !x11Connection()) {
                if (signalled_) pending_ = beforeSignal_;
                signalled_ = false;
                const Qt::WindowStates was = reported_;
                reported_ = handle_->windowStates();
                if (pending_ && (*pending_ & kWhole) == (reported_ & kWhole)) pending_.reset();
                // The compositor's maximised size comes with this configure: the room it gives
                // a window, read once it is applied.
                roomDue_ = (reported_ & Qt::WindowMaximized) &&
                           !(reported_ & Qt::WindowFullScreen) && !(was & Qt::WindowMaximized);
                // Every window planned for another frame than the one drawn is fitted anew, once
                // this window's own events are through.
                if (hasFrame(window_) && noteConfiguredFrame(handle_))
                    later(this, 0, fitEveryWindowAgain);
                wake();
            }
            break;
        case QEvent::Expose:
            if (!handle_->isExposed()) break;
            mapped_ = true;
            answerDue_ = false;
            // Drawn anew: also where the window system's answer to a request came to no report
            // (Qt drops a report that a later one in the same batch undoes, as a size from
            // outside that took the window straight back does).
            wake();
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
        quiet_.stop();
    }
    return false;
}

void WindowFit::attach() {
    if (handle_ || !window_->windowHandle()) return;
    handle_ = window_->windowHandle();
    handle_->installEventFilter(this);
    handle_->setBaseSize(window_->minimumSize());
    // Where the program (or, with no place of its own, the window system) puts it as it maps it.
    ownPlace_ = handle_->geometry().topLeft();
    asked_ = handle_->geometry();
    // A window already on the screen when the fit first saw it was mapped before.
    mapped_ = handle_->isExposed();
    // A state Qt signals with no configure behind it, which follows at once where there is
    // one, is a request: the program's, or its title bar's.
    connect(handle_, &QWindow::windowStateChanged, this, [this] {
        if (!compositorSizes()) return;
        beforeSignal_ = pending_;
        signalled_ = true;
        pending_ = handle_->windowStates();
        later(this, 0, [this] { signalled_ = false; });
    });
    if (!x11Connection()) reported_ = handle_->windowStates();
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
// it where it or the program put it; after that, a report is the program's own only as asked.
void WindowFit::geometryReported() {
    const QRect g = handle_->geometry();
    restored_ = false;
    if (!mapped_ || asAsked(g))
        ownPlace_ = g.topLeft();
    else if (ownPlace_ && g.topLeft() != *ownPlace_)
        ownPlace_.reset();
    if (asked_ && g.size() == asked_->size()) {
        if (limitsOnAnswer_) setLimits(*limitsOnAnswer_);
        limitsOnAnswer_.reset();
        if (g == *asked_) asked_.reset();
    }
    wake();
}

// Once the window manager has framed the window, or framed it anew: a title bar taller than
// planned, or a grip added to a window its user may resize, must not push the frame past the
// area, and a scrolled window planned for a larger frame gets the room back. Only while the
// window has the size the fit gave it and stands where the program put it: its user's own
// moves and sizes, and a maximised window, are left alone.
void WindowFit::checkFrame() {
    if (!placing() || !handle_ || !mapped_ || !hasFrame(window_) || maximised()) return;
    const Frame m = frameNow(window_);
    // Checked once Qt has read the frame the window manager told (its report wakes the fit).
    if (!m.drawn() && WindowManagerReports::frameUnread(windowId())) return;
    if (!frameFresh_ && m == assumed_) frameFresh_ = true;
    if (!frameFresh_) return;
    noteFrame(window_, isFixedKind(), m);
    if (m == assumed_) return;
    const QSize size = window_->size();
    const bool fitSize = qAbs(size.width() - fitClient_.width()) <= 1 &&
                         qAbs(size.height() - fitClient_.height()) <= 1;
    const QRect g = window_->geometry();
    if (!fitSize || !(asAsked(g) || (ownPlace_ && g.topLeft() == *ownPlace_))) return;
    // At a fractional scale a frame's margins round to either side of a logical pixel, by the
    // window's place: a pixel's room is no room to give back, and a scrolled window, which takes
    // the whole area, is not sized again for a frame a pixel larger than planned (that pixel of
    // the area is kept free for it). A window of fixed size is moved for it: its place is all
    // that changes.
    const int rounding = fractional(window_->devicePixelRatioF()) ? 1 : 0;
    const int grown = formArea_ ? rounding : 0;
    const bool grew = m.left > assumed_.left + grown || m.top > assumed_.top + grown ||
                      m.right > assumed_.right + grown || m.bottom > assumed_.bottom + grown;
    const bool roomBack = m.left < assumed_.left - rounding || m.top < assumed_.top - rounding ||
                          m.right < assumed_.right - rounding ||
                          m.bottom < assumed_.bottom - rounding;
    const bool past =
        !area().contains(m.around(window_->geometry())) && (grew || !formArea_ || rounding == 0);
    assumed_ = m;
    if (past || (roomBack && formArea_)) refit();
}

void WindowFit::ask() {
    if (!window_->isVisible() || maximised() || restored_ || statePending()) return;
    if (asks_ >= kMostAsks || window_->size() == form()) return;
    ++asks_;
    refit();
}

void WindowFit::decide() {
    if (!fitted_ || !window_->isVisible()) return;
    const QSize size = window_->size();
    if (statePending()) {
        // The compositor's answer first: nothing is asked of it meanwhile.
        if (fittedForm_ != form()) formArea_ = showFormScrolled(window_, formArea_, form(), size);
        return;
    }
    // The fit's own size on its way: nothing is laid out, nor asked, in the size the window is
    // leaving (a frame the window manager redraws for the window's new hints is reported
    // first). The server's report of the new size, or the window drawn anew, wakes the fit.
    if (answerDue_) return;
    // The widget's own limits, once its size lies within the window's.
    if (limits_.holds(size)) applyLimits(window_, limits_);
    if (maximised()) {
        quiet_.stop();
        if (roomDue_) {
            roomDue_ = false;
            setCompositorRoom(screenOf(window_), window_->frameGeometry().size());
        }
        layOut(size);
        return;
    }
    checkFrame();
    if (restored_) {
        layOut(size);
        return;
    }
    // Larger than the desktop (the widget never took that size): the fit's size asked for.
    if (oversize(handle_ ? handle_->size() : size)) {
        refit();
        return;
    }
    if (fittedForm_.isValid() && fittedForm_ != form()) {
        // The form changed while the window system held the window's size.
        refit();
        return;
    }
    layOut(size);
    if (size == form()) {
        quiet_.stop();
        return;
    }
    // Smaller than a usable least size (fluxbox gives a window any size it is asked, below its
    // least): the fit's size asked back. A window whose form fits, at another size: its form's
    // size asked back once the sizes stop, where the program sizes its windows (a compositor
    // gives a window a size only as its user drags it, and the user keeps it). A few times per
    // size from outside, as a window manager that holds the window so (a tile) is not asked
    // without end.
    const QSize least = kSmallestClient.boundedTo(form());
    const bool tooSmall = size.width() < least.width() || size.height() < least.height();
    if (!tooSmall && !(laidOutFixed_ && placing() && plan().asLaidOut)) return;
    if (size != foreign_) {
        foreign_ = size;
        asks_ = 0;
        quiet_.stop();
    }
    if (asks_ >= kMostAsks) return;
    if (tooSmall) {
        ++asks_;
        refit();
    } else if (!quiet_.isActive()) {
        quiet_.start(kQuietMs);
    }
}

} // namespace fit
