#pragma once
// The splash window the program opens on. Two seconds after the window system first shows it,
// or at once on a click on its frame, it gives way to the launcher; a character key closes it
// alone, which ends the program.

#include <QWidget>

namespace Ui {
class frmSplash;
}
class QTimer;

class frmSplash : public QWidget {
    Q_OBJECT
  public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void Timer1_Timer();
    void Frame1_Click();

  private:
    void Form_Load();
    void Form_KeyPress();
    void openLauncher();

    Ui::frmSplash* ui;
    QTimer* Timer1;
    bool framePressed_ = false;
    bool timerStarted_ = false;
};
