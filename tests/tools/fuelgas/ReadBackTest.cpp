// Loads large enough to be written in exponent form, typed as a user types them: the running
// total, the section number and the counter that the sizer wrote are read back as the numbers
// they show, in the next section and in the log; the same text typed as a load stays refused.
#include "framework/FlexGrid.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/MouseClicks.h"
#include "support/UserInput.h"
#include "tools/fuelgas/frmGas.h"
#include "tools/fuelgas/frmGasGrid.h"

#include <gtest/gtest.h>

TEST(ReadBack, GasSizerCarriesItsOwnExponentTotal) {
    const QString huge = QStringLiteral("999999999999999999999");
    const struct Case {
        const char* what;
        QStringList loads;  // one press of "Calculate" each
        QStringList totals; // the log's total column, row by row
    } cases[] = {
        {"huge load, then a small one", {huge, "5"}, {"1E+21", "1E+21"}},
        {"huge negative load, then a small one", {"-" + huge, "5"}, {"-1E+21", "-1E+21"}},
        {"the same total typed as a load", {"1E+21", "5"}, {"0", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRegistry::destroyAll();
        auto* w = WindowRegistry::show<frmGas>();
        // Low pressure, 100 ft, 0.5 in. W.C.; a gas of no weight and no velocity limit to
        // speak of, so that any flow fits the smallest pipe.
        user::type(w, "Text4", "100");
        user::type(w, "Text6", "0.5");
        user::type(w, "Text7", "0");
        user::type(w, "Text3", "1" + QString(30, '0'));
        for (const QString& load : c.loads) {
            user::type(w, "Text8", load);
            mouse::click(w, "Command4");
        }
        EXPECT_TRUE(fakePlatform().messages.isEmpty());
        FlexGrid* log = WindowRegistry::get<frmGasGrid>()->table();
        for (int row = 1; row <= c.totals.size(); ++row)
            EXPECT_EQ(log->TextMatrix(row, 2), c.totals[row - 1]) << row;
        EXPECT_EQ(ui::text(w, "Text13"), c.totals.back());
        EXPECT_EQ(ui::text(w, "Text10"), "2");
        EXPECT_EQ(ui::text(w, "Text14"), "2");
    }
}
