#pragma once
// Daily water usage: the cold, hot and total water a building uses in a day, for each of
// fifteen building types from its number of units. Also the water estimation form of the
// water softener selector.

#include "framework/DataRecord.h"
#include "framework/ToolWindow.h"

#include <memory>

namespace Ui {
class Usage;
}

class Usage : public ToolWindow {
    Q_OBJECT
  public:
    Usage();
    ~Usage() override;

    // The record of the data file, for the tool's own use and for tests.
    DataRecord& record() { return *record_; }

  private slots:
    void Command4_Click(); // Calculate
    void Command1_Click(); // Clear

  private:
    std::unique_ptr<Ui::Usage> ui;
    std::unique_ptr<DataRecord> record_;
};
