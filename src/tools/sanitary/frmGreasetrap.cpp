#include "tools/sanitary/frmGreasetrap.h"

#include "framework/ControlText.h"
#include "framework/QtNum.h"
#include "tools/sanitary/logic/grease_trap_sizing.h"
#include "ui_frmGreasetrap.h"

#include <QPixmap>
#include <QRadioButton>

frmGreasetrap::frmGreasetrap() : ui(std::make_unique<Ui::frmGreasetrap>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmGreasetrap"));
    // This window carries no icon: an empty icon would fall back to the program's, so it gets
    // a blank one.
    QPixmap none(32, 32);
    none.fill(Qt::transparent);
    setWindowIcon(QIcon(none));
    // No default button: Enter does not press "Calculate Tank Size".
    finishSetup();
    setFixedWindow(true);
    ui->txtSeating->setFocus();
    centerOnScreen();

    bindHandlers(this, {{ui->Command1, &frmGreasetrap::Command1_Click},
                        {ui->Command2, [this] { ui->TxtResult->setText(QString()); }}});
}

frmGreasetrap::~frmGreasetrap() = default;

// Each group's chosen option stands for its factor, a group without a choice for 0. A seat
// count that is not a number, or a product beyond the range of a double, gives no size.
void frmGreasetrap::Command1_Click() {
    double factor[4] = {0, 0, 0, 0};
    for (const grease::GreaseTrapFactor& f : grease::GreaseTrapFactors()) {
        auto* option = namedControl<QRadioButton>(this, std::string(f.option).c_str());
        if (option && option->isChecked()) factor[static_cast<int>(f.group)] = f.factor;
    }
    QString result;
    num::step([&] {
        const double seats = qnum::readDouble(ui->txtSeating->text());
        result = qnum::text(num::checked(
            grease::GreaseTrapVolume(seats, factor[0], factor[1], factor[2], factor[3])));
    });
    ui->TxtResult->setText(result);
}
