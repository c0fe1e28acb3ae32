#pragma once
// The base of every tool window: the Enter-presses-Calculate rule and the standard buttons
// ("Print", "Close ALL", "Help", "Calculator") that behave the same in every tool.

#include <QStringList>
#include <QWidget>

class QPushButton;

// Lengths in layouts are given in twips; 15 twips make one pixel.
constexpr int tw(int twips) {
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

    // Calculator path lists of the tools.
    static const QStringList kCalculatorPaths;          // most tools
    static const QStringList kCalculatorPathsAlt;       // softener, kitchen heater
    static const QStringList kCalculatorPathsStandpipe; // standpipe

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
    void closeAll();
    void launchCalculator(const QStringList& paths = kCalculatorPaths);

  private:
    QPushButton* defaultButton_ = nullptr;
};

// Starts the system calculator: every path of the list is tried in order (each that exists
// starts one); where none exists, the first desktop calculator on the PATH. Silent.
void launchCalculator(const QStringList& paths);

// The program's icon.
QIcon programIcon();
