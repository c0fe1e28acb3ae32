#include "tools/sanitary/PumpBasinTool.h"

#include "framework/ControlText.h"
#include "framework/PrintPreview.h"
#include "framework/QtNum.h"

#include <QLineEdit>

namespace pumpbasin {

namespace {
std::string read(const QWidget* tool, const char* control) {
    return qnum::s(report::controlText(tool, QString::fromLatin1(control)));
}

void write(QWidget* tool, const char* box, const std::string& text) {
    setControlText(tool, QString::fromLatin1(box), qnum::q(text));
}
} // namespace

sump::SumpInputs readInputs(const QWidget* tool) {
    sump::SumpInputs in;
    in.peakFlow = read(tool, "Text1");
    in.runTime = read(tool, "TEXT2");
    in.staticLift = read(tool, "Text3_0");
    in.pipeSize = read(tool, "Combo3");
    in.cFactor = read(tool, "Combo1");
    in.length = read(tool, "Text9");
    in.fittings = read(tool, "Combo2");
    return in;
}

void writeResults(QWidget* tool, const sump::SumpResultTexts& t) {
    write(tool, "Text10", t.pumpFlow);
    write(tool, "Text11", t.volume);
    write(tool, "Text12", t.head);
    write(tool, "Text13", t.cfs);
    write(tool, "Text14", t.cubicFeet);
    write(tool, "Text4", t.runAtMaximum);
    write(tool, "Text5", t.runAtMinimum);
    write(tool, "Text15", t.cycles);
    write(tool, "Text16", t.velocity);
    if (t.writeFrictionRate) write(tool, "Text17", t.frictionRate);
}

void blank(QWidget* tool, const QStringList& boxes) {
    for (const QString& box : boxes)
        if (auto* edit = tool->findChild<QLineEdit*>(box)) edit->setText(QStringLiteral(" "));
}

} // namespace pumpbasin
