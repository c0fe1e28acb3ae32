/*
 * Fills the shared pump basin record with the lift station's three control names.
 */
#include "tools/sanitary/LiftStationRecord.h"

LiftStationRecord::LiftStationRecord(QWidget* sizer)
    : PumpBasinRecord(sizer, QStringLiteral("Text18"), QStringLiteral("Label28"),
                      QStringLiteral("Text19")) {}
