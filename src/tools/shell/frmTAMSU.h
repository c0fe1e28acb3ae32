#pragma once
// The launcher "Main Menu Panel": one button per tool and one for the About window. A button
// shows its window and passes it nothing.

#include "framework/ToolWindow.h"

class QPushButton;

namespace Ui {
class frmTAMSU;
}

class frmTAMSU : public ToolWindow {
    Q_OBJECT
  public:
    explicit frmTAMSU(QWidget* parent = nullptr);
    ~frmTAMSU() override;

  private slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click(int Index);
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void Command19_Click();
    void Command20_Click();
    void Command21_Click();
    void Command22_Click();
    void Command23_Click();
    void Command24_Click();
    void Command25_Click();
    void Command26_Click();
    void Command27_Click();
    void Command28_Click();
    void Command29_Click();

  private:
    static void launch(const QPushButton* button);

    Ui::frmTAMSU* ui;
};
