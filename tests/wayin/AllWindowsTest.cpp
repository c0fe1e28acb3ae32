// Every window of the program as it opens, from one table: each caption shows whole with the
// faces the program installs, and each text box takes typing unless it is one of the few
// locked result boxes.
#include "framework/HelpWindow.h"
#include "framework/WindowRegistry.h"
#include "support/LayoutCheck.h"
#include "support/MouseClicks.h"
#include "tools/about/frmAbout.h"
#include "tools/checklists/frmElec.h"
#include "tools/checklists/frmHVAC.h"
#include "tools/common/HelpPages.h"
#include "tools/demand/Usage.h"
#include "tools/demand/frmCooling.h"
#include "tools/demand/frmFixture.h"
#include "tools/demand/frmSoftner.h"
#include "tools/fuelgas/frmGas.h"
#include "tools/fuelgas/frmGasGrid.h"
#include "tools/heaters/HeatResult.h"
#include "tools/heaters/KitResult.h"
#include "tools/heaters/frmHunters.h"
#include "tools/heaters/frmheater.h"
#include "tools/heaters/frmkitchen2.h"
#include "tools/horsepower/frmHorsepower.h"
#include "tools/hotwater/Formmix.h"
#include "tools/hotwater/Volume.h"
#include "tools/hotwater/frmExpand.h"
#include "tools/hotwater/frmRecirc.h"
#include "tools/hotwater/frmcircuit.h"
#include "tools/hotwater/thermal.h"
#include "tools/medgas/GasFlowChart.h"
#include "tools/medgas/frmMEDADD.h"
#include "tools/medgas/frmMed.h"
#include "tools/medgas/frmMedGrid.h"
#include "tools/pumps_fire/BoostResut.h"
#include "tools/pumps_fire/BoostResutB.h"
#include "tools/pumps_fire/FireResult.h"
#include "tools/pumps_fire/Street2.h"
#include "tools/pumps_fire/frmBooster3.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/pumps_fire/frmFireflow.h"
#include "tools/pumps_fire/frmInRack.h"
#include "tools/pumps_fire/frmStandpipe.h"
#include "tools/sanitary/LiftResult.h"
#include "tools/sanitary/SumpResult.h"
#include "tools/sanitary/frmGreasetrap.h"
#include "tools/sanitary/frmLift.h"
#include "tools/sanitary/frmSanGrid.h"
#include "tools/sanitary/frmSump.h"
#include "tools/sanitary/frmsanSizer.h"
#include "tools/storm/FrmScupper.h"
#include "tools/storm/SiteSTorm.h"
#include "tools/storm/frmSITGrid.h"
#include "tools/storm/frmStmGrid.h"
#include "tools/storm/frmStorm2.h"
#include "tools/water/frmPSizer.h"
#include "tools/water/frmVelocity.h"
#include "tools/water/frmWtrGrid.h"
#include "wayin/frmSplash.h"
#include "wayin/frmTAMSU.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A window as it opens, or after the clicks that bring up its other captions.
struct Window {
    std::string name;
    std::function<QWidget*()> open;
    std::vector<const char*> clicks = {}; // buttons clicked with the mouse, in order
};

void PrintTo(const Window& w, std::ostream* out) {
    *out << w.name;
}

template <class T> Window tool(std::vector<const char*> clicks = {}, std::string state = "") {
    return {T::staticMetaObject.className() + state, [] { return WindowRegistry::show<T>(); },
            std::move(clicks)};
}

Window help(const HelpPage& page) {
    return {page.name, [&page] {
                showHelp(page);
                return WindowRegistry::find(QString::fromLatin1(page.name));
            }};
}

std::vector<Window> allWindows() {
    std::vector<Window> windows = {
        tool<frmSplash>(),
        tool<frmTAMSU>(),
        tool<frmAbout>(),
        tool<frmHorsepower>(),
        tool<frmPSizer>(),
        tool<frmPSizer>({"Command8"}, "_AdderOpen"),
        tool<frmVelocity>(),
        tool<frmVelocity>({"Option2"}, "_Softened"),
        tool<frmWtrGrid>(),
        tool<frmsanSizer>(),
        tool<frmSanGrid>(),
        tool<frmSump>(),
        tool<SumpResult>(),
        tool<frmLift>(),
        tool<LiftResult>(),
        tool<frmGreasetrap>(),
        tool<frmStorm2>(),
        tool<frmStmGrid>(),
        tool<FrmScupper>(),
        tool<SiteSTorm>(),
        tool<frmSITGrid>(),
        tool<frmGas>(),
        tool<frmGas>({"Option2", "Option5"}, "_HighPressurePerMinute"),
        tool<frmGasGrid>(),
        tool<frmMed>(),
        tool<frmMed>({"Option1"}, "_Vacuum"),
        tool<frmMedGrid>(),
        tool<frmMEDADD>(),
        tool<OXYGASFLOW>(),
        tool<AirGasFlow>(),
        tool<VacGasFlow>(),
        tool<NitroxGasFlow>(),
        tool<NitrogenGasFlow>(),
        tool<CarbonGasFlow>(),
        tool<WAGDGasFlow>(),
        tool<frmheater>(),
        tool<frmheater>({"Option2"}, "_Instantaneous"),
        tool<frmkitchen2>(),
        tool<frmkitchen2>({"Option2"}, "_Instantaneous"),
        tool<frmHunters>(),
        tool<HeatResult>(),
        tool<KitResult>(),
        tool<frmRecirc>(),
        tool<frmcircuit>(),
        tool<thermal>(),
        tool<Formmix>(),
        {"Formmix_SoftenerFlow",
         [] {
             Formmix* w = WindowRegistry::show<Formmix>();
             w->SoftenerFlowMode();
             return w;
         }},
        tool<frmExpand>(),
        tool<Volume>(),
        tool<frmBooster3>(),
        tool<BoostResut>(),
        tool<BoostResutB>(),
        tool<Street2>(),
        tool<frmFPump>(),
        tool<FireResult>(),
        tool<frmInRack>(),
        tool<frmStandpipe>(),
        tool<frmFireflow>(),
        tool<frmFixture>(),
        tool<Usage>(),
        tool<frmSoftner>(),
        tool<frmCooling>(),
        tool<frmElec>(),
        tool<frmHVAC>(),
    };
    for (const HelpPage* page : help::allPages())
        windows.push_back(help(*page));
    return windows;
}

class AllWindows : public ::testing::TestWithParam<Window> {
  protected:
    QWidget* open() {
        QWidget* w = GetParam().open();
        if (!w) return nullptr;
        for (const char* name : GetParam().clicks)
            mouse::click(w, QString::fromLatin1(name));
        return w;
    }
};

std::string windowName(const ::testing::TestParamInfo<Window>& info) {
    return info.param.name;
}

TEST_P(AllWindows, EveryCaptionShowsWhole) {
    QWidget* w = open();
    ASSERT_NE(w, nullptr);
    // The faces the program installs, with the widths the layouts were drawn for.
    EXPECT_TRUE(QStringList({"Arial", "Liberation Sans"}).contains(QFontInfo(w->font()).family()))
        << QFontInfo(w->font()).family().toStdString();
    for (const QString& fault : layout::textFaults(w))
        ADD_FAILURE() << fault.toStdString();
}

// The result boxes that the user cannot type into; every other text box takes typing.
const QStringList kLocked = {
    "frmHunters.TEXT2", // the estimated flow
    "FrmScupper.Text6", // minimum scuppers required
    "FrmScupper.Text8", // area per scupper at that count
    "FrmScupper.Text9", // area per scupper at the desired count
};

TEST_P(AllWindows, TextBoxesTakeTypingUnlessLocked) {
    QWidget* w = open();
    ASSERT_NE(w, nullptr);
    for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
        if (!layout::isControl(w, box)) continue;
        const QString name = w->objectName() + u'.' + box->objectName();
        SCOPED_TRACE(name.toStdString());
        if (kLocked.contains(name)) {
            EXPECT_TRUE(box->isReadOnly());
            continue;
        }
        EXPECT_FALSE(box->isReadOnly());
        EXPECT_TRUE(box->focusPolicy() & Qt::ClickFocus);
        if (!box->isVisibleTo(w) || !box->isEnabled()) continue;
        // A click on a part of it that shows (a neighbour may cover the rest) puts the focus
        // in it, and a digit typed at the end of its text lands there.
        std::optional<QPoint> shown;
        for (int x = 0; x < box->width() && !shown; ++x) {
            const QPoint at = box->mapTo(w, QPoint(x, box->height() / 2));
            if (mouse::controlAt(w, at) == box) shown = at;
        }
        if (!shown) {
            // Only a box outside the window (a panel it opens wider for) is out of reach.
            EXPECT_FALSE(w->rect().intersects(QRect(box->mapTo(w, QPoint(0, 0)), box->size())))
                << "covered by its neighbours";
            continue;
        }
        const QString before = box->text();
        mouse::clickAt(w, *shown);
        EXPECT_TRUE(box->hasFocus());
        box->end(false);
        QTest::keyClick(box, Qt::Key_7);
        EXPECT_EQ(box->text(), before + u'7');
    }
}

INSTANTIATE_TEST_SUITE_P(Program, AllWindows, ::testing::ValuesIn(allWindows()), windowName);

} // namespace
