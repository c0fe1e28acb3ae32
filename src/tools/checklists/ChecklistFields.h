#pragma once
// Runs of numbered controls, the way both checklists lay out their records.

#include "framework/DataRecord.h"

namespace checklist {

// `prefix`first .. `prefix`last of `window`, each `width` wide: text fields, or check fields.
inline void appendRun(QList<RecordField>& out, QWidget* window, const char* prefix, int first,
                      int last, int width, bool check = false) {
    const auto self = [window]() -> QWidget* { return window; };
    for (int n = first; n <= last; ++n) {
        const QString control = QString::fromLatin1(prefix) + QString::number(n);
        out.append(check ? checkField(width, self, control) : textField(width, self, control));
    }
}

} // namespace checklist
