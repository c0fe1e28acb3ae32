#pragma once
// Print preview of the sump pump and basin sizer.

#include "tools/sanitary/PumpBasinReport.h"

class SumpResult : public PumpBasinReport {
    Q_OBJECT
  public:
    SumpResult()
        : PumpBasinReport(QStringLiteral("Sump Pump and Basin Print Preview"),
                          QStringLiteral("Sump Pump and Basin Form")) {}
};
