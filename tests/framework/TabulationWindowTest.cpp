#include "framework/TabulationWindow.h"
#include "support/WidgetHelpers.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

// Members differ only by their table; these check the differences the members need.

TEST(TabulationWindow, MemberWithoutKeyInputHasNoText5AndStillClears) {
    TabulationConfig c;
    c.caption = "Gas Piping Tabulation Form";
    c.runLabel = "Pipe Route Number:";
    c.hasKeyInput = false;
    c.rows = 30;
    c.cols = 5;
    auto w = std::make_unique<TabulationWindow>(c);
    EXPECT_EQ(w->box("Text5"), nullptr);
    EXPECT_EQ(w->findChild<QLabel*>("Label5"), nullptr);
    EXPECT_EQ(w->findChild<QLabel*>("Image1"), nullptr); // no icon place given
    EXPECT_EQ(ui::text(w.get(), "Label4"), "Pipe Route Number:");
    w->writeRow(3, {"3", "a"});
    w->clearRows();
    EXPECT_EQ(w->table()->TextMatrix(3, 1), " ");
    EXPECT_EQ(ui::text(w.get(), "Text4"), " ");
}

TEST(TabulationWindow, MemberTableSetsNamesUnitLabelColoursAndGridSize) {
    TabulationConfig c;
    c.caption = "Site";
    c.title = "  Storm Water Piping Tabulation Form";
    c.titleColor = QColor(255, 0, 0);
    c.runLabel = "Run Number:";
    c.runLabelName = "Label4_0";
    c.keyLabel = "Gas: ";
    c.keyLabelName = "Label4_1";
    c.keyInitialText = " ";
    c.keyUnit = "Inches/Hour";
    c.rows = 20;
    c.cols = 6;
    c.closeCaption = "Close All";
    c.iconRect = QRect(5160, 9480, 540, 540);
    c.iconName = "Image24";
    auto w = std::make_unique<TabulationWindow>(c);

    EXPECT_EQ(ui::text(w.get(), "Label9_1"), "  Storm Water Piping Tabulation Form");
    EXPECT_EQ(ui::child(w.get(), "Label9_1")->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
    EXPECT_EQ(ui::text(w.get(), "Label4_0"), "Run Number:");
    EXPECT_EQ(ui::text(w.get(), "Label4_1"), "Gas: ");
    EXPECT_EQ(ui::text(w.get(), "Label6"), "Inches/Hour");
    EXPECT_GT(ui::child(w.get(), "Label6")->x(), ui::child(w.get(), "Text5")->geometry().right());
    EXPECT_EQ(ui::text(w.get(), "Text5"), " ");
    EXPECT_EQ(ui::text(w.get(), "Command2"), "Close All");
    EXPECT_NE(w->findChild<QLabel*>("Image24"), nullptr);
    EXPECT_EQ(w->lastRow(), 19);
    EXPECT_EQ(w->table()->Cols(), 6);

    w->writeHeader({"Section", "SLOPE (%)", "Flow(CFS)", "Total(CFS)", "Size(In.)", "% Loaded"});
    w->writeRow(19, {"19", "1", "2", "3", "4", "5"});
    w->writeRow(20, {"20", "x", "x", "x", "x", "x"});
    w->clearRows();
    EXPECT_EQ(w->table()->TextMatrix(0, 4), "Size(In.)");
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(w->table()->TextMatrix(19, col), " ");
}
