#pragma once
// The one rule for every top-level window of the program at a change of monitors under X11 (a
// compositor keeps its windows on its outputs itself), judged once the monitors stand still: a
// window the change put further past every monitor than it lay before comes, whole, inside the
// available area of a monitor that remains (the one it mostly lay on, or the nearest); nothing
// else moves, and nothing is moved back. Before is each window's frame where it stood as the
// change's first notify came, from what the server told of it; after is the monitors once no
// notify has come for a moment (a desktop lays monitors out in several requests, and the server
// marks no end of a change). A window the rule brought back stays where it was brought until its
// user or its window manager moves it. A window the rule cannot judge at the change (minimised,
// on another workspace) is judged as it shows again. The rule places; a window at the size the
// fit gave it is placed through its fit (`WindowFit::keepAt`), which sizes its form for where it
// goes, and any other is asked for its frame as a window manager is. The monitors and the frames
// are the X server's own, in its pixels.

namespace fit {

// Follows the monitors for every top-level window from now on; once.
void followMonitors();

} // namespace fit
