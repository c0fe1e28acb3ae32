#include "framework/EditCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>

namespace {

// QComboBox::setLineEdit makes a completer for a line edit that has none; one shared
// completer, lent for that moment, keeps it from making one that would be thrown away.
QCompleter* lentCompleter() {
    static QPointer<QCompleter> completer;
    if (!completer) completer = new QCompleter(qApp);
    return completer;
}

} // namespace

EditCombo::EditCombo(QWidget* parent) : QComboBox(parent) {
    // What setEditable(true) does, less the completer: the box's own line edit, with the
    // box's palette.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    edit->setCompleter(lentCompleter());
    setLineEdit(edit);
    edit->setCompleter(nullptr);
}

void EditCombo::changeEvent(QEvent* event) {
    // QComboBox builds the list on a font change to hand it the font; a list built later
    // takes the box's font as it is then, so a list not yet built stays unbuilt.
    if (event->type() == QEvent::FontChange && !findChild<QAbstractItemView*>()) {
        updateGeometry();
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}
