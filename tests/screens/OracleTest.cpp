// A plain Qt window as the judge of the program's: wherever a bare top-level QWidget of the same
// client size, the same size hints (WM_NORMAL_HINTS: least, largest, base, step) and the same
// window flags comes back exactly where it was after a maximise and a restore, the program's
// window comes back exactly too, in the X server's pixels; where the window manager puts the
// plain one elsewhere, the program's goes there as well. The same for a window moved by a quick
// hand just after it shows: once all is at rest it is where the plain one moved alike is.
//
// The plain window is not shown through the registry, so no fit of the program's places or sizes
// it; its limits are set from what the server holds for the program's window, and the two are
// compared on the server before anything is asked of the window manager.
//
// openbox reports a restore (_NET_WM_STATE without the maximised states) before it sends the
// restored geometry, so its entries cover a program that would act on the state alone.
#include "ServerHints.h"
#include "ServerPixels.h"
#include "framework/ScreenFit.h"
#include "framework/WindowRegistry.h"
#include "support/WindowText.h"
#include "tools/medgas/frmMed.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/pumps_fire/frmFireflow.h"
#include "tools/storm/SiteSTorm.h"
#include "tools/water/frmPSizer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <xcb/xcb.h>

namespace {

// A busy machine may take seconds to map and frame a window, or to answer a click or a size:
// every wait for what must come waits this long before it fails.
constexpr int kWaitMs = 20000;

QByteArray windowManager() {
    return qgetenv("TAMSU_TEST_WM");
}

bool underWindowManager(std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [](const char* name) { return windowManager() == name; });
}

qreal scale() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

std::string rectText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

std::string rectText(const std::optional<QRect>& r) {
    return r ? rectText(*r) : std::string("none");
}

QString hexId(WId id) {
    return QStringLiteral("0x") + QString::number(quint64(id), 16);
}

// What an X tool prints, or nothing where it failed.
std::optional<QString> toolOutput(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(kWaitMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The test's own connection to the server, for what it asks of the window manager as a hand
// does and for the states it reads every few milliseconds without starting a process each time.
xcb_connection_t* connection() {
    static xcb_connection_t* c = [] {
        xcb_connection_t* made = xcb_connect(nullptr, nullptr);
        return xcb_connection_has_error(made) ? nullptr : made;
    }();
    return c;
}

xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = connection();
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// The window's maximised states in _NET_WM_STATE: vertical and horizontal.
std::pair<bool, bool> maximisedStates(WId id) {
    static const xcb_atom_t state = atom("_NET_WM_STATE");
    static const xcb_atom_t vert = atom("_NET_WM_STATE_MAXIMIZED_VERT");
    static const xcb_atom_t horz = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    xcb_connection_t* c = connection();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(id), state, XCB_ATOM_ATOM, 0, 32), nullptr);
    std::pair<bool, bool> out{false, false};
    if (reply) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < count; ++i) {
            out.first = out.first || atoms[i] == vert;
            out.second = out.second || atoms[i] == horz;
        }
    }
    std::free(reply);
    return out;
}

bool maximised(WId id) {
    const auto [v, h] = maximisedStates(id);
    return v && h;
}

bool unmaximised(WId id) {
    const auto [v, h] = maximisedStates(id);
    return !v && !h;
}

// Asks the window manager for the window's client at `to`, as a hand dragging its title bar
// does (a ConfigureRequest of its place alone, as xdotool's windowmove sends), or, with a size,
// as a hand dragging its top left corner does.
void askFor(WId id, QPoint to, std::optional<QSize> size = std::nullopt) {
    xcb_connection_t* c = connection();
    std::vector<uint32_t> values{uint32_t(to.x()), uint32_t(to.y())};
    uint16_t mask = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y;
    if (size) {
        values.push_back(uint32_t(size->width()));
        values.push_back(uint32_t(size->height()));
        mask |= XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
    }
    xcb_configure_window(c, xcb_window_t(id), mask, values.data());
    xcb_flush(c);
}

std::optional<QRect> clientOf(WId id) {
    const std::optional<server::Placement> p = server::placement(id);
    return p ? std::optional<QRect>(p->client) : std::nullopt;
}

// Shown on the screen, framed by the window manager.
bool shownFramed(WId id) {
    const std::optional<server::Placement> p = server::placement(id);
    return p && p->frame != p->client && server::isViewable(id);
}

bool isPlain(const QWidget* window);

// Waits until the server has had every window at one place and size for `stillMs`; with
// `fitToo`, the program's windows among them having taken that in with their fits settled all
// that while (`server::waitForRest`). What was seen where they did not come to rest.
rest::Outcome atRest(const std::vector<WId>& ids, int stillMs, bool fitToo) {
    return server::waitForRest(
        ids, stillMs, kWaitMs, [&](const QWidget* w) { return fitToo && !isPlain(w); },
        [] { QTest::qWait(25); });
}

// ---- The limits the window manager reads, and a plain window given the same ----

// WM_NORMAL_HINTS as a window manager sizes and places by them: the sizes it may give, and how
// it reads a request for a place (the frame's at north west gravity, the client's at static).
struct Limits {
    std::optional<QSize> least, most, base, step;
    std::optional<int> gravity;
    bool sameSizes(const Limits& o) const {
        return least == o.least && most == o.most && base == o.base && step == o.step;
    }
};
constexpr int kNorthWest = 1;

Limits limitsOf(WId id) {
    Limits l;
    if (const std::optional<server::SizeHints> h = server::normalHints(id)) {
        l.least = h->minimum;
        l.most = h->maximum;
        l.base = h->base;
        l.step = h->increment;
        l.gravity = h->gravity;
    }
    return l;
}

std::string limitsText(const Limits& l) {
    auto size = [](const std::optional<QSize>& s) {
        return s ? sizeText(*s) : std::string("none");
    };
    return "min " + size(l.least) + " max " + size(l.most) + " base " + size(l.base) + " step " +
           size(l.step) + " gravity " + (l.gravity ? std::to_string(*l.gravity) : "none");
}

// How the window asks to be decorated and what it lets its user do (_MOTIF_WM_HINTS, from its
// window flags), as xprop prints it.
std::string decorationsOf(WId id) {
    const std::optional<QString> out =
        toolOutput(QStringLiteral("xprop"), {"-id", hexId(id), "_MOTIF_WM_HINTS"});
    if (!out) return "?";
    const qsizetype eq = out->indexOf(QLatin1Char('='));
    return eq < 0 ? "none" : out->mid(eq + 1).trimmed().toStdString();
}

// The logical figure Qt turns into `device` server pixels at the scale (it rounds the product),
// where there is one.
int logical(int device) {
    const qreal s = scale();
    const int near = int(std::floor(device / s));
    for (const int l : {near, near + 1, near - 1})
        if (qRound(l * s) == device) return l;
    return qRound(device / s);
}

QSize logical(QSize device) {
    return {logical(device.width()), logical(device.height())};
}

QPoint logical(QPoint device) {
    return {logical(device.x()), logical(device.y())};
}

// Gives a plain window the limits the server holds for another: Qt hands the widget's least and
// largest, and its window's base and step, to the server at the scale.
void giveLimits(QWidget* w, const Limits& l) {
    w->setMinimumSize(l.least ? logical(*l.least) : QSize(0, 0));
    w->setMaximumSize(l.most ? logical(*l.most) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    const QSize base = l.base ? logical(*l.base) : QSize(0, 0);
    const QSize step = l.step ? logical(*l.step) : QSize(0, 0);
    w->setBaseSize(base);
    w->setSizeIncrement(step);
    // The widget hands its base and step on to its window only now and then.
    if (QWindow* handle = w->windowHandle()) {
        handle->setBaseSize(base);
        handle->setSizeIncrement(step);
    }
}

// Keeps the program's own watch over every top-level window (it bounds a window's limits as it
// shows, and asks a window the window manager makes larger than its largest for that largest
// again) off the plain windows: their shows and sizes go straight to them, as in a program with
// nothing but Qt. The program installs its watch on the application as it shows its first
// window; this one is installed again, in front of it, for each plain window.
class PlainAlone : public QObject {
  public:
    static void keepPlain(QWidget* plain) {
        static PlainAlone* alone = new PlainAlone(qApp);
        plain->setProperty(kPlain, true);
        plain->windowHandle()->setProperty(kPlain, true);
        qApp->installEventFilter(alone);
    }
    static bool plain(const QWidget* window) { return window && window->property(kPlain).toBool(); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() != QEvent::Show && event->type() != QEvent::Resize) ||
            !watched->property(kPlain).toBool())
            return false;
        watched->event(event);
        return true;
    }

  private:
    using QObject::QObject;
    static constexpr const char* kPlain = "tamsuOraclePlain";
};

bool isPlain(const QWidget* window) {
    return PlainAlone::plain(window);
}

// A bare top-level Qt window, no layout, of another window's flags and limits, its client at
// `client` (the server's pixels); shown at once.
std::unique_ptr<QWidget> plainWindow(Qt::WindowFlags flags, const Limits& limits, QRect client) {
    auto plain = std::make_unique<QWidget>(nullptr, flags);
    plain->setObjectName(QStringLiteral("plain"));
    plain->setWindowTitle(QStringLiteral("plain"));
    plain->setAttribute(Qt::WA_DeleteOnClose, false);
    plain->winId();
    PlainAlone::keepPlain(plain.get());
    giveLimits(plain.get(), limits);
    // Placed by its frame where the program's window asks the window manager to take its place
    // as the frame's (north west gravity), by its client otherwise (static gravity): Qt tells the
    // window manager which with the hints.
    const QRect at(logical(client.topLeft()), logical(client.size()));
    if (limits.gravity == kNorthWest) {
        plain->resize(at.size());
        plain->move(at.topLeft());
    } else {
        plain->setGeometry(at);
    }
    plain->show();
    return plain;
}

// Waits until the server holds the same limits and decorations for `plain` as for `ours`;
// fails, printing both, where it does not.
void expectSameLimits(WId ours, WId plain, const std::string& what) {
    Limits a, b;
    const bool same = QTest::qWaitFor(
        [&] {
            a = limitsOf(ours);
            b = limitsOf(plain);
            return a.sameSizes(b);
        },
        kWaitMs);
    EXPECT_TRUE(same) << what << ": the program's window has " << limitsText(a)
                      << ", the plain one " << limitsText(b);
    const std::string da = decorationsOf(ours), db = decorationsOf(plain);
    EXPECT_EQ(da, db) << what << ": decorations of the program's window and the plain one";
}

// ---- The program's windows, by kind ----

enum class Kind { Fixed, Scrolled, Sized, Adder };

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Fixed:
        return "fixed";
    case Kind::Scrolled:
        return "scrolled";
    case Kind::Sized:
        return "sized";
    case Kind::Adder:
        return "adder open";
    }
    return "";
}

using Open = QWidget* (*)();
template <class W> QWidget* showNow() {
    return WindowRegistry::show<W>();
}

struct Candidate {
    Open open;
    const char* name;
};

// The windows that may stand for a kind, in the order they are tried: of fixed size, the storm
// sewer sizer or, where it scrolls, the medical gases sizer; scrolled, the fire hydrant flow
// window or the fire pump (the largest form), whichever scrolls here, and the other one for the
// window its user sizes, so both can be open at once where both scroll.
std::vector<Candidate> candidates(Kind k) {
    switch (k) {
    case Kind::Fixed:
        return {{&showNow<SiteSTorm>, "SiteSTorm"}, {&showNow<frmMed>, "frmMed"}};
    case Kind::Scrolled:
        return {{&showNow<frmFireflow>, "frmFireflow"}, {&showNow<frmFPump>, "frmFPump"}};
    case Kind::Sized:
        return {{&showNow<frmFPump>, "frmFPump"}, {&showNow<frmFireflow>, "frmFireflow"}};
    case Kind::Adder:
        return {{&showNow<frmPSizer>, "frmPSizer"}};
    }
    return {};
}

void closeWindow(QWidget* window) {
    QPointer<QWidget> gone = window;
    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, kWaitMs))
        << "a closed window stayed";
}

// Clicks the button `name` of `window` with the server's own pointer, and waits for it to take
// the click.
bool realClick(QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(QLatin1String(name));
    EXPECT_NE(button, nullptr) << name;
    if (!button) return false;
    if (QScrollArea* scroll = formScrollArea(window)) scroll->ensureWidgetVisible(button);
    QApplication::processEvents();
    const QPoint at =
        (QPointF(button->mapToGlobal(button->rect().center())) * window->devicePixelRatio())
            .toPoint();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    EXPECT_TRUE(server::xdotool(
        {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}));
    const bool took = QTest::qWaitFor([&] { return clicked.count() == 1; }, kWaitMs);
    EXPECT_TRUE(took) << nameOf(window) << ": " << name << " did not take the click";
    return took;
}

// A size of its user's for a scrolled window, well below the room the work area leaves, on the
// window's own size steps (a drag by the corner lands on them): at 150 % a size no whole logical
// pixel maps to.
QSize usersSize(WId id, QSize frameAround) {
    const QRect area = server::workArea().value_or(QRect());
    const QSize room = area.size() - frameAround;
    QSize size(845, 509);
    if (size.width() > room.width() * 4 / 5 || size.height() > room.height() * 4 / 5) {
        auto off = [](int v) { return v - v % 6 - 1; };
        size = QSize(off(room.width() * 3 / 5), off(room.height() * 3 / 5));
    }
    const Limits l = limitsOf(id);
    if (l.step && l.base && l.step->width() > 1 && l.step->height() > 1) {
        const QSize step = *l.step, base = *l.base;
        size =
            QSize(base.width() + (size.width() - base.width()) / step.width() * step.width(),
                  base.height() + (size.height() - base.height()) / step.height() * step.height());
    }
    return size;
}

// The program's window of a kind, opened as its user opens it; its `name`. Null where no window
// is of that kind on this screen, or where each that could be is in `busy`.
QWidget* openKind(Kind k, const std::vector<std::string>& busy, std::string& name,
                  std::optional<QRect>* opened = nullptr) {
    for (const Candidate& c : candidates(k)) {
        if (std::find(busy.begin(), busy.end(), c.name) != busy.end()) continue;
        QWidget* w = c.open();
        const WId id = w->winId();
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownFramed(id); }, kWaitMs))
            << c.name << " was not shown framed";
        if (opened) *opened = clientOf(id);
        // The window manager may hold a window that fills its work area maximised as it maps it
        // (mutter does), or one as tall or as wide as the area maximised that way (kwin_x11
        // does): its user restores it first.
        if (!unmaximised(id)) {
            server::setMaximised(id, false);
            (void)QTest::qWaitFor([&] { return unmaximised(id); }, kWaitMs);
        }
        (void)atRest({id}, 300, false);
        const bool scrolls = formScrollArea(w) != nullptr;
        const bool wanted = k == Kind::Fixed ? !scrolls : k == Kind::Adder || scrolls;
        if (!wanted) {
            closeWindow(w);
            continue;
        }
        name = c.name;
        return w;
    }
    return nullptr;
}

// The window made ready for its kind's cases: the sizer's adder opened, or the window sized by
// its user's corner; true once the server shows it so.
bool prepare(Kind k, QWidget* w) {
    const WId id = w->winId();
    const std::optional<server::Placement> before = server::placement(id);
    if (!before) return false;
    if (k == Kind::Adder) {
        if (!realClick(w, "Command8")) return false;
    } else if (k == Kind::Sized) {
        const QSize size = usersSize(id, before->frame.size() - before->client.size());
        if (!server::xdotool({"windowsize", hexId(id), QString::number(size.width()),
                              QString::number(size.height())}))
            return false;
    } else {
        return true;
    }
    const bool changed = QTest::qWaitFor(
        [&] {
            const std::optional<QRect> c = clientOf(id);
            return c && c->size() != before->client.size();
        },
        kWaitMs);
    EXPECT_TRUE(changed) << nameOf(w) << " as " << kindName(k) << " kept its size";
    return changed && bool(atRest({id}, 300, false));
}

// The program's window and its plain twin.
struct Pair {
    Kind kind;
    std::string name;
    QPointer<QWidget> ours;
    std::unique_ptr<QWidget> plain;
    WId oursId = 0, plainId = 0;
    std::optional<bool> maximises; // learnt at the first maximise
    std::optional<QRect> opened;   // its client as the server first showed it
    bool sizable = false;          // its form scrolls: its user may size and maximise it
    bool plainMaximised = false;   // the window manager maximised the plain one somewhere
    bool apart = false;            // the window manager maximised one of the two, not both
    int checked = 0;               // the places where both came back and were compared
};

// Opens the plain twin of `ours` (at rest), with its limits, flags and client size as the server
// has them, beside it; checks that the server holds the same limits for both.
std::unique_ptr<QWidget> twinOf(QWidget* ours, const std::string& what) {
    const WId id = ours->winId();
    const std::optional<QRect> client = clientOf(id);
    if (!client) return nullptr;
    auto plain = plainWindow(ours->windowFlags(), limitsOf(id), *client);
    const WId pid = plain->winId();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownFramed(pid); }, kWaitMs))
        << "the plain window was not shown framed";
    // A size no logical one maps to at the scale (its user's drag gave it) is asked of the window
    // manager as a drag does.
    if (const std::optional<QRect> c = clientOf(pid); c && c->size() != client->size()) {
        server::xdotool({"windowsize", hexId(pid), QString::number(client->width()),
                         QString::number(client->height())});
        (void)QTest::qWaitFor(
            [&] {
                const std::optional<QRect> now = clientOf(pid);
                return now && now->size() == client->size();
            },
            kWaitMs);
    }
    EXPECT_EQ(sizeText(clientOf(pid).value_or(QRect()).size()), sizeText(client->size()))
        << what << ": the plain window's client";
    // Qt tells the window manager how to read a request for a place by how the window was last
    // placed: the plain window is placed again where it is, as the program's was.
    if (const Limits l = limitsOf(id); l.gravity != limitsOf(pid).gravity) {
        QWindow* handle = plain->windowHandle();
        if (l.gravity == kNorthWest)
            handle->setFramePosition(handle->framePosition());
        else
            handle->setPosition(handle->position());
        (void)QTest::qWaitFor([&] { return limitsOf(pid).gravity == l.gravity; }, 3000);
    }
    expectSameLimits(id, pid, what);
    // A window manager may hold a window as tall or as wide as its work area maximised that way
    // as it maps it (kwin_x11 does); it then restores it to a size of its own, by the window's
    // history, which the program's window and its twin do not share. Their user restores both
    // first.
    const auto oneWay = [](WId w) { return maximisedStates(w) != std::pair{false, false}; };
    if (oneWay(id) || oneWay(pid)) {
        std::printf("  oracle: %s held maximised one way as it opened, and its twin %s: both "
                    "restored first\n",
                    what.c_str(), oneWay(pid) ? "too" : "not");
        for (const WId w : {id, pid})
            if (oneWay(w)) server::setMaximised(w, false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !oneWay(id) && !oneWay(pid); }, kWaitMs));
        (void)atRest({id, pid}, 300, false);
    }
    return plain;
}

// ---- Places ----

struct Place {
    const char* name;
    // The frame's top left for a frame of `frame` in the work area `area`.
    std::function<QPoint(const QRect& area, QSize frame)> at;
    // Whether the client's top left then goes on the logical pixel grid of every scale (1), or
    // off it where no whole logical pixel maps to a server pixel at 150 % (-1).
    int grid = 0;
};

// Well inside: 300,200 into the area, or half the room the frame leaves each way where less.
QPoint inside(const QRect& a, QSize f) {
    const QSize room = a.size() - f;
    return a.topLeft() +
           QPoint(qBound(0, room.width() / 2, 300), qBound(0, room.height() / 2, 200));
}

// A whole number of server pixels no whole logical pixel maps to at 150 % (6n - 1), and one
// every scale of 100 %, 125 %, 150 % and 200 % maps to (60n).
int offTheGrid(int v) {
    return v - ((v % 6) + 6) % 6 + 5;
}
int onTheGrid(int v) {
    return v - v % 60;
}

// The client's place for a window whose client lies `clientInFrame` into its frame.
QPoint clientAt(const Place& place, const QRect& area, QSize frame, QPoint clientInFrame) {
    const QPoint p = place.at(area, frame) + clientInFrame;
    if (place.grid > 0) return {onTheGrid(p.x() + 59), onTheGrid(p.y() + 59)};
    if (place.grid < 0) return {offTheGrid(p.x()), offTheGrid(p.y())};
    return p;
}

QPoint right(const QRect& a, QSize f) {
    return {a.right() + 1 - f.width(), 0};
}
QPoint bottom(const QRect& a, QSize f) {
    return {0, a.bottom() + 1 - f.height()};
}

const std::vector<Place>& places() {
    static const std::vector<Place> all{
        {"inside, on the logical grid", inside, 1},
        {"inside, off the logical grid", inside, -1},
        {"against the top edge",
         [](const QRect& a, QSize f) { return QPoint(offTheGrid(inside(a, f).x()), a.top()); }},
        {"against the left edge",
         [](const QRect& a, QSize f) { return QPoint(a.left(), offTheGrid(inside(a, f).y())); }},
        {"against the right edge",
         [](const QRect& a, QSize f) {
             return QPoint(right(a, f).x(), offTheGrid(inside(a, f).y()));
         }},
        {"against the bottom edge",
         [](const QRect& a, QSize f) {
             return QPoint(offTheGrid(inside(a, f).x()), bottom(a, f).y());
         }},
        {"top left corner", [](const QRect& a, QSize) { return a.topLeft(); }},
        {"top right corner",
         [](const QRect& a, QSize f) { return QPoint(right(a, f).x(), a.top()); }},
        {"bottom left corner",
         [](const QRect& a, QSize f) { return QPoint(a.left(), bottom(a, f).y()); }},
        {"bottom right corner",
         [](const QRect& a, QSize f) { return QPoint(right(a, f).x(), bottom(a, f).y()); }},
        {"partly past the right edge",
         [](const QRect& a, QSize f) {
             return QPoint(a.right() + 1 - f.width() * 2 / 3, offTheGrid(inside(a, f).y()));
         }},
        {"partly past the bottom edge",
         [](const QRect& a, QSize f) {
             return QPoint(offTheGrid(inside(a, f).x()), a.bottom() + 1 - f.height() * 2 / 3);
         }},
    };
    return all;
}

// Waits for each window asked to go to `to` to get there or somewhere else than `from`; then a
// hand that missed because the window manager put the frame where the client was asked to go
// (fluxbox does) drags that window once more, by what it missed.
void landAll(const std::vector<WId>& ids, const std::vector<QPoint>& to,
             std::vector<std::optional<server::Placement>> from) {
    auto landed = [&](size_t i) {
        const std::optional<QRect> c = clientOf(ids[i]);
        return c && from[i] && (c->topLeft() == to[i] || c->topLeft() != from[i]->client.topLeft());
    };
    auto allLanded = [&](const std::vector<size_t>& which) {
        return QTest::qWaitFor(
            [&] {
                for (const size_t i : which)
                    if (!landed(i)) return false;
                return true;
            },
            kWaitMs);
    };
    std::vector<size_t> all;
    for (size_t i = 0; i < ids.size(); ++i)
        all.push_back(i);
    (void)allLanded(all);
    std::vector<size_t> again;
    for (const size_t i : all) {
        const std::optional<server::Placement> now = server::placement(ids[i]);
        if (now && now->frame.topLeft() == to[i] && now->client.topLeft() != to[i]) {
            from[i] = now;
            askFor(ids[i], to[i] - (now->client.topLeft() - now->frame.topLeft()));
            again.push_back(i);
        }
    }
    (void)allLanded(again);
}

// Takes each window's client to `to` through the window manager, as a hand drags it by its title
// bar, all at once.
void dragAll(const std::vector<WId>& ids, const std::vector<QPoint>& to) {
    std::vector<std::optional<server::Placement>> from;
    for (size_t i = 0; i < ids.size(); ++i) {
        from.push_back(server::placement(ids[i]));
        askFor(ids[i], to[i]);
    }
    landAll(ids, to, from);
}

// How the window manager is asked to maximise and restore: with the _NET_WM_STATE message a
// desktop's maximise button sends, or (fluxbox) with its own key binding.
enum class Route { NetWmState, FluxboxKey };

// fluxbox's key for maximising the focused window, from the keys file it reads (it writes its
// default one into the run's home as it first starts): "Mod1 F10 :Maximize" as xdotool's
// "alt+F10".
std::optional<QString> fluxboxMaximiseKey() {
    for (const QString& path : {QDir::homePath() + QStringLiteral("/.fluxbox/keys"),
                                QStringLiteral("/etc/X11/fluxbox/keys")}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromLocal8Bit(file.readAll());
        const QRegularExpression line(QStringLiteral("^([^#:\\n]+):Maximize\\s*$"),
                                      QRegularExpression::MultilineOption);
        QRegularExpressionMatchIterator it = line.globalMatch(text);
        while (it.hasNext()) {
            const QStringList keys =
                it.next().captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (keys.isEmpty() || keys.first().startsWith(QLatin1String("On"))) continue;
            QStringList out;
            for (const QString& k : keys) {
                if (k == QLatin1String("Mod1"))
                    out << QStringLiteral("alt");
                else if (k == QLatin1String("Mod4"))
                    out << QStringLiteral("super");
                else if (k == QLatin1String("Control"))
                    out << QStringLiteral("ctrl");
                else if (k == QLatin1String("Shift"))
                    out << QStringLiteral("shift");
                else
                    out << k;
            }
            return out.join(QLatin1Char('+'));
        }
    }
    return std::nullopt;
}

// Asks for the window's maximise (or restore) by `route`.
void toggle(WId id, bool maximise, Route route) {
    if (route == Route::NetWmState) {
        EXPECT_TRUE(server::setMaximised(id, maximise));
        return;
    }
    static const std::optional<QString> key = fluxboxMaximiseKey();
    ASSERT_TRUE(key) << "no key of fluxbox's maximises";
    // Pressed on the keyboard, as its user presses it, with the window focused. (A key sent to
    // the window itself, xdotool's --window, reaches fluxbox's binding too, but sent to several
    // windows in a row it now and then misses one.)
    EXPECT_TRUE(server::xdotool({"windowactivate", "--sync", hexId(id)}));
    EXPECT_TRUE(server::xdotool({"key", "--clearmodifiers", *key}));
}

// One line of the run's table.
void report(const char* route, Kind kind, const std::string& name, const char* place,
            const std::optional<QRect>& before, const std::optional<QRect>& plainAfter,
            const std::optional<QRect>& oursAfter, const char* note) {
    std::printf(
        "  oracle %-8s %-4s %-9s %-10s %-11s %-28s before %-18s plain %-18s ours %-18s %s\n",
        windowManager().constData(), QString::number(scale()).toUtf8().constData(), route,
        kindName(kind), name.c_str(), place, rectText(before).c_str(), rectText(plainAfter).c_str(),
        rectText(oursAfter).c_str(), note);
    std::fflush(stdout);
}

// A plain window its user may size, which every window manager here maximises: asked to
// maximise after every other window, it shows maximised on the server only once the window
// manager has handled all the requests before its own (it handles them in order). A window not
// maximised then was refused, not put off by a busy machine.
std::unique_ptr<QWidget> markerWindow(const QRect& area) {
    Limits l;
    l.least = QSize(240, 180);
    l.most = server::rootSize();
    auto marker =
        plainWindow(Qt::Window, l, QRect(area.topLeft() + QPoint(60, 60), QSize(360, 240)));
    marker->setWindowTitle(QStringLiteral("marker"));
    const WId id = marker->winId();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownFramed(id); }, kWaitMs))
        << "the marker window was not shown framed";
    return marker;
}

// Maximises and restores every pair's two windows by `route`, all at once, and holds the
// program's window to the plain one's return. A pair neither of whose windows the window manager
// maximised (most maximise no window of fixed size) is left out of every later place, and says
// so at each.
void maximiseAndRestore(std::vector<Pair*>& pairs, Route route, const char* place,
                        QWidget* marker) {
    const char* routeName = route == Route::NetWmState ? "state" : "key";
    std::vector<Pair*> live;
    for (Pair* p : pairs) {
        if (p->maximises != false) {
            live.push_back(p);
            continue;
        }
        report(routeName, p->kind, p->name, place, clientOf(p->oursId), std::nullopt, std::nullopt,
               "left out: the window manager maximised neither it nor the plain one");
    }
    if (live.empty()) return;
    std::vector<WId> ids;
    std::vector<std::optional<QRect>> oursBefore, plainBefore;
    for (Pair* p : live) {
        ids.push_back(p->oursId);
        ids.push_back(p->plainId);
        oursBefore.push_back(clientOf(p->oursId));
        plainBefore.push_back(clientOf(p->plainId));
    }
    const WId markerId = marker->winId();
    for (const WId id : ids)
        toggle(id, true, route);
    toggle(markerId, true, route);
    if (::testing::Test::HasFatalFailure()) return;
    // Each pair's windows alike, maximised or not, once the window manager is through with the
    // requests: the marker, asked last, shows maximised. A pair whose windows stay apart is
    // waited for to the end, and fails below.
    (void)QTest::qWaitFor(
        [&] {
            if (!maximised(markerId)) return false;
            for (const Pair* p : live)
                if (!p->apart && maximised(p->oursId) != maximised(p->plainId)) return false;
            return true;
        },
        kWaitMs);
    if (!maximised(markerId)) {
        // Nothing tells a refusal from a request still on its way.
        FAIL() << windowManager().constData() << " " << place << " (" << routeName
               << "): the window manager did not maximise a plain window its user may size";
    }
    std::vector<Pair*> restored;
    for (size_t i = 0; i < live.size(); ++i) {
        Pair* p = live[i];
        const bool ours = maximised(p->oursId), plain = maximised(p->plainId);
        EXPECT_EQ(ours, plain) << windowManager().constData() << " at " << scale() << ", "
                               << p->name << " (" << kindName(p->kind) << ") " << place << " ("
                               << routeName << "): the window manager "
                               << (plain ? "maximised the plain window, not the program's"
                                         : "maximised the program's window, not the plain one")
                               << "; states " << server::states(p->oursId).join(' ').toStdString()
                               << " / " << server::states(p->plainId).join(' ').toStdString();
        p->plainMaximised = p->plainMaximised || plain;
        p->apart = p->apart || ours != plain;
        if (!ours && !plain) {
            report(routeName, p->kind, p->name, place, oursBefore[i], std::nullopt, std::nullopt,
                   p->maximises.has_value()
                       ? "not maximised by the window manager, the plain one neither"
                       : "not maximised by the window manager, the plain one neither: left out "
                         "of every later place");
            if (!p->maximises.has_value()) p->maximises = false;
            continue;
        }
        p->maximises = true;
        restored.push_back(p);
    }
    // The user sees them maximised, and restores them.
    (void)atRest(ids, 200, false);
    for (Pair* p : restored) {
        toggle(p->oursId, false, route);
        toggle(p->plainId, false, route);
    }
    toggle(markerId, false, route);
    const bool back = QTest::qWaitFor(
        [&] {
            if (!unmaximised(markerId)) return false;
            for (const Pair* p : restored)
                if (!unmaximised(p->oursId) || !unmaximised(p->plainId)) return false;
            return true;
        },
        kWaitMs);
    EXPECT_TRUE(back) << place << " (" << routeName << "): not all were restored";
    const rest::Outcome rested = atRest(ids, 700, true);
    EXPECT_TRUE(rested) << place << ": the windows did not come to rest: " << rested.seen;
    for (size_t i = 0; i < live.size(); ++i) {
        Pair* p = live[i];
        if (std::find(restored.begin(), restored.end(), p) == restored.end()) continue;
        const std::optional<QRect> ours = clientOf(p->oursId), plain = clientOf(p->plainId);
        const bool plainBack = plain == plainBefore[i];
        const bool oursBack = ours == oursBefore[i];
        // Where the window manager puts the plain window back elsewhere, the program's goes there.
        const bool ok = plainBack ? oursBack : ours == plain;
        ++p->checked;
        std::string note = plainBack ? "" : "the window manager moved the plain one; ";
        if (oursBefore[i] != plainBefore[i]) note += "they stood apart before; ";
        if (!ok) note += "<- off";
        report(routeName, p->kind, p->name, place, oursBefore[i], plain, ours, note.c_str());
        EXPECT_TRUE(ok) << windowManager().constData() << " at " << scale() << ", " << p->name
                        << " (" << kindName(p->kind) << ") " << place << ", " << routeName
                        << ": restored from " << rectText(oursBefore[i]) << " to " << rectText(ours)
                        << "; the plain window from " << rectText(plainBefore[i]) << " to "
                        << rectText(plain);
    }
}

// The kinds opened together: each window class once.
struct Batch {
    std::vector<std::unique_ptr<Pair>> pairs;
};

// Opens the kinds still `left`, each as one window of a class not yet open, with its twin where
// `twins` asks; leaves in `left` those whose class was open already.
Batch openBatch(std::vector<Kind>& left, bool twins = true) {
    Batch b;
    std::vector<std::string> busy;
    std::vector<Kind> later;
    // The sizer first: its adder is clicked with the server's pointer before other windows can
    // lie over it.
    std::stable_sort(left.begin(), left.end(),
                     [](Kind a, Kind c) { return a == Kind::Adder && c != Kind::Adder; });
    for (const Kind k : left) {
        std::string name;
        QWidget* w = nullptr;
        // A kind whose only class is open waits for the next batch.
        bool waits = true;
        for (const Candidate& c : candidates(k))
            if (std::find(busy.begin(), busy.end(), c.name) == busy.end()) waits = false;
        if (waits) {
            later.push_back(k);
            continue;
        }
        std::optional<QRect> opened;
        w = openKind(k, busy, name, &opened);
        if (!w) {
            // Where the other class of the kind is open, it may still be the kind's later.
            bool other = false;
            for (const Candidate& c : candidates(k))
                other = other || std::find(busy.begin(), busy.end(), c.name) != busy.end();
            if (other)
                later.push_back(k);
            else
                std::printf("  oracle: no window is %s on this screen\n", kindName(k));
            continue;
        }
        if (!prepare(k, w)) {
            ADD_FAILURE() << name << " could not be made " << kindName(k);
            closeWindow(w);
            continue;
        }
        busy.push_back(name);
        auto p = std::make_unique<Pair>();
        p->kind = k;
        p->name = name;
        p->ours = w;
        p->oursId = w->winId();
        p->opened = opened;
        p->sizable = formScrollArea(w) != nullptr;
        b.pairs.push_back(std::move(p));
    }
    for (auto& p : b.pairs) {
        if (!twins) break;
        p->plain = twinOf(p->ours, p->name + " (" + kindName(p->kind) + ")");
        p->plainId = p->plain ? p->plain->winId() : 0;
    }
    left = later;
    return b;
}

void closeBatch(Batch& b) {
    for (auto& p : b.pairs) {
        if (p->ours) closeWindow(p->ours);
        p->plain.reset();
    }
}

bool maximisingWindowManager() {
    return underWindowManager(
        {"openbox", "xfwm4", "fluxbox", "mutter", "icewm", "metacity", "kwin_x11"});
}

// Every place of the table, for each kind of window the screen has; maximised and restored by
// _NET_WM_STATE and, under fluxbox, by its own key as well.
TEST(Oracle, ARestoredWindowComesBackWhereAPlainQtWindowDoes) {
    if (!maximisingWindowManager()) GTEST_SKIP() << "no window manager here maximises a window";
    std::vector<Kind> left{Kind::Fixed, Kind::Scrolled, Kind::Sized, Kind::Adder};
    std::vector<Route> routes{Route::NetWmState};
    if (underWindowManager({"fluxbox"})) routes.push_back(Route::FluxboxKey);
    const std::optional<QRect> area = server::workArea();
    ASSERT_TRUE(area);
    while (!left.empty()) {
        Batch batch = openBatch(left);
        if (::testing::Test::HasFatalFailure()) return;
        if (batch.pairs.empty()) break;
        // Opened once the sizer's adder has taken its click, so that it never lies over it.
        const std::unique_ptr<QWidget> marker = markerWindow(*area);
        std::vector<Pair*> pairs;
        for (auto& p : batch.pairs)
            if (p->plain) pairs.push_back(p.get());
        for (const Place& place : places()) {
            SCOPED_TRACE(place.name);
            std::vector<WId> ids;
            std::vector<QPoint> to;
            for (Pair* p : pairs) {
                const std::optional<server::Placement> at = server::placement(p->oursId);
                const std::optional<QRect> frame = server::frame(p->oursId);
                ASSERT_TRUE(at && frame) << p->name << " is not on the server";
                const QPoint client =
                    clientAt(place, *area, frame->size(), at->client.topLeft() - frame->topLeft());
                ids.insert(ids.end(), {p->oursId, p->plainId});
                to.insert(to.end(), {client, client});
            }
            // Maximised as soon as the screen shows them where the hand took them.
            dragAll(ids, to);
            for (const Route route : routes) {
                maximiseAndRestore(pairs, route, place.name, marker.get());
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
        // A kind checked nowhere passes only where the window manager maximises no window like
        // it: not its plain twin, and none its user may size (it maximised the marker, one such),
        // as a window whose form scrolls is.
        for (const auto& p : batch.pairs) {
            if (p->checked > 0) continue;
            if (!p->plain)
                ADD_FAILURE() << p->name << " (" << kindName(p->kind)
                              << ") was checked at no place: no plain window stood beside it";
            else if (p->sizable || p->plainMaximised)
                ADD_FAILURE() << windowManager().constData() << " at " << scale() << ", " << p->name
                              << " (" << kindName(p->kind)
                              << ") was checked at no place, though the window manager maximises "
                                 "a window like it";
            else
                std::printf("  oracle: %s (%s) checked at no place: the window manager maximised "
                            "neither it nor its plain twin, of fixed size\n",
                            p->name.c_str(), kindName(p->kind));
        }
        closeBatch(batch);
    }
}

// ---- Quick hands ----

// `size` as a window manager that keeps to a window's size steps holds it: down to its base
// size and a whole number of its steps.
QSize heldToSteps(QSize size, const Limits& l) {
    if (!l.step || l.step->isEmpty()) return size;
    const QSize base = l.base.value_or(l.least.value_or(QSize(0, 0)));
    auto hold = [](int v, int from, int step) {
        return v < from || step <= 1 ? v : from + (v - from) / step * step;
    };
    return QSize(hold(size.width(), base.width(), l.step->width()),
                 hold(size.height(), base.height(), l.step->height()));
}

// A kind of window as it stands at rest, for a twin to be made of it before it shows again.
struct Learnt {
    Kind kind;
    std::string name;
    Open open;
    Limits limits;
    Qt::WindowFlags flags;
    QRect client;
    QSize frameAround;
    QPoint clientInFrame;
    std::optional<QSize> sized; // its user's size, for the kind its user sizes
};

std::vector<Learnt> learnKinds() {
    std::vector<Learnt> out;
    // A program that has had no window of a kind framed yet does not know the window manager's
    // frame for it (fluxbox gives a sizable window a grip below that a fixed one lacks): the
    // first may show a few pixels past the work area, where the fit then bounds it. Each kind
    // is learnt as every later one of it shows, once one has been framed.
    {
        std::vector<Kind> first{Kind::Scrolled};
        Batch b = openBatch(first, false);
        closeBatch(b);
    }
    std::vector<Kind> left{Kind::Fixed, Kind::Scrolled, Kind::Sized, Kind::Adder};
    while (!left.empty()) {
        Batch b = openBatch(left, false);
        if (b.pairs.empty()) break;
        for (auto& p : b.pairs) {
            const std::optional<server::Placement> at = server::placement(p->oursId);
            if (!at) continue;
            Learnt l{p->kind,
                     p->name,
                     nullptr,
                     limitsOf(p->oursId),
                     p->ours->windowFlags(),
                     at->client,
                     at->frame.size() - at->client.size(),
                     at->client.topLeft() - at->frame.topLeft(),
                     std::nullopt};
            for (const Candidate& c : candidates(p->kind))
                if (p->name == c.name) l.open = c.open;
            // Its twin opens as the window first showed (a window manager may hold it maximised
            // one way as it maps it, by its size then); the sizer's with its adder open. The size
            // its user gave it: it opens again at the fit's.
            if (p->kind != Kind::Adder && p->opened) l.client = *p->opened;
            if (p->kind == Kind::Sized) l.sized = at->client.size();
            out.push_back(l);
        }
        closeBatch(b);
    }
    return out;
}

// A hand's case: the window's kind, how long after it shows the hand takes it, and where to.
struct QuickCase {
    const Learnt* kind;
    int afterMs;
    const char* place;
};

const Place& placeNamed(const char* name) {
    for (const Place& p : places())
        if (std::strcmp(p.name, name) == 0) return p;
    return places().front();
}

// Opens each case's window afresh with its plain twin beside it, and takes each, the program's
// and the twin, `afterMs` after the server shows it framed (the sizer: after it shows its adder
// open, clicked as soon as the sizer is up), to the case's place; then holds the program's
// windows, at rest, to where the twins are.
void quickHands(const std::vector<QuickCase>& cases, const QRect& area) {
    struct Hand {
        WId id = 0;
        std::function<bool()> shown;
        int afterMs = 0;
        QPoint to;
        std::optional<QSize> size;
        qint64 shownAt = -1;
        bool moved = false;
    };
    std::vector<QWidget*> ours;
    std::vector<std::unique_ptr<QWidget>> plains;
    std::vector<Hand> hands;
    std::vector<std::optional<QSize>> closedSizes(cases.size());
    QElapsedTimer clock;
    clock.start();
    for (size_t i = 0; i < cases.size(); ++i) {
        const QuickCase& c = cases[i];
        const Learnt& l = *c.kind;
        QWidget* w = l.open();
        const WId id = w->winId();
        ours.push_back(w);
        if (l.kind == Kind::Adder) {
            // Its adder opened with the server's pointer once the sizer is up: the hand is quick
            // from the widened window on.
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownFramed(id); }, kWaitMs));
            (void)atRest({id}, 300, false);
            closedSizes[i] = clientOf(id).value_or(QRect()).size();
            ASSERT_TRUE(realClick(w, "Command8"));
        }
        const QSize size = l.sized.value_or(l.client.size());
        const QPoint to =
            clientAt(placeNamed(c.place), area, size + l.frameAround, l.clientInFrame);
        const std::optional<QSize> closed = closedSizes[i];
        hands.push_back({id,
                         [id, closed] {
                             if (!closed) return shownFramed(id);
                             const std::optional<QRect> now = clientOf(id);
                             return now && now->size() != *closed;
                         },
                         c.afterMs, to, l.sized});
        QRect twinAt = l.client;
        if (twinAt.isEmpty()) twinAt.setSize(clientOf(id).value_or(QRect()).size());
        if (twinAt.isEmpty()) twinAt.setSize(size);
        plains.push_back(plainWindow(l.flags, l.limits, twinAt));
        const WId plainId = plains.back()->winId();
        hands.push_back(
            {plainId, [plainId] { return shownFramed(plainId); }, c.afterMs, to, l.sized});
    }
    const bool allMoved = QTest::qWaitFor(
        [&] {
            bool all = true;
            for (Hand& h : hands) {
                if (h.shownAt < 0 && h.shown()) h.shownAt = clock.elapsed();
                if (h.shownAt >= 0 && !h.moved && clock.elapsed() - h.shownAt >= h.afterMs) {
                    askFor(h.id, h.to, h.size);
                    h.moved = true;
                }
                all = all && h.moved;
            }
            return all;
        },
        kWaitMs);
    ASSERT_TRUE(allMoved) << "not every window showed";
    std::vector<WId> ids;
    std::vector<QPoint> to;
    std::vector<std::optional<server::Placement>> from;
    for (const Hand& h : hands) {
        ids.push_back(h.id);
        to.push_back(h.to);
        // Where it showed, which the hand took it from at once.
        from.push_back(server::Placement{QRect(QPoint(-100000, -100000), QSize()), {}});
    }
    landAll(ids, to, from);
    const rest::Outcome rested = atRest(ids, 700, true);
    EXPECT_TRUE(rested) << "the windows did not come to rest: " << rested.seen;
    for (size_t i = 0; i < cases.size(); ++i) {
        const QuickCase& c = cases[i];
        const WId oursId = hands[2 * i].id, plainId = hands[2 * i + 1].id;
        const std::optional<QRect> oursAt = clientOf(oursId), plainAt = clientOf(plainId);
        const QSize size = c.kind->sized.value_or(c.kind->client.size());
        const QRect asked(hands[2 * i].to, size);
        // Where the plain window is, or at its place at its own size (the fit's, its form's or
        // its user's): a window manager may hold the plain one to its size steps as it maps it
        // (fluxbox does), where the fit gave the program's a size off them. Both may be held
        // maximised as they map (mutter maximises a window that opens nearly as large as its
        // work area). A window manager that sizes both itself (fluxbox, on a loaded machine, at
        // times makes both as wide as the work area) holds the plain one to its steps, where
        // the fit bounds the program's to the work area to the pixel: the plain one's size is
        // then the program's held down to the plain one's steps, along each way where they
        // differ only with the program's frame on the work area's edge that way. Anywhere else
        // the fit has no area to bound the window by, and a pixel off is the program's.
        const QSize own = c.kind->sized.value_or(c.kind->client.size());
        auto heldAtTheEdge = [&] {
            const std::optional<QRect> frame = server::frame(oursId);
            if (!frame) return false;
            const QSize held = heldToSteps(oursAt->size(), limitsOf(plainId));
            const bool acrossOnEdge =
                frame->left() == area.left() || frame->right() == area.right();
            const bool downOnEdge = frame->top() == area.top() || frame->bottom() == area.bottom();
            return plainAt->size() == held && (held.width() == oursAt->width() || acrossOnEdge) &&
                   (held.height() == oursAt->height() || downOnEdge);
        };
        const bool ok = oursAt && plainAt &&
                        (oursAt == plainAt || (oursAt->topLeft() == plainAt->topLeft() &&
                                               (oursAt->size() == own || heldAtTheEdge())));
        char place[96];
        std::snprintf(place, sizeof place, "%s %d ms after", c.place, c.afterMs);
        report("hand", c.kind->kind, c.kind->name, place, asked, plainAt, oursAt,
               ok ? "" : "<- off");
        EXPECT_TRUE(ok) << windowManager().constData() << " at " << scale() << ", " << c.kind->name
                        << " (" << kindName(c.kind->kind) << ") taken " << c.place << " "
                        << c.afterMs << " ms after it showed, to " << rectText(asked)
                        << ": the program's window rests at " << rectText(oursAt)
                        << ", the plain one at " << rectText(plainAt) << ", its own size "
                        << sizeText(own);
    }
    for (QWidget* w : ours)
        closeWindow(w);
}

// A window of each kind, opened afresh, moved 20, 60 and 100 ms after it shows into a corner,
// against an edge and partly past an edge (each kind takes the three delays with the places in
// another order), and left alone: at rest, it is where the plain window shown and moved alike
// is: exactly where its user put it, wherever the window manager leaves a plain one. The time
// counts from the server showing the window framed (the sizer: showing its adder open); the
// window its user sizes is taken by its top left corner, moved and sized at once. The kinds are
// opened together, each window class once at a time, the sizer (clicked with the server's
// pointer) alone.
TEST(Oracle, AWindowMovedAsItShowsStaysWhereAPlainQtWindowDoes) {
    if (!maximisingWindowManager()) GTEST_SKIP() << "no window manager here floats every window";
    const std::optional<QRect> area = server::workArea();
    ASSERT_TRUE(area);
    const std::vector<Learnt> kinds = learnKinds();
    const char* const quickPlaces[] = {"top right corner", "against the bottom edge",
                                       "partly past the right edge"};
    // Groups of kinds that can be open together.
    std::vector<std::vector<const Learnt*>> groups;
    for (const Learnt& l : kinds) {
        auto fits = [&](const std::vector<const Learnt*>& g) {
            for (const Learnt* other : g)
                if (other->name == l.name || other->kind == Kind::Adder) return false;
            return l.kind != Kind::Adder;
        };
        auto g = std::find_if(groups.begin(), groups.end(), fits);
        if (g == groups.end())
            groups.push_back({&l});
        else
            g->push_back(&l);
    }
    for (int i = 0; i < 3; ++i) {
        for (const auto& group : groups) {
            std::vector<QuickCase> cases;
            for (const Learnt* l : group)
                cases.push_back({l, 20 + 40 * i, quickPlaces[(i + int(l->kind)) % 3]});
            quickHands(cases, *area);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

} // namespace
