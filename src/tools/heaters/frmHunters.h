#pragma once
// The modified Hunter's curve: turns the general building tool's total of hot water supply
// fixture units into the peak flow in gpm for one of three classes of building, shows it and
// hands it to the general building tool's "TOTAL:" box.

#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class frmHunters;
}

class frmHunters : public ToolWindow {
    Q_OBJECT
  public:
    frmHunters();
    ~frmHunters() override;

    // The fixture unit total box, which "Get Hunters" fills.
    void setFixtureUnits(const QString& text);

  private slots:
    void Command1_Click(); // Calculate
    void Command3_Click(); // Clear

  private:
    std::unique_ptr<Ui::frmHunters> ui;
};
