#include "tools/demand/Usage.h"

#include "framework/QtNum.h"
#include "tools/demand/logic/daily_water_usage.h"
#include "ui_Usage.h"

#include <QLineEdit>

namespace {

QLineEdit* box(QWidget* window, const char* name) {
    return window->findChild<QLineEdit*>(QString::fromLatin1(name));
}

// The project, then row by row the quantity, CW, HW and TOTAL WTR: 20 + 40 + 20 + 60 x 8.
QList<RecordField> usageFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    QList<RecordField> f = {textField(20, self, QStringLiteral("Text12")),
                            textField(40, self, QStringLiteral("Text13")),
                            textField(20, self, QStringLiteral("Text14"))};
    for (const usage::DailyUsageRow& row : usage::DailyUsageTable())
        for (const char* control : {row.quantity, row.cw, row.hw, row.total})
            f.append(textField(8, self, QString::fromLatin1(control)));
    return f;
}

} // namespace

Usage::Usage() : ui(std::make_unique<Ui::Usage>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("Usage"));
    QFont title = ui->Label9_1->font();
    title.setPointSizeF(13.5);
    ui->Label9_1->setFont(title);
    ui->Image1->load(QStringLiteral(":/icons/launcher/water_meter.svg"));

    setDefaultButton(ui->Command4);
    finishSetup();
    setFixedWindow(true);

    record_ = std::make_unique<DataRecord>(this, usageFields(this));

    connect(ui->Command4, &QPushButton::clicked, this, &Usage::Command4_Click);
    connect(ui->Command1, &QPushButton::clicked, this, &Usage::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &Usage::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &Usage::Command3_Click);
    connect(ui->Command5, &QPushButton::clicked, this, &Usage::Command5_Click);
    connect(ui->Open, &QPushButton::clicked, this, &Usage::Open_Click);
    connect(ui->SaveAs, &QPushButton::clicked, this, &Usage::SaveAs_Click);
}

Usage::~Usage() = default;

// Every row is computed before any box is written: a quantity that is not a number, or a
// product beyond the range of a double, leaves all results as they were.
void Usage::Command4_Click() {
    const auto rows = usage::DailyUsageTable();
    std::array<std::string, usage::kRows> quantities;
    for (int i = 0; i < usage::kRows; ++i)
        quantities[i] = qnum::s(box(this, rows[i].quantity)->text());
    const auto water = usage::dailyWaterUsage(quantities);
    if (!water) return;
    for (int i = 0; i < usage::kRows; ++i)
        box(this, rows[i].cw)->setText(qnum::text((*water)[i].cold));
    for (int i = 0; i < usage::kRows; ++i)
        box(this, rows[i].hw)->setText(qnum::text((*water)[i].hot));
    for (int i = 0; i < usage::kRows; ++i)
        box(this, rows[i].total)->setText(qnum::text((*water)[i].total));
}

// The project boxes keep their text.
void Usage::Command1_Click() {
    const auto rows = usage::DailyUsageTable();
    for (const char* usage::DailyUsageRow::*column :
         {&usage::DailyUsageRow::cw, &usage::DailyUsageRow::hw, &usage::DailyUsageRow::total,
          &usage::DailyUsageRow::quantity})
        for (const usage::DailyUsageRow& row : rows)
            box(this, row.*column)->setText(QStringLiteral("0"));
}

void Usage::Command2_Click() {
    printWindow();
}

void Usage::Command3_Click() {
    closeAll();
}

void Usage::Command5_Click() {
    launchCalculator(kCalculatorPaths);
}

void Usage::Open_Click() {
    record_->open();
}

void Usage::SaveAs_Click() {
    record_->saveAs();
}
