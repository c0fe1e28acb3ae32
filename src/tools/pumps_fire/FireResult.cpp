#include "tools/pumps_fire/FireResult.h"

#include "ui_FireResult.h"

FireResult::FireResult() : ui(std::make_unique<Ui::FireResult>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("FireResult"));
    QFont title = ui->Label1->font();
    title.setPointSizeF(13.5);
    ui->Label1->setFont(title);
    finishLayout();
    connect(ui->Command1, &QPushButton::clicked, this, &FireResult::FireResult_Command1_Click);
}

FireResult::~FireResult() = default;

void FireResult::FireResult_Command1_Click() {
    hide();
}
