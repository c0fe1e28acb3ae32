#include "tools/checklists/frmHVAC.h"

#include "framework/HelpWindow.h"
#include "ui_frmHVAC.h"

frmHVAC::frmHVAC() : ui(std::make_unique<Ui::frmHVAC>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmHVAC"));

    Setup setup;
    setup.fields = &checklist::hvacRecord();
    setup.banner = QStringLiteral("Label9_1");
    setup.headings = {QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                      QStringLiteral("Label4")};
    setup.pageCombo = QStringLiteral("Combo1");
    setup.rowComboText = QString();
    setup.picture = QStringLiteral("Picture1");
    setUpChecklist(setup);
    ui->Text1->setFocus();

    connect(ui->cmdClear, &QPushButton::clicked, this, &frmHVAC::cmdClear_Click);
    connect(ui->cmdOpen, &QPushButton::clicked, this, &frmHVAC::cmdOpen_Click);
    connect(ui->SaveAs, &QPushButton::clicked, this, &frmHVAC::SaveAs_Click);
    connect(ui->cmdPrint, &QPushButton::clicked, this, &frmHVAC::cmdPrint_Click);
    connect(ui->CmdCloseAll, &QPushButton::clicked, this, &frmHVAC::CmdCloseAll_Click);
    connect(ui->Command1, &QPushButton::clicked, this, &frmHVAC::Command1_Click);
}

frmHVAC::~frmHVAC() = default;

void frmHVAC::cmdClear_Click() {
    clearChecklist();
}

void frmHVAC::cmdOpen_Click() {
    openChecklist();
}

void frmHVAC::SaveAs_Click() {
    saveChecklist();
}

void frmHVAC::cmdPrint_Click() {
    printWindow();
}

void frmHVAC::CmdCloseAll_Click() {
    closeAll();
}

void frmHVAC::Command1_Click() {
    showHelp(QStringLiteral("MTEXT"));
}
