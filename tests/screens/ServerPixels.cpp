#include "ServerPixels.h"

#include <QProcess>
#include <QRegularExpression>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>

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

// The whole numbers of a property as xprop prints it ("NAME(CARDINAL) = 0, 0, 640, 480").
std::optional<QList<int>> cardinals(const QStringList& args) {
    const std::optional<QString> out = run(QStringLiteral("xprop"), args);
    if (!out) return std::nullopt;
    const qsizetype eq = out->indexOf(QLatin1Char('='));
    if (eq < 0) return std::nullopt; // "not found": the property is not set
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

} // namespace

std::optional<QRect> workArea() {
    const auto v = cardinals({QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    if (!v || v->size() < 4) return std::nullopt;
    return QRect(v->at(0), v->at(1), v->at(2), v->at(3));
}

std::optional<QRect> frame(WId id) {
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
    const std::optional<QString> out = run(
        QStringLiteral("xprop"), {QStringLiteral("-id"), hex(id), QStringLiteral("_NET_WM_STATE")});
    if (!out) return {};
    const qsizetype eq = out->indexOf(QLatin1Char('='));
    if (eq < 0) return {};
    QStringList names;
    for (const QString& part : out->mid(eq + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        names << part.trimmed();
    return names;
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
    // The window the screen shows: the frame the window manager put the program's window in
    // (the child of the root window that holds it), or the window itself where nothing frames
    // it. Its own place and size are one reading, never a mix of two states of the frame.
    xcb_window_t shown = xcb_window_t(id);
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, shown), nullptr);
        if (!tree) break;
        const bool top = tree->parent == tree->root;
        const xcb_window_t parent = tree->parent;
        free(tree);
        if (top) break;
        shown = parent;
    }
    while (!stopping_) {
        if (xcb_get_geometry_reply_t* g =
                xcb_get_geometry_reply(c, xcb_get_geometry(c, shown), nullptr)) {
            const int border = g->border_width;
            frames_.emplace_back(g->x, g->y, g->width + 2 * border, g->height + 2 * border);
            free(g);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    xcb_disconnect(c);
}

SizeHolder::SizeHolder(WId id, QSize size) : thread_([this, id, size] { run(id, size); }) {}

SizeHolder::~SizeHolder() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
}

void SizeHolder::run(WId id, QSize size) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    const xcb_window_t window = xcb_window_t(id);
    while (!stopping_) {
        if (xcb_get_geometry_reply_t* g =
                xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr)) {
            if (g->width != size.width() || g->height != size.height()) {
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
