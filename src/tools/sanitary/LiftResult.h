#pragma once
// Print preview of the sewage lift station pump and basin sizer. It has no box for the
// drainage fixture units: the peak flow derived from them is shown instead.

#include "tools/sanitary/PumpBasinReport.h"

class LiftResult : public PumpBasinReport {
    Q_OBJECT
  public:
    LiftResult()
        : PumpBasinReport(QStringLiteral("Lift Station and Basin Print Preview"),
                          QStringLiteral("Lift Station Pump and Basin Form")) {}
};
