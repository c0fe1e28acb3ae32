/*
 * Builds the print preview that both pump basin sizers share, and the table that carries a sizer's
 * boxes into it.
 */
#include "tools/sanitary/PumpBasinReport.h"

#include "ui_PumpBasinReport.h"

PumpBasinReport::PumpBasinReport(const QString& title, const QString& heading)
    : ui(std::make_unique<Ui::PumpBasinReport>()) {
    ui->setupUi(this);
    setWindowTitle(title);
    ui->Label1->setText(heading);
    setTitleStyle(ui->Label1);
    finishLayout();
}

PumpBasinReport::~PumpBasinReport() = default;

ReportFill pumpBasinReportFill(const QString& pumpLabel) {
    // Each pair is a sizer control followed by the report box it fills. Most boxes keep their
    // name, but some move. The pipe size combo Combo3 fills Text4, while the sizer's own Text4,
    // the run time at maximum, fills Text12. The pump flow in Text10 lands in Text21. The same
    // name can therefore appear on both sides with different meanings.
    return {
        {QStringLiteral("Text6"), QStringLiteral("Text6")},
        {QStringLiteral("Text8"), QStringLiteral("Text8")},
        {QStringLiteral("Text7"), QStringLiteral("Text7")},
        {QStringLiteral("Text1"), QStringLiteral("Text1")},
        {QStringLiteral("TEXT2"), QStringLiteral("TEXT2")},
        {QStringLiteral("Text3_0"), QStringLiteral("Text3_0")},
        {QStringLiteral("Combo3"), QStringLiteral("Text4")},
        {QStringLiteral("Combo1"), QStringLiteral("Text5")},
        {QStringLiteral("Text9"), QStringLiteral("Text9")},
        {QStringLiteral("Combo2"), QStringLiteral("Text10")},
        {QStringLiteral("Text10"), QStringLiteral("Text21")},
        {QStringLiteral("Text11"), QStringLiteral("Text20")},
        {QStringLiteral("Text12"), QStringLiteral("Text19")},
        {QStringLiteral("Text16"), QStringLiteral("Text16")},
        {QStringLiteral("Text17"), QStringLiteral("Text17")},
        {QStringLiteral("Text13"), QStringLiteral("Text13")},
        {QStringLiteral("Text14"), QStringLiteral("Text14")},
        {QStringLiteral("Text4"), QStringLiteral("Text12")},
        {QStringLiteral("Text5"), QStringLiteral("Text11")},
        {QStringLiteral("Text15"), QStringLiteral("Text15")},
        {pumpLabel, QStringLiteral("Text18")},
    };
}
