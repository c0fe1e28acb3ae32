/*
 * Holds the setup and the Clear, SaveAs and Open actions shared by the checklist windows.
 * setUpChecklist must run once after setupUi and before the other three, because they dereference
 * the record it takes over.
 */
#include "tools/checklists/ChecklistWindow.h"

#include "framework/ControlText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

ChecklistWindow::ChecklistWindow() = default;

ChecklistWindow::~ChecklistWindow() = default;

void ChecklistWindow::setUpChecklist(Setup& setup) {
    setTitleStyle(setup.banner);
    for (QLabel* heading : setup.headings) {
        QFont font = heading->font();
        font.setPointSizeF(9.75);
        font.setBold(true);
        heading->setFont(font);
    }
    // An editable combo box would show its first item; the rows start blank instead.
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        if (combo == setup.pageCombo) {
            combo->setCurrentIndex(0);
        } else {
            combo->setCurrentIndex(-1);
            combo->setEditText(setup.rowComboText);
        }
    }
    setup.picture->setPixmap(programIcon().pixmap(setup.picture->size()));

    // Moves the record out of setup, leaving setup.record empty; until this line runs, record_ is
    // null.
    record_ = std::move(setup.record);

    finishSetup();
    setFixedWindow(true);
    centerOnScreen();
}

void ChecklistWindow::clearChecklist() {
    const QString blank = QStringLiteral(" ");
    // Each control is found by the name its field stores; a control of another type, or a name
    // that finds nothing, is left unchanged, since qobject_cast of null yields null.
    for (const RecordField& field : record_->fields()) {
        QWidget* control = namedControl<QWidget>(this, qPrintable(field.control));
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
