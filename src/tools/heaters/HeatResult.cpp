/*
 * Builds the general water heater's print preview and fills it from the heater window. The
 * constructor styles the sheet and binds Close to hide. fillHeatResult reads the heater's load
 * total and two design combos into heater::generalReportFigures. It then sets the unit captions
 * and shown rows for the heater's method, copies texts through the copies() table via
 * report::fill, and finally writes the boxes whose values are worked out or defaulted. The heater
 * is only read; every write goes to the report.
 */
#include "tools/heaters/HeatResult.h"

#include "framework/ControlText.h"
#include "framework/QtNum.h"
#include "tools/heaters/logic/water_heater_sizing.h"
#include "ui_HeatResult.h"

#include <QAbstractButton>
#include <QPushButton>

HeatResult::HeatResult() : ui(std::make_unique<Ui::HeatResult>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("HeatResult"));
    setTitleStyle(ui->Label1);
    // Only the point size changes; each heading keeps the rest of its own font.
    for (QLabel* heading : {ui->Label17_0, ui->Label2, ui->Label3, ui->Label4, ui->Label22,
                            ui->Label23, ui->Label25, ui->Label32, ui->Label24}) {
        QFont f = heading->font();
        f.setPointSizeF(9.75);
        heading->setFont(f);
    }
    // A fixed light grey window colour; setAutoFillBackground makes the widget paint it instead of
    // letting the parent show through.
    QPalette sheet = palette();
    sheet.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(sheet);
    setAutoFillBackground(true);
    finishSetup();
    // Close only hides the report, so the window and its filled texts remain for the next showing.
    bindHandlers(this, {{ui->Command1, &HeatResult::hide}});
}

HeatResult::~HeatResult() = default;

namespace {

// Report box <- heater control, copied as the heater shows it.
const ReportFill& copies() {
    // Built once on first call and reused after that. The lambda takes the report box first but
    // stores the pair as source then box: add("Text24", "Combo1") puts the heater's Combo1 into
    // the report's Text24.
    static const ReportFill table = [] {
        ReportFill t;
        auto add = [&t](const char* box, const char* source) {
            t.append({QString::fromLatin1(source), QString::fromLatin1(box)});
        };
        add("Text33", "Text23");
        add("Text34", "Text24");
        add("Text35", "Text22");
        add("Text36", "Text30");
        // These controls have the same name on both windows and copy straight across.
        for (const char* count :
             {"Text1",    "TEXT2_0",  "Text3",    "Text4",    "Text5",    "Text6",    "Text7",
              "Text8",    "Text9",    "Text10",   "Text17",   "Text11_0", "Text11_1", "Text11_2",
              "Text12_0", "Text12_1", "Text12_2", "Text13_1", "Text14_1", "Text13_2", "Text14_2",
              "Text15_1", "Text15_0", "Text15_3", "Text15_2"})
            add(count, count);
        add("Text18", "Combo2");
        add("Text19", "Combo3");
        add("Text20", "Combo4");
        add("Text21", "Combo5");
        add("Text22", "Combo6");
        add("Text23", "Combo7");
        add("Text24", "Combo1");
        add("Text25", "Combo8");
        add("Text26", "Combo19");
        add("Text27", "Combo9");
        add("Text28", "Combo10");
        add("Text29", "Combo12");
        add("Text30", "Combo13");
        add("Text43", "Combo20");
        add("Text44", "Combo11_0");
        add("Text45", "Combo14");
        add("Text46", "Combo21");
        add("Text47", "Combo22");
        add("Text48", "Combo23");
        add("Text16", "Text16");
        // Combo22 and Combo21 are each copied twice, into Text47 and Text46 with the design
        // parameters and into Text31 and Text38 for the equations.
        add("Text31", "Combo22");
        add("Text38", "Combo21");
        add("Text40", "Text25");
        add("Text41", "Text27");
        add("Text42", "Text26");
        add("Text49", "Text18_4");
        add("Text50", "Text21");
        add("Text51", "Text18_0");
        add("Text52", "Text28");
        add("Text53", "Text18_7");
        add("Text54", "Text20");
        add("Text55", "Text18_1");
        add("Text56", "Text29");
        return t;
    }();
    return table;
}

// The report's controls that come and go with the heater's method and check boxes.
void setShown(HeatResult* report, std::initializer_list<const char*> controls, bool shown) {
    // A name the report does not have is skipped rather than dereferenced.
    for (const char* name : controls)
        if (QWidget* w = namedControl<QWidget>(report, name)) w->setVisible(shown);
}

} // namespace

void fillHeatResult(const QWidget* heater, HeatResult* report) {
    // The report's own figures are worked out from the current texts, not taken from the
    // heater's results. The "TOTAL:" box holds the load total the heater wrote, or a flow
    // typed in its place.
    const auto* total = namedControl<const QLineEdit>(heater, "Text16");
    // When the heater has no Text16 line edit, the figures are worked from an empty total.
    const heater::GeneralReportFigures figures = heater::generalReportFigures(
        total ? qnum::inputText(total) : std::string(),
        qnum::toStdString(report::controlText(heater, QStringLiteral("Combo22"))),
        qnum::toStdString(report::controlText(heater, QStringLiteral("Combo21"))));

    // Option2 selects the instantaneous method: the loads read in HWSFU and Label11_15 in GPM.
    // Otherwise every caption reads Gal/Hour and the storage rows are shown.
    const bool instantaneous = namedControl<const QAbstractButton>(heater, "Option2")->isChecked();
    const QString unit = instantaneous ? QStringLiteral("HWSFU") : QStringLiteral("Gal/Hour");
    for (const char* label :
         {"Label11_0", "Label11_1", "Label11_2", "Label11_3", "Label11_4", "Label11_5", "Label11_6",
          "Label11_7", "Label11_8", "Label11_9", "Label11_10", "Label11_11", "Label14", "Label56",
          "Label57", "Label58", "Label59"})
        report->setBoxText(QString::fromLatin1(label), unit);
    report->setBoxText(QStringLiteral("Label11_15"),
                       instantaneous ? QStringLiteral("GPM") : QStringLiteral("Gal/Hour"));
    setShown(report, {"Label33", "Text45", "Label17_3", "Label29", "Text46", "Label30", "Text47"},
             !instantaneous);
    setShown(report,
             {"Label32", "Text37", "Label11_16", "Text38", "Label35", "Text39", "Label36",
              "Label37", "Text40", "Label38", "Label39", "Text41", "Label40", "Line3", "Text42",
              "Label41"},
             !instantaneous);

    // The copies come after the captions and before the worked figures and zero defaults below, so
    // those later writes are what the report finally shows.
    report::fill(heater, report, copies());

    // A figure that did not come out leaves its box with whatever text it already had, since
    // Text32, Text37 and Text39 are not in copies().
    if (figures.adjustedFlow) {
        report->setBoxText(QStringLiteral("Text32"), qnum::toQString(*figures.adjustedFlow));
        report->setBoxText(QStringLiteral("Text37"), qnum::toQString(*figures.adjustedFlow));
    }
    if (figures.buildingStorage)
        report->setBoxText(QStringLiteral("Text39"), qnum::toQString(*figures.buildingStorage));

    // A user row without a name loses its "X" and unit; nothing shows them again while the
    // report exists.
    struct UserRow {
        const char* name;
        const char* times;
        const char* unit;
    };
    for (const UserRow& row :
         {UserRow{"Text13_1", "Label52", "Label56"}, UserRow{"Text14_1", "Label53", "Label57"},
          UserRow{"Text13_2", "Label54", "Label58"}, UserRow{"Text14_2", "Label55", "Label59"}})
        if (report::controlText(heater, QString::fromLatin1(row.name)).isEmpty())
            setShown(report, {row.times, row.unit}, false);

    // Addends never given read 0 on the printed equation.
    struct Addend {
        const char* source;
        const char* box;
    };
    // This must follow report::fill. The addend boxes are copied from these sources, so an empty
    // source has just written an empty box, which is replaced here by 0.
    for (const Addend& a : {Addend{"Text21", "Text50"}, Addend{"Text18_0", "Text51"},
                            Addend{"Text20", "Text54"}, Addend{"Text18_1", "Text55"}})
        if (report::controlText(heater, QString::fromLatin1(a.source)).isEmpty())
            report->setBoxText(QString::fromLatin1(a.box), QStringLiteral("0"));

    // Check1 and Check2 each show or hide one energy line. Unlike the user rows, these are set
    // both ways on every fill.
    setShown(report,
             {"Text49", "Label42", "Text50", "Label44", "Text51", "Label45", "Text52", "Label46"},
             namedControl<const QAbstractButton>(heater, "Check1")->isChecked());
    setShown(report,
             {"Text53", "Label48", "Text54", "Label49", "Text55", "Label50", "Text56", "Label51"},
             namedControl<const QAbstractButton>(heater, "Check2")->isChecked());
}
