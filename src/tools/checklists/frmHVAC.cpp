/*
 * Builds the HVAC checklist window the same way as the electrical one, with four headings, Combo1
 * as the page combo and an empty row combo text; its buttons have other names (SaveAs saves,
 * CmdCloseAll ends) and help opens MTEXT.
 */
#include "tools/checklists/frmHVAC.h"

#include "framework/HelpWindow.h"
#include "tools/checklists/HvacChecklistRecord.h"
#include "tools/common/HelpPages.h"
#include "ui_frmHVAC.h"

frmHVAC::frmHVAC() : ui(std::make_unique<Ui::frmHVAC>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmHVAC"));

    Setup setup;
    setup.record = std::make_unique<HvacChecklistRecord>(this);
    setup.banner = ui->Label9_1;
    setup.headings = {ui->Label1, ui->Label2, ui->Label3, ui->Label4};
    setup.pageCombo = ui->Combo1;
    setup.rowComboText = QString();
    setup.picture = ui->Picture1;
    setUpChecklist(setup);
    // Text1 holds the date, the first field of the HVAC record.
    ui->Text1->setFocus();

    bindHandlers(this, {{ui->cmdClear, &frmHVAC::clearChecklist},
                        {ui->cmdOpen, &frmHVAC::openChecklist},
                        {ui->SaveAs, &frmHVAC::saveChecklist},
                        {ui->cmdPrint, &frmHVAC::printWindow},
                        {ui->CmdCloseAll, &frmHVAC::endProgram},
                        {ui->Command1, [this] { showHelp(help::MTEXT); }}});
}

frmHVAC::~frmHVAC() = default;
