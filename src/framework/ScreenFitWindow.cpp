#include "framework/ScreenFitWindow.h"

#include "framework/ScreenFit.h"
#include "framework/ScreenFitFormArea.h"
#include "framework/ScreenFitFrames.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace fit {

namespace {

// How long the window system's sizes must have stopped before the form's size is asked back,
// and how often that is done for one size from outside: a window manager that holds a window at
// a size, or gives the form's size and takes it back, at once or late, is asked a few times per
// size, while a user's drags each get the form back once they stop.
constexpr int kQuietMs = 250;
constexpr int kMostAsks = 3;

// The window system's geometry is looked at this often while anything is on its way, and left
// once all has been calm this many looks. The looks are counted, not timed: a program kept busy
// meanwhile loses none of them.
constexpr int kLookMs = 50;
constexpr int kCalmLooks = 40;
// A request the window system has not answered in this many looks is taken as answered as it
// stands; until then, a geometry that differs from the widget's is followed only once it has
// for this many looks (a request of the program can take two answers, a move and a size).
constexpr int kAnswerLooks = 40;
constexpr int kDifferLooks = 2;
constexpr int kDifferLooksAsked = 10;

// How long after the program sizes or shows a window the frame the window system draws is
// watched: long enough for a busy system to draw it. A window its user has moved meanwhile is
// left where its user put it, whatever the frame. A window that changed kind may show the frame
// of its former kind this long before that is taken as the frame of its new kind.
constexpr int kFrameWaitMs = 5000;
constexpr int kReframeMs = 1000;
// A window shown this long, on the screen, with no frame around it: nothing frames the program's
// windows (no window manager).
constexpr int kUnframedMs = 300;

// Looks after the last event from outside before every wait still open is given up: far past
// any answer a window system gives a request, however loaded the machine.
constexpr int kMostLooks = 400;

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

// The frame of a window the compositor configured maximised: the area a window may take under a
// compositor, which does not tell it otherwise (Qt reports the whole output there, panels
// included). A maximise names no output, so the program keeps one.
QSize& compositorRoom() {
    static QSize room;
    return room;
}

void fitEveryWindowAgain() {
    const QList<WindowFit*> all = fits().values();
    for (WindowFit* fit : all) fit->areaChanged();
}

void setCompositorRoom(QSize room) {
    if (room.isEmpty() || compositorRoom() == room) return;
    compositorRoom() = room;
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
        compositorRoom() = probe->frameGeometry().size();
        fitEveryWindowAgain();
        probe->deleteLater();
    };
    QObject::connect(probe, &QWindow::widthChanged, probe, answered);
    QObject::connect(probe, &QWindow::heightChanged, probe, answered);
    QObject::connect(probe, &QWindow::windowStateChanged, probe, answered);
    // Gone before the program ends, whether or not the compositor answered.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, probe, [probe] { probe->deleteLater(); });
    probe->showMaximized();
}

// Qt's own connection to the X server; none on any other window system.
xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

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
    quiet_.setSingleShot(true);
    onEvery(quiet_, this, [this] { ask(); });
    look_.setInterval(kLookMs);
    onEvery(look_, this, [this] { look(); });
}

long long WindowFit::wakeUps() {
    return wakes;
}

WindowFit::~WindowFit() {
    fits().remove(window_);
}

bool WindowFit::maximised() const {
    return reportedStates_ & kWhole;
}

// Between a request for a state (the program's, or the title bar's Qt draws, both through the
// window's QWindow) and the compositor's configure, a size the program asked for could reach
// the compositor after it configured the window otherwise, and weston ends the program for it.
bool WindowFit::statePending() const {
    return compositorSizes() && handle_ &&
           (handle_->windowStates() & kWhole) != (reportedStates_ & kWhole);
}

bool WindowFit::standsWherePut() const {
    return ownPlace_ && window_->geometry().topLeft() == *ownPlace_;
}

bool WindowFit::isFixedKind() const {
    return window_->minimumSize() == window_->maximumSize();
}

QRect WindowFit::area() const {
    const QScreen* screen = screenOf(window_);
    if (!screen) return {};
    QRect available = screen->availableGeometry();
    if (!compositorSizes()) return usableArea(available, window_->devicePixelRatioF());
    // The compositor tells the room exactly, in the program's own pixels, and places the frame
    // itself: a frame of that size fits, at any scale.
    if (const QSize room = compositorRoom(); room.isValid())
        available.setSize(available.size().boundedTo(room));
    return available;
}

void WindowFit::areaChanged() {
    if (!fitted_ || !window_->isVisible() || maximised() || statePending()) return;
    const QSize room = area().size();
    const QSize frame = window_->frameGeometry().size();
    const bool past = frame.width() > room.width() || frame.height() > room.height();
    // A window at the size the fit gave it gets what the area and frame known now give it.
    const bool fitsAnew = window_->size() == fitClient_ && plan().client != fitClient_;
    if (past || fitsAnew) refit(false);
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
    laidOutFixed_ = isFixedKind();
    laidOutLimits_ = {window_->minimumSize(), window_->maximumSize()};
    laidOutFlags_ = window_->windowFlags();
}

QSize WindowFit::form() const {
    return form_ ? *form_ : window_->size();
}

void WindowFit::centre(Centred how) {
    centred_ = how;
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
    if ((shown == Shown::Scrolled || shown == Shown::Maximised) &&
        (flags & Qt::CustomizeWindowHint))
        flags |= Qt::WindowMaximizeButtonHint;
    setFlags(window_, flags);
}

// The least size is the base of the sizes the window manager may give: Qt's own base is none
// (-1), which at a scale other than 1 reaches the window manager as a negative size, in steps
// of a scaled pixel, and a fixed window's size could then fall between two steps.
void WindowFit::setLimits(const Limits& limits) {
    QWindow* handle = window_->windowHandle();
    const bool handleHas = !handle || (handle->baseSize() == limits.least &&
                                       handle->minimumSize() == limits.least &&
                                       handle->maximumSize() == limits.most);
    if (window_->minimumSize() == limits.least && window_->maximumSize() == limits.most &&
        window_->baseSize() == limits.least && handleHas)
        return;
    window_->setBaseSize(limits.least);
    // Never a least above the largest between the two.
    window_->setMaximumSize(limits.most.expandedTo(window_->minimumSize()));
    window_->setMinimumSize(limits.least);
    window_->setMaximumSize(limits.most);
    // The widget hands its base size on to its window only now and then, and its limits only as
    // they change: the window's own may have been set apart (a size asked alone).
    if (handle) {
        handle->setBaseSize(limits.least);
        handle->setMaximumSize(limits.most.expandedTo(handle->minimumSize()));
        handle->setMinimumSize(limits.least);
        handle->setMaximumSize(limits.most);
    }
}

void WindowFit::showIn(Shown shown, QSize client) {
    if (shown == Shown::AsLaidOut || (shown != Shown::Maximised && client == form() && !laidOutFixed_)) {
        showFormAsLaidOut(window_, formArea_);
        formArea_ = nullptr;
    } else {
        formArea_ = showFormScrolled(window_, formArea_, form(), client);
    }
}

void WindowFit::enter(Shown shown, QSize size) {
    shown_ = shown;
    fittedForm_ = form();
    showIn(shown, size);
    setButtons(shown);
    const Limits limits = limitsFor(shown, size);
    setLimits(shown == Shown::AsLaidOut ? limits : holding(limits, size));
}

// The window system's maximise holds until it restores the window: a change of the window's
// limits, buttons or size meanwhile would reach the window manager as a change of its own
// (fluxbox takes one as the end of the maximise of a window of fixed size).
void WindowFit::showMaximised() {
    const QSize size = window_->size();
    shown_ = Shown::Maximised;
    if (formArea_ && formArea_->size() == size && formArea_->widget()->size() == form()) return;
    showIn(Shown::Maximised, size);
}

// Qt sends every size with the place it has for the window, which at a fractional scale is its
// own rounding of the place in the window system's pixels, and the window manager moves the
// window to it. Under X11, a size alone: the window manager sizes the window where it stands.
// The hints come first: the ones that hold both sizes, or the new fixed size of a window that
// stays fixed (never resizable on its way, where a window manager would draw a grip), set on the
// window alone so that the widget asks for no size of its own; the widget's limits follow once
// the window system has the size.
bool WindowFit::askSize(QSize client, const Limits& limits) {
    xcb_connection_t* connection = x11Connection();
    if (!placing() || !handle_ || !connection) return false;
    const QSize now = window_->size();
    if (limits.fixed() && isFixedKind()) {
        handle_->setBaseSize(limits.least);
        handle_->setMinimumSize(limits.least.boundedTo(handle_->maximumSize()));
        handle_->setMaximumSize(limits.most);
        handle_->setMinimumSize(limits.least);
    } else {
        setLimits(holding(limits, now));
    }
    limitsOnAnswer_ = limits;
    const qreal ratio = handle_->devicePixelRatio();
    const quint32 values[] = {quint32(qMax(1, qRound(client.width() * ratio))),
                              quint32(qMax(1, qRound(client.height() * ratio)))};
    xcb_configure_window(connection, xcb_window_t(handle_->winId()),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_flush(connection);
    return true;
}

void WindowFit::request(Shown shown, const QRect& target) {
    if (statePending()) {
        // The compositor is about to size the window: the form scrolls in the size it has.
        shown_ = Shown::Scrolled;
        showIn(Shown::Scrolled, window_->size());
        return;
    }
    const Limits limits = limitsFor(shown, target.size());
    shown_ = shown;
    fittedForm_ = form();
    fitClient_ = target.size();
    setButtons(shown);
    const QRect now = window_->geometry();
    // A size alone only for a window the fit has fitted: the application's bound lets such a
    // window take the answer past the limits it had before.
    const bool sizeAlone = fitted_ && window_->isVisible() && handle_ && placing() &&
                           x11Connection() && !askingBack_ && target.topLeft() == now.topLeft() &&
                           target.size() != now.size();
    showIn(shown, target.size());
    if (!window_->isVisible() || !window_->windowHandle()) {
        setLimits(holding(limits, now.size()));
        window_->resize(target.size());
        setLimits(limits);
        return;
    }
    QWindow* handle = window_->windowHandle();
    if (target == now && handle->geometry() != target) {
        // The widget already has it, but not the window system (a size the widget was kept
        // from, past the largest): asked of the window itself, which the widget then follows.
        setLimits(limits);
        asked_ = target;
        askedFrom_ = handle->geometry().size();
        askedTicks_ = 0;
        if (handle->geometry().topLeft() != target.topLeft() || !askSize(target.size(), limits))
            handle->setGeometry(target);
        wake();
        return;
    }
    if (target == now && limits == Limits{window_->minimumSize(), window_->maximumSize()}) return;
    if (target != now) {
        asked_ = target;
        askedFrom_ = now.size();
        askedTicks_ = 0;
    }
    if (sizeAlone && askSize(target.size(), limits)) {
        wake();
        return;
    }
    limitsOnAnswer_.reset();
    if (limits.fixed()) {
        // To a fixed size, never resizable at that size (a window manager draws a resizable
        // window's grip, fluxbox's 3 px past the work area at the bottom of a window that fits
        // to its edge): moved first where it grows, at the size it has, so that it then grows in
        // place inside the area, and where it shrinks, shrunk in place first; fixed before it
        // takes its new size, in one change of its limits and one request.
        // A window at a size from outside its limits goes straight to its new size and place.
        const QPoint step = stepPlace(now, target);
        const bool held = Limits{window_->minimumSize(), window_->maximumSize()}.holds(now.size());
        if (held && step != now.topLeft()) window_->setGeometry(QRect(step, now.size()));
        if (!isFixedKind() || window_->minimumSize() != target.size()) {
            window_->setBaseSize(target.size());
            if (handle) handle->setBaseSize(target.size());
            window_->setFixedSize(target.size());
        }
        // Limits it already had resize nothing.
        if (window_->geometry() != target) window_->setGeometry(target);
    } else {
        // Limits that hold both sizes first, as a limit the window's size lay outside would
        // have Qt resize it in place, in a request of its own; then its size and place as one
        // request; then its own limits, which hold the size it now has.
        setLimits(holding(limits, now.size()));
        window_->setGeometry(target);
        setLimits(limits);
    }
    wake();
}

void WindowFit::watchFrame(const Frame& assumed, const Frame& before) {
    if (!hasFrame(window_) || !placing()) return;
    if (!watching_) framed_ = false;
    watching_ = true;
    assumed_ = assumed;
    before_ = before;
    watchSince_.start();
    wake();
}

void WindowFit::refit(bool watch) {
    if (maximised()) {
        showMaximised();
        return;
    }
    const Plan p = plan();
    const Shown shown = p.asLaidOut ? Shown::AsLaidOut : Shown::Scrolled;
    const QRect now = window_->geometry();
    if (!placing()) {
        request(shown, QRect(now.topLeft(), p.client));
        return;
    }
    const Frame drawn = frameNow(window_);
    const Frame frame = drawn.drawn() ? drawn : plannedFrame(window_, isFixedKind(), isFixedKind());
    const QRect target = placedClient(now.topLeft() - QPoint(frame.left, frame.top), p.client,
                                      p.frame, area());
    if (watch && window_->isVisible()) watchFrame(p.frame, drawn);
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
    watchFrame(p.frame, {});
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
    fromOutside();
    if (!fitted_) {
        // Fitted when it is shown.
        request(Shown::AsLaidOut, QRect(window_->pos(), form));
        return;
    }
    refit(true);
}

void WindowFit::scrollIn(QSize client) {
    remember();
    if (!form_) form_ = window_->size();
    request(client == form() ? Shown::AsLaidOut : Shown::Scrolled,
            QRect(window_->geometry().topLeft(), client));
}

void WindowFit::wake() {
    calmTicks_ = 0;
    if (!look_.isActive() && window_->isVisible()) {
        if (looksLeft_ <= 0) looksLeft_ = kMostLooks;
        look_.start();
    }
    if (decidePending_) return;
    decidePending_ = true;
    // Once the events at hand are through: the window system's next report may be among them.
    later(this, 0, [this] {
        decidePending_ = false;
        decide();
    });
}

void WindowFit::fromOutside() {
    looksLeft_ = kMostLooks;
}

// Whatever the window system left unanswered stays so: the window is taken as it is.
void WindowFit::giveUp() {
    asked_.reset();
    restoring_ = false;
    watching_ = false;
    quiet_.stop();
    look_.stop();
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == handle_) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
            // Told as it comes: a window whose frame the fit has not yet seen drawn is still
            // being mapped and framed by the window manager, and a request of the program may be
            // answered; anything else is someone else's (its user's hand, a pager), whatever the
            // program does next.
            if (!following_) {
                if (!framed_ || asked_)
                    ownReport_ = true;
                else
                    foreignReport_ = true;
            }
            if (event->type() == QEvent::Resize && asked_ &&
                static_cast<QResizeEvent*>(event)->size() == asked_->size())
                askAnswered_ = true;
            reported();
            break;
        case QEvent::WindowStateChange:
            // The window system's own report of the state; a request only changes the state the
            // window is asked to have, with no event.
            if (event->spontaneous()) {
                reportedStates_ = handle_->windowStates();
                // Every window planned for another frame than the one drawn is fitted anew, once
                // this window's own events are through.
                if (compositorSizes() && hasFrame(window_) && noteConfiguredFrame(handle_))
                    later(this, 0, fitEveryWindowAgain);
                fromOutside();
                wake();
            }
            break;
        case QEvent::Expose:
            wake();
            break;
        default:
            break;
        }
        return false;
    }
    if (watched != window_) return false;
    switch (event->type()) {
    case QEvent::Show:
        if (!handle_ && window_->windowHandle()) {
            handle_ = window_->windowHandle();
            handle_->installEventFilter(this);
            handle_->setBaseSize(window_->minimumSize());
        }
        // Where the window system put it comes as a report of its own.
        reported_ = window_->geometry();
        if (!ownPlace_) ownPlace_ = reported_.topLeft();
        fromOutside();
        wake();
        break;
    case QEvent::Hide:
        look_.stop();
        quiet_.stop();
        break;
    case QEvent::WindowStateChange:
        fromOutside();
        wake();
        break;
    default:
        break;
    }
    return false;
}

// The window system's report of the window's place or size: the widget has taken it once the
// report's events are through.
void WindowFit::reported() {
    calmTicks_ = 0;
    fromOutside();
    if (reportPending_) return;
    reportPending_ = true;
    later(this, 0, [this] {
        reportPending_ = false;
        const QRect g = window_->geometry();
        const bool resized = g.size() != reported_.size();
        if (g.topLeft() != reported_.topLeft()) {
            if (foreignReport_ || maximised())
                ownPlace_.reset();
            else if (ownReport_)
                ownPlace_ = g.topLeft();
        }
        ownReport_ = foreignReport_ = false;
        reported_ = g;
        // Answered where it has the size asked for, or had it among these events (a size from
        // outside may follow at once); its place may be the window manager's.
        QSize answered;
        if (asked_ && (askAnswered_ || g.size() == asked_->size())) {
            answered = asked_->size();
            asked_.reset();
            if (limitsOnAnswer_ && g.size() == answered) setLimits(*limitsOnAnswer_);
            limitsOnAnswer_.reset();
        }
        askAnswered_ = false;
        if (asked_ && g.size() == askedFrom_) {
            // On its way: a window manager may move a window before it sizes it.
        } else if (resized && g.size() != answered && !maximised() &&
                   shown_ != Shown::Maximised) {
            // A size neither asked for nor had before: from outside, whatever was asked. Only
            // another size starts the asks afresh: not the form's own, which may be a late
            // answer to an ask.
            asked_.reset();
            limitsOnAnswer_.reset();
            if (g.size() != foreign_ && g.size() != form()) {
                foreign_ = g.size();
                asks_ = 0;
            }
            if (placing() && (shown_ == Shown::Given || shown_ == Shown::AsLaidOut))
                quiet_.start(kQuietMs);
        }
        wake();
    });
}

// Qt takes a report that lands back on the geometry it last reported (the window resized from
// outside just after a request, or a request a window manager refused) as no change, and the
// widget would keep the geometry asked for. The widget is told the window's geometry as the
// window itself has it: a request for it would reach the window manager as a move, rounded at
// a fractional scale.
void WindowFit::followServer() {
    following_ = true;
    const QRect server = handle_->geometry();
    const QRect widget = window_->geometry();
    if (server.size() != widget.size()) {
        QResizeEvent resize(server.size(), widget.size());
        QCoreApplication::sendEvent(handle_, &resize);
    }
    if (server.topLeft() != widget.topLeft()) {
        QMoveEvent move(server.topLeft(), widget.topLeft());
        QCoreApplication::sendEvent(handle_, &move);
    }
    following_ = false;
}

void WindowFit::look() {
    if (!window_->isVisible()) {
        look_.stop();
        return;
    }
    bool calm = true;
    if (handle_ && placing()) {
        // The window system's account of the window, which the widget may have missed.
        const QRect server = handle_->geometry();
        if (server != window_->geometry()) {
            calm = false;
            if (++differing_ >= (asked_ ? kDifferLooksAsked : kDifferLooks)) {
                differing_ = 0;
                asked_.reset();
                limitsOnAnswer_.reset();
                followServer();
                if (oversize(server.size())) {
                    refit(false);
                } else {
                    const Limits own{window_->minimumSize(), window_->maximumSize()};
                    if (!own.holds(server.size()) && !maximised())
                        setLimits(holding(limitsFor(Shown::Given, server.size()), server.size()));
                    reported();
                }
            }
        } else {
            differing_ = 0;
        }
    }
    if (asked_) {
        calm = false;
        if (++askedTicks_ >= kAnswerLooks) {
            asked_.reset();
            wake();
        }
    }
    if (watching_) {
        calm = false;
        checkFrame();
        if (watchSince_.elapsed() > kFrameWaitMs) watching_ = false;
    }
    if (quiet_.isActive() || decidePending_ || reportPending_) calm = false;
    calmTicks_ = calm ? calmTicks_ + 1 : 0;
    if (calmTicks_ >= kCalmLooks) {
        look_.stop();
        // Once all is calm, the window as it is, decided on once more: a report whose decision
        // was put off while a request was out is not left unanswered.
        wake();
        look_.stop();
        return;
    }
    if (--looksLeft_ <= 0) giveUp();
}

// Once the window system has framed the window, or framed it anew: a title bar taller than
// expected, or a grip added to a window its user may resize, must not push the frame past the
// area. The user's own moves and sizes are left alone: the window is fitted again only where the
// frame's margins have changed, only while it has the size the program gave it or the window
// system answered with, and only while it stands where the program put it.
void WindowFit::checkFrame() {
    if (maximised()) return;
    const Frame m = frameNow(window_);
    if (!m.drawn()) {
        if (!framed_ && handle_ && handle_->isExposed() && watchSince_.elapsed() > kUnframedMs)
            noteFrame(window_, isFixedKind(), m);
        return;
    }
    // The size the fit gave it, or the window system's step next to it at a fractional scale.
    const QSize size = window_->size();
    const bool fitSize = qAbs(size.width() - fitClient_.width()) <= 1 &&
                         qAbs(size.height() - fitClient_.height()) <= 1;
    if (asked_ || !fitSize || !standsWherePut()) return;
    // The frame of the window's former kind, where it changed kind, is the one the window
    // system has not yet drawn anew: neither the frame of its new kind, nor a change.
    if (m != assumed_ && m == before_ && watchSince_.elapsed() < kReframeMs) return;
    noteFrame(window_, isFixedKind(), m);
    const bool first = !framed_;
    const bool changed = m != assumed_;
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
    framed_ = true;
    if (!first && !changed) return;
    assumed_ = m;
    // A frame past the area is brought inside, but for a scrolled window at a fractional scale
    // whose frame is only a rounding pixel off the one planned.
    const bool past = !area().contains(m.around(window_->geometry())) &&
                      (grew || !formArea_ || rounding == 0);
    // A scrolled window fitted for a larger frame than the one drawn gets the room back.
    if (!past && !(roomBack && formArea_)) return;
    refit(false);
}

void WindowFit::ask() {
    if (!window_->isVisible() || maximised() || asked_ || shown_ != Shown::Given) return;
    if (asks_ >= kMostAsks) return;
    ++asks_;
    askingBack_ = true;
    refit(false);
    askingBack_ = false;
}

// Restored: the window stands where the window system put it, at the size it gave. The fit asks
// only for a size, and only where the form changed while the window was maximised, or where a
// window whose form scrolls came back larger than the area. A frame it sizes so is kept inside
// the area.
bool WindowFit::fitRestored() {
    if (fittedForm_ != form()) {
        refit(false);
        return true;
    }
    const Plan p = plan();
    if (laidOutFixed_ && p.asLaidOut) return false;
    const QSize size = window_->size();
    const QSize room = p.frame.roomIn(area());
    if (size.width() <= room.width() && size.height() <= room.height()) return false;
    refit(false);
    return true;
}

void WindowFit::decide() {
    if (!fitted_ || !window_->isVisible()) return;
    if (statePending()) {
        // The compositor's answer first: nothing is asked of it meanwhile.
        if (fittedForm_ != form()) showIn(Shown::Scrolled, window_->size());
        return;
    }
    // The frame as the window is mapped or answers, before its user can take hold of it.
    if (watching_ && !maximised()) {
        checkFrame();
        if (asked_) return;
    }
    const QSize size = window_->size();
    if (maximised()) {
        wasMaximised_ = true;
        restoring_ = false;
        maximisedAt_ = window_->geometry();
        ownPlace_.reset();
        // The compositor's maximised size, which came with the state, tells the area a window
        // may take there.
        if (compositorSizes() && !(reportedStates_ & Qt::WindowFullScreen))
            setCompositorRoom(window_->frameGeometry().size());
        showMaximised();
        return;
    }
    if (wasMaximised_) {
        wasMaximised_ = false;
        restoring_ = true;
        quiet_.stop();
    }
    // A window of fixed size is left to the window manager's own size and place first: it may
    // say the window is restored before it moves it back to its size. Any other takes whatever
    // size the window manager restores it to (mutter may leave a window it maximised itself at
    // the maximised geometry). A compositor's configure brings the size with the state.
    if (restoring_ && placing() && laidOutFixed_ && fittedForm_ == form() &&
        window_->geometry() == maximisedAt_ && plan().asLaidOut)
        return;
    if (asked_) return;
    if (restoring_) {
        restoring_ = false;
        if (fitRestored()) return;
    } else if (fittedForm_.isValid() && fittedForm_ != form()) {
        // The form changed while the window system held the window's size.
        refit(false);
        return;
    }
    if (oversize(size)) {
        refit(false);
        return;
    }
    // Smaller than a usable least size (fluxbox gives a window any size it is asked, below its
    // least): the fit's size asked back, a few times in a run, as a window manager that holds
    // the window so (a narrow tile) is not asked without end.
    const QSize least = kSmallestClient.boundedTo(form());
    if (size.width() < least.width() || size.height() < least.height()) {
        if (asks_ < kMostAsks) {
            ++asks_;
            askingBack_ = true;
            refit(false);
            askingBack_ = false;
            return;
        }
    }
    if (!laidOutFixed_) return;
    const Plan p = plan();
    if (!p.asLaidOut) {
        // The screen is too small for the form: the window is its user's to size.
        enter(Shown::Scrolled, size);
        return;
    }
    if (size == form()) {
        quiet_.stop();
        enter(Shown::AsLaidOut, size);
        return;
    }
    // A size from outside while the form fits: every control in reach in that size at once, the
    // window its user's to size meanwhile, and, where the program places its windows, its form's
    // size asked back once the sizes stop. A compositor gives a window a size only as its user
    // drags it, and the user keeps it.
    enter(Shown::Given, size);
    if (placing() && asks_ < kMostAsks && !quiet_.isActive()) quiet_.start(kQuietMs);
}

} // namespace fit
