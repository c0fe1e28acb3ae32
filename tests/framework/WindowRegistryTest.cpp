/*
 * Checks WindowRegistry and the ToolWindow behaviour it serves, using a small Probe window and a
 * window with an editable combo box. get makes one hidden instance per type, and show returns that
 * same instance, visible, with its state kept. Closing destroys it once deferred deletes run,
 * after which get makes a fresh one. Other tests cover Enter pressing the default button from any
 * control, the combo box taking typed text as its value, launchCalculator on the fake platform,
 * anyWindowVisible and endProgram.
 */
#include "framework/WindowRegistry.h"
#include "framework/ProgramEnd.h"
#include "framework/ToolWindow.h"
#include "support/FakePlatform.h"
#include "tools/common/CalculatorPaths.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Q_OBJECT gives Probe a meta-object of its own, and the first test expects the window to be named
// Probe, its class name.
class Probe : public ToolWindow {
    Q_OBJECT
  public:
    Probe() {
        box = new QLineEdit(this);
        box->setObjectName("Text1");
        combo = new QComboBox(this);
        combo->setEditable(true); // as the layouts make their editable boxes
        combo->setObjectName("Combo1");
        combo->addItems({"2", "30"});
        calc = new QPushButton("Calculate", this);
        other = new QPushButton("Clear", this);
        // calc is the default button, so Return in a line edit or in the combo box should click
        // it; the counters below let the tests tell which button answered.
        setDefaultButton(calc);
        finishSetup();
        connect(calc, &QPushButton::clicked, this, [this] { ++calculated; });
        connect(other, &QPushButton::clicked, this, [this] { ++cleared; });
    }
    QLineEdit* box;
    QComboBox* combo;
    QPushButton* calc;
    QPushButton* other;
    int calculated = 0;
    int cleared = 0;
};

// An editable box of the layouts among the rest of a window, in a window styled as the
// layouts are.
class EditableBox : public ToolWindow {
  public:
    EditableBox() {
        // The QLineEdit selector also reaches the combo box's own line edit, so both editable
        // controls are styled alike.
        setStyleSheet("QLineEdit { background-color: rgb(212, 208, 200); }");
        setFont(QFont("Sans Serif", 8));
        auto* first = new QLineEdit(this);
        first->setGeometry(0, 40, 40, 21);
        box = new QComboBox(this);
        box->setEditable(true);
        box->setGeometry(8, 8, 72, 21);
        // The items are 10, 20, up to 140, and several start with 1, so any completion from the
        // list would show in the typed text.
        for (int i = 0; i < 14; ++i)
            box->addItem(QString::number(10 * (i + 1)));
        resize(200, 64);
        finishSetup();
    }
    QComboBox* box;
};
} // namespace

TEST(WindowRegistry, OneInstanceCreatedHiddenShownAsLeftDestroyedOnClose) {
    Probe* p = WindowRegistry::get<Probe>();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->objectName(), "Probe");
    p->box->setText("12");
    EXPECT_EQ(WindowRegistry::show<Probe>(), p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->box->text(), "12");
    p->hide();
    EXPECT_EQ(WindowRegistry::show<Probe>()->box->text(), "12");
    p->close();
    // Runs the pending deferred deletes now, without an event loop, so the closed window is gone
    // before find is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowRegistry::find<Probe>(), nullptr);
    EXPECT_EQ(WindowRegistry::get<Probe>()->box->text(), "");
}

TEST(WindowRegistry, EnterPressesCalculateFromAnyControl) {
    Probe* p = WindowRegistry::show<Probe>();
    QTest::keyClick(p->box, Qt::Key_Return);
    EXPECT_EQ(p->calculated, 1);
    p->combo->setEditText("4.5");
    QTest::keyClick(p->combo->lineEdit(), Qt::Key_Enter);
    EXPECT_EQ(p->calculated, 2);
    EXPECT_EQ(p->combo->count(), 2) << "typed text must not join the list";
    EXPECT_EQ(p->combo->currentText(), "4.5");
    // The combo box is emptied and focused, and events are processed, before typing, so the typed
    // 3 reaches its line edit as input.
    p->combo->setEditText("");
    p->activateWindow();
    p->combo->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(p->combo->lineEdit(), "3");
    QTest::keyClick(p->combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(p->combo->currentText(), "3") << "a typed value is not completed from the list";
    // Return on the focused Clear button clicks Clear and not Calculate: cleared becomes 1, while
    // calculated stays at the 3 reached by the previous Return.
    QTest::keyClick(p->other, Qt::Key_Return); // a focused button answers for itself
    EXPECT_EQ(p->cleared, 1);
    EXPECT_EQ(p->calculated, 3);
}

TEST(WindowRegistry, EditableBoxIsQtsOwnInTheWindowsFont) {
    EditableBox w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_STREQ(w.box->metaObject()->className(), "QComboBox") << "tools find it as a combo box";
    EXPECT_TRUE(w.box->isEditable());
    EXPECT_EQ(w.box->completer(), nullptr);
    EXPECT_EQ(w.box->insertPolicy(), QComboBox::NoInsert);
    // The style sheet styles the box's own line edit, which still writes in the window's face.
    const QString face = w.font().toString();
    EXPECT_EQ(w.box->font().toString(), face);
    EXPECT_EQ(w.box->lineEdit()->font().toString(), face);
}

TEST(WindowRegistry, EditableBoxTakesTypedTextAsTheValueAndTheListStillPicks) {
    EditableBox w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    w.box->setFocus();
    QApplication::processEvents();
    // Selecting all makes the typed 1 replace the current text. Typing 2.5 then gives 12.5, and
    // the list still holds its 14 items.
    w.box->lineEdit()->selectAll();
    QTest::keyClicks(w.box->lineEdit(), "1");
    EXPECT_EQ(w.box->currentText(), "1") << "not completed to a listed \"10\"";
    QTest::keyClicks(w.box->lineEdit(), "2.5");
    EXPECT_EQ(w.box->currentText(), "12.5");
    EXPECT_EQ(w.box->count(), 14);

    // A pick from the dropped-down list with the mouse replaces the typed text.
    w.box->showPopup();
    QApplication::processEvents();
    QAbstractItemView* list = w.box->view();
    // Row 2 holds 10 * (2 + 1) = 30, and its centre is clicked in the view's viewport, where the
    // list takes mouse input.
    const QRect third = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    QApplication::processEvents();
    EXPECT_EQ(w.box->currentText(), "30");
    EXPECT_EQ(w.box->lineEdit()->text(), "30");
}

TEST(WindowRegistry, CalculatorTriesEveryPathThenTheDesktopOne) {
    auto& f = fakePlatform();
    launchCalculator(calculator::kPaths);
    EXPECT_EQ(f.triedPrograms, calculator::kPaths);
    EXPECT_EQ(f.desktopCalculatorsStarted, 1);

    f.reset();
    // kPaths has three entries, as the first check shows. With the first and third present, both
    // start, all three are still tried, and the desktop calculator is not used.
    f.existingPrograms = {calculator::kPaths[0], calculator::kPaths[2]};
    launchCalculator(calculator::kPaths);
    EXPECT_EQ(f.startedPrograms.size(), 2);
    EXPECT_EQ(f.triedPrograms.size(), 3);
    EXPECT_EQ(f.desktopCalculatorsStarted, 0);

    f.reset();
    f.desktopCalculator = false;
    launchCalculator(calculator::kPathsStandpipe);
    // With no desktop calculator, the standpipe list's last path is the last one tried, and no
    // message is shown.
    EXPECT_EQ(f.triedPrograms.last(), "c:\\SYSTEM32\\CALC.EXE");
    EXPECT_TRUE(f.messages.isEmpty());
}

TEST(WindowRegistry, NothingVisibleOnceTheLastWindowIsHidden) {
    Probe* p = WindowRegistry::show<Probe>();
    EXPECT_TRUE(anyWindowVisible());
    p->hide();
    EXPECT_FALSE(anyWindowVisible()) << "a hidden window leaves nothing on the screen";
}

TEST(WindowRegistry, CloseAllEndsTheProgram) {
    WindowRegistry::show<Probe>();
    WindowRegistry::endProgram();
    EXPECT_EQ(fakePlatform().endCount, 1);
}

#include "WindowRegistryTest.moc"
