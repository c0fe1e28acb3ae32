// The way in as a user meets it: the splash and the launcher.
#include "framework/WindowRegistry.h"
#include "logic/constants.h"
#include "support/FakePlatform.h"
#include "support/LayoutCheck.h"
#include "support/WidgetHelpers.h"
#include "tools/about/frmAbout.h"
#include "tools/horsepower/frmHorsepower.h"
#include "wayin/frmSplash.h"
#include "wayin/frmTAMSU.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace {

using layout::expectLayout;

// Collects the top-level widgets now shown, so a test can require that no extra window stays open;
// hidden windows that still exist are left out.
QWidgetList visibleWindows() {
    QWidgetList out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) out.append(w);
    return out;
}

// ------------------------------------------------------------------ splash

TEST(Splash, ShowsTitleVersionAndIconAndStartsItsTimer) {
    // The registry hands back the splash already shown, so its children and timer can be read at
    // once.
    frmSplash* s = WindowRegistry::show<frmSplash>();
    EXPECT_EQ(ui::text(s, "lblProductName"), "TAMSU 3.3u");
    EXPECT_EQ(ui::text(s, "LblVersion"), "Version 3.3u");
    EXPECT_EQ(ui::text(s, "Label2"), "Plumbing Calculator(c)");
    // The logo is an SVG, and a renderer that failed to load its file would report itself invalid.
    EXPECT_TRUE(ui::child<QSvgWidget>(s, "imgLogo")->renderer()->isValid());
    // The size is in pixels, while the layout rows below are in twips.
    EXPECT_EQ(s->size(), QSize(496, 263));
    EXPECT_TRUE(s->windowTitle().isEmpty());
    // The timer is found before the expose wait but checked after it, because the splash only
    // starts counting once it has been exposed.
    auto* timer = ui::child<QTimer>(s, "Timer1");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 2000);
    // Each row names a control, its class, its caption, its parent and four numbers in twips, the
    // unit that the comment on the title's row counts in.
    expectLayout(s, {
                        {"Frame1", "QGroupBox", "", "frmSplash", 0, -120, 7440, 4050},
                        {"imgLogo", "QSvgWidget", nullptr, "Frame1", 1080, 1080, 975, 945},
                        // 150 twips above its layout place, so that the title's line
                        // clears the version and the second title.
                        {"lblProductName", "QLabel", "TAMSU 3.3u", "Frame1", 2400, 810, 0, 0},
                        {"Label2", "QLabel", "Plumbing Calculator(c)", "Frame1", 2400, 1680, 0, 0},
                        {"LblVersion", "QLabel", "Version 3.3u", "Frame1", 5160, 1560, 0, 0},
                    });
}

// When the splash is first on the screen (its window's first expose) and when the launcher is
// shown, on one clock: seen before the splash itself sees them.
class SplashMoments : public QObject {
  public:
    // The filter goes on the application, so it sees events for every object, both the splash's
    // native window and the launcher, before their targets handle them. Both moments are read off
    // one clock, so only their difference matters.
    explicit SplashMoments(QWidget* splash) : splash_(splash) {
        clock_.start();
        qApp->installEventFilter(this);
    }
    // The object lives on the test's stack, so the filter must be removed before it is destroyed.
    ~SplashMoments() override { qApp->removeEventFilter(this); }
    // -1 means not yet seen; only the first event of each kind sets a value.
    qint64 onScreen = -1;
    qint64 launcherShown = -1;

  protected:
    // Expose goes to the QWindow, not the widget, so it is matched through windowHandle(). An
    // Expose for a window that is no longer exposed is ignored, so a hide is never counted as the
    // first showing.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && onScreen < 0 && window && splash_ &&
            window == splash_->windowHandle() && window->isExposed())
            onScreen = clock_.elapsed();
        // Matching by class name catches the launcher's Show even before the registry would return
        // it by name.
        if (event->type() == QEvent::Show && launcherShown < 0 && watched->inherits("frmTAMSU"))
            launcherShown = clock_.elapsed();
        // Returning false lets every event go on to its target; the filter only watches.
        return false;
    }

  private:
    // A guarded pointer, because the splash is deleted during the test and later events must not
    // compare against a freed widget.
    QPointer<QWidget> splash_;
    QElapsedTimer clock_;
};

// Its two seconds count from when it is first on the screen, not from when it was made: a window
// system slow to show it (a stopped compositor) must not take them before it is ever drawn.
TEST(Splash, TimerCountsFromItsFirstExposeThenClosesItAndOpensTheLauncher) {
    // The splash is made here but not shown, so the wait below runs before its first expose.
    QPointer<frmSplash> s = WindowRegistry::get<frmSplash>();
    SplashMoments moments(s);
    // Made and not yet shown for longer than its time: no launcher.
    QTest::qWait(2500);
    EXPECT_EQ(WindowRegistry::find("frmTAMSU"), nullptr) << "its time ran before it was shown";
    // Showing it here is what should start its two seconds.
    WindowRegistry::show(s);
    // Waits up to 20 s for the launcher to be both made and visible.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return WindowRegistry::find("frmTAMSU") &&
                   WindowRegistry::find("frmTAMSU")->isVisible();
        },
        20000));
    ASSERT_GE(moments.onScreen, 0) << "the splash was never exposed";
    // Example: exposed at 2600 ms and launcher shown at 4610 ms gives 2010, which passes. A timer
    // started when the splash was made would have run out during the 2500 ms wait, and the
    // launcher would appear at about 2600 ms, giving a difference near 0.
    EXPECT_GE(moments.launcherShown - moments.onScreen, 2000)
        << "the launcher came before the splash's two seconds on the screen were up";
    // The splash is expected to be deleted, not only hidden, once it has opened the launcher.
    ui::flushDeletes();
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(visibleWindows(), QWidgetList{WindowRegistry::find("frmTAMSU")});
}

TEST(Splash, ClickOnTheFrameOpensTheLauncherOnceAndStopsTheTimer) {
    frmSplash* s = WindowRegistry::show<frmSplash>();
    // Held as a guarded pointer so the check at 349 can see that the timer went away with the
    // splash.
    QPointer<QTimer> timer = ui::child<QTimer>(s, "Timer1");
    auto* frame = ui::child<QGroupBox>(s, "Frame1");
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(20, 230)); // free surface
    // The click alone opens the launcher; no waiting happens between it and this lookup.
    QWidget* launcher = WindowRegistry::find("frmTAMSU");
    ASSERT_NE(launcher, nullptr);
    EXPECT_TRUE(launcher->isVisible());
    EXPECT_FALSE(s->isVisible());
    ui::flushDeletes();
    EXPECT_EQ(WindowRegistry::find("frmSplash"), nullptr);
    EXPECT_TRUE(timer.isNull()) << "a live timer would open the launcher a second time";
    // Exactly one launcher, so the timer did not fire after the click and open a second one.
    EXPECT_EQ(ui::windowsNamed("frmTAMSU"), 1);
}

TEST(Splash, ClicksOnThePictureAndLabelsDoNothing) {
    frmSplash* s = WindowRegistry::show<frmSplash>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    // Each of these children takes the click itself, so it never reaches the frame that opens the
    // launcher.
    for (const char* name : {"imgLogo", "lblProductName", "Label2", "LblVersion"}) {
        QWidget* w = ui::child(s, name);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        EXPECT_EQ(WindowRegistry::find("frmTAMSU"), nullptr) << name;
        EXPECT_TRUE(s->isVisible()) << name;
    }
    // The timer still running shows that the splash is still waiting, not stopped by a click that
    // did nothing.
    EXPECT_TRUE(ui::child<QTimer>(s, "Timer1")->isActive());
}

TEST(Splash, CharacterKeyClosesItWithoutTheLauncher) {
    // Return, Escape and Backspace are counted with the character keys here: each one closes the
    // splash.
    const Qt::Key keys[] = {Qt::Key_A,      Qt::Key_5,      Qt::Key_Space,
                            Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace};
    for (Qt::Key key : keys) {
        // A fresh splash for each key, because the one before was deleted.
        QPointer<frmSplash> s = WindowRegistry::show<frmSplash>();
        QTest::keyClick(s.data(), key);
        ui::flushDeletes();
        EXPECT_TRUE(s.isNull()) << key;
        EXPECT_EQ(WindowRegistry::find("frmTAMSU"), nullptr) << key;
        EXPECT_TRUE(visibleWindows().isEmpty()) << "nothing left on screen: the program ends";
    }
    // Keys that produce no character leave it open.
    frmSplash* s = WindowRegistry::show<frmSplash>();
    // F1 and Shift give no character, so the splash must stay open after both.
    QTest::keyClick(s, Qt::Key_F1);
    QTest::keyClick(s, Qt::Key_Shift);
    EXPECT_TRUE(s->isVisible());
    // With this attribute, closing the last such window ends a Qt program, which is why a key
    // close with nothing else open ends it.
    EXPECT_TRUE(s->testAttribute(Qt::WA_QuitOnClose));
}

// ------------------------------------------------------------------ first positions

TEST(FirstPosition, SplashLauncherAndHorsepowerOpenCentredOnTheScreen) {
    // The available geometry leaves out task bars and docks, so centring is measured against the
    // free area.
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // All three are shown together; each must centre itself on its own showing.
    const QWidget* centred[] = {WindowRegistry::show<frmSplash>(), WindowRegistry::show<frmTAMSU>(),
                                WindowRegistry::show<frmHorsepower>()};
    for (const QWidget* w : centred) {
        // Within the width of a window frame either way.
        const QPoint off = w->frameGeometry().center() - centre;
        EXPECT_LE(std::abs(off.x()), 3) << w->objectName().toStdString();
        EXPECT_LE(std::abs(off.y()), 3) << w->objectName().toStdString();
    }
}

// ------------------------------------------------------------------ launcher

struct LauncherRow {
    // Object name of the launcher's push button.
    const char* control;
    const char* caption;
    // Object name of the window the button opens; its title must be windowCaption.
    const char* window;
    const char* windowCaption;
    // Row number; rows are 40 pixels apart.
    int row;    // 1..14; 0 for the About button across the bottom
    bool right; // right column
    // Object name of the SVG picture beside the button, or nullptr where there is none.
    const char* picture;
    // Place in the tab order; the values are distinct, so sorting by them gives one order.
    int tab;
};

// 29 rows, one for each push button counted at 466.
const LauncherRow kRows[] = {
    {"Command1", "Booster Pump", "frmBooster3", "Domestic Water Booster Pump", 1, false, "Image1",
     24},
    {"Command12", "HW Mixing Vlv.", "Formmix", "Hot Water Mixing Valves", 1, true, "Image12", 10},
    {"Command2", "Med. Gas Piping", "frmMed", "Medical Gases Pipe Sizer", 2, false, "Image2", 0},
    {"Command13", "Water Softener", "frmSoftner", "Water Softener Selector Form", 2, true,
     "Image13", 11},
    {"Command29", "Med. Gas Flow", "frmMEDADD", "Medical Gas Flow Calculator", 3, false, "Image26",
     31},
    {"Command14", "Roof Drainage", "frmStorm2", "Rainwater Conductor Pipe Sizer", 3, true,
     "Image14", 12},
    {"Command3", "HW Recirc", "frmRecirc", "Hot Water Recirculating Pump Sizing", 4, false,
     "Image11", 1},
    {"Command15", "Storm Sewer", "SiteSTorm", "Storm Sewer Pipe Sizer", 4, true, "Image15", 13},
    {"Command4", "Sewage Pump", "frmLift", "Sewage Lift Station Pump and Basin Sizer", 5, false,
     "Image3", 2},
    {"Command16", "Street Pressure", "Street2", "Street Pressure Analysis", 5, true, "Image16", 14},
    {"Command5", "Thermal Exp.", "thermal", "Thermal Expansion Tank Sizing", 6, false, "Image4", 3},
    {"Command17", "Sump Pump ", "frmSump", "Sump Pump and Basin Sizer", 6, true, "Image17", 15},
    {"Command6", "Fixture Count", "frmFixture", "Project Fixture Counts", 7, false, "Image5", 4},
    {"Command18", "Cooling Tower", "frmCooling", "Cooling Tower Water Demand", 7, true, "Image18",
     16},
    {"Command7", "Fire Pump", "frmFPump", "Fire Booster Pump Sizing", 8, false, "Image6", 5},
    {"Command19", "Kitchen Heater", "frmkitchen2", "Kitchen Hot Water Loads", 8, true, "Image19",
     17},
    {"Command8", "Gas Piping", "frmGas", "Gas Piping Sizer", 9, false, "Image7", 6},
    {"Command20", "Wtr. Pipe Sizer", "frmPSizer", "Water Pipe Sizer", 9, true, "Image20", 18},
    {"Command10_0", "Linear Exp.", "frmExpand", "Linear Expansion Loop Sizer", 10, false, "Image8",
     8},
    {"Command21", "Water Heater", "frmheater", "General Building Hot Water Loads", 10, true,
     "Image21", 19},
    {"Command9", " Flow Test", "frmFireflow", "Fire Hydrant Flow Analysis", 11, false, "Image9", 7},
    {"Command23", "Pipe Volume", "Volume", "Volume of Piping System", 11, true, "Image22", 22},
    {"Command22", "Water Usage", "Usage", "Daily Water Usage", 12, false, "Image10", 21},
    {"Command26", "Building Drain", "frmsanSizer", "Building Sanitary Drain Pipe Sizing", 12, true,
     "Image24", 26},
    {"Command25", "Horsepower", "frmHorsepower", "Brake Horsepower Calculator", 13, false,
     "Image23", 25},
    {"Command11", "Velocity/Friction", "frmVelocity",
     "Water Velocity/Friction Loss Rate Calculator", 13, true, "Image25", 9},
    {"Command28", "Elec", "frmElec", "Information Exchange Program", 14, false, "Picture1", 28},
    {"Command27", "Mech", "frmHVAC", "Information Exchange Program", 14, true, "Picture2", 27},
    {"Command24", "About Tamsu", "frmAbout", "About TAMSU 3.3u", 0, false, nullptr, 23},
};

TEST(Launcher, ButtonsPicturesAndLabelStandWhereTheLayoutPutsThem) {
    frmTAMSU* l = WindowRegistry::show<frmTAMSU>();
    EXPECT_TRUE(l->windowTitle().startsWith("Tamsu Plumbing Calculator"));
    EXPECT_EQ(l->size(), QSize(376, 618));
    EXPECT_TRUE(l->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(l->windowFlags() & Qt::WindowMaximizeButtonHint);
    // A minimum size equal to the maximum size keeps the launcher from being resized.
    EXPECT_EQ(l->minimumSize(), l->maximumSize());
    EXPECT_EQ(ui::text(l, "Label1"), "Main Menu Panel");
    EXPECT_EQ(ui::child<QLabel>(l, "Label1")->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
    EXPECT_EQ(l->findChildren<QPushButton*>().size(), 29);
    for (const LauncherRow& r : kRows) {
        auto* b = ui::child<QPushButton>(l, r.control);
        if (!b) continue;
        EXPECT_EQ(b->text(), r.caption) << r.control;
        // Example: row 3 in the right column gives QRect(200, 24 + 40*2 = 104, 129, 33). The About
        // button, row 0, spans the bottom at y 584.
        QRect expected = r.row == 0 ? QRect(0, 584, 369, 33)
                                    : QRect(r.right ? 200 : 0, 24 + 40 * (r.row - 1), 129, 33);
        EXPECT_EQ(b->geometry(), expected) << r.control;
        if (!r.picture) continue;
        auto* p = ui::child<QSvgWidget>(l, r.picture);
        if (!p) continue;
        // Pictures stand at x 136 or 336, level with the top of their button.
        EXPECT_EQ(p->pos(), QPoint(r.right ? 336 : 136, expected.y())) << r.picture;
        EXPECT_TRUE(p->renderer()->isValid()) << r.picture;
    }
}

TEST(Launcher, TabOrderRunsFromMedGasPipingAndFocusStartsOnTheFirstButton) {
    frmTAMSU* l = WindowRegistry::show<frmTAMSU>();
    // A copy of the rows sorted by tab gives the order the focus chain must follow.
    std::vector<LauncherRow> byTab(std::begin(kRows), std::end(kRows));
    std::sort(byTab.begin(), byTab.end(),
              [](const LauncherRow& a, const LauncherRow& b) { return a.tab < b.tab; });
    QStringList expected, chain;
    for (const LauncherRow& r : byTab)
        expected.append(r.control);
    // The walk starts at Command2, tab 0, and follows nextInFocusChain, recording only push
    // buttons, so other focusable widgets in between are skipped.
    QWidget* start = ui::child(l, "Command2");
    QWidget* w = start;
    do {
        if (qobject_cast<QPushButton*>(w)) chain.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w && w != start && chain.size() <= expected.size());
    EXPECT_EQ(chain, expected);

    // The first focus is the lowest tab, which is Command2.
    EXPECT_EQ(l->focusWidget(), ui::child(l, byTab.front().control));
    EXPECT_EQ(l->focusWidget()->property("text").toString(), "Med. Gas Piping");
}

TEST(Launcher, EachToolOpensItsOwnWindowOnce) {
    frmTAMSU* l = WindowRegistry::show<frmTAMSU>();
    for (const LauncherRow& r : kRows) {
        auto* b = ui::child<QPushButton>(l, r.control);
        if (!b) continue;
        // Every tool is built: no button waits for one.
        EXPECT_TRUE(b->isEnabled()) << r.control;
        // Two presses in a row must still leave exactly one window of that name.
        b->click();
        b->click();
        QWidget* w = WindowRegistry::find(r.window);
        ASSERT_NE(w, nullptr) << r.control;
        EXPECT_TRUE(w->isVisible()) << r.control;
        EXPECT_EQ(w->windowTitle(), r.windowCaption) << r.control;
        EXPECT_EQ(ui::windowsNamed(r.window), 1) << r.control;
        // The launcher is removed from the list; the tool's window must then be the only other one
        // shown.
        QWidgetList shown = visibleWindows();
        shown.removeAll(l);
        EXPECT_EQ(shown, QWidgetList{w}) << r.control << " opened another window";
        // The window is closed and deletes are flushed, so it is gone before the next row and find
        // returns nullptr.
        w->close();
        ui::flushDeletes();
        EXPECT_EQ(WindowRegistry::find(r.window), nullptr);
    }
    // About and Horsepower must still be enabled after every tool has been opened and closed.
    for (const char* shell : {"Command24", "Command25"})
        EXPECT_TRUE(ui::child<QPushButton>(l, shell)->isEnabled()) << shell;
}

TEST(Launcher, SecondPressBringsBackTheSameWindowWithItsContent) {
    frmTAMSU* l = WindowRegistry::show<frmTAMSU>();
    ui::click(l, "Command25");
    QWidget* hp = WindowRegistry::find("frmHorsepower");
    ASSERT_NE(hp, nullptr);
    ui::setText(hp, "Text1", "123");
    // Hiding, unlike closing, keeps the window and its typed text alive.
    hp->hide();
    ui::click(l, "Command25");
    // The second press must reuse the same object, not build a new empty one.
    EXPECT_EQ(WindowRegistry::find("frmHorsepower"), hp);
    EXPECT_TRUE(hp->isVisible());
    EXPECT_EQ(ui::text(hp, "Text1"), "123");
}

} // namespace
