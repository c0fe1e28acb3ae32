#include "Reach.h"

#include "framework/ScreenFit.h"
#include "support/WindowText.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>

namespace reach {
namespace {

// A widget a user works with: a button, or anything that takes the focus, but for the scroll
// bars (they belong to the view they scroll), a tab widget (its tab bar is the control) and a
// label (a message box's text takes the focus to be selected, and wraps anew in another width).
bool isControl(const QWidget* w) {
    if (qobject_cast<const QAbstractButton*>(w)) return true;
    return w->focusPolicy() != Qt::NoFocus && !qobject_cast<const QScrollBar*>(w) &&
           !qobject_cast<const QTabWidget*>(w) && !qobject_cast<const QLabel*>(w);
}

// A widget inside a control, reached through it: inside any control but a group box (a
// checkable group box takes the focus, and still holds controls of its own).
bool isInsideControl(const QWidget* w, const QWidget* window) {
    for (const QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
        if (isControl(up) && !qobject_cast<const QGroupBox*>(up)) return true;
    return false;
}

std::string nameOfControl(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName().toStdString();
    std::string name = w->metaObject()->className();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w);
        button && !button->text().isEmpty())
        name += " \"" + button->text().remove(QLatin1Char('&')).toStdString() + "\"";
    return name;
}

std::string pointText(QPoint p) {
    return std::to_string(p.x()) + "," + std::to_string(p.y());
}

// The distance the view must move along one way (the sheet's coordinates) to show the span
// [from, from + length) in a view of [seen, seen + view): the least that shows it whole, or,
// where it is longer than the view, what puts its middle in the view's middle.
int shift(int from, int length, int seen, int view) {
    if (length > view) return (from + (length - 1) / 2) - (seen + view / 2);
    if (from < seen) return from - seen;
    if (from + length > seen + view) return from + length - (seen + view);
    return 0;
}

// Drags `bar` by `by`; false (`why` says so) where the window shows no bar to drag.
bool drag(QWidget* window, QScrollBar* bar, int by, const char* way, std::string& why) {
    if (by == 0) return true;
    if (!bar->isVisibleTo(window)) {
        why = std::string("the form must scroll ") + way + " and no bar shows to do so";
        return false;
    }
    const QRect inWindow(bar->mapTo(window, QPoint(0, 0)), bar->size());
    if (!window->rect().contains(inWindow.center())) {
        why = std::string("the bar that scrolls ") + way + " lies outside the window";
        return false;
    }
    bar->setValue(bar->value() + by);
    return true;
}

} // namespace

std::vector<Control> controlsOf(QWidget* window, QSize form) {
    const QScrollArea* scroll = formScrollArea(window);
    const QWidget* sheet = scroll ? scroll->widget() : window;
    const QRect onForm(QPoint(0, 0), form);
    std::vector<Control> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !isControl(w) || !w->isVisibleTo(window) ||
            isInsideControl(w, window) || !sheet->isAncestorOf(w) ||
            !onForm.contains(w->mapTo(sheet, w->rect().center())))
            continue;
        out.push_back({w, nameOfControl(w), w->size()});
    }
    return out;
}

std::vector<std::string> outOfReach(QWidget* window, const std::vector<Control>& controls) {
    std::vector<std::string> out;
    QScrollArea* scroll = formScrollArea(window);
    for (const Control& control : controls) {
        QWidget* w = control.widget;
        if (!w) {
            out.push_back(control.name + " is gone");
            continue;
        }
        if (!w->isVisibleTo(window)) {
            out.push_back(control.name + " is hidden");
            continue;
        }
        QRect view = window->rect();
        if (scroll && scroll->widget()->isAncestorOf(w)) {
            QWidget* sheet = scroll->widget();
            const QSize viewSize = scroll->viewport()->size();
            const QRect on(w->mapTo(sheet, QPoint(0, 0)), w->size());
            const QPoint seen = -sheet->pos();
            std::string why;
            if (!drag(window, scroll->horizontalScrollBar(),
                      shift(on.left(), on.width(), seen.x(), viewSize.width()), "across", why) ||
                !drag(window, scroll->verticalScrollBar(),
                      shift(on.top(), on.height(), seen.y(), viewSize.height()), "down", why)) {
                out.push_back(control.name + ": " + why);
                continue;
            }
            view &= QRect(scroll->viewport()->mapTo(window, QPoint(0, 0)), viewSize);
        }
        const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
        const QRect shows = at & view;
        const QSize needed(std::min(control.size.width(), view.width()),
                           std::min(control.size.height(), view.height()));
        if (shows.width() < needed.width() || shows.height() < needed.height()) {
            out.push_back(control.name + " shows " + sizeText(shows.size()) + " of " +
                          sizeText(control.size) + " (at " + pointText(at.topLeft()) + ", " +
                          sizeText(at.size()) + " now, in a view of " + sizeText(view.size()) +
                          " at " + pointText(view.topLeft()) + ")");
            continue;
        }
        const QPoint middle = shows.center();
        QWidget* under = window->childAt(middle);
        if (under != w && !w->isAncestorOf(under)) {
            out.push_back(
                control.name + " is not under the pointer at " + pointText(middle) +
                (under ? std::string(", ") + nameOfControl(under) + " is" : std::string()));
            continue;
        }
        if (!window->screen()->virtualGeometry().contains(window->mapToGlobal(middle)))
            out.push_back(control.name + " is off the screen");
    }
    return out;
}

} // namespace reach
