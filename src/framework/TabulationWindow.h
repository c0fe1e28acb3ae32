#pragma once
// The tabulation window family: the running log of a pipe sizer, one member per sizer,
// written only by its owner. One class, configured per member by a table.

#include "framework/FlexGrid.h"
#include "framework/ToolWindow.h"

#include <QColor>
#include <QLineEdit>
#include <QRect>
#include <QStringList>

// One member's layout, all of it given by the member: geometry in twips, as the layouts give
// it.
struct TabulationConfig {
    QString caption;   // window title
    QString title;     // Label9_1, 13.5 pt
    QColor titleColor; // Label9_1's text colour (invalid: the system's)
    QSize clientSize;
    QRect bandRect;        // Frame4, the title band without caption
    QRect titleRect;       // Label9_1 inside the title band
    QRect frameRect;       // Frame1 "Project Information"
    QRect dateLabelRect;   // Label1 "Date:", inside Frame1
    QRect dateRect;        // Text1
    QRect numberLabelRect; // Label3 "Project Number:"
    QRect numberRect;      // Text3_0
    QRect nameLabelRect;   // Label2 "Project Name:"
    QRect nameRect;        // TEXT2
    QString runLabel;      // the run label's caption ("Pipe Run Number:")
    QString runLabelName = QStringLiteral("Label4");
    QRect runLabelRect;
    QRect runRect; // Text4
    // The fifth project field, Text5, that the owner copies one of its inputs into.
    bool hasKeyInput = false;
    QString keyLabel; // beside Text5 (may hold "\n")
    QString keyLabelName = QStringLiteral("Label5");
    QString keyInitialText;
    QRect keyRect; // Text5 inside Frame1
    QRect keyLabelRect;
    QString keyUnit; // unit label to the right of Text5 ("Inches/Hour"; empty: none)
    QString keyUnitName = QStringLiteral("Label6");
    QRect keyUnitRect;
    int rows = 0; // grid rows, header row included
    int cols = 0;
    QRect tableRect;
    QRect printRect; // Command1 "Print"
    QRect closeRect; // Command2
    QString closeCaption;
    QRect iconRect; // the program's icon (empty: none)
    QString iconName = QStringLiteral("Image1");
};

class TabulationWindow : public ToolWindow {
    Q_OBJECT
  public:
    explicit TabulationWindow(const TabulationConfig& config);

    const TabulationConfig& config() const { return config_; }

    FlexGrid* table() const { return table_; }
    // Project boxes: Text1 (date), TEXT2 (name), Text3_0 (number), Text4 (run), Text5 (key).
    QLineEdit* box(const QString& name) const;
    // The key input box Text5, into which the owner copies one of its inputs (none where the
    // member has no key input).
    QLineEdit* keyBox() const { return key_; }

    // The owner protocol. Each goes through Row, Col and Text of the grid, left to right;
    // texts beyond the last column are dropped, missing ones leave their cells alone.
    void writeHeader(const QStringList& headings); // row 0, left to right
    // Writes nothing unless row is a data row (1 to lastRow()).
    void writeRow(int row, const QStringList& cells);
    // Every cell of rows 1 to lastRow(), all columns, column by column, and Text4; the
    // header, the date, name, number and Text5 keep their text.
    void clearRows(const QString& blank = QStringLiteral(" "));
    int lastRow() const { return table_->Rows() - 1; }

  private:
    TabulationConfig config_;
    FlexGrid* table_ = nullptr;
    QLineEdit* run_ = nullptr;
    QLineEdit* key_ = nullptr;
};
