#pragma once
// Print preview of the kitchen hot water loads: project, fixture loads, design parameters,
// kitchen demand, storage and energy requirements on one sheet. The kitchen window fills it.

#include "framework/PrintPreview.h"

#include <memory>

namespace Ui {
class KitResult;
}

class KitResult : public PrintPreviewWindow {
    Q_OBJECT
  public:
    KitResult();
    ~KitResult() override;

  private slots:
    // "Close" carries no action of its own: the sheet is closed with the window's close box.
    void Command1_Click() {}

  private:
    std::unique_ptr<Ui::KitResult> ui;
};

// The report fill: copies the kitchen window's texts into the report, works out the demand
// and storage cells, sets the units and the storage section for the window's method, hides
// the "X" and unit labels of user rows without a name (for the report's life) and shows the
// energy lines the window's check boxes select. Creates the report hidden when absent.
KitResult* fillKitchenReport(const QWidget* kitchen);
