#pragma once
// The grease trap sizer (Uniform code): the minimum tank size of a food-service facility from
// its seat count and four factor choices. Reached from the building drain sizer only.

#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class frmGreasetrap;
}

class frmGreasetrap : public ToolWindow {
    Q_OBJECT
  public:
    frmGreasetrap();
    ~frmGreasetrap() override;

  private slots:
    void Command1_Click(); // Calculate Tank Size

  private:
    std::unique_ptr<Ui::frmGreasetrap> ui;
};
