/*
 * Builds the Usage record: the three project boxes (20, 40 and 20 bytes), then, for each table
 * row, its quantity, CW, HW and TOTAL WTR boxes at 8 bytes each.
 */
#include "tools/demand/DailyUsageRecord.h"

#include "tools/demand/logic/daily_water_usage.h"

namespace {

QList<RecordField> dailyUsageFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    QList<RecordField> f = {textField(20, self, QStringLiteral("Text12")),
                            textField(40, self, QStringLiteral("Text13")),
                            textField(20, self, QStringLiteral("Text14"))};
    // Fifteen rows give 3 + 60 = 63 fields and 80 + 480 = 560 bytes, the kFields and kLength of
    // the header.
    for (const usage::DailyUsageRow& row : usage::DailyUsageTable())
        for (const char* control : {row.quantity, row.cw, row.hw, row.total})
            f.append(textField(8, self, QString::fromLatin1(control)));
    return f;
}

} // namespace

DailyUsageRecord::DailyUsageRecord(QWidget* window)
    : DataRecord(window, dailyUsageFields(window)) {}
