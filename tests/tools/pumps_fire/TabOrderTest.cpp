// The tab order of the water pressure and fire tools that fix one: the project fields first,
// then the inputs column by column, before any button or result box.
#include "framework/WindowRegistry.h"
#include "tools/pumps_fire/Street2.h"
#include "tools/pumps_fire/frmBooster3.h"
#include "tools/pumps_fire/frmFireflow.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The named controls that Tab reaches, in order, from the window's first one.
QStringList tabOrder(QWidget* window) {
    QStringList names;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            names += w->objectName();
    return names;
}

void expectStartsWith(QWidget* window, const QStringList& inputs) {
    EXPECT_EQ(tabOrder(window).mid(0, inputs.size()).join(' ').toStdString(),
              inputs.join(' ').toStdString())
        << window->objectName().toStdString();
}

} // namespace

TEST(ToolTabOrder, ProjectFieldsThenTheInputColumns) {
    expectStartsWith(WindowRegistry::show<frmBooster3>(),
                     {"Text1_0", "Text3",  "TEXT2",  "Text21", "Text4",  "Text5",
                      "Combo1",  "Text6",  "Text7",  "Combo2", "Combo3", "Text8",
                      "Combo4",  "Text9",  "Combo5", "Text10", "Text11", "Combo6",
                      "Combo7",  "Text12", "Combo8", "Combo9"});
    expectStartsWith(WindowRegistry::show<Street2>(),
                     {"Text1_0", "Text4_0", "TEXT2", "Text5", "Text6", "Combo1", "Combo2", "Text7",
                      "Combo3", "Combo4", "Text8", "Combo5", "Text9", "Combo6", "Text10", "Text11",
                      "Combo7", "Combo8", "Text12"});
    // The results of the flow test come after the flow calculator's inputs.
    expectStartsWith(WindowRegistry::show<frmFireflow>(),
                     {"Text6", "Text8", "Text7", "Text1", "TEXT2", "Text3_0", "Text4", "Text12",
                      "Text9", "Combo1", "Text11"});
}
