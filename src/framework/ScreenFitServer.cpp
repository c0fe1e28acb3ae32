#include "framework/ScreenFitServer.h"

#include "framework/ScreenFitWindow.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace fit {

// Qt's own connection to the X server; none on any other window system.
xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The X server's and the window manager's reports of the program's windows, read on Qt's
// connection (a documented native event filter) before Qt hands them on, where Qt tells nothing:
// every ConfigureNotify Qt keeps (i3 answers a tiled window's request with its geometry unchanged;
// Qt drops one that a later one for the window follows in the same batch), the map, the ways
// _NET_WM_STATE holds a window's size (Qt 6.4 keeps a window maximised when fluxbox deletes it),
// and a frame the window manager redraws in place.
namespace {

class WindowManagerReports : public QAbstractNativeEventFilter {
  public:
    static void install() {
        xcb_connection_t* connection = x11Connection();
        if (reports || !connection) return;
        reports = new WindowManagerReports(connection);
        qApp->installNativeEventFilter(reports);
        stoodAs = monitors();
    }

    // Whether Qt's frame `m` is not yet the window manager's (its report wakes the fit): fluxbox
    // maps a window before it tells its frame; with none, Qt reads one off a stale size.
    static bool frameUnread(WId window, const Frame& m) {
        if (!reports) return false;
        if (const std::optional<Frame> told = reports->told(xcb_window_t(window)))
            return !m.drawn() && told->drawn();
        const std::vector<quint32> supported = reports->property(
            xcb_setup_roots_iterator(xcb_get_setup(reports->connection_)).data->root,
            reports->supported_, XCB_ATOM_ATOM);
        if (supported.empty()) return m.drawn();
        return !m.drawn() &&
               std::find(supported.begin(), supported.end(), reports->extents_) != supported.end();
    }

    // The place, in the server's pixels, of the window's client at `size` where it stands, moved
    // the least way that puts its frame inside the work area (the first _NET_WORKAREA, as Qt reads
    // it, within the root); none where it lies inside.
    static std::optional<QPoint> inside(WId window, QSize size) {
        if (!reports || !window) return {};
        xcb_connection_t* c = reports->connection_;
        const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        auto* at = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, xcb_window_t(window), root->root, 0, 0), nullptr);
        std::optional<QPoint> place;
        // The root's size as the server has it now, not as the connection's setup told it: RandR
        // changes it under a running program.
        xcb_get_geometry_reply_t* rootNow =
            at ? xcb_get_geometry_reply(c, xcb_get_geometry(c, root->root), nullptr) : nullptr;
        if (at && rootNow) {
            QRect area(0, 0, rootNow->width, rootNow->height);
            const std::vector<quint32> w =
                reports->property(root->root, reports->workArea_, XCB_ATOM_CARDINAL);
            if (w.size() >= 4) area &= QRect(int(w[0]), int(w[1]), int(w[2]), int(w[3]));
            const QPoint client(at->dst_x, at->dst_y);
            const QRect frame =
                reports->told(xcb_window_t(window)).value_or(Frame{}).around(QRect(client, size));
            // The place is the client's where the window's hints say so (static gravity, as Qt
            // sets them for a window placed by its client area), else its frame's (north-west,
            // the default, for a window placed by its frame or by the window manager).
            if (const QRect moved = movedInside(frame, area); moved != frame)
                place = reports->placesClient(xcb_window_t(window))
                            ? client + moved.topLeft() - frame.topLeft()
                            : moved.topLeft();
        }
        std::free(rootNow);
        std::free(at);
        return place;
    }

    // The window's frame on the server now: its client where the server has it, with the frame
    // the window manager tells around it.
    static std::optional<QRect> frameOf(WId window) {
        if (!reports || !window) return {};
        xcb_connection_t* c = reports->connection_;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        auto* at = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, xcb_window_t(window), root, 0, 0), nullptr);
        auto* size = xcb_get_geometry_reply(c, xcb_get_geometry(c, xcb_window_t(window)), nullptr);
        std::optional<QRect> frame;
        if (at && size)
            frame = reports->told(xcb_window_t(window))
                        .value_or(Frame{})
                        .around(QRect(at->dst_x, at->dst_y, size->width, size->height));
        std::free(size);
        std::free(at);
        return frame;
    }

    // Asks for the window's frame at `frame`: its client within the frame it has, placed as its
    // hints' gravity says (`inside`).
    static QRect askFrame(WId window, const QRect& frame) {
        if (!reports || !window || frame.isEmpty()) return {};
        xcb_connection_t* c = reports->connection_;
        const Frame m = reports->told(xcb_window_t(window)).value_or(Frame{});
        const QRect client = frame.adjusted(m.left, m.top, -m.right, -m.bottom);
        if (client.isEmpty()) return {};
        const QPoint place =
            reports->placesClient(xcb_window_t(window)) ? client.topLeft() : frame.topLeft();
        const quint32 values[] = {quint32(place.x()), quint32(place.y()), quint32(client.width()),
                                  quint32(client.height())};
        xcb_configure_window(c, xcb_window_t(window),
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             values);
        xcb_flush(c);
        return client;
    }

    // Asks the window manager to let the window go and hold it again as it holds it (full screen,
    // or maximised either way), in two messages as a desktop's controls send them (EWMH's
    // _NET_WM_STATE), which it reads one after the other: the window's state reads as held
    // throughout.
    static void holdAgain(WId window) {
        if (!reports || !window) return;
        xcb_connection_t* c = reports->connection_;
        std::vector<xcb_atom_t> states;
        for (const quint32 a :
             reports->property(xcb_window_t(window), reports->state_, XCB_ATOM_ATOM))
            if (a == reports->fullScreen_ || a == reports->horizontal_ || a == reports->vertical_)
                states.push_back(a);
        // Full screen alone where it is full screen: it covers the screen whatever else.
        if (std::find(states.begin(), states.end(), reports->fullScreen_) != states.end())
            states = {reports->fullScreen_};
        if (states.empty()) return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        for (const quint32 action : {0u, 1u}) { // _NET_WM_STATE_REMOVE, then _ADD
            xcb_client_message_event_t message{};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = xcb_window_t(window);
            message.type = reports->state_;
            message.data.data32[0] = action;
            message.data.data32[1] = states[0];
            message.data.data32[2] = states.size() > 1 ? states[1] : 0;
            message.data.data32[3] = 1; // from an application
            xcb_send_event(c, 0, root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&message));
        }
        xcb_flush(c);
    }

    // Where the pointer is on the root while a button of it is held.
    static std::optional<QPoint> pointerHeld() {
        if (!reports) return {};
        xcb_connection_t* c = reports->connection_;
        auto* pointer = xcb_query_pointer_reply(c, xcb_query_pointer(c, reports->root_), nullptr);
        std::optional<QPoint> at;
        constexpr uint16_t kButtons = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 |
                                      XCB_KEY_BUT_MASK_BUTTON_3 | XCB_KEY_BUT_MASK_BUTTON_4 |
                                      XCB_KEY_BUT_MASK_BUTTON_5;
        if (pointer && (pointer->mask & kButtons)) at = QPoint(pointer->root_x, pointer->root_y);
        std::free(pointer);
        return at;
    }

    // The monitors the server has now, each with its part of the first work area (as Qt reads
    // it), in the server's pixels.
    static Monitors monitors() {
        Monitors all;
        if (!reports) return all;
        xcb_connection_t* c = reports->connection_;
        const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
        if (!randr || !randr->present) return all;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_randr_get_monitors_reply_t* reply =
            xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, root, 1), nullptr);
        if (!reply) return all;
        for (auto it = xcb_randr_get_monitors_monitors_iterator(reply); it.rem;
             xcb_randr_monitor_info_next(&it))
            all.push_back({QRect(it.data->x, it.data->y, it.data->width, it.data->height), {}});
        std::free(reply);
        withWorkArea(all);
        return all;
    }

    // Each monitor's part of the first work area, as Qt reads it; the whole monitor where the
    // window manager keeps none.
    static void withWorkArea(Monitors& monitors) {
        const xcb_window_t root = reports->root_;
        const std::vector<quint32> w =
            reports->property(root, reports->workArea_, XCB_ATOM_CARDINAL);
        const std::optional<QRect> work =
            w.size() >= 4 ? std::optional(QRect(int(w[0]), int(w[1]), int(w[2]), int(w[3])))
                          : std::nullopt;
        for (Monitor& m : monitors) {
            const QRect available = work ? m.geometry & *work : m.geometry;
            m.available = available.isEmpty() ? m.geometry : available;
        }
    }

    // The monitors as the last change left them, their work area as it is now: a panel changes
    // no monitor, and its strut is read once, as the first fit asks after it.
    static Monitors stood() {
        if (reports && std::exchange(reports->workAreaChanged_, false)) withWorkArea(stoodAs);
        return stoodAs;
    }

    // What each follower of the monitors is called at: a change's first notify, and its end.
    struct Follower {
        QPointer<QObject> context;
        std::function<void()> starts;
        std::function<void()> changed;
    };
    static inline QList<Follower> followers;
    static inline bool monitorsDue = false;
    // The monitors as the last change that left one left them.
    static inline Monitors stoodAs;

    // The frame of a top-level window as the server last told it, without asking it.
    static std::optional<QRect> frameHeard(const QWindow* handle) {
        if (!reports || !handle->handle()) return {};
        const auto id = xcb_window_t(handle->winId());
        Heard& h = reports->heard_[id];
        QRect client = h.client;
        if (!h.placed) {
            // Told only relative to its frame since: Qt translated that place for itself.
            const QScreen* screen = handle->screen();
            if (!screen) return {};
            client = onServer(screen, handle->geometry());
        }
        if (!h.extents) h.extents = reports->told(id).value_or(Frame{});
        return h.extents->around(client);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (const xcb_query_extension_reply_t* randr =
                xcb_get_extension_data(connection_, &xcb_randr_id);
            randr && randr->present) {
            // Of RandR's notifies only the screen's, a CRTC's and an output's can change a
            // monitor: a property of an output (a backlight a held brightness key sets every
            // tenth of a second) changes none, and would keep a change from ever ending.
            const auto* notify = reinterpret_cast<const xcb_randr_notify_event_t*>(event);
            if (kind == randr->first_event + XCB_RANDR_SCREEN_CHANGE_NOTIFY ||
                (kind == randr->first_event + XCB_RANDR_NOTIFY &&
                 (notify->subCode == XCB_RANDR_NOTIFY_CRTC_CHANGE ||
                  notify->subCode == XCB_RANDR_NOTIFY_OUTPUT_CHANGE)))
                monitorsHeard();
        }
        if (kind == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (WindowFit* fit = fitOf(map->window)) fit->mapped();
        } else if (kind == XCB_CONFIGURE_NOTIFY) {
            const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            if (configure->window == root_) {
                monitorsHeard();
            } else if (configure->event == configure->window) {
                // A window manager tells a framed window's place on the root in a notify of its
                // own (synthetic); the server's own tells it on the frame.
                Heard& h = heard_[configure->window];
                const bool onRoot = (event->response_type & 0x80) || !h.framed;
                h.client = QRect(onRoot ? QPoint(configure->x, configure->y) : h.client.topLeft(),
                                 QSize(configure->width, configure->height));
                h.placed = onRoot;
            }
            if (WindowFit* fit = fitOf(configure->window)) fit->reported();
        } else if (kind == XCB_REPARENT_NOTIFY) {
            const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            Heard& h = heard_[reparent->window];
            h.framed = reparent->parent != root_;
            h.client.moveTopLeft(QPoint(reparent->x, reparent->y));
            h.placed = !h.framed;
        } else if (kind == XCB_DESTROY_NOTIFY) {
            heard_.remove(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
        } else if (kind == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (notify->window == root_ && notify->atom == workArea_) workAreaChanged_ = true;
            if (notify->atom == extents_) {
                // Read only where a change needs it.
                if (const auto it = heard_.find(notify->window); it != heard_.end())
                    it->extents.reset();
            }
            const bool told = notify->atom == state_ || notify->atom == extents_;
            WindowFit* fit = told ? fitOf(notify->window) : nullptr;
            if (fit && notify->atom == extents_)
                fit->frameReported();
            else if (fit)
                fit->stateReported(notify->state == XCB_PROPERTY_DELETE ? Qt::Orientations()
                                                                        : held(notify->window));
        }
        return false;
    }

  private:
    static inline WindowManagerReports* reports = nullptr;

    // How long the monitors must stay as they are for a change of them to have ended: well past
    // the tens of milliseconds between the requests by which a desktop lays monitors out. And
    // how long after its first notify a change is over however many follow: a stream that never
    // stops must not keep windows off every monitor for as long as it lasts.
    static constexpr int kQuietMs = 400;
    static constexpr int kLatestMs = 2000;

    // A notify of the monitors: a change is due until none has come for `kQuietMs`, or until
    // `kLatestMs` after its first.
    static void monitorsHeard() {
        if (!std::exchange(monitorsDue, true)) {
            const auto all = followers;
            for (const Follower& f : all)
                if (f.context) f.starts();
        }
        if (!std::exchange(reports->bounded_, true)) {
            const int change = reports->change_;
            QTimer::singleShot(kLatestMs, qApp, [change] {
                countWakeUp();
                if (reports && monitorsDue && change == reports->change_) monitorsStill();
            });
        }
        const int heard = ++reports->notifies_;
        const int change = reports->change_;
        QTimer::singleShot(kQuietMs, qApp, [heard, change] {
            countWakeUp();
            if (reports && monitorsDue && heard == reports->notifies_ && change == reports->change_)
                monitorsStill();
        });
    }

    // The change is over: each follower takes it in. A layout with no monitor is none: the
    // change stays due, with the layout before it, until a notify brings a monitor back and the
    // monitors stand still again (no clock runs meanwhile).
    static void monitorsStill() {
        // Whatever timers of the change are still running end nothing from now on.
        ++reports->change_;
        reports->bounded_ = false;
        Monitors now = monitors();
        if (now.isEmpty()) return;
        stoodAs = std::move(now);
        monitorsDue = false;
        const auto all = followers;
        for (const Follower& f : all)
            if (f.context) f.changed();
    }

    // What the server told of a window: its client's place and size, whether a window manager
    // framed it (reparented), whether the place is on the root, and its frame extents as last
    // read (none since they changed).
    struct Heard {
        QRect client;
        bool framed = false;
        bool placed = false;
        std::optional<Frame> extents;
    };
    QHash<xcb_window_t, Heard> heard_;
    // The notifies heard, the changes ended, and whether the change at hand has its latest end
    // set.
    int notifies_ = 0;
    int change_ = 0;
    bool bounded_ = false;
    // The work area changed since the monitors of the last change last had it.
    bool workAreaChanged_ = false;

    explicit WindowManagerReports(xcb_connection_t* connection)
        : connection_(connection),
          root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root),
          state_(atom("_NET_WM_STATE")), extents_(atom("_NET_FRAME_EXTENTS")),
          supported_(atom("_NET_SUPPORTED")), workArea_(atom("_NET_WORKAREA")),
          horizontal_(atom("_NET_WM_STATE_MAXIMIZED_HORZ")),
          vertical_(atom("_NET_WM_STATE_MAXIMIZED_VERT")),
          fullScreen_(atom("_NET_WM_STATE_FULLSCREEN")) {}

    xcb_atom_t atom(const char* name) const {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    static WindowFit* fitOf(xcb_window_t window) { return WindowFit::withId(WId(window)); }

    // A window's property of 32-bit items of `type` (atoms, cardinals); none where it has none.
    std::vector<quint32> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, name, type, 0, 4096), nullptr);
        std::vector<quint32> items;
        if (reply && reply->format == 32 && reply->type == type) {
            const auto* first = static_cast<const quint32*>(xcb_get_property_value(reply));
            items.assign(first, first + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return items;
    }

    // Whether a place asked of the window is its client's (WM_NORMAL_HINTS' gravity static).
    bool placesClient(xcb_window_t window) const {
        constexpr quint32 kGravitySet = 1u << 9; // PWinGravity
        const std::vector<quint32> h =
            property(window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
        return h.size() >= 18 && (h[0] & kGravitySet) && h[17] == XCB_GRAVITY_STATIC;
    }

    // The frame the window manager tells around a window (_NET_FRAME_EXTENTS), where it does.
    std::optional<Frame> told(xcb_window_t window) const {
        const std::vector<quint32> e = property(window, extents_, XCB_ATOM_CARDINAL);
        if (e.size() != 4) return std::nullopt;
        return Frame{int(e[0]), int(e[2]), int(e[1]), int(e[3])}; // left, right, top, bottom
    }

    // The ways the window manager holds the window's size: each way maximised (fluxbox maximises
    // one way at a time), both for full screen.
    Qt::Orientations held(xcb_window_t window) const {
        Qt::Orientations ways;
        for (const quint32 a : property(window, state_, XCB_ATOM_ATOM)) {
            if (a == horizontal_ || a == fullScreen_) ways |= Qt::Horizontal;
            if (a == vertical_ || a == fullScreen_) ways |= Qt::Vertical;
        }
        return ways;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t state_, extents_, supported_, workArea_, horizontal_, vertical_, fullScreen_;
};

} // namespace

void hearServer() {
    WindowManagerReports::install();
}

Monitors monitorsOnServer() {
    WindowManagerReports::install();
    return WindowManagerReports::monitors();
}

void followServerMonitors(QObject* context, const std::function<void()>& starts,
                          const std::function<void()>& changed) {
    WindowManagerReports::install();
    WindowManagerReports::followers.push_back({context, starts, changed});
}

Monitors monitorsStood() {
    WindowManagerReports::install();
    return WindowManagerReports::stood();
}

bool serverMonitorsDue() {
    return WindowManagerReports::monitorsDue;
}

std::optional<QRect> frameOnServer(WId id) {
    WindowManagerReports::install();
    return WindowManagerReports::frameOf(id);
}

std::optional<QRect> frameHeard(const QWindow* handle) {
    return WindowManagerReports::frameHeard(handle);
}

QRect askFrameOnServer(WId id, const QRect& frame) {
    WindowManagerReports::install();
    return WindowManagerReports::askFrame(id, frame);
}

std::optional<QPoint> pointerHeldAt() {
    WindowManagerReports::install();
    return WindowManagerReports::pointerHeld();
}

bool inHandAt(const QRect& frame, QPoint pointer) {
    // The edges a window manager sizes a window by may lie outside the frame it tells.
    constexpr int kGripReach = 12;
    return frame.adjusted(-kGripReach, -kGripReach, kGripReach, kGripReach).contains(pointer);
}

bool inUsersHand(WId id) {
    const std::optional<QPoint> pointer = pointerHeldAt();
    if (!pointer) return false;
    const std::optional<QRect> frame = frameOnServer(id);
    return frame && inHandAt(*frame, *pointer);
}

std::optional<QPoint> placeInsideWorkArea(WId id, QSize size) {
    return WindowManagerReports::inside(id, size);
}

bool frameUnread(WId id, const Frame& m) {
    return WindowManagerReports::frameUnread(id, m);
}

void holdAgain(WId id) {
    WindowManagerReports::holdAgain(id);
}

} // namespace fit
