/*
 * Runs the test's action under a 50 ms timer that, firing from within each modal dialog's own
 * loop, hands every newly shown modal widget to the hand with its number, then rejects or closes
 * any the hand left open, and returns how many came up.
 */
#include "support/ModalDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

int eachModalDialog(const std::function<void()>& act,
                    const std::function<void(QWidget*, int)>& hand) {
    int count = 0;
    QPointer<QWidget> last;
    // Looked for from the program's own loop: a dialog's loop runs the test's timer too.
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // Comparing with the last one handed keeps a dialog that is still closing from being
        // handed twice.
        if (!dialog || !dialog->isVisible() || dialog == last) return;
        // Stopped while the hand runs, so a loop the hand spins cannot fire this again inside
        // itself.
        watch.stop();
        last = dialog;
        hand(dialog, count++);
        if (last && last->isVisible()) {
            if (auto* left = qobject_cast<QDialog*>(last.data()))
                left->reject();
            else
                last->close();
        }
        watch.start();
    });
    watch.start();
    act();
    watch.stop();
    return count;
}
