#pragma once
// Print preview of the fire booster pump: the project, the two total flows, the pressure
// inputs and the three pressure results, filled from frmFPump. Its "Close" hides it.

#include "framework/PrintPreview.h"

#include <memory>

namespace Ui {
class FireResult;
}

class FireResult : public PrintPreviewWindow {
    Q_OBJECT
  public:
    FireResult();
    ~FireResult() override;

  private:
    std::unique_ptr<Ui::FireResult> ui;
};
