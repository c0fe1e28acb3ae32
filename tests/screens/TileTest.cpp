// Qt's own dialogs in a tile: under i3 a user may tile any window (i3-msg floating disable, or
// its own key), a dialog too, and i3 then holds it to its tile whatever the dialog asks. The
// data file dialog and the message box a user meets saving, each tiled beside two more windows
// (a split three ways, four where the pipe sizer's form scrolls and i3 tiles it too), lie whole
// in their tiles as a plain Qt dialog does: the dialog is laid out in the tile's size, never
// larger than its window, and every button and box lies in it, where a click reaches it.
// Run by tests/screens/run-on-screen.
#include "ServerHints.h"
#include "framework/Platform.h"
#include "framework/ScreenFit.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/MouseClicks.h"
#include "support/RealPlatform.h"
#include "tools/water/frmPSizer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Generous: a busy machine may take seconds over what i3 does at once.
constexpr int kWaitMs = 60000;

std::string sizeText(QSize s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

qreal scale() {
    const qreal s = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    return s > 0 ? s : 1.0;
}

QSize clientOnServer(WId id) {
    const std::optional<server::Placement> at = server::placement(id);
    return at ? at->client.size() : QSize();
}

// i3's answer to a command about one window, as its user gives it.
bool i3(WId id, const QString& command) {
    QProcess p;
    p.start(QStringLiteral("i3-msg"), {QStringLiteral("[id=%1] %2").arg(quint64(id)).arg(command)});
    return p.waitForFinished(kWaitMs) && p.readAllStandardOutput().contains("\"success\":true");
}

// The dialog at rest in its tile by the tests' one rule (`server::waitForRest`): the server has
// had it at one place and size for a stretch, the widget and its QWindow at that size all along
// (within a pixel of rounding at a fractional scale); `tile`, the server's size of it then.
bool restsInItsTile(QWidget* dialog, QSize& tile) {
    const rest::Outcome rested =
        server::waitForRest({QPointer<QWidget>(dialog)}, 300, kWaitMs, [] { QTest::qWait(25); });
    tile = clientOnServer(dialog->winId());
    if (!rested) ADD_FAILURE() << rested.seen;
    return bool(rested);
}

// The controls a user works with on a dialog: its buttons and boxes, wherever they lie.
std::vector<QWidget*> controlsOf(QDialog* dialog) {
    std::vector<QWidget*> out;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dialog)) continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
            (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget())))
            out.push_back(w);
    }
    return out;
}

// Tiles `dialog` beside the two windows already tiled and checks it lies whole in its tile.
void expectWholeInATile(QDialog* dialog) {
    const std::string name = dialog->metaObject()->className();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kWaitMs)) << name << " did not show";
    const QSize floating = clientOnServer(dialog->winId());
    ASSERT_TRUE(i3(dialog->winId(), QStringLiteral("floating disable")))
        << "i3 could not tile the " << name;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return clientOnServer(dialog->winId()) != floating; }, kWaitMs))
        << "i3 kept the " << name << " at its floating size " << sizeText(floating);
    QSize tile;
    EXPECT_TRUE(restsInItsTile(dialog, tile))
        << "the " << name << " of " << sizeText(dialog->size()) << " (at " << scale()
        << ") is not laid out in its tile of " << sizeText(tile) << " on the server";
    const QSize least = dialog->minimumSizeHint();
    std::printf("  %s: floating at %s, tiled at %s on the server; its layout needs %s\n",
                name.c_str(), sizeText(floating).c_str(), sizeText(tile).c_str(),
                sizeText(least * scale()).c_str());
    std::fflush(stdout);
    // What the screen shows of the dialog: its window on the server, in logical pixels. Each
    // control's middle lies in it, where a user's click lands; a layout squeezed below its least
    // may overlap a row of fixed tool buttons a little, as it does in a plain Qt dialog.
    const QRect shown = dialog->rect() & QRect(QPoint(0, 0), QSizeF(tile / scale()).toSize());
    for (QWidget* control : controlsOf(dialog)) {
        const QRect at(control->mapTo(dialog, QPoint(0, 0)), control->size());
        EXPECT_TRUE(shown.contains(at.center()))
            << name << "'s " << control->metaObject()->className() << " \""
            << control->objectName().toStdString() << "\" at " << at.x() << "," << at.y() << " "
            << sizeText(at.size()) << " lies outside its window of " << sizeText(shown.size());
    }
}

// i3 floats a dialog, the pipe sizer (of fixed size) and any window of fixed size: two plain
// resizable windows are tiled, and the dialog made the third tile by its user.
TEST(Tile, ADialogTiledNarrowerThanItsLayoutLiesWhollyInItsTile) {
    if (qgetenv("TAMSU_TEST_WM") != "i3") GTEST_SKIP() << "only i3 tiles a window here";
    std::vector<std::unique_ptr<QWidget>> neighbours;
    for (int i = 0; i < 2; ++i) {
        neighbours.push_back(std::make_unique<QWidget>());
        neighbours.back()->setWindowTitle(QStringLiteral("neighbour %1").arg(i + 1));
        neighbours.back()->resize(300, 200);
        neighbours.back()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(neighbours.back().get(), kWaitMs));
    }
    const RealPlatform platform;
    auto* sizer = WindowRegistry::show<frmPSizer>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sizer, kWaitMs));

    // Each dialog is checked in its own modal loop, then cancelled as a user cancels it: the
    // file dialog, then the message box that says nothing was saved.
    std::vector<QPointer<QDialog>> checked;
    QStringList met;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        if (std::find(checked.begin(), checked.end(), dialog) == checked.end()) {
            watch.stop();
            checked.emplace_back(dialog);
            met << QString::fromLatin1(dialog->metaObject()->className());
            expectWholeInATile(dialog);
            watch.start();
        }
        dialog->done(QDialog::Rejected);
    });
    watch.start();
    // On a small screen the sizer's form scrolls: its user scrolls "Save As" into view first.
    auto* saveAs = sizer->findChild<QWidget*>(QStringLiteral("SaveAs"));
    ASSERT_TRUE(saveAs);
    if (QScrollArea* scroll = formScrollArea(sizer)) {
        const QPoint middle = saveAs->mapTo(scroll->widget(), saveAs->rect().center());
        scroll->ensureVisible(middle.x(), middle.y(), saveAs->width() / 2, saveAs->height() / 2);
    }
    mouse::click(sizer, QStringLiteral("SaveAs"));
    watch.stop();
    EXPECT_EQ(met, QStringList({QStringLiteral("QFileDialog"), QStringLiteral("QMessageBox")}));
    WindowRegistry::destroyAll();
}

} // namespace
