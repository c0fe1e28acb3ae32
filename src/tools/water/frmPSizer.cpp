#include "tools/water/frmPSizer.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/Windows.h"
#include "tools/water/frmWtrGrid.h"
#include "tools/water/logic/water_pipe_sizing.h"
#include "ui_frmPSizer.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QSvgRenderer>

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

QStringList qlist(const std::vector<std::string>& v) {
    QStringList out;
    for (const std::string& s : v)
        out += q(s);
    return out;
}

QPixmap picture(const QString& path, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

// The layout places captions at fixed widths drawn for a narrow 8-point face; where the
// desktop's sans-serif face is wider, a caption that would be cut off is set smaller until it
// fits its box, so every caption stays readable.
void fitCaption(QWidget* control, const QString& caption, int reserved) {
    QFont font = control->font();
    const int room = control->width() - reserved;
    while (QFontMetrics(font).horizontalAdvance(caption) > room && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (font != control->font()) control->setFont(font);
}

void fitCaptions(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->wordWrap() && label->pixmap().isNull()) fitCaption(label, label->text(), 2);
    for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
        const int indicator =
            option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
            option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) + 4;
        fitCaption(option, option->text(), indicator);
    }
}

constexpr int kAdderOpenWidth = 9800; // twips, border included
constexpr int kAdderClosedWidth = 6180;

} // namespace

frmPSizer::frmPSizer() : ui(std::make_unique<Ui::frmPSizer>()), record_(this) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPSizer"));

    QFont titleFont = ui->Label9_2->font();
    titleFont.setPointSizeF(13.5);
    ui->Label9_2->setFont(titleFont);
    ui->Image1->setPixmap(picture(QStringLiteral(":/icons/frmPSizer_Image1.svg"), QSize(32, 32)));
    fitCaptions(this);

    connect(ui->Command1, &QPushButton::clicked, this, &frmPSizer::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &frmPSizer::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &frmPSizer::Command3_Click);
    connect(ui->Command4, &QPushButton::clicked, this, &frmPSizer::Command4_Click);
    connect(ui->Command5, &QPushButton::clicked, this, &frmPSizer::Command5_Click);
    connect(ui->Command6, &QPushButton::clicked, this, &frmPSizer::Command6_Click);
    connect(ui->Command7, &QPushButton::clicked, this, &frmPSizer::Command7_Click);
    connect(ui->Command8, &QPushButton::clicked, this, &frmPSizer::Command8_Click);
    connect(ui->Open, &QPushButton::clicked, this, &frmPSizer::Open_Click);
    connect(ui->SaveAs, &QPushButton::clicked, this, &frmPSizer::SaveAs_Click);
    connect(ui->Command9, &QPushButton::clicked, this, &frmPSizer::Command9_Click);
    connect(ui->Command10, &QPushButton::clicked, this, &frmPSizer::Command10_Click);
    connect(ui->Command12, &QPushButton::clicked, this, &frmPSizer::Command12_Click);
    connect(ui->Command13, &QPushButton::clicked, this, &frmPSizer::Command13_Click);
    connect(ui->Command14, &QPushButton::clicked, this, &frmPSizer::Command14_Click);
    connect(ui->Command15, &QPushButton::clicked, this, &frmPSizer::Command15_Click);
    connect(ui->Command16, &QPushButton::clicked, this, &frmPSizer::Command16_Click);
    connect(ui->Command17, &QPushButton::clicked, this, &frmPSizer::Command17_Click);
    connect(ui->Command18, &QPushButton::clicked, this, &frmPSizer::Command18_Click);
    connect(ui->Command19, &QPushButton::clicked, this, &frmPSizer::Command19_Click);
    connect(ui->Command20, &QPushButton::clicked, this, &frmPSizer::Command20_Click);
    connect(ui->Command21, &QPushButton::clicked, this, &frmPSizer::Command21_Click);
    connect(ui->Command22, &QPushButton::clicked, this, &frmPSizer::Command22_Click);
    connect(ui->Command23, &QPushButton::clicked, this, &frmPSizer::Command23_Click);
    connect(ui->Command24, &QPushButton::clicked, this, &frmPSizer::Command24_Click);
    connect(ui->Command25, &QPushButton::clicked, this, &frmPSizer::Command25_Click);
    connect(ui->Command26, &QPushButton::clicked, this, &frmPSizer::Command26_Click);
    connect(ui->Command27, &QPushButton::clicked, this, &frmPSizer::Command27_Click);
    connect(ui->Command28, &QPushButton::clicked, this, &frmPSizer::Command28_Click);
    connect(ui->Command29, &QPushButton::clicked, this, &frmPSizer::Command29_Click);
    connect(ui->Command30, &QPushButton::clicked, this, &frmPSizer::Command30_Click);
    connect(ui->Command31, &QPushButton::clicked, this, &frmPSizer::Command31_Click);

    setDefaultButton(ui->Command1);
    finishSetup();
    setFixedWindow(true);
    ui->Combo1->setFocus();

    centerOnScreen();
}

frmPSizer::~frmPSizer() = default;

// ---------------------------------------------------------------- Calculate

void frmPSizer::Command1_Click() {
    water::SectionInput in;
    in.frictionText = qnum::s(ui->Combo1->currentText());
    in.flushValves = ui->Option1->isChecked();
    in.sectionText = qnum::s(ui->Text1->text());
    in.newUnitsText = qnum::inputText(ui->Text5); // typed, or counted up by the adder
    const std::string newUnitsShown = qnum::s(ui->Text5->text());
    in.runningTotalText = qnum::s(ui->TEXT2->text());
    const std::string counterText = qnum::s(ui->Text3_0->text());

    const water::SectionOutput out = water::calculateSection(in);
    if (!out.message.empty()) message(q(out.message));
    if (out.status != water::SectionOutput::Done) return;

    ui->Text1->setText(q(out.sectionText));
    ui->Text6->setText(q(out.totalText));
    ui->Text4->setText(q(out.sizeText));
    ui->Text5->setText(QString());
    ui->TEXT2->setText(q(out.totalText));
    ui->Text7->setText(q(out.percentText));

    // The log: the headings on every accepted press, then the section's row at counter + 1.
    frmWtrGrid* grid = Windows::get<frmWtrGrid>();
    grid->writeHeader(qlist(water::headings()));
    const water::TabulationStep step = water::tabulationStep(counterText, newUnitsShown, out);
    if (step.warn) message(QString::fromLatin1(water::kMsgOutOfSpaces));
    if (step.row) grid->writeRow(*step.row, qlist(step.cells));
    if (step.counterText) ui->Text3_0->setText(q(*step.counterText));
}

// ---------------------------------------------------------------- standard buttons

void frmPSizer::Command2_Click() {
    frmWtrGrid* grid = Windows::get<frmWtrGrid>();
    FlexGrid* table = grid->table();
    for (int col = 0; col < water::kGridCols; ++col) {
        table->setCol(col);
        for (int row = 1; row < water::kGridRows; ++row) {
            table->setRow(row);
            table->setText(QStringLiteral(" "));
        }
    }
    ui->Text5->setText(QStringLiteral("0"));
    ui->Text6->setText(QString());
    ui->Text7->setText(QString());
    ui->Text1->setText(QStringLiteral("1"));
    ui->Text4->setText(QString());
    ui->TEXT2->setText(QStringLiteral("0"));
    ui->Text3_0->setText(QStringLiteral("0"));
    if (QLineEdit* run = grid->box(QStringLiteral("Text4"))) run->setText(QStringLiteral(" "));
}

void frmPSizer::Command3_Click() {
    printWindow();
}

void frmPSizer::Command4_Click() {
    closeAll();
}

void frmPSizer::Command5_Click() {
    frmWtrGrid* grid = Windows::get<frmWtrGrid>();
    if (QLineEdit* key = grid->box(QStringLiteral("Text5")))
        key->setText(ui->Combo1->currentText());
    Windows::show(grid);
}

void frmPSizer::Command6_Click() {
    showHelp(QStringLiteral("Szrtext"));
}

void frmPSizer::Command7_Click() {
    launchCalculator();
}

void frmPSizer::Command8_Click() {
    // The caption alone tells whether the panel is in view.
    if (ui->Command8->text() == QLatin1String("Open Adder")) {
        ui->Command8->setText(QStringLiteral("Close Adder"));
        setOuterWidth(kAdderOpenWidth);
    } else {
        ui->Command8->setText(QStringLiteral("Open Adder"));
        setOuterWidth(kAdderClosedWidth);
    }
}

void frmPSizer::setOuterWidth(int twips) {
    const int border = frameGeometry().width() - width();
    setFixedWidth(tw(twips) - border);
}

void frmPSizer::Open_Click() {
    record_.open();
}

void frmPSizer::SaveAs_Click() {
    record_.saveAs();
}

// ---------------------------------------------------------------- fixture-unit adder

void frmPSizer::addFixture(const char* control) {
    for (const water::AdderButton& b : water::fixtureUnitAdderTable()) {
        if (qstrcmp(b.control, control) != 0) continue;
        double value = b.cold;
        if (ui->Option3->isChecked()) {
            if (!b.hot) return; // a cold-water fixture adds nothing to hot water
            value = *b.hot;
        }
        qnum::setProgramText(ui->Text5,
                             q(water::addFixtureUnits(qnum::inputText(ui->Text5), value)));
        return;
    }
}

void frmPSizer::Command9_Click() {
    addFixture("Command9");
}
void frmPSizer::Command10_Click() {
    addFixture("Command10");
}
void frmPSizer::Command12_Click() {
    addFixture("Command12");
}
void frmPSizer::Command13_Click() {
    addFixture("Command13");
}
void frmPSizer::Command14_Click() {
    addFixture("Command14");
}
void frmPSizer::Command15_Click() {
    addFixture("Command15");
}
void frmPSizer::Command16_Click() {
    addFixture("Command16");
}
void frmPSizer::Command17_Click() {
    addFixture("Command17");
}
void frmPSizer::Command18_Click() {
    addFixture("Command18");
}
void frmPSizer::Command19_Click() {
    addFixture("Command19");
}
void frmPSizer::Command20_Click() {
    addFixture("Command20");
}
void frmPSizer::Command21_Click() {
    addFixture("Command21");
}
void frmPSizer::Command22_Click() {
    addFixture("Command22");
}
void frmPSizer::Command23_Click() {
    addFixture("Command23");
}
void frmPSizer::Command24_Click() {
    addFixture("Command24");
}
void frmPSizer::Command25_Click() {
    addFixture("Command25");
}
void frmPSizer::Command26_Click() {
    addFixture("Command26");
}
void frmPSizer::Command27_Click() {
    addFixture("Command27");
}
void frmPSizer::Command28_Click() {
    addFixture("Command28");
}
void frmPSizer::Command29_Click() {
    addFixture("Command29");
}
void frmPSizer::Command30_Click() {
    addFixture("Command30");
}
void frmPSizer::Command31_Click() {
    addFixture("Command31");
}
