#pragma once
// The base of every tool window: the Enter-presses-Calculate rule and the standard buttons
// ("Print", "Close ALL", "Help", "Calculator") that behave the same in every tool.

#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <type_traits>

class QAbstractButton;
class QLabel;
class QPushButton;

// Lengths in layouts are given in twips; 15 twips make one pixel.
constexpr int pixelsFromTwips(int twips) {
    return twips / 15;
}

class ToolWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ToolWindow(QWidget* parent = nullptr);

    // The button that Enter presses from any control of the window (editable combo boxes
    // included). Windows without one ignore Enter.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return defaultButton_; }

  protected:
    // Fixed-size window with a title bar, close box and, when asked, a minimise button; no
    // maximise button.
    void setFixedWindow(bool minimizeButton = true);
    // Called after setupUi and the window's own fonts: every control keeps the font it
    // inherits (style sheets would give it the desktop's), and editable combo boxes neither
    // add typed text to their lists nor complete it from them.
    void finishSetup();
    // First position of most tool windows: centred on the screen.
    void centerOnScreen();

    // Standard actions.
    void message(const QString& text);
    void printWindow();
    void endProgram();
    void launchCalculator(const QStringList& paths);

  private:
    QPushButton* defaultButton_ = nullptr;
};

// Starts the system calculator: every path of the list is tried in order (each that exists
// starts one); where none exists, the first desktop calculator on the PATH. Silent.
void launchCalculator(const QStringList& paths);

// The program's icon.
QIcon programIcon();

// One row of a window's wiring table: the control (a `ui->` member, so the compiler checks
// it) and what its click runs, either a handler of the window or a short action.
template <class W> struct Handler {
    Handler(QAbstractButton* button, void (W::*slot)()) : button(button), slot(slot) {}
    template <class F>
    requires std::is_invocable_r_v<void, F> Handler(QAbstractButton* button, F action)
        : button(button), action(std::move(action)) {}

    QAbstractButton* button = nullptr;
    void (W::*slot)() = nullptr;
    std::function<void()> action;
};

// Connects `action` to `button` of `window`: a button or check box runs it when clicked; an
// option runs it when it becomes selected, whether by a click or by code (Open, Clear), and
// clearing an option runs nothing. A control that does not exist yet (bound before the form
// is set up) is a fault of the window: it stops a debug build at once rather than leave a
// button dead.
void bindHandler(QWidget* window, QAbstractButton* button, std::function<void()> action);

template <class W>
void bindHandlers(W* window, std::initializer_list<Handler<std::type_identity_t<W>>> table) {
    for (const auto& row : table) {
        std::function<void()> action = row.action;
        if (row.slot) action = [window, slot = row.slot] { (window->*slot)(); };
        bindHandler(window, row.button, std::move(action));
    }
}

// The title of a tool window: 13.5 points, a size a layout file cannot hold; bold where the
// window's title is.
void setTitleStyle(QLabel* title, bool bold = false);

// Captions are placed at fixed widths drawn for a narrow face; where the desktop's face is
// wider, a caption that would be cut off is set smaller, `step` points at a time, until it fits
// the control's width less `reserved` pixels (down to 6 points), so every caption stays
// readable.
void fitCaption(QWidget* control, const QString& caption, int reserved, qreal step = 0.5);
// The same for every plain label and every option of `window`.
void fitCaptions(QWidget* window);
