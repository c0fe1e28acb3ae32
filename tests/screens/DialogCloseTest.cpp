// A tool window closed by its window manager (WM_DELETE_WINDOW, as its close button sends it;
// here asked of the window manager with wmctrl, as a desktop's controls ask it) while a dialog
// of the tool runs: the tool stays, shown, with its dialog up; the dialog's own close ends it;
// once its dialogs are over, the tool closes as ever. Run by tests/screens/run-on-screen.
#include "Watchdog.h"
#include "framework/Platform.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/ModalDialogs.h"
#include "support/RealPlatform.h"
#include "support/WindowText.h"
#include "tools/demand/frmCooling.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include <xcb/xcb.h>

namespace {

// A busy machine may take seconds to map a window or to pass on a window manager's message.
constexpr int kWaitMs = 20000;

xcb_atom_t atom(const char* name) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return XCB_ATOM_NONE;
    xcb_connection_t* connection = x11->connection();
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

// The window manager's WM_DELETE_WINDOW messages to one window that reach the program, counted
// ahead of Qt's own handling of each (the latest native filter installed is the first asked).
class DeleteRequests : public QAbstractNativeEventFilter {
  public:
    explicit DeleteRequests(WId window)
        : window_(xcb_window_t(window)), protocols_(atom("WM_PROTOCOLS")),
          delete_(atom("WM_DELETE_WINDOW")) {
        qApp->installNativeEventFilter(this);
    }
    ~DeleteRequests() override { qApp->removeNativeEventFilter(this); }
    DeleteRequests(const DeleteRequests&) = delete;
    DeleteRequests& operator=(const DeleteRequests&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (client->window == window_ && client->type == protocols_ &&
            client->data.data32[0] == delete_)
            ++count;
        return false;
    }

    int count = 0;

  private:
    xcb_window_t window_;
    xcb_atom_t protocols_;
    xcb_atom_t delete_;
};

// Asks the window manager to close the window, as its close button does (_NET_CLOSE_WINDOW,
// which the window manager answers with WM_DELETE_WINDOW to the window).
void askWindowManagerToClose(const QWidget* window) {
    step("wmctrl closing " + nameOf(window));
    QProcess wmctrl;
    wmctrl.start(QStringLiteral("wmctrl"),
                 {QStringLiteral("-i"), QStringLiteral("-c"),
                  QStringLiteral("0x") + QString::number(quint64(window->winId()), 16)});
    ASSERT_TRUE(wmctrl.waitForFinished(kWaitMs));
    ASSERT_EQ(wmctrl.exitCode(), 0) << wmctrl.readAllStandardError().toStdString();
}

// The window manager closes the window while its dialog runs: its close reaches the program,
// and the window stays, shown, with its dialog up.
void closedWhileModal(const QPointer<QWidget>& window, QWidget* dialog) {
    DeleteRequests requests(window->winId());
    askWindowManagerToClose(window);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests.count > 0; }, kWaitMs))
        << "the window manager did not pass on the close of " << nameOf(window);
    // Qt's handling of the message, and what it would set off (the window's deletion), have
    // their turn.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull()) << "the window went while its dialog ran";
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(dialog->isVisible()) << nameOf(dialog) << " went with its window's close";
}

// The dialog's own close (its close button) ends it.
void closeDialog(QWidget* dialog) {
    askWindowManagerToClose(dialog);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, kWaitMs))
        << "the window manager's close of " << nameOf(dialog) << " did not end it";
}

// Runs `act` and gives each modal dialog that comes up meanwhile to `hand`, once it shows; a
// dialog the hand left open is cancelled after it. The number of dialogs that came up.
int eachModal(const std::function<void()>& act, const std::function<void(QWidget*)>& hand) {
    return eachModalDialog(act, [&](QWidget* dialog, int) {
        if (QTest::qWaitForWindowExposed(dialog, kWaitMs))
            hand(dialog);
        else
            ADD_FAILURE() << nameOf(dialog) << " did not show";
    });
}

} // namespace

// The cooling tower tool closed by its window manager while its Open dialog is up, and again
// while the box that says the selection was cancelled is up.
TEST(WindowManagerClose, AToolClosedWhileItsDialogsAreUpStaysUntilTheyEnd) {
    const Watchdog watchdog("WindowManagerClose");
    RealPlatform desktop;
    QPointer<QWidget> cooling = WindowRegistry::show<frmCooling>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cooling, kWaitMs));
    auto* open = cooling->findChild<QPushButton*>(QStringLiteral("Open"));
    ASSERT_NE(open, nullptr);
    if (QScrollArea* scroll = cooling->findChild<QScrollArea*>()) scroll->ensureWidgetVisible(open);
    std::vector<std::string> kinds;
    step("pressing Open on " + nameOf(cooling));
    const int came =
        eachModal([&] { QTest::mouseClick(open, Qt::LeftButton); },
                  [&](QWidget* dialog) {
                      kinds.push_back(qobject_cast<QFileDialog*>(dialog)   ? "file dialog"
                                      : qobject_cast<QMessageBox*>(dialog) ? "message box"
                                                                           : nameOf(dialog));
                      closedWhileModal(cooling, dialog);
                      if (::testing::Test::HasFatalFailure()) return;
                      closeDialog(dialog);
                  });
    EXPECT_EQ(came, 2);
    EXPECT_EQ(kinds, (std::vector<std::string>{"file dialog", "message box"}));
    ASSERT_FALSE(cooling.isNull());
    EXPECT_TRUE(cooling->isVisible());
    askWindowManagerToClose(cooling);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cooling.isNull(); }, kWaitMs))
        << "the tool did not close once its dialogs were over";
}
