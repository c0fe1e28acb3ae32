#pragma once
// The complex return circuit: friction head and rate of up to fourteen return sections in
// series and the circuit's total friction loss with the mixing valve, the minimum dynamic
// head of the circulating pump. Shown from the recirculating pump window.

#include "framework/ToolWindow.h"
#include "tools/hotwater/ReturnCircuitRecord.h"
#include "tools/hotwater/logic/return_circuit.h"

#include <array>
#include <memory>

class QComboBox;
class QLineEdit;

namespace Ui {
class frmcircuit;
}

class frmcircuit : public ToolWindow {
    Q_OBJECT
  public:
    frmcircuit();
    ~frmcircuit() override;

    // The record of the data file, for the tool's own use and for tests.
    ReturnCircuitRecord& record() { return record_; }

  private slots:
    void Command2_Click(); // Calculate
    void Command1_Click(); // Clear (element 2 of its array; the index is not used)

  private:
    // The boxes of one return section.
    struct Section {
        QLineEdit* length;
        QLineEdit* flow;
        QComboBox* size;
        QLineEdit* head;
        QLineEdit* rate;
    };

    std::unique_ptr<Ui::frmcircuit> ui;
    std::array<Section, hwreturn::kSections> sections_{}; // section 1 first
    ReturnCircuitRecord record_;
};
