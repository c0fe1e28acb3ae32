// The real platform class as a user meets it: its file dialogs (filters, start folder, nothing
// kept between runs, folders of special files), printing where no printer exists, and starting
// a calculator, with the environment it gets. Modal dialogs are answered from a timer, with the
// keys a user would press.
#include "framework/Platform.h"
#include "framework/DataRecord.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/ModalDialogs.h"
#include "support/RealPlatform.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt settles where the user's settings live at its first use of them, so the user's config
// folder is pointed at a private one before the test program starts: a dialog that wrote
// Qt's settings, or read them back, would be seen there.
const QString& userConfig() {
    static QTemporaryDir folder;
    static const QString path = folder.path();
    return path;
}
[[maybe_unused]] const bool kUserConfigIsPrivate = [] {
    return qputenv("XDG_CONFIG_HOME", QFile::encodeName(userConfig()));
}();

QString canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

// Runs `answer` on the file dialog once it is up, inside the platform call's modal loop.
void whenDialogUp(std::function<void(QFileDialog*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}

QFileSystemModel* modelOf(QFileDialog* dialog) {
    return dialog->findChild<QFileSystemModel*>();
}

// The names the dialog lists in its folder, sorted.
QStringList listed(QFileDialog* dialog) {
    QFileSystemModel* model = modelOf(dialog);
    const QModelIndex folder = model->index(dialog->directory().absolutePath());
    QStringList names;
    for (int i = 0; i < model->rowCount(folder); ++i) {
        const QModelIndex entry = model->index(i, 0, folder);
        if (entry.flags() & Qt::ItemIsEnabled) names << entry.data().toString();
    }
    names.sort();
    return names;
}

bool waitUntilListed(QFileDialog* dialog, const QStringList& names) {
    return QTest::qWaitFor([&] { return listed(dialog) == names; }, 10000);
}

// The type and icon of every listed entry, as the detail view shows them.
QMap<QString, QString> typesShown(QFileDialog* dialog) {
    QFileSystemModel* model = modelOf(dialog);
    const QModelIndex folder = model->index(dialog->directory().absolutePath());
    QMap<QString, QString> types;
    for (int i = 0; i < model->rowCount(folder); ++i) {
        model->index(i, 0, folder).data(Qt::DecorationRole);
        types.insert(model->index(i, 0, folder).data().toString(),
                     model->index(i, 2, folder).data().toString());
    }
    return types;
}

// The user picks "All Files" from the filter box with the keyboard.
void chooseAllFiles(QFileDialog* dialog) {
    auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(filters, nullptr);
    ASSERT_EQ(filters->currentIndex(), 1);
    QTest::keyClick(filters, Qt::Key_Up);
    ASSERT_EQ(filters->currentText(), kFilterAllFiles);
}

// The user types a name and presses Enter.
void typeName(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

void cancel(QFileDialog* dialog) {
    QTest::keyClick(dialog, Qt::Key_Escape);
}

// Ends the test program when a step does not return in time: a dialog that freezes fails the
// test instead of hanging the run.
class HangGuard {
  public:
    explicit HangGuard(const char* what, int seconds = 60)
        : thread_([this, what, seconds] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!done_cv_.wait_for(lock, std::chrono::seconds(seconds),
                                     [this] { return done_; })) {
                  std::fprintf(stderr, "FAILED: %s did not return within %d s\n", what, seconds);
                  std::_Exit(1);
              }
          }) {}
    ~HangGuard() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_all();
        thread_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    std::thread thread_;
};

// The entries of a folder that anything opens while the watch lives.
class OpenWatch {
  public:
    explicit OpenWatch(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenWatch() {
        if (fd_ >= 0) close(fd_);
    }
    bool valid() const { return fd_ >= 0; }
    QStringList opened() {
        alignas(inotify_event) char buffer[8192];
        ssize_t n;
        while ((n = read(fd_, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && !(event->mask & IN_ISDIR))
                    names_ << QFile::decodeName(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names_;
    }

  private:
    int fd_;
    QStringList names_;
};

// Runs the test in a folder of its own as the current directory.
class QtPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QString previous;
};

} // namespace

TEST_F(QtPlatformTest, DataFileDialogsOfferBothFiltersAndAllFilesListsNamesWithoutADot) {
    files::writeAll(path("plan.dat"), "x");
    files::writeAll(path("notes.txt"), "x");
    files::writeAll(path("README"), "x");
    QtPlatform platform;

    whenDialogUp([&](QFileDialog* d) {
        EXPECT_EQ(d->nameFilters(), QStringList({kFilterAllFiles, kFilterDataFiles}));
        EXPECT_EQ(d->selectedNameFilter(), kFilterDataFiles);
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
        EXPECT_TRUE(waitUntilListed(d, {"plan.dat"})) << listed(d).join(' ').toStdString();
        chooseAllFiles(d);
        EXPECT_TRUE(waitUntilListed(d, {"README", "notes.txt", "plan.dat"}))
            << listed(d).join(' ').toStdString();
        typeName(d, "README");
    });
    EXPECT_EQ(platform.openFileName(nullptr).toStdString(), path("README").toStdString());

    // Saving: choosing "All Files" after typing a name keeps the name as typed.
    whenDialogUp([&](QFileDialog* d) {
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d->selectedNameFilter(), kFilterDataFiles);
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, "job.dat");
        chooseAllFiles(d);
        EXPECT_EQ(edit->text().toStdString(), "job.dat");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(platform.saveFileName(nullptr).toStdString(), path("job.dat").toStdString());

    whenDialogUp(cancel);
    EXPECT_EQ(platform.saveFileName(nullptr), QString());
}

TEST_F(QtPlatformTest, DialogsStartInTheFolderOfTheLastFileUsedAndKeepNothing) {
    // Settings an earlier run of a program that kept them would have left: none is read.
    QTemporaryDir elsewhere;
    const QString earlier = QUrl::fromLocalFile(elsewhere.path()).toString();
    const QByteArray seeded = "[FileDialog]\nhistory=" + earlier.toUtf8() +
                              "\nlastVisited=" + earlier.toUtf8() +
                              "\nshortcuts=" + earlier.toUtf8() + "\nviewMode=List\n";
    files::writeAll(userConfig() + "/QtProject.conf", seeded);

    QDir(dir.path()).mkpath("sub");
    QtPlatform platform;
    EXPECT_EQ(canonical(platform.startFolder()), canonical(dir.path()));
    const auto expectStartIn = [&](const QString& folder) {
        whenDialogUp([folder, earlier](QFileDialog* d) {
            EXPECT_EQ(canonical(d->directory().absolutePath()).toStdString(),
                      canonical(folder).toStdString());
            for (const QString& h : d->history())
                EXPECT_NE(canonical(h), canonical(QUrl(earlier).toLocalFile()));
            EXPECT_FALSE(d->sidebarUrls().contains(QUrl(earlier)));
            EXPECT_EQ(d->viewMode(), QFileDialog::Detail);
            cancel(d);
        });
    };
    expectStartIn(dir.path()); // nothing used yet: the current directory
    EXPECT_EQ(platform.openFileName(nullptr), QString());

    platform.fileUsed(path("sub/job.dat"));
    expectStartIn(path("sub"));
    EXPECT_EQ(platform.saveFileName(nullptr), QString());
    expectStartIn(path("sub"));
    EXPECT_EQ(platform.openFileName(nullptr), QString());

    // The folder went away: back to the current directory.
    QDir(path("sub")).removeRecursively();
    expectStartIn(dir.path());
    EXPECT_EQ(platform.openFileName(nullptr), QString());

    // Nothing of the dialogs reached the user's settings.
    EXPECT_EQ(files::readAll(userConfig() + "/QtProject.conf").toStdString(), seeded.toStdString());
    EXPECT_EQ(QDir(userConfig()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"QtProject.conf"});
}

TEST_F(QtPlatformTest, ListingAFolderOpensNoneOfItsFiles) {
    // A pipe blocks whoever opens it; a file named without a type but holding a PDF header
    // shows whether a dialog reads contents to type its entries.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    files::writeAll(path("sniff"), "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    files::writeAll(path("plan.dat"), "x");
    OpenWatch watch(dir.path());
    ASSERT_TRUE(watch.valid());
    QtPlatform platform;

    HangGuard guard("a dialog listing a folder with a named pipe");
    whenDialogUp([&](QFileDialog* d) {
        chooseAllFiles(d);
        EXPECT_TRUE(waitUntilListed(d, {"pipe", "plan.dat", "sniff"}))
            << listed(d).join(' ').toStdString();
        const QMap<QString, QString> types = typesShown(d);
        EXPECT_FALSE(types.value("sniff").contains("PDF")) << types.value("sniff").toStdString();
        cancel(d);
    });
    EXPECT_EQ(platform.openFileName(nullptr), QString());
    EXPECT_EQ(watch.opened().join(' ').toStdString(), "");
}

TEST_F(QtPlatformTest, ListingProcAsRootNeverBlocks) {
    if (geteuid() != 0) GTEST_SKIP() << "/proc/kmsg blocks its reader only for root";
    QtPlatform platform;
    platform.fileUsed("/proc/kmsg");
    HangGuard guard("a dialog listing /proc");
    whenDialogUp([&](QFileDialog* d) {
        EXPECT_EQ(d->directory().absolutePath(), "/proc");
        chooseAllFiles(d);
        EXPECT_TRUE(QTest::qWaitFor([&] { return listed(d).contains("kmsg"); }, 10000));
        typesShown(d);
        cancel(d);
    });
    EXPECT_EQ(platform.saveFileName(nullptr), QString());
}

TEST_F(QtPlatformTest, WithoutAPrinterThePageIsSavedAsAPdfFile) {
    if (!QPrinterInfo::availablePrinters().isEmpty() || !QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is installed";
    QWidget window;
    window.resize(300, 200);
    auto* label = new QLabel("Total: 16.5", &window);
    label->move(10, 10);
    QDir(dir.path()).mkpath("pages");
    QtPlatform platform;
    platform.fileUsed(path("pages/job.dat"));

    // Cancelled: nothing is written.
    whenDialogUp(cancel);
    platform.printWindow(&window);
    EXPECT_EQ(QDir(path("pages")).entryList(QDir::Files), QStringList());

    // The dialog starts where the last file was used; a name without a suffix gets ".pdf".
    whenDialogUp([&](QFileDialog* d) {
        EXPECT_EQ(canonical(d->directory().absolutePath()), canonical(path("pages")));
        typeName(d, "page");
    });
    platform.printWindow(&window);
    const QByteArray pdf = files::readAll(path("pages/page.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << pdf.left(16).toStdString();
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));

    // The page written is a file used: the next dialog starts in its folder.
    QDir(dir.path()).mkpath("other");
    whenDialogUp([&](QFileDialog* d) {
        d->setDirectory(path("other"));
        typeName(d, "second.pdf");
    });
    platform.printWindow(&window);
    EXPECT_TRUE(QFile::exists(path("other/second.pdf")));
    EXPECT_EQ(canonical(platform.startFolder()), canonical(path("other")));
}

TEST_F(QtPlatformTest, CalculatorIsTheFirstDesktopCalculatorOnThePath) {
    struct PathOnly {
        explicit PathOnly(const QString& folder) { qputenv("PATH", QFile::encodeName(folder)); }
        ~PathOnly() { qputenv("PATH", old); }
        QByteArray old = qgetenv("PATH");
    } pathOnly(dir.path());
    const QString marker = path("started");
    // A fake calculator that writes its name into the marker file.
    const auto install = [&](const QString& name, bool executable = true) {
        files::writeAll(path(name), "#!/bin/sh\necho " + name.toUtf8() + " > '" +
                                        QFile::encodeName(marker) + "'\n");
        QFile::setPermissions(path(name),
                              executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                         : QFile::ReadOwner | QFile::WriteOwner);
    };
    const auto started = [&](const QString& name) {
        const bool seen = QTest::qWaitFor(
            [&] { return files::readAll(marker).trimmed() == name.toUtf8(); }, 10000);
        QFile::remove(marker);
        return seen;
    };
    QtPlatform platform;

    EXPECT_FALSE(platform.startDesktopCalculator()); // none on the PATH
    install("kcalc", false);                         // not executable: no calculator
    EXPECT_FALSE(platform.startDesktopCalculator());

    install("xcalc");
    install("gnome-calculator");
    EXPECT_TRUE(platform.startDesktopCalculator());
    EXPECT_TRUE(started("gnome-calculator"));
    QFile::remove(path("gnome-calculator"));
    EXPECT_TRUE(platform.startDesktopCalculator());
    EXPECT_TRUE(started("xcalc"));

    // A program by its path: a path of another system or a file that is no program fails.
    EXPECT_FALSE(platform.startProgram("c:\\windows\\calc.exe"));
    EXPECT_FALSE(platform.startProgram(path("kcalc")));
    EXPECT_FALSE(platform.startProgram(dir.path()));
    EXPECT_TRUE(platform.startProgram(path("xcalc")));
    EXPECT_TRUE(started("xcalc"));
}

// What the test below runs in a program of its own, started afresh as its user starts it: the
// program puts its own settings in place as it starts, once. Not run on its own.
TEST(StartedPrograms, DISABLED_StartTheCalculatorAndAProgramByItsPath) {
    QtPlatform platform;
    EXPECT_TRUE(platform.startDesktopCalculator());
    const QString program = QStandardPaths::findExecutable(QStringLiteral("tamsu-other-program"));
    EXPECT_TRUE(platform.startProgram(program)) << program.toStdString();
}

// The calculator and a program by its path start with the environment the user gave the program:
// without the Qt setting the program gave itself (the calculator may be a Qt program, which would
// take it for its own), with the user's own setting where the user gave one.
TEST_F(QtPlatformTest, ProgramsStartWithTheUsersEnvironmentNotThePrograms) {
    const QString timeout = QStringLiteral("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT");
    // Each writes the environment it got into a file named after it, whole once it is there.
    const QStringList started{QStringLiteral("gnome-calculator"),
                              QStringLiteral("tamsu-other-program")};
    for (const QString& name : started) {
        files::writeAll(path(name), "#!/bin/sh\nenv > \"$0.part\" && mv \"$0.part\" \"$0.env\"\n");
        QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    for (const char* users : {static_cast<const char*>(nullptr), "250"}) {
        SCOPED_TRACE(users ? "the user's setting " + std::string(users) : "no user's setting");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(timeout);
        if (users) environment.insert(timeout, QString::fromLatin1(users));
        environment.insert(QStringLiteral("PATH"),
                           dir.path() + ':' + environment.value(QStringLiteral("PATH")));
        environment.remove(QStringLiteral("TAMSU_TEST_PLATFORM")); // offscreen, on no display
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_also_run_disabled_tests"),
                       QStringLiteral("--gtest_filter=StartedPrograms.*")});
        ASSERT_TRUE(program.waitForFinished(60000));
        const QString told = QString::fromLocal8Bit(program.readAll());
        ASSERT_TRUE(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0 &&
                    told.contains(QStringLiteral("[  PASSED  ] 1 test")))
            << told.toStdString();
        for (const QString& name : started) {
            const QString written = path(name + ".env");
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(written); }, 20000))
                << name.toStdString() << " did not start";
            const QStringList lines =
                QString::fromLocal8Bit(files::readAll(written)).split(QLatin1Char('\n'));
            QFile::remove(written);
            QStringList settings;
            for (const QString& line : lines)
                if (line.startsWith(timeout + '=')) settings << line;
            EXPECT_EQ(settings.join(' ').toStdString(),
                      users ? (timeout + '=' + QString::fromLatin1(users)).toStdString() : "")
                << name.toStdString();
            // The rest of the environment is passed on.
            EXPECT_TRUE(
                lines.contains(QStringLiteral("PATH=") + environment.value(QStringLiteral("PATH"))))
                << name.toStdString();
        }
    }
}

namespace {

// A window of the registry with a record of its own, as a tool has: deleted on close, and its
// record with it.
class RecordHost : public QWidget {
  public:
    RecordHost() {
        auto* text = new QLineEdit(this);
        text->setObjectName(QStringLiteral("Text1"));
        resize(320, 200);
        record = std::make_unique<DataRecord>(this, QList<RecordField>{textField(
                                                        10, [this] { return this; }, "Text1")});
    }
    std::unique_ptr<DataRecord> record;
};

QPointer<RecordHost> shownHost() {
    QWidget* host =
        WindowRegistry::get(QStringLiteral("RecordHost"), [] { return new RecordHost; });
    WindowRegistry::show(host);
    return static_cast<RecordHost*>(host);
}

bool withPrinter() {
    return !QPrinterInfo::availablePrinters().isEmpty() || !QPrinterInfo::defaultPrinter().isNull();
}

// Runs `act` and gives each modal dialog that comes up meanwhile to `hand`, as it comes up; a
// dialog the hand left open is cancelled after it. The number of dialogs that came up.
int eachModal(const std::function<void()>& act, const std::function<void(QWidget*)>& hand) {
    HangGuard guard("a dialog of the window");
    return eachModalDialog(act, [&](QWidget* dialog, int) { hand(dialog); });
}

// A dialog the platform runs for a window: how many dialogs follow one another when each is
// closed by its own close box (Open and Save As say so after a cancel), whether the dialog is the
// window's child, and whether it comes up only where no printer is installed.
struct WindowDialog {
    const char* name;
    std::function<void(QtPlatform&, RecordHost*)> run;
    int dialogs;
    bool child = true;
    bool withoutPrinter = false;
};

// The dialogs that come up on this machine.
std::vector<WindowDialog> windowDialogs() {
    std::vector<WindowDialog> dialogs = {
        {"Open", [](QtPlatform&, RecordHost* host) { host->record->open(); }, 2},
        {"Save As", [](QtPlatform&, RecordHost* host) { host->record->saveAs(); }, 2},
        {"a message", [](QtPlatform& p, RecordHost*) { p.message(QStringLiteral("Note")); }, 1,
         false},
        {"Print to PDF", [](QtPlatform& p, RecordHost* host) { p.printWindow(host); }, 1, true,
         true},
    };
    std::erase_if(dialogs, [](const WindowDialog& d) { return d.withoutPrinter && withPrinter(); });
    return dialogs;
}

} // namespace

// Qt's Wayland platform hands a compositor's close of a window (xdg_toplevel.close) to the
// window's own QWindow::close(), which Qt lets through where a modal dialog blocks the window;
// under X11 Qt refuses such a close. Here the window is closed that way while each of its
// dialogs is up: the window stays, shown, with its dialog; the dialog's own close box cancels
// it; once the dialogs are over, the window closes as ever.
TEST_F(QtPlatformTest, AWindowClosedByTheWindowSystemWhileItsDialogRunsStaysOpen) {
    RealPlatform platform;
    for (const WindowDialog& row : windowDialogs()) {
        SCOPED_TRACE(row.name);
        QPointer<RecordHost> host = shownHost();
        const int came =
            eachModal([&] { row.run(platform.services(), host); },
                      [&](QWidget* dialog) {
                          host->windowHandle()->close();
                          QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                          ASSERT_FALSE(host.isNull()) << "the window went while its dialog ran";
                          EXPECT_TRUE(host->isVisible());
                          EXPECT_TRUE(dialog->isVisible());
                          dialog->windowHandle()->close();
                          EXPECT_FALSE(dialog->isVisible())
                              << "its own close box did not end the dialog";
                      });
        EXPECT_EQ(came, row.dialogs);
        ASSERT_FALSE(host.isNull());
        host->windowHandle()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(host.isNull()) << "the window did not close after its dialogs";
    }
}

// A window that goes while its dialog runs (deleted, as a close that got through deletes it)
// takes its dialog with it: nothing is freed twice, the dialog ends as cancelled, and nothing of
// the window's handler runs after it (Open and Save As say nothing of a cancel).
TEST_F(QtPlatformTest, AWindowDeletedWhileItsDialogRunsEndsItAsCancelled) {
    RealPlatform platform;
    for (const WindowDialog& row : windowDialogs()) {
        SCOPED_TRACE(row.name);
        if (!row.child) continue; // a box of no window's, which nothing takes with it
        QPointer<RecordHost> host = shownHost();
        const int came = eachModal([&] { row.run(platform.services(), host); },
                                   [&](QWidget*) { delete host.data(); });
        EXPECT_EQ(came, 1);
        EXPECT_TRUE(host.isNull());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}
