/*
 * Builds the thermal expansion tank record layout and passes it to DataRecord. The thirteen fields
 * are fixed-width texts taken from named controls of the owning window.
 */
#include "tools/hotwater/ExpansionTankRecord.h"

namespace {

QList<RecordField> expansionTankFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    QList<RecordField> f;
    // The widths add up to kLength, which is 172, and the thirteen entries match kFields. Adding
    // or resizing a field must update both constants.
    const std::pair<int, const char*> fields[] = {
        {20, "Text5"},   {40, "Text6"}, {20, "Text7"},   {8, "Combo1_0"}, {8, "Combo1_1"},
        {8, "Combo1_2"}, {8, "Combo4"}, {8, "Combo5_0"}, {8, "Text3_0"},  {8, "Text4"},
        {8, "Text1"},    {8, "TEXT2"},  {20, "Text8"},
    };
    for (const auto& [width, control] : fields)
        f.append(textField(width, self, QString::fromLatin1(control)));
    return f;
}

} // namespace

ExpansionTankRecord::ExpansionTankRecord(QWidget* window)
    : DataRecord(window, expansionTankFields(window)) {}
