#pragma once
// The launcher "Main Menu Panel": one button per tool and one for the About window. A button
// shows its window and passes it nothing.

#include "framework/ToolWindow.h"

namespace Ui {
class frmTAMSU;
}

class frmTAMSU : public ToolWindow {
    Q_OBJECT
  public:
    explicit frmTAMSU(QWidget* parent = nullptr);
    ~frmTAMSU() override;

  private:
    Ui::frmTAMSU* ui;
};
