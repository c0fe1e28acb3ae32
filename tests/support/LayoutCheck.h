#pragma once
// Checking a window's layout from a table, one row per control: the widget that holds it, its
// kind, its caption or starting text and its place and size in twips (one pixel is 15 twips).
// Anything a row leaves out (nullptr caption, -1 place or size) is not checked.

#include "framework/FlexGrid.h"
#include "framework/ProgressBarX.h"
#include "support/WidgetHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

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

} // namespace layout
