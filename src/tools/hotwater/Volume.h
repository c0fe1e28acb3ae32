#pragma once
// Volume of piping system: three small calculators side by side. The water volume of a Type L
// copper system from the lengths of each size; the purge time of the water standing in the
// pipe to a fixture; the longest branch that a fixture's flow purges within an allowed time.

#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class Volume;
}

class Volume : public ToolWindow {
    Q_OBJECT
  public:
    Volume();
    ~Volume() override;

  private slots:
    void Command1_Click(); // pipe volume Calculate
    void Command2_Click(); // pipe volume Clear
    void Command4_Click(); // flowtime Calculate
    void Command5_Click(); // flowtime Clear
    void Command6_Click(); // branch length Calculate
    void Command7_Click(); // branch length Clear

  private:
    std::unique_ptr<Ui::Volume> ui;
};
