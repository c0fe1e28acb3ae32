// A piping volume large enough to be written in exponent form: placed into the purge time
// box by the program, it is read as the number it shows; the same text typed by the user
// stays refused.
#include "framework/WindowRegistry.h"
#include "support/MouseClicks.h"
#include "support/UserInput.h"
#include "tools/hotwater/Volume.h"

#include <gtest/gtest.h>

TEST(ReadBack, PipingVolumePurgesItsOwnPlacedVolume) {
    const struct Case {
        const char* what;
        QString length; // of the first pipe size
        bool placed;    // the volume placed by its button, else typed as it shows
        QString volume;
        QString seconds; // purge time at 0.5 gpm
    } cases[] = {
        {"ordinary length placed", "100", true, "1.21", "145.2"},
        {"huge length placed", "999999999999999999999", true, "1.21E+19", "1.452E+21"},
        {"the same volume typed", "999999999999999999999", false, "1.21E+19", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRegistry::destroyAll();
        auto* w = WindowRegistry::show<Volume>();
        user::type(w, "txtA", c.length);
        mouse::click(w, "Command1_1");
        EXPECT_EQ(ui::text(w, "Label2"), c.volume);
        if (c.placed)
            mouse::click(w, "Command9");
        else
            user::type(w, "Text4", ui::text(w, "Label2"));
        user::type(w, "Text5", "0.5");
        user::type(w, "Text6", "old");
        mouse::click(w, "Command4");
        EXPECT_EQ(ui::text(w, "Text6"), c.seconds);
    }
}
