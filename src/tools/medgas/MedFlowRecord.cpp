#include "tools/medgas/MedFlowRecord.h"

namespace {

QList<RecordField> medFlowFields(QWidget* calculator) {
    const auto self = [calculator]() -> QWidget* { return calculator; };
    // Open puts the fields back in this order too: a gas option that becomes selected sets
    // its input groups and its default room flow before the stored room flow returns, and
    // the ventilator group's stored shown states come last.
    return {
        textField(40, self, QStringLiteral("Text7")),        // 1 date
        textField(40, self, QStringLiteral("Text8")),        // 2 project number
        textField(80, self, QStringLiteral("Text9")),        // 3 project name
        optionField(8, self, QStringLiteral("Option1")),     // 4 oxygen
        optionField(8, self, QStringLiteral("Option2")),     // 5 medical air
        optionField(8, self, QStringLiteral("Option3")),     // 6 vacuum
        optionField(8, self, QStringLiteral("Option4")),     // 7 nitrous oxide
        optionField(8, self, QStringLiteral("Option5")),     // 8 nitrogen
        optionField(8, self, QStringLiteral("Option6")),     // 9 carbon dioxide
        optionField(8, self, QStringLiteral("Option10")),    // 10 WAGD
        textField(8, self, QStringLiteral("Text1")),         // 11 count "A"
        textField(8, self, QStringLiteral("TEXT2")),         // 12 count "B"
        textField(8, self, QStringLiteral("Text3_0")),       // 13 count "C"
        textField(8, self, QStringLiteral("Text4")),         // 14 count "D"
        textField(8, self, QStringLiteral("Text5")),         // 15 count "E"
        textField(8, self, QStringLiteral("Combo1")),        // 16 room or WAGD flow
        optionField(8, self, QStringLiteral("Option7")),     // 17 95%
        optionField(8, self, QStringLiteral("Option8")),     // 18 97.5%
        optionField(8, self, QStringLiteral("Option9")),     // 19 99%
        textField(8, self, QStringLiteral("Text6")),         // 20 total flow
        textField(40, self, QStringLiteral("Text10")),       // 21 pump label
        textField(40, self, QStringLiteral("Text11")),       // 22 run number
        textField(20, self, QStringLiteral("Text12")),       // 23 ventilators
        visibleField(20, self, QStringLiteral("Text12")),    // 24 ventilator box shown
        visibleField(20, self, QStringLiteral("Label17")),   // 25 its label shown
        visibleField(30, self, QStringLiteral("Command17")), // 26 its +1 shown
        visibleField(30, self, QStringLiteral("Command18")), // 27 its +5 shown
    };
}

} // namespace

MedFlowRecord::MedFlowRecord(QWidget* calculator)
    : DataRecord(calculator, medFlowFields(calculator)) {}
