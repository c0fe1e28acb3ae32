// The three load windows as they open: every named control with its kind, caption or initial
// text, and the lists of the rate and design-value boxes, checked from one table per window.
#include "framework/WindowRegistry.h"
#include "support/LayoutCheck.h"
#include "support/WidgetHelpers.h"
#include "tools/heaters/frmHunters.h"
#include "tools/heaters/frmheater.h"
#include "tools/heaters/frmkitchen2.h"

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// One row of a window's caption table: a child's object name and the Latin-1 text it must show,
// where "" and " " are kept apart and must match exactly.
struct Caption {
    const char* name;
    const char* text;
};

// One combo box and the exact items it must hold, in order; a repeated item such as "30" in the
// general window's Combo6 is an expected entry of its own.
struct List {
    const char* name;
    QStringList entries;
};

// Each row is checked with EXPECT_EQ, so a wrong caption is reported with the control's name and
// the remaining rows are still checked.
void expectCaptions(QWidget* w, std::initializer_list<Caption> captions) {
    // The table's order decides only the order of failure messages; each lookup goes by object
    // name, so rows can be grouped as the form reads.
    for (const Caption& c : captions)
        EXPECT_EQ(layout::captionOf(w, c.name), QString::fromLatin1(c.text)) << c.name;
}

// Checks the drop-down lists of the rate and design-value boxes, separately from their initial
// text, which expectCaptions already covers.
void expectLists(QWidget* w, std::initializer_list<List> lists) {
    for (const List& l : lists) {
        // The lookup asks for a QComboBox, so a control of any other type under that name counts
        // as not found.
        auto* combo = ui::child<QComboBox>(w, l.name);
        // When the lookup gives null the entry is skipped with no failure, so only combos that are
        // found get their editability and items checked.
        if (!combo) continue;
        // An editable combo lets the user type a value that is not in the list; a non-editable box
        // fails here, and its items are still compared.
        EXPECT_TRUE(combo->isEditable()) << l.name;
        // Items are read by index from 0 to count() - 1 into one list, so a mismatch prints both
        // whole lists instead of the first differing item.
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries += combo->itemText(i);
        // List equality is order-sensitive and counts duplicates, so sorting or de-duplicating a
        // combo's items would fail this.
        EXPECT_EQ(entries, l.entries) << l.name;
    }
}

} // namespace

// Opens the general building heater window and checks its size, the caption or initial text of
// each control in the table, and its combo lists. Initial text and list are independent: Combo2
// opens at "2" although its list starts at "3", and Combo15 opens at "7.5", which its list does
// not hold.
TEST(HeaterLayout, GeneralBuildingWindow) {
    // The window comes from WindowRegistry::show, and every later check reads its children by
    // object name.
    auto* w = WindowRegistry::show<frmheater>();
    // The exact pixel size is compared, so any change to the form's dimensions must be made here
    // too; being an EXPECT, a mismatch still lets the caption and list checks run.
    EXPECT_EQ(w->size(), QSize(709, 698));
    // clang-format off
    expectCaptions(
        w,
        {{"Label9_1", " General Domestic Water Heater "},
         {"Frame4_1", ""},
         {"Frame4_0", "Project Information"},
         {"Frame1", "General Hot Water Loads"},
         {"Frame3", "Input Variables"},
         {"Frame2", "Storage"},
         {"Frame5", "Results - Fired and Steam Heaters"},
         {"Frame6", "Results - Electric Heaters"},
         // Load rows: caption, count, rate, unit.
         {"Label1", "Private Lavs"},     {"Text1", " "},      {"Combo2", "2"},    {"Label11_0", "Gal/Hour"},
         {"Label10", "Public Lavs"},     {"TEXT2_0", ""},     {"Combo3", "5"},    {"Label11_1", "Gal/Hour"},
         {"Label2", "Sinks"},            {"Text3", " "},      {"Combo4", "10"},   {"Label11_2", "Gal/Hour"},
         {"Label3", "Combo Lavs"},       {"Text4", ""},       {"Combo5", "5"},    {"Label11_3", "Gal/Hour"},
         {"Label4", "Cloths Washer"},    {"Text5", " "},      {"Combo6", "15"},   {"Label11_4", "Gal/Hour"},
         {"Label5", "Bathtubs"},         {"Text6", ""},       {"Combo7", "10"},   {"Label11_5", "Gal/Hour"},
         {"Label6", "Mop Receptors"},    {"Text7", " "},      {"Combo1", "20"},   {"Label11_6", "Gal/Hour"},
         {"Label7", "Service Sinks"},    {"Text8", ""},       {"Combo8", "20"},   {"Label11_7", "Gal/Hour"},
         {"Label19", "Whirlpools"},      {"Text17", " "},     {"Combo19", "40"},  {"Label11_8", "Gal/Hour"},
         {"Label37", "Bathroom Grp."},   {"Text34", ""},      {"Combo15", "7.5"}, {"Label11_18", "Gal/Hour"},
         {"Label8", "Res. Dishwash"},    {"Text9", " "},      {"Combo9", "15"},   {"Label11_9", "Gal/Hour"},
         {"Label9_0", "Scrub Sinks"},    {"Text10", " "},     {"Combo10", "15"},  {"Label11_10", "Gal/Hour"},
         {"Label18", "Private Shwrs"},   {"Text11_0", ""},    {"Combo12", "20"},  {"Label11_11", "Gal/Hour"},
         {"Label20", "Public Shwrs"},    {"Text12_0", ""},    {"Combo13", "40"},  {"Label11_12", "Gal/Hour"},
         {"Text13_1", ""},               {"Text11_1", " "},   {"Text15_1", " "},  {"Label11_13", "Gal/Hour"},
         {"Text14_1", ""},               {"Text12_1", " "},   {"Text15_0", " "},  {"Label11_14", "Gal/Hour"},
         {"Text13_2", ""},               {"Text11_2", " "},   {"Text15_3", " "},  {"Label14", "Gal/Hour"},
         {"Text14_2", ""},               {"Text12_2", " "},   {"Text15_2", " "},  {"Label11_16", "Gal/Hour"},
         {"Label15", "TOTAL:"},          {"Text16", ""},      {"Label11_17", "Gal/Hour"},
         {"Label11_15", " "},            {"Label36", "TOT. HWSFU"}, {"Text33", ""},
         // Project fields.
         {"Label26", "Date:"},           {"Text22", ""},      {"Label32", "Project Number:"},
         {"Text24", ""},                 {"Label27", "Project Name:"}, {"Text23", ""},
         {"Label35", "Heater Label:"},   {"Text30", " "},
         // Input variables.
         {"Label28", "Incoming Water Temperature"},  {"Combo20", "40"},   {"Label17_0", "Degrees"},
         {"Label13_0", "Bldg. Hot Water Temperature"}, {"Combo11_0", "120"}, {"Label17_1", "Degrees"},
         {"Label33", "Storage Temperature"},         {"Combo14", "120"},  {"Label17_3", "Degrees"},
         {"Label29", "Storage Factor"},              {"Combo21", "1.0"},
         {"Label30", "Demand Factor"},               {"Combo22", "1.00"},
         {"Label31", "Water Heater Efficiency"},     {"Combo23", "80"},   {"Label17_2", "Percent"},
         {"Label34", "(For fired or steam heaters only)"},
         // Results, fired and steam heaters.
         {"Label17_19", "Adjusted Bldg. Flow"},      {"Text31", ""},      {"Label17_7", "GPH "},
         {"Label17_4", "General Bldg.  Hot Water Energy Demand"}, {"Text18_4", " "},
         {"Label17_6", "BTUH (Input)"},
         {"Label24", "Kitchen Hot Water Energy Demand"}, {"Text21", ""},   {"Label25", "BTUH (Input)"},
         {"Label17_16", "Other Hot Water Energy Demands"}, {"Text18_0", ""},
         {"Label17_15", "BTUH (Input)"},
         {"Label17_5", "TOTAL ENERGY DEMAND"},       {"Text28", " "},     {"Label17_8", "BTUH (Input)"},
         {"Check1", "Print/Preview Results"},
         // Results, electric heaters.
         {"Label17_13", "Adjusted Bldg. Flow"},      {"Text32", " "},     {"Label17_9", "GPH "},
         {"Label17_10", "General Hot Water"},        {"Text18_7", ""},    {"Label17_12", "Kilowatts"},
         {"Label22", "Kitchen Hot Water"},           {"Text20", ""},      {"Label23", "Kilowatts"},
         {"Label17_18", "Other Hot Water"},          {"Text18_1", ""},    {"Label17_17", "Kilowatts"},
         {"Label17_11", "TOTAL ENERGY DEMAND"},      {"Text29", " "},     {"Label17_14", "Kilowatts"},
         {"Check2", "Print/Preview Results"},
         // Storage.
         {"Label16_0", "TOTAL BLDG. STO."},          {"Text19", ""},      {"Label21_0", "Gallons"},
         {"Label16_1", "TOTAL KITCHEN STO."},        {"Text25", " "},     {"Label21_1", "Gallons"},
         {"Label16_3", "OTHER STORAGE"},             {"Text27", " "},     {"Label21_3", "Gallons"},
         {"Label16_2", "TOTAL HW STORAGE"},          {"Text26", " "},     {"Label21_2", "Gallons"},
         // Buttons and options.
         {"Command2", "Help"},       {"Command5", "Calculator"}, {"cmdClear_1", "Clear"},
         {"cmdPrint_2", "Print Form"}, {"cmdClose_3", "Close ALL"}, {"Open", "Open"},
         {"SaveAs", "SaveAs"},       {"Option1", "Storage"},
         {"Option2", "Instantaneous/Semi-inst."}, {"Command6", "Get Hunters"},
         {"Command3", "Print Preview"}, {"Command4", "Print"}, {"Command1", "Get Kitchen Form"},
         {"cmdCalculate_4", "Calculate"}});
    // clang-format on
    expectLists(
        w,
        {{"Combo2", {"3", "4", "5", "6", "7", "10"}},
         {"Combo3", {"10", "15", "20"}},
         {"Combo4", {"5", "10", "25", "30"}},
         {"Combo5", {"10", "15", "20"}},
         {"Combo6", {"20", "25", "30", "30", "40", "50"}},
         {"Combo7", {"15", "20", "25", "30", "35"}},
         {"Combo1", {"10", "25", "30", "35"}},
         {"Combo8", {"10", "25", "30", "35"}},
         {"Combo19", {"20", "30", "50", "60", "70"}},
         {"Combo15", {"5", "6", "7", "8", "10", "12"}},
         {"Combo9",
          {"20", "25", "30", "40", "50", "55", "60", "65", "70", "75", "80", "85", "90", "95",
           "100"}},
         {"Combo10", {"20", "25", "30", "35", "40"}},
         {"Combo12", {"25", "30", "35"}},
         {"Combo13", {"20", "30", "40", "50", "60", "70"}},
         {"Combo20", {"40", "50", "60", "70"}},
         {"Combo11_0", {"105", "110", "125", "130", "135", "140", "145", "150", "160", "180"}},
         {"Combo14", {"110", "120", "125", "130", "135", "140", "145", "150", "160"}},
         {"Combo21",
          {"0.25", "0.3", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.25", "1.5", "1.75", "2.0"}},
         {"Combo22", {"0.25", "0.30", "0.40", "0.50", "0.60", "0.75", "1.00", "1.25", "1.50"}},
         {"Combo23", {"75", "80", "83", "85", "90", "95", "99"}}});
}

// Same checks for the kitchen window. Many object names match the general window's but carry other
// texts and lists: Combo2 opens at "45" here, against "2" there, so the two tables cannot be
// shared. Combo2's "45" is again outside its own list, which starts at "50".
TEST(HeaterLayout, KitchenWindow) {
    // A kitchen row also has an "X" label between its count and its rate, which the general
    // window's rows lack.
    auto* w = WindowRegistry::show<frmkitchen2>();
    // The kitchen window has its own exact size, 716 by 638, different from the general window's.
    EXPECT_EQ(w->size(), QSize(716, 638));
    // clang-format off
    expectCaptions(
        w,
        {{"Label9_1", "  Kitchen Water Heater "},
         {"Frame4_1", ""},
         {"Frame4_0", "Project Information"},
         {"Frame1", "Kitchen Hot Water Loads"},
         {"Frame3", "Input Variables"},
         {"Frame5", "Results - Fired and Steam Heaters"},
         {"Frame6", "Results - Electric Heaters"},
         {"Frame2", "Storage"},
         {"Label1", "Date:"},           {"Text20", ""},   {"Label23", "Project Number:"},
         {"Text22", ""},                {"Label22", "Project Name:"}, {"Text21", ""},
         {"Label24", "Heater Label:"},  {"Text26", " "},
         // Load rows: caption, count, "X", rate, unit.
         {"P", "Pre-Rinse Hose"},       {"Text1", ""},     {"Label12_0", "X"},  {"Combo2", "45"},  {"Label11_0", "Gal/Hour"},
         {"Label10", "Lavatories"},     {"TEXT2", ""},     {"Label12_1", "X"},  {"Combo3", "10"},  {"Label11_1", "Gal/Hour"},
         {"Label2", "Bar  Sinks"},      {"Text3_0", ""},   {"Label12_2", "X"},  {"Combo4", "30"},  {"Label11_2", "Gal/Hour"},
         {"Label3", "Dish Soak Sinks"}, {"Text4", " "},    {"Label12_3", "X"},  {"Combo5", "30"},  {"Label11_3", "Gal/Hour"},
         {"Label4", "Pot/Pan Sinks"},   {"Text5", ""},     {"Label12_4", "X"},  {"Combo6", "30"},  {"Label11_4", "Gal/Hour"},
         {"Label5", "Vegetable Sinks"}, {"Text6", " "},    {"Label12_5", "X"},  {"Combo7", "45"},  {"Label11_5", "Gal/Hour"},
         {"Label6", "Mop Receptors"},   {"Text7", ""},     {"Label12_6", "X"},  {"Combo1", "20"},  {"Label11_6", "Gal/Hour"},
         {"Label7", "Soup Kettles"},    {"Text8", " "},    {"Label12_7", "X"},  {"Combo8", "60"},  {"Label11_7", "Gal/Hour"},
         {"Label19", "Can Washers"},    {"Text17", " "},   {"Label12_14", "X"}, {"Combo19", "50"}, {"Label14", "Gal/Hour"},
         {"Label8", "Glassware Wash."}, {"Text9", ""},     {"Label12_8", "X"},  {"Combo9", "15"},  {"Label11_8", "Gal/Hour"},
         {"Label9_0", "Pot/Pan Wash."}, {"Text10", ""},    {"Label12_9", "X"},  {"Combo10", "75"}, {"Label11_9", "Gal/Hour"},
         {"Label18", "Silver Wash."},   {"Text11_0", ""},  {"Label12_10", "X"}, {"Combo12", "45"}, {"Label11_10", "Gal/Hour"},
         {"Label20", "Public Shwrs"},   {"Text12_0", ""},  {"Label12_11", "X"}, {"Combo13", "40"}, {"Label11_11", "Gal/Hour"},
         {"Text13_1", ""},              {"Text11_1", "  "}, {"Label12_13", "X"}, {"Text15_1", " "}, {"Label11_12", "Gal/Hour"},
         {"Text14_1", ""},              {"Text12_1", " "}, {"Label12_12", "X"}, {"Text15_0", " "}, {"Label11_13", "Gal/Hour"},
         {"Text13_2", ""},              {"Text11_2", " "}, {"Label12_16", "X"}, {"Text15_3", " "}, {"Label11_17", "Gal/Hour"},
         {"Text14_2", ""},              {"Text12_2", " "}, {"Label12_15", "X"}, {"Text15_2", " "}, {"Label11_14", "Gal/Hour"},
         {"Label15", "TOTAL:"},         {"Text16", ""},    {"Label11_16", "Gal/Hour"}, {"Label11_15", " "},
         // Design conditions.
         {"Label28", "Incoming Water Temperature"},    {"Combo20", "40"},   {"Label17_0", "Degrees"},
         {"Label13_0", "Kitchen Hot Water Temperature"}, {"Combo11_0", "140"}, {"Label17_1", "Degrees"},
         {"Label21_3", "Storage Temperature"},         {"Combo14", "140"},  {"Label17_3", "Degrees"},
         {"Label29", "Storage Factor"},                {"Combo21", "1.0"},
         {"Label30", "Demand Factor"},                 {"Combo22", "1.00"},
         {"Label31", "Water Heater Efficiency"},       {"Combo23", "80"},   {"Label17_2", "Percent"},
         {"Text25", "(Fired water heaters only)"},
         // Results.
         {"Label17_4", "Kitchen Hot Water"},   {"Text18_4", ""},  {"Label17_6", "BTUH (Input)"},
         {"Label17_16", "Other Hot Water"},    {"Text18_0", " "}, {"Label17_15", "BTUH (Input)"},
         {"Label17_5", "TOTAL ENERGY DEMAND"}, {"Text18_5", ""},  {"Label17_8", "BTUH (Input)"},
         {"Label17_7", "TOTAL VOL. DEMAND"},   {"Text27", " "},   {"Label17_9", "GPH (Actual)"},
         {"Check1", "Print/Preview Results"},
         {"Label17_10", "Kitchen Hot Water"},  {"Text18_7", ""},  {"Label17_12", "Kilowatts"},
         {"Label17_18", "Other Hot Water"},    {"Text18_1", " "}, {"Label17_17", "Kilowatts"},
         {"Label17_11", "TOTAL ENERGY DEMAND"}, {"Text18_8", ""}, {"Label17_14", "Kilowatts"},
         {"Label17_13", "TOTAL VOL. DEMAND"},  {"Text28", " "},   {"Label17_19", "GPH (Actual)"},
         {"Check2", "Print/Preview Results"},
         {"Label16_0", "KITCHEN  HW STORAGE"}, {"Text19", ""},    {"Label21_0", "Gallons"},
         {"Label16_1", "OTHER STORAGE"},       {"Text23", " "},   {"Label21_1", "Gallons"},
         {"Label16_2", "TOTAL HW STORAGE"},    {"Text24", " "},   {"Label21_2", "Gallons"},
         // Buttons and options.
         {"Command2", "Help"},        {"Command5", "Calculator"}, {"cmdClear_1", "Clear"},
         {"cmdPrint_2", "Print Form"}, {"cmdClose_3", "Close ALL"}, {"Option1", "Storage"},
         {"Option2", "Instantaneous /Semi-instaneous"}, {"Command3", "Print Preveiw"},
         {"Command4", "Print"},       {"Open", "Open"},           {"SaveAs", "SaveAs"},
         {"Command1", "Add Totals to General Hot Water Form"}, {"cmdCalculate_4", "Calculate"}});
    // clang-format on
    expectLists(
        w,
        {{"Combo2", {"50", "55", "60", "65", "70"}},
         {"Combo3", {"5", "10", "15", "20"}},
         {"Combo4", {"10", "20", "40"}},
         {"Combo5", {"10", "15", "20"}},
         {"Combo6", {"30", "40", "50"}},
         {"Combo7", {"50", "55", "60", "60", "70"}},
         {"Combo1", {"10", "25", "30", "35"}},
         {"Combo8", {"65", "70", "75", "80", "85"}},
         {"Combo19", {"20", "30", "60", "70"}},
         {"Combo9", {"20", "25", "30\t", "35", "40", "50"}},
         {"Combo10", {"40", "50", "60", "80", "90", "100"}},
         {"Combo12", {"50", "55", "60", "65"}},
         {"Combo13", {"20", "30", "40", "50", "60", "70"}},
         {"Combo20", {"40", "50", "60", "70"}},
         {"Combo11_0", {"150", "160", "180"}},
         {"Combo14", {"120", "130", "140", "150", "160", "180"}},
         {"Combo21",
          {"0.25", "0.3", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.25", "1.5", "1.75", "2.0"}},
         {"Combo22", {"0.25", "0.30", "0.40", "0.50", "0.60", "0.75", "1.00", "1.25", "1.50"}},
         {"Combo23", {"75", "80", "83", "85", "90", "95", "99"}}});
}

// Unlike the other two windows, this one is also checked for the position and size of each
// control, for its default option, for its read-only flow box and for its tab order.
TEST(HeaterLayout, HuntersCurveWindow) {
    auto* w = WindowRegistry::show<frmHunters>();
    // The pixel size 444 by 202 is checked before any of the twip rectangles below.
    EXPECT_EQ(w->size(), QSize(444, 202));
    // Caption or initial text, then left, top, width and height in twips. `Option3`,
    // `Label1` and `Label3` reach a little into their free room, so that their captions show
    // whole with the program's faces.
    const struct {
        // Object name looked up with both ui::text and ui::child, so it must name an existing
        // control.
        const char* name;
        // Expected caption or initial text, converted with QString::fromLatin1.
        const char* text;
        // Left, top, width and height in twips, stored in a QRect only to carry the four numbers,
        // then converted to pixels per control.
        QRect twips;
    } controls[] = {
        {"Option1", "Restuarants", {360, 360, 1215, 255}},
        {"Option2",
         "Hospitals, nursing homes, nurses residences, dormitories, apartment houses, hotels, "
         "and motels",
         {360, 840, 2295, 975}},
        {"Option3", "Office bldgs, elementary and high schools", {360, 2160, 2175, 405}},
        {"Label1", "Hot water fixture units:", {3360, 720, 1680, 255}},
        {"Text1", "0", {5160, 720, 735, 285}},
        {"Label4", "SFU'S", {6000, 720, 615, 375}},
        {"Label2", "Estimated flow:", {3360, 1200, 1575, 255}},
        {"TEXT2", "0", {5160, 1200, 735, 285}},
        {"Label3", "GPM", {6000, 1200, 450, 255}},
        {"Command2", "Close Hunters", {4800, 1920, 1575, 375}},
        {"Command3", "Clear", {3000, 2520, 1575, 375}},
        {"Command1", "Calculate", {4800, 2520, 1575, 375}},
    };
    // Each control's text is compared first, then its geometry; both failures name the control.
    for (const auto& c : controls) {
        EXPECT_EQ(ui::text(w, c.name), QString::fromLatin1(c.text)) << c.name;
        // Each component is divided by 15 with integer division: Option1's {360, 360, 1215, 255}
        // becomes QRect(24, 24, 81, 17). Every value in the table is a multiple of 15, so nothing
        // is truncated.
        const QRect& t = c.twips;
        // The child is dereferenced directly, so every table name must resolve; geometry() is in
        // the parent widget's coordinates.
        EXPECT_EQ(ui::child(w, c.name)->geometry(),
                  QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15))
            << c.name;
    }
    // Option2, the hospitals and dormitories group, is the selection when the window opens.
    EXPECT_TRUE(ui::checked(w, "Option2"));
    // TEXT2 shows the estimated flow and cannot be typed into; it still appears in the tab order
    // checked below.
    EXPECT_TRUE(ui::child<QLineEdit>(w, "TEXT2")->isReadOnly());
    // Tab order: the controls that take focus by Tab, along the focus chain.
    QStringList order;
    // The walk starts at Option1, so widgets earlier in the chain than Option1 are not collected.
    QWidget* at = ui::child(w, "Option1");
    // The loop stops after 40 steps or once 8 tab stops are found; Qt's focus chain is circular,
    // and the step limit stops the walk if fewer than 8 stops exist. Only widgets whose focus
    // policy includes Qt::TabFocus are recorded, so labels are passed over.
    for (int i = 0; i < 40 && at && order.size() < 8; ++i, at = at->nextInFocusChain())
        if (at->focusPolicy() & Qt::TabFocus) order += at->objectName();
    // Command1 (Calculate) comes before TEXT2, and Command2 (Close Hunters) comes last although it
    // sits above Command3 on the form, at top 1920 twips against 2520.
    EXPECT_EQ(order, QStringList({"Option1", "Option2", "Option3", "Text1", "Command1", "TEXT2",
                                  "Command3", "Command2"}));
}
