#pragma once
// The tabulation window family: the running log of a pipe sizer, one member per sizer,
// written only by its owner. One class, configured per member by a table.

#include "common/FlexGrid.h"
#include "shell/ToolWindow.h"

#include <QLineEdit>
#include <QRect>
#include <QStringList>

// What differs between members. Geometry in twips, as the layouts give it.
struct TabulationConfig {
    QString caption;        // window title
    QString title;          // Label9_1, 13.5 pt
    QRect titleRect;        // Label9_1 inside the title band Frame4
    QSize clientSize;
    QRect frameRect;        // Frame1 "Project Information"
    QString runLabel;       // Label4 ("Pipe Run Number:")
    bool hasKeyInput = true;
    QString keyLabel;       // Label5 beside Text5 (may hold "\n")
    QString keyInitialText; // Text5's initial text
    QRect keyRect;          // Text5 inside Frame1
    QRect keyLabelRect;     // Label5 inside Frame1
    int rows = 30;          // grid rows, header row included
    int cols = 5;
    QRect tableRect;
    QRect printRect;        // Command1 "Print"
    QRect closeRect;        // Command2
    QString closeCaption = QStringLiteral("Close ALL");
    QRect iconRect;         // Image1, the program's icon (empty: none)
};

class TabulationWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit TabulationWindow(const TabulationConfig& config);

    FlexGrid* table() const { return table_; }
    // Project boxes: Text1 (date), TEXT2 (name), Text3_0 (number), Text4 (run), Text5 (key).
    QLineEdit* box(const QString& name) const;

    // The owner protocol.
    void writeHeader(const QStringList& headings);          // row 0, left to right
    void writeRow(int row, const QStringList& cells);       // only when row is a data row
    void clearRows(const QString& blank = QStringLiteral(" ")); // data cells and Text4
    int lastRow() const { return table_->Rows() - 1; }

private slots:
    void Command1_Click(); // Print
    void Command2_Click(); // Close ALL

private:
    FlexGrid* table_ = nullptr;
};
