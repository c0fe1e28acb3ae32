/*
 * Builds the kitchen hot water print preview and fills it from the kitchen window. The constructor
 * sets one sheet colour, a style sheet that drops line edit frames but boxes four totals, and the
 * font sizes. fillKitchenReport works the demand and storage cells from three kitchen texts, then
 * sets the method's units and storage section and copies texts through copies(). Last it writes
 * the worked cells and sets the visibility of the user rows and energy lines. The kitchen window
 * is only read.
 */
#include "tools/heaters/KitResult.h"

#include "framework/ControlText.h"
#include "tools/heaters/logic/kitchen_hot_water.h"
#include "ui_KitResult.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace {

QString fromStd(const std::string& s) {
    return QString::fromStdString(s);
}

// Every report control the fill copies into, with the kitchen window's control it copies.
const ReportFill& copies() {
    // Built once on first call and reused; each pair is kitchen control then report box. A source
    // may feed more than one box: Combo22 goes to Text47 and Text31, and Combo21 to Text46 and
    // Text38.
    static const ReportFill table = [] {
        ReportFill t;
        const auto add = [&t](const char* source, const char* box) {
            t.append({QString::fromLatin1(source), QString::fromLatin1(box)});
        };
        // The fixture table: count, then rate, row by row.
        add("Text1", "Text1");
        add("Combo2", "Text18");
        add("TEXT2", "TEXT2_0");
        add("Combo3", "Text19");
        add("Text3_0", "Text3");
        add("Combo4", "Text20");
        add("Text4", "Text4");
        add("Combo5", "Text21");
        add("Text5", "Text5");
        add("Combo6", "Text22");
        add("Text6", "Text6");
        add("Combo7", "Text23");
        add("Text7", "Text7");
        add("Combo1", "Text24");
        add("Text8", "Text8");
        add("Combo8", "Text25");
        add("Text17", "Text17");
        add("Combo19", "Text26");
        add("Text9", "Text9");
        add("Combo9", "Text27");
        add("Text10", "Text10");
        add("Combo10", "Text28");
        add("Text11_0", "Text11_0");
        add("Combo12", "Text29");
        add("Text12_0", "Text12_0");
        add("Combo13", "Text30");
        // The user rows' names, counts and rates carry the same names on both windows.
        for (const char* user :
             {"Text13_1", "Text11_1", "Text15_1", "Text14_1", "Text12_1", "Text15_0", "Text13_2",
              "Text11_2", "Text15_3", "Text14_2", "Text12_2", "Text15_2"})
            add(user, user);
        // Design parameters.
        add("Combo20", "Text43");
        add("Combo11_0", "Text44");
        add("Combo14", "Text45");
        add("Combo21", "Text46");
        add("Combo22", "Text47");
        add("Combo23", "Text48");
        // Project, demand, storage and energy.
        add("Text21", "Text33");
        add("Text22", "Text34");
        add("Text20", "Text35");
        add("Text26", "Text36");
        add("Text16", "Text16");
        add("Combo22", "Text31");
        add("Combo21", "Text38");
        add("Text23", "Text40");
        add("Text24", "Text42");
        add("Text18_4", "Text50");
        add("Text18_0", "Text51");
        add("Text18_5", "Text52");
        add("Text18_7", "Text54");
        add("Text18_1", "Text55");
        add("Text18_8", "Text56");
        return t;
    }();
    return table;
}

// The unit labels that read per hour or per minute with the method.
constexpr const char* kUnitLabels[] = {
    "Label11_0", "Label11_1", "Label11_2", "Label11_3", "Label11_4",  "Label11_5",
    "Label11_6", "Label11_7", "Label11_8", "Label11_9", "Label11_10", "Label11_11",
    "Label14",   "Label56",   "Label57",   "Label58",   "Label59",    "Label11_15"};
// What a Storage report shows and an I/SI report hides.
constexpr const char* kStorageControls[] = {
    "Label32", "Text37",  "Label11_16", "Text38",    "Label35", "Text39",
    "Label36", "Label37", "Text40",     "Label38",   "Line3",   "Text42",
    "Label41", "Label33", "Text45",     "Label17_3", "Label29", "Text46"};

} // namespace

KitResult::KitResult() : ui(std::make_unique<Ui::KitResult>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("KitResult"));

    // One sheet colour (that of menu bars); borderless boxes but the four totals.
    QPalette sheet = palette();
    // setAutoFillBackground below makes the window actually paint this colour.
    sheet.setColor(QPalette::Window, QColor(212, 208, 200));
    setPalette(sheet);
    setAutoFillBackground(true);
    // The id selectors outrank the plain QLineEdit rule, so only Text32, Text42, Text52 and Text56
    // regain a border. Every other line edit shows its text directly on the sheet.
    setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; border: none; }"
                       "QLineEdit#Text32, QLineEdit#Text42, QLineEdit#Text52, QLineEdit#Text56 "
                       "{ border: 1px solid black; }"));

    // The heading and total fonts are copies of this 8.25-point base and change only size and
    // weight, so all text on the sheet shares one family.
    QFont regular = font();
    regular.setPointSizeF(8.25);
    setFont(regular);
    setTitleStyle(ui->Label1, true);
    QFont heading = regular;
    heading.setPointSizeF(9.75);
    heading.setBold(true);
    for (QLabel* l : {ui->Label17_0, ui->Label2, ui->Label3, ui->Label4, ui->Label22, ui->Label23,
                      ui->Label25, ui->Label32, ui->Label24})
        l->setFont(heading);
    QFont total = regular;
    total.setBold(true);
    for (QLabel* l : {ui->Label11_15, ui->Label41, ui->Label46, ui->Label51})
        l->setFont(total);

    // Command1 is bound to an empty slot, so pressing Close runs no code of this window.
    bindHandlers(this, {{ui->Command1, &KitResult::Command1_Click}});
    finishLayout();
}

KitResult::~KitResult() = default;

KitResult* fillKitchenReport(const QWidget* kitchen) {
    // The report comes from the registry, so repeated fills reuse one window. The user-row labels
    // hidden in step 5 therefore stay hidden in later fills.
    KitResult* report = WindowRegistry::get<KitResult>();
    const auto text = [kitchen](const char* name) {
        return report::controlText(kitchen, QString::fromLatin1(name)).toStdString();
    };

    // 1. The factors, read before anything is written.
    const kitchen::KitchenReportCells cells =
        kitchen::reportCells(text("Text16"), text("Combo22"), text("Combo21"));

    // 2. The method's units and storage section.
    const bool storage = namedControl<const QAbstractButton>(kitchen, "Option1")->isChecked();
    // Option1 is the storage method: it uses per-hour units and shows the storage controls. The
    // other method reads per minute and hides them.
    const QString unit = storage ? QStringLiteral("Gal/Hour") : QStringLiteral("Gal/min");
    for (const char* name : kUnitLabels)
        namedControl<QLabel>(report, name)->setText(unit);
    namedControl<QLabel>(report, "Label26")
        ->setText(storage ? QStringLiteral("Gals. Total  X ") : QStringLiteral("gpm Total  X"));
    for (const char* name : kStorageControls)
        namedControl<QWidget>(report, name)->setVisible(storage);

    // 3. The copies.
    report::fill(kitchen, report, copies());

    // 4. The worked-out cells; one that overflowed keeps its text.
    if (cells.adjustedLoad) {
        report->setBoxText(QStringLiteral("Text32"), fromStd(*cells.adjustedLoad));
        report->setBoxText(QStringLiteral("Text37"), fromStd(*cells.adjustedLoad));
    }
    // Text32, Text37 and Text39 are not in copies(), so a cell that did not come out keeps the
    // text it already had.
    if (cells.storage) report->setBoxText(QStringLiteral("Text39"), fromStd(*cells.storage));

    // 5. A user row without any name loses its "X" and unit label; nothing shows them again.
    struct UserRow {
        const char *name, *times, *unit;
    };
    for (const UserRow& row :
         {UserRow{"Text13_1", "Label52", "Label56"}, UserRow{"Text14_1", "Label53", "Label57"},
          UserRow{"Text13_2", "Label54", "Label58"}, UserRow{"Text14_2", "Label55", "Label59"}}) {
        if (!report::controlText(kitchen, QString::fromLatin1(row.name)).isEmpty()) continue;
        namedControl<QWidget>(report, row.times)->setVisible(false);
        namedControl<QWidget>(report, row.unit)->setVisible(false);
    }

    // 6. The energy lines the check boxes select.
    const bool btuh = namedControl<const QAbstractButton>(kitchen, "Check1")->isChecked();
    for (const char* name : {"Text50", "Label44", "Text51", "Label45", "Text52", "Label46"})
        namedControl<QWidget>(report, name)->setVisible(btuh);
    const bool kw = namedControl<const QAbstractButton>(kitchen, "Check2")->isChecked();
    for (const char* name : {"Text54", "Label49", "Text55", "Label50", "Text56", "Label51"})
        namedControl<QWidget>(report, name)->setVisible(kw);
    return report;
}
