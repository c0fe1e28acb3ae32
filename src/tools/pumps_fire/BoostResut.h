#pragma once
// Print preview of the domestic water booster pump: the project block, section A (the suction
// pressure) beside section B (the system demand), and the total dynamic head.

#include "framework/PrintPreview.h"

#include <memory>

namespace Ui {
class BoostResut;
}

class BoostResut : public PrintPreviewWindow {
    Q_OBJECT
  public:
    BoostResut();
    ~BoostResut() override;

  private:
    std::unique_ptr<Ui::BoostResut> ui;
};

// The report fill from the booster pump window `booster`, in the order the boxes are written.
// The equivalent length, the pipe friction loss and the head in feet are worked out when the
// table is made, from the window's texts at that moment.
ReportFill boostResutFill(const QWidget* booster);
