#include "tools/heaters/frmkitchen2.h"

#include "framework/ControlText.h"
#include "framework/HelpWindow.h"
#include "framework/PrintPreview.h"
#include "framework/QtNum.h"
#include "framework/Windows.h"
#include "tools/heaters/KitResult.h"
#include "tools/heaters/KitchenHeaterRecord.h"
#include "tools/heaters/frmheater.h"
#include "tools/heaters/logic/kitchen_hot_water.h"
#include "ui_frmkitchen2.h"
#include "tools/common/HelpPages.h"
#include "tools/common/CalculatorPaths.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using heater::HeaterMethod;

namespace {

// The count and rate boxes of the seventeen load rows, in the order the load total adds them.
struct RowBoxes {
    const char* count;
    const char* rate;
};
constexpr RowBoxes kRows[kitchen::kRows] = {
    {"Text1", "Combo2"},      {"TEXT2", "Combo3"},      {"Text3_0", "Combo4"},
    {"Text4", "Combo5"},      {"Text5", "Combo6"},      {"Text6", "Combo7"},
    {"Text7", "Combo1"},      {"Text8", "Combo8"},      {"Text17", "Combo19"},
    {"Text9", "Combo9"},      {"Text10", "Combo10"},    {"Text11_0", "Combo12"},
    {"Text12_0", "Combo13"},  {"Text11_1", "Text15_1"}, {"Text12_1", "Text15_0"},
    {"Text11_2", "Text15_3"}, {"Text12_2", "Text15_2"},
};

// The labels whose unit caption follows the method.
constexpr const char* kUnitLabels[] = {"Label11_0",  "Label11_1",  "Label11_2",  "Label11_3",
                                       "Label11_4",  "Label11_5",  "Label11_6",  "Label11_7",
                                       "Label11_8",  "Label11_9",  "Label11_10", "Label11_11",
                                       "Label11_12", "Label11_13", "Label11_14", "Label11_16",
                                       "Label11_17", "Label14",    "Label17_9",  "Label17_19"};

// Everything Clear blanks with a single space.
constexpr const char* kClearedBoxes[] = {
    "Text1",    "TEXT2",    "Text3_0",  "Text4",    "Text5",    "Text6",    "Text7",    "Text8",
    "Text9",    "Text10",   "Text17",   "Text11_0", "Text12_0", "Text11_1", "Text12_1", "Text11_2",
    "Text12_2", "Text13_1", "Text13_2", "Text14_1", "Text14_2", "Text15_0", "Text15_1", "Text15_2",
    "Text15_3", "Text16",   "Text18_4", "Text18_5", "Text18_7", "Text18_8", "Text19",   "Text24",
    "Text27",   "Text28",   "Text18_0", "Text18_1", "Text23",   "Text26"};

QString boxText(const QWidget* window, const char* name) {
    return report::controlText(window, QString::fromLatin1(name));
}

std::string text(const QWidget* window, const char* name) {
    return boxText(window, name).toStdString();
}

void setBox(QWidget* window, const char* name, const QString& value) {
    setControlText(window, QString::fromLatin1(name), value);
}

} // namespace

frmkitchen2::frmkitchen2() : ui(std::make_unique<Ui::frmkitchen2>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmkitchen2"));

    setTitleStyle(ui->Label9_1);
    ui->Image1->setPixmap(programIcon().pixmap(32, 32));

    setDefaultButton(ui->cmdCalculate_4);
    finishSetup();
    setFixedWindow(true);
    centerOnScreen();

    record_ = std::make_unique<KitchenHeaterRecord>(this);

    bindHandlers(this, {{"cmdCalculate_4", &frmkitchen2::cmdCalculate_Click},
                        {"cmdClear_1", &frmkitchen2::cmdClear_Click},
                        {"cmdPrint_2", &frmkitchen2::printWindow},
                        {"cmdClose_3", &frmkitchen2::closeAll},
                        {"Command1", [this] { sendKitchenTotals(this); }},
                        {"Command2", [this] { showHelp(help::Kittext1); }},
                        {"Command5", [this] { launchCalculator(calculator::kPathsAlt); }},
                        {"Command3", [this] { Windows::show(fillKitchenReport(this)); }},
                        {"Command4", [this] { report::print(fillKitchenReport(this)); }},
                        {"Open", [this] { record_->open(); }},
                        {"SaveAs", [this] { record_->saveAs(); }},
                        {"Option1", [this] { HeaterMethodSwitch(HeaterMethod::Storage); }},
                        {"Option2", [this] { HeaterMethodSwitch(HeaterMethod::Instantaneous); }}});
    // The switch runs whenever an option becomes selected, by a click or by Open; clearing
    // one runs nothing. Storage starts selected without its switch having run.
}

frmkitchen2::~frmkitchen2() = default;

DataRecord& frmkitchen2::record() {
    return *record_;
}

void frmkitchen2::cmdCalculate_Click() {
    kitchen::KitchenHeaterLoads in;
    for (int i = 0; i < kitchen::kRows; ++i) {
        in.rows[static_cast<std::size_t>(i)].count = text(this, kRows[i].count);
        in.rows[static_cast<std::size_t>(i)].rate = text(this, kRows[i].rate);
    }
    in.method = ui->Option2->isChecked() ? HeaterMethod::Instantaneous : HeaterMethod::Storage;
    in.incomingTemp = text(this, "Combo20");
    in.hotWaterTemp = text(this, "Combo11_0");
    in.storageTemp = text(this, "Combo14");
    in.storageFactor = text(this, "Combo21");
    in.demandFactor = text(this, "Combo22");
    in.efficiency = text(this, "Combo23");
    in.otherBtuh = text(this, "Text18_0");
    in.otherKw = text(this, "Text18_1");
    in.otherStorage = text(this, "Text23");

    const kitchen::KitchenResultTexts out =
        kitchen::resultTexts(kitchen::CalculateKitchenHeaterLoads(in));
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    ui->Text16->setText(q(out.load));
    ui->Text18_4->setText(q(out.btuh));
    ui->Text18_5->setText(q(out.totalBtuh));
    ui->Text18_7->setText(q(out.kw));
    ui->Text18_8->setText(q(out.totalKw));
    ui->Text19->setText(q(out.storage));
    ui->Text24->setText(q(out.totalStorage));
    if (out.volumeDemand) {
        ui->Text27->setText(q(*out.volumeDemand));
        ui->Text28->setText(q(*out.volumeDemand));
    }
}

void frmkitchen2::cmdClear_Click() {
    for (const char* name : kClearedBoxes)
        setBox(this, name, QStringLiteral(" "));
}

void frmkitchen2::HeaterMethodSwitch(HeaterMethod method) {
    const kitchen::KitchenMethodDefaults& d = kitchen::methodDefaults(method);
    const QString unit = QString::fromLatin1(d.unitCaption);
    for (const char* name : kUnitLabels)
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(name))) label->setText(unit);
    for (int i = 0; i < kitchen::kFixedRows; ++i)
        setBox(this, kRows[i].rate, QString::fromLatin1(d.rates[static_cast<std::size_t>(i)]));
    ui->Combo22->setEditText(QString::fromLatin1(d.demandFactor));
    const bool storage = method == HeaterMethod::Storage;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Label21_3, ui->Combo14, ui->Label17_3,
                                                      ui->Label29, ui->Combo21, ui->Frame2})
        w->setVisible(storage);
    ui->Combo23->setEditText(QString::fromLatin1(d.efficiency));
}

void sendKitchenTotals(const QWidget* kitchen) {
    QWidget* general = Windows::get<frmheater>();
    setBox(general, "Text21", boxText(kitchen, "Text18_5"));
    setBox(general, "Text20", boxText(kitchen, "Text18_8"));
    setBox(general, "Text25", boxText(kitchen, "Text24"));
    // The totals are this tool's results: the general window reads them back as such.
    for (const char* name : {"Text21", "Text20", "Text25"})
        qnum::markProgramText(general->findChild<QLineEdit*>(QString::fromLatin1(name)));
}
