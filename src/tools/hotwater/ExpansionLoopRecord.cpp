/*
 * Builds the expansion loop record layout and passes it to DataRecord. The twelve fields are
 * fixed-width texts read from named controls of the owning window.
 */
#include "tools/hotwater/ExpansionLoopRecord.h"

namespace {

QList<RecordField> expansionLoopFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    QList<RecordField> f;
    // The widths add up to kLength, which is 164, and the twelve entries match kFields. Any change
    // here must keep both in step.
    const std::pair<int, const char*> fields[] = {
        {20, "Text3_0"}, {40, "Text4"}, {20, "Text10"}, {8, "Text1"}, {8, "Combo3"}, {8, "Combo1"},
        {8, "Combo2"},   {8, "Text8"},  {8, "Text9"},   {8, "Text7"}, {8, "Text6"},  {20, "Text5"},
    };
    for (const auto& [width, control] : fields)
        f.append(textField(width, self, QString::fromLatin1(control)));
    return f;
}

} // namespace

ExpansionLoopRecord::ExpansionLoopRecord(QWidget* window)
    : DataRecord(window, expansionLoopFields(window)) {}
