#include "tools/checklists/frmElec.h"

#include "framework/HelpWindow.h"
#include "ui_frmElec.h"

frmElec::frmElec() : ui(std::make_unique<Ui::frmElec>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmElec"));

    Setup setup;
    setup.fields = &checklist::elecRecord();
    setup.banner = QStringLiteral("Label9_1");
    setup.headings = {QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                      QStringLiteral("Label4"), QStringLiteral("Label5")};
    setup.pageCombo = QStringLiteral("Combo31");
    setup.rowComboText = QStringLiteral(" ");
    setup.picture = QStringLiteral("Picture1");
    setUpChecklist(setup);
    ui->Text1_0->setFocus();

    connect(ui->cmdClear, &QPushButton::clicked, this, &frmElec::cmdClear_Click);
    connect(ui->cmdOpen, &QPushButton::clicked, this, &frmElec::cmdOpen_Click);
    connect(ui->cmdSave, &QPushButton::clicked, this, &frmElec::cmdSave_Click);
    connect(ui->Command1, &QPushButton::clicked, this, &frmElec::Command1_Click);
    connect(ui->End, &QPushButton::clicked, this, &frmElec::End_Click);
    connect(ui->Command6, &QPushButton::clicked, this, &frmElec::Command6_Click);
}

frmElec::~frmElec() = default;

void frmElec::cmdClear_Click() {
    clearChecklist();
}

void frmElec::cmdOpen_Click() {
    openChecklist();
}

void frmElec::cmdSave_Click() {
    saveChecklist();
}

void frmElec::Command1_Click() {
    printWindow();
}

void frmElec::End_Click() {
    closeAll();
}

void frmElec::Command6_Click() {
    showHelp(QStringLiteral("ETEXT"));
}
