/*
 * Lists the mixing valve data file's fields for DataRecord, in file order. First come fourteen
 * text fields read from named controls of the Formmix window, then one visibility field for each
 * of its three bars.
 */
#include "tools/hotwater/MixingValveRecord.h"

namespace {

QList<RecordField> mixingValveFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    QList<RecordField> f;
    // The widths add to 20 + 60 + 20 + 11 × 8 = 188. The three 8-wide bar fields then bring the
    // total to 212 in 17 fields, the values of kLength and kFields.
    const std::pair<int, const char*> texts[] = {
        {20, "TEXT2"},   {60, "Text4"}, {20, "Text3_0"}, {8, "Combo1_0"}, {8, "Combo1_1"},
        {8, "Combo1_2"}, {8, "Text1"},  {8, "Text10"},   {8, "Text11"},   {8, "Text6"},
        {8, "Text7"},    {8, "Text8"},  {8, "Text9"},    {8, "Text5"},
    };
    for (const auto& [width, control] : texts)
        f.append(textField(width, self, QString::fromLatin1(control)));
    for (const char* bar : {"ProgressBarX1", "ProgressBarX2", "ProgressBarX3"})
        f.append(visibleField(8, self, QString::fromLatin1(bar)));
    return f;
}

} // namespace

MixingValveRecord::MixingValveRecord(QWidget* window)
    : DataRecord(window, mixingValveFields(window)) {}
