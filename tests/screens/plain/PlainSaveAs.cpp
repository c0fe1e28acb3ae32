// Qt's own Save As in a program of its own, with nothing of TAMSU's: the judge of what a window
// manager does with a dialog that no program looks after. Shows `count` Save As dialogs (one
// where no count is given), prints each one's X window id on a line of its own once all are
// shown, and runs until its input closes.
#include <QApplication>
#include <QFileDialog>
#include <QSocketNotifier>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    std::vector<std::unique_ptr<QFileDialog>> dialogs;
    for (int i = 0; i < count; ++i) {
        auto dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Plain Save As"));
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setNameFilters(
            {QStringLiteral("All Files (*.*)"), QStringLiteral("Data Files (*.dat)")});
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get(), 60000)) return 1;
        dialogs.push_back(std::move(dialog));
    }
    for (const auto& dialog : dialogs)
        std::printf("%llu\n", static_cast<unsigned long long>(dialog->winId()));
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) app.quit();
    });
    return app.exec();
}
