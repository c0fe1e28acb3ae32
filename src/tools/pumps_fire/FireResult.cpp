/*
 * Builds the fire pump's print preview, names it FireResult and binds Close to hide it.
 */
#include "tools/pumps_fire/FireResult.h"

#include "ui_FireResult.h"

FireResult::FireResult() : ui(std::make_unique<Ui::FireResult>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("FireResult"));
    setTitleStyle(ui->Label1);
    finishLayout();
    bindHandlers(this, {{ui->Command1, &FireResult::hide}});
}

FireResult::~FireResult() = default;
