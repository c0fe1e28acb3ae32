#pragma once
// The fit of one window, for as long as it lives: what it was laid out as, its form, the state
// it is in, the size and place the program last asked for, and the window system's last report
// of them. Every decision about the window is taken here, from these alone.

#include "framework/ScreenFitPlan.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <optional>

class QWidget;
class QWindow;

namespace fit {

// The window system's last two values of something of a window's (its size, its place) while
// it is not maximised, and when the last came: a window manager may size and move a window it
// maximises before it says so.
template <class T> struct LastTwo {
    std::optional<T> last;
    std::optional<T> older;
    QElapsedTimer since;

    void note(const T& value) {
        if (last == value) return;
        older = last;
        last = value;
        since.start();
    }
    // The value it had before a state that came now: the older where the last came within `ms`.
    std::optional<T> before(int ms) const {
        if (older && since.isValid() && since.elapsed() < ms) return older;
        return last;
    }
};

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
    // Something of the window system's changed that the window's own events may not tell.
    void wake();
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
    // The window's state becomes `state`: asked for by the window, or the compositor's answer.
    void stateAsked(Qt::WindowState state);
    bool stateOnItsWay() const;
    void showAnew();

    bool placing() const;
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
    // Maximised: whether the form changed meanwhile, and the size it had before, where it was
    // shown at one.
    bool wasMaximised_ = false;
    // Maximised with fixed limits, the compositor's answer not yet through.
    bool heldFromState_ = false;
    bool formChangedMaximised_ = false;
    std::optional<QSize> normalSize_;
    // And the place it had before.
    std::optional<QPoint> normalPlace_;
    LastTwo<QSize> normalSizes_;
    LastTwo<QPoint> normalPlaces_;
    int restoreTries_ = 0;
    QElapsedTimer restoreSince_;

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
    bool decidePending_ = false;
};

} // namespace fit
