/*
 * Builds the sump record with no fixture unit box, and with Label26 and Text18.
 */
#include "tools/sanitary/SumpPumpRecord.h"

SumpPumpRecord::SumpPumpRecord(QWidget* sizer)
    : PumpBasinRecord(sizer, QString(), QStringLiteral("Label26"), QStringLiteral("Text18")) {}
