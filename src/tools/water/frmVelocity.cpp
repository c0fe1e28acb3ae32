#include "tools/water/frmVelocity.h"

#include "ui_frmVelocity.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "tools/common/HelpPages.h"

#include <QIcon>

using velocity::Precision;

namespace {

// Where the boundaries between the green, yellow and red velocity bands lie: softened water
// is held to lower velocities, so its green band is narrower.
struct BandLayout {
    int greenWidth; // TEXT2
    int yellowLeft; // Text3(0)
    int redLeft;    // Text4
    int redWidth;   // Text4
};
constexpr BandLayout kUnsoftened{1725, 2520, 2760, 1560};
constexpr BandLayout kSoftened{1180, 2000, 2120, 2200};

} // namespace

frmVelocity::frmVelocity() : ui(std::make_unique<Ui::frmVelocity>()) {
    ui->setupUi(this);
    // The layout compiler drops texts that are only blanks; the blank boxes hold one space.
    for (QLineEdit* box : {ui->Text1, ui->Text8, ui->Text9, ui->Text10, ui->Text3_0, ui->Text6})
        box->setText(QStringLiteral(" "));
    for (QComboBox* combo : {ui->Combo1, ui->Combo2, ui->Combo3})
        combo->lineEdit()->setCursorPosition(0);
    // Type sizes that the layout file cannot hold as whole points.
    setTitleStyle(ui->Label1);
    for (ProgressBarX* meter : {ui->PB1, ui->PB2}) {
        QFont f(QStringLiteral("Sans Serif"));
        f.setPointSizeF(8.25);
        meter->setFont(f);
    }
    ui->Image1->setPixmap(
        QIcon(QStringLiteral(":/icons/velocity_meter.svg")).pixmap(ui->Image1->size()));

    setDefaultButton(ui->Command1);
    finishSetup();
    setFixedWindow();
    centerOnScreen();

    bindHandlers(this, {{ui->Command1, &frmVelocity::Command1_Click},
                        {ui->Command2, [this] { stepSize(true); }},
                        {ui->Command3, [this] { stepSize(false); }},
                        {ui->Command4, [this] { showHelp(help::velocitytext); }},
                        {ui->Command5, &frmVelocity::endProgram},
                        {ui->Command6, &frmVelocity::printWindow},
                        {ui->Option1, [this] { setBands(false); }},
                        {ui->Option2, [this] { setBands(true); }}});
}

frmVelocity::~frmVelocity() = default;

void frmVelocity::Command1_Click() {
    if (flowMissing()) return;
    calculate(Precision::Double);
}

// The blank flow box holds one space.
bool frmVelocity::flowMissing() {
    if (ui->Text1->text() != QStringLiteral(" ")) return false;
    message(velocity::kMsgNoFlow);
    return true;
}

void frmVelocity::setBands(bool softened) {
    const BandLayout& b = softened ? kSoftened : kUnsoftened;
    ui->TEXT2->resize(pixelsFromTwips(b.greenWidth), ui->TEXT2->height());
    ui->Text3_0->move(pixelsFromTwips(b.yellowLeft), ui->Text3_0->y());
    ui->Text4->move(pixelsFromTwips(b.redLeft), ui->Text4->y());
    ui->Text4->resize(pixelsFromTwips(b.redWidth), ui->Text4->height());
}

void frmVelocity::stepSize(bool up) {
    if (flowMissing()) return;
    setBands(!ui->Option1->isChecked());
    const velocity::SizeStep next =
        velocity::stepSize(qnum::toStdString(ui->Combo1->currentText()), up);
    if (next.atEnd) {
        message(up ? velocity::kMsgCantIncrease : velocity::kMsgCantDecrease);
    } else {
        const QString size = qnum::toQString(next.size);
        const int index = ui->Combo1->findText(size);
        if (index >= 0) ui->Combo1->setCurrentIndex(index);
        ui->Combo1->setEditText(size);
    }
    calculate(Precision::Single);
}

void frmVelocity::calculate(Precision precision) {
    const bool single = precision == Precision::Single;
    velocity::Input in;
    in.precision = precision;
    // A flow that is not a number (an empty box, letters) is a flow not entered; a C factor
    // that is not a number is reported as every other C factor the computation cannot use.
    const QString flow = ui->Text1->text();
    if (!num::attempt(
            [&] { in.flow = single ? qnum::readSingle(flow) : qnum::readDouble(flow); })) {
        message(velocity::kMsgNoFlow);
        return;
    }
    const QString c = ui->Combo2->currentText();
    if (!num::attempt([&] { in.cFactor = single ? qnum::readSingle(c) : qnum::readDouble(c); })) {
        message(velocity::kMsgNotAvailable);
        return;
    }
    in.pipeType = qnum::toStdString(ui->Combo3->currentText());
    in.nominalSize = qnum::toStdString(ui->Combo1->currentText());

    const auto r = velocity::calculate(in);
    if (!r) {
        message(velocity::kMsgNotAvailable);
        return;
    }
    // The boxes are narrower than a 15-digit number: show its leading digits.
    auto write = [](QLineEdit* box, const QString& text) {
        box->setText(text);
        box->setCursorPosition(0);
    };
    if (single) {
        write(ui->Text8, qnum::textSingle(static_cast<float>(r->velocity)));
        write(ui->Text9, qnum::text(r->friction));
        write(ui->Text10, qnum::textSingle(static_cast<float>(r->head)));
    } else {
        write(ui->Text8, qnum::text(r->velocity));
        write(ui->Text9, qnum::text(r->friction));
        write(ui->Text10, qnum::text(r->head));
    }
    ui->PB1->setValue(r->velocity);
    ui->PB2->setValue(r->friction);
}
