#include "tools/checklists/HvacChecklistRecord.h"

#include "tools/checklists/ChecklistFields.h"

namespace {

QList<RecordField> hvacFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    const auto text = [&](int width, const char* control) {
        return textField(width, self, QString::fromLatin1(control));
    };
    QList<RecordField> f = {
        text(20, "Text1"), // date
        text(60, "TEXT2"), // project name
        text(20, "Text3"), // project number
    };
    // By box number, not by row: rows 1 and 2 keep their demand and notes in boxes numbered
    // apart from the others, so those widths differ from the rest of their column.
    checklist::appendRun(f, window, "Text", 4, 20, 40);
    checklist::appendRun(f, window, "Text", 21, 34, 20);
    checklist::appendRun(f, window, "Text", 35, 48, 40);
    checklist::appendRun(f, window, "Combo", 1, 16, 20); // page number, then the requirements
    checklist::appendRun(f, window, "Check", 1, 15, 8, true);
    return f;
}

} // namespace

HvacChecklistRecord::HvacChecklistRecord(QWidget* window)
    : DataRecord(window, hvacFields(window)) {}
