#pragma once
// The program ends when no window is left on the screen. Closing the last window ends it
// (Qt's own rule); so does hiding it (a print preview's "Close" hides it), since a process
// with nothing on the screen can no longer be reached by the user.

// Whether any window of the program is visible.
bool anyWindowVisible();

// Installs the rule on the running application (the real program only).
void endWhenNothingIsVisible();
