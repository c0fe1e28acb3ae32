/*
 * Builds a fixed-size tabulation window from a TabulationConfig, turning each twip rectangle into
 * pixels and placing a title band, a project-information frame of labelled boxes, a FlexGrid,
 * Print and Close buttons and an optional icon. The constructor keeps pointers to the grid, the
 * run box and the optional key box. The write and clear methods then reach each cell through the
 * grid's row and column selectors before setting its text. Row 0 holds the headings and rows 1 to
 * lastRow() the data.
 */
#include "framework/TabulationWindow.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// Twips to pixels.
QRect px(const QRect& r) {
    // Integer division by 15 truncates each value, so an x of 1000 twips lands at pixel 66.
    return QRect(pixelsFromTwips(r.x()), pixelsFromTwips(r.y()), pixelsFromTwips(r.width()),
                 pixelsFromTwips(r.height()));
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& at) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(px(at));
    // The places were measured for a narrower dialog type: a caption wider than its box
    // runs on to the right rather than being cut.
    const int needed = label->sizeHint().width();
    // Only the width grows to the caption's hint; the height stays as placed.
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
    resize(pixelsFromTwips(c.clientSize.width()), pixelsFromTwips(c.clientSize.height()));

    // Title band across the top.
    auto* band = new QGroupBox(this);
    band->setObjectName(QStringLiteral("Frame4"));
    band->setGeometry(px(c.bandRect));
    QLabel* title = makeLabel(band, QStringLiteral("Label9_1"), c.title, c.titleRect);
    // A fresh font without the window's 8.25 point size; setTitleStyle then raises it to 13.5
    // points, not bold.
    title->setFont(QFont(QStringLiteral("Sans Serif")));
    setTitleStyle(title);
    // An invalid colour leaves the label's palette untouched, so the title keeps the system's text
    // colour.
    if (c.titleColor.isValid()) {
        QPalette pal = title->palette();
        pal.setColor(QPalette::WindowText, c.titleColor);
        title->setPalette(pal);
    }

    // Project information.
    auto* frame = new QGroupBox(QStringLiteral("Project Information"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(px(c.frameRect));
    makeLabel(frame, QStringLiteral("Label1"), QStringLiteral("Date:"), c.dateLabelRect);
    QLineEdit* date = makeBox(frame, QStringLiteral("Text1"), QStringLiteral(" "), c.dateRect);
    makeLabel(frame, QStringLiteral("Label3"), QStringLiteral("Project Number:"),
              c.numberLabelRect);
    QLineEdit* number =
        makeBox(frame, QStringLiteral("Text3_0"), QStringLiteral(" "), c.numberRect);
    makeLabel(frame, QStringLiteral("Label2"), QStringLiteral("Project Name:"), c.nameLabelRect);
    QLineEdit* name = makeBox(frame, QStringLiteral("TEXT2"), QStringLiteral(" "), c.nameRect);
    makeLabel(frame, c.runLabelName, c.runLabel, c.runLabelRect);
    QLineEdit* run = makeBox(frame, QStringLiteral("Text4"), QStringLiteral(" "), c.runRect);
    // Kept so clearRows can blank the run box along with the grid.
    run_ = run;
    // Tab moves date, number, name, run, and then key when the member has one.
    QWidget::setTabOrder(date, number);
    QWidget::setTabOrder(number, name);
    QWidget::setTabOrder(name, run);
    if (c.hasKeyInput) {
        QLineEdit* key = makeBox(frame, QStringLiteral("Text5"), c.keyInitialText, c.keyRect);
        // Without key input key_ stays null, so keyBox() returns null.
        key_ = key;
        makeLabel(frame, c.keyLabelName, c.keyLabel, c.keyLabelRect);
        if (!c.keyUnit.isEmpty()) {
            makeLabel(frame, c.keyUnitName, c.keyUnit, c.keyUnitRect);
        }
        QWidget::setTabOrder(run, key);
    }

    table_ = new FlexGrid(c.rows, c.cols, this);
    table_->setObjectName(QStringLiteral("Table"));
    table_->setGeometry(px(c.tableRect));

    QPushButton* print =
        makeButton(this, QStringLiteral("Command1"), QStringLiteral("Print"), c.printRect);
    QPushButton* close = makeButton(this, QStringLiteral("Command2"), c.closeCaption, c.closeRect);
    // Print runs printWindow and Close runs endProgram, each through a handler bound to the
    // button's click.
    bindHandlers(this,
                 {{print, &TabulationWindow::printWindow}, {close, &TabulationWindow::endProgram}});

    if (!c.iconRect.isEmpty()) {
        auto* icon = new QLabel(this);
        icon->setObjectName(c.iconName);
        icon->setGeometry(px(c.iconRect));
        icon->setScaledContents(true); // the 32 x 32 picture stretched to its box
        icon->setPixmap(programIcon().pixmap(32, 32));
    }

    // Called once every control exists, so it reaches them all; setFixedWindow then freezes the
    // size given by the earlier resize.
    finishSetup();
    setFixedWindow(true);

    // Centring comes after the size is fixed, so it works from the final dimensions.
    centerOnScreen();
}

QLineEdit* TabulationWindow::box(const QString& name) const {
    // Searches all descendants by object name and returns null when none matches, as with "Text5"
    // on a member without key input.
    return findChild<QLineEdit*>(name);
}

void TabulationWindow::writeHeader(const QStringList& headings) {
    table_->setRow(0);
    // Bounded by both counts: five headings in a four-column grid write only the first four.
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
        // Column is the outer loop, so each column is selected once and its data rows are walked
        // top to bottom.
        for (int row = 1; row <= lastRow(); ++row) {
            table_->setRow(row);
            table_->setText(blank);
        }
    }
    // The default blank is a single space, the same text the project boxes start with.
    run_->setText(blank);
}
