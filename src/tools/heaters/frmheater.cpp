/*
 * Sizes a general building water heater from the window's texts. Calculate gathers eighteen load
 * rows of count and rate, plus the temperatures, factors, efficiency and the kitchen and other
 * addends. It hands them unparsed to heater::CalculateWaterHeaterLoads and writes each returned
 * text back. The "TOTAL:" box Text16 is shared state: under storage, Calculate writes the load
 * total into it; under instantaneous it is the design flow read in, and the load total goes to the
 * fixture unit box Text33 instead. HeaterMethodSwitch sets the captions, default rates and visible
 * controls, and the report buttons copy the window into HeatResult.
 */
#include "tools/heaters/frmheater.h"

#include "framework/HelpWindow.h"
#include "framework/PrintPreview.h"
#include "framework/QtNum.h"
#include "framework/WindowRegistry.h"
#include "tools/common/CalculatorPaths.h"
#include "tools/common/HelpPages.h"
#include "tools/heaters/HeatResult.h"
#include "tools/heaters/WaterHeaterRecord.h"
#include "tools/heaters/frmHunters.h"
#include "tools/heaters/frmkitchen2.h"
#include "tools/heaters/logic/water_heater_sizing.h"
#include "ui_frmheater.h"

#include <QComboBox>

#include <utility>

namespace {

// The rate each fixed row takes under each method, in the order the method switch writes them.
struct DefaultRate {
    // A pointer to a member of the generated form, so this constexpr table can name controls
    // without a form object; HeaterMethodSwitch applies it to ui.get() to reach the combo box.
    QComboBox* Ui::frmheater::*box;
    const char* storage;
    const char* instantaneous;
};
// Fourteen rows, Combo15 included; for example Combo4 is set to "10" on switching to storage and
// to "2" on switching to instantaneous.
constexpr DefaultRate kDefaultRates[] = {
    {&Ui::frmheater::Combo2, "2", "1"},     {&Ui::frmheater::Combo3, "5", "1.5"},
    {&Ui::frmheater::Combo4, "10", "2"},    {&Ui::frmheater::Combo5, "5", "1"},
    {&Ui::frmheater::Combo6, "15", "2"},    {&Ui::frmheater::Combo7, "10", "2.5"},
    {&Ui::frmheater::Combo1, "20", "2.5"},  {&Ui::frmheater::Combo8, "20", "2.5"},
    {&Ui::frmheater::Combo19, "40", "15"},  {&Ui::frmheater::Combo9, "15", "2"},
    {&Ui::frmheater::Combo10, "15", "3"},   {&Ui::frmheater::Combo12, "20", "2"},
    {&Ui::frmheater::Combo13, "40", "2.5"}, {&Ui::frmheater::Combo15, "25", "3"},
};

// A result: the program's own text, which the window reads back where it reads the box.
void setText(QLineEdit* box, const std::optional<std::string>& text) {
    // An empty optional leaves the box as it was, so a result the calculation does not give keeps
    // its earlier text.
    if (text) qnum::setProgramText(box, qnum::toQString(*text));
}

std::string text(const QLineEdit* box) {
    return qnum::toStdString(box->text());
}

// For an editable combo box currentText is the edit text, so a rate typed in or set by setEditText
// is what Calculate reads.
std::string text(const QComboBox* box) {
    return qnum::toStdString(box->currentText());
}

} // namespace

frmheater::frmheater() : ui(std::make_unique<Ui::frmheater>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmheater"));
    setTitleStyle(ui->Label9_1);
    ui->Image1->setPixmap(programIcon().pixmap(32, 32));

    // The combo boxes start with texts that their lists need not hold (the Bathroom Grp. rate
    // "7.5" is neither method's value until the first switch).
    const std::pair<QComboBox*, const char*> starts[] = {
        {ui->Combo2, "2"},    {ui->Combo3, "5"},    {ui->Combo4, "10"},    {ui->Combo5, "5"},
        {ui->Combo6, "15"},   {ui->Combo7, "10"},   {ui->Combo1, "20"},    {ui->Combo8, "20"},
        {ui->Combo19, "40"},  {ui->Combo15, "7.5"}, {ui->Combo9, "15"},    {ui->Combo10, "15"},
        {ui->Combo12, "20"},  {ui->Combo13, "40"},  {ui->Combo20, "40"},   {ui->Combo11_0, "120"},
        {ui->Combo14, "120"}, {ui->Combo21, "1.0"}, {ui->Combo22, "1.00"}, {ui->Combo23, "80"},
    };
    // These match the storage defaults of kDefaultRates except Combo15, and no switch has run yet,
    // so captions and visible controls stay as the form defines them until an option is selected.
    for (const auto& [combo, start] : starts)
        combo->setEditText(QString::fromLatin1(start));

    setDefaultButton(ui->cmdCalculate_4);
    finishSetup();
    setFixedWindow(true);
    centerOnScreen();

    // Made after setupUi and the start texts, since the record is bound to the window's controls.
    record_ = std::make_unique<WaterHeaterRecord>(this);

    bindHandlers(
        this,
        {
            {ui->cmdCalculate_4, &frmheater::cmdCalculate_Click},
            {ui->cmdClear_1, &frmheater::cmdClear_Click},
            {ui->cmdPrint_2, &frmheater::printWindow},
            {ui->cmdClose_3, &frmheater::endProgram},
            {ui->Command2, [this] { showHelp(help::Htrtext1); }},
            {ui->Command5, [this] { launchCalculator(calculator::kPaths); }},
            {ui->Command1, [this] { WindowRegistry::show<frmkitchen2>(); }},
            {ui->Command6, &frmheater::Command6_Click},
            {ui->Command3, &frmheater::Command3_Click},
            {ui->Command4, &frmheater::Command4_Click},
            {ui->Open, [this] { record_->open(); }},
            {ui->SaveAs, [this] { record_->saveAs(); }},
            {ui->Option1, [this] { HeaterMethodSwitch(heater::HeaterMethod::Storage); }},
            {ui->Option2, [this] { HeaterMethodSwitch(heater::HeaterMethod::Instantaneous); }},
        });
    // The method switch runs whenever a method becomes selected: by a click, by another
    // window selecting it, or by Open putting a file's method back. Selecting the method that
    // is already selected changes nothing, so rates the user edited stay.
}

// Defined here, where Ui::frmheater is complete, because unique_ptr must see the full type to
// delete it.
frmheater::~frmheater() = default;

void frmheater::cmdCalculate_Click() {
    heater::WaterHeaterLoads in;
    // Each count box is paired with its rate source: the thirteen fixed rows and the Bathroom Grp.
    // row Text34 take a combo box, the four user rows a rate text box, crossed as Text12_1 with
    // Text15_0 and Text11_2 with Text15_3. This is the order the logic receives, which differs
    // from kDefaultRates.
    const std::pair<QLineEdit*, std::string> rows[heater::kLoadRows] = {
        {ui->Text1, text(ui->Combo2)},      {ui->TEXT2_0, text(ui->Combo3)},
        {ui->Text3, text(ui->Combo4)},      {ui->Text4, text(ui->Combo5)},
        {ui->Text5, text(ui->Combo6)},      {ui->Text6, text(ui->Combo7)},
        {ui->Text7, text(ui->Combo1)},      {ui->Text8, text(ui->Combo8)},
        {ui->Text17, text(ui->Combo19)},    {ui->Text9, text(ui->Combo9)},
        {ui->Text10, text(ui->Combo10)},    {ui->Text11_0, text(ui->Combo12)},
        {ui->Text12_0, text(ui->Combo13)},  {ui->Text12_1, text(ui->Text15_0)},
        {ui->Text11_2, text(ui->Text15_3)}, {ui->Text12_2, text(ui->Text15_2)},
        {ui->Text34, text(ui->Combo15)},    {ui->Text11_1, text(ui->Text15_1)},
    };
    // Texts are copied as they read, blanks included; parsing and what a non-number means are left
    // to the logic.
    for (int i = 0; i < heater::kLoadRows; ++i)
        in.rows[i] = {text(rows[i].first), rows[i].second};
    // Option1 is never read: any state with Option2 unchecked counts as storage.
    in.method = ui->Option2->isChecked() ? heater::HeaterMethod::Instantaneous
                                         : heater::HeaterMethod::Storage;
    in.incomingTemp = text(ui->Combo20);
    in.hotWaterTemp = text(ui->Combo11_0);
    in.storageTemp = text(ui->Combo14);
    in.storageFactor = text(ui->Combo21);
    in.demandFactor = text(ui->Combo22);
    in.efficiencyPercent = text(ui->Combo23);
    // Typed, or sent over by the kitchen tool; the "TOTAL:" box typed, or written by the
    // Hunter's curve or by the storage method.
    in.kitchenBtuh = qnum::inputText(ui->Text21);
    // The other addends are read as displayed, unlike the kitchen boxes above, which go through
    // qnum::inputText to read back the text setProgramText put there.
    in.otherBtuh = text(ui->Text18_0);
    in.kitchenKw = qnum::inputText(ui->Text20);
    in.otherKw = text(ui->Text18_1);
    in.kitchenStorage = qnum::inputText(ui->Text25);
    in.otherStorage = text(ui->Text27);
    // Passed under either method; under storage it holds what was typed or the load total of the
    // previous Calculate.
    in.gpmText = qnum::inputText(ui->Text16);

    const heater::WaterHeaterResults r = heater::CalculateWaterHeaterLoads(in);
    // Example: with Option2 checked the load total, counted in HWSFU, lands in Text33 for Get
    // Hunters, and Text16 keeps the gpm that was just read from it.
    setText(in.method == heater::HeaterMethod::Storage ? ui->Text16 : ui->Text33, r.loadTotal);
    // The same adjusted flow fills two boxes, both of which HeaterMethodSwitch hides under the
    // instantaneous method.
    setText(ui->Text31, r.adjustedFlow);
    setText(ui->Text32, r.adjustedFlow);
    setText(ui->Text18_4, r.inputBtuh);
    setText(ui->Text28, r.totalBtuh);
    setText(ui->Text18_7, r.electricKw);
    setText(ui->Text29, r.totalKw);
    setText(ui->Text19, r.storageGallons);
    setText(ui->Text26, r.totalStorage);
}

// Blanks every count, user row, result, addend and the heater label. The "TOTAL:" and
// fixture unit boxes become empty so that the instantaneous method knows no flow was given.
void frmheater::cmdClear_Click() {
    const QString blank = QStringLiteral(" ");
    // The project fields Text22, Text23 and Text24 and every combo box are not in the list, so
    // project data, rates, temperatures, factors and efficiency survive a clear.
    for (QLineEdit* box :
         {ui->Text1,    ui->TEXT2_0,  ui->Text3,    ui->Text4,    ui->Text5,    ui->Text6,
          ui->Text7,    ui->Text8,    ui->Text9,    ui->Text10,   ui->Text11_0, ui->Text12_0,
          ui->Text11_1, ui->Text12_1, ui->Text11_2, ui->Text12_2, ui->Text16,   ui->Text17,
          ui->Text18_4, ui->Text28,   ui->Text18_7, ui->Text29,   ui->Text19,   ui->Text25,
          ui->Text26,   ui->Text27,   ui->Text21,   ui->Text18_0, ui->Text20,   ui->Text18_1,
          ui->Text13_1, ui->Text13_2, ui->Text14_1, ui->Text14_2, ui->Text15_0, ui->Text15_1,
          ui->Text15_2, ui->Text15_3, ui->Text30,   ui->Text31,   ui->Text32,   ui->Text33,
          ui->Text34}) {
        // Only these five get an empty string; the rest get a single space. Text33 must be truly
        // empty: Get Hunters copies it into the Hunter's curve window, whose Calculate stops only
        // on an empty text.
        const bool empty = box == ui->Text16 || box == ui->Text13_1 || box == ui->Text15_1 ||
                           box == ui->Text33 || box == ui->Text34;
        box->setText(empty ? QString() : blank);
    }
}

void frmheater::takeFixtureCounts(const FixtureCounts& c) {
    // The pairs hold references into counts, so the table is valid only during this call; user row
    // names go to Text13_x and Text14_x, quantities to Text11_x and Text12_x.
    const std::pair<QLineEdit*, const QString&> boxes[] = {
        {ui->Text1, c.privateLavs},
        {ui->TEXT2_0, c.publicLavs},
        {ui->Text3, c.sinks},
        {ui->Text4, c.comboLavs},
        {ui->Text5, c.clothesWashers},
        {ui->Text6, c.bathtubs},
        {ui->Text7, c.mopReceptors},
        {ui->Text8, c.serviceSinks},
        {ui->Text17, c.whirlpools},
        {ui->Text9, c.dishwashers},
        {ui->Text10, c.scrubSinks},
        {ui->Text11_0, c.privateShowers},
        {ui->Text12_0, c.publicShowers},
        {ui->Text13_1, c.userRows[0].name},
        {ui->Text11_1, c.userRows[0].quantity},
        {ui->Text14_1, c.userRows[1].name},
        {ui->Text12_1, c.userRows[1].quantity},
        {ui->Text13_2, c.userRows[2].name},
        {ui->Text11_2, c.userRows[2].quantity},
        {ui->Text14_2, c.userRows[3].name},
        {ui->Text12_2, c.userRows[3].quantity},
        {ui->Text22, c.date},
        {ui->Text24, c.projectNumber},
        {ui->Text23, c.projectName},
        {ui->Text34, c.bathroomGroups},
    };
    for (const auto& [box, text] : boxes)
        box->setText(text);
    // The method is set only after every box is filled; an empty method leaves the selection,
    // rates and captions as they are.
    if (c.method)
        (*c.method == heater::HeaterMethod::Storage ? ui->Option1 : ui->Option2)->setChecked(true);
}

// The totals are the kitchen tool's results: this window reads them back as such.
void frmheater::takeKitchenTotals(const QString& btuh, const QString& kw, const QString& storage) {
    // These are the boxes Calculate reads as kitchenBtuh, kitchenKw and kitchenStorage.
    qnum::setProgramText(ui->Text21, btuh);
    qnum::setProgramText(ui->Text20, kw);
    qnum::setProgramText(ui->Text25, storage);
}

void frmheater::takeHuntersFlow(const QString& gpm) {
    // Under the storage method the next Calculate overwrites this flow with the load total.
    qnum::setProgramText(ui->Text16, gpm);
}

void frmheater::Command6_Click() {
    // Filled before show, so the window opens with the total the last instantaneous Calculate
    // wrote into Text33, or an empty box after Clear.
    WindowRegistry::get<frmHunters>()->setFixtureUnits(ui->Text33->text());
    WindowRegistry::show<frmHunters>();
}

void frmheater::HeaterMethodSwitch(heater::HeaterMethod method) {
    // Each run overwrites all fourteen rates and the efficiency, so rates typed under the old
    // method are lost on a change of method.
    const bool storage = method == heater::HeaterMethod::Storage;
    const QString unit = storage ? QStringLiteral("GPH") : QStringLiteral("HWSFU");
    // Eighteen labels take GPH or HWSFU; Label11_17 alone reads GPM rather than HWSFU under
    // instantaneous.
    for (QLabel* label : {ui->Label11_0, ui->Label11_1, ui->Label11_2, ui->Label11_3, ui->Label11_4,
                          ui->Label11_5, ui->Label11_6, ui->Label11_7, ui->Label11_8, ui->Label11_9,
                          ui->Label11_10, ui->Label11_11, ui->Label11_12, ui->Label11_13,
                          ui->Label11_14, ui->Label14, ui->Label11_16, ui->Label11_18})
        label->setText(unit);
    ui->Label11_17->setText(storage ? QStringLiteral("GPH") : QStringLiteral("GPM"));

    // Combo21 and Combo22, read as storage and demand factor, show with Label29 and Label30 only
    // under storage; Text33, Label36 and Get Hunters only under instantaneous.
    for (QWidget* w : {static_cast<QWidget*>(ui->Label29), static_cast<QWidget*>(ui->Label30),
                       static_cast<QWidget*>(ui->Combo21), static_cast<QWidget*>(ui->Combo22)})
        w->setVisible(storage);
    for (QWidget* w : {static_cast<QWidget*>(ui->Text33), static_cast<QWidget*>(ui->Label36),
                       static_cast<QWidget*>(ui->Command6)})
        w->setVisible(!storage);

    // Example: switching to instantaneous sets Combo2 from "2" to "1"; Combo15 leaves its start
    // value "7.5" for "25" or "3".
    for (const DefaultRate& rate : kDefaultRates)
        (ui.get()->*rate.box)
            ->setEditText(QString::fromLatin1(storage ? rate.storage : rate.instantaneous));
    // Combo23 is read by Calculate as efficiencyPercent.
    ui->Combo23->setEditText(storage ? QStringLiteral("80") : QStringLiteral("98"));

    // Hidden under instantaneous: the storage temperature Combo14, the adjusted flow boxes and
    // Frame2 with these labels; their texts stay and reappear on switching back.
    for (QWidget* w : {static_cast<QWidget*>(ui->Frame2), static_cast<QWidget*>(ui->Label17_19),
                       static_cast<QWidget*>(ui->Text31), static_cast<QWidget*>(ui->Label17_7),
                       static_cast<QWidget*>(ui->Label17_13), static_cast<QWidget*>(ui->Text32),
                       static_cast<QWidget*>(ui->Label17_9), static_cast<QWidget*>(ui->Label33),
                       static_cast<QWidget*>(ui->Combo14), static_cast<QWidget*>(ui->Label17_3)})
        w->setVisible(storage);
}

void frmheater::Command3_Click() {
    // Both report buttons fill the shared HeatResult from the window's current texts without
    // calculating, then one previews it and the other prints it.
    HeatResult* report = WindowRegistry::get<HeatResult>();
    fillHeatResult(this, report);
    WindowRegistry::show(report);
}

void frmheater::Command4_Click() {
    HeatResult* report = WindowRegistry::get<HeatResult>();
    fillHeatResult(this, report);
    report::print(report);
}
