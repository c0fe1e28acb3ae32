#include "tools/hotwater/ReturnCircuitRecord.h"

#include "tools/hotwater/CircuitControls.h"

namespace {

QList<RecordField> circuitFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    auto text = [&](int width, const QString& control) { return textField(width, self, control); };
    QList<RecordField> f = {
        text(20, QStringLiteral("Text59")), // 1 date
        text(20, QStringLiteral("Text61")), // 2 project number
        text(60, QStringLiteral("Text60")), // 3 project name
        text(8, QStringLiteral("Combo16")), // 4 C factor
        text(8, QStringLiteral("Combo15")), // 5 fittings allowance
        text(8, QStringLiteral("Text58")),  // 6 total friction loss
        text(8, QStringLiteral("Text62")),  // 7 pump number
        text(8, QStringLiteral("Combo17")), // 8 mixing valve loss
    };
    // 9 to 78: length, flow, size, head and rate of each section.
    for (const circuit::SectionControls& s : circuit::kSectionControls)
        for (const char* box : {s.length, s.flow, s.size, s.head, s.rate})
            f.append(text(8, QString::fromLatin1(box)));
    return f;
}

} // namespace

ReturnCircuitRecord::ReturnCircuitRecord(QWidget* window)
    : DataRecord(window, circuitFields(window)) {}
