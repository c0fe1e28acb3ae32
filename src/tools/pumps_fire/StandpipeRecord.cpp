/*
 * Lists the standpipe record's fields: the project and pipe boxes, then each section's boxes as
 * named in kSectionBoxes.
 */
#include "tools/pumps_fire/StandpipeRecord.h"

namespace {

QList<RecordField> standpipeFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    auto text = [&](int width, const char* control) {
        return textField(width, self, QString::fromLatin1(control));
    };
    // The six leading fields take 20+20+60+3×8 = 124 bytes. Twelve sections of four 8-byte fields
    // add 48 fields and 384 bytes, for 54 fields and 508 bytes.
    QList<RecordField> f = {text(20, "TEXT2_0"), text(20, "Text13"), text(60, "Text3_0"),
                            text(8, "Combo1"),   text(8, "Combo2"),  text(8, "Text64")};
    // Sections follow kSectionBoxes order, and within a section the order is flow, length,
    // diameter, loss.
    for (const SectionBoxes& s : kSectionBoxes)
        for (const char* control : {s.flow, s.length, s.diameter, s.loss})
            f.append(text(8, control));
    return f;
}

} // namespace

StandpipeRecord::StandpipeRecord(QWidget* window) : DataRecord(window, standpipeFields(window)) {}
