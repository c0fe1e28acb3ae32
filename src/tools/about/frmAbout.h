#pragma once
// The About window: program, version and the warranty disclaimer. "OK", Enter and Esc close it.

#include "framework/ToolWindow.h"

namespace Ui {
class frmAbout;
}

class frmAbout : public ToolWindow {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Form_Load();

    Ui::frmAbout* ui;
};
