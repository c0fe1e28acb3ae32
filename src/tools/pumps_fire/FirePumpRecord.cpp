/*
 * Lists the fire pump record's fields in file order, each bound to a named control of the fire
 * pump window, and hands them to DataRecord.
 */
#include "tools/pumps_fire/FirePumpRecord.h"

namespace {

QList<RecordField> firePumpFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    QList<RecordField> f;
    // Forty-four entries, matching kFields. The five wide fields (20, 20, 40, 20, 20) make 120
    // bytes and the 39 fields of 8 make 312, for kLength 432.
    const std::pair<int, const char*> fields[] = {
        {20, "Text10"},   {20, "Text23"},   {40, "Text22"},  {8, "Combo1_1"}, {8, "Combo2_8"},
        {8, "Combo2_7"},  {8, "Combo2_9"},  {8, "Text21"},   {8, "Text17"},   {8, "TEXT2_1"},
        {8, "Combo2_10"}, {8, "Combo2_11"}, {8, "Text24"},   {8, "Text1"},    {8, "Text3_0"},
        {8, "Combo4"},    {8, "Text5"},     {8, "Text6_0"},  {8, "Text4"},    {8, "Combo2_6"},
        {8, "Text7_1"},   {8, "Combo2_2"},  {8, "Text9"},    {8, "Combo3"},   {8, "Text11"},
        {8, "Text12"},    {8, "Combo2_1"},  {8, "Combo2_4"}, {8, "Text15"},   {8, "Combo2_3"},
        {8, "Combo2_5"},  {8, "Text8"},     {8, "Text25"},   {8, "Text26"},   {8, "Text20"},
        {8, "Text16"},    {8, "Text19"},    {8, "Text14"},   {8, "Text18"},   {8, "Text13"},
        {20, "Label45"},  {20, "Text27"},   {8, "Text28"},   {8, "Text29"},
    };
    // Entry order is file order: moving or resizing an entry shifts the bytes of every later
    // field.
    for (const auto& [width, control] : fields)
        f.append(textField(width, self, QString::fromLatin1(control)));
    return f;
}

} // namespace

FirePumpRecord::FirePumpRecord(QWidget* window) : DataRecord(window, firePumpFields(window)) {}
