#include "tools/checklists/logic/checklist_records.h"

namespace checklist {

namespace {

std::string numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

// `prefix`first .. `prefix`last, each `width` wide.
void run(std::vector<Field>& out, const char* prefix, int first, int last, int width,
         bool check = false) {
    for (int n = first; n <= last; ++n)
        out.push_back({numbered(prefix, n), width, check});
}

std::vector<Field> makeElec() {
    std::vector<Field> f = {
        {"Text1_0", 20}, // date
        {"Text47", 40},  // project number
        {"Text48", 20},  // project name: the wide box, but only 20 characters are kept
        {"Combo31", 40}, // page number
    };
    // The device box of row 1 is the second element of the date's control array.
    f.push_back({"Text1_1", 40});
    f.push_back({"TEXT2", 40});
    run(f, "Text", 3, 15, 40);  // device, rows 3 to 15
    run(f, "Combo", 1, 15, 8);  // volts
    run(f, "Combo", 16, 30, 8); // phase
    run(f, "Text", 16, 30, 20); // power
    run(f, "Text", 31, 45, 40); // location/notes
    run(f, "Check", 1, 15, 8, true);
    return f;
}

std::vector<Field> makeHvac() {
    std::vector<Field> f = {
        {"Text1", 20}, // date
        {"TEXT2", 60}, // project name
        {"Text3", 20}, // project number
    };
    // By box number, not by row: rows 1 and 2 keep their demand and notes in boxes numbered
    // apart from the others, so those widths differ from the rest of their column.
    run(f, "Text", 4, 20, 40);
    run(f, "Text", 21, 34, 20);
    run(f, "Text", 35, 48, 40);
    run(f, "Combo", 1, 16, 20); // page number, then the requirements
    run(f, "Check", 1, 15, 8, true);
    return f;
}

} // namespace

const std::vector<Field>& elecRecord() {
    static const std::vector<Field> fields = makeElec();
    return fields;
}

const std::vector<Field>& hvacRecord() {
    static const std::vector<Field> fields = makeHvac();
    return fields;
}

int recordLength(const std::vector<Field>& fields) {
    int length = 0;
    for (const Field& field : fields)
        length += field.width;
    return length;
}

} // namespace checklist
