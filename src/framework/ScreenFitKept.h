#pragma once
// The one rule for every top-level window of the program at a change of monitors under X11 (a
// compositor keeps its windows on its outputs itself), judged once the change is over (the
// monitors stood still, `followServerMonitors`): a window the change put further past every
// monitor than it lay before comes, whole, inside the available area of the monitor it now mostly
// lies on (or the nearest), from where it stands at the judgement; nothing else moves, and nothing
// is moved back. Before is each window's frame where it stood as the change's first notify came,
// from what the server told of it (a window first shown while the change was under way: where it
// was first shown), with the monitors of the last layout that had one; after is the monitors once
// the change is over. A move or size its user made meanwhile stands as far as "whole on a
// monitor" allows. A window in its user's hand (a pointer button held over it: dragged or sized)
// is judged as its user lets it go, from where it was let go, and nothing of the change (the
// rule's move, its fit to the area of now) lands under the pointer. A window the rule cannot judge
// at the change (held maximised or full screen, minimised, on another workspace) is judged as its
// window manager lets it go or shows it again, once it stands, or at the end of a change due
// then. The rule places; a window at the size the fit gave it is placed through its fit
// (`WindowFit::keepAt`), which sizes its form for where it goes, and any other is asked for its
// frame as a window manager is. The monitors and the frames are the X server's own, in its
// pixels.

class QWidget;

namespace fit {

// Follows the monitors for every top-level window from now on; once.
void followMonitors();

// Whether the rule still has a judgement of the change to make for `window`: it is about to
// (the window has just been let go or shown again), or waits for its user to let it go.
bool monitorsJudgementDue(const QWidget* window);

} // namespace fit
