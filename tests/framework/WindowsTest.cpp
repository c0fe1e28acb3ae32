/*
 * Checks the Windows registry with a Probe window built on EditCombo. get makes one hidden
 * instance per type, show returns it visible with its text kept, and close destroys it once
 * deferred deletes run. The other tests check that Return or keypad Enter in any control clicks
 * the default Calculate button, and that typed combo text neither joins the list nor is completed
 * from it. They also check the calculator launch order on the fake platform, anyWindowVisible, and
 * that closeAll ends the program once.
 */
#include "framework/Windows.h"
#include "framework/EditCombo.h"
#include "framework/ProgramEnd.h"
#include "framework/ToolWindow.h"
#include "support/FakePlatform.h"
#include "tools/common/CalculatorPaths.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class Probe : public ToolWindow {
    Q_OBJECT
  public:
    Probe() {
        box = new QLineEdit(this);
        box->setObjectName("Text1");
        combo = new EditCombo(this); // the editable box of every layout
        combo->setObjectName("Combo1");
        combo->addItems({"2", "30"});
        calc = new QPushButton("Calculate", this);
        other = new QPushButton("Clear", this);
        setDefaultButton(calc);
        finishSetup();
        connect(calc, &QPushButton::clicked, this, [this] { ++calculated; });
        connect(other, &QPushButton::clicked, this, [this] { ++cleared; });
    }
    QLineEdit* box;
    // Held as a plain QComboBox, since the tests use only what QComboBox offers.
    QComboBox* combo;
    QPushButton* calc;
    QPushButton* other;
    int calculated = 0;
    int cleared = 0;
};
} // namespace

TEST(Windows, OneInstanceCreatedHiddenShownAsLeftDestroyedOnClose) {
    Probe* p = Windows::get<Probe>();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->objectName(), "Probe");
    p->box->setText("12");
    EXPECT_EQ(Windows::show<Probe>(), p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->box->text(), "12");
    p->hide();
    EXPECT_EQ(Windows::show<Probe>()->box->text(), "12");
    p->close();
    // Deferred deletes run now, so find sees the closed window gone and get must build a new,
    // empty one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::find<Probe>(), nullptr);
    EXPECT_EQ(Windows::get<Probe>()->box->text(), "");
}

TEST(Windows, EnterPressesCalculateFromAnyControl) {
    Probe* p = Windows::show<Probe>();
    QTest::keyClick(p->box, Qt::Key_Return);
    EXPECT_EQ(p->calculated, 1);
    p->combo->setEditText("4.5");
    // Key_Enter is the keypad key, and it must act as Return does.
    QTest::keyClick(p->combo->lineEdit(), Qt::Key_Enter);
    EXPECT_EQ(p->calculated, 2);
    EXPECT_EQ(p->combo->count(), 2) << "typed text must not join the list";
    EXPECT_EQ(p->combo->currentText(), "4.5");
    p->combo->setEditText("");
    p->activateWindow();
    p->combo->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(p->combo->lineEdit(), "3");
    QTest::keyClick(p->combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(p->combo->currentText(), "3") << "a typed value is not completed from the list";
    // Only the Clear button answers this Return: cleared becomes 1 and calculated keeps the 3 from
    // the previous Return.
    QTest::keyClick(p->other, Qt::Key_Return); // a focused button answers for itself
    EXPECT_EQ(p->cleared, 1);
    EXPECT_EQ(p->calculated, 3);
}

TEST(Windows, CalculatorTriesEveryPathThenTheDesktopOne) {
    auto& f = fakePlatform();
    launchCalculator(calculator::kPaths);
    EXPECT_EQ(f.triedPrograms, calculator::kPaths);
    EXPECT_EQ(f.desktopCalculatorsStarted, 1);

    f.reset();
    // Two of the three kPaths entries exist: both start, every entry is still tried, and the
    // desktop calculator is skipped.
    f.existingPrograms = {calculator::kPaths[0], calculator::kPaths[2]};
    launchCalculator(calculator::kPaths);
    EXPECT_EQ(f.startedPrograms.size(), 2);
    EXPECT_EQ(f.triedPrograms.size(), 3);
    EXPECT_EQ(f.desktopCalculatorsStarted, 0);

    f.reset();
    f.desktopCalculator = false;
    launchCalculator(calculator::kPathsStandpipe);
    EXPECT_EQ(f.triedPrograms.last(), "c:\\SYSTEM32\\CALC.EXE");
    EXPECT_TRUE(f.messages.isEmpty());
}

TEST(Windows, NothingVisibleOnceTheLastWindowIsHidden) {
    Probe* p = Windows::show<Probe>();
    EXPECT_TRUE(anyWindowVisible());
    p->hide();
    EXPECT_FALSE(anyWindowVisible()) << "a hidden window leaves nothing on the screen";
}

TEST(Windows, CloseAllEndsTheProgram) {
    Windows::show<Probe>();
    // closeAll ends the program through the fake platform, which counts it once.
    Windows::closeAll();
    EXPECT_EQ(fakePlatform().endCount, 1);
}

#include "WindowsTest.moc"
