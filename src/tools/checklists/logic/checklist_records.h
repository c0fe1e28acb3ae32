#pragma once
// The data records of the two coordination checklists. Each field is bound to one control of
// its window by the control's objectName; a checklist saves exactly the controls of its
// record, and "Clear" blanks exactly those.

#include <string>
#include <vector>

namespace checklist {

struct Field {
    std::string control; // objectName of the control ("Text1_0", "Combo31", "Check1")
    int width = 0;       // bytes in the record
    bool check = false;  // a check box (its value as a digit), else a text or combo box
};

// The electrical checklist: the project header, then the rows column by column (device,
// volts, phase, power, location/notes), the check boxes last. 94 fields.
const std::vector<Field>& elecRecord();
inline constexpr int kElecRecordLength = 1980;

// The HVAC checklist: the 48 text boxes by number, the 16 combo boxes by number, the 15
// check boxes last. 79 fields.
const std::vector<Field>& hvacRecord();
inline constexpr int kHvacRecordLength = 2060;

// The sum of the widths.
int recordLength(const std::vector<Field>& fields);

} // namespace checklist
