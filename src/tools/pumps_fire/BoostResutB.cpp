/*
 * Builds the street pressure preview: its layout and title style. It binds no handlers.
 */
#include "tools/pumps_fire/BoostResutB.h"

#include "ui_BoostResutB.h"

BoostResutB::BoostResutB() : ui(std::make_unique<Ui::BoostResutB>()) {
    ui->setupUi(this);
    setTitleStyle(ui->Label1);
    finishLayout();
}

BoostResutB::~BoostResutB() = default;
