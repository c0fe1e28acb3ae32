#pragma once
// The fit of one window, for as long as it lives: what it was laid out as, its form, the state
// the window system reported, and the size and hints the program last asked for. It does three
// things, and nothing else: (1) before the window first shows, its size and place (once);
// (2) when its form changes (under Wayland, its screen's area too), or the window system lets a
// way go (maximised that way) with the window unfitted, its hints and its size along each way
// not held; (3) at every report of the window, the form laid out in the size the window has, as
// laid out, centred or scrolled (the report of a step of the fit's, a move before its size,
// asks the size; the answer to a size asked at a let-go is placed inside the area). The window
// system sizing a window never changes its hints. Under X11 a window of fixed size it leaves at
// another size asks its form's size back once sizes stop, a few times. Under a compositor the fit
// asks a size only of a window standing at one the program gave it (`request`): any other size
// (a tile, its user's drag) is kept, the form laid out in it. A wait ends at the window's next
// report, whatever it says, or at the program's next change of the form.

#include "framework/ScreenFitMonitors.h"
#include "framework/ScreenFitOwnSizes.h"
#include "framework/ScreenFitPlan.h"
#include "framework/ScreenFitServer.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <optional>

class QScreen;

namespace fit {

// Whether the compositor sizes a maximised, full-screen or tiled window itself and holds the
// program to that size (Wayland), and places every window: then no window's largest size may lie
// below the desktop, and the program places none.
bool compositorSizes();

// Calls `changed` for as long as `context` lives at every change of a screen's size, scale (its
// size in the program's pixels changes with it) or available area, with that screen, once per
// change, after the events at hand; and as a screen comes (both none) or goes (`gone`, that
// screen), at once.
void followScreens(QObject* context,
                   const std::function<void(QScreen* changed, QScreen* gone)>& changed);
// A change of a screen told and not yet taken in by every follower.
bool screenChangeDue();

// Every timer of the fit counts each time it fires among the fit's wake-ups
// (`WindowFit::wakeUps`): a fit that keeps the program awake shows there.
void countWakeUp();
template <class F> void later(QObject* context, int ms, F run) {
    QTimer::singleShot(ms, context, [run = std::move(run)]() mutable {
        countWakeUp();
        run();
    });
}

// The desktop (every screen together) of a window's screen, as it is now; a scroll bar's breadth
// in its style.
QSize desktopOf(const QWidget* window);
int barOf(const QWidget* window);
// The largest that desktop can ever be, in the window's pixels: under X11 the
// largest screen the X server takes (RandR's range), or its root's size where it has no RandR;
// the desktop of now on any other window system.
QSize largestDesktopOf(const QWidget* window);

// `logical`, in `screen`'s pixels, in the X server's, and back: Qt keeps a screen's top left as
// the server has it and scales from there, so the program's pixels of two screens side by side at
// a fractional scale leave a gap between them, and a window's are its own screen's. Taken outward
// to whole pixels, so that screens side by side touch.
QRect onServer(const QScreen* screen, const QRect& logical);
QRect fromServer(const QScreen* screen, const QRect& onServer);

// On the QWindow of a window the fit does not size (a dialog): the client size (the program's
// pixels) it was last given from outside and has asked about, or was given by the program's own
// rule at a change of monitors; it takes that size as it comes, and asks nothing more about it.
inline constexpr char kAskedAtProperty[] = "tamsuAskedAt";

enum class Centred { No, Frame, Client };

class WindowFit : public QObject {
  public:
    // The fit of `window`, made on first use; `find` gives none where there is none yet.
    static WindowFit& of(QWidget* window);
    static WindowFit* find(const QWidget* window);
    // The fit of the program's top-level window whose native window is `id`; every fit.
    static WindowFit* withId(WId id);
    static QList<WindowFit*> all();
    ~WindowFit() override;

    void centre(Centred how) { centred_ = how; }
    // Once, just before the window is first shown.
    void fitToScreen();
    // The form becomes `form`, and the window is fitted to it again.
    void setForm(QSize form);
    // The form scrolled in a client of `client`.
    void scrollIn(QSize client);
    QSize form() const { return form_ ? *form_ : window_->size(); }
    bool fitted() const { return fitted_; }
    // Nothing of the fit is on its way: no decision to make, no rest running, no size or step
    // asked whose report has not come, no state asked of the compositor that it has not
    // configured yet, no change of a screen still to take in, and no fit to the area of now
    // still to come after one.
    bool settled() const {
        return !decidePending_ && !rest_.isActive() && due_ == Due::Nothing && !statePending() &&
               !areaDue_ && !screenChangeDue();
    }
    // The scroll area over the form, where it is shown scrolled.
    QScrollArea* formArea() const { return formArea_; }
    // The window system reported the window's place or size (its QWindow has it).
    void geometryReported();
    // The window system reported the window, whatever it said (the same geometry too).
    void reported();
    // The area a window may take is known anew (its screen changed, or the compositor told its
    // room or its frames): a window the fit sized past it, or sized to a smaller area or for
    // another frame, is fitted again.
    void areaChanged();
    // The screen the window is on changed its size, scale or available area, or the window went
    // to another screen: its limits follow at once, held or not (a form that no longer fits the
    // area gets a scrolled window's, so that the window system can give a held window the
    // smaller screen), and the window is fitted to the area of now once the events at hand are
    // through (`areaChanged`).
    void screenChanged();
    // Under X11 the monitors stand still again: a fit to the area put off while they changed
    // (`screenChanged`) is taken now.
    void monitorsStood();
    // A change of the area told is taken in, where nothing puts it off (a change of the monitors
    // still to be judged, its user's hand on the window).
    void takeAreaIn();
    // How often the fits of all windows have woken.
    static long long wakeUps();
    // Whether the window stands at the size the fit gave it.
    bool atOwnSize() const;
    // At a change of monitors, the window, at the size the fit gave it, goes whole inside the
    // available area `room` (the server's pixels) of the monitor that is Qt's screen `onto`, from
    // the frame `frame` (the server's pixels), at its form's size for that area. Asked once the
    // asks on their way are answered; the fit to the area of now that follows the change is then
    // this.
    void keepAt(const QRect& frame, const QRect& room, QScreen* onto);

    // Under X11, the X server's and the window manager's own record of the window: that the
    // server mapped it, the ways its _NET_WM_STATE holds its size (maximised either way, or
    // both for full screen), and that its frame extents changed.
    WId windowId() const { return handle_ ? WId(handle_->winId()) : 0; }
    void stateReported(Qt::Orientations held);
    void mapped();
    void frameReported();

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // How the fit plans the window for its form: as laid out, or its form scrolled in a window
    // its user may size.
    enum class Shown { AsLaidOut, Scrolled };

    explicit WindowFit(QWidget* window);

    void remember();
    // Watches the window's QWindow, once it has one.
    void attach();
    Plan plan() const;
    Plan plan(const QRect& area) const;
    // The form's client for the area of now, placed where the window stands, moved inside the
    // area only along a way its frame's size changes.
    void refitInPlace();
    Limits limitsFor(Shown shown, QSize client) const;
    void setButtons(Shown shown);
    // The hints the window system has of the window: on its QWindow at once, on the widget once
    // its size lies within them (the widget would otherwise ask for a size of its own).
    void setLimits(const Limits& limits);
    // (3): the form as laid out at its own size, else centred or scrolled in `size`.
    void layOut(QSize size);
    void show(bool asLaidOut, QSize size);
    // The size and place asked for `client`, kept along each way held; `onServer`, server pixels.
    void request(Shown shown, QRect target, QSize client, std::optional<QPoint> onServer = {});
    bool requestOnServer(const QRect& target, const Limits& limits, std::optional<QPoint> onServer);
    // `letGo`: where the window stands, moved the least way in server pixels where it must.
    void refit(bool letGo = false);
    // The restore rule: a window held at the fit's size given back at a size of its own (more
    // than a rounded pixel off) with its frame larger than the area along a way not held, by more
    // than the area's inset and a pixel of rounding (mutter restores a window it maximised as it
    // opened so). A user's own size is not the fit's.
    bool restoredPastArea(QSize size) const;
    bool fromOutside(QSize size) const;
    // Whether `size` is what Qt's own conversion at the window's scale gives back of `given`
    // (`convertedFrom`): the one judgement of "the program's own size", wherever the fit asks it.
    bool roundedFrom(QSize size, QSize given) const;
    // Whether `size` answers an ask of `asked`: within a window manager's size step of it (under
    // X11 a window manager may give a size a step off the one asked, and the fit's own size is
    // the one it gave).
    bool stepFrom(QSize size, QSize asked) const;
    Conversion conversion() const;
    // Whether the window stands at a size the program gave it (`OwnSizes::own`); under a
    // compositor the fit asks a size of no other (`request`).
    bool givenByProgram(QSize size) const;
    // The fit decides once the events at hand (the next report among them) are through.
    void wake();
    void decide();
    bool asAsked(const QRect& geometry) const;
    // Whether the frame around a client at `client` lies past `bounds` (more than a rounded
    // pixel at a fractional scale).
    bool framePast(const QRect& client, const QRect& bounds) const;
    bool askHeldInside(const QRect& geometry);
    void checkFrame();
    void rested();

    bool placing() const { return !compositorSizes(); }
    bool laidOutFixed() const { return laidOutLimits_.fixed(); }
    bool maximised() const { return held_ == (Qt::Horizontal | Qt::Vertical); }
    // A state the program or Qt's title bar asked of the compositor that it has not configured
    // yet (Wayland): Qt's state, which either changes, against the last one configured.
    bool statePending() const;
    bool isFixedKind() const { return limits_.fixed(); }
    // Where the window system has the window: its QWindow's geometry, from the window system's
    // report, which the widget takes only once that report's events reach it.
    QRect geometry() const;
    QRect area() const;
    QSize desktop() const { return desktopOf(window_); }
    int extent() const { return barOf(window_); }
    // Under X11, larger than the desktop of now and a scroll bar: a size no screen shows, which
    // the widget never takes.
    bool oversize(QSize size) const;

    QWidget* window_;
    QPointer<QWindow> handle_;

    // As laid out (of fixed size where its limits are one size), and its form.
    Limits laidOutLimits_;
    Qt::WindowFlags laidOutFlags_;
    std::optional<QSize> form_;
    Centred centred_ = Centred::No;
    bool fitted_ = false;
    QPointer<QScrollArea> formArea_;

    // The form the window's hints and size were last decided for (the client the fit last asked
    // for is `own_.client()`: none once a size from outside came, or where the fit kept one), the
    // hints the window has, and those it takes once it has that size.
    QSize fittedForm_;
    Limits limits_;
    // How the window was last planned, and the client its limits were made for: its limits are
    // made anew from these where the desktop changes.
    Shown shownAs_ = Shown::AsLaidOut;
    QSize limitsClient_;
    bool areaDue_ = false;
    // Where the change of monitors at hand puts the window (`keepAt`), until the fit decides.
    struct Keep {
        QRect frame;
        QRect room;
        QPointer<QScreen> onto;
    };
    std::optional<Keep> keep_;
    bool keptAsked_ = false;
    QRect keptArea(const Keep& keep) const;
    QRect keptClient(const Keep& keep) const;
    void kept(const Keep& keep);
    // The fit's own size of now and what it remembers of its earlier asks: which sizes the window
    // stands at are the program's.
    OwnSizes own_;
    std::optional<Limits> limitsOnAnswer_;
    // Under X11, the size the window stands at by the program's doing, known by who gave it: the
    // answer to the fit's last ask, whatever size it came at, until a size from outside; and
    // whether a report has just answered an ask, told before Qt takes it in: the decision after
    // it takes the size.
    QSize given_;
    bool answerDue_ = false;

    // The window's state as the window system reported it (under Wayland, as the compositor
    // last configured it); the ways it holds the window's size, and those it let go since the
    // fit last decided; the compositor's room, to be read off a window it has just configured
    // maximised (Wayland).
    Qt::WindowStates reported_;
    Qt::Orientations held_;
    Qt::Orientations letGo_;
    bool roomDue_ = false;

    // The program's last request, and the place the window stands at by the program's doing:
    // where the server mapped it, or as asked. Any other report is someone else's (its user's
    // hand), and from then on the place is theirs.
    std::optional<QRect> asked_;
    std::optional<QPoint> ownPlace_;
    bool mapped_ = false;
    // Until the window system's next report, the fit asks and lays out nothing: a size it asked
    // is on its way (`Report`), or a move before its size (`Step`), whose report asks the size.
    enum class Due { Nothing, Report, Step, Stepped };
    Due due_ = Due::Nothing;
    bool waiting() const { return due_ == Due::Report || due_ == Due::Step; }
    // The size asked at a let-go, until its answer (the report at that size), a new hold or the
    // program's change of the form: a window manager that tells the state first may put the
    // window back only after the ask.
    std::optional<QSize> letGoAsked_;
    // The geometry last decided on while a way was held, for the restore rule (`decide`); once
    // let go, kept while the window stands there until its next rest (`rested`).
    std::optional<QRect> heldAt_;
    // The screen changed while the window system held the window: the held window is asked its
    // size again where it still stands past the screen of now at its rest after the change
    // (`askHeldInside`), and, let go, moved inside the area of now where its frame lies past it.
    bool heldOverChange_ = false;
    bool heldAskDue_ = false;

    // The asks for the form's size back, counted per size from outside (`foreign_`). `rest_`
    // tells the window's rest, and only that: no new size of the window for a quarter second,
    // since a size from outside came, since a let-go left the window at its held geometry, or
    // since the window manager last answered a change of the screen under a held window.
    int asks_ = 0;
    QSize foreign_;
    QTimer rest_;

    // The frame the window's plan assumed; whether the frame Qt reports is the window manager's
    // answer to the window's latest kind (it redraws a frame after a change of hints, and tells
    // it before its next report of the window, or not at all where the frame stays).
    Frame assumed_;
    bool frameFresh_ = true;

    bool decidePending_ = false;
};

} // namespace fit
