#include "ServerPixels.h"

#include <QProcess>
#include <QRegularExpression>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace server {

namespace {

constexpr int kWaitMs = 20000;

std::optional<QString> run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(kWaitMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString hex(WId id) {
    return QStringLiteral("0x") + QString::number(quint64(id), 16);
}

// The whole numbers of a property as xprop prints it ("NAME(CARDINAL) = 0, 0, 640, 480"): none
// where the property is not set, nothing at all where it could not be read.
std::optional<QList<int>> cardinals(const QStringList& args) {
    const std::optional<QString> out = run(QStringLiteral("xprop"), args);
    if (!out) return std::nullopt;
    const qsizetype eq = out->indexOf(QLatin1Char('='));
    if (eq < 0) return QList<int>(); // "not found"
    QList<int> values;
    for (const QString& part : out->mid(eq + 1).split(QLatin1Char(','))) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
        values << v;
    }
    return values;
}

// A figure of xwininfo's report, such as "Absolute upper-left X:  312".
std::optional<int> field(const QString& report, const char* name) {
    const QRegularExpression re(QStringLiteral("^\\s*%1:\\s*(-?\\d+)\\s*$")
                                    .arg(QRegularExpression::escape(QLatin1String(name))),
                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(report);
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1).toInt();
}

// The window the screen shows for the top-level window `id`: the frame the window manager put
// it in (the child of the root window that holds it), or the window itself where nothing frames
// it.
xcb_window_t shownWindow(xcb_connection_t* c, xcb_window_t id) {
    xcb_window_t shown = id;
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, shown), nullptr);
        if (!tree) break;
        const bool top = tree->parent == tree->root;
        const xcb_window_t parent = tree->parent;
        free(tree);
        if (top) break;
        shown = parent;
    }
    return shown;
}

// The place and size of a child of the root window, its border included.
std::optional<QRect> placeOf(xcb_connection_t* c, xcb_window_t window) {
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!g) return std::nullopt;
    const int border = g->border_width;
    const QRect place(g->x, g->y, g->width + 2 * border, g->height + 2 * border);
    free(g);
    return place;
}

xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// The frame the screen shows around `client`, in one reading of the server (held still for the
// moment it takes, so the window manager's frame, the window and its extents are of one state):
// the frame window `shown`, which clips the window, as far as the frame's extents
// (_NET_FRAME_EXTENTS) reach around the window. mutter's frame window reaches further, with
// borders that show nothing and only take the pointer (10 pixels on each side the window may be
// resized from).
std::optional<QRect> visibleFrame(xcb_connection_t* c, xcb_window_t client, xcb_window_t shown,
                                  xcb_atom_t extents) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_grab_server(c);
    const xcb_get_geometry_cookie_t frameCookie = xcb_get_geometry(c, shown);
    const xcb_get_geometry_cookie_t clientCookie = xcb_get_geometry(c, client);
    const xcb_translate_coordinates_cookie_t atCookie =
        xcb_translate_coordinates(c, client, root, 0, 0);
    const xcb_get_property_cookie_t extentsCookie =
        xcb_get_property(c, 0, client, extents, XCB_ATOM_CARDINAL, 0, 4);
    xcb_ungrab_server(c);
    xcb_flush(c);
    xcb_get_geometry_reply_t* frame = xcb_get_geometry_reply(c, frameCookie, nullptr);
    xcb_get_geometry_reply_t* window = xcb_get_geometry_reply(c, clientCookie, nullptr);
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(c, atCookie, nullptr);
    xcb_get_property_reply_t* margins = xcb_get_property_reply(c, extentsCookie, nullptr);
    std::optional<QRect> place;
    if (frame) {
        const int border = frame->border_width;
        place = QRect(frame->x, frame->y, frame->width + 2 * border, frame->height + 2 * border);
        if (shown != client && window && at && margins &&
            xcb_get_property_value_length(margins) == 4 * sizeof(uint32_t)) {
            // Left, right, top, bottom.
            const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(margins));
            const QRect declared(at->dst_x - int(e[0]), at->dst_y - int(e[2]),
                                 window->width + int(e[0] + e[1]),
                                 window->height + int(e[2] + e[3]));
            place = place->intersected(declared);
        }
    }
    free(frame);
    free(window);
    free(at);
    free(margins);
    return place;
}

// Whether the window manager keeps _NET_FRAME_EXTENTS on the windows it frames (i3 does not).
bool frameExtentsKept() {
    static const bool kept = [] {
        const std::optional<QString> out = run(
            QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTED")});
        return out && out->contains(QLatin1String("_NET_FRAME_EXTENTS"));
    }();
    return kept;
}

// The frame the window manager put `id` in, read from the window tree as Qt reads it where the
// window manager keeps no frame extents; empty while nothing frames it.
std::optional<QRect> frameWindow(WId id) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    std::optional<QRect> place;
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t shown = shownWindow(c, xcb_window_t(id));
        if (shown != xcb_window_t(id)) place = placeOf(c, shown);
    }
    xcb_disconnect(c);
    return place;
}

// The atom names of a list property of `id` as xprop prints it ("NAME(ATOM) = A, B"): none
// where it is not set, nothing at all where it could not be read.
std::optional<QStringList> atoms(WId id, const char* property) {
    const std::optional<QString> out =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), hex(id), QLatin1String(property)});
    if (!out) return std::nullopt;
    const qsizetype eq = out->indexOf(QLatin1Char('='));
    if (eq < 0) return QStringList(); // "not found"
    QStringList names;
    for (const QString& part : out->mid(eq + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        names << part.trimmed();
    return names;
}

} // namespace

std::optional<QRect> workArea() {
    const auto v = cardinals({QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    if (!v) return std::nullopt;
    if (v->isEmpty()) {
        const std::optional<QString> root =
            run(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
        if (!root) return std::nullopt;
        const auto w = field(*root, "Width");
        const auto h = field(*root, "Height");
        if (!w || !h) return std::nullopt;
        return QRect(0, 0, *w, *h);
    }
    if (v->size() < 4) return std::nullopt;
    return QRect(v->at(0), v->at(1), v->at(2), v->at(3));
}

std::optional<QRect> frame(WId id) {
    if (!frameExtentsKept()) return frameWindow(id);
    const auto extents =
        cardinals({QStringLiteral("-id"), hex(id), QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!extents || extents->size() != 4) return std::nullopt;
    const std::optional<QString> info =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex(id)});
    if (!info) return std::nullopt;
    const auto x = field(*info, "Absolute upper-left X");
    const auto y = field(*info, "Absolute upper-left Y");
    const auto w = field(*info, "Width");
    const auto h = field(*info, "Height");
    if (!x || !y || !w || !h) return std::nullopt;
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    const int left = extents->at(0), right = extents->at(1), top = extents->at(2),
              bottom = extents->at(3);
    return QRect(*x - left, *y - top, *w + left + right, *h + top + bottom);
}

QStringList states(WId id) {
    return atoms(id, "_NET_WM_STATE").value_or(QStringList());
}

QStringList allowedActions(WId id) {
    return atoms(id, "_NET_WM_ALLOWED_ACTIONS").value_or(QStringList());
}

std::optional<bool> maximisable(WId id) {
    const QStringList allowed = allowedActions(id);
    if (allowed.isEmpty()) return std::nullopt;
    return allowed.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")) &&
           allowed.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT"));
}

std::optional<QImage> screenPixels(const QRect& rect) {
    if (rect.isEmpty()) return std::nullopt;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    std::optional<QImage> image;
    if (!xcb_connection_has_error(c)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            c,
            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, int16_t(rect.x()),
                          int16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height()),
                          ~0u),
            nullptr);
        // A screen of 24 bits in 32-bit pixels, as Xvfb's is by default: one QRgb each.
        if (reply && reply->depth == 24 &&
            xcb_get_image_data_length(reply) == rect.width() * rect.height() * 4) {
            image = QImage(xcb_get_image_data(reply), rect.width(), rect.height(),
                           rect.width() * 4, QImage::Format_RGB32)
                        .copy();
        }
        std::free(reply);
    }
    xcb_disconnect(c);
    return image;
}

bool isMaximised(WId id) {
    const QStringList s = states(id);
    return s.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
           s.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

bool setMaximised(WId id, bool maximised) {
    const QString change = maximised ? QStringLiteral("add") : QStringLiteral("remove");
    return run(QStringLiteral("wmctrl"),
               {QStringLiteral("-i"), QStringLiteral("-r"), hex(id), QStringLiteral("-b"),
                change + QStringLiteral(",maximized_vert,maximized_horz")})
        .has_value();
}

bool xdotool(const QStringList& args) {
    return run(QStringLiteral("xdotool"), args).has_value();
}

FrameSampler::FrameSampler(WId id) : thread_([this, id] { run(id); }) {}

FrameSampler::~FrameSampler() {
    stop();
}

std::vector<QRect> FrameSampler::stop() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    return frames_;
}

void FrameSampler::run(WId id) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    const xcb_window_t shown = shownWindow(c, xcb_window_t(id));
    const xcb_atom_t extents = internAtom(c, "_NET_FRAME_EXTENTS");
    while (!stopping_) {
        if (const std::optional<QRect> place = visibleFrame(c, xcb_window_t(id), shown, extents))
            frames_.push_back(*place);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    xcb_disconnect(c);
}

SizeHolder::SizeHolder(WId id, QSize size, std::chrono::milliseconds late)
    : thread_([this, id, size, late] { run(id, size, late); }) {}

SizeHolder::~SizeHolder() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
}

void SizeHolder::run(WId id, QSize size, std::chrono::milliseconds late) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    const xcb_window_t window = xcb_window_t(id);
    // A window manager that refuses the size (openbox, to a window of fixed size) leaves the
    // window where it was: asked a few times for that, then left until the window changes, as a
    // tiling window manager lays a window out again only when it changes. Asked on every few
    // milliseconds, the refusals would flood the program with the window manager's answers.
    constexpr int kMostRefused = 3;
    QSize askedAt;
    int refused = 0;
    while (!stopping_) {
        if (xcb_get_geometry_reply_t* g =
                xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr)) {
            const QSize now(g->width, g->height);
            if (now == size) refused = 0;
            const bool leftAlone = now == askedAt && refused >= kMostRefused;
            if (now != size && !leftAlone) {
                refused = now == askedAt ? refused + 1 : 0;
                askedAt = now;
                const auto due = std::chrono::steady_clock::now() + late;
                while (!stopping_ && std::chrono::steady_clock::now() < due)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                if (stopping_) {
                    free(g);
                    break;
                }
                const uint32_t values[] = {uint32_t(size.width()), uint32_t(size.height())};
                xcb_configure_window(c, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                                     values);
                xcb_flush(c);
                ++asked_;
            }
            free(g);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    xcb_disconnect(c);
}

} // namespace server
