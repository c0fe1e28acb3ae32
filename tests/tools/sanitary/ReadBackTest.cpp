// Drainage units large enough to be written in exponent form, typed as a user types them: the
// running total, section number and counter that the sizer wrote are read back as the numbers
// they show; the same text typed by the user stays refused.
#include "framework/FlexGrid.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/MouseClicks.h"
#include "support/UserInput.h"
#include "tools/sanitary/frmSanGrid.h"
#include "tools/sanitary/frmsanSizer.h"

#include <gtest/gtest.h>

TEST(ReadBack, DrainSizerCarriesItsOwnExponentTotal) {
    const QString huge = QStringLiteral("999999999999999999999");
    const QString over = QStringLiteral("Fixture units have exceeded the limits of this program!");
    const struct Case {
        const char* what;
        QStringList units;   // typed before each press of "Calculate"
        QStringList running; // the running total after each press
        int overLimit;       // limit messages shown
    } cases[] = {
        {"huge units, then a few", {huge, "5"}, {"1E+21", "1E+21"}, 2},
        {"huge negative units, then a few", {"-" + huge, "5"}, {"-1E+21", "-1E+21"}, 0},
        {"the same total typed", {"1E+21", "5"}, {"0", "5"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRegistry::destroyAll();
        fakePlatform().reset();
        auto* w = WindowRegistry::show<frmsanSizer>();
        for (int i = 0; i < c.units.size(); ++i) {
            user::type(w, "Text5", c.units[i]);
            mouse::click(w, "Command1");
            EXPECT_EQ(ui::text(w, "TEXT2"), c.running[i]);
            EXPECT_EQ(WindowRegistry::get<frmSanGrid>()->table()->TextMatrix(i + 1, 2),
                      c.running[i]);
        }
        EXPECT_EQ(ui::text(w, "Text1"), "3");
        EXPECT_EQ(ui::text(w, "Text3_0"), "2");
        EXPECT_EQ(fakePlatform().messageTexts().count(over), c.overLimit);
    }
}
