/*
 * Reads, over xcb, what the X server holds of a window: its WM_NORMAL_HINTS decoded into
 * SizeHints, its client and frame rectangles, its map state, and the root window's current and
 * largest size; it can also ask the server to move and resize a window. The free functions share
 * one lazily made connection from mainConnection, while LargestSeen opens its own on a thread of
 * its own and polls every window's geometry every 5 ms, keeping per-axis maxima under a mutex.
 * unsettled compares a widget's QWindow and widget sizes, scaled by the device pixel ratio, with
 * the server's client size, and waitForRest feeds placement, unsettled and a description into
 * rest::waitFor.
 */
#include "ServerHints.h"

#include "framework/ScreenFit.h"

#include <QWidget>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace server {

namespace {

// ICCCM's flags of WM_SIZE_HINTS.
enum : std::uint32_t {
    // The bits of the first 32-bit field of the property; normalHints tests them to decide which
    // of the later fields to read.
    kUSPosition = 1 << 0,
    kUSSize = 1 << 1,
    kPPosition = 1 << 2,
    kPSize = 1 << 3,
    kPMinSize = 1 << 4,
    kPMaxSize = 1 << 5,
    kPResizeInc = 1 << 6,
    kPAspect = 1 << 7,
    kPBaseSize = 1 << 8,
    kPWinGravity = 1 << 9,
};

struct Disconnect {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// On error the failed connection is still released by the deleter as null is returned, so callers
// need only test for null.
Connection connect() {
    Connection c(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(c.get())) return nullptr;
    return c;
}

// The connection the test's own thread reads on, made once.
xcb_connection_t* mainConnection() {
    // Made on the first call only; if that connect failed it stays null for the rest of the run,
    // which is why every caller tests it.
    static Connection c = connect();
    return c.get();
}

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb replies are malloc'd and released with free; wrapping them frees each reply on every early
// return.
template <class Reply> Owned<Reply> own(Reply* r) {
    return Owned<Reply>(r, &std::free);
}

std::optional<Placement> placementOn(xcb_connection_t* c, xcb_window_t window) {
    auto geometry = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry) return std::nullopt;
    const xcb_window_t root = geometry->root;
    auto onRoot = own(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
    if (!onRoot) return std::nullopt;
    Placement p;
    // The window's own x and y are relative to its parent, so its origin is translated to root
    // coordinates instead.
    p.client = QRect(onRoot->dst_x, onRoot->dst_y, geometry->width, geometry->height);
    // The frame: the child of the root window that holds the window.
    xcb_window_t shown = window;
    // Climbs one parent per round trip until the parent is the root, so shown ends as the
    // top-level ancestor, or the window itself where it is a child of the root.
    for (;;) {
        auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, shown), nullptr));
        if (!tree) return std::nullopt;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) break;
        shown = tree->parent;
    }
    auto outer = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, shown), nullptr));
    if (!outer) return std::nullopt;
    const int border = outer->border_width;
    // A child of the root has root coordinates already; the border counts on both sides, so
    // 400x300 with border 1 gives 402x302.
    p.frame = QRect(outer->x, outer->y, outer->width + 2 * border, outer->height + 2 * border);
    return p;
}

} // namespace

std::optional<SizeHints> normalHints(WId id) {
    xcb_connection_t* c = mainConnection();
    if (!c) return std::nullopt;
    // 18 fields of 32 bits: flags, x, y, width, height, least and most size, resize steps,
    // least and most aspect, base size, gravity.
    auto reply = own(
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, xcb_window_t(id), XCB_ATOM_WM_NORMAL_HINTS,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 18),
                               nullptr));
    // Format 32 lets the value be read as int32 items; type NONE means the property is not set.
    if (!reply || reply->format != 32 || reply->type == XCB_NONE) return std::nullopt;
    // The length is in bytes, so 72 bytes give the 18 items asked for.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    if (count < 15) return std::nullopt; // the old, short form lacks the base size and gravity
    const auto* raw = static_cast<const std::int32_t*>(xcb_get_property_value(reply.get()));
    // Reads past the end give 0, but base and gravity are guarded by count below, so a 15-item
    // reply leaves them unset even where their flags are.
    auto at = [&](int i) { return i < count ? raw[i] : 0; };

    SizeHints h;
    h.flags = std::uint32_t(at(0));
    // Appends to h.fields in call order, so fields follows the property order only because the
    // calls below go by rising index.
    auto field = [&](const char* name, int i) {
        h.fields.emplace_back(name, at(i));
        return at(i);
    };
    auto pair = [&](const char* a, int i, const char* b) {
        // Read into a local first: two calls inside one argument list are unsequenced, and fields
        // could list the height before the width.
        const int first = field(a, i);
        return QSize(first, field(b, i + 1));
    };
    // The user- and program-given flags share the same two slots.
    if (h.flags & (kUSPosition | kPPosition)) {
        const QSize xy = pair("x", 1, "y");
        h.position = QPoint(xy.width(), xy.height());
    }
    if (h.flags & (kUSSize | kPSize)) h.size = pair("width", 3, "height");
    if (h.flags & kPMinSize) h.minimum = pair("min_width", 5, "min_height");
    if (h.flags & kPMaxSize) h.maximum = pair("max_width", 7, "max_height");
    if (h.flags & kPResizeInc) h.increment = pair("width_inc", 9, "height_inc");
    if (h.flags & kPAspect) {
        const QSize least = pair("min_aspect_x", 11, "min_aspect_y");
        h.aspect = {least, pair("max_aspect_x", 13, "max_aspect_y")};
    }
    if ((h.flags & kPBaseSize) && count >= 17) h.base = pair("base_width", 15, "base_height");
    if ((h.flags & kPWinGravity) && count >= 18) h.gravity = field("win_gravity", 17);
    return h;
}

// Min and max always appear, "none" where unset; base and step only where set, e.g. "min 100x50
// max none step 2x2".
std::string describe(const SizeHints& hints) {
    auto size = [](const std::optional<QSize>& s) {
        return s ? std::to_string(s->width()) + "x" + std::to_string(s->height())
                 : std::string("none");
    };
    std::string out = "min " + size(hints.minimum) + " max " + size(hints.maximum);
    if (hints.base) out += " base " + size(hints.base);
    if (hints.increment) out += " step " + size(hints.increment);
    return out;
}

QSize rootSize() {
    xcb_connection_t* c = mainConnection();
    if (!c) return {};
    // As the server has it now: the connection's setup tells the size it had as the connection
    // opened, before any RandR change.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // The root's geometry follows RandR changes; the setup's figures are used only if this request
    // fails.
    xcb_get_geometry_reply_t* root =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, screen->root), nullptr);
    const QSize size = root ? QSize(root->width, root->height)
                            : QSize(screen->width_in_pixels, screen->height_in_pixels);
    std::free(root);
    return size;
}

QSize largestRootSize() {
    xcb_connection_t* c = mainConnection();
    if (!c) return {};
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (!randr || !randr->present) return rootSize();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    auto range = own(xcb_randr_get_screen_size_range_reply(
        c, xcb_randr_get_screen_size_range(c, screen->root), nullptr));
    // expandedTo takes the larger per axis: a range top of 8192x8192 and a root of 1024x768 give
    // 8192x8192.
    return range ? QSize(range->max_width, range->max_height).expandedTo(rootSize()) : rootSize();
}

std::optional<Placement> placement(WId id) {
    xcb_connection_t* c = mainConnection();
    if (!c) return std::nullopt;
    return placementOn(c, xcb_window_t(id));
}

bool isViewable(WId id) {
    xcb_connection_t* c = mainConnection();
    if (!c) return false;
    auto attributes = own(xcb_get_window_attributes_reply(
        c, xcb_get_window_attributes(c, xcb_window_t(id)), nullptr));
    // A window that is gone gives no reply and so counts as not viewable.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool configure(WId id, const QRect& client) {
    xcb_connection_t* c = mainConnection();
    if (!c) return false;
    // The values must follow the mask's bits in rising order: x, y, width, height.
    const uint32_t values[] = {uint32_t(client.x()), uint32_t(client.y()), uint32_t(client.width()),
                               uint32_t(client.height())};
    xcb_configure_window(c, xcb_window_t(id),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    // Only tells that the request was written out; whether the window manager grants it is seen in
    // later readings.
    return xcb_flush(c) > 0;
}

LargestSeen::LargestSeen(std::vector<WId> ids)
    : thread_([this, ids = std::move(ids)] { run(ids); }) {}

LargestSeen::~LargestSeen() {
    // Joining here keeps run from outliving the members it writes.
    stop();
}

void LargestSeen::stop() {
    stopping_ = true;
    // A second call finds the thread no longer joinable and returns at once.
    if (thread_.joinable()) thread_.join();
}

std::map<WId, LargestSeen::Largest> LargestSeen::largest() const {
    const std::lock_guard lock(mutex_);
    // Returns a copy taken under the lock, so the caller holds a snapshot while the thread keeps
    // writing.
    return largest_;
}

void LargestSeen::run(std::vector<WId> ids) {
    // A connection of its own, so these round trips do not interleave with mainConnection's
    // readers on the test's thread.
    const Connection c = connect();
    if (!c) return;
    // Each window's frame is found once, and again only where it is gone (framed anew); then
    // every reading asks for all the windows' sizes at once and takes the answers together.
    std::vector<xcb_window_t> frames(ids.size(), XCB_WINDOW_NONE);
    auto frameOf = [&](xcb_window_t window) {
        xcb_window_t shown = window;
        for (;;) {
            auto tree = own(xcb_query_tree_reply(c.get(), xcb_query_tree(c.get(), shown), nullptr));
            // A window that is gone gives NONE, which the loop below retries on its next reading.
            if (!tree) return xcb_window_t(XCB_WINDOW_NONE);
            if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) return shown;
            shown = tree->parent;
        }
    };
    while (!stopping_) {
        std::vector<xcb_get_geometry_cookie_t> clients, outers;
        // Every request is sent before any reply is awaited, so a reading costs one round trip
        // rather than two per window.
        for (size_t i = 0; i < ids.size(); ++i) {
            if (frames[i] == XCB_WINDOW_NONE) frames[i] = frameOf(xcb_window_t(ids[i]));
            clients.push_back(xcb_get_geometry(c.get(), xcb_window_t(ids[i])));
            outers.push_back(xcb_get_geometry(c.get(), frames[i]));
        }
        for (size_t i = 0; i < ids.size(); ++i) {
            auto client = own(xcb_get_geometry_reply(c.get(), clients[i], nullptr));
            auto outer = own(xcb_get_geometry_reply(c.get(), outers[i], nullptr));
            // A frame that no longer answers (the window unframed or framed anew) is looked up
            // again on the next reading.
            if (!outer) frames[i] = XCB_WINDOW_NONE;
            const std::lock_guard lock(mutex_);
            // A first entry starts at QSize()'s -1x-1, which any real size exceeds; a window never
            // answered stays at -1x-1.
            Largest& l = largest_[ids[i]];
            if (client) l.client = l.client.expandedTo(QSize(client->width, client->height));
            if (outer)
                l.frame = l.frame.expandedTo(QSize(outer->width + 2 * outer->border_width,
                                                   outer->height + 2 * outer->border_width));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string unsettled(const QWidget* window, const std::optional<Placement>& onServer) {
    if (!window || !onServer) return {};
    const qreal ratio = window->devicePixelRatioF();
    // Qt's logical size is the server's, rounded: at a fraction a pixel either way, and at a whole
    // scale above 1 the rest of a logical pixel (a window manager maximises a window to an odd
    // height of the server's at 200 %, which Qt can only round).
    const int slack = ratio == std::floor(ratio) ? int(ratio) - 1 : 1;
    const QSize server = onServer->client.size();
    std::string why;
    auto add = [&](const std::string& what) { why += (why.empty() ? "" : "; ") + what; };
    auto text = [](QSize s) {
        return std::to_string(s.width()) + "x" + std::to_string(s.height());
    };
    auto heard = [&](const char* what, QSize logical) {
        // Scaling rounds each side: 203x230 logical at ratio 2 gives 406x460.
        const QSize s = logical * ratio;
        if (qAbs(s.width() - server.width()) > slack || qAbs(s.height() - server.height()) > slack)
            add(std::string(what) + " " + text(s) + " in the server's pixels, the server " +
                text(server));
    };
    // A widget with no native window yet has no handle and is reported as unsettled.
    if (const QWindow* handle = window->windowHandle())
        heard("its QWindow", handle->geometry().size());
    else
        add("no QWindow");
    heard("its widget", window->size());
    if (!fitSettled(window)) add("its fit not settled");
    // The widget's objectName heads the reasons so several windows' reports can be told apart.
    if (!why.empty()) why = window->objectName().toStdString() + ": " + why;
    return why;
}

bool heardAndSettled(const QWidget* window, const std::optional<Placement>& onServer) {
    return unsettled(window, onServer).empty();
}

bool heardAndSettled(const std::vector<QPointer<QWidget>>& windows,
                     const std::vector<std::optional<Placement>>& onServer) {
    // onServer must have an entry for each window; a null QPointer makes unsettled return empty
    // and so holds nothing up.
    for (size_t i = 0; i < windows.size(); ++i)
        if (!heardAndSettled(windows[i], onServer[i])) return false;
    return true;
}

rest::Outcome waitForRest(const std::vector<WId>& ids, int stillMs, int withinMs,
                          const std::function<bool(const QWidget*)>& judged,
                          const std::function<void()>& pause) {
    // Reads placements in the order of ids, so seen[i] always belongs to ids[i].
    auto look = [&] {
        std::vector<std::optional<Placement>> out;
        for (const WId id : ids)
            out.push_back(placement(id));
        return out;
    };
    auto why = [&](const std::vector<std::optional<Placement>>& seen) {
        std::string out;
        for (size_t i = 0; i < ids.size(); ++i) {
            const QWidget* w = QWidget::find(ids[i]);
            // QWidget::find maps a native id back to a widget; a window not the program's finds
            // none and is held to the server's stillness alone.
            if (!w || !judged(w)) continue;
            if (const std::string one = unsettled(w, seen[i]); !one.empty())
                out += (out.empty() ? "" : ", ") + one;
        }
        return out;
    };
    auto describe = [&](const std::vector<std::optional<Placement>>& seen) {
        std::string out = "on the server";
        for (size_t i = 0; i < ids.size(); ++i) {
            const QWidget* w = QWidget::find(ids[i]);
            out += i ? ", " : " ";
            // A window the program does not own is named by its numeric id instead of an object
            // name.
            out += w ? w->objectName().toStdString() : "window " + std::to_string(ids[i]);
            if (!seen[i]) {
                out += " nowhere";
                continue;
            }
            const QRect c = seen[i]->client;
            out += " at " + std::to_string(c.width()) + "x" + std::to_string(c.height()) + "+" +
                   std::to_string(c.x()) + "+" + std::to_string(c.y());
        }
        return out;
    };
    return rest::waitFor(stillMs, withinMs, look, why, describe, pause);
}

rest::Outcome waitForRest(const std::vector<QPointer<QWidget>>& windows, int stillMs, int withinMs,
                          const std::function<void()>& pause) {
    std::vector<WId> ids;
    // Null pointers are dropped; winId gives a widget a native window if it has none yet.
    for (QWidget* w : windows)
        if (w) ids.push_back(w->winId());
    return waitForRest(
        ids, stillMs, withinMs, [](const QWidget*) { return true; }, pause);
}

} // namespace server
