#include "framework/WarmUp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

struct Face {
    qreal pointSize;
    bool bold;
};

// The faces of the tool windows, all of the family "Sans Serif"; a test reading every layout
// keeps the list whole. Titles are set at 13.5 points in code. The splash and the launcher
// are drawn before any tool and bring their own faces.
constexpr Face kLayoutFaces[] = {
    {7, false}, {8, false},  {8, true},  {12, true},    {13, false},
    {13, true}, {14, false}, {14, true}, {13.5, false}, {13.5, true},
};

// Every character a layout or a result writes: printable ASCII and the few signs of the
// trade beyond it.
QString specimenText() {
    QString text;
    for (char c = ' '; c <= '~'; ++c)
        text += QLatin1Char(c);
    return text + QString::fromUtf8("°²³½¼¾±×÷µ");
}

} // namespace

QList<QFont> layoutFonts() {
    QList<QFont> fonts;
    for (const Face& face : kLayoutFaces) {
        QFont font(QStringLiteral("Sans Serif"));
        font.setPointSizeF(face.pointSize);
        font.setBold(face.bold);
        fonts.append(font);
    }
    return fonts;
}

void warmUpDrawing() {
    // The controls of the layouts, as the layouts style them.
    QWidget sheet;
    sheet.setFont(QFont(QStringLiteral("Sans Serif"), 8));
    auto* layout = new QVBoxLayout(&sheet);
    auto* box = new QGroupBox(QStringLiteral("Frame"), &sheet);
    auto* inBox = new QVBoxLayout(box);
    layout->addWidget(box);
    auto add = [inBox](QWidget* w, const char* styleSheet = nullptr) {
        if (styleSheet) w->setStyleSheet(QString::fromLatin1(styleSheet));
        inBox->addWidget(w);
    };
    add(new QLabel(QStringLiteral("Label")));
    add(new QLabel(QStringLiteral("Label")), "color: rgb(255, 0, 0);");
    add(new QLineEdit(QStringLiteral("1234.5")));
    add(new QLineEdit(QStringLiteral("1234.5")),
        "QLineEdit { background-color: rgb(212, 208, 200); }");
    auto* combo = new QComboBox;
    combo->setEditable(true);
    combo->addItems({QStringLiteral("10"), QStringLiteral("20")});
    add(combo);
    auto* radio = new QRadioButton(QStringLiteral("Option"));
    radio->setChecked(true);
    add(radio);
    add(new QRadioButton(QStringLiteral("Option")));
    auto* check = new QCheckBox(QStringLiteral("Check"));
    check->setChecked(true);
    add(check);
    auto* button = new QPushButton(QStringLiteral("Calculate"));
    button->setDefault(true);
    add(button);
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    add(rule);
    sheet.adjustSize();

    // Drawn as a window's picture is: into an opaque image of the screen's kind, at its
    // resolution and pixel ratio, so that the faces are the ones the windows will ask for.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const int dotsPerMeter = screen ? qRound(screen->logicalDotsPerInch() / 0.0254) : 3780;
    auto canvas = [&](QSize size) {
        QImage image(size * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        image.fill(Qt::white);
        return image;
    };
    QImage controls = canvas(sheet.size());
    sheet.render(&controls);

    // Every face the layouts use, with every character they write, at each of the fractions
    // of a pixel a glyph is kept for. A line at a time, each over the last: only the glyphs
    // are wanted, and glyphs outside the picture would not be drawn.
    const QString text = specimenText();
    constexpr int kPerLine = 16;
    QImage faces = canvas(QSize(800, 80));
    QPainter painter(&faces);
    for (const QFont& font : layoutFonts()) {
        painter.setFont(font);
        const qreal baseline = QFontMetricsF(font, &faces).ascent();
        for (qsizetype at = 0; at < text.size(); at += kPerLine)
            for (qreal x : {0.0, 0.25, 0.5, 0.75})
                painter.drawText(QPointF(x, baseline), text.mid(at, kPerLine));
    }

    // The drawings of the layouts are vector pictures.
    QSvgRenderer picture(QByteArrayLiteral(
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
        "<path d='M0 0 L8 8' stroke='black'/><text x='0' y='8' font-size='8'>0</text></svg>"));
    picture.render(&painter, QRectF(0, 0, 8, 8));
}
