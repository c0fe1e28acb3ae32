// Fixture units large enough to be written in exponent form, typed as a user types them: the
// running total that the sizer wrote and the units its adder counted up are read back as the
// numbers they show; the same text typed by the user stays refused.
#include "framework/FlexGrid.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/MouseClicks.h"
#include "support/UserInput.h"
#include "tools/water/frmPSizer.h"
#include "tools/water/frmWtrGrid.h"

#include <gtest/gtest.h>

TEST(ReadBack, WaterPipeSizerReadsItsOwnTotalsAndAdderUnits) {
    const QString huge = QStringLiteral("999999999999999999999");
    const QString over = QStringLiteral("Number of fixture units exceeds limits of this program!");
    const struct Case {
        const char* what;
        QStringList units; // typed before each press of "Calculate"
        bool adder;        // the last units counted up by "PRIVATE SHW" before the press
        QString running;   // the running total after the presses
        QStringList messages;
    } cases[] = {
        {"huge negative units, then a few", {"-" + huge, "5"}, false, "-1E+21", {}},
        {"units counted past the fixed form", {"999999999999999"}, true, "0", {over}},
        {"the same units typed", {"1E+15"}, false, "0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRegistry::destroyAll();
        fakePlatform().reset();
        auto* w = WindowRegistry::show<frmPSizer>();
        mouse::click(w, "Command8"); // Open Adder
        for (const QString& units : c.units) {
            user::type(w, "Text5", units);
            if (c.adder) {
                mouse::click(w, "Command9");
                EXPECT_EQ(ui::text(w, "Text5"), "1E+15");
            }
            mouse::click(w, "Command1");
        }
        EXPECT_EQ(ui::text(w, "TEXT2"), c.running);
        EXPECT_EQ(fakePlatform().messageTexts(), c.messages);
        if (c.messages.isEmpty()) {
            EXPECT_EQ(WindowRegistry::get<frmWtrGrid>()->table()->TextMatrix(c.units.size(), 2),
                      c.running);
        }
    }
}
