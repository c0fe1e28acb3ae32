// Qt's own Save As in a program of its own, with nothing of TAMSU's: the judge of what a window
// manager does with a dialog that no program looks after. Shows `count` Save As dialogs (one
// where no count is given), or with `window` after the count as many plain windows (a QWidget
// with a label and a button, as a tool window is one), prints each one's X window id on a line
// of its own once all are shown, and runs until its input closes.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

std::unique_ptr<QWidget> plainSaveAs() {
    auto dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Plain Save As"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(
        {QStringLiteral("All Files (*.*)"), QStringLiteral("Data Files (*.dat)")});
    return dialog;
}

std::unique_ptr<QWidget> plainWindow() {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Plain Window"));
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel(QStringLiteral("A plain Qt window."), window.get()));
    layout->addWidget(new QPushButton(QStringLiteral("Close"), window.get()));
    window->resize(420, 300);
    return window;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const bool windows = argc > 2 && std::strcmp(argv[2], "window") == 0;
    std::vector<std::unique_ptr<QWidget>> shown;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<QWidget> w = windows ? plainWindow() : plainSaveAs();
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get(), 60000)) return 1;
        shown.push_back(std::move(w));
    }
    for (const auto& w : shown)
        std::printf("%llu\n", static_cast<unsigned long long>(w->winId()));
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) app.quit();
    });
    return app.exec();
}
