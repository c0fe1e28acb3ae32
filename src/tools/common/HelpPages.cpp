/*
 * Defines every help page of the tools as a constant: its name, its caption, the places and sizes
 * of up to two pictures, the client size, the border style and an optional button that leads to a
 * continued page. Pages refer to each other only through that button's pointer, and allPages
 * gathers all 34 pages into one fixed array for code that walks through every page.
 */
#include "tools/common/HelpPages.h"

#include <array>

namespace help {

// Places and sizes in twips: caption, first and second picture, client width and height,
// border, and the button that shows the continued page.
// clang-format off
const HelpPage BOOSTTEXT{"BOOSTTEXT", "Domestic Water Booster Pump Help", {120, 120, 8640, 7770}, {}, 9585, 8880, HelpPage::Border::Fixed, {"Continue", 8160, 8400, 1215, &Boosttext2}};
// BOOSTTEXT above already stores this page's address; that compiles because the header declares
// every page extern and only the address is taken. No continued page, this one included, has a
// button of its own, so each chain is two pages long.
const HelpPage Boosttext2{"Boosttext2", "Domestic Water Booster Pump Help (continued)", {480, 240, 8640, 4020}, {}, 9585, 4470, HelpPage::Border::FixedCentred, {}};
const HelpPage Complextext{"Complextext", "Complex Return Help Form", {480, 120, 8640, 4425}, {}, 9585, 4605, HelpPage::Border::Fixed, {}};
// Cooltext is the page that frmCooling's help button opens.
const HelpPage Cooltext{"Cooltext", "Cooling Tower Water Demand Help Form", {480, 240, 8640, 5355}, {}, 9585, 5610, HelpPage::Border::Fixed, {}};
// ETEXT is the page that frmElec's help button opens; its client width of 8925 twips is narrower
// than the 9585 that most pages use.
const HelpPage ETEXT{"ETEXT", "Electrical Checklist Help Form", {240, 120, 8640, 2385}, {}, 8925, 2655, HelpPage::Border::Fixed, {}};
const HelpPage esttext{"esttext", "Storm Sewer Pipe Sizer Form", {120, 120, 8640, 5460}, {}, 9585, 5640, HelpPage::Border::Fixed, {}};
const HelpPage Firetext{"Firetext", "Fire Booster Pump Sizing Help Form", {480, 240, 8640, 8235}, {}, 9585, 9825, HelpPage::Border::Fixed, {"Continue", 7920, 9240, 1215, &Firetext2}};
const HelpPage Firetext2{"Firetext2", "Fire Booster Pump Sizing Help Form (continued)", {360, 120, 8640, 9705}, {}, 9585, 9420, HelpPage::Border::Fixed, {}};
// Fixtext, Htrtext2 and Sumptext are the only pages with a second picture; every other page passes
// {} for it.
const HelpPage Fixtext{"Fixtext", "Project Fixture Counts Help Form", {360, 0, 8640, 3225}, {360, 3600, 8640, 2865}, 9585, 6660, HelpPage::Border::Fixed, {}};
const HelpPage Gastext{"Gastext", "Gas Piping Sizer Help Form", {120, 120, 8640, 10425}, {}, 9585, 10650, HelpPage::Border::Fixed, {}};
const HelpPage Htrtext1{"Htrtext1", "General Building Hot Water Loads Help Form", {120, 120, 9444, 8592}, {}, 9645, 8760, HelpPage::Border::Fixed, {"Continue", 7920, 8040, 1215, &Htrtext2}};
const HelpPage Htrtext2{"Htrtext2", "Building Water Heater Loads Help Form (continued)", {120, 120, 9444, 4008}, {120, 4320, 9450, 3315}, 9585, 7815, HelpPage::Border::Fixed, {}};
const HelpPage Hydranttext{"Hydranttext", "Fire Hydrant Flow Analyis Help Form", {360, 120, 8640, 8685}, {}, 9585, 8760, HelpPage::Border::Fixed, {}};
const HelpPage Kittext1{"Kittext1", "Kitchen Hot Water Loads Help Form", {120, 120, 8640, 6756}, {}, 9585, 8220, HelpPage::Border::Fixed, {"Continue", 8280, 7800, 1215, &Kittext2}};
const HelpPage Kittext2{"Kittext2", "Kitchen Hot Water Loads Help Form (continued)", {480, 120, 8640, 1380}, {}, 9585, 6390, HelpPage::Border::Fixed, {}};
const HelpPage Lintext{"Lintext", "Linear Expansion Loop Sizer Help Form", {600, 240, 8640, 4470}, {}, 9585, 4590, HelpPage::Border::Fixed, {}};
const HelpPage Medtext1{"Medtext1", "Medical Gases Pipe Sizer Help Form", {360, 240, 8640, 6540}, {}, 9585, 7305, HelpPage::Border::Fixed, {"Continue", 7680, 6720, 1095, &Medtext2}};
const HelpPage Medtext2{"Medtext2", "Medical Gases Pipe Sizer Help Form (continued)", {240, 120, 9360, 5235}, {}, 9600, 5775, HelpPage::Border::Fixed, {}};
const HelpPage mixtext{"mixtext", "Hot Water Mixing Valve Help Form", {480, 120, 8640, 4230}, {}, 9600, 4530, HelpPage::Border::Fixed, {}};
// MTEXT is the page that frmHVAC's help button opens.
const HelpPage MTEXT{"MTEXT", "HVAC Checklist Help Form", {480, 120, 8640, 2145}, {}, 9240, 2370, HelpPage::Border::Fixed, {}};
// The button caption is set per page: Recirctext's reads "Continued", where the other six pages
// with a button read "Continue".
const HelpPage Recirctext{"Recirctext", "Hot Water Recirculation Pump Sizing Help Form", {120, 120, 8640, 6510}, {}, 9585, 7125, HelpPage::Border::Fixed, {"Continued", 8160, 6600, 1095, &Recirctext2}};
const HelpPage Recirctext2{"Recirctext2", "Hot Water Recirc. Pump Help Form (continued)", {360, 0, 8640, 4500}, {}, 9585, 4500, HelpPage::Border::Fixed, {}};
const HelpPage Rooftext{"Rooftext", "Interior Roof Drainage Pipe Sizer Help Form", {120, 120, 9360, 6390}, {}, 9585, 6405, HelpPage::Border::Fixed, {}};
const HelpPage Santext{"Santext", "Sanitary Building Drain Sizer Help Form", {600, 120, 8640, 5835}, {}, 9585, 6195, HelpPage::Border::Fixed, {}};
const HelpPage Sewgtext{"Sewgtext", "Sewage Lift Pump Help Form", {480, 120, 8640, 8010}, {}, 9585, 8445, HelpPage::Border::Fixed, {}};
const HelpPage softtext{"softtext", "Water Softener Help Form", {480, 480, 8640, 7005}, {}, 9585, 7980, HelpPage::Border::Fixed, {}};
const HelpPage Standtext{"Standtext", "Standpipe Friction Loss Calculator Help Form", {360, 120, 8640, 3705}, {}, 9585, 3960, HelpPage::Border::Fixed, {}};
const HelpPage strtext{"strtext", "Street Pressure Analysis Help Form", {360, 120, 8640, 9195}, {}, 9585, 10095, HelpPage::Border::Fixed, {"Continue", 7080, 9480, 1335, &strtext2}};
// strtext2 and Boosttext2 are the only pages with a FixedCentred border.
const HelpPage strtext2{"strtext2", "Street Pressure Analysis Help Form (continued)", {120, 0, 8640, 2580}, {}, 9585, 2775, HelpPage::Border::FixedCentred, {}};
const HelpPage Sumptext{"Sumptext", "Sump Pump Help Form", {360, 240, 8640, 4005}, {360, 4440, 8640, 3285}, 9585, 7680, HelpPage::Border::Fixed, {}};
const HelpPage Szrtext{"Szrtext", "Water Pipe Sizer Help Form", {120, 120, 8640, 6165}, {}, 9585, 6465, HelpPage::Border::Fixed, {}};
const HelpPage Thertext{"Thertext", "Thermal Expansion Tank Sizing Help  Form", {360, 120, 8640, 6345}, {}, 9585, 6570, HelpPage::Border::Fixed, {}};
// velocitytext is the only page with a Sizable border.
const HelpPage velocitytext{"velocitytext", "Velocity/Friction Loss Help Form", {360, 120, 8640, 5175}, {}, 9120, 5730, HelpPage::Border::Sizable, {}};
// frmMedAddText comes last, both here and in allPages, whose order follows this table.
const HelpPage frmMedAddText{"frmMedAddText", "Medical Gas Flow Help Form", {120, 120, 8640, 4905}, {}, 9210, 4740, HelpPage::Border::Fixed, {}};
// clang-format on

std::span<const HelpPage* const> allPages() {
    // The 34 must match the list. One initialiser too many fails to compile, while one too few
    // leaves a null pointer at the end of the array, so a new page must be added both here and to
    // the count.
    static constexpr std::array<const HelpPage*, 34> pages{
        &BOOSTTEXT,   &Boosttext2, &Complextext,  &Cooltext,     &ETEXT,    &esttext,
        &Firetext,    &Firetext2,  &Fixtext,      &Gastext,      &Htrtext1, &Htrtext2,
        &Hydranttext, &Kittext1,   &Kittext2,     &Lintext,      &Medtext1, &Medtext2,
        &mixtext,     &MTEXT,      &Recirctext,   &Recirctext2,  &Rooftext, &Santext,
        &Sewgtext,    &softtext,   &Standtext,    &strtext,      &strtext2, &Sumptext,
        &Szrtext,     &Thertext,   &velocitytext, &frmMedAddText};
    // The span views the static array, so it stays valid for the whole run.
    return pages;
}

} // namespace help
