/*
 * Builds the launcher window once its layout file has made the controls. The constructor first
 * sets fonts the layout cannot hold, then widens the title or refits captions that a wider face
 * would cut, then loads a picture into each named picture control. Finally it ties each button to
 * one tool window through the window registry. Pictures and handlers come from two tables, so a
 * tool's button, its picture and its window class are matched by the object names in those tables,
 * not by the order of the controls on the form.
 */
#include "wayin/frmTAMSU.h"

#include "ui_frmTAMSU.h"

#include "framework/WindowRegistry.h"
#include "tools/about/frmAbout.h"
#include "tools/checklists/frmElec.h"
#include "tools/checklists/frmHVAC.h"
#include "tools/demand/Usage.h"
#include "tools/demand/frmCooling.h"
#include "tools/demand/frmFixture.h"
#include "tools/demand/frmSoftner.h"
#include "tools/fuelgas/frmGas.h"
#include "tools/heaters/frmheater.h"
#include "tools/heaters/frmkitchen2.h"
#include "tools/horsepower/frmHorsepower.h"
#include "tools/hotwater/Formmix.h"
#include "tools/hotwater/Volume.h"
#include "tools/hotwater/frmExpand.h"
#include "tools/hotwater/frmRecirc.h"
#include "tools/hotwater/thermal.h"
#include "tools/medgas/frmMEDADD.h"
#include "tools/medgas/frmMed.h"
#include "tools/pumps_fire/Street2.h"
#include "tools/pumps_fire/frmBooster3.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/pumps_fire/frmFireflow.h"
#include "tools/sanitary/frmLift.h"
#include "tools/sanitary/frmSump.h"
#include "tools/sanitary/frmsanSizer.h"
#include "tools/storm/SiteSTorm.h"
#include "tools/storm/frmStorm2.h"
#include "tools/water/frmPSizer.h"
#include "tools/water/frmVelocity.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QSvgWidget>

namespace {

// Room a caption leaves at the sides of its button (frame and padding).
constexpr int kCaptionMargin = 8;

// One instantiation per tool window, so the button table below can hold plain function pointers
// with no captured state.
template <class Window> void launch() {
    WindowRegistry::show<Window>();
}

// Picture beside each button.
struct Picture {
    // Object name of a QSvgWidget in the layout, looked up by findChild when the window is built.
    const char* control;
    // Base name of the picture under :/icons/launcher/ without the suffix: "grate" loads
    // ":/icons/launcher/grate.svg".
    const char* file;
};
// Names may repeat on the file side: Image2 and Image26 both show letters_mg, and Picture1 and
// Picture2 both show exchange_arrows. A control name the form lacks is passed over by the loop
// below without error.
const Picture kPictures[] = {
    {"Image1", "pumps_pair"},        {"Image2", "letters_mg"},      {"Image3", "lift_basin"},
    {"Image4", "expansion_tank"},    {"Image5", "fixture"},         {"Image6", "fire_pump"},
    {"Image7", "gas_flame"},         {"Image8", "expansion_loop"},  {"Image9", "fire_hydrant"},
    {"Image10", "water_meter"},      {"Image11", "recirc_pump"},    {"Image12", "mixing_valve"},
    {"Image13", "softener"},         {"Image14", "roof_drain"},     {"Image15", "grate"},
    {"Image16", "pressure_gauge"},   {"Image17", "sump_pump"},      {"Image18", "cooling_tower"},
    {"Image19", "heater_cabinet"},   {"Image20", "hot_cold_pipes"}, {"Image21", "water_heater"},
    {"Image22", "pipe_volume"},      {"Image23", "lightning_bolt"}, {"Image24", "drain_branch"},
    {"Image25", "velocity_bars"},    {"Image26", "letters_mg"},     {"Picture1", "exchange_arrows"},
    {"Picture2", "exchange_arrows"},
};

} // namespace

frmTAMSU::frmTAMSU(QWidget* parent) : ToolWindow(parent), ui(new Ui::frmTAMSU) {
    ui->setupUi(this);
    setFixedWindow(true);
    centerOnScreen();

    // Point sizes the layout file cannot hold.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        QFont f = b->font();
        f.setPointSizeF(11.25);
        b->setFont(f);
    }
    // Runs after the loop over every button, so these two end at 12 points rather than the 11.25
    // the loop gave them; swapping the order would undo it.
    for (QPushButton* b : {ui->Command11, ui->Command24}) {
        QFont f = b->font();
        f.setPointSizeF(12);
        b->setFont(f);
    }
    // Command28 alone is set smaller, and for the same reason it must come after the general loop.
    QFont elec = ui->Command28->font();
    elec.setPointSizeF(9.75);
    ui->Command28->setFont(elec);
    // Comes before the title is measured, so the width read below is taken in whatever font this
    // style leaves on the label.
    setTitleStyle(ui->Label1);

    // A face wider than the one the layout was measured with must not cut the texts: the
    // title grows about its centre, a caption steps down in size until it fits its button.
    const int titleWidth = ui->Label1->sizeHint().width();
    // Only a wider hint moves the label, and its left edge is set so the centre stays put. For
    // example, a label at x 100 and 200 wide has centre 199 (QRect counts its right edge
    // inclusively). With a hint of 240 it moves to x 79 and becomes 240 wide.
    if (titleWidth > ui->Label1->width()) {
        QRect r = ui->Label1->geometry();
        ui->Label1->setGeometry(r.center().x() - titleWidth / 2, r.y(), titleWidth, r.height());
    }
    // Runs after all font changes above, so each caption is fitted in the font its button finally
    // has, measured against the button's width less kCaptionMargin.
    for (QPushButton* b : findChildren<QPushButton*>())
        fitCaption(b, b->text(), kCaptionMargin, 0.25);

    for (const Picture& p : kPictures) {
        // findChild returns null for a name the form does not hold, and the if then skips it.
        if (auto* w = findChild<QSvgWidget*>(QString::fromLatin1(p.control)))
            w->load(QStringLiteral(":/icons/launcher/%1.svg").arg(QString::fromLatin1(p.file)));
    }

    // Each button shows its tool's window and passes it nothing.
    const struct {
        // Button taken from the layout; every entry here is bound by the loop below.
        QPushButton* button;
        // One of the launch instantiations above; it takes nothing and returns nothing.
        void (*launch)();
    } launches[] = {
        {ui->Command1, &launch<frmBooster3>},    {ui->Command2, &launch<frmMed>},
        {ui->Command3, &launch<frmRecirc>},      {ui->Command4, &launch<frmLift>},
        {ui->Command5, &launch<thermal>},        {ui->Command6, &launch<frmFixture>},
        {ui->Command7, &launch<frmFPump>},       {ui->Command8, &launch<frmGas>},
        {ui->Command9, &launch<frmFireflow>},    {ui->Command10_0, &launch<frmExpand>},
        {ui->Command11, &launch<frmVelocity>},   {ui->Command12, &launch<Formmix>},
        {ui->Command13, &launch<frmSoftner>},    {ui->Command14, &launch<frmStorm2>},
        {ui->Command15, &launch<SiteSTorm>},     {ui->Command16, &launch<Street2>},
        {ui->Command17, &launch<frmSump>},       {ui->Command18, &launch<frmCooling>},
        {ui->Command19, &launch<frmkitchen2>},   {ui->Command20, &launch<frmPSizer>},
        {ui->Command21, &launch<frmheater>},     {ui->Command22, &launch<Usage>},
        {ui->Command23, &launch<Volume>},        {ui->Command24, &launch<frmAbout>},
        {ui->Command25, &launch<frmHorsepower>}, {ui->Command26, &launch<frmsanSizer>},
        {ui->Command27, &launch<frmHVAC>},       {ui->Command28, &launch<frmElec>},
        {ui->Command29, &launch<frmMEDADD>},
    };
    // Only buttons listed in the table get a handler from this loop; a button left out of it would
    // do nothing when clicked.
    for (const auto& l : launches)
        bindHandler(this, l.button, l.launch);

    // The focus starts on the first button of the tab order, "Med. Gas Piping".
    ui->Command2->setFocus();
}

// ui was made with new in the constructor and is freed here. The widgets that setupUi made are
// children of this window and go with it.
frmTAMSU::~frmTAMSU() {
    delete ui;
}
