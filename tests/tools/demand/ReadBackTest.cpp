// Totals large enough to be written in exponent form, typed as a user types them: the fixture
// counts read back the supply total they wrote, and the water softener the grain total it
// wrote, as the numbers they show.
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/MouseClicks.h"
#include "support/UserInput.h"
#include "tools/demand/frmFixture.h"
#include "tools/demand/frmSoftner.h"

#include <gtest/gtest.h>

namespace {

const QString kHuge = QStringLiteral("999999999999999999999");

} // namespace

TEST(ReadBack, FixtureCountsEstimateFromTheirOwnSupplyTotal) {
    const QString limit =
        QStringLiteral("Number of fixture units exceeds the limits of this program!");
    const struct Case {
        const char* what;
        QString quantity; // of the row with 5 supply units each
        QString supplyTotal;
        QString demand; // the estimated demand after "F.V."
        QStringList messages;
    } cases[] = {
        {"an ordinary count", "2", "10", "27", {}},
        {"a huge count", kHuge, "5E+21", " 0", {limit}},
        {"a huge negative count", "-" + kHuge, "-5E+21", "", {}},
        {"the same total typed as a count", "5E+21", " ", "0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRegistry::destroyAll();
        fakePlatform().reset();
        auto* w = WindowRegistry::show<frmFixture>();
        user::type(w, "TEXT2_20", c.quantity);
        mouse::click(w, "cmdCalculate_4");
        EXPECT_EQ(ui::text(w, "Text1_2"), c.supplyTotal);
        mouse::click(w, "Command5");
        EXPECT_EQ(ui::text(w, "Text1_0"), c.demand);
        EXPECT_EQ(fakePlatform().messageTexts(), c.messages);
    }
}

TEST(ReadBack, SoftenerHalvesItsOwnTotalWhenADemandIsMissing) {
    const struct Case {
        const char* what;
        QString gallons; // per day, at a source hardness of 1 and none desired
        QString total;
        QString each; // after the gallons box is emptied and "Calculate" pressed again
    } cases[] = {
        {"ordinary demand", "1000", "1500", "750"},
        {"huge demand", kHuge, "1.5E+21", "7.5E+20"},
        {"huge negative demand", "-" + kHuge, "-1.5E+21", "-7.5E+20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRegistry::destroyAll();
        auto* w = WindowRegistry::show<frmSoftner>();
        ui::click(w, "Option2"); // duplex: each softener's share shows
        user::type(w, "TEXT2", "1");
        user::type(w, "Text1", c.gallons);
        mouse::click(w, "Command4");
        EXPECT_EQ(ui::text(w, "Text10"), c.total);
        user::type(w, "Text14", "1");
        user::type(w, "Text1", "");
        mouse::click(w, "Command4");
        EXPECT_EQ(ui::text(w, "Text10"), c.total);
        EXPECT_EQ(ui::text(w, "Text14"), c.each);
    }
}
