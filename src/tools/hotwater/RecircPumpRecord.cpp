#include "tools/hotwater/RecircPumpRecord.h"

namespace {

QList<RecordField> recircFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    auto text = [&](int width, const char* control) {
        return textField(width, self, QString::fromLatin1(control));
    };
    QList<RecordField> f = {
        text(20, "Text3_1"), // 1 date
        text(20, "Text5"),   // 2 project number
        text(60, "Text4"),   // 3 project name
        text(8, "Text8"),    // 4 pump label, first 8 characters
        text(20, "Label13"), // 5 caption of the pump-label label
        text(20, "Text8"),   // 6 pump label
        text(8, "Combo4"),   // 7 mixing valve loss
    };
    // 8 to 16: supply lengths, 1/2 in. to 4 in.
    for (const char* box :
         {"txtA", "txtB", "txtC", "txtD", "txtE", "txtF", "txtG", "txtH_0", "txtI_1"})
        f.append(text(8, box));
    // 17 to 32: return line, temperatures, results and selected flow.
    for (const char* box :
         {"Combo1", "Text9", "Combo2", "Combo3", "cboM_2", "cboN_3", "cboO_4", "lblS_3", "lblT_4",
          "lblT_5", "Text10", "Text11", "Text6", "Text7", "Text12", "Text13"})
        f.append(text(8, box));
    f.append(reservedField(8));  // 33 reserved
    f.append(text(8, "Combo5")); // 34 insulation
    return f;
}

} // namespace

RecircPumpRecord::RecircPumpRecord(QWidget* window) : DataRecord(window, recircFields(window)) {}
