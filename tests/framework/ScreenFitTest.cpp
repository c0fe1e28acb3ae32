// A form moved into a scroll area and back, as a window that changes its own size does on a
// small screen, is the same form to its user: the focus and what was typed stay where they are.
#include "framework/ScreenFit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// An editable combo box whose typed text is another item of its list: a focus that left it
// would make that item its current one and report it as chosen.
TEST(ScreenFit, MovingTheControlsKeepsTheFocusAndWhatWasTyped) {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(300, 200);
    auto* box = new QLineEdit(window.get());
    box->setGeometry(10, 10, 80, 21);
    auto* combo = new QComboBox(window.get());
    combo->setEditable(true);
    combo->addItems({"2", "3", "4", "5"});
    combo->setCurrentIndex(2);
    combo->setGeometry(10, 40, 80, 21);
    auto* button = new QPushButton("Go", window.get());
    button->setGeometry(200, 160, 80, 25);
    fitOnScreen(window.get());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(combo->hasFocus());
    QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(combo->lineEdit(), "3");
    ASSERT_EQ(combo->currentText(), "3");
    QSignalSpy activated(combo, &QComboBox::activated);
    QSignalSpy indexChanged(combo, &QComboBox::currentIndexChanged);
    QSignalSpy edited(combo->lineEdit(), &QLineEdit::editingFinished);

    auto expectUnchanged = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(combo->hasFocus());
        EXPECT_EQ(QApplication::focusWidget(), combo);
        EXPECT_EQ(combo->currentText(), "3");
        EXPECT_EQ(combo->currentIndex(), 2);
        EXPECT_EQ(activated.count(), 0);
        EXPECT_EQ(indexChanged.count(), 0);
        EXPECT_EQ(edited.count(), 0);
    };
    // On a window system the form moves once the window has the size the program asked for.
    scrollForm(window.get(), QSize(150, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return formScrollArea(window.get()) != nullptr; }, 10000));
    expectUnchanged("into the scroll area");
    resizeForm(window.get(), QSize(300, 200));
    ASSERT_TRUE(QTest::qWaitFor([&] { return formScrollArea(window.get()) == nullptr; }, 10000));
    expectUnchanged("back onto the window");

    // The focus still leaves when the user takes it away.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(activated.count(), 1);
}

} // namespace
