#include "framework/ScreenFitWindow.h"

#include "framework/ScreenFit.h"
#include "framework/ScreenFitFormArea.h"
#include "framework/ScreenFitFrames.h"

#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>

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
// The window system's reports of a window kept to tell where its user had it before it was
// maximised: a window manager takes a window to its maximised place in a report or two.
constexpr std::size_t kReportsKept = 8;
// A request the window system has not answered in this many looks is taken as answered as it
// stands; until then, a geometry that differs from the widget's is followed only once it has
// for this many looks (a request of the program can take two answers, a move and a size).
constexpr int kAnswerLooks = 40;
constexpr int kDifferLooks = 2;
constexpr int kDifferLooksAsked = 10;

// How long after the program sizes or shows a window the frame the window system draws is
// checked: long enough for a busy system, short enough that a window its user has since moved
// is never moved back. A window that changed kind may show the frame of its former kind this
// long before that is taken as the frame of its new kind.
constexpr int kFrameWaitMs = 5000;
constexpr int kReframeMs = 1000;
// A window shown this long, on the screen, with no frame around it: nothing frames the program's
// windows (no window manager).
constexpr int kUnframedMs = 300;

// Looks after the last event from outside before every wait still open is given up: far past
// any answer a window system gives a request, however loaded the machine.
constexpr int kMostLooks = 400;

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

// The area a window may take under a compositor that does not tell it (Qt reports the whole
// output there, panels included), per screen: the frame of a maximised window.
QHash<QString, QSize>& compositorRooms() {
    static QHash<QString, QSize> rooms;
    return rooms;
}

// A maximised window's frame on `screen`, as the compositor gave it: every window on the screen
// that the fit sized past it is fitted again.
void setCompositorRoom(const QString& screen, QSize room) {
    if (room.isEmpty() || compositorRooms().value(screen) == room) return;
    compositorRooms().insert(screen, room);
    const QList<WindowFit*> all = fits().values();
    for (WindowFit* fit : all) fit->areaChanged();
}

// Qt draws the title bar under Wayland, the same around every window.
void noteDrawnFrame(const QWindow* window) {
    const QMargins m = window->frameMargins();
    const Frame frame{m.left(), m.top(), m.right(), m.bottom()};
    if (frame.drawn()) noteFrameOfEveryKind(frame);
}

// Asks the compositor, once per screen, for the size of a maximised window there, with a window
// that is never drawn, so never shown: the compositor answers a surface's first commit with its
// size before anything is on the screen. Nothing waits for the answer: it is taken when it comes,
// and only where the compositor configured the window maximised (a tiling compositor's first
// size is a tile, not the room). A compositor that never answers leaves the area as Qt has it.
void probeCompositorRoom(QScreen* screen) {
    static QSet<QString> asked;
    if (!screen || asked.contains(screen->name())) return;
    asked.insert(screen->name());
    auto* probe = new QWindow(screen);
    probe->resize(kSmallestClient);
    const QString name = screen->name();
    // Qt takes each configure's states before its size, so a size comes with the states it was
    // configured with.
    auto answered = [probe, name] {
        if (!(probe->windowStates() & Qt::WindowMaximized) || probe->size() == kSmallestClient)
            return;
        noteDrawnFrame(probe);
        setCompositorRoom(name, probe->frameGeometry().size());
        probe->deleteLater();
    };
    QObject::connect(probe, &QWindow::widthChanged, probe, answered);
    QObject::connect(probe, &QWindow::heightChanged, probe, answered);
    QObject::connect(probe, &QWindow::windowStateChanged, probe, answered);
    // Gone before the program ends, whether or not the compositor answered.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, probe, [probe] { probe->deleteLater(); });
    probe->showMaximized();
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
    constexpr Qt::WindowStates kWhole = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (window_->windowState() & kWhole) return true;
    // Under a compositor, a window asked to be maximised (by the program, or by the title bar Qt
    // draws) is the compositor's to size from that moment: a size the program asked for then
    // would reach it after it configured the window maximised, and weston ends the program.
    return compositorSizes() && handle_ && (handle_->windowStates() & kWhole);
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
    if (const QSize room = compositorRooms().value(screen->name()); room.isValid())
        available.setSize(available.size().boundedTo(room));
    return available;
}

void WindowFit::learnArea() {
    if (compositorSizes()) probeCompositorRoom(screenOf(window_));
}

void WindowFit::areaChanged() {
    if (!fitted_ || !window_->isVisible() || maximised() || shown_ == Shown::Maximised) return;
    const QSize room = area().size();
    const QSize frame = window_->frameGeometry().size();
    if (frame.width() > room.width() || frame.height() > room.height()) refit(false);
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
    if (window_->minimumSize() == limits.least && window_->maximumSize() == limits.most &&
        window_->baseSize() == limits.least && (!handle || handle->baseSize() == limits.least))
        return;
    window_->setBaseSize(limits.least);
    // The widget hands its base size on to its window only now and then.
    if (handle) handle->setBaseSize(limits.least);
    // Never a least above the largest between the two.
    window_->setMaximumSize(limits.most.expandedTo(window_->minimumSize()));
    window_->setMinimumSize(limits.least);
    window_->setMaximumSize(limits.most);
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
    showIn(shown, size);
    setButtons(shown);
    const Limits limits = limitsFor(shown, size);
    setLimits(shown == Shown::AsLaidOut ? limits : holding(limits, size));
}

void WindowFit::request(Shown shown, const QRect& target) {
    const Limits limits = limitsFor(shown, target.size());
    shown_ = shown;
    showIn(shown, target.size());
    setButtons(shown);
    watchedClient_ = target.size();
    const QRect now = window_->geometry();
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
        enter(Shown::Maximised, window_->size());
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
    const QScreen* screen = screenOf(window_);
    if (!screen) return;
    learnArea();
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
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
            noteReport();
            reported();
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
        if (compositorSizes() && hasFrame(window_) && handle_) noteDrawnFrame(handle_);
        // Where the window system put it comes as a report of its own; the place it has now is
        // the program's, not yet its user's (a window manager may map it maximised).
        reported_ = window_->geometry();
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

// Every report of the window's place and size while it is not maximised is kept, as it comes,
// whatever the fit or anyone else is doing meanwhile: its user may move it and maximise it at
// any moment after it shows.
void WindowFit::noteReport() {
    if (!handle_ || maximised()) return;
    const QRect client = handle_->geometry();
    if (!reports_.empty() && reports_.back().client == client && reports_.back().form == form())
        return;
    reports_.push_back({client, form()});
    if (reports_.size() > kReportsKept) reports_.pop_front();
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
        reported_ = g;
        if (asked_ && g.size() == asked_->size()) {
            // Answered where it has the size asked for; its place may be the window manager's.
            asked_.reset();
        } else if (asked_ && g.size() == askedFrom_) {
            // On its way: a window manager may move a window before it sizes it.
        } else if (resized && !maximised() && shown_ != Shown::Maximised) {
            // A size neither asked for nor had before: from outside, whatever was asked. Only
            // another size starts the asks afresh: not the form's own, which may be a late
            // answer to an ask.
            asked_.reset();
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

void WindowFit::look() {
    if (!window_->isVisible()) {
        look_.stop();
        return;
    }
    bool calm = true;
    if (handle_ && placing()) {
        // The window system's account of the window, which the widget may have missed: Qt takes
        // a report that lands back on the geometry it last reported (the window resized from
        // outside just after a request, or a request a window manager refused) as no change,
        // and the widget would keep the geometry asked for.
        const QRect server = handle_->geometry();
        if (server != window_->geometry()) {
            calm = false;
            if (++differing_ >= (asked_ ? kDifferLooksAsked : kDifferLooks)) {
                differing_ = 0;
                asked_.reset();
                if (oversize(server.size())) {
                    refit(false);
                } else {
                    const Limits own{window_->minimumSize(), window_->maximumSize()};
                    if (!own.holds(server.size()))
                        setLimits(holding(limitsFor(Shown::Given, server.size()), server.size()));
                    window_->setGeometry(server);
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
    if (restoring_) {
        calm = false;
        // A window manager that says the window is restored and leaves it at its maximised
        // geometry has restored it there: it is fitted as it is.
        if (++restoreLooks_ == kAnswerLooks) wake();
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
// area. The user's own moves and sizes are left alone: after its first frame the window is
// fitted again only where the frame's margins have changed, and only while it has the size the
// program gave it.
void WindowFit::checkFrame() {
    if (maximised()) return;
    const Frame m = frameNow(window_);
    if (!m.drawn()) {
        if (!framed_ && handle_ && handle_->isExposed() && watchSince_.elapsed() > kUnframedMs)
            noteFrame(window_, isFixedKind(), m);
        return;
    }
    if (window_->size() != watchedClient_ || asked_) return;
    // The frame of the window's former kind, where it changed kind, is the one the window
    // system has not yet drawn anew: neither the frame of its new kind, nor a change.
    if (m != assumed_ && m == before_ && watchSince_.elapsed() < kReframeMs) return;
    noteFrame(window_, isFixedKind(), m);
    const bool first = !framed_;
    const bool changed = m != assumed_;
    framed_ = true;
    if (!first && !changed) return;
    assumed_ = m;
    // A scrolled window fitted for a larger frame than the one drawn gets the room back.
    if (area().contains(m.around(window_->geometry())) && !(changed && formArea_))
        return;
    refit(false);
}

void WindowFit::ask() {
    if (!window_->isVisible() || maximised() || asked_ || shown_ != Shown::Given) return;
    if (asks_ >= kMostAsks) return;
    ++asks_;
    refit(false);
}

// Leaving the maximised state, the window lies wholly inside the area: at the size its user
// gave it before, where that fits and its form is the same; else at the size the fit gives.
bool WindowFit::fitRestored() {
    restoring_ = false;
    const Plan p = plan();
    QSize client = p.client;
    // The size it had, where its user gave it (under a compositor, a window of fixed layout too:
    // the fit asks nothing back there) and its form is the same.
    const bool sized = !p.asLaidOut || !laidOutFixed_ || !placing();
    if (sized && beforeMaximised_ && beforeMaximised_->form == form()) {
        const QSize size = beforeMaximised_->client.size();
        const QSize room = p.frame.roomIn(area());
        if (size.width() <= room.width() && size.height() <= room.height()) client = size;
    }
    const QRect now = window_->geometry();
    QRect target(now.topLeft(), client);
    if (placing()) {
        // Back where it was before it was maximised, whatever place the window manager gave
        // it, the client exactly there; moved inside the area only where its frame would run
        // past the screen's available area there (the area the fit plans in keeps a pixel free
        // of each edge at a fractional scale, which a user's place need not).
        const QPoint place = beforeMaximised_ ? beforeMaximised_->client.topLeft() : now.topLeft();
        target = QRect(place, client);
        const QScreen* screen = screenOf(window_);
        if (!screen || !screen->availableGeometry().contains(p.frame.around(target)))
            target = placedClient(place - QPoint(p.frame.left, p.frame.top), client, p.frame,
                                  area());
    }
    if (target == now) return false;
    // Asked once: whatever the window manager gives in answer (a size a step of its own away),
    // and whatever its user does next, is left alone.
    request(p.asLaidOut && client == form() ? Shown::AsLaidOut : Shown::Scrolled, target);
    return true;
}

void WindowFit::decide() {
    if (!fitted_ || !window_->isVisible()) return;
    const QSize size = window_->size();
    if (maximised()) {
        wasMaximised_ = true;
        maximisedAt_ = window_->geometry();
        // No report is kept while it is maximised, so the place before is the same however late
        // the window manager's last step to the maximised geometry comes (fluxbox may say the
        // window is maximised before it moves it there): taken anew from the window system's own
        // geometry each time. A window only asked to be maximised is still where it was.
        if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            beforeMaximised_ = placeBefore(
                reports_, handle_ ? handle_->geometry() : window_->geometry(), placing());
        else if (!reports_.empty())
            beforeMaximised_ = reports_.back();
        restoring_ = false;
        // The compositor's maximised size tells the area a window may take there.
        if (compositorSizes() && !(window_->windowState() & Qt::WindowFullScreen))
            setCompositorRoom(screenOf(window_)->name(), window_->frameGeometry().size());
        if (shown_ != Shown::Maximised || !formArea_ || formArea_->size() != size) refit(false);
        return;
    }
    if (wasMaximised_) {
        wasMaximised_ = false;
        restoring_ = true;
        restoreLooks_ = 0;
        quiet_.stop();
    }
    // The window manager's own size and place first: it may say the window is restored before it
    // moves it there.
    if (restoring_ && window_->geometry() == maximisedAt_ && restoreLooks_ < kAnswerLooks)
        return;
    if (asked_) return;
    if (oversize(size)) {
        refit(false);
        return;
    }
    // Smaller than a usable least size (fluxbox gives a window any size it is asked, below its
    // least): the fit's size asked back, a few times in a run, as a window manager that holds
    // the window so (a narrow tile) is not asked without end.
    const QSize least = kSmallestClient.boundedTo(form());
    if ((size.width() < least.width() || size.height() < least.height()) && !maximised()) {
        if (asks_ < kMostAsks) {
            ++asks_;
            refit(false);
            return;
        }
    }
    if (restoring_ && fitRestored()) return;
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
