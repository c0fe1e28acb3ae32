#pragma once
// Every window on the screen keeps a picture of itself as large as the window (four bytes a
// pixel) to redraw from; with the launcher and all the tools open those pictures are most of
// what the program holds. Only the window the user works in needs its picture at hand: once
// the program has been at rest for a moment, the others give theirs back, and draw themselves
// whole when they are next brought forward, uncovered or changed. What any window shows is
// unchanged.

#include <QtGlobal>

class QObject;

// How long the program is at rest before the pictures go back: longer than the pause between
// two quick clicks, so that moving between windows never waits for one to be drawn again.
inline constexpr int idleWindowRestMs = 500;

// Call once, after the application object exists. Returns the watch, owned by the
// application (deleting it ends the watch), or null on a window system where windows keep
// their pictures.
QObject* releaseIdleWindowPictures(int restMs = idleWindowRestMs);
