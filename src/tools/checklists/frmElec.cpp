/*
 * Builds the electrical checklist window from its designed form, then gives the checklist base
 * everything it needs in one Setup: the ElecChecklistRecord, the banner, five heading labels, the
 * page combo Combo31, a single-space row combo text and the picture.
 */
#include "tools/checklists/frmElec.h"

#include "framework/HelpWindow.h"
#include "tools/checklists/ElecChecklistRecord.h"
#include "tools/common/HelpPages.h"
#include "ui_frmElec.h"

frmElec::frmElec() : ui(std::make_unique<Ui::frmElec>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmElec"));

    Setup setup;
    setup.record = std::make_unique<ElecChecklistRecord>(this);
    setup.banner = ui->Label9_1;
    setup.headings = {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5};
    setup.pageCombo = ui->Combo31;
    setup.rowComboText = QStringLiteral(" ");
    setup.picture = ui->Picture1;
    setUpChecklist(setup);
    // Text1_0 holds the date, the first field of the electrical record.
    ui->Text1_0->setFocus();

    bindHandlers(this, {{ui->cmdClear, &frmElec::clearChecklist},
                        {ui->cmdOpen, &frmElec::openChecklist},
                        {ui->cmdSave, &frmElec::saveChecklist},
                        {ui->Command1, &frmElec::printWindow},
                        {ui->End, &frmElec::endProgram},
                        {ui->Command6, [this] { showHelp(help::ETEXT); }}});
}

frmElec::~frmElec() = default;
