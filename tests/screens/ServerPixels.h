#pragma once
// The X server's own account of the screen and its windows, in its own pixels, read from
// outside the program with the standard X tools (xwininfo, xprop); the window manager asked
// for a state as a desktop's controls ask it (wmctrl), and the server's pointer and keyboard
// driven as a user's hand drives them (xdotool). Nothing here goes through Qt:
// Qt's logical figures are rounded at a fractional scale, the server's are what the screen
// shows.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace server {

// The area the window manager leaves for windows (_NET_WORKAREA of the root window); the whole
// root window where the window manager keeps no work area (i3 sets none), as Qt then takes it.
std::optional<QRect> workArea();

// The frame of the top-level window `id` as the server places it: the window's own place and
// size with the frame's extents (_NET_FRAME_EXTENTS) around it; where the window manager keeps
// no frame extents (i3 keeps none), the window it put `id` in, as Qt then reads the frame.
// Empty while the window is not framed.
std::optional<QRect> frame(WId id);

// The window manager's states of `id` (_NET_WM_STATE), as atom names.
QStringList states(WId id);

bool isMaximised(WId id);

// What the window manager says its user may do with `id` (_NET_WM_ALLOWED_ACTIONS, as atom
// names); empty where it says nothing. It follows the window's hints, so it is read once the
// window is at rest.
QStringList allowedActions(WId id);

// Whether the window manager says it will maximise `id` both ways (it allows
// _NET_WM_ACTION_MAXIMIZE_HORZ and _VERT); nothing where it keeps no _NET_WM_ALLOWED_ACTIONS.
std::optional<bool> maximisable(WId id);

// What the screen shows in `rect` of the root window, in the server's pixels, as its user sees
// it (no compositor runs on the test's server, so the root window's image is the screen's).
std::optional<QImage> screenPixels(const QRect& rect);

// Asks the window manager to maximise (or restore) `id` both ways, with the _NET_WM_STATE
// message a desktop's maximise button or keyboard shortcut sends.
bool setMaximised(WId id, bool maximised);

// Drives the server's own pointer and keyboard, or asks the window manager for a size, with
// `xdotool` and its arguments; true where it did so.
bool xdotool(const QStringList& args);

// Reads the frame of a window from the server over and over, every few milliseconds, from its
// making until `stop`, on a connection and a thread of its own: the program's events go on
// meanwhile, so a frame the window manager shows for a moment between two requests is seen.
// The frame read is the window the screen shows: the window manager's frame around the
// program's window (which clips it), title bar and grip included, as far as the frame's extents
// reach (mutter's frame window also holds borders that show nothing, for the pointer to resize
// by); each reading is of one state of the server.
class FrameSampler {
  public:
    explicit FrameSampler(WId id);
    ~FrameSampler();
    FrameSampler(const FrameSampler&) = delete;
    FrameSampler& operator=(const FrameSampler&) = delete;

    // The frames read, in order.
    std::vector<QRect> stop();

  private:
    void run(WId id);

    std::atomic<bool> stopping_{false};
    std::vector<QRect> frames_;
    std::thread thread_;
};

// Holds a window at one size from outside the program, as a tiling window manager holds a
// window to its tile: on a connection and a thread of its own, every few milliseconds, the
// window's size is read and, where it is another, the size is asked for again (through the
// window manager, where there is one), at once or `late` after it found the other size, as a
// window manager that lays its windows out again a while after each change does. Counts how
// often it had to ask.
class SizeHolder {
  public:
    SizeHolder(WId id, QSize size, std::chrono::milliseconds late = {});
    ~SizeHolder();
    SizeHolder(const SizeHolder&) = delete;
    SizeHolder& operator=(const SizeHolder&) = delete;

    int asked() const { return asked_; }

  private:
    void run(WId id, QSize size, std::chrono::milliseconds late);

    std::atomic<bool> stopping_{false};
    std::atomic<int> asked_{0};
    std::thread thread_;
};

} // namespace server
