#pragma once
// The boxes of each section of the complex return circuit window by name, section 1 first:
// the data record's field order.

#include <array>

namespace circuit {

struct SectionControls {
    const char* length;
    const char* flow;
    const char* size;
    const char* head;
    const char* rate;
};

inline constexpr std::array<SectionControls, 14> kSectionControls = {{
    {"Text1", "Text13", "Combo1", "Text29", "Text43"},
    {"TEXT2", "Text14", "Combo2", "Text30", "Text44"},
    {"Text3_1", "Text15", "Combo3", "Text31", "Text45"},
    {"Text4", "Text16", "Combo4", "Text32", "Text46"},
    {"Text5", "Text17", "Combo5", "Text33", "Text47"},
    {"Text6", "Text18", "Combo6", "Text34", "Text48"},
    {"Text7", "Text19", "Combo7", "Text35", "Text49"},
    {"Text8", "Text20", "Combo8", "Text36", "Text50"},
    {"Text9", "Text21", "Combo9", "Text37", "Text51"},
    {"Text10", "Text22", "Combo10", "Text38", "Text52"},
    {"Text11", "Text23", "Combo11", "Text39", "Text53"},
    {"Text12", "Text24", "Combo12", "Text40", "Text54"},
    {"Text25", "Text27", "Combo13", "Text41", "Text55"},
    {"Text26", "Text28", "Combo14", "Text42", "Text56"},
}};

} // namespace circuit
