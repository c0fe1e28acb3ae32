#include "framework/Platform.h"

#include "framework/BlockedClose.h"
#include "framework/ScreenFit.h"
#include "framework/WaylandSettings.h"
#include "logic/constants.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {
Platform* g_platform = nullptr;

// Qt's own dialogs keep their state (last folder, history, sidebar, column widths) in the
// user's settings of the "QtProject" organisation and read it back at the next start. The
// program keeps nothing between runs, so Qt's settings live in a private folder that goes
// with the run.
void keepQtSettingsInTheRun() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tamsu-run-XXXXXX"));
    static const bool redirected = [] {
        // Without a temporary folder the settings go where nothing can be created.
        const QString path = folder.isValid() ? folder.path() : QStringLiteral("/dev/null/tamsu");
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            for (const auto scope : {QSettings::UserScope, QSettings::SystemScope})
                QSettings::setPath(format, scope, path);
        return true;
    }();
    Q_UNUSED(redirected);
}

// Types and icons by name only. Qt's own provider reads a file's first bytes to tell its type
// when the name does not, on the window's thread: a file whose read never returns
// (/proc/kmsg run as root, a device) would freeze the dialog for good.
class NameOnlyIconProvider : public QAbstractFileIconProvider {
  public:
    NameOnlyIconProvider()
        : folder_(QApplication::style()->standardIcon(QStyle::SP_DirIcon)),
          file_(QApplication::style()->standardIcon(QStyle::SP_FileIcon)),
          drive_(QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon)) {}

    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot()) return drive_;
        return info.isDir() ? folder_ : file_;
    }
    QString type(const QFileInfo& info) const override {
        if (info.isRoot()) return QStringLiteral("Drive");
        if (info.isDir()) return QStringLiteral("Folder");
        // A regular file by its extension, a pipe, device or socket by its kind: neither
        // opens the file.
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

  private:
    QIcon folder_, file_, drive_;
};

// Every file dialog of the program (QtPlatform has kept Qt's settings in the run): Qt's own,
// started in the folder the program chooses, listing pipes and devices too (a user who types
// such a name sees it) and typing every entry by its name only. The dialog is its window's child
// and lives on the heap: a window that goes while the dialog runs deletes it, and what is left of
// it here is not freed twice.
class FileDialog {
  public:
    FileDialog(QWidget* parent, const QString& caption, const QString& folder,
               QFileDialog::AcceptMode mode)
        : window_(parent), dialog_(new QFileDialog(parent, caption, folder)) {
        // The widgets (and their file model) exist from here on, so the provider reaches the
        // model before it types its first entry.
        dialog_->setOption(QFileDialog::DontUseNativeDialog);
        dialog_->setIconProvider(&icons_);
        dialog_->setFilter(dialog_->filter() | QDir::System);
        dialog_->setAcceptMode(mode);
        dialog_->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                             : QFileDialog::AnyFile);
        dialog_->setDirectory(folder);
    }
    ~FileDialog() { delete dialog_.data(); }
    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;

    QFileDialog& operator*() { return *dialog_; }
    QFileDialog* operator->() { return dialog_; }

    // The chosen name, or empty when cancelled. A dialog whose window went meanwhile counts as
    // cancelled: nothing is done for a window that is gone.
    QString run() {
        const bool forWindow = !window_.isNull();
        const int answer = dialog_->exec();
        if (!dialog_ || (forWindow && !window_) || answer != QDialog::Accepted ||
            dialog_->selectedFiles().isEmpty())
            return {};
        return dialog_->selectedFiles().first();
    }

  private:
    NameOnlyIconProvider icons_; // outlives the dialog's model
    QPointer<QWidget> window_;
    QPointer<QFileDialog> dialog_;
};

QString runDataFileDialog(QWidget* parent, const QString& folder, QFileDialog::AcceptMode mode) {
    FileDialog dialog(parent, QString(), folder, mode);
    dialog->setNameFilters({kFilterAllFiles, kFilterDataFiles});
    // On Linux "*.*" would hide names without a dot; the all-files entry keeps its text but
    // lists every file. Choosing it in a save dialog also makes Qt turn a typed "plan.dat"
    // into "plan.*": the name typed before the choice is put back.
    auto* model = dialog->findChild<QFileSystemModel*>();
    auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QString before, now; // the name's last two texts
    if (nameEdit) {
        QObject::connect(
            nameEdit, &QLineEdit::textChanged, &*dialog,
            [&before, &now](const QString& text) { before = std::exchange(now, text); });
    }
    QObject::connect(&*dialog, &QFileDialog::filterSelected, &*dialog,
                     [&dialog, model, nameEdit, &before](const QString& filter) {
                         if (filter != kFilterAllFiles) return;
                         if (model) model->setNameFilters({QStringLiteral("*")});
                         if (nameEdit && dialog->acceptMode() == QFileDialog::AcceptSave &&
                             nameEdit->text().endsWith(QLatin1String(".*")) &&
                             !before.endsWith(QLatin1String(".*")))
                             nameEdit->setText(before);
                     });
    dialog->selectNameFilter(kFilterDataFiles);
    return dialog.run();
}
} // namespace

Platform& Platform::get() {
    static QtPlatform fallback;
    return g_platform ? *g_platform : fallback;
}

void Platform::set(Platform* platform) {
    g_platform = platform;
    // The platform runs the windows' modal dialogs: from here on no window goes while one that
    // blocks it runs.
    refuseClosingBlockedWindows();
}

namespace {
bool underWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The program's windows in the order they last had the focus, the latest last.
QList<QPointer<QWindow>>& focusOrder() {
    static QList<QPointer<QWindow>> order;
    return order;
}

void noteFocus(QWindow* window) {
    QList<QPointer<QWindow>>& order = focusOrder();
    order.removeIf([window](const QPointer<QWindow>& w) { return !w || w == window; });
    if (window) order.append(window);
}

// Under Wayland a box with no parent is one more window to the compositor, which a tiling one
// (sway) tiles beside the program's windows, narrower than the box; a dialog of a window it floats
// whole at its own size. So there the box is the dialog of the window its user worked in last
// (the focus may be on its way back from a dialog just closed), as its transient parent alone:
// as a child widget it would take that window's font. Elsewhere Qt places the box itself,
// centred on the screen, as ever.
void runBox(QMessageBox& box) {
    if (underWayland()) {
        const QList<QPointer<QWindow>>& order = focusOrder();
        for (auto w = order.crbegin(); w != order.crend(); ++w) {
            if (!*w || !(*w)->isVisible()) continue;
            box.winId();
            box.windowHandle()->setTransientParent(*w);
            break;
        }
    }
    box.exec();
}
} // namespace

void QtPlatform::message(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption.isNull() ? QString(tamsu::kAppTitle) : caption,
                    text, QMessageBox::Ok);
    runBox(box);
}

void QtPlatform::warning(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Warning, caption.isNull() ? QString(tamsu::kAppTitle) : caption,
                    text, QMessageBox::Ok);
    runBox(box);
}

QtPlatform::QtPlatform() {
    keepQtSettingsInTheRun();
    refuseClosingBlockedWindows();
    // The dialogs are Qt's own, so no desktop's native dialog helper is ever made (it would
    // keep state of its own).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    static const bool followed = [] {
        if (!underWayland()) return false;
        noteFocus(QGuiApplication::focusWindow());
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, &noteFocus);
        return true;
    }();
    Q_UNUSED(followed);
}

QString QtPlatform::openFileName(QWidget* parent) {
    return runDataFileDialog(parent, startFolder(), QFileDialog::AcceptOpen);
}

QString QtPlatform::saveFileName(QWidget* parent) {
    return runDataFileDialog(parent, startFolder(), QFileDialog::AcceptSave);
}

void QtPlatform::fileUsed(const QString& path) {
    if (!path.isEmpty()) lastFolder_ = QFileInfo(path).absolutePath();
}

QString QtPlatform::startFolder() const {
    // A folder removed since its file was used gives way to the current directory.
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir()) return lastFolder_;
    return QDir::currentPath();
}

void QtPlatform::printWindow(QWidget* window) {
    if (!window) return;
    // grab() renders a hidden window too, without showing it.
    window->ensurePolished();
    // A window too large for its screen shows its form scrolled: the page holds the whole form.
    const QScrollArea* scrolled = formScrollArea(window);
    QPixmap image = scrolled ? scrolled->widget()->grab() : window->grab();

    QPrinter printer(QPrinter::HighResolution);
    QString pdf;
    if (QPrinterInfo::defaultPrinter().isNull() && QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer on this desktop: the page goes to a PDF file the user names.
        FileDialog dialog(window, QStringLiteral("Save Page as PDF"), startFolder(),
                          QFileDialog::AcceptSave);
        dialog->setNameFilter(QStringLiteral("PDF Files (*.pdf)"));
        dialog->setDefaultSuffix(QStringLiteral("pdf"));
        pdf = dialog.run();
        if (pdf.isEmpty()) return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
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
    if (painter.end() && !pdf.isEmpty()) fileUsed(pdf);
}

namespace {
// Started detached, with the environment the user gave the program, not the settings of Qt
// the program gave itself.
bool startDetached(const QString& program) {
    QProcess process;
    process.setProgram(program);
    process.setProcessEnvironment(environmentForStartedPrograms());
    return process.startDetached();
}
} // namespace

bool QtPlatform::startProgram(const QString& path) {
    if (!QFileInfo(path).isExecutable()) return false;
    return startDetached(path);
}

bool QtPlatform::startDesktopCalculator() {
    static const char* const candidates[] = {"gnome-calculator", "kcalc",         "galculator",
                                             "mate-calc",        "qalculate-gtk", "xcalc"};
    for (const char* name : candidates) {
        QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) return startDetached(found);
    }
    return false;
}

void QtPlatform::endProgram() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}
