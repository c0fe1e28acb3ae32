/*
 * Builds the medical gas flow chart windows in one of two forms. One form is a picture loaded from
 * an SVG resource and sized to that picture. The other is a bold text box of fixed size holding a
 * title, a head line and one row. Both constructors place a Print button right-aligned under the
 * content through addPrintButton, then size the window around content and button and fix it. Each
 * subclass only chooses a form and its fixed arguments.
 */
#include "tools/medgas/GasFlowChart.h"

#include <QFont>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>

namespace {

const QString kCaption = QStringLiteral("Medical Gas Flow Chart");
constexpr int kMargin = 8;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;
constexpr int kTextHeight = 140;

} // namespace

GasFlowChart::GasFlowChart(Picture picture) {
    setWindowTitle(kCaption);
    auto* image = new QSvgWidget(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->load(QStringLiteral(":/charts/%1.svg").arg(QLatin1String(picture.name)));
    // A picture that fails to load falls back to 540 by 300, so the layout below still has a size:
    // the button's top is then 8 + 300 + 8 = 316 and the window is 556 by 350.
    const QSize size =
        image->renderer()->isValid() ? image->renderer()->defaultSize() : QSize(540, 300);
    image->setGeometry(kMargin, kMargin, size.width(), size.height());
    const int top = kMargin + size.height() + kMargin;
    // Passing the picture's right edge makes the button end flush with the picture.
    addPrintButton(kMargin + size.width(), top);
    resize(size.width() + 2 * kMargin, top + kButtonHeight + kMargin);
    setFixedWindow(true);
}

GasFlowChart::GasFlowChart(Lines lines) {
    setWindowTitle(kCaption);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("Text1"));
    QFont font(QStringLiteral("Sans Serif"), 10);
    font.setBold(true);
    text->setFont(font);
    // Tab stops every five average characters: three tabs set the second column clear of
    // the first column's longest entry.
    text->setTabStopDistance(5 * QFontMetrics(font).averageCharWidth());
    const QString tabs = QStringLiteral("\t\t\t");
    text->setPlainText(QLatin1String(lines.title) + QStringLiteral("\n\n") +
                       QLatin1String(lines.category) + tabs + QStringLiteral("Locations\n\n") +
                       QStringLiteral("A/Outlet") + tabs + QStringLiteral("All Locations"));
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the fixed 344-wide box, the button's top is 8 + 140 + 8 = 156 and the window is 360 by
    // 190.
    text->setGeometry(kMargin, kMargin, 344, kTextHeight);
    const int top = kMargin + kTextHeight + kMargin;
    addPrintButton(kMargin + 344, top);
    resize(344 + 2 * kMargin, top + kButtonHeight + kMargin);
    setFixedWindow(true);
}

void GasFlowChart::addPrintButton(int right, int top) {
    auto* print = new QPushButton(QStringLiteral("Print"), this);
    print->setObjectName(QStringLiteral("Command1"));
    // The left edge is the given right edge minus the button width, so callers pass where the
    // button should end, not where it starts.
    print->setGeometry(right - kButtonWidth, top, kButtonWidth, kButtonHeight);
    // The Print button prints the chart's own window.
    bindHandlers(this, {{print, &GasFlowChart::printWindow}});
}

OXYGASFLOW::OXYGASFLOW() : GasFlowChart(Picture{"OXYGASFLOW"}) {}
AirGasFlow::AirGasFlow() : GasFlowChart(Picture{"AirGasFlow"}) {}
VacGasFlow::VacGasFlow() : GasFlowChart(Picture{"VacGasFlow"}) {}
NitroxGasFlow::NitroxGasFlow() : GasFlowChart(Lines{"Nitrous Oxide", "Catagory"}) {}
NitrogenGasFlow::NitrogenGasFlow() : GasFlowChart(Lines{"Nitrogen", "Catagroy"}) {}
CarbonGasFlow::CarbonGasFlow() : GasFlowChart(Lines{"Carbon Dioxide", "Catagory"}) {}
WAGDGasFlow::WAGDGasFlow() : GasFlowChart(Lines{"W.A.G.D.", "Catagory"}) {}
