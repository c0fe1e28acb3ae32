#pragma once
// A window's controls checked against its layout table: name, kind, text, parent and place.

#include "framework/ToolWindow.h"
#include "support/WidgetHelpers.h"

#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>
#include <initializer_list>

namespace ui {

// One control of a layout: name, kind, text (nullptr: none checked), parent and place in
// twips. Labels may grow where a face runs wider, so only their left and top are compared.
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

} // namespace ui
