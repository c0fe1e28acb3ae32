#pragma once
// The layout that the sump pump's and the lift station's print previews share: project block,
// the seven inputs and the pump's results, in the rows of a printed form. The two previews
// differ only in their title and heading.

#include "framework/PrintPreview.h"

#include <memory>

namespace Ui {
class PumpBasinReport;
}

class PumpBasinReport : public PrintPreviewWindow {
    Q_OBJECT
  public:
    PumpBasinReport(const QString& title, const QString& heading);
    ~PumpBasinReport() override;

  private:
    std::unique_ptr<Ui::PumpBasinReport> ui;
};

// The report fill of the sump and lift station tools, in the order the boxes are written.
// The boxes are matched to the tool's controls by this table, not by name; `pumpLabel` is the
// tool's pump-label box (Text18 on the sump tool, Text19 on the lift station).
ReportFill pumpBasinReportFill(const QString& pumpLabel);
