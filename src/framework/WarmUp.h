#pragma once
// The first window of a kind the user opens pays for what the program has not drawn yet: the
// faces and sizes of its text, loaded and rasterised glyph by glyph; the style's pictures and
// the image readers behind them; the code of every kind of control, paged in from disk. All
// of that is shared by every window, so it is done once, early, while the splash is up, by
// drawing a small sheet of the controls and faces the layouts use into an image nobody sees.
// No window is made or shown, and what any window shows is unchanged.

#include <QFont>
#include <QList>

// The faces and sizes the tool windows draw their text in.
QList<QFont> layoutFonts();

// Call once, after the application object exists and the font substitutes are in place.
void warmUpDrawing();
