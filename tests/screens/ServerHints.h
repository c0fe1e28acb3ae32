#pragma once
// What a window manager learns of a window's limits: its WM_NORMAL_HINTS as the X server holds
// them, in the server's pixels, read over a connection of the test's own as a window manager
// reads them; and the window's place and size as the server has them, without starting a
// process per reading, so a window's rest can be watched every few milliseconds.

#include "screens/Rest.h"

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWindow>

class QWidget;

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace server {

// WM_NORMAL_HINTS (ICCCM 4.1.2.3): each field only where its flag says the client set it.
// Every figure is as the client sent it, a signed 32-bit number: a negative one stays
// negative, a 16-bit one that wrapped shows as 32768 or more.
struct SizeHints {
    std::uint32_t flags = 0;
    std::optional<QPoint> position;                // USPosition or PPosition
    std::optional<QSize> size;                     // USSize or PSize
    std::optional<QSize> minimum;                  // PMinSize
    std::optional<QSize> maximum;                  // PMaxSize
    std::optional<QSize> increment;                // PResizeInc
    std::optional<QSize> base;                     // PBaseSize
    std::optional<std::pair<QSize, QSize>> aspect; // PAspect: least and most, as x:y
    std::optional<int> gravity;                    // PWinGravity
    // Every field that is set, by its name, in the order of the property.
    std::vector<std::pair<std::string, std::int32_t>> fields;
};

// The window's normal hints; empty where the property is not set (or the window is gone).
std::optional<SizeHints> normalHints(WId id);

// "min 160x120 max 1304x825 base -2x-2 step 2x2": every limit that is set.
std::string describe(const SizeHints& hints);

// The root window's size: the whole desktop, every screen together.
QSize rootSize();

// The largest the root window can ever be: the top of RandR's screen size range (on Xvfb, its
// size; on Xephyr, larger), or its size where the server has no RandR.
QSize largestRootSize();

// A top-level window as the server has it: the program's own window, and the window the screen
// shows around it (the window manager's frame, title bar and grip included; the window itself
// where nothing frames it), both in root coordinates.
struct Placement {
    QRect client;
    QRect frame;
    bool operator==(const Placement&) const = default;
};

std::optional<Placement> placement(WId id);

// Whether the program has taken in where the server has the window and its fit has nothing on
// its way: its QWindow and widget at the server's client size (a rounded pixel off at a
// fractional scale), and `fitSettled`. A loaded machine may still be working through the reports
// of windows the server has long had at rest. A window manager's answer still on its way is seen
// here: a size Qt asks is its QWindow's at once, and one the fit asks keeps it unsettled until
// the server's next report of the window. A window of no place on the server, or none at all,
// holds nothing up.
bool heardAndSettled(const QWidget* window, const std::optional<Placement>& onServer);
// The same of each of `windows`, at its placement of `onServer`.
bool heardAndSettled(const std::vector<QPointer<QWidget>>& windows,
                     const std::vector<std::optional<Placement>>& onServer);
// What keeps the window from being heard and settled ("its QWindow 405x443 in the server's
// pixels, the server 405x460; its fit not settled"); empty where nothing does.
std::string unsettled(const QWidget* window, const std::optional<Placement>& onServer);

// Waits until the server has had every window of `ids` at one place and size for `stillMs`, and
// all that while each of them that `judged` names has been heard and settled (`heardAndSettled`),
// looking after each `pause()`; gives up after `withinMs`, telling what the last look saw. A
// window that is not the program's (a plain one of the test's own) is held to the server alone.
rest::Outcome waitForRest(const std::vector<WId>& ids, int stillMs, int withinMs,
                          const std::function<bool(const QWidget*)>& judged,
                          const std::function<void()>& pause);
// The same of the program's `windows`, each of them judged.
rest::Outcome waitForRest(const std::vector<QPointer<QWidget>>& windows, int stillMs, int withinMs,
                          const std::function<void()>& pause);

// Whether the screen shows the window: it and every window it lies in are mapped.
bool isViewable(WId id);

// Asks for the window's client at `client` (in root coordinates) in one request, place and size
// together, as a window manager is asked where its user drags the window's corner; the window
// manager places and sizes it as it sees fit. False where the request could not be sent.
bool configure(WId id, const QRect& client);

// Reads the placement of several windows from the server over and over, every few
// milliseconds, on a connection and a thread of its own, from its making until `stop`, and
// keeps the largest client and frame each window had meanwhile: a size the window manager gave
// for a moment, between two requests, is seen too.
class LargestSeen {
  public:
    explicit LargestSeen(std::vector<WId> ids);
    ~LargestSeen();
    LargestSeen(const LargestSeen&) = delete;
    LargestSeen& operator=(const LargestSeen&) = delete;

    struct Largest {
        QSize client;
        QSize frame;
    };
    // The largest seen of each window so far, by id; widths and heights each the largest.
    std::map<WId, Largest> largest() const;
    void stop();

  private:
    void run(std::vector<WId> ids);

    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<WId, Largest> largest_;
    std::thread thread_;
};

} // namespace server
