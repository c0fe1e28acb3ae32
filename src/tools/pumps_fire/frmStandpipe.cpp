#include "tools/pumps_fire/frmStandpipe.h"

#include "framework/HelpWindow.h"
#include "framework/QtNum.h"
#include "framework/Windows.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/pumps_fire/logic/standpipe_friction.h"
#include "ui_frmStandpipe.h"

#include <array>

namespace {

// The boxes of each section: flow, length, diameter, friction loss.
struct SectionBoxes {
    const char* flow;
    const char* length;
    const char* diameter;
    const char* loss;
};
constexpr std::array<SectionBoxes, standpipe::kSections> kSectionBoxes{{
    {"Text1", "Text4", "Text5", "Text6"},
    {"Text7", "Text22", "Text36", "Text50"},
    {"Text8", "Text23", "Text37", "Text51"},
    {"Text9", "Text24", "Text38", "Text52"},
    {"Text10", "Text25", "Text39", "Text53"},
    {"Text11", "Text26", "Text40", "Text54"},
    {"Text12", "Text27", "Text41", "Text55"},
    {"Text14", "Text28", "Text42", "Text56"},
    {"Text15", "Text29", "Text43", "Text57"},
    {"Text16", "Text30", "Text44", "Text58"},
    {"Text17", "Text31", "Text45", "Text59"},
    {"Text18", "Text32", "Text46", "Text60"},
}};

QLineEdit* box(QWidget* window, const char* name) {
    return window->findChild<QLineEdit*>(QString::fromLatin1(name));
}

QList<RecordField> standpipeFields(QWidget* window) {
    const auto self = [window]() -> QWidget* { return window; };
    auto text = [&](int width, const char* control) {
        return textField(width, self, QString::fromLatin1(control));
    };
    QList<RecordField> f = {text(20, "TEXT2_0"), text(20, "Text13"), text(60, "Text3_0"),
                            text(8, "Combo1"),   text(8, "Combo2"),  text(8, "Text64")};
    for (const SectionBoxes& s : kSectionBoxes)
        for (const char* control : {s.flow, s.length, s.diameter, s.loss})
            f.append(text(8, control));
    return f;
}

} // namespace

frmStandpipe::frmStandpipe() : ui(std::make_unique<Ui::frmStandpipe>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmStandpipe"));
    QFont title = ui->Label9_1->font();
    title.setPointSizeF(13.5);
    ui->Label9_1->setFont(title);
    ui->Image1->load(QStringLiteral(":/icons/launcher/fire_pump.svg"));
    // Not among its list items.
    ui->Combo1->setEditText(QStringLiteral("50"));

    setDefaultButton(ui->Command1);
    finishSetup();
    setFixedWindow(true);

    record_ = std::make_unique<DataRecord>(this, standpipeFields(this));

    connect(ui->Command1, &QPushButton::clicked, this, &frmStandpipe::frmStandpipe_Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &frmStandpipe::frmStandpipe_Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &frmStandpipe::frmStandpipe_Command3_Click);
    connect(ui->Command4, &QPushButton::clicked, this, &frmStandpipe::frmStandpipe_Command4_Click);
    connect(ui->Command5, &QPushButton::clicked, this, &frmStandpipe::frmStandpipe_Command5_Click);
    connect(ui->Command6, &QPushButton::clicked, this, &frmStandpipe::frmStandpipe_Command6_Click);
    connect(ui->Open, &QPushButton::clicked, this, &frmStandpipe::frmStandpipe_Open_Click);
    connect(ui->SaveAs, &QPushButton::clicked, this, &frmStandpipe::frmStandpipe_SaveAs_Click);
}

frmStandpipe::~frmStandpipe() = default;

void frmStandpipe::frmStandpipe_Command1_Click() {
    standpipe::Inputs in;
    in.fittings = qnum::s(ui->Combo1->currentText());
    in.cValue = qnum::s(ui->Combo2->currentText());
    for (int k = 0; k < standpipe::kSections; ++k) {
        const SectionBoxes& s = kSectionBoxes[k];
        in.sections[k] = {qnum::s(box(this, s.flow)->text()), qnum::s(box(this, s.length)->text()),
                          qnum::s(box(this, s.diameter)->text())};
    }
    const standpipe::Results r = standpipe::frictionLoss(in);
    for (int k = 0; k < standpipe::kSections; ++k)
        box(this, kSectionBoxes[k].loss)->setText(qnum::text(r.losses[k]));
    ui->Text64->setText(qnum::text(r.total));
}

// The settings and the project fields stay.
void frmStandpipe::frmStandpipe_Command2_Click() {
    const QString blank = QStringLiteral(" ");
    for (const SectionBoxes& s : kSectionBoxes)
        box(this, s.flow)->setText(blank);
    for (const SectionBoxes& s : kSectionBoxes)
        box(this, s.length)->setText(blank);
    for (const SectionBoxes& s : kSectionBoxes)
        box(this, s.diameter)->setText(blank);
    for (const SectionBoxes& s : kSectionBoxes)
        box(this, s.loss)->setText(blank);
    ui->Text64->setText(blank);
}

// The total as it reads goes into the fire pump window (created hidden when it has none),
// which is neither shown nor recalculated.
void frmStandpipe::frmStandpipe_Command3_Click() {
    frmFPump* pump = Windows::get<frmFPump>();
    if (auto* target = pump->findChild<QLineEdit*>(QStringLiteral("Text8")))
        qnum::setProgramText(target, ui->Text64->text());
}

void frmStandpipe::frmStandpipe_Command4_Click() {
    printWindow();
}

void frmStandpipe::frmStandpipe_Command5_Click() {
    showHelp(QStringLiteral("Standtext"));
}

// This window's own third path.
void frmStandpipe::frmStandpipe_Command6_Click() {
    launchCalculator(kCalculatorPathsStandpipe);
}

void frmStandpipe::frmStandpipe_Open_Click() {
    record_->open();
}

void frmStandpipe::frmStandpipe_SaveAs_Click() {
    record_->saveAs();
}
