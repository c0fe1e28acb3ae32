#pragma once
// The tests' one wait for windows to come to rest: what the window system has of them stays the
// same for a stretch, and at every look over that stretch the program has taken it in with
// nothing of its own on its way. A stillness of the window system alone is not a rest: a loaded
// machine may still be working through its reports, or the program may have asked a size whose
// answer is yet to come. The program's state alone is not one either: a window manager may still
// be placing a window the program has asked nothing of. Neither is judged by a clock alone, and
// a rest that never comes is told with what the last look saw.

#include <QElapsedTimer>

#include <string>

namespace rest {

struct Outcome {
    bool came = false;
    // Where the rest did not come: what the last look saw.
    std::string seen;
    explicit operator bool() const { return came; }
};

// Looks after each `pause()` until `look()` has given the same for `stillMs`, with
// `unsettled(seen)` empty at every look meanwhile (it tells what keeps the program from rest);
// gives up after `withinMs`. `describe(seen)` tells the last look where it did.
template <class Look, class Unsettled, class Describe, class Pause>
Outcome waitFor(int stillMs, int withinMs, Look look, Unsettled unsettled, Describe describe,
                Pause pause) {
    QElapsedTimer waited, still;
    waited.start();
    still.start();
    auto last = look();
    std::string why = unsettled(last);
    qint64 changedMs = 0;
    while (waited.elapsed() < withinMs) {
        pause();
        const auto now = look();
        why = unsettled(now);
        if (now != last) changedMs = waited.elapsed();
        if (now != last || !why.empty()) still.restart();
        last = now;
        if (still.elapsed() >= stillMs) return {true, {}};
    }
    std::string seen = describe(last);
    if (!why.empty()) seen += "; not at rest: " + why;
    seen += "; last changed " + std::to_string(changedMs) + " ms into a wait of " +
            std::to_string(waited.elapsed()) + " ms";
    return {false, seen};
}

} // namespace rest
