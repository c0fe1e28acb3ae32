#pragma once
// What the electrical and the HVAC checklists share: a page of fifteen rows under a project
// header, held only as control text and check values; "Clear" blanks it, "SaveAs" and "Open"
// keep it in a data file of one record, "Print" prints it. Each checklist is its own window
// class with its own layout and record; this base does the rest.

#include "framework/DataRecord.h"
#include "framework/ToolWindow.h"

#include <QList>
#include <QString>

#include <memory>

class QComboBox;
class QLabel;

class ChecklistWindow : public ToolWindow {
    Q_OBJECT
  public:
    ~ChecklistWindow() override;

    // The record of the data file, for the window's own use and for tests.
    DataRecord& record() { return *record_; }

  protected:
    struct Setup {
        std::unique_ptr<DataRecord> record; // the checklist's record, taken over by the window
        QLabel* banner = nullptr;           // the red title label
        QList<QLabel*> headings;            // the column headings
        QComboBox* pageCombo = nullptr;     // starts on its first item, "1"
        QString rowComboText;               // what every other combo box starts with
        QLabel* picture = nullptr;          // the icon's picture box
    };

    ChecklistWindow();
    // After setupUi: fonts, starting texts of the combo boxes, the icon, the record and the
    // fixed window.
    void setUpChecklist(Setup& setup);

    // A single space in every text and combo box of the record, every check box cleared.
    // Labels and combo lists stay.
    void clearChecklist();
    void saveChecklist();
    void openChecklist();

  private:
    std::unique_ptr<DataRecord> record_;
};
