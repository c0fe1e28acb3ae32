#include "framework/DataRecord.h"

#include <QFileInfo>

#include "framework/FlexGrid.h"
#include "framework/Platform.h"
#include "logic/record_codec.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>

#include <optional>
#include <string>
#include <vector>

namespace {

const QString kNothingSaved = QStringLiteral("You didn't save anything!");

QHash<QString, QByteArray>& runRecords() {
    static QHash<QString, QByteArray> records;
    return records;
}
const QString kSelectionCanceled = QStringLiteral("You canceled your selection!");

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::string utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

QWidget* controlOf(const RecordField& field) {
    QWidget* window = field.window ? field.window() : nullptr;
    QWidget* control = window ? window->findChild<QWidget*>(field.control) : nullptr;
    if (!control) qWarning("record field bound to missing control %s", qPrintable(field.control));
    return control;
}

// The text a control's value is saved as, or nullopt when the control is not of the
// field's kind.
std::optional<QString> savedText(const RecordField& field, QWidget* control) {
    switch (field.kind) {
    case RecordField::Text:
        if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
        if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
        if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
        if (auto* box = qobject_cast<QPlainTextEdit*>(control)) return box->toPlainText();
        return std::nullopt;
    case RecordField::Option:
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return QString::fromLatin1(record::truthText(button->isChecked()));
        return std::nullopt;
    case RecordField::Visible: {
        const QWidget* parent = control->parentWidget();
        const bool visible = parent ? control->isVisibleTo(parent) : control->isVisible();
        return QString::fromLatin1(record::truthText(visible));
    }
    case RecordField::Check:
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            switch (box->checkState()) {
            case Qt::Unchecked:
                return QStringLiteral("0");
            case Qt::Checked:
                return QStringLiteral("1");
            case Qt::PartiallyChecked:
                return QStringLiteral("2");
            }
        }
        return std::nullopt;
    case RecordField::Cell:
        if (auto* grid = qobject_cast<FlexGrid*>(control)) {
            // The walk moves the grid's current cell, as reading through Row and Col does.
            grid->setRow(field.row);
            grid->setCol(field.col);
            return grid->Text();
        }
        return std::nullopt;
    case RecordField::Reserved:
        return std::nullopt;
    }
    return std::nullopt;
}

// One field decoded and checked, ready to be put back.
struct Restore {
    const RecordField* field = nullptr;
    QWidget* control = nullptr;
    QString text;      // Text, Cell
    bool flag = false; // Option, Visible
    int number = 0;    // Check: its value; Text in a drop-down list: the item's index
};

// Decodes a field and checks that its control can take it; nullopt when it cannot.
std::optional<Restore> decode(const RecordField& field, QWidget* control, std::string_view bytes) {
    Restore r;
    r.field = &field;
    r.control = control;
    switch (field.kind) {
    case RecordField::Text:
        r.text = QString::fromStdString(record::decodeField(bytes));
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QLabel*>(control) ||
            qobject_cast<QPlainTextEdit*>(control))
            return r;
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            if (combo->isEditable()) return r;
            // A drop-down list takes only the text of one of its items (or nothing).
            r.number = r.text.isEmpty() ? -1 : combo->findText(r.text);
            if (r.number < 0 && !r.text.isEmpty()) return std::nullopt;
            return r;
        }
        return std::nullopt;
    case RecordField::Option:
    case RecordField::Visible: {
        if (field.kind == RecordField::Option && !qobject_cast<QAbstractButton*>(control))
            return std::nullopt;
        const auto flag = record::toTruth(record::fieldText(bytes));
        if (!flag) return std::nullopt;
        r.flag = *flag;
        return r;
    }
    case RecordField::Check: {
        if (!qobject_cast<QCheckBox*>(control)) return std::nullopt;
        const auto number = record::toWhole(record::fieldText(bytes));
        if (!number || *number < 0 || *number > 2) return std::nullopt;
        r.number = *number;
        return r;
    }
    case RecordField::Cell: {
        auto* grid = qobject_cast<FlexGrid*>(control);
        if (!grid || field.row < 0 || field.row >= grid->Rows() || field.col < 0 ||
            field.col >= grid->Cols())
            return std::nullopt;
        r.text = QString::fromStdString(record::decodeField(bytes));
        return r;
    }
    case RecordField::Reserved:
        return std::nullopt;
    }
    return std::nullopt;
}

// Sets an option button. Giving one button of a group the value true clears the others;
// giving it false clears it even when it is the group's checked button, so a record whose
// options all hold "False" leaves none chosen. No click is emitted.
void setOption(QAbstractButton* button, bool value) {
    if (value || !button->isChecked()) {
        button->setChecked(value);
        return;
    }
    if (QButtonGroup* group = button->group(); group && group->exclusive()) {
        group->setExclusive(false);
        button->setChecked(false);
        group->setExclusive(true);
    } else if (button->autoExclusive()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    } else {
        button->setChecked(false);
    }
}

// Puts a checked field back. Text is set with the control's signals blocked: putting a
// record back is not typing, and no handler of the tool runs from it.
void apply(const Restore& r) {
    QWidget* control = r.control;
    switch (r.field->kind) {
    case RecordField::Text: {
        const QSignalBlocker blocker(control);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->setText(r.text);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            if (combo->isEditable())
                combo->setEditText(r.text);
            else
                combo->setCurrentIndex(r.number);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            // A caption read from a file shows its characters, never markup.
            label->setTextFormat(Qt::PlainText);
            label->setText(r.text);
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
            box->setPlainText(r.text);
        }
        break;
    }
    case RecordField::Option:
        setOption(static_cast<QAbstractButton*>(control), r.flag);
        break;
    case RecordField::Visible:
        control->setVisible(r.flag);
        break;
    case RecordField::Check: {
        static constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked,
                                                     Qt::PartiallyChecked};
        static_cast<QCheckBox*>(control)->setCheckState(kStates[r.number]);
        break;
    }
    case RecordField::Cell: {
        auto* grid = static_cast<FlexGrid*>(control);
        grid->setRow(r.field->row);
        grid->setCol(r.field->col);
        grid->setText(r.text);
        break;
    }
    case RecordField::Reserved:
        break;
    }
}

} // namespace

DataRecord::DataRecord(QWidget* owner, QList<RecordField> fields)
    : owner_(owner), fields_(std::move(fields)) {
    int at = 0;
    offsets_.reserve(fields_.size());
    for (const RecordField& field : fields_) {
        Q_ASSERT(field.width >= 0);
        offsets_.append(at);
        at += field.width;
    }
    // Keyed by the window's class: one record per tool for the whole run.
    runKey_ = owner_ ? QString::fromLatin1(owner_->metaObject()->className()) : QString();
    buffer = runRecords().value(runKey_, QByteArray(at, '\0'));
    if (buffer.size() != at) buffer = QByteArray(at, '\0');
}

void DataRecord::keepForTheRun() {
    if (!runKey_.isEmpty()) runRecords().insert(runKey_, buffer);
}

void DataRecord::startNewRun() {
    runRecords().clear();
}

int DataRecord::length() const {
    return fields_.isEmpty() ? 0 : offsets_.last() + fields_.last().width;
}

int DataRecord::offsetOf(int fieldIndex) const {
    if (fieldIndex == fields_.size()) return length();
    return offsets_.value(fieldIndex, -1);
}

bool DataRecord::saveAs() {
    // The record goes with its window: one closed while the dialog ran has taken the record
    // along, so nothing of it is touched then.
    const bool owned = owner_ != nullptr;
    const QPointer<QWidget> owner(owner_);
    const QString name = Platform::get().saveFileName(owner_);
    if (owned && !owner) return false;
    if (name.isEmpty() || !saveTo(name)) {
        Platform::get().message(kNothingSaved);
        return false;
    }
    Platform::get().fileUsed(name);
    return true;
}

bool DataRecord::open() {
    if (beforeOpenDialog) beforeOpenDialog();
    const bool owned = owner_ != nullptr;
    const QPointer<QWidget> owner(owner_);
    const QString name = Platform::get().openFileName(owner_);
    if (owned && !owner) return false;
    if (name.isEmpty() || !openFrom(name)) {
        Platform::get().message(kSelectionCanceled);
        return false;
    }
    Platform::get().fileUsed(name);
    return true;
}

bool DataRecord::saveTo(const QString& path) {
    if (path.isEmpty()) return false;
    const int size = length();
    std::string bytes(buffer.constData(), static_cast<std::size_t>(buffer.size()));
    bytes.resize(static_cast<std::size_t>(size), '\0');

    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_[i].kind == RecordField::Reserved) continue;
        QWidget* control = controlOf(fields_[i]);
        const std::optional<QString> value =
            control ? savedText(fields_[i], control) : std::optional<QString>();
        if (!value) return false;
        record::putField(bytes, offsets_[i], fields_[i].width, utf8(*value));
    }
    buffer = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    keepForTheRun();

    if (!record::writeRecord(localPath(path), bytes)) return false;
    if (afterSave) afterSave();
    return true;
}

bool DataRecord::openFrom(const QString& path) {
    // A name that does not exist is refused: Open creates no file.
    if (path.isEmpty()) return false;
    // A file shorter than the record is not one of this tool's files (or is damaged): it is
    // refused like a field that does not convert.
    if (QFileInfo(path).size() < length()) return false;
    const std::optional<std::string> read = record::readRecord(localPath(path), length());
    if (!read) return false;
    if (afterFileOpened) afterFileOpened();
    buffer = QByteArray(read->data(), static_cast<qsizetype>(read->size()));
    keepForTheRun();

    // Every field is decoded and checked before the first control changes, so a file that
    // does not fit this record leaves the window exactly as it was.
    QList<int> order = restoreOrder;
    if (order.isEmpty())
        for (int i = 0; i < fields_.size(); ++i)
            order.append(i);
    std::vector<Restore> plan;
    plan.reserve(static_cast<std::size_t>(order.size()));
    for (int i : order) {
        if (i < 0 || i >= fields_.size()) return false;
        const RecordField& field = fields_[i];
        if (field.kind == RecordField::Reserved) continue;
        QWidget* control = controlOf(field);
        if (!control) return false;
        const std::string_view bytes(read->data() + offsets_[i],
                                     static_cast<std::size_t>(field.width));
        std::optional<Restore> restore = decode(field, control, bytes);
        if (!restore) return false;
        plan.push_back(std::move(*restore));
    }

    for (const Restore& restore : plan)
        apply(restore);
    if (afterOpen) afterOpen();
    return true;
}

RecordField textField(int width, std::function<QWidget*()> window, const QString& control) {
    return RecordField{width, RecordField::Text, std::move(window), control};
}

RecordField optionField(int width, std::function<QWidget*()> window, const QString& control) {
    return RecordField{width, RecordField::Option, std::move(window), control};
}

RecordField visibleField(int width, std::function<QWidget*()> window, const QString& control) {
    return RecordField{width, RecordField::Visible, std::move(window), control};
}

RecordField checkField(int width, std::function<QWidget*()> window, const QString& control) {
    return RecordField{width, RecordField::Check, std::move(window), control};
}

RecordField reservedField(int width) {
    return RecordField{width, RecordField::Reserved, {}, QString()};
}

QList<RecordField> cellFields(int width, std::function<QWidget*()> window, const QString& grid,
                              int firstRow, int lastRow, int firstCol, int lastCol) {
    QList<RecordField> cells;
    for (int col = firstCol; col <= lastCol; ++col)
        for (int row = firstRow; row <= lastRow; ++row)
            cells.append(RecordField{width, RecordField::Cell, window, grid, row, col});
    return cells;
}
