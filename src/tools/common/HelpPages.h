#pragma once
// The tools' help pages. A tool's "Help" button shows its page by name
// (`showHelp(help::Szrtext)`), so a misspelt page does not compile; each page describes its
// window for the framework's one help window.

#include "framework/HelpWindow.h"

#include <span>

namespace help {
extern const HelpPage BOOSTTEXT;
extern const HelpPage Boosttext2;
extern const HelpPage Complextext;
extern const HelpPage Cooltext;
extern const HelpPage ETEXT;
extern const HelpPage esttext;
extern const HelpPage Firetext;
extern const HelpPage Firetext2;
extern const HelpPage Fixtext;
extern const HelpPage Gastext;
extern const HelpPage Htrtext1;
extern const HelpPage Htrtext2;
extern const HelpPage Hydranttext;
extern const HelpPage Kittext1;
extern const HelpPage Kittext2;
extern const HelpPage Lintext;
extern const HelpPage Medtext1;
extern const HelpPage Medtext2;
extern const HelpPage mixtext;
extern const HelpPage MTEXT;
extern const HelpPage Recirctext;
extern const HelpPage Recirctext2;
extern const HelpPage Rooftext;
extern const HelpPage Santext;
extern const HelpPage Sewgtext;
extern const HelpPage softtext;
extern const HelpPage Standtext;
extern const HelpPage strtext;
extern const HelpPage strtext2;
extern const HelpPage Sumptext;
extern const HelpPage Szrtext;
extern const HelpPage Thertext;
extern const HelpPage velocitytext;
extern const HelpPage frmMedAddText;

// Every page, in the order of the table.
std::span<const HelpPage* const> allPages();
} // namespace help
