#include "framework/Platform.h"

#include "logic/constants.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

namespace {
Platform* g_platform = nullptr;

QString runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters({kFilterAllFiles, kFilterDataFiles});
    // On Linux "*.*" would hide names without a dot; the all-files entry keeps its text
    // but lists every file.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        if (f != kFilterAllFiles) return;
        if (auto* model = dialog.findChild<QFileSystemModel*>()) model->setNameFilters({"*"});
    });
    dialog.selectNameFilter(kFilterDataFiles);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}
} // namespace

Platform& Platform::get() {
    static QtPlatform fallback;
    return g_platform ? *g_platform : fallback;
}

void Platform::set(Platform* platform) {
    g_platform = platform;
}

void QtPlatform::message(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption.isNull() ? QString(tamsu::kAppTitle) : caption,
                    text, QMessageBox::Ok);
    box.exec();
}

void QtPlatform::warning(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Warning, caption.isNull() ? QString(tamsu::kAppTitle) : caption,
                    text, QMessageBox::Ok);
    box.exec();
}

QString QtPlatform::openFileName(QWidget* parent) {
    return runFileDialog(parent, QFileDialog::AcceptOpen);
}

QString QtPlatform::saveFileName(QWidget* parent) {
    return runFileDialog(parent, QFileDialog::AcceptSave);
}

void QtPlatform::printWindow(QWidget* window) {
    if (!window) return;
    // grab() renders a hidden window too, without showing it.
    window->ensurePolished();
    QPixmap image = window->grab();

    QPrinter printer(QPrinter::HighResolution);
    if (QPrinterInfo::defaultPrinter().isNull() && QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer on this desktop: the page goes to a PDF file the user names.
        QFileDialog dialog(window, QStringLiteral("Save Page as PDF"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(QStringLiteral("PDF Files (*.pdf)"));
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dialog.selectedFiles().first());
    }
    QPainter painter;
    if (!painter.begin(&printer)) return;
    QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    // Never enlarge beyond the screen size in inches: a small window prints small.
    double dpi = printer.resolution();
    double screenDpi = window->logicalDpiX() > 0 ? window->logicalDpiX() : 96;
    QSize natural(int(image.width() * dpi / screenDpi), int(image.height() * dpi / screenDpi));
    if (natural.width() <= page.width() && natural.height() <= page.height()) size = natural;
    painter.drawPixmap(QRect(QPoint(0, 0), size), image);
    painter.end();
}

bool QtPlatform::startProgram(const QString& path) {
    if (!QFileInfo(path).isExecutable()) return false;
    return QProcess::startDetached(path, {});
}

bool QtPlatform::startDesktopCalculator() {
    static const char* const candidates[] = {"gnome-calculator", "kcalc",         "galculator",
                                             "mate-calc",        "qalculate-gtk", "xcalc"};
    for (const char* name : candidates) {
        QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) return QProcess::startDetached(found, {});
    }
    return false;
}

void QtPlatform::endProgram() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}
