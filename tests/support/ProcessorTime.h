#pragma once
// How much of the processor the test program takes, for the checks that a program left alone
// idles: over a stretch where nothing of the fit wakes, the program takes little of a core. A
// wake-up the fit does not count (a paint loop, a timer that runs without end) shows there.

#include <sys/resource.h>

// The processor time every thread of the process has taken so far, user and system, in
// microseconds.
inline long long processProcessorUs() {
    rusage used{};
    if (getrusage(RUSAGE_SELF, &used) != 0) return 0;
    return (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000000LL + used.ru_utime.tv_usec +
           used.ru_stime.tv_usec;
}

// At most 30 % of one core over a still stretch. Truly idle, the program takes a few per cent of
// it even built with the sanitizers (the test's own turns of the event loop, the events of a size
// held from outside), and a loaded machine only lowers the share, as it runs the program less,
// never raises it. A paint loop or a timer that runs without end takes all of a core the machine
// gives it, and even on two cores shared with a compiler that is well past a third.
inline constexpr long long kMostIdleProcessorPercent = 30;

// Whether `busyMs` of the processor over `watchedMs` of the clock is within that bound.
inline bool idlesEnough(long long busyMs, long long watchedMs) {
    return busyMs * 100 <= watchedMs * kMostIdleProcessorPercent;
}
