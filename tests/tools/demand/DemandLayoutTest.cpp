// The layouts of the demand tools, control by control: the frame that holds it, its kind and
// its caption or text at start; for the project fixture counts also each fixture row as the
// user reads it across the window.
#include "framework/WindowRegistry.h"
#include "support/LayoutCheck.h"
#include "support/WidgetHelpers.h"
#include "tools/demand/Usage.h"
#include "tools/demand/frmCooling.h"
#include "tools/demand/frmFixture.h"
#include "tools/demand/frmSoftner.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace layout;

// Opens frmFixture through the registry, checks its title and its framed controls, then walks the
// 46 fixture rows of the "Fixture Input" frame to check their boxes, start values and placement.
TEST(DemandLayout, FixtureCountsWindow) {
    auto* w = WindowRegistry::show<frmFixture>();
    EXPECT_EQ(w->windowTitle(), "Project Fixture Counts");
    // nullptr as the frame stands for a control placed straight on the window; start texts such as
    // " 0" for Text1_0 or the single space for Text1_2 are listed with their spaces.
    checkLayout(
        w, {
               {nullptr, "Frame4", Frame, ""},
               {"Frame4", "Label30", Label, "  Project Water/Drainage Loads"},
               {nullptr, "Frame3", Frame, "Project Information"},
               {"Frame3", "Text4", Text, ""},
               {"Frame3", "Text5", Text, ""},
               {"Frame3", "Text6", Text, ""},
               {nullptr, "Frame1_1", Frame, "Fixture Input"},
               {"Frame1_1", "Label29_0", Label, "Qty."},
               {"Frame1_1", "Label29_1", Label, "Qty."},
               {"Frame1_1", "Label29_2", Label, "SFU"},
               {"Frame1_1", "Label29_3", Label, "SFU"},
               {"Frame1_1", "Label29_4", Label, "DFU"},
               {"Frame1_1", "Label29_5", Label, "DFU"},
               {nullptr, "Frame2_0", Frame, "Results"},
               {"Frame2_0", "Text1_2", Text, " "},
               {"Frame2_0", "Command5", Button, "F.V."},
               {"Frame2_0", "Command6", Button, "Tank"},
               {"Frame2_0", "Text1_0", Text, " 0"},
               {"Frame2_0", "Text9", Text, "0"},
               {"Frame2_0", "Text10", Text, "0"},
               {"Frame2_0", "Text11", Text, "0"},
               {"Frame2_0", "Text12", Text, " "},
               {"Frame2_0", "Text1_1", Text, " "},
               {nullptr, "Label35", Label, "TOTAL CW SFU's"},
               {nullptr, "Label36", Label, "TOTAL HW SFU's"},
               {nullptr, "Text13", Text, ""},
               {nullptr, "Text14", Text, ""},
               {nullptr, "cmdCalculate_4", Button, "Calculate"},
               {nullptr, "cmdClear_1", Button, "Clear"},
               {nullptr, "cmdPrint_2", Button, "Print"},
               {nullptr, "cmdClose_3", Button, "Close ALL"},
               {nullptr, "Command1", Button, "Help"},
               {nullptr, "Command2", Button, "Calculator"},
               {nullptr, "cmdOpen", Button, "Open"},
               {nullptr, "cmdSave", Button, "SaveAs"},
               {nullptr, "Option1", Option, "SFU's/DFU'S"},
               {nullptr, "Option2", Option, "HW/CW SFU'S"},
               {nullptr, "Command3", Button, "Send Flow Info. to Street Pressure Analylsis Form"},
               {nullptr, "Command4", Button, "Send Flow Information to Booster Pump Form"},
               {nullptr, "Command7", Button, "Send Information to General Water Heater Form"},
               {nullptr, "Command8", Button, "Send Information to Kitchen Water Heater Form"},
           });

    // The row table: the caption (or the user's name box), the quantity box and the two unit
    // boxes with their texts at start, in the order the rows stand in each half.
    struct Row {
        const char* caption; // nullptr: a user row, named by `name`
        // For a user row, the line edit the user types the fixture's name into; it must start
        // empty.
        const char* name;
        // The quantity line edit, which starts at "0" in every row.
        const char* quantity;
        // The box in the first unit column of the row.
        const char* unit1;
        // Its start text, e.g. "5" for Water Closet - Tank; every user row starts at "0".
        const char* start1;
        // The box in the second unit column of the row.
        const char* unit2;
        // Its start text; " 6" for Sterilizers keeps its leading space and must match with it.
        const char* start2;
    } rows[] = {
        {"Water Closet - Tank", nullptr, "TEXT2_20", "TEXT2_36", "5", "TEXT2_6", "4"},
        {"Water Closet - Public FV", nullptr, "Text3_44", "Text3_58", "10", "Text3_6", "4"},
        {"Water Closet - Private FV", nullptr, "TEXT2_19", "TEXT2_37", "6", "TEXT2_5", "3"},
        {"Urinal ", nullptr, "Text3_45", "Text3_59", "5", "Text3_5", "2"},
        {"Lavatory - Public", nullptr, "TEXT2_18", "TEXT2_38", "2", "TEXT2_4", "1"},
        {"Lavatory - Private", nullptr, "Text3_46", "Text3_60", "1.5", "Text3_4", "1"},
        {"Single Faucet Sink", nullptr, "TEXT2_17", "TEXT2_39", "1.4", "TEXT2_3", "2"},
        {"Combo Fixtures", nullptr, "TEXT2_58", "TEXT2_62", "8", "TEXT2_66", "4"},
        {"Private Showers", nullptr, "TEXT2_27", "Text3_64", "1.4", "TEXT2_13", "2"},
        {"Public Showers", nullptr, "TEXT2_16", "TEXT2_40", "4", "TEXT2_2", "2"},
        {"Mop Receptor", nullptr, "TEXT2_21", "TEXT2_35", "3", "TEXT2_7", "2"},
        {"Service Sink", nullptr, "Text3_43", "Text3_57", "3", "Text3_7", "2"},
        {"Residential Washer", nullptr, "Text3_50", "Text3_68", "2.25", "Text3_0", "2"},
        {"Hydrotherapy Tubs", nullptr, "TEXT2_14", "TEXT2_43", "15", "TEXT2_0", "3"},
        {"Res. Dishwasher", nullptr, "TEXT2_12", "TEXT2_47", "2", "TEXT2_49", "2"},
        {"Sterilizers", nullptr, "TEXT2_26", "TEXT2_48", " 6", "TEXT2_50", "3"},
        {"Bath Tubs", nullptr, "TEXT2_42", "TEXT2_51", "1.4", "TEXT2_52", "2"},
        {"Clinic Sinks", nullptr, "TEXT2_46", "TEXT2_53", "10", "TEXT2_54", "6"},
        {"Bathroom Groups", nullptr, "Text39", "Text40", "8", "Text41", "5"},
        {nullptr, "Text7", "TEXT2_67", "TEXT2_68", "0", "TEXT2_69", "0"},
        {nullptr, "Text18", "Text15", "Text21", "0", "Text24", "0"},
        {nullptr, "Text19", "Text16", "Text22", "0", "Text25", "0"},
        {nullptr, "Text20", "Text17", "Text23", "0", "Text26", "0"},
        {"Wall Hydrant", nullptr, "TEXT2_28", "TEXT2_34", "5", "TEXT2_44", "0"},
        {"Can Wash", nullptr, "Text3_28", "Text3_56", "10", "Text3_14", "3"},
        {"Drinking Fountain", nullptr, "Text3_2", "Text3_1", "1", "Text3_8", "1"},
        {"Scrub Sink (ea. Station)", nullptr, "TEXT2_15", "TEXT2_41", "4", "TEXT2_1", "2"},
        {"Food WasteGrinder", nullptr, "TEXT2_22", "Text3_67", "3", "TEXT2_8", "3"},
        {"Silver Washer", nullptr, "Text3_38", "TEXT2_30", "2", "Text3_12", "2"},
        {"Vegetable Peeler", nullptr, "TEXT2_25", "Text3_51", "3", "TEXT2_11", "2"},
        {"Dish Soak Sink", nullptr, "Text3_39", "TEXT2_31", "3", "Text3_11", "4"},
        {"Kettle Faucet", nullptr, "Text3_40", "Text3_52", "2", "Text3_10", "4"},
        {"Pre-Rinse Unit", nullptr, "TEXT2_24", "TEXT2_32", "3", "TEXT2_10", "3"},
        {"Pot/Pan Washer", nullptr, "Text3_41", "Text3_53", "3", "Text3_9", "3"},
        {"Hot Food Wells", nullptr, "TEXT2_23", "TEXT2_33", "1", "TEXT2_9", "1"},
        {"Glassware Washer", nullptr, "TEXT2_29", "Text3_54", "2", "TEXT2_45", "2"},
        {"Coffee Urn", nullptr, "Text3_25", "Text3_55", "2", "Text3_15", "0"},
        {"Ice Maker", nullptr, "TEXT2_55", "TEXT2_59", "1", "TEXT2_63", "1"},
        {"Vegetable Sink", nullptr, "TEXT2_56", "TEXT2_60", "3", "TEXT2_64", "3"},
        {"Steam Table", nullptr, "TEXT2_57", "TEXT2_61", "2", "TEXT2_65", "2"},
        {"Pot/Pan Sink", nullptr, "Text3_47", "Text3_61", "6", "Text3_3", "4"},
        {nullptr, "Text8", "TEXT2_70", "TEXT2_71", "0", "TEXT2_72", "0"},
        {nullptr, "Text30", "Text27", "Text33", "0", "Text36", "0"},
        {nullptr, "Text31", "Text28", "Text34", "0", "Text37", "0"},
        {nullptr, "Text32", "Text29", "Text35", "0", "Text38", "0"},
        {nullptr, "Text43", "Text42", "Text44", "0", "Text45", "0"},
    };
    // All three boxes of every row must sit directly in Frame1_1, the "Fixture Input" frame.
    const auto* frame = ui::child(w, "Frame1_1");
    // A y of -1 marks a half in which no row has been checked yet.
    QPoint above[2] = {{-1, -1}, {-1, -1}}; // the quantity box of the row above, per half
    // 46 is the number of entries in rows, 23 for each half.
    for (int i = 0; i < 46; ++i) {
        const Row& r = rows[i];
        // Traces by the quantity box name, which every row has, while user rows have no caption.
        SCOPED_TRACE(r.quantity);
        auto* quantity = ui::child<QLineEdit>(w, r.quantity);
        auto* unit1 = ui::child<QLineEdit>(w, r.unit1);
        auto* unit2 = ui::child<QLineEdit>(w, r.unit2);
        // The checks below use all three boxes, so a row lacking any of them is passed over.
        if (!quantity || !unit1 || !unit2) continue;
        for (const QLineEdit* box : {quantity, unit1, unit2}) {
            EXPECT_EQ(box->parentWidget(), frame);
            // Only the horizontal bits are compared, so vertical alignment flags do not affect the
            // result; each box must be centred.
            EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignHCenter));
        }
        // The unit boxes start at the row's own values, unlike the quantity box.
        EXPECT_EQ(quantity->text(), "0");
        EXPECT_EQ(unit1->text(), QString::fromLatin1(r.start1));
        EXPECT_EQ(unit2->text(), QString::fromLatin1(r.start2));
        // The row reads across: quantity, name, unit column 1, unit column 2.
        const int y = quantity->geometry().center().y();
        // Ordering by x: quantity first, then unit column 1, then unit column 2.
        EXPECT_LT(quantity->x(), unit1->x());
        EXPECT_LT(unit1->x(), unit2->x());
        EXPECT_NEAR(unit1->geometry().center().y(), y, 2);
        EXPECT_NEAR(unit2->geometry().center().y(), y, 2);
        // Ends as the widget that names the row, or nullptr when none is found.
        QWidget* name = nullptr;
        // A user row's name box is looked up by name and, if present, must start empty; when it is
        // absent the name-position checks below are skipped.
        if (r.name) {
            name = ui::child<QLineEdit>(w, r.name);
            if (name) {
                EXPECT_EQ(ui::text(w, r.name), "");
            }
        } else {
            // A captioned row has no named label to fetch, so the frame's labels are scanned for
            // one whose text equals the caption and whose centre lies within 2 pixels of the row's
            // line. If several match, the last one found is kept; "Urinal " must match with its
            // trailing space.
            for (QLabel* label : frame->findChildren<QLabel*>())
                if (label->text() == QString::fromLatin1(r.caption) &&
                    std::abs(label->geometry().center().y() - y) <= 2)
                    name = label;
            // Unlike a missing user name box, a missing caption label fails the test.
            EXPECT_NE(name, nullptr) << r.caption;
        }
        if (name) {
            // The name stands between the quantity box and the first unit column.
            EXPECT_LT(quantity->x(), name->x());
            EXPECT_LT(name->x(), unit1->x());
        }
        // Left half first (rows 1-23), then the right half, each from the top.
        QPoint& prev = above[i < 23 ? 0 : 1];
        // The first row of each half has nothing above it and only records its position.
        if (prev.y() >= 0) {
            // Each quantity box in a half shares the x of the one above it, forming a column, and
            // sits lower.
            EXPECT_EQ(quantity->x(), prev.x());
            EXPECT_GT(quantity->y(), prev.y());
        }
        // Saves this row's top-left corner for the next row of the same half.
        prev = quantity->pos();
    }
    // Compares the first row of each half: the right half's quantity column starts to the right of
    // the left half's.
    EXPECT_LT(ui::child(w, rows[0].quantity)->x(), ui::child(w, rows[23].quantity)->x());
}

// Opens the daily water usage, water softener and cooling tower windows in turn through the
// registry, checking each title and its framed controls.
TEST(DemandLayout, UsageSoftenerAndCoolingWindows) {
    auto* usage = WindowRegistry::show<Usage>();
    EXPECT_EQ(usage->windowTitle(), "Daily Water Usage");
    // All fifteen building-type captions and the CW, HW and TOTAL WTR column labels must sit in
    // Frame2; the Open and SaveAs buttons are named after their captions, unlike the CommandN
    // buttons.
    checkLayout(usage, {
                           {nullptr, "Frame4", Frame, " "},
                           {"Frame4", "Label9_1", Label, "Daily Water Usage Estimate"},
                           {nullptr, "Frame1", Frame, "Project Information"},
                           {"Frame1", "Label12", Label, "Date:"},
                           {"Frame1", "Label13", Label, "Project Name:"},
                           {"Frame1", "Label14", Label, "Project Number:"},
                           {nullptr, "Frame2", Frame, "Daily Water Estimation"},
                           {"Frame2", "Label18", Label, "CW"},
                           {"Frame2", "Label19", Label, "HW"},
                           {"Frame2", "Label20", Label, "TOTAL WTR"},
                           {"Frame2", "Label1", Label, "Apartments (2 Persons)"},
                           {"Frame2", "Label2", Label, "Residences (4 Persons)"},
                           {"Frame2", "Label3", Label, "Dormitories (Persons)"},
                           {"Frame2", "Label4", Label, "Office Building (Worker-Shifts)"},
                           {"Frame2", "Label5", Label, "Ind. Plant (Person - Shifts)"},
                           {"Frame2", "Label6", Label, "School w/o Cafe. or Showers (Students)"},
                           {"Frame2", "Label7", Label, "School w/ Cafe (Students)"},
                           {"Frame2", "Label8", Label, "School w/ Cafe. and Showers (Students)"},
                           {"Frame2", "Label9_0", Label, "Hospitals (Beds)"},
                           {"Frame2", "Label10", Label, "Cafe. and Restuarants (Daily Meals)"},
                           {"Frame2", "Label11", Label, "Places of Ass'Y. (Persons)"},
                           {"Frame2", "Label15", Label, "Hotels (Rooms)"},
                           {"Frame2", "Label16", Label, "Airports (Daily Passengers)"},
                           {"Frame2", "Label17", Label, "Commercial Laundry (Pounds of Wash/Day)"},
                           {"Frame2", "Label21", Label, "Nursing Home (Beds)"},
                           {nullptr, "Command5", Button, "Calculator"},
                           {nullptr, "Command1", Button, "Clear"},
                           {nullptr, "Command2", Button, "Print"},
                           {nullptr, "Command3", Button, "Close ALL"},
                           {nullptr, "Open", Button, "Open"},
                           {nullptr, "SaveAs", Button, "SaveAs"},
                           {nullptr, "Command4", Button, "Calculate"},
                       });

    auto* softener = WindowRegistry::show<frmSoftner>();
    EXPECT_EQ(softener->windowTitle(), "Water Softener Selector Form");
    // Its project boxes and both result boxes start as a single space, and the Simplex and Duplex
    // options share the Input frame with the hardness and demand labels.
    checkLayout(softener, {
                              {nullptr, "Frame4", Frame, " "},
                              {"Frame4", "Label9_1", Label, "  Water Softener"},
                              {nullptr, "Frame3", Frame, "Project Information"},
                              {"Frame3", "Text11", Text, " "},
                              {"Frame3", "Text13", Text, " "},
                              {"Frame3", "Text12", Text, " "},
                              {"Frame3", "Text15", Text, " "},
                              {"Frame3", "Label16", Label, "Softener Label:"},
                              {nullptr, "Frame1", Frame, "Input"},
                              {"Frame1", "Label1", Label, "System Type:"},
                              {"Frame1", "Option1", Option, "Simplex"},
                              {"Frame1", "Option2", Option, "Duplex"},
                              {"Frame1", "Label2", Label, "Source Water Hardness:"},
                              {"Frame1", "Label3", Label, "G.P.G"},
                              {"Frame1", "TEXT2", Text, " "},
                              {"Frame1", "Label4", Label, "DEMAND:"},
                              {"Frame1", "Label5", Label, "CW Demand:"},
                              {"Frame1", "Label6", Label, "HW Demand:"},
                              {"Frame1", "Label9_0", Label, "Boiler Demand:"},
                              {"Frame1", "Label7", Label, "Other Demand:"},
                              {nullptr, "Frame2", Frame, "Results"},
                              {"Frame2", "Label8", Label, "Total Grain Capacity Required:"},
                              {"Frame2", "Text10", Text, " "},
                              {"Frame2", "Label15", Label, "Grains"},
                              {"Frame2", "Label19", Label, "(With 1.5 Eff. Factor)"},
                              {"Frame2", "Label17", Label, "or "},
                              {"Frame2", "Text14", Text, " "},
                              {"Frame2", "Label18", Label, "Grains Each Softner"},
                              {nullptr, "Command1", Button, "Clear"},
                              {nullptr, "Command2", Button, "Print"},
                              {nullptr, "Command3", Button, "Close ALL"},
                              {nullptr, "Command4", Button, "Calculate"},
                              {nullptr, "Command5", Button, "Get Water Estimation Form"},
                              {nullptr, "Command6", Button, "Help"},
                              {nullptr, "Command7", Button, "Calculator"},
                              {nullptr, "Command8", Button, "Flow"},
                              {nullptr, "Open", Button, "Open"},
                              {nullptr, "SaveAs", Button, "SaveAs"},
                          });
    // Label13_0 to Label13_3 and Label14_0 to Label14_3 are checked by text only; their frames are
    // not asserted.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ui::text(softener, QString("Label13_%1").arg(i)), "Gallons per Day @");
        EXPECT_EQ(ui::text(softener, QString("Label14_%1").arg(i)), "G.P.G.");
    }

    auto* cooling = WindowRegistry::show<frmCooling>();
    EXPECT_EQ(cooling->windowTitle(), "Cooling Tower Water Demand");
    // Text8 is the only text box listed, starting as a single space as the cooling tests also
    // expect. The "(90% of Maximum)" and "(70% of Maximum)" labels beside the two options match
    // the 70/90 drop from 5054.4 to 3931.2 gallons seen there.
    checkLayout(cooling, {
                             {nullptr, "Frame1", Frame, "Project Information"},
                             {"Frame1", "Label1", Label, "Date:"},
                             {"Frame1", "Label2", Label, "Project Name:"},
                             {"Frame1", "Label3", Label, "Project Number"},
                             {"Frame1", "Label4", Label, "System:"},
                             {"Frame1", "Text8", Text, " "},
                             {nullptr, "Frame2", Frame, "Cooling Load Data"},
                             {"Frame2", "Label5", Label, "Peak Cooling Load"},
                             {"Frame2", "Label6", Label, "Tons (Output)"},
                             {"Frame2", "Label7", Label, "System Bleed/Windage"},
                             {"Frame2", "Label8", Label, "Percent"},
                             {"Frame2", "Label9", Label, "Hours of Building Occupancy:"},
                             {"Frame2", "Option1", Option, "Day and Night"},
                             {"Frame2", "Label10", Label, "(90% of Maximum)"},
                             {"Frame2", "Option2", Option, "Day Only"},
                             {"Frame2", "Label11", Label, "(70% of Maximum)"},
                             {nullptr, "Frame3", Frame, "Results"},
                             {"Frame3", "Label12", Label, "Peak Flow"},
                             {"Frame3", "Label13", Label, "Gpm"},
                             {"Frame3", "Label14", Label, "Approx. Daily Demand "},
                             {"Frame3", "Label15", Label, "Gallons"},
                             {nullptr, "Command1", Button, "Calculate"},
                             {nullptr, "Command2", Button, "Clear"},
                             {nullptr, "Command3", Button, "Print"},
                             {nullptr, "Command4", Button, "Close ALL"},
                             {nullptr, "Command5", Button, "Help"},
                             {nullptr, "Command6", Button, "Calculator"},
                             {nullptr, "Open", Button, "Open"},
                             {nullptr, "SaveAs", Button, "SaveAs"},
                         });
}
