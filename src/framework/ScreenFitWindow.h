#pragma once
// The fit of one window, for as long as it lives: what it was laid out as, its form, the state
// it is in, the size and place the program last asked for, and the window system's last report
// of them. Every decision about the window is taken here, from these alone.

#include "framework/ScreenFitPlan.h"

#include <QElapsedTimer>
#include <QScrollArea>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <optional>

class QWidget;
class QWindow;

namespace fit {

// Whether the compositor sizes a maximised, full-screen or tiled window itself and holds the
// program to that size (Wayland), and places every window: then no window's largest size may lie
// below the desktop, and the program places none.
bool compositorSizes();

// Every timer of the fit starts through these two, so that each time it fires counts among the
// fit's wake-ups (`WindowFit::wakeUps`): a fit that keeps the program awake shows there.
void countWakeUp();
template <class F> void later(QObject* context, int ms, F run) {
    QTimer::singleShot(ms, context, [run = std::move(run)]() mutable {
        countWakeUp();
        run();
    });
}
template <class F> void onEvery(QTimer& timer, QObject* context, F run) {
    QObject::connect(&timer, &QTimer::timeout, context, [run = std::move(run)]() mutable {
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

    void centre(Centred how);
    // Once, just before the window is first shown.
    void fitToScreen();
    // The form becomes `form`, and the window is fitted to it again.
    void setForm(QSize form);
    // The form scrolled in a client of `client`.
    void scrollIn(QSize client);
    QSize form() const;
    bool fitted() const { return fitted_; }
    // The scroll area over the form, where it is shown scrolled.
    QScrollArea* formArea() const { return formArea_; }
    // Something of the window system's changed that the window's own events may not tell.
    void wake();
    // The area a window may take is known anew: a window the fit sized past it, or sized to a
    // smaller area or for another frame, is fitted again.
    void areaChanged();
    // How often the fits of all windows have woken: looks, decisions, waits come to an end.
    static long long wakeUps();

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // How the window shows its form now.
    enum class Shown {
        AsLaidOut, // the form fits its screen and the window is the form's size
        Given,     // the form fits, but the window system gave the window another size
        Scrolled,  // the form does not fit: the window is its user's to size
        Maximised, // the window system's size, the form scrolled or centred in it
    };

    explicit WindowFit(QWidget* window);

    void remember();
    Plan plan() const;
    Limits limitsFor(Shown shown, QSize client) const;
    void setButtons(Shown shown);
    void setLimits(const Limits& limits);
    void showIn(Shown shown, QSize client);
    // The window shows its form `shown` at `size`, with the buttons and limits that gives it: the
    // one way into a state other than through a request for a size.
    void enter(Shown shown, QSize size);
    // Maximised by the window system: only the form changes, centred or scrolled in its size.
    void showMaximised();
    void request(Shown shown, const QRect& client);
    // Asks the window system for a size alone, where the window stands (X11).
    bool askSize(QSize client, const Limits& limits);
    void refit(bool watchFrame);
    // Whether it asked for another size.
    bool fitRestored();
    void reported();
    // The widget takes the window system's account of the window, asking for nothing.
    void followServer();
    void decide();
    void look();
    void checkFrame();
    void watchFrame(const Frame& assumed, const Frame& before);
    void ask();
    // Something from outside the program happened to the window: its waits start afresh.
    void fromOutside();
    void giveUp();

    bool placing() const { return !compositorSizes(); }
    // Maximised (or full screen) as the window system last reported the window's state.
    bool maximised() const;
    // A state asked of the compositor that it has not configured yet (Wayland).
    bool statePending() const;
    // The window stands where the program put it, by the window system's reports.
    bool standsWherePut() const;
    bool isFixedKind() const;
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

    Shown shown_ = Shown::AsLaidOut;
    QPointer<QScrollArea> formArea_;
    // The form the window's size was last decided for, and the client the fit last asked for: a
    // form that changed while the window system held the window's size (maximised, or a state on
    // its way) is fitted at the next decision the window system leaves to the program.
    QSize fittedForm_;
    QSize fitClient_;

    // The window's state as the window system last reported it (not as asked), and its geometry
    // while maximised. Restored, a window of fixed size is decided on once its geometry leaves
    // the maximised one: the window manager's own size and place come first.
    Qt::WindowStates reportedStates_;
    bool wasMaximised_ = false;
    bool restoring_ = false;
    QRect maximisedAt_;

    // The window's place as the window system reported it in answer to the program: as it
    // mapped and framed the window, or while a request of the program was out; none
    // once a move came from anyone else (its user's hand, say). Which of these the reports of
    // the events at hand were, until they are taken.
    std::optional<QPoint> ownPlace_;
    bool ownReport_ = false;
    bool foreignReport_ = false;
    bool following_ = false;

    // The program's last request, until the window system answers it (or leaves it unanswered
    // for a while), the limits the window takes once it has the size asked alone, and the window
    // system's last report.
    std::optional<QRect> asked_;
    QSize askedFrom_;
    int askedTicks_ = 0;
    std::optional<Limits> limitsOnAnswer_;
    // The size asked for came among the events at hand, whatever came after it.
    bool askAnswered_ = false;
    QRect reported_;
    bool reportPending_ = false;
    int differing_ = 0;

    // The asks for the form's size back, counted per size from outside: a window manager that
    // gives the same size again, however late, is not asked about it once more for each time.
    // Such an ask goes with the window's place, as Qt sends it: the window system has just sized
    // the window, and the answer that refuses it must reach the widget.
    int asks_ = 0;
    bool askingBack_ = false;
    QSize foreign_;
    QTimer quiet_;

    // The frame the window system is about to draw, watched for a few seconds after the window
    // shows or the program sizes it.
    bool watching_ = false;
    bool framed_ = false;
    Frame assumed_;
    Frame before_;
    QElapsedTimer watchSince_;

    QTimer look_;
    int calmTicks_ = 0;
    // Looks left before every wait still open is given up: a request the window system never
    // answers (a size, a place) keeps the fit awake no longer than this.
    int looksLeft_ = 0;
    bool decidePending_ = false;
};

} // namespace fit
