/*
 * Lays out the water heater window's data file record as an ordered list of fields, each naming a
 * heater control and its width in bytes. DataRecord reads and writes the window through this list.
 * The order here is the order of the fields in the record, so inserting or moving an entry shifts
 * every later field and misreads existing files. The 97 fields add up to 892 bytes.
 */
#include "tools/heaters/WaterHeaterRecord.h"

namespace {

QList<RecordField> waterHeaterFields(QWidget* heater) {
    // Fields receive this callable, which returns the heater, rather than a control pointer.
    auto self = [heater]() -> QWidget* { return heater; };
    auto text = [&](int width, const char* control) {
        return textField(width, self, QString::fromLatin1(control));
    };
    auto option = [&](const char* control) {
        return optionField(8, self, QString::fromLatin1(control));
    };
    auto visible = [&](const char* control) {
        return visibleField(8, self, QString::fromLatin1(control));
    };

    // Widths: project fields are 20 or 40 bytes, user row names and the heater label Text30 are
    // 20, and everything else is 8.
    QList<RecordField> f = {text(20, "Text22"), text(20, "Text24"), text(40, "Text23")};
    // Counts of the first nine fixed rows, then their rates.
    for (const char* control :
         {"Text1",  "TEXT2_0", "Text3",  "Text4",  "Text5",    "Text6",   "Text7",  "Text8",
          "Text17", "Combo2",  "Combo3", "Combo4", "Combo5",   "Combo6",  "Combo7", "Combo1",
          "Combo8", "Combo19", "Text9",  "Text10", "Text11_0", "Text12_0"})
        f.append(text(8, control));
    // Text31 and Text32 sit between user row 1's name and its count; keep them there, or row 1's
    // count moves in the file.
    f.append(text(20, "Text13_1"));
    f.append(text(8, "Text31"));
    f.append(text(8, "Text32"));
    f.append(text(8, "Text11_1"));
    f.append(text(20, "Text14_1"));
    f.append(text(8, "Text12_1"));
    f.append(text(20, "Text13_2"));
    f.append(text(8, "Text11_2"));
    f.append(text(20, "Text14_2"));
    f.append(text(8, "Text12_2"));
    for (const char* control :
         {"Combo9",   "Combo10",  "Combo12",  "Combo13",   "Text15_1", "Text15_0", "Text15_3",
          "Text15_2", "Text16",   "Combo20",  "Combo11_0", "Combo14",  "Combo21",  "Combo22",
          "Combo23",  "Text18_4", "Text21",   "Text18_0",  "Text28",   "Text19",   "Text25",
          "Text27",   "Text26",   "Text18_7", "Text20",    "Text18_1", "Text29"})
        f.append(text(8, control));
    f.append(text(20, "Text30"));
    // Unit captions; the "Bathtubs" caption is stored twice.
    for (const char* control :
         {"Label11_0", "Label11_1", "Label11_2", "Label11_3", "Label11_4", "Label11_5", "Label11_5",
          "Label11_6", "Label11_7", "Label11_8", "Label11_9", "Label11_10", "Label11_11",
          "Label11_12", "Label11_13", "Label11_14", "Label14", "Label11_16", "Label11_17"})
        f.append(text(8, control));
    // Putting the options back runs the method switch when the file's method differs from the
    // window's; the fields after them keep the file's values.
    f.append(option("Option1"));
    f.append(option("Option2"));
    // Text33 is stored twice: its shown state here and its text in the field after this list.
    for (const char* control : {"Command6", "Label33", "Combo14", "Label17_3", "Label29", "Combo21",
                                "Label30", "Combo22", "Frame2", "Text33"})
        f.append(visible(control));
    f.append(text(8, "Text33"));
    f.append(text(8, "Text34"));
    f.append(text(8, "Combo15"));
    return f;
}

} // namespace

// Passes the field list and sets no restore order of its own.
WaterHeaterRecord::WaterHeaterRecord(QWidget* heater)
    : DataRecord(heater, waterHeaterFields(heater)) {}
