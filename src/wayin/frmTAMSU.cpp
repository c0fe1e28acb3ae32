#include "wayin/frmTAMSU.h"

#include "ui_frmTAMSU.h"

#include "wayin/LauncherTargets.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QSvgWidget>

namespace {

// Room a caption leaves at the sides of its button (frame and padding).
constexpr int kCaptionMargin = 8;

// Button -> the window it shows.
struct Launch {
    const char* button;
    const char* window;
};
const Launch kLaunches[] = {
    {"Command1", "frmBooster3"},    {"Command2", "frmMed"},       {"Command3", "frmRecirc"},
    {"Command4", "frmLift"},        {"Command5", "thermal"},      {"Command6", "frmFixture"},
    {"Command7", "frmFPump"},       {"Command8", "frmGas"},       {"Command9", "frmFireflow"},
    {"Command10_0", "frmExpand"},   {"Command11", "frmVelocity"}, {"Command12", "Formmix"},
    {"Command13", "frmSoftner"},    {"Command14", "frmStorm2"},   {"Command15", "SiteSTorm"},
    {"Command16", "Street2"},       {"Command17", "frmSump"},     {"Command18", "frmCooling"},
    {"Command19", "frmkitchen2"},   {"Command20", "frmPSizer"},   {"Command21", "frmheater"},
    {"Command22", "Usage"},         {"Command23", "Volume"},      {"Command24", "frmAbout"},
    {"Command25", "frmHorsepower"}, {"Command26", "frmsanSizer"}, {"Command27", "frmHVAC"},
    {"Command28", "frmElec"},       {"Command29", "frmMEDADD"},
};

// Picture beside each button.
struct Picture {
    const char* control;
    const char* file;
};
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
    for (QPushButton* b : {ui->Command11, ui->Command24}) {
        QFont f = b->font();
        f.setPointSizeF(12);
        b->setFont(f);
    }
    QFont elec = ui->Command28->font();
    elec.setPointSizeF(9.75);
    ui->Command28->setFont(elec);
    setTitleStyle(ui->Label1);

    // A face wider than the one the layout was measured with must not cut the texts: the
    // title grows about its centre, a caption steps down in size until it fits its button.
    const int titleWidth = ui->Label1->sizeHint().width();
    if (titleWidth > ui->Label1->width()) {
        QRect r = ui->Label1->geometry();
        ui->Label1->setGeometry(r.center().x() - titleWidth / 2, r.y(), titleWidth, r.height());
    }
    for (QPushButton* b : findChildren<QPushButton*>())
        fitCaption(b, b->text(), kCaptionMargin, 0.25);

    for (const Picture& p : kPictures) {
        if (auto* w = findChild<QSvgWidget*>(QString::fromLatin1(p.control)))
            w->load(QStringLiteral(":/icons/launcher/%1.svg").arg(QString::fromLatin1(p.file)));
    }

    // Each button shows the window of its row; a tool that is not built yet has no window to
    // show, and its button stays disabled.
    for (const Launch& l : kLaunches) {
        const auto show = launcherTarget(QString::fromLatin1(l.window));
        if (auto* b = findChild<QPushButton*>(QString::fromLatin1(l.button)))
            b->setEnabled(static_cast<bool>(show));
        bindHandler(this, l.button, [show] {
            if (show) show();
        });
    }

    // The focus starts on the first button of the tab order that has a tool behind it.
    QWidget* first = ui->Command2;
    for (QWidget* w = first; w;) {
        if (qobject_cast<QPushButton*>(w) && w->isEnabled()) {
            w->setFocus();
            break;
        }
        w = w->nextInFocusChain();
        if (w == first) break;
    }
}

frmTAMSU::~frmTAMSU() {
    delete ui;
}
