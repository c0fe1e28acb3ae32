#include "tools/hotwater/thermal.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/Windows.h"
#include "tools/hotwater/Volume.h"
#include "tools/hotwater/logic/thermal_expansion.h"
#include "ui_thermal.h"

#include <QMouseEvent>

namespace {

QList<RecordField> expansionTankFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    QList<RecordField> f;
    const std::pair<int, const char*> fields[] = {
        {20, "Text5"},   {40, "Text6"}, {20, "Text7"},   {8, "Combo1_0"}, {8, "Combo1_1"},
        {8, "Combo1_2"}, {8, "Combo4"}, {8, "Combo5_0"}, {8, "Text3_0"},  {8, "Text4"},
        {8, "Text1"},    {8, "TEXT2"},  {20, "Text8"},
    };
    for (const auto& [width, control] : fields)
        f.append(textField(width, self, QString::fromLatin1(control)));
    return f;
}

} // namespace

thermal::thermal() : ui(std::make_unique<Ui::thermal>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("thermal"));
    // The input frame carries the window's own name.
    ui->thermalFrame->setObjectName(QStringLiteral("thermal"));
    QFont title = ui->Label9_1->font();
    title.setPointSizeF(13.5);
    ui->Label9_1->setFont(title);
    ui->Image1->load(QStringLiteral(":/icons/launcher/expansion_tank.svg"));
    ui->Picture2->load(QStringLiteral(":/icons/launcher/pipe_volume.svg"));
    // A click on the picture opens the pipe volume calculator; the button around it does
    // nothing of its own.
    ui->Picture2->installEventFilter(this);
    ui->Picture2->setCursor(Qt::PointingHandCursor);

    setDefaultButton(ui->cmdCalculate);
    finishSetup();
    setFixedWindow(true);

    record_ = std::make_unique<DataRecord>(this, expansionTankFields(this));

    connect(ui->cmdCalculate, &QPushButton::clicked, this, &thermal::cmdCalculate_Click);
    connect(ui->cmdClear, &QPushButton::clicked, this, &thermal::cmdClear_Click);
    connect(ui->cmdPrint, &QPushButton::clicked, this, &thermal::cmdPrint_Click);
    connect(ui->cmdClose, &QPushButton::clicked, this, &thermal::cmdClose_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &thermal::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &thermal::Command3_Click);
    connect(ui->Open, &QPushButton::clicked, this, &thermal::Open_Click);
    connect(ui->SaveAs, &QPushButton::clicked, this, &thermal::SaveAs_Click);
}

thermal::~thermal() = default;

bool thermal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->Picture2) {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            return true; // the button underneath is not pressed
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && ui->Picture2->rect().contains(mouse->pos()))
                Picture2_Click();
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void thermal::cmdCalculate_Click() {
    tank::TankInput in;
    in.precharge = qnum::s(ui->Combo1_0->currentText());
    in.staticPressure = qnum::s(ui->Combo1_1->currentText());
    in.maximumPressure = qnum::s(ui->Combo1_2->currentText());
    in.cold = qnum::s(ui->Combo4->currentText());
    in.hot = qnum::s(ui->Combo5_0->currentText());
    in.storageVolume = qnum::s(ui->Text3_0->text());
    in.pipingVolume = qnum::s(ui->Text4->text());
    const tank::TankResult r = tank::expansionTankSizing(in);
    if (r.outcome != tank::TankOutcome::Results) {
        // The results keep their earlier text.
        message(QString::fromLatin1(tank::outcomeMessage(r.outcome)));
        return;
    }
    ui->Text1->setText(qnum::text(r.tankVolume));
    ui->TEXT2->setText(qnum::text(r.acceptanceVolume));
}

// The pressures, temperatures and project fields stay.
void thermal::cmdClear_Click() {
    ui->Text3_0->setText(QStringLiteral("0"));
    ui->Text4->setText(QStringLiteral("0"));
    ui->Text1->setText(QStringLiteral(" "));
    ui->TEXT2->setText(QStringLiteral(" "));
    ui->Text8->setText(QStringLiteral(" "));
}

void thermal::cmdPrint_Click() {
    printWindow();
}

void thermal::cmdClose_Click() {
    closeAll();
}

void thermal::Command2_Click() {
    showHelp(QStringLiteral("Thertext"));
}

void thermal::Command3_Click() {
    launchCalculator();
}

void thermal::Open_Click() {
    record_->open();
}

void thermal::SaveAs_Click() {
    record_->saveAs();
}

void thermal::Picture2_Click() {
    Windows::show<Volume>();
}
