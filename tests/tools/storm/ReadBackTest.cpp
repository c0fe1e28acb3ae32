// Areas large enough to be written in exponent form, typed as a user types them: the running
// area and the section counter that each storm sizer wrote are read back as the numbers they
// show at the next section.
#include "framework/WindowRegistry.h"
#include "support/MouseClicks.h"
#include "support/UserInput.h"
#include "tools/storm/SiteSTorm.h"
#include "tools/storm/frmStorm2.h"

#include <gtest/gtest.h>

namespace {

const QString kHuge = QStringLiteral("999999999999999999999");

struct Case {
    const char* what;
    QStringList areas;   // one section each
    QString runningArea; // after the last section
    QString counter;
};

// A huge positive area is beyond the pipe sizes and is refused; a huge negative one fits the
// smallest pipe and stays in the running area.
const Case kCases[] = {
    {"ordinary areas", {"10000", "5000"}, "15000", "2"},
    {"huge negative area, then an ordinary one", {"-" + kHuge, "5000"}, "-1E+21", "2"},
    {"the same area typed", {"-1E+21", "5000"}, "5000", "2"},
};

} // namespace

TEST(ReadBack, RoofDrainSizerCarriesItsOwnRunningArea) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        WindowRegistry::destroyAll();
        auto* w = WindowRegistry::show<frmStorm2>();
        user::type(w, "Text4", "4");
        for (const QString& area : c.areas) {
            user::type(w, "Text6", area);
            mouse::click(w, "Command4");
        }
        EXPECT_EQ(ui::text(w, "Text15"), c.runningArea);
        EXPECT_EQ(ui::text(w, "Text14"), c.counter);
    }
}

TEST(ReadBack, SiteStormSizerCarriesItsOwnRunningArea) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        WindowRegistry::destroyAll();
        auto* w = WindowRegistry::show<SiteSTorm>();
        user::type(w, "Text1", "4");
        user::type(w, "Text4", "1.0");
        for (const QString& area : c.areas) {
            user::type(w, "TEXT2", area);
            mouse::click(w, "Command5");
        }
        EXPECT_EQ(ui::text(w, "Text6"), c.runningArea);
        EXPECT_EQ(ui::text(w, "Text17"), c.counter);
    }
}
