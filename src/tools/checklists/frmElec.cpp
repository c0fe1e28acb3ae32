#include "tools/checklists/frmElec.h"

#include "framework/HelpWindow.h"
#include "tools/checklists/ElecChecklistRecord.h"
#include "ui_frmElec.h"
#include "tools/common/HelpPages.h"

frmElec::frmElec() : ui(std::make_unique<Ui::frmElec>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmElec"));

    Setup setup;
    setup.record = std::make_unique<ElecChecklistRecord>(this);
    setup.banner = QStringLiteral("Label9_1");
    setup.headings = {QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                      QStringLiteral("Label4"), QStringLiteral("Label5")};
    setup.pageCombo = QStringLiteral("Combo31");
    setup.rowComboText = QStringLiteral(" ");
    setup.picture = QStringLiteral("Picture1");
    setUpChecklist(setup);
    ui->Text1_0->setFocus();

    bindHandlers(this, {{"cmdClear", &frmElec::clearChecklist},
                        {"cmdOpen", &frmElec::openChecklist},
                        {"cmdSave", &frmElec::saveChecklist},
                        {"Command1", &frmElec::printWindow},
                        {"End", &frmElec::closeAll},
                        {"Command6", [this] { showHelp(help::ETEXT); }}});
}

frmElec::~frmElec() = default;
