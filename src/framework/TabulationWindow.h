#pragma once
// The tabulation window family: the running log of a pipe sizer, one member per sizer,
// written only by its owner. One class, configured per member by a table.

#include "framework/FlexGrid.h"
#include "framework/ToolWindow.h"

#include <QColor>
#include <QLineEdit>
#include <QRect>
#include <QStringList>

// What differs between members. Geometry in twips, as the layouts give it.
struct TabulationConfig {
    QString caption; // window title
    QString title;   // Label9_1, 13.5 pt
    QRect titleRect; // Label9_1 inside the title band Frame4
    QSize clientSize;
    QRect frameRect;  // Frame1 "Project Information"
    QString runLabel; // Label4 ("Pipe Run Number:")
    bool hasKeyInput = true;
    QString keyLabel;       // Label5 beside Text5 (may hold "\n")
    QString keyInitialText; // Text5's initial text
    QRect keyRect;          // Text5 inside Frame1
    QRect keyLabelRect;     // Label5 inside Frame1
    int rows = 30;          // grid rows, header row included
    int cols = 5;
    QRect tableRect;
    QRect printRect; // Command1 "Print"
    QRect closeRect; // Command2
    QString closeCaption = QStringLiteral("Close ALL");
    QRect iconRect; // Image1, the program's icon (empty: none)

    // Further differences between members. An empty rect (or name) takes the place (or
    // name) that the water member uses.
    QRect bandRect;        // Frame4, the title band without caption
    QColor titleColor;     // Label9_1's text colour (invalid: the system's)
    QRect dateLabelRect;   // Label1 "Date:", inside Frame1
    QRect dateRect;        // Text1
    QRect numberLabelRect; // Label3 "Project Number:"
    QRect numberRect;      // Text3_0
    QRect nameLabelRect;   // Label2 "Project Name:"
    QRect nameRect;        // TEXT2
    QRect runLabelRect;    // the run label
    QRect runRect;         // Text4
    QString runLabelName;  // objectName of the run label (default "Label4")
    QString keyLabelName;  // objectName of the key label (default "Label5")
    QString keyUnit;       // unit label to the right of Text5 ("Inches/Hour"; empty: none)
    QRect keyUnitRect;     // (empty: just right of Text5)
    QString keyUnitName;   // objectName of the unit label (default "Label6")
    QString iconName;      // objectName of the icon picture (default "Image1")
};

class TabulationWindow : public ToolWindow {
    Q_OBJECT
  public:
    explicit TabulationWindow(const TabulationConfig& config);

    const TabulationConfig& config() const { return config_; }

    FlexGrid* table() const { return table_; }
    // Project boxes: Text1 (date), TEXT2 (name), Text3_0 (number), Text4 (run), Text5 (key).
    QLineEdit* box(const QString& name) const;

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
};
