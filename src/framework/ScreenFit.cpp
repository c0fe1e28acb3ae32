#include "framework/ScreenFit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <optional>
#include <utility>

namespace {

// Dynamic properties a window carries: how it was centred, that it has been fitted, and its
// flags and fixedness as laid out, which it gets back when its form fits again.
constexpr const char* kCentred = "screenFitCentred";
constexpr const char* kFitted = "screenFitDone";
constexpr const char* kLaidOutFlags = "screenFitFlags";
constexpr const char* kLaidOutFixed = "screenFitFixed";
// The form's own size: its layout's, changed only by `resizeForm`. Never read back from the
// window, whose size is its user's or the window system's as much as the program's.
constexpr const char* kForm = "screenFitForm";
// Set where the form changed while the window was maximised: restored, it is fitted again.
constexpr const char* kRefitOnRestore = "screenFitRefitOnRestore";
// Marks the scroll area over a form.
constexpr const char* kFormArea = "screenFitFormArea";
enum Centred { NotCentred = 0, FrameCentred = 1, ClientCentred = 2 };

// How long after showing a window a frame the window system draws late is still taken into
// account: long enough for a busy system, short enough that a window the user has since
// moved is never moved back.
constexpr int kFrameWaitMs = 5000;
constexpr int kFramePollMs = 100;
// How long a window that changed kind (fixed or resizable) may still show the frame of its
// former kind before that is taken as the frame the window system draws around its new kind.
constexpr int kReframeMs = 1000;

// The smallest client a user can make a scrolled window: a few controls and both scroll bars.
constexpr QSize kSmallestClient(160, 120);

QScreen* screenOf(const QWidget* window) {
    if (QScreen* s = window->screen()) return s;
    return QGuiApplication::primaryScreen();
}

bool hasFrame(const QWidget* window) {
    return !(window->windowFlags() & Qt::FramelessWindowHint) &&
           window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip &&
           window->windowType() != Qt::SplashScreen;
}

struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const FrameMargins&) const = default;
};

bool isFixedSize(const QWidget* window) {
    return window->minimumSize() == window->maximumSize();
}

// Set by the fit: whether the window is of fixed size, as the fit made it; its limits may for a
// while hold another size too, until the window system has answered a request for a new size.
constexpr const char* kFixedKind = "screenFitFixedKind";

bool isFixedKind(const QWidget* window) {
    const QVariant fixed = window->property(kFixedKind);
    return fixed.isValid() ? fixed.toBool() : isFixedSize(window);
}

// The frame the window system draws around a window now. Asked of the window itself: a frame
// the window system changes without moving or resizing the window (a grip added along its
// bottom when it becomes resizable) reaches the widget only with its next move or resize.
FrameMargins marginsOf(const QWidget* shown) {
    if (const QWindow* handle = shown->windowHandle()) {
        const QMargins m = handle->frameMargins();
        return {m.left(), m.top(), m.right(), m.bottom()};
    }
    const QRect f = shown->frameGeometry();
    const QRect g = shown->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

bool isFramed(const FrameMargins& m) {
    return m.left > 0 || m.top > 0 || m.right > 0 || m.bottom > 0;
}

QRect frameRect(const QWidget* window, const FrameMargins& m) {
    return window->geometry().adjusted(-m.left, -m.top, m.right, m.bottom);
}

QSize grown(QSize client, const FrameMargins& m) {
    return {client.width() + m.left + m.right, client.height() + m.top + m.bottom};
}

QSize roomIn(const QRect& area, const FrameMargins& m) {
    return {area.width() - m.left - m.right, area.height() - m.top - m.bottom};
}

bool fractionalScale(const QWidget* window) {
    const qreal ratio = window->devicePixelRatioF();
    return ratio != std::floor(ratio);
}

// Where a logical pixel is a fraction of the screen's pixels, Qt asks the window system to size
// a resizable window in steps of a rounded logical pixel: the size it gives may be a pixel short
// of the one asked for, and show a scroll bar for it. A pixel more keeps a side of the form that
// was to show whole in view.
QSize fractionSlack(const QWidget* window) {
    return fractionalScale(window) ? QSize(1, 1) : QSize(0, 0);
}

// Whether two sizes of `window` are the same, within the pixel a fractional scale rounds away.
bool sameSize(const QWidget* window, QSize a, QSize b) {
    const QSize slack = fractionSlack(window);
    return qAbs(a.width() - b.width()) <= slack.width() &&
           qAbs(a.height() - b.height()) <= slack.height();
}

// Whether the window has `size`, within that pixel.
bool hasSize(const QWidget* window, QSize size) {
    return sameSize(window, window->size(), size);
}

// The area a window's frame must lie in, in logical pixels. At a fractional scale the window
// system draws in pixels of its own: the frame's margins, and the window's place and size, each
// round to one side or the other of a logical pixel, so a frame that meets the edge of the
// available area in logical pixels can run a pixel of the screen past it. A logical pixel kept
// free on every side holds the frame inside as the screen counts it.
QRect usableArea(const QWidget* window, const QScreen* screen) {
    const QRect area = screen->availableGeometry();
    return fractionalScale(window) ? area.adjusted(1, 1, -1, -1) : area;
}

// The room a scroll bar takes beside a form that shows whole along it, with the pixel a
// fractional scale can take off a resizable window.
int barBreadth(const QWidget* window) {
    return window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window) +
           fractionSlack(window).width();
}

// The client size in which a form of `form` shows whole or scrolls within `room`: where a
// scroll bar runs along one side, the other side grows by its breadth where there is room,
// so that only one bar is needed.
QSize fittedClient(QSize form, QSize room, int bar) {
    QSize client = form.boundedTo(room);
    for (int pass = 0; pass < 2; ++pass) {
        if (client.height() < form.height())
            client.setWidth(qMin(form.width() + bar, room.width()));
        if (client.width() < form.width())
            client.setHeight(qMin(form.height() + bar, room.height()));
    }
    return client;
}

// The frame moved the least way that puts it inside `area`; one larger than the area keeps its
// title bar and left edge on it.
QRect movedInside(QRect frame, const QRect& area) {
    frame.moveLeft(qMax(area.left(), qMin(frame.left(), area.right() - frame.width() + 1)));
    frame.moveTop(qMax(area.top(), qMin(frame.top(), area.bottom() - frame.height() + 1)));
    return frame;
}

// The frames the window system has drawn around the program's windows, by kind: a window
// manager may frame a window its user can resize otherwise than one of fixed size (openbox adds
// a grip along its bottom). A window about to change kind is planned with the frame last seen on
// a window of its new kind, so that its new size and place are right from the first request.
struct SeenFrames {
    std::optional<FrameMargins> fixed;
    std::optional<FrameMargins> resizable;
};

SeenFrames& seenFrames() {
    static SeenFrames seen;
    return seen;
}

std::optional<FrameMargins>& seenFrame(bool fixed) {
    return fixed ? seenFrames().fixed : seenFrames().resizable;
}

// Records the frame drawn around `window` as the frame of its kind. A maximised window's frame
// is the window system's own business (openbox drops its borders).
void noteFrame(const QWidget* window, const FrameMargins& m) {
    if (hasFrame(window) && isFramed(m) && !(window->windowState() & Qt::WindowMaximized))
        seenFrame(isFixedKind(window)) = m;
}

// The frame of a framed window of the program on the screen other than `window`.
std::optional<FrameMargins> otherWindowsFrame(const QWidget* window) {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == window || !w->isVisible() || !hasFrame(w)) continue;
        const FrameMargins m = marginsOf(w);
        if (m.top > 0) return m;
    }
    return std::nullopt;
}

// The frame the window system is expected to draw around `window` once it is of fixed size, or
// resizable (`fixed`): its own where it is of that kind and framed already, else the last seen
// on a window of that kind, else its own, else that of any framed window of the program on
// the screen (the same window system draws them all alike), else a title bar's height as the
// style gives it.
FrameMargins plannedFrame(const QWidget* window, bool fixed) {
    if (!hasFrame(window)) return {};
    const FrameMargins own = window->isVisible() ? marginsOf(window) : FrameMargins{};
    if (isFramed(own) && isFixedKind(window) == fixed) return own;
    if (const std::optional<FrameMargins>& seen = seenFrame(fixed)) return *seen;
    if (isFramed(own)) return own;
    if (const std::optional<FrameMargins> other = otherWindowsFrame(window)) return *other;
    // Nothing framed on the screen yet: the style's title bar and frame, which the frame the
    // window system draws is checked against once the window is up.
    const QStyle* style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {border, title + border, border, border};
}

// Whether a frame the window system drew around a window of the program is known.
bool frameSeen(const QWidget* window) {
    if (!hasFrame(window)) return false;
    return seenFrames().fixed || seenFrames().resizable || otherWindowsFrame(window);
}

// The frame around the window now: the one the window system drew, once it has.
FrameMargins frameOf(const QWidget* window) {
    const FrameMargins m = marginsOf(window);
    return isFramed(m) ? m : plannedFrame(window, isFixedKind(window));
}

void rememberLaidOut(QWidget* window) {
    if (window->property(kLaidOutFixed).isValid()) return;
    window->setProperty(kLaidOutFixed, isFixedSize(window));
    window->setProperty(kLaidOutFlags, window->windowFlags().toInt());
}

bool laidOutFixed(const QWidget* window) {
    const QVariant fixed = window->property(kLaidOutFixed);
    return fixed.isValid() ? fixed.toBool() : isFixedSize(window);
}

Qt::WindowFlags laidOutFlags(const QWidget* window) {
    const QVariant flags = window->property(kLaidOutFlags);
    return flags.isValid() ? Qt::WindowFlags::fromInt(flags.toInt()) : window->windowFlags();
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

// Keeps a scroll area filling its window.
class FollowSize : public QObject {
  public:
    explicit FollowSize(QScrollArea* area) : QObject(area), area_(area) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) area_->resize(static_cast<QWidget*>(watched)->size());
        return false;
    }

  private:
    QScrollArea* area_;
};

// Holds the focus where it is while the controls of `window` change parents. A control on
// its way to a new parent is hidden and shown again, and the focus would leave it and come
// back: an editable combo box would take the end of its editing as a choice from its list (its
// current item changed, `activated` emitted), and every control would run its focus handlers.
// The focus events the move causes are kept from the window and its controls, and the control
// that had the focus has it again at the end, as though it had never left.
class HoldFocus : public QObject {
  public:
    explicit HoldFocus(QWidget* window) : window_(window), focus_(window->focusWidget()) {
        qApp->installEventFilter(this);
    }
    ~HoldFocus() override {
        if (focus_) focus_->setFocus();
        qApp->removeEventFilter(this);
    }
    HoldFocus(const HoldFocus&) = delete;
    HoldFocus& operator=(const HoldFocus&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::FocusAboutToChange: {
            auto* w = qobject_cast<QWidget*>(watched);
            return w && (w == window_ || window_->isAncestorOf(w));
        }
        default:
            return false;
        }
    }

  private:
    QWidget* window_;
    QPointer<QWidget> focus_;
};

// Moves the controls of `from` onto `to`, in the order of `from`'s children, which is their
// stacking order: each keeps its place, its visibility and, as both lie in `window`, its turn
// in the window's tab order; the focus stays where it is.
void moveControls(QWidget* window, QWidget* from, QWidget* to) {
    QList<QWidget*> controls;
    for (QObject* child : from->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Not a form's scroll area, in use or on its way out.
        if (w && !w->isWindow() && !w->property(kFormArea).isValid()) controls << w;
    }
    const HoldFocus hold(window);
    for (QWidget* w : controls) {
        const bool hidden = w->isHidden();
        const QRect place = w->geometry();
        w->setParent(to);
        w->setGeometry(place);
        if (w->isHidden() != hidden) w->setVisible(!hidden);
    }
}

QScrollArea* makeFormArea(QWidget* window, QSize form) {
    auto* area = new QScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    // The controls keep their tab order: the area itself takes no turn.
    area->setFocusPolicy(Qt::NoFocus);
    auto* sheet = new QWidget;
    sheet->setFixedSize(form);
    // The form lies on the window first, so moving the controls onto it keeps them in the same
    // window, and so in the window's tab order.
    area->setWidget(sheet);
    // In a window larger than the form, the form stands in the middle of it, the window's
    // background around it, as a dialog stands on its screen.
    area->setAlignment(Qt::AlignCenter);
    // The window's own background (its palette or style sheet) shows through, as before.
    sheet->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    area->setProperty(kFormArea, true);
    // On a window already on the screen, it shows at once; on any other, with the window.
    area->show();
    moveControls(window, window, sheet);
    // The area follows a window the user may resize.
    window->installEventFilter(new FollowSize(area));
    return area;
}

// The form back on the window itself, as laid out.
void dropFormArea(QWidget* window, QScrollArea* area) {
    area->setProperty(kFormArea, false);
    moveControls(window, area->widget(), window);
    area->hide();
    // Later: the press that changed the form may still be on its way out of the area's stack.
    area->deleteLater();
}

bool isMaximised(const QWidget* window) {
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// Set while the fit shows the window's form as laid out: its form fits the screen, and the
// window is held to the form's size.
constexpr const char* kAsLaidOut = "screenFitAsLaidOut";

bool fittedAsLaidOut(const QWidget* window) {
    return window->property(kAsLaidOut).toBool();
}

// A window's least and largest client size.
struct Limits {
    QSize least;
    QSize most;
};

// Follows a request of the program for a window's new size until the window system has
// answered it, for a while at most:
// - the window gets its own limits only then: a window manager reads a window's limits when it
//   learns they changed, which may be after the program has sent its request, and limits its
//   present size lies outside would have it resize the window in place (xfwm4 and openbox do)
//   before the request moves it. Until then the window keeps limits that hold both its old size
//   and its new;
// - the widget has the size the window system gave. The widget takes the size asked for the
//   moment it is asked, and Qt takes an answer that lands back on the size it last reported
//   (the window resized from outside just after the request) as no change at all: the widget
//   would go on showing its form at the size asked for, cut off. Where the window's own account
//   of its size stays another, the widget is given that size, which the keeper of its form then
//   answers as it answers any size from outside.
class LimitsOnAnswer : public QObject {
  public:
    static void set(QWidget* window, const Limits& limits, QSize client) {
        auto* pending = dynamic_cast<LimitsOnAnswer*>(
            window->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
        if (!pending) pending = new LimitsOnAnswer(window);
        pending->limits_ = limits;
        pending->client_ = client;
        pending->missed_ = 0;
        pending->timer_.start(kAnswerWaitMs);
    }

    static bool pending(const QWidget* window) {
        return window->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly) != nullptr;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window system's account of the window's size reaches its QWindow.
        if (watched == window_->windowHandle() && event->type() == QEvent::Resize &&
            sameSize(window_, static_cast<QResizeEvent*>(event)->size(), client_))
            QTimer::singleShot(0, this, [this] { finish(true); });
        return false;
    }

  private:
    static constexpr QLatin1StringView kName{"screenFitLimitsOnAnswer"};
    static constexpr int kAnswerWaitMs = 2000;
    static constexpr int kLookMs = 50;

    explicit LimitsOnAnswer(QWidget* window) : QObject(window), window_(window) {
        setObjectName(kName);
        if (QWindow* handle = window->windowHandle()) handle->installEventFilter(this);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { finish(true); });
        look_.start(kLookMs);
        connect(&look_, &QTimer::timeout, this, [this] { lookForAMissedSize(); });
    }

    void lookForAMissedSize() {
        const QWindow* handle = window_->windowHandle();
        if (!handle || sameSize(window_, handle->size(), window_->size())) {
            missed_ = 0;
            return;
        }
        // Twice on end: an answer on its way is through by then.
        if (++missed_ < 2) return;
        const QSize given = handle->size();
        finish(false);
        window_->setMinimumSize(window_->minimumSize().boundedTo(given));
        window_->setMaximumSize(window_->maximumSize().expandedTo(given));
        window_->resize(given);
    }

    // With `answered`, the window gets its own limits; else it keeps those that hold the size
    // the window system gave, until the program next sizes it.
    void finish(bool answered) {
        if (done_) return;
        done_ = true;
        setObjectName(QString());
        look_.stop();
        timer_.stop();
        if (answered) {
            window_->setMinimumSize(limits_.least);
            window_->setMaximumSize(limits_.most);
        }
        deleteLater();
    }

    QWidget* window_;
    Limits limits_;
    QSize client_;
    QTimer timer_;
    QTimer look_;
    int missed_ = 0;
    bool done_ = false;
};

void refit(QWidget* window, QSize form);

// Watches a window the window system is about to frame, or to frame anew, for a few seconds:
// once it has, the frame it really drew is checked. A title bar taller than expected, or a
// grip the window system adds to a window its user may resize, must not push the frame past
// the area. The user's own moves and sizes are left alone: after its first frame the window
// is fitted again only where the frame's margins have changed, and only while it has the size
// its fit gave it.
class FrameWatch : public QObject {
  public:
    // `margins`: the frame the window's fit took for granted; `client`: the size it gave;
    // `before`: the frame the window had until then, where it was framed.
    static void watch(QWidget* window, const FrameMargins& margins, QSize client,
                      const FrameMargins& before = {}) {
        auto* watch = dynamic_cast<FrameWatch*>(
            window->findChild<QObject*>(kWatchName, Qt::FindDirectChildrenOnly));
        if (!watch) watch = new FrameWatch(window);
        watch->assumed_ = margins;
        watch->before_ = before;
        watch->client_ = client;
        watch->since_.start();
        watch->timer_.start(kFrameWaitMs);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
        case QEvent::Show:
            QTimer::singleShot(0, this, [this] { check(); });
            break;
        case QEvent::Hide:
            deleteLater();
            break;
        default:
            break;
        }
        return false;
    }

  private:
    static constexpr QLatin1StringView kWatchName{"screenFitFrameWatch"};

    explicit FrameWatch(QWidget* window) : QObject(window), window_(window) {
        setObjectName(kWatchName);
        window->installEventFilter(this);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &QObject::deleteLater);
        // A frame changed without a move or resize sends the window no event: looked at too.
        poll_.start(kFramePollMs);
        connect(&poll_, &QTimer::timeout, this, [this] { check(); });
    }

    void check() {
        if (!window_ || !window_->isVisible()) return;
        // The window system's own placement of a maximised window is the user's choice.
        if (isMaximised(window_)) return;
        const FrameMargins m = marginsOf(window_);
        if (!isFramed(m)) return; // not framed yet
        // A size the user chose is theirs.
        if (!hasSize(window_, client_)) return;
        // The window system has not yet answered the request for it; nor framed it anew.
        if (LimitsOnAnswer::pending(window_)) return;
        // The frame of the window's former kind, where it changed kind, is the one the window
        // system has not yet drawn anew: neither the frame of its new kind, nor a change.
        if (m != assumed_ && m == before_ && since_.elapsed() < kReframeMs) return;
        noteFrame(window_, m);
        const bool first = !framed_;
        const bool changed = m != assumed_;
        framed_ = true;
        if (!first && !changed) return;
        assumed_ = m;
        const QScreen* screen = screenOf(window_);
        if (!screen) return;
        // A scrolled window fitted for a larger frame than the one drawn gets the room back.
        if (usableArea(window_, screen).contains(frameRect(window_, m)) &&
            !(changed && formScrollArea(window_)))
            return;
        refit(window_, formSize(window_));
    }

    QPointer<QWidget> window_;
    QTimer timer_;
    QTimer poll_;
    FrameMargins assumed_;
    FrameMargins before_;
    QElapsedTimer since_;
    QSize client_;
    bool framed_ = false;
};

// Shows the form, of `form`, in a scroll area over a client of `client`; the window's limits
// and buttons are left to its caller.
void showScrolled(QWidget* window, QSize form, QSize client) {
    QScrollArea* area = formScrollArea(window);
    if (area)
        area->widget()->setFixedSize(form);
    else
        area = makeFormArea(window, form);
    // A hidden window's resize reaches the filter only when it is shown.
    area->setGeometry(QRect(QPoint(0, 0), client));
}

// The largest client a scrolled window may have: its whole form, and a scroll bar's breadth
// more each way, so that where the form scrolls one way the window can show the whole of the
// other side beside that bar; and never less than the whole desktop (every screen together)
// with that breadth more, as a window manager may refuse to maximise a window whose maximum
// lies below its work area (xfwm4 does), and one with no maximum at all is taken by some as
// wishing to be as large as X allows (fluxbox, at a fractional scale, where Qt's "no maximum"
// reaches it as a very large one).
QSize scrolledMost(const QWidget* window, QSize form) {
    const int bar = barBreadth(window);
    const QScreen* screen = screenOf(window);
    const QSize desktop = screen ? screen->virtualSize() : QSize(0, 0);
    return (form + QSize(bar, bar)).expandedTo(desktop + QSize(bar, bar));
}

// The limits a window of fixed layout gets for a client of `client` over a form of `form`:
// fixed at the form where it shows as laid out; else, scrolled, its user's to resize, from a
// small size (never above `client`) up to its largest.
Limits scrolledLimits(const QWidget* window, QSize form, QSize client) {
    return {kSmallestClient.boundedTo(client), scrolledMost(window, form).expandedTo(client)};
}

Limits limitsFor(const QWidget* window, QSize form, QSize client) {
    if (client == form) return {form, form};
    return scrolledLimits(window, form, client);
}

// The buttons of a window of fixed layout: its layout's where its form shows as laid out; where
// its form scrolls, a maximise button too, where it names its buttons (any other has one).
void setButtons(QWidget* window, bool asLaidOut) {
    const Qt::WindowFlags flags = laidOutFlags(window);
    if (asLaidOut)
        setFlags(window, flags);
    else if (flags & Qt::CustomizeWindowHint)
        setFlags(window, flags | Qt::WindowMaximizeButtonHint);
}

// Gives `window` its limits and a client of `client`, at `place` where it is given (the client's
// top left, global): the size and place reach the window system as one request. Limits that
// hold both the old size and the new are set first, as a limit the window's size lies outside
// would have Qt resize it on the spot, in a request of its own; a window on the screen gets its
// own limits once the window system has answered, any other at once.
void applyGeometry(QWidget* window, const Limits& limits, QSize client,
                   std::optional<QPoint> place) {
    window->setProperty(kFixedKind, limits.least == limits.most);
    window->setMinimumSize(limits.least.boundedTo(window->size()).boundedTo(client));
    window->setMaximumSize(limits.most.expandedTo(window->size()).expandedTo(client));
    if (place)
        window->setGeometry(QRect(*place, client));
    else
        window->resize(client);
    if (window->isVisible() && window->windowHandle()) {
        LimitsOnAnswer::set(window, limits, client);
    } else {
        window->setMinimumSize(limits.least);
        window->setMaximumSize(limits.most);
    }
}

// Gives `window` a client of `client` for a form of `form`, at `place` where it is given (the
// client's top left): the form as laid out where the two are the same, else the form scrolled
// in that client. A window of fixed layout whose form scrolls is its user's to resize and
// maximise: it gets a maximise button where it names its buttons (any other has one).
void sizeWindow(QWidget* window, QSize form, QSize client, std::optional<QPoint> place = {}) {
    rememberLaidOut(window);
    window->setProperty(kForm, form);
    const bool asLaidOut = client == form;
    window->setProperty(kAsLaidOut, asLaidOut);
    if (asLaidOut) {
        if (QScrollArea* area = formScrollArea(window)) dropFormArea(window, area);
    } else {
        showScrolled(window, form, client);
    }
    if (!laidOutFixed(window)) {
        applyGeometry(window, {window->minimumSize(), window->maximumSize()}, client, place);
        return;
    }
    setButtons(window, asLaidOut);
    applyGeometry(window, limitsFor(window, form, client), client, place);
}

// The form of a maximised window changes inside it: the window keeps the place and size the
// window system gave it (a resize would take it out of its maximised state, and restoring it
// could not give back its place), and the form scrolls in it. Restored, it is fitted again.
void sizeMaximised(QWidget* window, QSize form) {
    window->setProperty(kForm, form);
    window->setProperty(kRefitOnRestore, true);
    window->setProperty(kAsLaidOut, false);
    showScrolled(window, form, window->size());
    if (laidOutFixed(window)) {
        setButtons(window, false);
        // Limits its size lies within: setting them resizes nothing.
        const Limits limits = scrolledLimits(window, form, window->size());
        window->setMinimumSize(limits.least);
        window->setMaximumSize(limits.most);
    }
}

// The client a window gets for a form of `form` in `area`, with the frame it will then have:
// the frame of a window of fixed size where the form shows as laid out in a window of fixed
// layout, else of a resizable one.
std::pair<QSize, FrameMargins> plannedClient(const QWidget* window, QSize form, const QRect& area) {
    const int bar = barBreadth(window);
    if (laidOutFixed(window)) {
        const FrameMargins fixed = plannedFrame(window, true);
        const QSize client = fittedClient(form, roomIn(area, fixed), bar);
        if (client == form) return {client, fixed};
    }
    const FrameMargins m = plannedFrame(window, false);
    return {fittedClient(form, roomIn(area, m), bar), m};
}

// Fits a window already placed for a form of `form`: its frame stays where it is unless it
// would run past the available area, when it is moved the least way inside, in the same request
// as its new size. A maximised window stays maximised.
void refit(QWidget* window, QSize form) {
    if (window->isVisible() && isMaximised(window)) {
        sizeMaximised(window, form);
        return;
    }
    const QScreen* screen = screenOf(window);
    if (!screen) {
        sizeWindow(window, form, form);
        return;
    }
    const QRect area = usableArea(window, screen);
    const auto [client, m] = plannedClient(window, form, area);
    // Where its frame is now, with the frame it has now.
    const QPoint topLeft = frameRect(window, frameOf(window)).topLeft();
    QRect frame(topLeft, grown(client, m));
    const bool outside = !area.contains(frame);
    if (outside) frame = movedInside(frame, area);
    if (hasFrame(window) && window->isVisible())
        FrameWatch::watch(window, m, client, marginsOf(window));
    // A window on the screen states its place with its size, so a window manager that takes
    // them one by one never shows it at its new size in its old place.
    std::optional<QPoint> place;
    if (outside || window->isVisible()) place = frame.topLeft() + QPoint(m.left, m.top);
    sizeWindow(window, form, client, place);
}

// Keeps a fitted window to its form for as long as it lives, against what reaches it from
// outside the program:
// - a window whose form fits its screen shows it as laid out at the form's size. Given another
//   size (a window manager or a tool that sizes a window of fixed size, a late answer to a size
//   its user asked for while the form scrolled), it shows the form scrolled in that size at
//   once, so that no control is ever out of reach, and once the sizes stop coming asks for the
//   form's size back, a few times at most, so that a window system that will not have it is
//   not asked without end. Back at the form's size, it shows the form as laid out again;
// - a window whose form changed while it was maximised is fitted to that form when restored.
// A window whose form scrolls because the screen is too small is its user's to size, and is
// left alone.
class FormKeeper : public QObject {
  public:
    static void keep(QWidget* window) {
        if (!window->findChild<QObject*>(kKeeperName, Qt::FindDirectChildrenOnly))
            new FormKeeper(window);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == handle_ && event->type() == QEvent::Resize) {
            // The window system's own account: the form's size has been given, and the next
            // size from outside may be asked back again.
            if (sameSize(window_, static_cast<QResizeEvent*>(event)->size(), formSize(window_)))
                settled_.start(kSettledMs);
            return false;
        }
        if (watched != window_) return false;
        if (event->type() == QEvent::Show && !handle_ && window_->windowHandle()) {
            handle_ = window_->windowHandle();
            handle_->installEventFilter(this);
        }
        if (event->type() == QEvent::WindowStateChange && !isMaximised(window_) &&
            window_->property(kRefitOnRestore).toBool()) {
            window_->setProperty(kRefitOnRestore, QVariant());
            QTimer::singleShot(0, this, [this] {
                if (window_->isVisible() && !isMaximised(window_))
                    refit(window_, formSize(window_));
            });
        } else if ((event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                    event->type() == QEvent::WindowStateChange) &&
                   !pending_) {
            // Once the events at hand are through: the window system's next answer may already
            // be among them.
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                holdToForm();
            });
        }
        return false;
    }

  private:
    // How long the window system's sizes must have stopped before the form's size is asked
    // back, and how often that is done before the size given is left as it is, until the window
    // system has given the form's size again and kept it: a window system that will not have
    // it answers each ask with one size at most, so the exchange ends.
    static constexpr int kQuietMs = 250;
    static constexpr int kMostTries = 3;
    // How long the window system must have kept the form's size before a size from outside is
    // asked back again: one that gives it and takes it back after (a tool that holds a window
    // to a size) is asked no more often than this.
    static constexpr int kSettledMs = 2000;
    static constexpr QLatin1StringView kKeeperName{"screenFitFormKeeper"};

    explicit FormKeeper(QWidget* window) : QObject(window), window_(window) {
        setObjectName(kKeeperName);
        window->installEventFilter(this);
        settled_.setSingleShot(true);
        connect(&settled_, &QTimer::timeout, this, [this] {
            if (hasSize(window_, formSize(window_))) tries_ = 0;
        });
        quiet_.setSingleShot(true);
        connect(&quiet_, &QTimer::timeout, this, [this] {
            if (!kept() || hasSize(window_, formSize(window_))) return;
            ++tries_;
            refit(window_, formSize(window_));
        });
    }

    bool kept() const {
        return window_->isVisible() && !isMaximised(window_) && laidOutFixed(window_) &&
               fittedAsLaidOut(window_);
    }

    void holdToForm() {
        if (!kept()) {
            quiet_.stop();
            return;
        }
        const QSize form = formSize(window_);
        if (hasSize(window_, form)) {
            quiet_.stop();
            if (QScrollArea* area = formScrollArea(window_)) dropFormArea(window_, area);
            return;
        }
        settled_.stop();
        // Every control in reach in the size given, with the window's limits still its form's.
        showScrolled(window_, form, window_->size());
        if (tries_ < kMostTries) quiet_.start(kQuietMs);
    }

    QWidget* window_;
    QPointer<QWindow> handle_;
    QTimer quiet_;
    QTimer settled_;
    bool pending_ = false;
    int tries_ = 0;
};

} // namespace

void centerOnScreen(QWidget* window, bool clientArea) {
    window->setProperty(kCentred, clientArea ? ClientCentred : FrameCentred);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QPoint topLeft = screen->availableGeometry().center() - window->rect().center();
    if (clientArea)
        window->setGeometry(QRect(topLeft, window->size())); // move() would place the frame
    else
        window->move(topLeft);
}

void fitOnScreen(QWidget* window) {
    if (!window || !window->isWindow() || window->property(kFitted).toBool()) return;
    window->setProperty(kFitted, true);
    rememberLaidOut(window);
    FormKeeper::keep(window);
    const QScreen* screen = screenOf(window);
    if (!screen) return;
    const QRect area = usableArea(window, screen);
    const QSize form = formSize(window);
    const auto [client, m] = plannedClient(window, form, area);
    if (hasFrame(window)) FrameWatch::watch(window, m, client);
    sizeWindow(window, form, client);

    if (!window->testAttribute(Qt::WA_Moved)) return; // the window system's place
    const int centred = window->property(kCentred).toInt();
    QPoint frameTopLeft = window->pos();
    if (centred == ClientCentred) frameTopLeft -= QPoint(m.left, m.top);
    QRect frame(frameTopLeft, grown(client, m));
    const bool inside = area.contains(frame);
    if (!inside) {
        if (centred != NotCentred && client != form) frame.moveCenter(area.center());
        frame = movedInside(frame, area);
    }
    // Placed by its client area where the frame around it is known, as every later change of its
    // place and size is: the window system takes the place of a frame (north-west gravity)
    // otherwise than that of a client area (static gravity), and a window manager that sees a
    // window change from one to the other moves its frame by the frame's own breadth (openbox
    // does) until the next request. Where no frame has been seen yet, by its frame.
    if (frameSeen(window))
        window->setGeometry(QRect(frame.topLeft() + QPoint(m.left, m.top), client));
    else if (!inside)
        window->move(frame.topLeft());
}

void resizeForm(QWidget* window, QSize form) {
    if (!window) return;
    if (window->property(kFitted).toBool())
        refit(window, form);
    else
        sizeWindow(window, form, form); // fitted when it is shown
}

QSize formSize(const QWidget* window) {
    const QVariant form = window->property(kForm);
    if (form.isValid()) return form.toSize();
    // Not sized by the fit yet: the form is the window as laid out.
    return window->size();
}

void scrollForm(QWidget* window, QSize client) {
    sizeWindow(window, formSize(window), client);
}

QScrollArea* formScrollArea(const QWidget* window) {
    if (!window) return nullptr;
    for (QObject* child : window->children()) {
        auto* area = qobject_cast<QScrollArea*>(child);
        if (area && area->property(kFormArea).toBool()) return area;
    }
    return nullptr;
}
