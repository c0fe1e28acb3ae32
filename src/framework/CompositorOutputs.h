#pragma once
// What a Wayland compositor tells of its outputs, heard on Qt's own connection among Qt's own
// events: a compositor that sizes windows to an output (a tile, full screen) sends their new
// sizes in the same batch of events that tells of the output's change, and Qt holds such a size
// to the window's limits as it applies it, before it tells the program of the changed screen.
// Heard here, the news comes before any size the compositor sent after it.

#include <QSize>

#include <functional>

// Calls `changing(shown)` each time the compositor tells that an output changed (its mode,
// scale or turn), before the sizes it sent after that reach any window; `shown` is the largest
// any output shows, in its own pixels, which no size that the compositor gives a window in the
// program's pixels exceeds at a scale of one or more. Nothing where Qt has no Wayland
// connection. Call once, with the application made.
void hearCompositorOutputs(std::function<void(QSize)> changing);
