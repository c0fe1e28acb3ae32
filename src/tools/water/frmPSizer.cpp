#include "tools/water/frmPSizer.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/ScreenFit.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/water/frmWtrGrid.h"
#include "tools/water/logic/water_pipe_sizing.h"
#include "ui_frmPSizer.h"

#include <QAbstractButton>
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

QPixmap picture(const QString& path, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

constexpr int kAdderOpenWidth = 9800; // twips, border included
constexpr int kAdderClosedWidth = 6180;
// The client width the layout gives the window with the adder closed: the layout's border is
// the difference.
constexpr int kLaidOutClientWidth = 6075;

} // namespace

frmPSizer::frmPSizer() : ui(std::make_unique<Ui::frmPSizer>()), record_(this) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPSizer"));

    setTitleStyle(ui->Label9_2);
    ui->Image1->setPixmap(picture(QStringLiteral(":/icons/frmPSizer_Image1.svg"), QSize(32, 32)));
    fitCaptions(this);

    bindHandlers(this, {{ui->Command1, &frmPSizer::Command1_Click},
                        {ui->Command2, &frmPSizer::Command2_Click},
                        {ui->Command3, &frmPSizer::printWindow},
                        {ui->Command4, &frmPSizer::endProgram},
                        {ui->Command5, &frmPSizer::Command5_Click},
                        {ui->Command6, [this] { showHelp(help::Szrtext); }},
                        {ui->Command7, [this] { launchCalculator(calculator::kPaths); }},
                        {ui->Command8, &frmPSizer::Command8_Click},
                        {ui->Open, [this] { record_.open(); }},
                        {ui->SaveAs, [this] { record_.saveAs(); }}});
    // Each button of the adder adds its fixture's units: the buttons stand in the order of the
    // adder table, left column then right, so that the compiler checks every one.
    QAbstractButton* const adderButtons[] = {
        ui->Command30, ui->Command29, ui->Command28, ui->Command27, ui->Command26, ui->Command25,
        ui->Command24, ui->Command23, ui->Command9,  ui->Command10, ui->Command31, ui->Command12,
        ui->Command13, ui->Command14, ui->Command15, ui->Command16, ui->Command17, ui->Command18,
        ui->Command19, ui->Command20, ui->Command21, ui->Command22};
    const std::vector<water::AdderButton>& adder = water::fixtureUnitAdderTable();
    Q_ASSERT(std::size(adderButtons) == adder.size());
    for (std::size_t i = 0; i < adder.size(); ++i) {
        Q_ASSERT(adderButtons[i]->objectName() == QLatin1String(adder[i].control));
        bindHandler(this, adderButtons[i], [this, &fixture = adder[i]] { addFixture(fixture); });
    }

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
    in.frictionText = qnum::toStdString(ui->Combo1->currentText());
    in.flushValves = ui->Option1->isChecked();
    in.sectionText = qnum::toStdString(ui->Text1->text());
    in.newUnitsText = qnum::inputText(ui->Text5); // typed, or counted up by the adder
    const std::string newUnitsShown = qnum::toStdString(ui->Text5->text());
    in.runningTotalText = qnum::toStdString(ui->TEXT2->text());
    const std::string counterText = qnum::toStdString(ui->Text3_0->text());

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
    frmWtrGrid* grid = WindowRegistry::get<frmWtrGrid>();
    grid->writeHeader(qnum::toQStringList(water::headings()));
    const water::TabulationStep step = water::tabulationStep(counterText, newUnitsShown, out);
    if (step.warn) message(QString::fromLatin1(water::kMsgOutOfSpaces));
    if (step.row) grid->writeRow(*step.row, qnum::toQStringList(step.cells));
    if (step.counterText) ui->Text3_0->setText(q(*step.counterText));
}

// ---------------------------------------------------------------- standard buttons

void frmPSizer::Command2_Click() {
    WindowRegistry::get<frmWtrGrid>()->clearRows();
    ui->Text5->setText(QStringLiteral("0"));
    ui->Text6->setText(QString());
    ui->Text7->setText(QString());
    ui->Text1->setText(QStringLiteral("1"));
    ui->Text4->setText(QString());
    ui->TEXT2->setText(QStringLiteral("0"));
    ui->Text3_0->setText(QStringLiteral("0"));
}

void frmPSizer::Command5_Click() {
    frmWtrGrid* grid = WindowRegistry::get<frmWtrGrid>();
    if (QLineEdit* key = grid->keyBox()) key->setText(ui->Combo1->currentText());
    WindowRegistry::show(grid);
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
    // A change of the form's width, with the border as the layout knows it: the frame drawn now
    // is the window system's (none at all while maximised), and the window's size now may be
    // its user's. Through the screen fit: on a small screen the widened form scrolls, and the
    // window stays whole on the screen.
    const int border = kAdderClosedWidth - kLaidOutClientWidth;
    resizeForm(this, QSize(pixelsFromTwips(twips - border), formSize(this).height()));
}

// ---------------------------------------------------------------- fixture-unit adder

void frmPSizer::addFixture(const water::AdderButton& fixture) {
    double value = fixture.cold;
    if (ui->Option3->isChecked()) {
        if (!fixture.hot) return; // a cold-water fixture adds nothing to hot water
        value = *fixture.hot;
    }
    qnum::setProgramText(ui->Text5, q(water::addFixtureUnits(qnum::inputText(ui->Text5), value)));
}
