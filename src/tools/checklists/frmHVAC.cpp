#include "tools/checklists/frmHVAC.h"

#include "framework/HelpWindow.h"
#include "tools/checklists/HvacChecklistRecord.h"
#include "ui_frmHVAC.h"
#include "tools/common/HelpPages.h"

frmHVAC::frmHVAC() : ui(std::make_unique<Ui::frmHVAC>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmHVAC"));

    Setup setup;
    setup.record = std::make_unique<HvacChecklistRecord>(this);
    setup.banner = QStringLiteral("Label9_1");
    setup.headings = {QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                      QStringLiteral("Label4")};
    setup.pageCombo = QStringLiteral("Combo1");
    setup.rowComboText = QString();
    setup.picture = QStringLiteral("Picture1");
    setUpChecklist(setup);
    ui->Text1->setFocus();

    bindHandlers(this, {{"cmdClear", &frmHVAC::clearChecklist},
                        {"cmdOpen", &frmHVAC::openChecklist},
                        {"SaveAs", &frmHVAC::saveChecklist},
                        {"cmdPrint", &frmHVAC::printWindow},
                        {"CmdCloseAll", &frmHVAC::closeAll},
                        {"Command1", [this] { showHelp(help::MTEXT); }}});
}

frmHVAC::~frmHVAC() = default;
