#include "framework/ScreenFitFormArea.h"

#include "framework/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>

namespace fit {

namespace {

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
// in the window's tab order; the focus stays where it is. `area`, the form's scroll area, is not
// a control.
void moveControls(QWidget* window, QWidget* from, QWidget* to, const QWidget* area) {
    QList<QWidget*> controls;
    for (QObject* child : from->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w != area && !w->isWindow()) controls << w;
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
    // On a window already on the screen, it shows at once; on any other, with the window.
    area->show();
    moveControls(window, window, sheet, area);
    // The area follows a window the user may resize.
    window->installEventFilter(new FollowSize(area));
    return area;
}

// The form back on the window itself, as laid out.
void dropFormArea(QWidget* window, QScrollArea* area) {
    moveControls(window, area->widget(), window, area);
    area->hide();
    // No longer among the window's children, so no later move takes it for a control; deleted
    // later, as the press that changed the form may still be on its way out of the area's stack.
    area->setParent(nullptr);
    area->deleteLater();
}

} // namespace

QScrollArea* showFormScrolled(QWidget* window, QScrollArea* area, QSize form, QSize client) {
    if (area)
        area->widget()->setFixedSize(form);
    else
        area = makeFormArea(window, form);
    // A hidden window's resize reaches the filter only when it is shown.
    area->setGeometry(QRect(QPoint(0, 0), client));
    return area;
}

void showFormAsLaidOut(QWidget* window, QScrollArea* area) {
    if (area) dropFormArea(window, area);
}

} // namespace fit
