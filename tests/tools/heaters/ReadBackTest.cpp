// Loads large enough to be written in exponent form, typed as a user types them: the kitchen
// report and the general building window read the totals the program wrote (the kitchen's
// load and its totals sent over, the fixture units handed to the Hunter's curve) as the
// numbers they show; the same texts typed by the user stay refused.
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/MouseClicks.h"
#include "support/UserInput.h"
#include "tools/heaters/KitResult.h"
#include "tools/heaters/frmHunters.h"
#include "tools/heaters/frmheater.h"
#include "tools/heaters/frmkitchen2.h"

#include <gtest/gtest.h>

namespace {

const QString kHuge = QStringLiteral("999999999999999999999");

} // namespace

TEST(ReadBack, KitchenReportAndTransferUseTheKitchensOwnTotals) {
    const struct Case {
        const char* what;
        QString hoses;          // pre-rinse hoses at 45 GPH
        QString load;           // the kitchen's load total
        QString reportAdjusted; // the preview's adjusted load
        QString generalTotal;   // the general window's total BTUH after the transfer
    } cases[] = {
        {"ordinary count", "2", "90", "90", "110505"},
        {"huge count", kHuge, "4.5E+22", "4.5E+22", "4.69124989594634E+25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRegistry::destroyAll();
        auto* kitchen = WindowRegistry::show<frmkitchen2>();
        user::type(kitchen, "Text1", c.hoses);
        mouse::click(kitchen, "cmdCalculate_4");
        EXPECT_EQ(ui::text(kitchen, "Text16"), c.load);
        mouse::click(kitchen, "Command3");
        EXPECT_EQ(ui::text(WindowRegistry::get<KitResult>(), "Text32"), c.reportAdjusted);
        mouse::click(kitchen, "Command1");
        auto* general = WindowRegistry::show<frmheater>();
        user::type(general, "Text1", "10");
        mouse::click(general, "cmdCalculate_4");
        EXPECT_EQ(ui::text(general, "Text28"), c.generalTotal);
    }
}

TEST(ReadBack, GeneralHeaterReadsSentTotalsAndHandsOnItsOwnUnits) {
    const QString limit =
        QStringLiteral("Number of fixture units exceeds the limits of this program!");
    const struct Case {
        const char* what;
        bool instantaneous;
        QString kitchenTyped; // typed into the kitchen BTUH box (Text21)
        QString privateLavs;  // typed count of private lavatories
        QString huntersTyped; // typed over the curve's fixture units (empty: as handed over)
        QString totalBtuh;
        QStringList messages;
    } cases[] = {
        {"a kitchen total typed", false, "1E+21", "10", {}, "16680", {}},
        {"units beyond the curve", true, {}, kHuge, {}, {}, {limit}},
        {"the same units typed into the curve", true, {}, "10", "2E+21", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRegistry::destroyAll();
        fakePlatform().reset();
        auto* w = WindowRegistry::show<frmheater>();
        if (c.instantaneous) ui::click(w, "Option2");
        if (!c.kitchenTyped.isEmpty()) user::type(w, "Text21", c.kitchenTyped);
        user::type(w, "Text1", c.privateLavs);
        mouse::click(w, "cmdCalculate_4");
        if (c.instantaneous) {
            mouse::click(w, "Command6");
            auto* hunters = WindowRegistry::get<frmHunters>();
            if (!c.huntersTyped.isEmpty()) user::type(hunters, "Text1", c.huntersTyped);
            mouse::click(hunters, "Command1");
        } else {
            EXPECT_EQ(ui::text(w, "Text28"), c.totalBtuh);
        }
        EXPECT_EQ(fakePlatform().messageTexts(), c.messages);
    }
}
