/*
 * Implements box access on the preview window and the report fill and print steps. The fill takes
 * each entry's text from its value function or from the tool's named control and writes it into
 * the member's box. Printing hides a member that has a Close button before handing it to the
 * platform. A missing box or control is logged with qWarning and skipped, so a fill never stops
 * part-way.
 */
#include "framework/PrintPreview.h"

#include "framework/ControlText.h"
#include "framework/Platform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

PrintPreviewWindow::PrintPreviewWindow(QWidget* parent) : ToolWindow(parent) {}

QPushButton* PrintPreviewWindow::closeButton() const {
    return findChild<QPushButton*>(QStringLiteral("Command1"));
}

bool PrintPreviewWindow::setBoxText(const QString& box, const QString& text) {
    if (setControlText(this, box, text)) return true;
    qWarning("print preview %s has no box %s", qPrintable(objectName()), qPrintable(box));
    return false;
}

QString PrintPreviewWindow::boxText(const QString& box) const {
    return report::controlText(this, box);
}

void PrintPreviewWindow::finishLayout() {
    finishSetup();
    setFixedWindow(true);
}

namespace report {

QString controlText(const QWidget* tool, const QString& control) {
    // The inner lookup gives an empty optional for a missing control; the warning names it and an
    // empty text is copied into the box.
    if (const std::optional<QString> text = ::controlText(tool, control)) return *text;
    qWarning("report fill: no control %s", qPrintable(control));
    return QString();
}

void fill(const QWidget* tool, PrintPreviewWindow* member, const ReportFill& table) {
    // A value function takes precedence: when it is set, the source control is never read, so a
    // missing source then gives no warning.
    for (const ReportBox& entry : table)
        member->setBoxText(entry.box,
                           entry.value ? entry.value() : report::controlText(tool, entry.source));
}

void print(PrintPreviewWindow* member) {
    // Nothing shows the button again; a member printed this way is previewed without it
    // until it is closed and created afresh.
    if (QPushButton* close = member->closeButton()) {
        close->hide();
        member->hide();
    }
    Platform::get().printWindow(member);
}

} // namespace report
