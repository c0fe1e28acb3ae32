#include "tools/checklists/ChecklistWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

ChecklistWindow::ChecklistWindow() = default;

ChecklistWindow::~ChecklistWindow() = default;

void ChecklistWindow::setUpChecklist(Setup& setup) {
    if (auto* banner = findChild<QLabel*>(setup.banner)) {
        setTitleStyle(banner);
    }
    for (const QString& name : setup.headings) {
        if (auto* heading = findChild<QLabel*>(name)) {
            QFont font = heading->font();
            font.setPointSizeF(9.75);
            font.setBold(true);
            heading->setFont(font);
        }
    }
    // An editable combo box would show its first item; the rows start blank instead.
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        if (combo->objectName() == setup.pageCombo) {
            combo->setCurrentIndex(0);
        } else {
            combo->setCurrentIndex(-1);
            combo->setEditText(setup.rowComboText);
        }
    }
    if (auto* picture = findChild<QLabel*>(setup.picture))
        picture->setPixmap(programIcon().pixmap(picture->size()));

    record_ = std::move(setup.record);

    finishSetup();
    setFixedWindow(true);
    centerOnScreen();
}

void ChecklistWindow::clearChecklist() {
    const QString blank = QStringLiteral(" ");
    for (const RecordField& field : record_->fields()) {
        QWidget* control = findChild<QWidget*>(field.control);
        if (auto* box = qobject_cast<QCheckBox*>(control))
            box->setCheckState(Qt::Unchecked);
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(blank);
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setEditText(blank);
    }
}

void ChecklistWindow::saveChecklist() {
    record_->saveAs();
}

void ChecklistWindow::openChecklist() {
    record_->open();
}
