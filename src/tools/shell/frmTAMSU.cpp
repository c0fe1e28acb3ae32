/*
 * Main menu window driven by two name tables. One maps each button's object name to the window
 * name it opens; the other maps picture controls to SVG files under the launcher icon resource.
 * The constructor sets fonts, widens the title and shrinks captions to fit, and loads the
 * pictures. It enables each button only when launcherTarget finds a window for its name, connects
 * every button, then focuses the first enabled one. Each click handler passes its own button to
 * launch, which looks the name up again and calls the target it gets.
 */
#include "tools/shell/frmTAMSU.h"

#include "ui_frmTAMSU.h"

#include "tools/shell/LauncherTargets.h"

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
// Button names must match the object names in the layout, and window names must match the keys
// launcherTarget knows. A button left out of this table keeps its layout enabled state, and its
// click does nothing. The table has one row for each of the 29 buttons.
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
// A control that is not found, or is not a QSvgWidget, is skipped at load time. Image26 reuses
// Image2's picture, and both Picture controls share one file.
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
        // Every button gets 11.25 first. The lines below then override Command11, Command24 and
        // Command28, so this loop must come before them.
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
    QFont title = ui->Label1->font();
    title.setPointSizeF(13.5);
    ui->Label1->setFont(title);

    // A face wider than the one the layout was measured with must not cut the texts: the
    // title grows about its centre, a caption steps down in size until it fits its button.
    const int titleWidth = ui->Label1->sizeHint().width();
    // The title is centred on its old middle. For x 100 and width 200, center().x() is 199,
    // because QRect's right edge is left + width - 1. A hint of 240 then places it at x 79 with
    // width 240.
    if (titleWidth > ui->Label1->width()) {
        QRect r = ui->Label1->geometry();
        ui->Label1->setGeometry(r.center().x() - titleWidth / 2, r.y(), titleWidth, r.height());
    }
    // This loop runs after the per-button sizes, so those sizes are only starting points. Each
    // step takes off 0.25 point. From 11.25, 12 or 9.75 the steps land exactly on 6, where
    // shrinking stops even if the caption still overflows. A 100-pixel button leaves 92 pixels for
    // text.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        QFont f = b->font();
        while (f.pointSizeF() > 6 &&
               QFontMetrics(f).horizontalAdvance(b->text()) > b->width() - kCaptionMargin)
            f.setPointSizeF(f.pointSizeF() - 0.25);
        b->setFont(f);
    }

    for (const Picture& p : kPictures) {
        // findChild matches both the name and the type, so a plain label of the same name is not
        // loaded.
        if (auto* w = findChild<QSvgWidget*>(QString::fromLatin1(p.control)))
            w->load(QStringLiteral(":/icons/launcher/%1.svg").arg(QString::fromLatin1(p.file)));
    }

    // A tool that is not built yet has no window to show: its button stays disabled.
    for (const Launch& l : kLaunches) {
        // launcherTarget's result is tested as a bool here and called in launch. The button's
        // state is fixed at construction; later clicks look the target up again.
        if (auto* b = findChild<QPushButton*>(QString::fromLatin1(l.button)))
            b->setEnabled(static_cast<bool>(launcherTarget(QString::fromLatin1(l.window))));
    }

    connect(ui->Command1, &QPushButton::clicked, this, &frmTAMSU::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &frmTAMSU::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &frmTAMSU::Command3_Click);
    connect(ui->Command4, &QPushButton::clicked, this, &frmTAMSU::Command4_Click);
    connect(ui->Command5, &QPushButton::clicked, this, &frmTAMSU::Command5_Click);
    connect(ui->Command6, &QPushButton::clicked, this, &frmTAMSU::Command6_Click);
    connect(ui->Command7, &QPushButton::clicked, this, &frmTAMSU::Command7_Click);
    connect(ui->Command8, &QPushButton::clicked, this, &frmTAMSU::Command8_Click);
    connect(ui->Command9, &QPushButton::clicked, this, &frmTAMSU::Command9_Click);
    // Command10_Click takes an index, so a lambda supplies 0.
    connect(ui->Command10_0, &QPushButton::clicked, this, [this] { Command10_Click(0); });
    connect(ui->Command11, &QPushButton::clicked, this, &frmTAMSU::Command11_Click);
    connect(ui->Command12, &QPushButton::clicked, this, &frmTAMSU::Command12_Click);
    connect(ui->Command13, &QPushButton::clicked, this, &frmTAMSU::Command13_Click);
    connect(ui->Command14, &QPushButton::clicked, this, &frmTAMSU::Command14_Click);
    connect(ui->Command15, &QPushButton::clicked, this, &frmTAMSU::Command15_Click);
    connect(ui->Command16, &QPushButton::clicked, this, &frmTAMSU::Command16_Click);
    connect(ui->Command17, &QPushButton::clicked, this, &frmTAMSU::Command17_Click);
    connect(ui->Command18, &QPushButton::clicked, this, &frmTAMSU::Command18_Click);
    connect(ui->Command19, &QPushButton::clicked, this, &frmTAMSU::Command19_Click);
    connect(ui->Command20, &QPushButton::clicked, this, &frmTAMSU::Command20_Click);
    connect(ui->Command21, &QPushButton::clicked, this, &frmTAMSU::Command21_Click);
    connect(ui->Command22, &QPushButton::clicked, this, &frmTAMSU::Command22_Click);
    connect(ui->Command23, &QPushButton::clicked, this, &frmTAMSU::Command23_Click);
    connect(ui->Command24, &QPushButton::clicked, this, &frmTAMSU::Command24_Click);
    connect(ui->Command25, &QPushButton::clicked, this, &frmTAMSU::Command25_Click);
    connect(ui->Command26, &QPushButton::clicked, this, &frmTAMSU::Command26_Click);
    connect(ui->Command27, &QPushButton::clicked, this, &frmTAMSU::Command27_Click);
    connect(ui->Command28, &QPushButton::clicked, this, &frmTAMSU::Command28_Click);
    connect(ui->Command29, &QPushButton::clicked, this, &frmTAMSU::Command29_Click);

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

// Each button shows the window of its row of the table.
void frmTAMSU::launch(const QPushButton* button) {
    // The search is a linear scan by object name over the 29 rows. It returns at the first match
    // whether or not a target exists, so a button without a window does nothing.
    for (const Launch& l : kLaunches) {
        if (button->objectName() == QLatin1String(l.button)) {
            if (auto show = launcherTarget(QString::fromLatin1(l.window))) show();
            return;
        }
    }
}

void frmTAMSU::Command1_Click() {
    launch(ui->Command1);
}
void frmTAMSU::Command2_Click() {
    launch(ui->Command2);
}
void frmTAMSU::Command3_Click() {
    launch(ui->Command3);
}
void frmTAMSU::Command4_Click() {
    launch(ui->Command4);
}
void frmTAMSU::Command5_Click() {
    launch(ui->Command5);
}
void frmTAMSU::Command6_Click() {
    launch(ui->Command6);
}
void frmTAMSU::Command7_Click() {
    launch(ui->Command7);
}
void frmTAMSU::Command8_Click() {
    launch(ui->Command8);
}
void frmTAMSU::Command9_Click() {
    launch(ui->Command9);
}
// Index is not used; there is only one button of that name.
void frmTAMSU::Command10_Click(int) {
    launch(ui->Command10_0);
}
void frmTAMSU::Command11_Click() {
    launch(ui->Command11);
}
void frmTAMSU::Command12_Click() {
    launch(ui->Command12);
}
void frmTAMSU::Command13_Click() {
    launch(ui->Command13);
}
void frmTAMSU::Command14_Click() {
    launch(ui->Command14);
}
void frmTAMSU::Command15_Click() {
    launch(ui->Command15);
}
void frmTAMSU::Command16_Click() {
    launch(ui->Command16);
}
void frmTAMSU::Command17_Click() {
    launch(ui->Command17);
}
void frmTAMSU::Command18_Click() {
    launch(ui->Command18);
}
void frmTAMSU::Command19_Click() {
    launch(ui->Command19);
}
void frmTAMSU::Command20_Click() {
    launch(ui->Command20);
}
void frmTAMSU::Command21_Click() {
    launch(ui->Command21);
}
void frmTAMSU::Command22_Click() {
    launch(ui->Command22);
}
void frmTAMSU::Command23_Click() {
    launch(ui->Command23);
}
void frmTAMSU::Command24_Click() {
    launch(ui->Command24);
}
void frmTAMSU::Command25_Click() {
    launch(ui->Command25);
}
void frmTAMSU::Command26_Click() {
    launch(ui->Command26);
}
void frmTAMSU::Command27_Click() {
    launch(ui->Command27);
}
void frmTAMSU::Command28_Click() {
    launch(ui->Command28);
}
void frmTAMSU::Command29_Click() {
    launch(ui->Command29);
}
