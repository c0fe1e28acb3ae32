#pragma once
// Print preview of the street pressure analysis: the project block, every input, both results
// and the booster pump recommendation, as a one-page form. It has no buttons: the user closes
// it with its close box.

#include "framework/PrintPreview.h"

#include <memory>

namespace Ui {
class BoostResutB;
}

class BoostResutB : public PrintPreviewWindow {
    Q_OBJECT
  public:
    BoostResutB();
    ~BoostResutB() override;

  private:
    std::unique_ptr<Ui::BoostResutB> ui;
};
