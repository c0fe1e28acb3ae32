#include "framework/ToolWindow.h"

#include "framework/Platform.h"
#include "framework/ScreenFit.h"
#include "framework/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>

namespace {

// One application-wide filter: Enter in any control of a tool window presses the focused
// button, or else the window's default button. Editable combo boxes and line edits would
// otherwise swallow the key.
class EnterFilter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        auto* tool = qobject_cast<ToolWindow*>(widget->window());
        if (!tool) return false;
        if (qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget)) return false;
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (button->isEnabled()) button->click();
            return true;
        }
        QPushButton* target = tool->defaultButton();
        if (!target) return false;
        if (target->isEnabled() && target->isVisible()) target->click();
        return true;
    }
};

void installEnterFilter() {
    static EnterFilter* filter = nullptr;
    if (!filter) {
        filter = new EnterFilter;
        qApp->installEventFilter(filter);
    }
}

} // namespace

QIcon programIcon() {
    // Every window shows the icon: read and parse the picture once, and share it (with the
    // sizes already drawn from it) among them. Dropped with the application object, so the
    // icon engine never outlives the plugins it came from.
    static QIcon* icon = nullptr;
    if (!icon) {
        icon = new QIcon(QStringLiteral(":/icons/tamsu.svg"));
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    return *icon;
}

ToolWindow::ToolWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    installEnterFilter();
    setWindowIcon(programIcon());
}

void ToolWindow::setDefaultButton(QPushButton* button) {
    defaultButton_ = button;
}

void ToolWindow::setFixedWindow(bool minimizeButton) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setFixedSize(size());
}

namespace {
// A sheet of its own or of a control it stands in, up to its window.
bool styledBySheet(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (!w->styleSheet().isEmpty()) return true;
        if (w->isWindow()) break;
    }
    return false;
}
} // namespace

void ToolWindow::finishSetup() {
    // A style sheet rule gives the controls it styles the desktop's default font in place of
    // the one they inherit, so every control a sheet styles is given the face and size it
    // inherits now: layouts are measured for those, whatever the desktop's default is.
    // The others go on inheriting (giving each its own font made a window with a hundred
    // controls open a tenth slower).
    const bool appSheet = !qApp->styleSheet().isEmpty();
    for (QWidget* w : findChildren<QWidget*>()) // parents come before their children
        if (!w->testAttribute(Qt::WA_SetFont) && (appSheet || styledBySheet(w)))
            w->setFont(w->parentWidget()->font());
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Qt's inline completion would turn a typed "1" into the listed "10": what the user
        // types is the value.
        if (combo->isEditable()) combo->setCompleter(nullptr);
    }
}

void ToolWindow::centerOnScreen() {
    ::centerOnScreen(this);
}

void ToolWindow::message(const QString& text) {
    Platform::get().message(text);
}

void ToolWindow::printWindow() {
    Platform::get().printWindow(this);
}

void ToolWindow::endProgram() {
    WindowRegistry::endProgram();
}

void ToolWindow::launchCalculator(const QStringList& paths) {
    ::launchCalculator(paths);
}

void launchCalculator(const QStringList& paths) {
    bool started = false;
    for (const QString& path : paths)
        started = Platform::get().startProgram(path) || started;
    if (!started) Platform::get().startDesktopCalculator();
}

void bindHandler(QWidget* window, QAbstractButton* button, std::function<void()> action) {
    if (!button) {
        qWarning("%s binds a control it does not hold", qPrintable(window->objectName()));
        Q_ASSERT_X(button, "bindHandler", "a control the window does not hold");
        return;
    }
    if (qobject_cast<QRadioButton*>(button)) {
        QObject::connect(button, &QAbstractButton::toggled, window,
                         [action = std::move(action)](bool on) {
                             if (on) action();
                         });
    } else {
        QObject::connect(button, &QAbstractButton::clicked, window, std::move(action));
    }
}

void setTitleStyle(QLabel* title, bool bold) {
    QFont font = title->font();
    font.setPointSizeF(13.5);
    if (bold) font.setBold(true);
    title->setFont(font);
}

void fitCaption(QWidget* control, const QString& caption, int reserved, qreal step) {
    QFont font = control->font();
    const int room = control->width() - reserved;
    while (QFontMetrics(font).horizontalAdvance(caption) > room && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - step);
    if (font != control->font()) control->setFont(font);
}

void fitCaptions(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->wordWrap() && label->pixmap().isNull()) fitCaption(label, label->text(), 2);
    for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
        const int indicator =
            option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
            option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) + 4;
        fitCaption(option, option->text(), indicator);
    }
}
