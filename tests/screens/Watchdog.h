#pragma once
// Ends a screen test's run where its own program hangs, which would otherwise hang the test.

#include "support/ProgramActivity.h"

#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

// The steady clock in milliseconds, for the watchdog's thread as for the test's.
inline qint64 nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A hung program would hang the test with it: its own thread is the one that stopped. A thread
// of its own watches the event loop's heartbeat and the program's memory, and ends the run with
// a failure, naming the step, where the loop has run nothing for two minutes (longer than any
// one wait of the test, an X tool's included) or the program took more memory than any
// window of it may need (a window the size of 60000 server pixels square takes 14 GB to paint).
class Watchdog {
  public:
    // `who`: the run, as the failure names it.
    explicit Watchdog(const char* who) {
        who_ = who;
        beat_ = nowMs();
        // The test's own, owned by nothing: not a timer of the program's.
        ProgramActivity::notTheProgram(&heartbeat_);
        heartbeat_.setInterval(100);
        QObject::connect(&heartbeat_, &QTimer::timeout, [] { beat_ = nowMs(); });
        heartbeat_.start();
        thread_ = std::thread([this] { watch(); });
    }
    ~Watchdog() {
        stopping_ = true;
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // What the test does now, for the watchdog's report.
    static void at(const std::string& step) {
        const std::lock_guard lock(stepMutex_);
        step_ = step;
    }

  private:
    static constexpr qint64 kStallMs = 120000;
    static constexpr long long kMostBytes = 4LL << 30;

    static long long residentBytes() {
        long long pages = 0, resident = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2) resident = 0;
            std::fclose(f);
        }
        return resident * sysconf(_SC_PAGESIZE);
    }

    [[noreturn]] static void fail(const std::string& what) {
        std::string step;
        {
            const std::lock_guard lock(stepMutex_);
            step = step_;
        }
        std::fprintf(stderr, "\n[  FAILED  ] %s: %s, at: %s\n", who_, what.c_str(),
                     step.c_str());
        std::fflush(stderr);
        std::fflush(stdout);
        std::_Exit(EXIT_FAILURE);
    }

    void watch() {
        while (!stopping_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const qint64 silent = nowMs() - beat_;
            if (silent > kStallMs)
                fail("the program has answered nothing for " + std::to_string(silent / 1000) +
                     " s");
            if (const long long bytes = residentBytes(); bytes > kMostBytes)
                fail("the program holds " + std::to_string(bytes >> 20) + " MB of memory");
        }
    }

    static inline const char* who_ = "";
    static inline std::atomic<qint64> beat_{0};
    static inline std::mutex stepMutex_;
    static inline std::string step_;
    std::atomic<bool> stopping_{false};
    QTimer heartbeat_;
    std::thread thread_;
};

// What the test does now: printed as it starts, and named in the watchdog's report.
inline void step(const std::string& what) {
    std::printf("  %s\n", what.c_str());
    std::fflush(stdout);
    Watchdog::at(what);
}
