#include "framework/TabulationWindow.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// The water member's layout, in twips: the places a member takes when its table leaves
// one out.
namespace water {
const QSize client(6045, 10185);
const QRect band(0, 0, 6015, 615);
const QRect title(960, 120, 3735, 375);
const QRect frame(0, 480, 6015, 2295);
const QRect dateLabel(120, 720, 495, 255);
const QRect date(1560, 720, 1215, 285);
const QRect numberLabel(3120, 720, 1215, 255);
const QRect number(4440, 720, 975, 285);
const QRect nameLabel(120, 1200, 1215, 255);
const QRect name(1560, 1200, 3855, 285);
const QRect runLabel(120, 1680, 1335, 255);
const QRect run(1560, 1680, 735, 285);
const QRect key(3360, 1680, 495, 285);
const QRect keyLabel(4200, 1560, 1455, 495);
const QRect table(0, 2880, 4875, 7275);
const QRect print(4800, 8400, 1215, 375);
const QRect close(4800, 8880, 1215, 375);
} // namespace water

QRect pick(const QRect& given, const QRect& fallback) {
    return given.isEmpty() ? fallback : given;
}

QString pick(const QString& given, const char* fallback) {
    return given.isEmpty() ? QString::fromLatin1(fallback) : given;
}

// Twips to pixels.
QRect px(const QRect& r) {
    return QRect(tw(r.x()), tw(r.y()), tw(r.width()), tw(r.height()));
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& at) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(px(at));
    // The places were measured for a narrower dialog type: a caption wider than its box
    // runs on to the right rather than being cut.
    const int needed = label->sizeHint().width();
    if (needed > label->width()) label->resize(needed, label->height());
    return label;
}

QLineEdit* makeBox(QWidget* parent, const QString& name, const QString& text, const QRect& at) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(px(at));
    return box;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text,
                        const QRect& at) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(px(at));
    return button;
}

} // namespace

TabulationWindow::TabulationWindow(const TabulationConfig& config) : config_(config) {
    const TabulationConfig& c = config_;
    setWindowTitle(c.caption);
    // The layouts' places and sizes are made for the small dialog type of the family.
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);
    const QSize client = c.clientSize.isEmpty() ? water::client : c.clientSize;
    resize(tw(client.width()), tw(client.height()));

    // Title band across the top.
    auto* band = new QGroupBox(this);
    band->setObjectName(QStringLiteral("Frame4"));
    band->setGeometry(px(pick(c.bandRect, water::band)));
    QLabel* title =
        makeLabel(band, QStringLiteral("Label9_1"), c.title, pick(c.titleRect, water::title));
    title->setFont(QFont(QStringLiteral("Sans Serif")));
    setTitleStyle(title);
    if (c.titleColor.isValid()) {
        QPalette pal = title->palette();
        pal.setColor(QPalette::WindowText, c.titleColor);
        title->setPalette(pal);
    }

    // Project information.
    auto* frame = new QGroupBox(QStringLiteral("Project Information"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(px(pick(c.frameRect, water::frame)));
    makeLabel(frame, QStringLiteral("Label1"), QStringLiteral("Date:"),
              pick(c.dateLabelRect, water::dateLabel));
    QLineEdit* date =
        makeBox(frame, QStringLiteral("Text1"), QStringLiteral(" "), pick(c.dateRect, water::date));
    makeLabel(frame, QStringLiteral("Label3"), QStringLiteral("Project Number:"),
              pick(c.numberLabelRect, water::numberLabel));
    QLineEdit* number = makeBox(frame, QStringLiteral("Text3_0"), QStringLiteral(" "),
                                pick(c.numberRect, water::number));
    makeLabel(frame, QStringLiteral("Label2"), QStringLiteral("Project Name:"),
              pick(c.nameLabelRect, water::nameLabel));
    QLineEdit* name =
        makeBox(frame, QStringLiteral("TEXT2"), QStringLiteral(" "), pick(c.nameRect, water::name));
    makeLabel(frame, pick(c.runLabelName, "Label4"), c.runLabel,
              pick(c.runLabelRect, water::runLabel));
    QLineEdit* run =
        makeBox(frame, QStringLiteral("Text4"), QStringLiteral(" "), pick(c.runRect, water::run));
    QWidget::setTabOrder(date, number);
    QWidget::setTabOrder(number, name);
    QWidget::setTabOrder(name, run);
    if (c.hasKeyInput) {
        QLineEdit* key =
            makeBox(frame, QStringLiteral("Text5"), c.keyInitialText, pick(c.keyRect, water::key));
        makeLabel(frame, pick(c.keyLabelName, "Label5"), c.keyLabel,
                  pick(c.keyLabelRect, water::keyLabel));
        if (!c.keyUnit.isEmpty()) {
            // Without a place of its own the unit stands just right of the box.
            const QRect keyAt = pick(c.keyRect, water::key);
            const QRect beside(keyAt.x() + keyAt.width() + 60, keyAt.y(), 1215, 255);
            makeLabel(frame, pick(c.keyUnitName, "Label6"), c.keyUnit, pick(c.keyUnitRect, beside));
        }
        QWidget::setTabOrder(run, key);
    }

    table_ = new FlexGrid(c.rows, c.cols, this);
    table_->setObjectName(QStringLiteral("Table"));
    table_->setGeometry(px(pick(c.tableRect, water::table)));

    makeButton(this, QStringLiteral("Command1"), QStringLiteral("Print"),
               pick(c.printRect, water::print));
    makeButton(this, QStringLiteral("Command2"), c.closeCaption, pick(c.closeRect, water::close));
    bindHandlers(this, {{"Command1", &TabulationWindow::printWindow},
                        {"Command2", &TabulationWindow::closeAll}});

    if (!c.iconRect.isEmpty()) {
        auto* icon = new QLabel(this);
        icon->setObjectName(pick(c.iconName, "Image1"));
        icon->setGeometry(px(c.iconRect));
        icon->setScaledContents(true); // the 32 x 32 picture stretched to its box
        icon->setPixmap(programIcon().pixmap(32, 32));
    }

    finishSetup();
    setFixedWindow(true);

    centerOnScreen();
}

QLineEdit* TabulationWindow::box(const QString& name) const {
    return findChild<QLineEdit*>(name);
}

void TabulationWindow::writeHeader(const QStringList& headings) {
    table_->setRow(0);
    for (int col = 0; col < headings.size() && col < table_->Cols(); ++col) {
        table_->setCol(col);
        table_->setText(headings[col]);
    }
}

void TabulationWindow::writeRow(int row, const QStringList& cells) {
    // The header row and anything past the last data row never receive data.
    if (row < 1 || row > lastRow()) return;
    table_->setRow(row);
    for (int col = 0; col < cells.size() && col < table_->Cols(); ++col) {
        table_->setCol(col);
        table_->setText(cells[col]);
    }
}

void TabulationWindow::clearRows(const QString& blank) {
    for (int col = 0; col < table_->Cols(); ++col) {
        table_->setCol(col);
        for (int row = 1; row <= lastRow(); ++row) {
            table_->setRow(row);
            table_->setText(blank);
        }
    }
    if (QLineEdit* run = box(QStringLiteral("Text4"))) run->setText(blank);
}
