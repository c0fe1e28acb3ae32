#pragma once
// Checking a window's layout from a table, one row per control: the widget that holds it, its
// kind, its caption or starting text and its place and size in twips (one pixel is 15 twips).
// Anything a row leaves out (nullptr caption, -1 place or size) is not checked.
// `textFaults` checks a whole window without a table: every caption (label, button, option,
// check box, frame title) shows whole with the fonts in use.

#include "framework/FlexGrid.h"
#include "framework/ProgressBarX.h"
#include "framework/ToolWindow.h"
#include "framework/WrapButton.h"
#include "framework/WrapRadioButton.h"
#include "support/WidgetHelpers.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextLayout>
#include <QtMath>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace layout {

enum Kind { Frame, Label, Text, Combo, Option, Check, Button, Meter, Grid };

// Passed as a row's container: the holding widget is not checked.
inline constexpr char anyContainer[] = "*";

struct Control {
    const char* container; // nullptr: the window itself; anyContainer: not checked
    const char* name;
    Kind kind;
    const char* caption;         // title, caption or starting text; nullptr: not checked
    int left = -1, top = -1;     // twips; -1: not checked
    int width = -1, height = -1; // twips; -1: not checked
};

inline bool isKind(QWidget* w, Kind kind) {
    switch (kind) {
    case Frame:
        return qobject_cast<QGroupBox*>(w);
    case Label:
        return qobject_cast<QLabel*>(w);
    case Text:
        return qobject_cast<QLineEdit*>(w);
    case Combo:
        return qobject_cast<QComboBox*>(w);
    case Option:
        return qobject_cast<QRadioButton*>(w);
    case Check:
        return qobject_cast<QCheckBox*>(w);
    case Button:
        return qobject_cast<QPushButton*>(w);
    case Meter:
        return qobject_cast<ProgressBarX*>(w);
    case Grid:
        return qobject_cast<FlexGrid*>(w);
    }
    return false;
}

// A frame's title, otherwise the text the control shows.
inline QString captionOf(QWidget* window, const QString& name) {
    if (auto* frame = window->findChild<QGroupBox*>(name)) return frame->title();
    return ui::text(window, name);
}

inline void checkLayout(QWidget* window, const std::vector<Control>& controls) {
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        QWidget* w = ui::child(window, c.name);
        if (!w) continue;
        EXPECT_TRUE(isKind(w, c.kind));
        if (c.container != anyContainer) {
            EXPECT_EQ(w->parentWidget()->objectName(),
                      c.container ? QString::fromUtf8(c.container) : window->objectName());
        }
        if (c.caption) {
            auto* frame = c.kind == Frame ? qobject_cast<QGroupBox*>(w) : nullptr;
            const QString caption = frame ? frame->title() : ui::text(window, c.name);
            EXPECT_EQ(caption, QString::fromUtf8(c.caption));
        }
        if (c.left >= 0) {
            EXPECT_EQ(w->pos(), QPoint(c.left / 15, c.top / 15));
        }
        if (c.width >= 0) {
            EXPECT_EQ(w->size(), QSize(c.width / 15, c.height / 15));
        }
    }
}

// Controls checked for their kind and their caption, title or starting text only, exactly as
// written: a control that is missing fails in `ui::child`.
struct Designed {
    const char* kind; // Qt class the control is (or inherits)
    const char* name;
    QString text;
};

inline void expectDesigned(QWidget* window, std::initializer_list<Designed> controls) {
    for (const Designed& c : controls) {
        SCOPED_TRACE(c.name);
        QWidget* w = ui::child(window, c.name);
        if (!w) continue;
        EXPECT_TRUE(w->inherits(c.kind)) << w->metaObject()->className();
        EXPECT_EQ(captionOf(window, c.name), c.text);
    }
}

// The same check for layouts whose controls include kinds outside `Kind` (pictures, lines):
// one row per control with its class name, text (nullptr: none checked), parent and place in
// twips, all checked. Labels may grow where a face runs wider, so only their left and top are
// compared.
struct LayoutRow {
    const char* name;
    const char* kind;
    const char* text;
    const char* parent;
    int left, top, width, height;
};

inline void expectLayout(QWidget* w, std::initializer_list<LayoutRow> rows) {
    for (const LayoutRow& r : rows) {
        QWidget* c = ui::child(w, r.name);
        if (!c) continue;
        EXPECT_TRUE(c->inherits(r.kind)) << r.name;
        EXPECT_EQ(c->parentWidget()->objectName(), r.parent) << r.name;
        if (auto* frame = qobject_cast<QGroupBox*>(c)) {
            EXPECT_EQ(frame->title(), r.text) << r.name;
        } else if (r.text) {
            EXPECT_EQ(ui::text(w, r.name), r.text) << r.name;
        }
        EXPECT_EQ(c->pos(), QPoint(pixelsFromTwips(r.left), pixelsFromTwips(r.top))) << r.name;
        if (!qobject_cast<QLabel*>(c)) {
            EXPECT_EQ(c->size(), QSize(pixelsFromTwips(r.width), pixelsFromTwips(r.height)))
                << r.name;
        }
    }
}

// Whether a text shows whole: the place a control's caption takes when drawn (in the
// control's own coordinates, empty for a control that draws no text), and every fault of a
// window where a caption is cut by its own box or a box around it, or runs into another
// caption or control.

namespace detail {

// The lines of `text` drawn into `area` with `flags`, as QStyle::drawItemText draws them: one
// rectangle per line, from the first to the last character that shows (blanks at a line's
// end draw nothing).
inline std::vector<QRect> drawnLines(const QFont& font, const QRect& area, int flags,
                                     QString text) {
    if (flags & Qt::TextShowMnemonic) text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    const QFontMetrics fm(font);
    const QRect block = fm.boundingRect(area, flags & ~Qt::TextShowMnemonic, text);
    QTextLayout layout(QString(text).replace(u'\n', QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(flags & Qt::TextWordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                : QTextOption::ManualWrap);
    layout.setTextOption(option);
    std::vector<std::pair<int, int>> spans; // first shown pixel and width of each line
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        const QString part = text.mid(line.textStart(), line.textLength());
        int lead = 0;
        while (lead < part.size() && part.at(lead).isSpace())
            ++lead;
        const int width = qRound(line.naturalTextWidth());
        const int from = fm.horizontalAdvance(part.left(lead));
        spans.emplace_back(from, lead == part.size() ? 0 : width - from);
    }
    layout.endLayout();
    std::vector<QRect> lines;
    if (spans.empty()) return lines;
    const int height = block.height() / int(spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
        const int full = spans[i].first + spans[i].second;
        int left = area.left();
        if (flags & Qt::AlignRight)
            left = area.right() + 1 - full;
        else if (flags & Qt::AlignHCenter)
            left = area.left() + (area.width() - full) / 2;
        if (spans[i].second > 0)
            lines.emplace_back(left + spans[i].first, block.top() + int(i) * height,
                               spans[i].second, height);
    }
    return lines;
}

} // namespace detail

// The lines a control's caption takes when drawn, in the control's own coordinates; none for
// a control that draws no text.
inline std::vector<QRect> textLines(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (!label->pixmap().isNull() || label->text().trimmed().isEmpty()) return {};
        // QLabel's own place for its text: inside the frame, less margin and indent.
        QRect area = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                    -label->margin(), -label->margin());
        int indent = label->indent();
        if (indent < 0 && label->frameWidth())
            indent = label->fontMetrics().horizontalAdvance(u'x') / 2 - label->margin();
        const Qt::Alignment align = label->alignment();
        if (indent > 0) {
            if (align & Qt::AlignLeft) area.setLeft(area.left() + indent);
            if (align & Qt::AlignRight) area.setRight(area.right() - indent);
            if (align & Qt::AlignTop) area.setTop(area.top() + indent);
            if (align & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
        }
        const int flags =
            int(align) | Qt::TextExpandTabs | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return detail::drawnLines(label->font(), area, flags, label->text());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().trimmed().isEmpty()) return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        if (auto* wrap = dynamic_cast<WrapRadioButton*>(button)) {
            QRect area = wrap->rect();
            area.setLeft(wrap->style()
                             ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, wrap)
                             .right() +
                         5);
            return detail::drawnLines(wrap->font(), area,
                                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                      button->text());
        }
        if (qobject_cast<QPushButton*>(button)) {
            const QRect area =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const bool wraps = dynamic_cast<WrapButton*>(button) != nullptr;
            return detail::drawnLines(button->font(), area,
                                      Qt::AlignCenter | Qt::TextShowMnemonic |
                                          (wraps ? Qt::TextWordWrap : 0),
                                      button->text());
        }
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        const QRect area = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        return detail::drawnLines(button->font(), area,
                                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                  button->text());
    }
    if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        if (frame->title().trimmed().isEmpty()) return {};
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (frame->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        option.features = frame->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        const QRect area = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, frame);
        return detail::drawnLines(frame->font(), area,
                                  Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                  frame->title());
    }
    return {};
}

inline QRect textRect(QWidget* w) {
    QRect all;
    for (const QRect& line : textLines(w))
        all |= line;
    return all;
}

// A named control of the window, not a part that Qt builds inside a list, grid or box.
inline bool isControl(QWidget* window, QWidget* w) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_")) return false;
    for (QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
        if (qobject_cast<QComboBox*>(up) || qobject_cast<QAbstractScrollArea*>(up)) return false;
    return true;
}

// A control that covers its whole box (text box, list, button, grid, meter, picture).
inline bool isSolid(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return !label->pixmap().isNull();
    if (qobject_cast<QGroupBox*>(w) || qobject_cast<QCheckBox*>(w) ||
        qobject_cast<QRadioButton*>(w))
        return false;
    if (auto* frame = qobject_cast<QFrame*>(w);
        frame && frame->frameShape() != QFrame::NoFrame && !qobject_cast<QAbstractScrollArea*>(w))
        return false; // a rule or a box drawn around other controls
    return w->inherits("QLineEdit") || w->inherits("QComboBox") || w->inherits("QPushButton") ||
           w->inherits("QAbstractScrollArea") || w->inherits("ProgressBarX") ||
           w->inherits("QSvgWidget");
}

// Whether `a` is drawn over `b` (later siblings are drawn over earlier ones).
inline bool drawnOver(QWidget* a, QWidget* b) {
    for (QWidget* up = a; up; up = up->parentWidget()) {
        QWidget* parent = up->parentWidget();
        if (!parent || !parent->isAncestorOf(b)) continue;
        QWidget* other = b;
        while (other->parentWidget() != parent)
            other = other->parentWidget();
        const QObjectList& order = parent->children();
        return order.indexOf(up) > order.indexOf(other);
    }
    return false;
}

// Every fault of a window's captions, one line each: a caption cut by its own box or by a box
// around it, or running into another caption or under a control beside it. Controls that lie
// wholly outside the window (as a panel the window opens wider for) show nothing and are left
// out, as are controls hidden at the time.
inline QStringList textFaults(QWidget* window) {
    QStringList faults;
    struct Placed {
        QWidget* control;
        std::vector<QRect> lines; // window coordinates
    };
    std::vector<Placed> texts;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!isControl(window, w)) continue;
        const std::vector<QRect> lines = textLines(w);
        const QRect own = textRect(w);
        if (own.isEmpty()) continue;
        const QString name = w->objectName();
        const QRect inWindow(w->mapTo(window, own.topLeft()), own.size());
        if (!window->rect().intersects(inWindow)) continue;
        if (!w->rect().contains(own))
            faults << QStringLiteral("%1: \"%2\" needs %3 x %4 px at (%5, %6) in its %7 x %8 box")
                          .arg(name, ui::text(window, name))
                          .arg(own.width())
                          .arg(own.height())
                          .arg(own.x())
                          .arg(own.y())
                          .arg(w->width())
                          .arg(w->height());
        // Every box around it cuts what lies outside it.
        for (QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
            const QRect there(w->mapTo(up, own.topLeft()), own.size());
            if (!up->rect().contains(there)) {
                faults << QStringLiteral("%1: runs out of %2").arg(name, up->objectName());
                break;
            }
            if (up == window) break;
        }
        if (!w->isVisibleTo(window)) continue;
        Placed placed{w, {}};
        for (const QRect& line : lines)
            placed.lines.emplace_back(w->mapTo(window, line.topLeft()), line.size());
        texts.push_back(placed);
    }
    // Captions shown at once never run into each other nor under a control beside them; a
    // button drawn over a picture covers it, caption and all.
    // A frame's title lies within the frame, where the controls it holds must leave it room.
    auto related = [](QWidget* a, QWidget* b) {
        auto holds = [](QWidget* outer, QWidget* inner) {
            return outer->isAncestorOf(inner) && !qobject_cast<QGroupBox*>(outer);
        };
        return a == b || holds(a, b) || holds(b, a);
    };
    auto meet = [](const std::vector<QRect>& a, const QRect& b) {
        for (const QRect& line : a)
            if (line.intersects(b)) return true;
        return false;
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        const Placed& a = texts[i];
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Placed& b = texts[j];
            if (related(a.control, b.control)) continue;
            bool hit = false;
            for (const QRect& line : b.lines)
                hit = hit || meet(a.lines, line);
            if (hit)
                faults << QStringLiteral("%1: runs into the caption of %2")
                              .arg(a.control->objectName(), b.control->objectName());
        }
        for (QWidget* w : all) {
            if (!isControl(window, w) || !isSolid(w) || !w->isVisibleTo(window) ||
                related(a.control, w))
                continue;
            if (qobject_cast<QPushButton*>(a.control) && drawnOver(a.control, w)) continue;
            if (meet(a.lines, QRect(w->mapTo(window, QPoint(0, 0)), w->size())))
                faults << QStringLiteral("%1: runs into %2")
                              .arg(a.control->objectName(), w->objectName());
        }
    }
    return faults;
}

} // namespace layout
