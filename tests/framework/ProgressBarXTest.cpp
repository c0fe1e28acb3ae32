/*
 * Checks that `ProgressBarX` rounds and clamps its value, and paints a gradient from its min
 * colour to its max colour over the filled part.
 */
#include "framework/ProgressBarX.h"

#include <QImage>
#include <gtest/gtest.h>

#include <limits>

TEST(ProgressBarX, ValueIsRoundedHalvesToEvenAndHeldInRange) {
    ProgressBarX bar;
    bar.setMin(0);
    bar.setMax(15);
    struct Case {
        double given;
        int shown;
    } cases[] = {
        {6.89, 7},
        {6.5, 6},
        {7.5, 8},
        {0.5, 0},
        {14.5, 14},
        {15.4, 15},
        {18.266, 15},
        {1e300, 15},
        {-3, 0},
        {-0.4, 0},
        {std::numeric_limits<double>::infinity(), 15},
    };
    for (const auto& c : cases) {
        bar.setValue(c.given);
        EXPECT_EQ(bar.value(), c.shown) << c.given;
    }
    bar.setValue(99); // whole numbers are held too
    EXPECT_EQ(bar.value(), 15);
    // Lowering the max clamps the stored 15 down to 10.
    bar.setMax(10); // a smaller range takes the value with it
    EXPECT_EQ(bar.value(), 10);
}

TEST(ProgressBarX, ColoursRunFromMinColorToMaxColorAlongTheBar) {
    ProgressBarX bar;
    bar.resize(102, 17);
    bar.setMinColor(QColor(0, 255, 0));
    bar.setMaxColor(QColor(255, 0, 0));
    bar.setSpecialEffect(ProgressBarX::Flat);
    bar.setBackColor(QColor(1, 2, 3));
    bar.setMax(10);
    EXPECT_EQ(bar.colorAt(0), QColor(0, 255, 0));
    EXPECT_EQ(bar.colorAt(1), QColor(255, 0, 0));
    // Halfway between 255 and 0 is 127.5, which rounds to 128.
    EXPECT_EQ(bar.colorAt(0.5), QColor(128, 128, 0));

    bar.setValue(5);
    QImage half = bar.grab().toImage();
    EXPECT_EQ(half.pixelColor(0, 8), QColor(0, 255, 0));
    // Columns 0 to 101 map to fractions 0 to 1, so column 50 is at 50/101.
    EXPECT_EQ(half.pixelColor(50, 8), bar.colorAt(50 / 101.0));
    // A value of 5 of 10 fills columns 0 to 50, so column 51 shows the back colour.
    EXPECT_EQ(half.pixelColor(51, 8), QColor(1, 2, 3)); // half of 102 columns filled

    bar.setValue(10);
    QImage full = bar.grab().toImage();
    EXPECT_EQ(full.pixelColor(101, 8), QColor(255, 0, 0));

    bar.setDirection(ProgressBarX::RightToLeft);
    bar.setValue(5);
    QImage back = bar.grab().toImage();
    // Right to left, the fill starts at column 101 in the min colour.
    EXPECT_EQ(back.pixelColor(101, 8), QColor(0, 255, 0));
    EXPECT_EQ(back.pixelColor(0, 8), QColor(1, 2, 3));
}
