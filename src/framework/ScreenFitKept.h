#pragma once
// The one rule for every top-level window of the program at a change of monitors under X11 (a
// compositor keeps its windows on its outputs itself): a window comes back, whole, inside the
// available area of a monitor that remains (the one it mostly lay on, or the nearest) only where
// the change put more of its frame past every monitor than was past before; every other window
// keeps its place and size, as a plain Qt window does (one across two monitors that remain, one
// its user stretched over them, one past an edge as a panel comes or goes). Before is the frame
// where the window last stood at rest, put there by its user, its window manager or the program,
// with the monitors as they were then; after is the monitors as each change leaves them. A
// window the rule brought back goes back to where it stood once the monitors show that place
// again, so the steps of one change (a monitor laid anew by several requests, a burst of them)
// end where the change alone puts the window. A window the rule cannot judge at the change
// (minimised, on another workspace, held by its window manager) is judged at its next rest. A
// window at the size the fit gave it is placed through its fit (`WindowFit::keepAt`), at its
// form's size for where it goes; any other is asked for its frame as a window manager is. The
// monitors and the frames are the X server's own, in its pixels.

namespace fit {

// Follows the monitors for every top-level window from now on; once.
void followMonitors();

} // namespace fit
