/*
 * Lists the hydrant flow test record's fields in file order, each bound to a named control of the
 * hydrant flow window.
 */
#include "tools/pumps_fire/HydrantFlowRecord.h"

namespace {

QList<RecordField> hydrantFlowFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    QList<RecordField> f;
    // Fourteen entries, matching kFields: 20+20+60 = 100 bytes plus eleven fields of 8 (88), for
    // kLength 188.
    const std::pair<int, const char*> fields[] = {
        {20, "Text6"},  {20, "Text8"}, {60, "Text7"}, {8, "TEXT2"},  {8, "Text1"},
        {8, "Text3_0"}, {8, "Text4"},  {8, "Text12"}, {8, "Text5"},  {8, "Text13"},
        {8, "Text9"},   {8, "Combo1"}, {8, "Text11"}, {8, "Text10"},
    };
    for (const auto& [width, control] : fields)
        f.append(textField(width, self, QString::fromLatin1(control)));
    return f;
}

} // namespace

HydrantFlowRecord::HydrantFlowRecord(QWidget* window)
    : DataRecord(window, hydrantFlowFields(window)) {}
