// The brake horsepower calculator as a user meets it.
#include "framework/WindowRegistry.h"
#include "logic/constants.h"
#include "support/FakePlatform.h"
#include "support/LayoutCheck.h"
#include "support/WidgetHelpers.h"
#include "tools/horsepower/frmHorsepower.h"

#include <QApplication>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using layout::expectLayout;

// ------------------------------------------------------------------ brake horsepower

class Horsepower : public ::testing::Test {
  protected:
    // SetUp shows a fresh window through WindowRegistry, so each test starts from the form's
    // initial texts and focus.
    void SetUp() override { w = WindowRegistry::show<frmHorsepower>(); }
    // Fills the five inputs in order: flow, dynamic head, pressure, specific gravity and
    // efficiency; passing " " reproduces a blank field.
    void type(const char* flow, const char* head, const char* psi, const char* sg,
              const char* eff) {
        ui::setText(w, "Text1", flow);
        ui::setText(w, "Text3", head);
        ui::setText(w, "Text5", psi);
        ui::setText(w, "Text7", sg);
        ui::setText(w, "Text8", eff);
    }
    frmHorsepower* w = nullptr;
};

TEST_F(Horsepower, StartsFromItsLayout) {
    EXPECT_EQ(w->windowTitle(), "Brake Horsepower Calculator");
    EXPECT_EQ(w->size(), QSize(435, 213));
    EXPECT_EQ(ui::text(w, "Text7"), "1");
    EXPECT_EQ(ui::text(w, "Text8"), " .65");
    // Blank inputs and the result hold a single space, not an empty string, and Clear is expected
    // to restore exactly that.
    for (const char* blank : {"Text1", "Text3", "Text5", "Text6"})
        EXPECT_EQ(ui::text(w, blank), " ") << blank;
    // Command1 is the default button, which is why Return in a text field triggers Calculate in a
    // later test.
    EXPECT_EQ(w->defaultButton(), ui::child(w, "Command1"));
    EXPECT_EQ(ui::child<QPushButton>(w, "Command1")->palette().color(QPalette::Button),
              QColor(192, 255, 255));
    // The picture must load into a valid SVG renderer.
    EXPECT_TRUE(ui::child<QSvgWidget>(w, "Image1")->renderer()->isValid());
    EXPECT_EQ(w->focusWidget(), ui::child(w, "Text1"));
}

TEST_F(Horsepower, ControlsNamesTextsAndPlaces) {
    // Each row gives object name, class, text, parent, then four integers for position and size;
    // the picture's text is nullptr.
    expectLayout(
        w,
        {
            {"Frame3", "QGroupBox", "", "frmHorsepower", 0, 0, 6375, 615},
            {"Label9_1", "QLabel", "Brake Horsepower Calculator", "Frame3", 1320, 120, 4095, 375},
            {"Frame1", "QGroupBox", "Input", "frmHorsepower", 0, 480, 4935, 1935},
            {"Label1", "QLabel", "Flow:", "Frame1", 480, 360, 495, 255},
            {"Text1", "QLineEdit", " ", "Frame1", 1560, 360, 735, 285},
            {"Label2", "QLabel", "GPM", "Frame1", 2520, 360, 495, 255},
            {"Label3", "QLabel", "Dyn.Head:", "Frame1", 480, 720, 855, 255},
            {"Text3", "QLineEdit", " ", "Frame1", 1560, 720, 735, 285},
            {"Label4", "QLabel", "Feet or", "Frame1", 2520, 720, 495, 255},
            {"Text5", "QLineEdit", " ", "Frame1", 3120, 720, 855, 285},
            {"Label7", "QLabel", "PSI", "Frame1", 4080, 720, 495, 255},
            {"Label10", "QLabel", "Sp. Gravity:", "Frame1", 480, 1080, 975, 255},
            {"Text7", "QLineEdit", "1", "Frame1", 1560, 1080, 735, 285},
            {"Label11", "QLabel", "Dimensionless", "Frame1", 2520, 1080, 1215, 255},
            {"Label5", "QLabel", "Pump Eff.", "Frame1", 480, 1440, 855, 255},
            {"Text8", "QLineEdit", " .65", "Frame1", 1560, 1440, 735, 285},
            {"Label6", "QLabel", "Dimensionless", "Frame1", 2520, 1440, 1215, 255},
            {"Frame2", "QGroupBox", "Results", "frmHorsepower", 0, 2280, 4935, 855},
            {"Label8", "QLabel", "Min. Brake Horsepower Required:", "Frame2", 240, 360, 2535, 255},
            {"Text6", "QLineEdit", " ", "Frame2", 3120, 360, 735, 285},
            {"Label9_0", "QLabel", "H.P.", "Frame2", 4080, 360, 495, 255},
            {"Command2", "QPushButton", "Print", "frmHorsepower", 5160, 720, 1215, 375},
            {"Command3", "QPushButton", "Clear", "frmHorsepower", 5160, 1200, 1215, 375},
            {"Command4", "QPushButton", " Close ALL", "frmHorsepower", 5160, 1680, 1215, 375},
            {"Command1", "QPushButton", "Calculate", "frmHorsepower", 5160, 2160, 1215, 375},
            {"Image1", "QSvgWidget", nullptr, "frmHorsepower", 5520, 2640, 540, 540},
        });
    EXPECT_EQ(ui::child<QLabel>(w, "Label9_1")->font().pointSizeF(), 13.5);
    EXPECT_EQ(ui::child<QLabel>(w, "Label9_1")->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
    // The window must offer neither a minimize nor a maximize button.
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const char* tabs[] = {"Text1", "Text3", "Text5", "Text7", "Text8", "Command1"};
    // Walks the focus chain from each listed control, skipping widgets that lack tab focus, and
    // expects to reach the next listed control.
    for (std::size_t i = 0; i + 1 < std::size(tabs); ++i) {
        QWidget* next = ui::child(w, tabs[i])->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next->objectName(), tabs[i + 1]) << tabs[i];
    }
}

TEST_F(Horsepower, CalculateFromHeadOrPressureAndEnterPressesIt) {
    ui::setText(w, "Text1", "100");
    ui::setText(w, "Text3", "50");
    ui::click(w, "Command1");
    // With pressure blank, 100 GPM at 50 feet of head, gravity 1 and the default efficiency .65
    // gives 1.94.
    EXPECT_EQ(ui::text(w, "Text6"), "1.94");

    // With head blank, the 20 PSI pressure is used instead, and Return in the pressure field
    // presses the default button.
    type("100", " ", "20", "1", "0.65");
    QTest::keyClick(ui::child(w, "Text5"), Qt::Key_Return);
    EXPECT_EQ(ui::text(w, "Text6"), "1.79");

    type("100", "50", " ", "1", "0"); // no efficiency: the result stays
    ui::click(w, "Command1");
    EXPECT_EQ(ui::text(w, "Text6"), "1.79");
    // None of the three calculations, including the zero-efficiency one, shows a message through
    // the fake platform.
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST_F(Horsepower, ClearBlanksAllButGravityAndEfficiency) {
    type("100", "50", "20", "1.2", "0.7");
    ui::click(w, "Command1");
    // Clear follows a calculation so that the filled result field is shown to be blanked too.
    ui::click(w, "Command3");
    for (const char* blank : {"Text1", "Text3", "Text5", "Text6"})
        EXPECT_EQ(ui::text(w, blank), " ") << blank;
    EXPECT_EQ(ui::text(w, "Text7"), "1.2");
    EXPECT_EQ(ui::text(w, "Text8"), "0.7");
    // Calculating on the cleared fields writes "0" instead of leaving the result blank.
    ui::click(w, "Command1");
    EXPECT_EQ(ui::text(w, "Text6"), "0");
}

} // namespace
