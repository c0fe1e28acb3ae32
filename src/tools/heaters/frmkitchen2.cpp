/*
 * Sizes a kitchen water heater. Calculate reads seventeen load rows of count and rate, the
 * temperatures, factors, efficiency and other addends as texts, and runs
 * kitchen::CalculateKitchenHeaterLoads. It formats the result with kitchen::resultTexts and writes
 * those texts into the result boxes. The method switch takes its unit caption, rates, demand
 * factor and efficiency from kitchen::methodDefaults. sendKitchenTotals passes the three total
 * boxes, as last shown, to the general building window, and the report buttons fill a report
 * through fillKitchenReport on each click.
 */
#include "tools/heaters/frmkitchen2.h"

#include "framework/HelpWindow.h"
#include "framework/PrintPreview.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/heaters/KitResult.h"
#include "tools/heaters/KitchenHeaterRecord.h"
#include "tools/heaters/frmheater.h"
#include "tools/heaters/logic/kitchen_hot_water.h"
#include "ui_frmkitchen2.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using heater::HeaterMethod;

frmkitchen2::frmkitchen2() : ui(std::make_unique<Ui::frmkitchen2>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmkitchen2"));

    setTitleStyle(ui->Label9_1);
    ui->Image1->setPixmap(programIcon().pixmap(32, 32));

    setDefaultButton(ui->cmdCalculate_4);
    finishSetup();
    setFixedWindow(true);
    centerOnScreen();

    // The record is made once the controls exist, as it is bound to them.
    record_ = std::make_unique<KitchenHeaterRecord>(this);

    bindHandlers(this,
                 {{ui->cmdCalculate_4, &frmkitchen2::cmdCalculate_Click},
                  {ui->cmdClear_1, &frmkitchen2::cmdClear_Click},
                  {ui->cmdPrint_2, &frmkitchen2::printWindow},
                  {ui->cmdClose_3, &frmkitchen2::endProgram},
                  {ui->Command1, &frmkitchen2::sendKitchenTotals},
                  {ui->Command2, [this] { showHelp(help::Kittext1); }},
                  {ui->Command5, [this] { launchCalculator(calculator::kPathsAlt); }},
                  {ui->Command3, [this] { WindowRegistry::show(fillKitchenReport(this)); }},
                  {ui->Command4, [this] { report::print(fillKitchenReport(this)); }},
                  {ui->Open, [this] { record_->open(); }},
                  {ui->SaveAs, [this] { record_->saveAs(); }},
                  {ui->Option1, [this] { HeaterMethodSwitch(HeaterMethod::Storage); }},
                  {ui->Option2, [this] { HeaterMethodSwitch(HeaterMethod::Instantaneous); }}});
    // The switch runs whenever an option becomes selected, by a click or by Open; clearing
    // one runs nothing. Storage starts selected without its switch having run.
}

// Out of line so that unique_ptr deletes Ui::frmkitchen2 and KitchenHeaterRecord where both types
// are complete.
frmkitchen2::~frmkitchen2() = default;

// Also out of line: the header only declares KitchenHeaterRecord, and converting *record_ to its
// DataRecord base needs the full type.
DataRecord& frmkitchen2::record() {
    return *record_;
}

void frmkitchen2::cmdCalculate_Click() {
    // The count and rate of the seventeen load rows, in the order the load total adds them.
    const std::pair<const QLineEdit*, QString> rows[kitchen::kRows] = {
        {ui->Text1, ui->Combo2->currentText()},     {ui->TEXT2, ui->Combo3->currentText()},
        {ui->Text3_0, ui->Combo4->currentText()},   {ui->Text4, ui->Combo5->currentText()},
        {ui->Text5, ui->Combo6->currentText()},     {ui->Text6, ui->Combo7->currentText()},
        {ui->Text7, ui->Combo1->currentText()},     {ui->Text8, ui->Combo8->currentText()},
        {ui->Text17, ui->Combo19->currentText()},   {ui->Text9, ui->Combo9->currentText()},
        {ui->Text10, ui->Combo10->currentText()},   {ui->Text11_0, ui->Combo12->currentText()},
        {ui->Text12_0, ui->Combo13->currentText()}, {ui->Text11_1, ui->Text15_1->text()},
        {ui->Text12_1, ui->Text15_0->text()},       {ui->Text11_2, ui->Text15_3->text()},
        {ui->Text12_2, ui->Text15_2->text()},
    };
    kitchen::KitchenHeaterLoads in;
    // User row counts pair with crossed rate boxes: Text11_1 with Text15_1, Text12_1 with
    // Text15_0, Text11_2 with Text15_3, Text12_2 with Text15_2. Texts go over as they read, blanks
    // included, converted to UTF-8 by toStdString.
    for (int i = 0; i < kitchen::kRows; ++i) {
        in.rows[static_cast<std::size_t>(i)].count = rows[i].first->text().toStdString();
        in.rows[static_cast<std::size_t>(i)].rate = rows[i].second.toStdString();
    }
    // Only Option2 is read; any other state counts as storage.
    in.method = ui->Option2->isChecked() ? HeaterMethod::Instantaneous : HeaterMethod::Storage;
    in.incomingTemp = ui->Combo20->currentText().toStdString();
    in.hotWaterTemp = ui->Combo11_0->currentText().toStdString();
    in.storageTemp = ui->Combo14->currentText().toStdString();
    in.storageFactor = ui->Combo21->currentText().toStdString();
    in.demandFactor = ui->Combo22->currentText().toStdString();
    in.efficiency = ui->Combo23->currentText().toStdString();
    in.otherBtuh = ui->Text18_0->text().toStdString();
    in.otherKw = ui->Text18_1->text().toStdString();
    in.otherStorage = ui->Text23->text().toStdString();

    // resultTexts turns the calculation's result into the texts written below, including whether
    // there is a volume demand at all.
    const kitchen::KitchenResultTexts out =
        kitchen::resultTexts(kitchen::CalculateKitchenHeaterLoads(in));
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    // These seven boxes are overwritten on every Calculate, even with an empty text.
    ui->Text16->setText(q(out.load));
    ui->Text18_4->setText(q(out.btuh));
    ui->Text18_5->setText(q(out.totalBtuh));
    ui->Text18_7->setText(q(out.kw));
    ui->Text18_8->setText(q(out.totalKw));
    ui->Text19->setText(q(out.storage));
    ui->Text24->setText(q(out.totalStorage));
    // Without a volume demand, Text27 and Text28 keep the text of the previous Calculate; with
    // one, both show the same text.
    if (out.volumeDemand) {
        ui->Text27->setText(q(*out.volumeDemand));
        ui->Text28->setText(q(*out.volumeDemand));
    }
}

void frmkitchen2::cmdClear_Click() {
    // All thirty-eight boxes get a single space, not an empty string; the project fields Text20 to
    // Text22 and every combo box keep their texts.
    for (QLineEdit* box :
         {ui->Text1,    ui->TEXT2,    ui->Text3_0,  ui->Text4,    ui->Text5,    ui->Text6,
          ui->Text7,    ui->Text8,    ui->Text9,    ui->Text10,   ui->Text17,   ui->Text11_0,
          ui->Text12_0, ui->Text11_1, ui->Text12_1, ui->Text11_2, ui->Text12_2, ui->Text13_1,
          ui->Text13_2, ui->Text14_1, ui->Text14_2, ui->Text15_0, ui->Text15_1, ui->Text15_2,
          ui->Text15_3, ui->Text16,   ui->Text18_4, ui->Text18_5, ui->Text18_7, ui->Text18_8,
          ui->Text19,   ui->Text24,   ui->Text27,   ui->Text28,   ui->Text18_0, ui->Text18_1,
          ui->Text23,   ui->Text26})
        box->setText(QStringLiteral(" "));
}

void frmkitchen2::HeaterMethodSwitch(HeaterMethod method) {
    // One set of defaults per method, so the caption, rates, demand factor and efficiency change
    // together, and typed rates are overwritten on each change of method.
    const kitchen::KitchenMethodDefaults& d = kitchen::methodDefaults(method);
    const QString unit = QString::fromLatin1(d.unitCaption);
    for (QLabel* label :
         {ui->Label11_0,  ui->Label11_1,  ui->Label11_2,  ui->Label11_3,  ui->Label11_4,
          ui->Label11_5,  ui->Label11_6,  ui->Label11_7,  ui->Label11_8,  ui->Label11_9,
          ui->Label11_10, ui->Label11_11, ui->Label11_12, ui->Label11_13, ui->Label11_14,
          ui->Label11_16, ui->Label11_17, ui->Label14,    ui->Label17_9,  ui->Label17_19})
        label->setText(unit);
    // The rates of the fixed rows, in load row order.
    QComboBox* const rates[kitchen::kFixedRows] = {
        ui->Combo2, ui->Combo3,  ui->Combo4, ui->Combo5,  ui->Combo6,  ui->Combo7, ui->Combo1,
        ui->Combo8, ui->Combo19, ui->Combo9, ui->Combo10, ui->Combo12, ui->Combo13};
    // Index i of the array and of d.rates must name the same row: Combo2 takes d.rates[0], Combo13
    // d.rates[12].
    for (int i = 0; i < kitchen::kFixedRows; ++i)
        rates[i]->setEditText(QString::fromLatin1(d.rates[static_cast<std::size_t>(i)]));
    ui->Combo22->setEditText(QString::fromLatin1(d.demandFactor));
    // The storage temperature Combo14, the storage factor Combo21, Frame2 and three labels show
    // only under storage; their texts are kept while hidden.
    const bool storage = method == HeaterMethod::Storage;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Label21_3, ui->Combo14, ui->Label17_3,
                                                      ui->Label29, ui->Combo21, ui->Frame2})
        w->setVisible(storage);
    ui->Combo23->setEditText(QString::fromLatin1(d.efficiency));
}

void frmkitchen2::sendKitchenTotals() {
    // The totals go as they stand: after Clear the general building window receives single spaces,
    // and no calculation runs first.
    WindowRegistry::get<frmheater>()->takeKitchenTotals(ui->Text18_5->text(), ui->Text18_8->text(),
                                                        ui->Text24->text());
}

void frmkitchen2::takeFixtureCounts(const FixtureCounts& c) {
    // The counts in TEXT2, Text3_0, Text7 and Text12_0 have no field here and keep their text;
    // date, project number and project name go to Text20, Text22 and Text21. No method is carried,
    // so the selection stays.
    const std::pair<QLineEdit*, const QString&> boxes[] = {
        {ui->Text1, c.preRinseHoses},       {ui->Text4, c.dishSoakSinks},
        {ui->Text5, c.potPanSinks},         {ui->Text6, c.vegetableSinks},
        {ui->Text8, c.soupKettles},         {ui->Text17, c.canWashers},
        {ui->Text9, c.glasswareWashers},    {ui->Text10, c.potPanWashers},
        {ui->Text11_0, c.silverWashers},    {ui->Text11_1, c.userRows[0].quantity},
        {ui->Text13_1, c.userRows[0].name}, {ui->Text12_1, c.userRows[1].quantity},
        {ui->Text14_1, c.userRows[1].name}, {ui->Text11_2, c.userRows[2].quantity},
        {ui->Text13_2, c.userRows[2].name}, {ui->Text12_2, c.userRows[3].quantity},
        {ui->Text14_2, c.userRows[3].name}, {ui->Text20, c.date},
        {ui->Text22, c.projectNumber},      {ui->Text21, c.projectName},
    };
    for (const auto& [box, text] : boxes)
        box->setText(text);
}
