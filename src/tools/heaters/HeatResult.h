#pragma once
// Print preview of the general building water heater: the load table, the design values and
// the demand, storage and energy equations, filled from frmheater. Its "Close" hides it.

#include "framework/PrintPreview.h"

#include <memory>

namespace Ui {
class HeatResult;
}

class HeatResult : public PrintPreviewWindow {
    Q_OBJECT
  public:
    HeatResult();
    ~HeatResult() override;

  private:
    std::unique_ptr<Ui::HeatResult> ui;
};

// The report fill: copies the heater window's texts into the report, works out the report's
// own demand and storage figures, and sets the captions and rows that the method, the user
// rows and the two "Print/Preview Results" boxes call for. Writes nothing into the heater.
void fillHeatResult(const QWidget* heater, HeatResult* report);
