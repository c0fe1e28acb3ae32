#include "framework/EditCombo.h"
#include "framework/ToolWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Two boxes side by side in a window styled as the layouts are: the box the layouts use and
// a box made editable the way Qt makes one.
class Pair : public ToolWindow {
  public:
    Pair() {
        setStyleSheet("QLineEdit { background-color: rgb(212, 208, 200); }");
        // The window's focus rests here, so that neither box is drawn as having had it.
        auto* first = new QLineEdit(this);
        first->setGeometry(0, 40, 40, 21);
        ours = new EditCombo(this);
        theirs = new QComboBox(this);
        theirs->setEditable(true);
        int x = 8;
        for (QComboBox* box : {static_cast<QComboBox*>(ours), theirs}) {
            box->setGeometry(x, 8, 72, 21);
            for (int i = 0; i < 14; ++i) box->addItem(QString::number(10 * (i + 1)));
            x += 100;
        }
        resize(200, 64);
        finishSetup();
    }
    EditCombo* ours;
    QComboBox* theirs;
};

QImage popupImage(QComboBox* box, QRect* geometry) {
    box->showPopup();
    QApplication::processEvents();
    QWidget* popup = box->view()->window();
    *geometry = QRect(popup->mapToGlobal(QPoint()) - box->mapToGlobal(QPoint()), popup->size());
    QImage image = popup->grab().toImage();
    box->hidePopup();
    QApplication::processEvents();
    return image;
}

} // namespace

TEST(EditCombo, ShowsAndDropsDownAsQtsEditableBox) {
    Pair w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Neither box is drawn as the one the pointer came in over when the window was shown.
    for (QWidget* box : w.findChildren<QWidget*>()) box->setAttribute(Qt::WA_UnderMouse, false);
    QApplication::processEvents();

    EXPECT_STREQ(w.ours->metaObject()->className(), "QComboBox") << "tools find it as a combo box";
    EXPECT_TRUE(w.ours->isEditable());
    EXPECT_EQ(w.ours->completer(), nullptr);
    EXPECT_EQ(w.ours->findChild<QAbstractItemView*>(), nullptr)
        << "the list is built when it is first dropped down";
    EXPECT_EQ(w.ours->font().toString(), w.theirs->font().toString());
    EXPECT_EQ(w.ours->grab().toImage(), w.theirs->grab().toImage());

    QRect ourPlace, theirPlace;
    const QImage ourList = popupImage(w.ours, &ourPlace);
    const QImage theirList = popupImage(w.theirs, &theirPlace);
    EXPECT_EQ(ourPlace, theirPlace);
    EXPECT_EQ(ourList, theirList);
    EXPECT_EQ(w.ours->view()->font().toString(), w.theirs->view()->font().toString());
    EXPECT_EQ(w.ours->view()->verticalScrollBarPolicy(),
              w.theirs->view()->verticalScrollBarPolicy());
    EXPECT_STREQ(w.ours->itemDelegate()->metaObject()->className(),
                 w.theirs->itemDelegate()->metaObject()->className());
}

TEST(EditCombo, TypedTextIsTheValueAndTheListStillPicks) {
    Pair w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    w.ours->setFocus();
    QApplication::processEvents();
    w.ours->lineEdit()->selectAll();
    QTest::keyClicks(w.ours->lineEdit(), "1");
    EXPECT_EQ(w.ours->currentText(), "1") << "not completed to a listed \"10\"";
    QTest::keyClicks(w.ours->lineEdit(), "2.5");
    EXPECT_EQ(w.ours->currentText(), "12.5");
    EXPECT_EQ(w.ours->count(), 14);

    // A pick from the dropped-down list with the mouse replaces the typed text.
    w.ours->showPopup();
    QApplication::processEvents();
    QAbstractItemView* list = w.ours->view();
    const QRect third = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    QApplication::processEvents();
    EXPECT_EQ(w.ours->currentText(), "30");
    EXPECT_EQ(w.ours->lineEdit()->text(), "30");
}
