#include "tools/checklists/ElecChecklistRecord.h"

#include "tools/checklists/ChecklistFields.h"

namespace {

QList<RecordField> elecFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    const auto text = [&](int width, const char* control) {
        return textField(width, self, QString::fromLatin1(control));
    };
    QList<RecordField> f = {
        text(20, "Text1_0"), // date
        text(40, "Text47"),  // project number
        text(20, "Text48"),  // project name: the wide box, but only 20 characters are kept
        text(40, "Combo31"), // page number
    };
    // The device box of row 1 is the second element of the date's control array.
    f.append(text(40, "Text1_1"));
    f.append(text(40, "TEXT2"));
    checklist::appendRun(f, window, "Text", 3, 15, 40);  // device, rows 3 to 15
    checklist::appendRun(f, window, "Combo", 1, 15, 8);  // volts
    checklist::appendRun(f, window, "Combo", 16, 30, 8); // phase
    checklist::appendRun(f, window, "Text", 16, 30, 20); // power
    checklist::appendRun(f, window, "Text", 31, 45, 40); // location/notes
    checklist::appendRun(f, window, "Check", 1, 15, 8, true);
    return f;
}

} // namespace

ElecChecklistRecord::ElecChecklistRecord(QWidget* window)
    : DataRecord(window, elecFields(window)) {}
