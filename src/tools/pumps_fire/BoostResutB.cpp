#include "tools/pumps_fire/BoostResutB.h"

#include "ui_BoostResutB.h"

BoostResutB::BoostResutB() : ui(std::make_unique<Ui::BoostResutB>()) {
    ui->setupUi(this);
    QFont titleFont = ui->Label1->font();
    titleFont.setPointSizeF(13.5);
    ui->Label1->setFont(titleFont);
    finishLayout();
}

BoostResutB::~BoostResutB() = default;
