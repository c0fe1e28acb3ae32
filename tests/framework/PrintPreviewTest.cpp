/*
 * Checks how previewing and printing a report fill a member window from a tool window by the table
 * `kFill`, and what printing does to the member's visibility. `tool()` shows a `ReportTool` with
 * known values in its widgets. `report::preview` and `report::printReport` then copy those values
 * into a `ClosingReport` or `PlainReport`. Each test reads the member's boxes and the platform's
 * printed list.
 */
#include "framework/PrintPreview.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/WidgetHelpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A tool with a text box, a combo box and a label.
class ReportTool : public ToolWindow {
    Q_OBJECT
  public:
    ReportTool() {
        auto* box = new QLineEdit(this);
        box->setObjectName("Text1");
        auto* combo = new QComboBox(this);
        combo->setObjectName("Combo1");
        combo->setEditable(true);
        auto* label = new QLabel(this);
        label->setObjectName("Label1");
    }
};

// A member with a "Close" button that hides it, as most later members have.
class ClosingReport : public PrintPreviewWindow {
    Q_OBJECT
  public:
    ClosingReport() {
        for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) {
            auto* box = new QLineEdit(this);
            box->setObjectName(name);
        }
        auto* close = new QPushButton("Close", this);
        close->setObjectName("Command1");
        connect(close, &QPushButton::clicked, this, &QWidget::hide);
    }
};

// A member without one.
class PlainReport : public PrintPreviewWindow {
    Q_OBJECT
  public:
    PlainReport() {
        auto* box = new QLineEdit(this);
        box->setObjectName("Text1");
    }
};

// Each row names a source widget on the tool and a target box on the member. The last row has no
// source widget, and its function's result fills `Text4`.
const ReportFill kFill = {
    {"Combo1", "Text1"},
    {"Text1", "Text2"},
    {"Label1", "Text3"},
    {"", "Text4", [] { return QStringLiteral("worked out"); }},
};

ReportTool* tool() {
    auto* t = WindowRegistry::show<ReportTool>();
    // A single space, so the first test can show that a blank value is copied and not skipped.
    ui::setText(t, "Text1", " ");
    ui::setText(t, "Combo1", "2.5");
    ui::child<QLabel>(t, "Label1")->setText("caption");
    return t;
}

} // namespace

TEST(PrintPreview, FillCopiesByTableNotByNameBlanksIncluded) {
    auto* member = report::preview<ClosingReport>(tool(), kFill);
    EXPECT_TRUE(member->isVisible());
    EXPECT_EQ(ui::text(member, "Text1"), "2.5");
    EXPECT_EQ(ui::text(member, "Text2"), " ");
    EXPECT_EQ(ui::text(member, "Text3"), "caption");
    EXPECT_EQ(ui::text(member, "Text4"), "worked out");
}

TEST(PrintPreview, PrintHidesAMemberWithCloseButtonForGood) {
    auto* t = tool();
    auto* member = report::preview<ClosingReport>(t, kFill);
    // Changed after the preview: the print fills the member again, so its `Text1` reads "3" and
    // not "2.5".
    ui::setText(t, "Combo1", "3");
    report::printReport<ClosingReport>(t, kFill);
    EXPECT_EQ(fakePlatform().printed, QStringList({"ClosingReport"}));
    EXPECT_FALSE(member->isVisible());
    EXPECT_EQ(ui::text(member, "Text1"), "3");

    // A later preview shows the member without its button; only a fresh member has it.
    report::preview<ClosingReport>(t, kFill);
    EXPECT_TRUE(member->isVisible());
    EXPECT_FALSE(member->closeButton()->isVisible());
    member->close();
    // Deferred deletions are run now, so the closed member is gone before the next preview builds
    // a fresh one with its button.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* fresh = report::preview<ClosingReport>(t, kFill);
    EXPECT_TRUE(fresh->closeButton()->isVisible());
}

TEST(PrintPreview, PrintLeavesAMemberWithoutCloseButtonAsItWas) {
    auto* t = tool();
    // Never previewed: created by the fill, printed, never shown.
    auto* member = report::printReport<PlainReport>(t, {{"Combo1", "Text1"}});
    EXPECT_FALSE(member->isVisible());
    EXPECT_EQ(ui::text(member, "Text1"), "2.5");
    EXPECT_EQ(fakePlatform().printed, QStringList({"PlainReport"}));
    // Shown: stays shown.
    report::preview<PlainReport>(t, {{"Combo1", "Text1"}});
    report::printReport<PlainReport>(t, {{"Combo1", "Text1"}});
    EXPECT_TRUE(member->isVisible());
    EXPECT_EQ(fakePlatform().printed.size(), 2);
    // Neither print of a member without a close button raised any platform message.
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

#include "PrintPreviewTest.moc"
