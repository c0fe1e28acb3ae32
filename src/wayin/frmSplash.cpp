#include "wayin/frmSplash.h"

#include "ui_frmSplash.h"

#include "framework/ScreenFit.h"
#include "framework/WindowRegistry.h"
#include "logic/constants.h"
#include "wayin/frmTAMSU.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

frmSplash::frmSplash(QWidget* parent) : QWidget(parent), ui(new Ui::frmSplash) {
    ui->setupUi(this);
    // A dialog has no entry of its own in the task bar; no title bar, no control box.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The splash counts as a window of its own: closing it while nothing else is open ends
    // the program.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(size());
    // It opens centred on the screen.
    ::centerOnScreen(this);

    QFont title = ui->lblProductName->font();
    title.setPointSizeF(32.25);
    ui->lblProductName->setFont(title);
    ui->imgLogo->load(QStringLiteral(":/icons/tamsu.svg"));

    // Only the frame's own surface answers a click: the picture and the labels take theirs.
    for (QWidget* w :
         {static_cast<QWidget*>(ui->imgLogo), static_cast<QWidget*>(ui->lblProductName),
          static_cast<QWidget*>(ui->Label2), static_cast<QWidget*>(ui->LblVersion)})
        w->setAttribute(Qt::WA_NoMousePropagation);
    ui->Frame1->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    // A coarse timer may end up to a twentieth early: the splash stays its whole two seconds.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);

    Form_Load();
}

frmSplash::~frmSplash() {
    delete ui;
}

void frmSplash::Form_Load() {
    ui->lblProductName->setText(QString::fromLatin1(tamsu::kAppTitle));
    ui->lblProductName->adjustSize();
    ui->LblVersion->setText(QString::fromLatin1(tamsu::kVersionText));
}

// The launcher is shown before the splash closes: for a moment no window would be open,
// and the program would end.
void frmSplash::openLauncher() {
    WindowRegistry::show<frmTAMSU>();
    close();
}

void frmSplash::Timer1_Timer() {
    Timer1->stop();
    openLauncher();
}

void frmSplash::Frame1_Click() {
    Timer1->stop();
    openLauncher();
}

void frmSplash::Form_KeyPress() {
    Timer1->stop();
    close();
}

// The two seconds count from the window's first expose, not from the show: a window system
// that is slow to map it (a compositor stopped on a busy machine) would otherwise take them
// all before the splash is ever drawn. The expose comes as an event; nothing waits for it.
void frmSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!timerStarted_ && windowHandle()) windowHandle()->installEventFilter(this);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && !timerStarted_ &&
        windowHandle()->isExposed() && isVisible()) {
        timerStarted_ = true;
        windowHandle()->removeEventFilter(this);
        Timer1->start();
    }
    if (watched == ui->Frame1) {
        // A click is a press and a release of the left button, both on the frame.
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            framePressed_ = mouse->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            bool click = framePressed_ && mouse->button() == Qt::LeftButton &&
                         ui->Frame1->rect().contains(mouse->position().toPoint());
            framePressed_ = false;
            if (click) {
                Frame1_Click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // Keys that produce a character: letters, digits, punctuation, space, Enter, Esc and
    // Backspace. Shift, function and arrow keys produce none.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Space:
        Form_KeyPress();
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint()) {
        Form_KeyPress();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmSplash::closeEvent(QCloseEvent* event) {
    // A closed splash never ticks again.
    Timer1->stop();
    QWidget::closeEvent(event);
}
