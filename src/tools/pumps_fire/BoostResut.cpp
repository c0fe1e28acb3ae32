/*
 * Builds the booster pump's print preview and the table that fills it. boostResutFill pairs each
 * control of the booster window with a box of the preview, in the order they are written. It also
 * works out three figures through booster::reportFigures, from the booster window's texts at the
 * moment the table is made. The constructor only lays out the window and binds Close to hide.
 */
#include "tools/pumps_fire/BoostResut.h"

#include "framework/QtNum.h"
#include "tools/pumps_fire/logic/booster_pump.h"
#include "ui_BoostResut.h"

BoostResut::BoostResut() : ui(std::make_unique<Ui::BoostResut>()) {
    ui->setupUi(this);
    setTitleStyle(ui->Label1);
    finishLayout();
    // Close hides the preview; its content stays for the next look.
    bindHandlers(this, {{ui->Command1, &BoostResut::hide}});
}

BoostResut::~BoostResut() = default;

ReportFill boostResutFill(const QWidget* booster) {
    // Reads a booster control's text by its object name and returns it as a std::string.
    const auto text = [booster](const char* control) {
        return qnum::toStdString(report::controlText(booster, QString::fromLatin1(control)));
    };
    // The three figures come from the booster's Combo9, Text11, Combo6 and Text15 as they stand at
    // this call. Each figure is optional.
    const booster::ReportTexts figures =
        booster::reportFigures(text("Combo9"), text("Text11"), text("Combo6"), text("Text15"));
    // A figure whose step fails leaves its box as it was.
    const auto figure = [](const std::optional<std::string>& value,
                           const QString& box) -> ReportBox {
        // With no figure, the entry has no source name. Its getter looks up the registered
        // BoostResut when the fill runs and reads that box back, giving an empty string if no
        // preview is registered.
        if (!value)
            return {QString(), box, [box] {
                        const QWidget* member = WindowRegistry::find(QStringLiteral("BoostResut"));
                        return member ? report::controlText(member, box) : QString();
                    }};
        // The figure is converted once, here. The getter then returns that fixed text on every
        // call.
        const QString t = qnum::toQString(*value);
        return {QString(), box, [t] { return t; }};
    };
    // Pairs are not one-to-one: Text13 of the booster fills preview boxes Text11 and Text25, and
    // Text14 fills Text21 and Text24. The three computed figures take their place in the write
    // order between the plain pairs.
    return {
        {QStringLiteral("Text22"), QStringLiteral("Text31")},
        {QStringLiteral("Text21"), QStringLiteral("Text30")},
        {QStringLiteral("Text3"), QStringLiteral("Text22")},
        {QStringLiteral("TEXT2"), QStringLiteral("Text12")},
        {QStringLiteral("Text1_0"), QStringLiteral("Text23")},
        {QStringLiteral("Text5"), QStringLiteral("Text1")},
        {QStringLiteral("Combo1"), QStringLiteral("TEXT2")},
        {QStringLiteral("Text6"), QStringLiteral("Text3")},
        {QStringLiteral("Text7"), QStringLiteral("Text4")},
        {QStringLiteral("Combo2"), QStringLiteral("Text5")},
        {QStringLiteral("Combo3"), QStringLiteral("Text6")},
        {QStringLiteral("Text8"), QStringLiteral("Text7")},
        {QStringLiteral("Combo4"), QStringLiteral("Text8")},
        {QStringLiteral("Text9"), QStringLiteral("Text9")},
        {QStringLiteral("Combo5"), QStringLiteral("Text10")},
        {QStringLiteral("Text10"), QStringLiteral("Text27")},
        {QStringLiteral("Text11"), QStringLiteral("Text13")},
        {QStringLiteral("Combo6"), QStringLiteral("Text14")},
        {QStringLiteral("Combo7"), QStringLiteral("Text15")},
        {QStringLiteral("Text12"), QStringLiteral("Text16")},
        {QStringLiteral("Combo8"), QStringLiteral("Text17")},
        {QStringLiteral("Combo9"), QStringLiteral("Text18")},
        figure(figures.equivalentLength, QStringLiteral("Text19")),
        figure(figures.pipeFriction, QStringLiteral("Text20")),
        {QStringLiteral("Text13"), QStringLiteral("Text11")},
        {QStringLiteral("Text14"), QStringLiteral("Text21")},
        {QStringLiteral("Text14"), QStringLiteral("Text24")},
        {QStringLiteral("Text13"), QStringLiteral("Text25")},
        {QStringLiteral("Text15"), QStringLiteral("Text26")},
        figure(figures.tdhFeet, QStringLiteral("Text28")),
        {QStringLiteral("Text4"), QStringLiteral("Text29")},
    };
}
