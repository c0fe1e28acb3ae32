// How fast the program's windows open and calculate, and what they hold in memory.
//
// Starts the launcher offscreen as the program does (with the warm-up the program does while
// its splash is up), presses each launcher button and closes the window it opened, N times;
// runs each tool's Calculate (the button Enter presses) M times on one fixed input; and reads
// the resident memory with every tool open at once and the program at rest.
// It prints what it measured and judges nothing.
//
//   tamsu_bench [-n N] [-m M]      (defaults: N = 9, M = 15)
//   tamsu_bench --open-once Command6   (one opening in this program; used by the above)

#include "framework/Fonts.h"
#include "framework/Platform.h"
#include "framework/ToolWindow.h"
#include "framework/WarmUp.h"
#include "framework/WindowRegistry.h"
#include "wayin/frmTAMSU.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <vector>

// Under valgrind --tool=callgrind --instr-atstart=no, --open-once profiles just the opening.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace {

// Nothing is shown, asked or started: a message box would wait for a click that never comes.
class SilentPlatform : public Platform {
  public:
    void message(const QString&, const QString&) override {}
    QString openFileName(QWidget*) override { return {}; }
    QString saveFileName(QWidget*) override { return {}; }
    void fileUsed(const QString&) override {}
    void printWindow(QWidget*) override {}
    bool startProgram(const QString&) override { return false; }
    bool startDesktopCalculator() override { return false; }
    void endProgram() override {}
};

double residentMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The main thread's own processor time: what a busy machine's other work does not add.
double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Counts the paint events of a window and everything in it.
class PaintWatch : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

QSet<QWidget*> visibleWindows() {
    QSet<QWidget*> set;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) set.insert(w);
    return set;
}

// Runs the event loop until the window has been painted once and nothing is left pending.
void settle(QWidget* window) {
    PaintWatch watch;
    if (window) window->installEventFilter(&watch);
    QElapsedTimer guard;
    guard.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } while (window && watch.paints == 0 && guard.elapsed() < 2000);
    if (window) window->removeEventFilter(&watch);
}

// Presses a launcher button; returns the window it opened, painted, and the time it took
// (wall clock, and processor time of the main thread).
QWidget* openFrom(QPushButton* button, double* ms, double* cpu = nullptr) {
    const QSet<QWidget*> before = visibleWindows();
    const double cpu0 = cpuMs();
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(button, Qt::LeftButton);
    QWidget* opened = nullptr;
    for (QWidget* w : visibleWindows())
        if (!before.contains(w)) opened = w;
    settle(opened);
    if (ms) *ms = double(t.nsecsElapsed()) / 1e6;
    if (cpu) *cpu = cpuMs() - cpu0;
    return opened;
}

void closeAllBut(QWidget* keep) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != keep && w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// One fixed input: every empty box the user can type in gets the same number.
void fillInputs(QWidget* window) {
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && e->text().trimmed().isEmpty())
            e->setText(QStringLiteral("10"));
}

struct Tool {
    QPushButton* button = nullptr;
    QString window;
    double residentGrowthMiB = 0;
    std::vector<double> openMs;    // first opening in a fresh program
    std::vector<double> openCpuMs; // the same, processor time
    std::vector<double> againMs;   // opening again in the same program
    std::vector<double> calculateMs;
};

int argument(const QStringList& args, const QString& flag, int fallback) {
    const int i = int(args.indexOf(flag));
    if (i < 0 || i + 1 >= args.size()) return fallback;
    bool ok = false;
    const int v = args.at(i + 1).toInt(&ok);
    return ok && v > 0 ? v : fallback;
}

// The launcher's buttons in their numbering: Command1 .. Command29.
QList<QPushButton*> launcherButtons(QWidget* launcher) {
    QList<QPushButton*> buttons = launcher->findChildren<QPushButton*>(
        QRegularExpression(QStringLiteral("^Command\\d+(_0)?$")));
    auto number = [](const QPushButton* b) {
        return b->objectName().mid(7).section(QLatin1Char('_'), 0, 0).toInt();
    };
    std::sort(buttons.begin(), buttons.end(),
              [&](auto* a, auto* b) { return number(a) < number(b); });
    return buttons;
}

// One opening in a program of its own, as a user opens the tool after starting the program:
// the launcher is up, the button is pressed. Prints wall and processor milliseconds.
int openOnce(QWidget* launcher, const QString& buttonName) {
    for (QPushButton* b : launcherButtons(launcher)) {
        if (b->objectName() == buttonName) {
            double ms = 0, cpu = 0;
            CALLGRIND_START_INSTRUMENTATION;
            openFrom(b, &ms, &cpu);
            CALLGRIND_STOP_INSTRUMENTATION;
            std::printf("%.4f %.4f\n", ms, cpu);
            return 0;
        }
    }
    return 1;
}

// Runs this program once more to open one tool in a fresh process.
bool openInFreshProgram(const QString& buttonName, double* ms, double* cpu) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--open-once"), buttonName});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) return false;
    const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
    if (fields.size() != 2) return false;
    *ms = fields[0].toDouble();
    *cpu = fields[1].toDouble();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = QApplication::arguments();
    const int n = argument(args, QStringLiteral("-n"), 9);
    const int m = argument(args, QStringLiteral("-m"), 15);

    const double residentAtStart = residentMiB();
    installFontSubstitutes();
    SilentPlatform platform;
    Platform::set(&platform);

    QElapsedTimer launcherTime;
    launcherTime.start();
    auto* launcher = WindowRegistry::show<frmTAMSU>();
    settle(launcher);
    const double launcherMs = double(launcherTime.nsecsElapsed()) / 1e6;
    // What the program does while its splash is up, before the launcher is shown.
    QElapsedTimer warmUpTime;
    warmUpTime.start();
    warmUpDrawing();
    const double warmUpMs = double(warmUpTime.nsecsElapsed()) / 1e6;
    const double residentLauncher = residentMiB();

    const int once = int(args.indexOf(QStringLiteral("--open-once")));
    if (once >= 0 && once + 1 < args.size()) {
        const int rc = openOnce(launcher, args.at(once + 1));
        WindowRegistry::destroyAll();
        return rc;
    }

    std::vector<Tool> tools;
    for (QPushButton* b : launcherButtons(launcher))
        tools.push_back(Tool{b, {}, 0, {}, {}, {}, {}});

    // Every tool opened once and left open: the memory each keeps, and all of them together.
    for (Tool& tool : tools) {
        const double before = residentMiB();
        QWidget* w = openFrom(tool.button, nullptr);
        tool.window = w ? w->objectName() : QStringLiteral("(none)");
        tool.residentGrowthMiB = residentMiB() - before;
    }
    // At rest, as the program is between a user's actions.
    QTest::qWait(1000);
    const double residentAllOpen = residentMiB();
    closeAllBut(launcher);

    // The opening a user waits for: the first in a fresh program, N times each.
    for (int round = 0; round < n; ++round) {
        for (Tool& tool : tools) {
            double ms = 0, cpu = 0;
            if (openInFreshProgram(tool.button->objectName(), &ms, &cpu)) {
                tool.openMs.push_back(ms);
                tool.openCpuMs.push_back(cpu);
            }
        }
    }

    // Opening again in the same program, N times each; closed by its close box each time.
    for (int round = 0; round < n; ++round) {
        for (Tool& tool : tools) {
            double ms = 0;
            openFrom(tool.button, &ms);
            tool.againMs.push_back(ms);
            closeAllBut(launcher);
        }
    }

    // Calculate, M times each on one fixed input.
    for (Tool& tool : tools) {
        QWidget* w = openFrom(tool.button, nullptr);
        auto* toolWindow = qobject_cast<ToolWindow*>(w);
        QPushButton* calculate = toolWindow ? toolWindow->defaultButton() : nullptr;
        // The About box's default button closes it: it has no calculation.
        if (calculate && calculate->objectName() != QLatin1String("cmdOK")) {
            fillInputs(w);
            for (int i = 0; i < m; ++i) {
                QElapsedTimer t;
                t.start();
                QTest::mouseClick(calculate, Qt::LeftButton);
                settle(nullptr);
                tool.calculateMs.push_back(double(t.nsecsElapsed()) / 1e6);
            }
        }
        closeAllBut(launcher);
    }

    std::printf("TAMSU benchmark: offscreen, %d openings and %d calculations per tool\n\n", n, m);
    std::printf("%-11s %-14s %9s %9s %9s %9s %9s\n", "button", "window", "open ms", "open cpu",
                "again ms", "calc ms", "+RSS MiB");
    std::vector<double> openMedians, againMedians;
    const Tool* slowest = nullptr;
    const Tool* slowestAgain = nullptr;
    for (const Tool& tool : tools) {
        const double open = median(tool.openMs);
        openMedians.push_back(open);
        againMedians.push_back(median(tool.againMs));
        if (!slowest || open > median(slowest->openMs)) slowest = &tool;
        if (!slowestAgain || againMedians.back() > median(slowestAgain->againMs))
            slowestAgain = &tool;
        char calc[32];
        if (tool.calculateMs.empty())
            std::snprintf(calc, sizeof calc, "-");
        else
            std::snprintf(calc, sizeof calc, "%.3f", median(tool.calculateMs));
        std::printf("%-11s %-14s %9.2f %9.2f %9.2f %9s %9.2f\n",
                    qPrintable(tool.button->objectName()), qPrintable(tool.window), open,
                    median(tool.openCpuMs), median(tool.againMs), calc, tool.residentGrowthMiB);
    }
    std::printf(
        "\nopen: median wall time from the press of the launcher button to the painted window,\n"
        "the first opening in a freshly started program; open cpu: the same in processor time;\n"
        "again: opening it again in the same program; calc: Calculate on a fixed input;\n"
        "+RSS: resident memory the window adds when opened with the others open\n\n");
    std::printf("launcher shown            %8.2f ms\n", launcherMs);
    std::printf("warm-up                   %8.2f ms (done while the splash is up)\n", warmUpMs);
    std::printf(
        "window open, median       %8.2f ms (fresh program; median of the tools' medians)\n",
        median(openMedians));
    if (slowest)
        std::printf("window open, slowest      %8.2f ms (%s)\n", median(slowest->openMs),
                    qPrintable(slowest->window));
    std::printf("open again, median        %8.2f ms\n", median(againMedians));
    if (slowestAgain)
        std::printf("open again, slowest       %8.2f ms (%s)\n", median(slowestAgain->againMs),
                    qPrintable(slowestAgain->window));
    std::printf("resident, before windows  %8.1f MiB\n", residentAtStart);
    std::printf("resident, launcher only   %8.1f MiB\n", residentLauncher);
    std::printf("resident, all tools open  %8.1f MiB (%zu windows, program at rest)\n",
                residentAllOpen, tools.size());

    WindowRegistry::destroyAll();
    return 0;
}
