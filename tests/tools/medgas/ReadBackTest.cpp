// Flows large enough to be written in exponent form, typed as a user types them: the pipe
// sizer reads the totals the program wrote (its panel's total, the flow calculator's
// transfer) as the numbers they show, and the flow calculator reads the counts its adder
// buttons wrote; the same texts typed by the user stay refused.
#include "framework/FlexGrid.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/MouseClicks.h"
#include "support/UserInput.h"
#include "tools/medgas/frmMEDADD.h"
#include "tools/medgas/frmMed.h"
#include "tools/medgas/frmMedGrid.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

const QString kRange = QStringLiteral("You have exceeded the range of this program!");

} // namespace

TEST(ReadBack, MedicalGasSizerTakesTheProgramsOwnTotals) {
    enum class Flow { Panel, Transfer };
    const struct Case {
        const char* what;
        Flow flow;
        QString typedCount;  // nitrogen outlets typed into the flow calculator (Transfer)
        const char* adder;   // then pressed once (nullptr: none)
        QString panelCount;  // outlets typed into the sizer's own panel (Panel)
        QString countShown;  // the flow calculator's count box before the transfer
        QString transferred; // the total that reaches the sizer
        bool sized;          // a section is logged; otherwise the range message stops it
    } cases[] = {
        {"panel total", Flow::Panel, {}, nullptr, "2" + QString(21, '0'), {}, "2E+21", false},
        {"transferred total", Flow::Transfer, "800000", nullptr, {}, "800000", "1.2E+07", false},
        {"count from the adder",
         Flow::Transfer,
         "999999999999999",
         "Command5",
         {},
         "1E+15",
         "1.5E+16",
         false},
        {"the same count typed", Flow::Transfer, "1E+15", nullptr, {}, "1E+15", "0", true},
        {"an ordinary total", Flow::Transfer, "10", nullptr, {}, "10", "150", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRegistry::destroyAll();
        fakePlatform().reset();
        auto* sizer = WindowRegistry::show<frmMed>();
        // Nitrogen at 50 psig with a 5 psi loss over 200 ft.
        ui::click(sizer, "Option4");
        user::type(sizer, "Text4", "200");
        user::type(sizer, "Text6", "5");
        user::type(sizer, "Text15", "50");
        if (c.flow == Flow::Panel) {
            user::type(sizer, "Text7", c.panelCount);
            user::type(sizer, "Text9", "1");
            user::type(sizer, "Text16", "100");
            mouse::click(sizer, "Command7");
            EXPECT_EQ(ui::text(sizer, "Text17"), c.transferred);
            mouse::click(sizer, "Command4");
        } else {
            auto* calculator = WindowRegistry::show<frmMEDADD>();
            ui::click(calculator, "Option5");
            user::type(calculator, "Text1", c.typedCount);
            if (c.adder) mouse::click(calculator, c.adder);
            EXPECT_EQ(ui::text(calculator, "Text1"), c.countShown);
            mouse::click(calculator, "Command1");
            EXPECT_EQ(ui::text(calculator, "Text6"), c.transferred);
            QCoreApplication::processEvents(); // the sizer's Calculate, queued by the transfer
        }
        const QStringList range = c.sized ? QStringList{} : QStringList{kRange};
        EXPECT_EQ(fakePlatform().messageTexts(), range);
        EXPECT_EQ(ui::text(sizer, "Text14"), c.sized ? "1" : "0");
        EXPECT_EQ(WindowRegistry::get<frmMedGrid>()->table()->TextMatrix(1, 2),
                  c.sized ? ui::text(sizer, "Text13") : QString());
    }
}
