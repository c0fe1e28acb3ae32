// The layouts of the water tools, control by control: container, kind, caption or initial
// text, place and size in twips (one pixel is 15 twips).
#include "framework/WindowRegistry.h"
#include "support/LayoutCheck.h"
#include "support/WidgetHelpers.h"
#include "tools/water/frmPSizer.h"
#include "tools/water/frmVelocity.h"
#include "tools/water/logic/water_pipe_sizing.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

using namespace layout;

// The named controls in the order the Tab key visits them, starting at `first`.
QStringList tabOrder(QWidget* window, const QString& first, int count) {
    // Follows Qt's focus chain from the first control, keeping controls that have a name and
    // accept Tab focus. It stops at count names, at a null widget or after 500 steps; the chain is
    // circular, so without the step limit a window with fewer than count such controls would never
    // end.
    QStringList order;
    QWidget* at = ui::child(window, first);
    for (int guard = 0; at && order.size() < count && guard < 500; ++guard) {
        if (!at->objectName().isEmpty() && at->focusPolicy() & Qt::TabFocus)
            order << at->objectName();
        at = at->nextInFocusChain();
    }
    return order;
}

// Each entry gives parent frame (null for the window itself), object name, kind, caption or
// initial text, then x and y and, where given, width and height in twips.
TEST(WaterLayout, PipeSizer) {
    // get, not show: only the built layout is read, and the window is never driven.
    frmPSizer* w = WindowRegistry::get<frmPSizer>();
    checkLayout(w,
                {
                    {nullptr, "Frame4_1", Frame, "", 0, 0, 4695, 615},
                    {"Frame4_1", "Label9_2", Label, "  Water Pipe Calculator", 960, 120, 3135, 375},
                    {nullptr, "Frame2", Frame, "Design Parameters", 0, 480, 4695, 1935},
                    {"Frame2", "Label4", Label, "Maximum Friction Loss:", 360, 720},
                    {"Frame2", "Combo1", Combo, "4", 2160, 720, 975, 315},
                    {"Frame2", "Label5", Label, "P.S.I. / 100 FT.", 3240, 720},
                    {"Frame2", "Option1", Option, "Flush Valves", 720, 1320},
                    {"Frame2", "Option2", Option, "Flush Tanks or Hot Water", 2400, 1320},
                    {nullptr, "Frame4_0", Frame, "Fixture Unit Input", 0, 2280, 4695, 1215},
                    {"Frame4_0", "Label1", Label, "Pipe Section No. :", 120, 240},
                    {"Frame4_0", "Text1", Text, "1", 2520, 240, 495, 285},
                    {"Frame4_0", "Label8", Label, "Additional Supply Fixture Units :", 120, 600},
                    {"Frame4_0", "Text5", Text, "", 2400, 600, 855, 285},
                    {"Frame4_0", "Label9_0", Label, "S.F.U.", 3480, 600},
                    {"Frame4_0", "TEXT2", Text, "0", 4200, 240},
                    {"Frame4_0", "Text3_0", Text, "0", 4200, 600},
                    {nullptr, "Frame3", Frame, "Results", 0, 3360, 4695, 3135},
                    {"Frame3", "Label10", Label, "Total Fixture Units on Section:", 120, 360},
                    {"Frame3", "Text6", Text, " ", 2400, 360, 975, 285},
                    {"Frame3", "Label9_1", Label, "S.F.U.", 3600, 360},
                    {"Frame3", "Label6", Label, "Required Pipe Size:", 120, 840},
                    {"Frame3", "Text4", Text, " ", 2400, 840, 975, 285},
                    {"Frame3", "Label7", Label, "Inch", 3600, 840},
                    {"Frame3", "Label11", Label, "Percent Loaded:", 120, 1320},
                    {"Frame3", "Text7", Text, "", 2400, 1320, 975, 285},
                    {"Frame3", "Label12", Label, "%", 3600, 1320},
                    {"Frame3", "Label2", Label,
                     "Note: Pipe sizes based on type \"L\" copper water tube and fittings.", 240,
                     1920, 3615, 495},
                    {nullptr, "Command6", Button, "Help", 4800, 120, 1215, 375},
                    {nullptr, "Command2", Button, "Clear", 4800, 600, 1215, 375},
                    {nullptr, "Command3", Button, "Print", 4800, 1080, 1215, 375},
                    {nullptr, "Command4", Button, "Close ALL", 4800, 1560, 1215, 375},
                    {nullptr, "Command7", Button, "Calculator", 4800, 2040, 1215, 375},
                    {nullptr, "Open", Button, "Open", 4800, 2760, 1215, 375},
                    {nullptr, "SaveAs", Button, "SaveAs", 4800, 3240, 1215, 375},
                    {nullptr, "Command5", Button, "Show Tabulation Form", 4800, 3840, 1215, 855},
                    {nullptr, "Command8", Button, "Open Adder", 4800, 4800, 1215, 375},
                    {nullptr, "Command1", Button, "Calculate", 4800, 6000, 1215, 375},
                    {nullptr, "Image1", Label, nullptr, 5160, 5280, 540, 540},
                    {nullptr, "Option4", Option, "COLD WATER", 6240, 240, 1575, 255},
                    {nullptr, "Option3", Option, "HOT WATER", 7920, 240, 1455, 255},
                    {nullptr, "Label13", Label, "Fixture unit values based on 2009 IPC.", 6240,
                     6120, 2895, 375},
                });
    // The friction loss combo is editable, so values off its list can be typed.
    EXPECT_EQ(ui::child<QComboBox>(w, "Combo1")->isEditable(), true);
    // Text1 lies outside the first six stops counted from Combo1.
    EXPECT_EQ(tabOrder(w, "Combo1", 6),
              QStringList({"Combo1", "Text5", "Command1", "Command2", "Command3", "Command4"}));

    // The adder buttons: two columns of eleven, in the order of the adder table.
    const auto& adder = water::fixtureUnitAdderTable();
    // The 22 entries fill two columns of eleven exactly; a different count would break the column
    // and row arithmetic below.
    ASSERT_EQ(adder.size(), 22u);
    for (std::size_t i = 0; i < adder.size(); ++i) {
        // Column and row follow from the table index: for example, i = 13 gives column 1 and row
        // 2, so x = 7920 and y = 600 + 480 × 2 = 1560.
        const int column = static_cast<int>(i / 11), row = static_cast<int>(i % 11);
        // Only the button captioned PUB WASH MACH is wider, at 1575 twips against 1455 for all the
        // others.
        const int width = std::string_view(adder[i].caption) == "PUB WASH MACH" ? 1575 : 1455;
        // Each adder entry supplies its own control name and caption, so the button must match the
        // table's caption text exactly.
        checkLayout(w, {{nullptr, adder[i].control, Button, adder[i].caption,
                         column == 0 ? 6240 : 7920, 600 + 480 * row, width, 375}});
    }
}

// The velocity window's boxes, meters and band captions sit inside the Input and Results frames,
// unlike the sizer's buttons, which sit on the window itself.
TEST(WaterLayout, VelocityCalculator) {
    frmVelocity* w = WindowRegistry::get<frmVelocity>();
    checkLayout(w, {
                       {nullptr, "Frame3", Frame, "", 0, 0, 4935, 615},
                       {"Frame3", "Label1", Label, "Velocity/Friction Loss Meter"},
                       {nullptr, "Frame1", Frame, "Input", 0, 480, 4932, 3255},
                       {nullptr, "Frame2", Frame, "Results", 0, 3600, 4935, 3255},
                       {"Frame1", "Text1", Text, " ", 1440, 480, 1092, 288},
                       {"Frame1", "Label2", Label, "Flow:", 240, 480},
                       {"Frame1", "Label3", Label, "G.P.M.", 2640, 480},
                       {"Frame1", "Combo1", Combo, "1/2", 1440, 960, 1092, 288},
                       {"Frame1", "Label4", Label, "Pipe Size:", 240, 960},
                       {"Frame1", "Label5", Label, "Inch (Nominal)", 2640, 960},
                       {"Frame1", "Combo2", Combo, "140", 1440, 1440, 1092, 288},
                       {"Frame1", "Label6", Label, "'C' Factor:", 240, 1440},
                       {"Frame1", "Label7", Label, "Dimensionless", 2640, 1440},
                       {"Frame1", "Combo3", Combo, "L_Copper", 1440, 1920, 1092, 288},
                       {"Frame1", "Label8", Label, "Type of PIpe:", 240, 1920},
                       {"Frame1", "Option2", Option, "Softened Water", 240, 2400},
                       {"Frame1", "Option1", Option, "Unsoftened Water", 240, 2760},
                       {"Frame1", "Command4", Button, "Help", 3960, 240, 855, 375},
                       {"Frame1", "Command2", Button, "Up Size", 3960, 720, 855, 375},
                       {"Frame1", "Command3", Button, "Dn Size", 3960, 1200, 855, 375},
                       {"Frame1", "Command5", Button, "Close ALL", 3960, 1680, 855, 375},
                       {"Frame1", "Command6", Button, "Print", 3960, 2160, 855, 375},
                       {"Frame1", "Command1", Button, "Calculate", 3480, 2640, 1332, 375},
                       {"Frame2", "Label9", Label, "Velocity:", 360, 240},
                       {"Frame2", "PB1", Meter, nullptr, 840, 480, 3495, 255},
                       {"Frame2", "TEXT2", Text, "     Acceptable", 840, 720, 1725, 288},
                       {"Frame2", "Text3_0", Text, " ", 2520, 720, 375, 288},
                       {"Frame2", "Text4", Text, "             High", 2760, 720, 1560, 288},
                       {"Frame2", "Text8", Text, " ", 2280, 1080, 615, 285},
                       {"Frame2", "Label10", Label, "Feet/Second"},
                       {"Frame2", "Label11", Label, "Friction Loss Rate: ", 360, 1560},
                       {"Frame2", "PB2", Meter, nullptr, 840, 1800, 3495, 255},
                       {"Frame2", "Text5", Text, "            Acceptable", 840, 2040, 1812, 288},
                       {"Frame2", "Text6", Text, " ", 2640, 2040, 252, 288},
                       {"Frame2", "Text7", Text, "             High", 2880, 2040, 1440, 288},
                       {"Frame2", "Text9", Text, " ", 2280, 2400, 615, 285},
                       {"Frame2", "Label12", Label, "PSI/100 Feet"},
                       {"Frame2", "Text10", Text, " ", 2280, 2760, 615, 285},
                       {"Frame2", "Label13", Label, "Feet/100 Feet"},
                   });
    // Tab passes from the flow through the three combos before it reaches any button or option.
    EXPECT_EQ(tabOrder(w, "Text1", 4), QStringList({"Text1", "Combo1", "Combo2", "Combo3"}));
}

} // namespace
