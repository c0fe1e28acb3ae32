#pragma once
// The brake horsepower calculator: pump flow, head (feet, or psi), specific gravity and
// efficiency give the minimum brake horsepower.

#include "framework/ToolWindow.h"

namespace Ui {
class frmHorsepower;
}

class frmHorsepower : public ToolWindow {
    Q_OBJECT
  public:
    explicit frmHorsepower(QWidget* parent = nullptr);
    ~frmHorsepower() override;

  private slots:
    void Command1_Click();
    void Command3_Click();

  private:
    Ui::frmHorsepower* ui;
};
