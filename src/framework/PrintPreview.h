#pragma once
// The print-preview window family: a report-like window that shows one tool's inputs and
// results laid out for printing. It computes nothing: its tool fills it box by box (the report
// fill) and then shows it ("Print Preview") or prints its image ("Print"). Each member is a
// thin subclass with its own layout; the tool holds the table that says which of its controls
// fills which box of the member, in the order the boxes are written.

#include "framework/ToolWindow.h"
#include "framework/WindowRegistry.h"

#include <QList>
#include <QString>

#include <functional>

class QPushButton;

// One box of a report fill: the member's box `box` receives the current text of the tool's
// control `source` exactly as the control holds it, or, where `value` is given, the text that
// the tool works out for that box during the fill.
struct ReportBox {
    QString source;
    QString box;
    std::function<QString()> value = {};
};
using ReportFill = QList<ReportBox>;

class PrintPreviewWindow : public ToolWindow {
    Q_OBJECT
  public:
    explicit PrintPreviewWindow(QWidget* parent = nullptr);

    // The member's "Close" button (`Command1`), or nullptr on a member that has none.
    QPushButton* closeButton() const;

    // Sets the text of one of the member's boxes; false when the member has no such box.
    bool setBoxText(const QString& box, const QString& text);
    QString boxText(const QString& box) const;

  protected:
    // Called by a member after its layout is set up: fixed window at the windowing system's
    // default position.
    void finishLayout();
};

namespace report {

// The text of a tool's control as a report fill copies it: a text box's or combo box's text,
// a label's caption.
QString controlText(const QWidget* tool, const QString& control);

// Writes every box of the table into `member`, in table order.
void fill(const QWidget* tool, PrintPreviewWindow* member, const ReportFill& table);

// "Print" after the fill: a member with a "Close" button loses that button and is hidden;
// then its image is printed, without showing it.
void print(PrintPreviewWindow* member);

// "Print Preview": the fill (creating the member hidden when it does not exist), then the
// member shown modeless, or brought forward with the new texts.
template <class Member> Member* preview(const QWidget* tool, const ReportFill& table) {
    Member* member = WindowRegistry::get<Member>();
    fill(tool, member, table);
    WindowRegistry::show(member);
    return member;
}

// "Print": the fill, then the member's image printed (see print above).
template <class Member> Member* printReport(const QWidget* tool, const ReportFill& table) {
    Member* member = WindowRegistry::get<Member>();
    fill(tool, member, table);
    print(member);
    return member;
}

} // namespace report
