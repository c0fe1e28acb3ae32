/*
 * Tests bindHandlers on a small window built in code. Buttons and check boxes run their handler on
 * every click, whether the click sets or clears the box. A radio button runs its handler only when
 * it becomes checked, whether by click or by setChecked. In a debug build, binding a null control
 * ends the program with a message containing "does not hold". Handlers may be member function
 * pointers or lambdas; each one counts its runs in a field that the tests read back.
 */
#include "framework/ToolWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window whose controls and bindings are all made in its constructor, so each test starts from
// fresh counters.
class Wired : public ToolWindow {
  public:
    // With withMissingControl set, only the null `missing` pointer is bound, and the death test
    // expects the constructor to stop right there.
    explicit Wired(bool withMissingControl = false) {
        setObjectName(QStringLiteral("Wired"));
        button = make<QPushButton>("Command1");
        check = make<QCheckBox>("Check1");
        option1 = make<QRadioButton>("Option1");
        option2 = make<QRadioButton>("Option2");
        option1->move(0, 30);
        option2->move(0, 60);
        if (withMissingControl)
            bindHandlers(this, {{missing, &Wired::Command1_Click}});
        else
            bindHandlers(this, {{button, &Wired::Command1_Click},
                                {check, [this] { ++checks; }},
                                {option1, [this] { ++option1Runs; }},
                                {option2, &Wired::Option2_Click}});
        resize(200, 100);
    }

    // T is built from (caption, parent), so only controls with that constructor fit; the object
    // name is set equal to the caption.
    template <class T> T* make(const char* name) {
        auto* w = new T(QString::fromLatin1(name), this);
        w->setObjectName(QString::fromLatin1(name));
        w->resize(120, 24);
        return w;
    }

    void Command1_Click() { ++clicks; }
    void Option2_Click() { ++option2Runs; }

    QPushButton* button;
    QCheckBox* check;
    QRadioButton* option1;
    QRadioButton* option2;
    QPushButton* missing = nullptr; // a control the form has not made
    int clicks = 0, checks = 0, option1Runs = 0, option2Runs = 0;
};

// The check box changes state on every click, yet both clicks count, so its handler follows clicks
// and not the checked state.
TEST(BindHandlers, ButtonsAndCheckBoxesRunTheirHandlerOnEachClick) {
    Wired w;
    w.show();
    QTest::mouseClick(w.button, Qt::LeftButton);
    QTest::mouseClick(w.button, Qt::LeftButton);
    QTest::mouseClick(w.check, Qt::LeftButton);
    QTest::mouseClick(w.check, Qt::LeftButton); // clearing a check box is a click too
    EXPECT_EQ(w.clicks, 2);
    EXPECT_EQ(w.checks, 2);
}

TEST(BindHandlers, AnOptionRunsWhenItBecomesSelectedByClickOrByCode) {
    Wired w;
    w.show();
    QTest::mouseClick(w.option1, Qt::LeftButton);
    EXPECT_EQ(w.option1Runs, 1);
    QTest::mouseClick(w.option1, Qt::LeftButton); // already selected: nothing runs
    EXPECT_EQ(w.option1Runs, 1);
    w.option2->setChecked(true); // as Open or Clear select it
    // Checking Option2 clears Option1, because sibling radio buttons are auto-exclusive, and
    // Option1's count still stays at 1.
    EXPECT_EQ(w.option2Runs, 1);
    EXPECT_EQ(w.option1Runs, 1) << "clearing an option runs nothing";
}

#ifndef QT_NO_DEBUG
// The threadsafe style runs the child in a fresh run of the test binary instead of a plain fork of
// a process that Qt may already have filled with threads. The test is built only when QT_NO_DEBUG
// is unset.
TEST(BindHandlersDeathTest, AControlTheWindowDoesNotHoldStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Wired(true), "does not hold");
}
#endif

} // namespace
