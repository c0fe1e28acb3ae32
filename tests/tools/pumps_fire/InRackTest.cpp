// The in-rack sprinkler window: its total, clear, and what it keeps for the fire pump.
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"

#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/pumps_fire/frmInRack.h"

#include <QTest>

using files::handMade;
using ui::allTexts;
using ui::expectSameTexts;
using ui::expectTexts;
using ui::Texts;
using ui::type;

TEST(InRackWindow, OpensWithItsLayoutTexts) {
    auto* w = WindowRegistry::show<frmInRack>();
    EXPECT_EQ(w->windowTitle(), "In-Rack Sprinklers");
    expectTexts(w, {{"Text6_4", ""},
                    {"Text6_5", ""},
                    {"Combo2_10", "20"},
                    {"Text1", "5.4"},
                    {"Label1", "Sprinkler \"k\" Factor:"},
                    {"Label33_2", ""},
                    {"Command2_0", "&Clear"},
                    {"Command3_1", "Add to Fire Pump Form"}});
    EXPECT_TRUE(ui::child<QComboBox>(w, "Combo2_10")->isEditable());
    EXPECT_EQ(WindowRegistry::find<frmFPump>(), nullptr);
}

TEST(InRackWindow, CalculateClearAndTheKeptTotal) {
    auto* w = WindowRegistry::show<frmInRack>();
    // Nothing to compute yet: the label and the kept total stay.
    ui::click(w, "Command1_1");
    EXPECT_EQ(ui::text(w, "Label33_2"), "");

    type(w, {{"Text6_4", "25"}, {"Text6_5", "4"}});
    QTest::keyClick(ui::child(w, "Text6_5"), Qt::Key_Return);
    EXPECT_EQ(ui::text(w, "Label33_2"), "129.6");
    for (const auto& [overflow, shown] : Texts{{"0", "108"}, {"30", "140.4"}}) {
        type(w, {{"Combo2_10", overflow}});
        ui::click(w, "Command1_1");
        EXPECT_EQ(ui::text(w, "Label33_2"), shown);
    }
    // A negative pressure has no square root: the last total stays shown and kept.
    type(w, {{"Text6_4", "-25"}});
    ui::click(w, "Command1_1");
    EXPECT_EQ(ui::text(w, "Label33_2"), "140.4");
    ui::click(w, "Command3_1");
    EXPECT_EQ(ui::text(WindowRegistry::find<frmFPump>(), "Text21"), "140.4");

    // Clear blanks the inputs and the total, keeps overflow and K, and forgets the total sent.
    ui::click(w, "Command2_0");
    expectTexts(w, {{"Text6_4", " "},
                    {"Text6_5", " "},
                    {"Label33_2", " "},
                    {"Combo2_10", "30"},
                    {"Text1", "5.4"}});
    ui::click(w, "Command3_1");
    EXPECT_EQ(ui::text(WindowRegistry::find<frmFPump>(), "Text21"), "0");
    EXPECT_FALSE(WindowRegistry::find<frmFPump>()->isVisible());
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}
