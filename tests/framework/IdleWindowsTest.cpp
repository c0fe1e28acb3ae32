#include "framework/IdleWindows.h"

#include <QApplication>
#include <QBackingStore>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Long enough that a window drawn again is looked at before it gives its picture back again.
constexpr int kRestMs = 400;

// A window with text in it, so that a blank or stale picture shows.
class Sample : public QWidget {
  public:
    explicit Sample(const QString& text, const QColor& background) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, background);
        setPalette(p);
        auto* layout = new QVBoxLayout(this);
        for (int i = 0; i < 4; ++i) {
            boxes.push_back(new QLineEdit(QStringLiteral("%1 %2").arg(text).arg(i), this));
            layout->addWidget(boxes.back());
        }
        layout->addWidget(new QPushButton(text, this));
        setFixedSize(240, 180);
    }
    std::vector<QLineEdit*> boxes;
};

bool hasPicture(QWidget* w) {
    return w->backingStore() && w->backingStore()->size() == w->size();
}
bool gaveBackPicture(QWidget* w) {
    return w->backingStore() && w->backingStore()->size().isEmpty();
}

// What the screen shows where the window is, against what the window draws.
QImage onScreen(QWidget* w) {
    const QRect r = w->geometry();
    return w->screen()
        ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
QImage drawn(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct Watch {
    Watch() : watch(releaseIdleWindowPictures(kRestMs)) { EXPECT_TRUE(watch); }
    std::unique_ptr<QObject> watch;
};

// The window at the back, and one in front of it that the user works in.
struct TwoWindows {
    TwoWindows()
        : back(QStringLiteral("back"), Qt::white), front(QStringLiteral("front"), Qt::red) {
        back.move(40, 40);
        back.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&back));
        front.move(back.pos());
        front.show();
        front.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&front));
    }
    Sample back;
    Sample front;
};

// Shows the back window again, as the desktop does when the one in front goes away.
void uncover(TwoWindows& w) {
    w.front.hide();
    // Without a window system nothing asks the uncovered window to show itself: ask as one would.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QExposeEvent expose(QRegion(QRect(QPoint(), w.back.size())));
        QCoreApplication::sendEvent(w.back.windowHandle(), &expose);
    }
}

} // namespace

TEST(IdleWindows, OnlyTheWindowTheUserWorksInKeepsItsPictureAtRest) {
    Watch watch;
    TwoWindows w;
    ASSERT_TRUE(QTest::qWaitFor([&] { return gaveBackPicture(&w.back); }))
        << "the window left at the back kept its picture";
    QTest::qWait(2 * kRestMs);
    EXPECT_TRUE(hasPicture(&w.front)) << "the window the user works in gave its picture back";
}

TEST(IdleWindows, WindowUncoveredAfterGivingBackItsPictureShowsItselfWhole) {
    Watch watch;
    TwoWindows w;
    const QImage expected = drawn(&w.back);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gaveBackPicture(&w.back); }));

    uncover(w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasPicture(&w.back); }))
        << "the uncovered window stayed blank";
    QTest::qWait(50);
    EXPECT_EQ(onScreen(&w.back), expected);
}

TEST(IdleWindows, WindowChangedOrShownAgainWhileAtRestShowsItselfWhole) {
    Watch watch;
    TwoWindows w;
    ASSERT_TRUE(QTest::qWaitFor([&] { return gaveBackPicture(&w.back); }));

    // A result written into a window at the back.
    w.back.boxes[2]->setText(QStringLiteral("1,234.5 gpm"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasPicture(&w.back); }));
    const QImage changed = drawn(&w.back);
    uncover(w);
    QTest::qWait(50);
    EXPECT_EQ(onScreen(&w.back), changed);

    // Hidden and shown again.
    w.back.hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gaveBackPicture(&w.back); }));
    w.back.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.back));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasPicture(&w.back); }));
    QTest::qWait(50);
    EXPECT_EQ(onScreen(&w.back), drawn(&w.back));
}
