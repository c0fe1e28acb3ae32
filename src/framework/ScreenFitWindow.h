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

#include <deque>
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
    // The area a window may take on its screen is known anew: a window the fit sized past it is
    // fitted again.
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
    // Asks the compositor, once per screen, for the area a maximised window takes there; the
    // answer comes when it comes, and every window is fitted to it then.
    void learnArea();
    void noteReport();
    Plan plan() const;
    Limits limitsFor(Shown shown, QSize client) const;
    void setButtons(Shown shown);
    void setLimits(const Limits& limits);
    void showIn(Shown shown, QSize client);
    // The window shows its form `shown` at `size`, with the buttons and limits that gives it: the
    // one way into a state other than through a request for a size.
    void enter(Shown shown, QSize size);
    void request(Shown shown, const QRect& client);
    void refit(bool watchFrame);
    // Whether it asked for another size and place.
    bool fitRestored();
    void reported();
    void decide();
    void look();
    void checkFrame();
    void watchFrame(const Frame& assumed, const Frame& before);
    void ask();
    // Something from outside the program happened to the window: its waits start afresh.
    void fromOutside();
    void giveUp();

    bool placing() const { return !compositorSizes(); }
    bool maximised() const;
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
    bool wasMaximised_ = false;
    // The window system's last reports of the window while not maximised, and, once maximised,
    // the place its user had it at before.
    std::deque<Placed> reports_;
    std::optional<Placed> beforeMaximised_;
    // The window's geometry while maximised, and whether it is restored and not yet fitted: the
    // window manager's own size and place are awaited until it leaves that geometry, for a
    // bounded number of looks, and then the window is fitted once.
    QRect maximisedAt_;
    bool restoring_ = false;
    int restoreLooks_ = 0;

    // The program's last request, until the window system answers it (or leaves it unanswered
    // for a while), and the window system's last report.
    std::optional<QRect> asked_;
    QSize askedFrom_;
    int askedTicks_ = 0;
    QRect reported_;
    bool reportPending_ = false;
    int differing_ = 0;

    // The asks for the form's size back, counted per size from outside: a window manager that
    // gives the same size again, however late, is not asked about it once more for each time.
    int asks_ = 0;
    QSize foreign_;
    QTimer quiet_;

    // The frame the window system is about to draw, watched for a few seconds after the window
    // shows or the program sizes it.
    bool watching_ = false;
    bool framed_ = false;
    Frame assumed_;
    Frame before_;
    QSize watchedClient_;
    QElapsedTimer watchSince_;

    QTimer look_;
    int calmTicks_ = 0;
    // Looks left before every wait still open is given up: a request the window system never
    // answers (a state, a size, a place) keeps the fit awake no longer than this.
    int looksLeft_ = 0;
    bool decidePending_ = false;
};

} // namespace fit
