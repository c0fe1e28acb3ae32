#pragma once
// The fit of one window, for as long as it lives: what it was laid out as, its form, the state
// the window system reported, and the size and hints the program last asked for. The fit does
// three things, and nothing else:
//   (1) before the window first shows, its size and its place (once);
//   (2) when its form or its screen's area changes, its hints and, unless the window system
//       holds the window's size (maximised), its size; a form that changed while it held it is
//       fitted once the window system has reported where it put the window back;
//   (3) whenever the window's size changes, from anywhere, the form laid out in it: as laid
//       out, centred or scrolled.
// A maximise, a restore or a move the window system makes is answered with (3) alone: the
// window system sizing a window never changes its hints, and the fit acts on the geometry the
// window system reported, never on a state report alone.

#include "framework/ScreenFitPlan.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

#include <optional>

class QWindow;

namespace fit {

// Whether the compositor sizes a maximised, full-screen or tiled window itself and holds the
// program to that size (Wayland), and places every window: then no window's largest size may lie
// below the desktop, and the program places none.
bool compositorSizes();

// Every timer of the fit counts each time it fires among the fit's wake-ups
// (`WindowFit::wakeUps`): a fit that keeps the program awake shows there.
void countWakeUp();
template <class F> void later(QObject* context, int ms, F run) {
    QTimer::singleShot(ms, context, [run = std::move(run)]() mutable {
        countWakeUp();
        run();
    });
}

enum class Centred { No, Frame, Client };

class WindowFit : public QObject {
  public:
    // The fit of `window`, made on first use; `find` gives none where there is none yet.
    static WindowFit& of(QWidget* window);
    static WindowFit* find(const QWidget* window);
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
    // The scroll area over the form, where it is shown scrolled.
    QScrollArea* formArea() const { return formArea_; }
    // The window system has something new of the window that its own events may not tell.
    void wake();
    // The window system reported the window's place or size (its QWindow has it).
    void geometryReported();
    // The area a window may take is known anew: a window the fit sized past it, or sized to a
    // smaller area or for another frame, is fitted again.
    void areaChanged();
    // How often the fits of all windows have woken.
    static long long wakeUps();

    // Under X11, the X server's and the window manager's own record of the window: that the
    // server mapped it, whether its _NET_WM_STATE holds its size (maximised either way, or full
    // screen), and that its frame extents changed.
    WId windowId() const;
    void stateReported(bool held);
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
    Limits limitsFor(Shown shown, QSize client) const;
    void setButtons(Shown shown);
    // The hints the window system has of the window: on its QWindow at once, on the widget once
    // its size lies within them (the widget would otherwise ask for a size of its own).
    void setLimits(const Limits& limits);
    // (3): the form as laid out at its own size, else centred or scrolled in `size`.
    void layOut(QSize size);
    void show(bool asLaidOut, QSize size);
    void request(Shown shown, const QRect& target);
    bool requestOnServer(const QRect& target, const Limits& limits);
    void refit();
    void decide();
    bool asAsked(const QRect& geometry) const;
    void checkFrame();
    void ask();

    bool placing() const { return !compositorSizes(); }
    bool maximised() const { return reported_ & (Qt::WindowMaximized | Qt::WindowFullScreen); }
    // A state the program or Qt's title bar asked of the compositor that it has not configured
    // yet (Wayland).
    bool statePending() const;
    bool isFixedKind() const { return limits_.fixed(); }
    QSize size() const;
    QRect area() const;
    QSize desktop() const;
    // A scroll bar's breadth; and the room one takes beside a form, a pixel more at a
    // fractional scale.
    int extent() const;
    int bar() const;
    bool oversize(QSize size) const;

    QWidget* window_;
    QPointer<QWindow> handle_;

    // As laid out, and its form.
    bool remembered_ = false;
    bool laidOutFixed_ = false;
    Limits laidOutLimits_;
    Qt::WindowFlags laidOutFlags_;
    std::optional<QSize> form_;
    Centred centred_ = Centred::No;
    bool fitted_ = false;
    QPointer<QScrollArea> formArea_;

    // The form the window's hints and size were last decided for, the client the fit last asked
    // for, the hints the window has, and those it takes once it has that size.
    QSize fittedForm_;
    QSize fitClient_;
    Limits limits_;
    std::optional<Limits> limitsOnAnswer_;

    // The window's state as the window system reported it; a restore whose geometry has not
    // been reported yet (X11: a window manager may report the state first); the compositor's
    // room, to be read off a window it has just configured maximised (Wayland).
    Qt::WindowStates reported_;
    bool restored_ = false;
    bool roomDue_ = false;
    // The state the program or Qt's title bar last asked of the compositor, until a configure
    // carries it; and what it was before a state change Qt signalled, which is a request unless
    // the window system's report follows it at once.
    std::optional<Qt::WindowStates> pending_;
    std::optional<Qt::WindowStates> beforeSignal_;
    bool signalled_ = false;

    // The program's last request, and the place the window stands at by the program's doing:
    // where the server mapped it, or as asked. Any other report is someone else's (its user's
    // hand), and from then on the place is theirs.
    std::optional<QRect> asked_;
    std::optional<QPoint> ownPlace_;
    bool mapped_ = false;
    // A size the fit asked of the X server that the server has not reported yet (nor drawn the
    // window anew): until then the form stays as it is shown.
    bool answerDue_ = false;

    // The asks for the form's size back, counted per size from outside, once the sizes stop.
    int asks_ = 0;
    QSize foreign_;
    QTimer quiet_;

    // The frame the window's plan assumed; whether the frame Qt reports is the window manager's
    // answer to the window's latest kind (it redraws a frame after a change of hints).
    Frame assumed_;
    bool frameFresh_ = true;

    bool decidePending_ = false;
};

} // namespace fit
