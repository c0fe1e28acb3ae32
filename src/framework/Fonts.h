#pragma once
// Layouts name the generic families "Sans Serif" and "Serif" and place every text at a fixed
// width. Fontconfig's default faces for these (DejaVu) run about a third wider than the faces
// the layouts were measured with, and captions get cut. Where fonts with the widths of Arial
// and Times New Roman are installed (Liberation, Debian package fonts-liberation), the
// generic families take them; elsewhere nothing changes.

// Call once, after the application object exists and before the first window is made.
void installFontSubstitutes();
