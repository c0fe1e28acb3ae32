#include "framework/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

namespace {

// Dynamic properties a window carries: how it was centred, and that it has been fitted.
constexpr const char* kCentred = "screenFitCentred";
constexpr const char* kFitted = "screenFitDone";
enum Centred { NotCentred = 0, FrameCentred = 1, ClientCentred = 2 };

// How long after showing a window a frame the window system draws late is still taken into
// account: long enough for a busy system, short enough that a window the user has since
// moved is never moved back.
constexpr int kFrameWaitMs = 5000;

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
};

bool isFixedSize(const QWidget* window) {
    return window->minimumSize() == window->maximumSize();
}

FrameMargins marginsOf(const QWidget* shown) {
    const QRect f = shown->frameGeometry();
    const QRect g = shown->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

QSize grown(QSize client, const FrameMargins& m) {
    return {client.width() + m.left + m.right, client.height() + m.top + m.bottom};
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

// Makes the window's client area `client`, with the form scrolled in it when smaller.
void resizeClient(QWidget* window, QSize client) {
    if (!formScrollArea(window) && client != window->size()) scrollForm(window, client);
    if (isFixedSize(window))
        window->setFixedSize(client);
    else
        window->resize(client);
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

// Once the window system has framed a window, checks the frame it really drew: a title bar
// taller than expected must not push the frame past the area.
class FrameWatch : public QObject {
  public:
    explicit FrameWatch(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
        QTimer::singleShot(kFrameWaitMs, this, [this] { deleteLater(); });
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
    void check() {
        if (!window_ || !window_->isVisible() || done_) return;
        if (window_->frameGeometry() == window_->geometry()) return; // not framed yet
        done_ = true;
        deleteLater();
        const QScreen* screen = screenOf(window_);
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        QRect frame = window_->frameGeometry();
        if (area.contains(frame)) return;
        const FrameMargins m = marginsOf(window_);
        const QSize room(area.width() - m.left - m.right, area.height() - m.top - m.bottom);
        const QSize form =
            formScrollArea(window_) ? formScrollArea(window_)->widget()->size() : window_->size();
        const int bar = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_);
        const QSize client = fittedClient(form, room, bar);
        if (client != window_->size()) resizeClient(window_, client);
        frame.setSize(grown(client, m));
        window_->move(movedInside(frame, area).topLeft());
    }

    QPointer<QWidget> window_;
    bool done_ = false;
};

// The frame the window system is expected to draw around `window`: that of a framed window of
// the program already on the screen (the same window system draws them all alike), else a
// title bar's height as the style gives it.
FrameMargins expectedFrame(const QWidget* window) {
    if (!hasFrame(window)) return {};
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == window || !w->isVisible() || !hasFrame(w)) continue;
        const FrameMargins m = marginsOf(w);
        if (m.top > 0) return m;
    }
    // Nothing framed on the screen yet: the style's title bar and frame, which the frame the
    // window system draws is checked against once the window is up.
    const QStyle* style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {border, title + border, border, border};
}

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
    const QScreen* screen = screenOf(window);
    if (!screen) return;
    if (hasFrame(window)) new FrameWatch(window);

    const QRect area = screen->availableGeometry();
    const FrameMargins m = expectedFrame(window);
    const QSize room(area.width() - m.left - m.right, area.height() - m.top - m.bottom);
    const QSize form = window->size();
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    const QSize client = fittedClient(form, room, bar);
    if (client != form) resizeClient(window, client);

    if (!window->testAttribute(Qt::WA_Moved)) return; // the window system's place
    const int centred = window->property(kCentred).toInt();
    QPoint frameTopLeft = window->pos();
    if (centred == ClientCentred) frameTopLeft -= QPoint(m.left, m.top);
    QRect frame(frameTopLeft, grown(client, m));
    if (area.contains(frame)) return;
    if (centred != NotCentred && client != form) frame.moveCenter(area.center());
    window->move(movedInside(frame, area).topLeft());
}

void scrollForm(QWidget* window, QSize client) {
    QWidget* focus = window->focusWidget();
    QList<QWidget*> controls;
    for (QObject* child : window->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow()) controls << w;
    }

    auto* area = new QScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    // The controls keep their tab order: the area itself takes no turn.
    area->setFocusPolicy(Qt::NoFocus);
    auto* form = new QWidget;
    form->setFixedSize(window->size());
    // The form lies on the window first, so moving the controls onto it keeps them in the same
    // window, and so in the window's tab order.
    area->setWidget(form);
    // The window's own background (its palette or style sheet) shows through, as before.
    form->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    area->setGeometry(QRect(QPoint(0, 0), client));

    // In the order of the window's children, which is their stacking order.
    for (QWidget* w : controls) {
        const bool hidden = w->isHidden();
        const QRect place = w->geometry();
        w->setParent(form);
        w->setGeometry(place);
        if (w->isHidden() != hidden) w->setVisible(!hidden);
    }
    area->setProperty("screenFitForm", true);
    if (focus) focus->setFocus();
    // The area follows a window the user may resize.
    window->installEventFilter(new FollowSize(area));
}

QScrollArea* formScrollArea(const QWidget* window) {
    if (!window) return nullptr;
    for (QObject* child : window->children()) {
        auto* area = qobject_cast<QScrollArea*>(child);
        if (area && area->property("screenFitForm").toBool()) return area;
    }
    return nullptr;
}
