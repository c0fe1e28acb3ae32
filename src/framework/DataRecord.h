#pragma once
// The data file scheme of every tool that saves: one fixed-length record of text fields,
// each bound to a control, written at the start of the file the user names. A tool declares
// its record as a table of fields; one generic SaveAs and one generic Open walk it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

// One field of a record, bound to one control value.
struct RecordField {
    enum Kind {
        Text,    // text of a line edit or combo box, caption of a label
        Option,  // checked state of an option button, as "True"/"False"
        Visible, // visibility of a control, as "True"/"False"
        Check,   // check box, as "0"/"1"
        Cell,    // a cell of a FlexGrid, at (row, col)
        // Room the layout keeps but no control fills: SaveAs writes the bytes the record
        // buffer holds there and Open puts nothing back, so a file's bytes outlive the run's
        // saves until another file is opened.
        Reserved,
    };
    int width = 0;
    Kind kind = Text;
    std::function<QWidget*()> window; // the window that holds the control (touching loads it);
                                      // none for Reserved
    QString control;                  // the control's objectName ("Text3_0", "Table")
    int row = 0;                      // Cell only
    int col = 0;                      // Cell only
};

// A tool's record: its fields in record order, the order Open puts them back in, and the
// tool's own steps around the generic ones. Each tool's record is a class of its own deriving
// from this one, with its length beside it. The record buffer belongs to the tool window and
// lasts between operations: a reserved field is written as the buffer holds it (NUL bytes
// until an Open has read a file).
class DataRecord {
  public:
    DataRecord(QWidget* owner, QList<RecordField> fields);
    virtual ~DataRecord() = default;

    int length() const; // sum of the widths
    const QList<RecordField>& fields() const { return fields_; }
    int offsetOf(int fieldIndex) const; // 0-based field index -> byte offset

    // Order in which Open puts fields back (0-based indexes); empty means record order.
    // Reserved fields are passed over wherever they stand.
    QList<int> restoreOrder;

    // The tool's own steps.
    std::function<void()> beforeOpenDialog; // e.g. rewrite the tabulation header row
    std::function<void()> afterFileOpened;  // e.g. show the tabulation window
    std::function<void()> afterOpen;        // steps after every field is back
    std::function<void()> afterSave;

    // "SaveAs": dialog, fill, write. Shows "You didn't save anything!" on cancel or failure.
    bool saveAs();
    // "Open": dialog, read, check every field, then put them back. Shows "You canceled your
    // selection!" on cancel or failure; a record that does not convert changes no control.
    // Each tells the platform of the file it used successfully (the next dialog starts in its
    // folder).
    bool open();

    // Without dialogs and without messages, for the tool's own use and for tests: the same
    // steps as SaveAs and Open from the file step on (the hooks after the dialog run);
    // false when the operation failed.
    bool saveTo(const QString& path);
    bool openFrom(const QString& path);

    // The record as last read or written. It belongs to the tool for the whole run: a window
    // closed and opened again starts from the record its last Open or SaveAs left, so reserved
    // fields keep the bytes of the last file read.
    QByteArray buffer;

    // Forgets every tool's record, as at the start of a run (tests start each case so).
    static void startNewRun();

  private:
    void keepForTheRun();

    QWidget* owner_;
    QString runKey_;
    QList<RecordField> fields_;
    QList<int> offsets_;
};

// Helpers for building field tables.
RecordField textField(int width, std::function<QWidget*()> window, const QString& control);
RecordField optionField(int width, std::function<QWidget*()> window, const QString& control);
RecordField visibleField(int width, std::function<QWidget*()> window, const QString& control);
RecordField checkField(int width, std::function<QWidget*()> window, const QString& control);
RecordField reservedField(int width);
// Cells of a grid, column by column from firstCol to lastCol and within a column row by row
// from firstRow to lastRow, each `width` wide.
QList<RecordField> cellFields(int width, std::function<QWidget*()> window, const QString& grid,
                              int firstRow, int lastRow, int firstCol, int lastCol);
