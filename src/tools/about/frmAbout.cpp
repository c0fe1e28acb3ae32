#include "tools/about/frmAbout.h"

#include "ui_frmAbout.h"

#include "logic/constants.h"

#include <QKeyEvent>

frmAbout::frmAbout(QWidget* parent) : ToolWindow(parent), ui(new Ui::frmAbout) {
    ui->setupUi(this);
    // A dialog border without minimise and maximise buttons, kept out of the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Opens where it always opened, not centred: the client area at (2340, 1935) twips.
    setGeometry(pixelsFromTwips(2340), pixelsFromTwips(1935), width(), height());
    setFixedSize(size());
    ui->picIcon->load(QStringLiteral(":/icons/tamsu.svg"));

    // "OK" is the default and the cancel button.
    ui->cmdOK->setDefault(true);
    setDefaultButton(ui->cmdOK);
    bindHandlers(this, {{ui->cmdOK, [this] { close(); }}});

    Form_Load();
}

frmAbout::~frmAbout() {
    delete ui;
}

void frmAbout::Form_Load() {
    setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(tamsu::kAppTitle));
    ui->lblVersion->setText(QString::fromLatin1(tamsu::kVersionText));
    ui->lblTitle->setText(QStringLiteral("Tamsu Plumbing Calculator"));
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        ui->cmdOK->click();
        return;
    }
    ToolWindow::keyPressEvent(event);
}
