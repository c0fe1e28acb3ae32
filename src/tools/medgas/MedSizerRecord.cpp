/*
 * Builds the sizer's record layout and hands it to DataRecord. The layout is a list of fixed-width
 * fields in file order, each tied to a control on the pipe sizer or on its tabulation window. The
 * widths before the cells add to 492 bytes, the base that MedSizerRecord::cellOffset uses. The 145
 * ten-byte cells and a ten-byte tail then bring the total to kLength, 1952. The constructor also
 * sets two hooks, so that the log's headings are written before an Open and the log is shown after
 * it.
 */
#include "tools/medgas/MedSizerRecord.h"

#include "framework/WindowRegistry.h"
#include "tools/medgas/frmMedGrid.h"
#include "tools/medgas/logic/med_gas_sizing.h"

namespace {

// Headings come from the sizing logic as standard strings and are converted one by one before the
// grid writes them.
void writeHeader() {
    QStringList headings;
    for (const std::string& h : medgas::headings())
        headings += QString::fromStdString(h);
    WindowRegistry::get<frmMedGrid>()->writeHeader(headings);
}

QList<RecordField> medSizerFields(QWidget* sizer) {
    const auto self = [sizer]() -> QWidget* { return sizer; };
    // Looks the tabulation window up through the registry each time a field needs it, not once
    // when the list is built.
    const auto grid = []() -> QWidget* { return WindowRegistry::get<frmMedGrid>(); };
    // Shorthands for the sizer's own fields, all 8 bytes wide.
    const auto text = [&](const char* control) {
        return textField(8, self, QString::fromLatin1(control));
    };
    const auto option = [&](const char* control) {
        return optionField(8, self, QString::fromLatin1(control));
    };
    const auto visible = [&](const char* control) {
        return visibleField(8, self, QString::fromLatin1(control));
    };
    // List order is the file layout: inserting, removing or resizing a field shifts every later
    // offset, and with it cellOffset's base of 492 and the file length.
    QList<RecordField> f = {
        reservedField(20),
        reservedField(40),
        reservedField(20), // 1-3
        text("Text4"),
        text("Combo1"),
        text("Text6"),
        text("Text15"), // 4-7 inputs
        text("Text10"),
        text("Text11"),
        text("Text12"), // 8-10 results
        option("Option1"),
        option("Option2"),
        option("Option3"), // 11-16 gases
        option("Option4"),
        option("Option5"),
        option("Option6"),
        text("Label13_0"),
        text("Label13_1"),
        text("Label14"),  // 17-19 units
        reservedField(8), // 20
        text("Text13"),
        text("Text14"),
        text("Text22"), // 21-23 totals
        text("Text19"),
        text("Text20"),
        text("Text21"), // 24-26
        text("Text8"),
        text("Text5"), // 27-28 manual flow
        visible("Text8"),
        visible("Text5"),
        visible("Command12"), // 29-38 panel mode
        visible("Label9_0"),
        visible("Label8"),
        visible("Label14"),
        visible("Label16_0"),
        visible("Command10"),
        visible("Command11"),
        visible("Frame5"),
        textField(8, grid, QStringLiteral("Text1")),   // 39 date
        textField(60, grid, QStringLiteral("TEXT2")),  // 40 project name
        textField(8, grid, QStringLiteral("Text3_0")), // 41 project number
        textField(8, grid, QStringLiteral("Text4")),   // 42 run number
        text("Label13_0"),
        text("Label13_1"),
        text("Label22"),                             // 43-45 captions
        textField(8, grid, QStringLiteral("Text5")), // 46 gas name
        text("Text1"),
        text("Text18"), // 47-48 velocity, %
    };
    // 49-193: the data cells, column by column.
    f += cellFields(10, grid, QStringLiteral("Table"), 1, 29, 0, 4);
    // A ten-byte tail after the cells: 492 + 145 × 10 + 10 = 1952, which is kLength.
    f += reservedField(10); // 194
    return f;
}

} // namespace

// Each field reaches this window through the sizer pointer captured in the list.
MedSizerRecord::MedSizerRecord(QWidget* sizer) : DataRecord(sizer, medSizerFields(sizer)) {
    // The headings are not saved; Open writes them before its dialog, even when it is
    // cancelled, and shows the log as soon as the file is open.
    beforeOpenDialog = [] { writeHeader(); };
    afterFileOpened = [] { WindowRegistry::show<frmMedGrid>(); };
}
