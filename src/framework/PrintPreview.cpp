#include "framework/PrintPreview.h"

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
    QWidget* w = findChild<QWidget*>(box);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setPlainText(text);
    else {
        qWarning("print preview %s has no box %s", qPrintable(objectName()), qPrintable(box));
        return false;
    }
    return true;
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
    const QWidget* w = tool ? tool->findChild<QWidget*>(control) : nullptr;
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w)) return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return plain->toPlainText();
    qWarning("report fill: no control %s", qPrintable(control));
    return QString();
}

void fill(const QWidget* tool, PrintPreviewWindow* member, const ReportFill& table) {
    for (const ReportBox& entry : table)
        member->setBoxText(entry.box,
                           entry.value ? entry.value() : controlText(tool, entry.source));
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
