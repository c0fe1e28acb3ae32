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

// Holds the focus where it is while the controls of `window` change parents: a control on its
// way is hidden and shown again, and the focus would leave and come back (an editable combo box
// would take the end of its editing as a choice from its list; focus handlers would run). The
// move's focus events are kept from the window, and the control that had the focus keeps it.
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

// Moves the controls of `from` onto `to`, in their stacking order: each keeps its place, its
// visibility and its turn in the window's tab order. `area`, the form's scroll area, is none.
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
    // On the window first, so the controls moved onto it stay in the window's tab order.
    area->setWidget(sheet);
    // In a larger window the form stands in its middle, the window's background around it.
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
    // Out of the window's children at once; deleted later, as the press that changed the form
    // may still be on its way out of the area's stack.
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
