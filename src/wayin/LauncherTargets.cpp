/*
 * Resolves a window name to a function that shows that tool window. The name table is built once,
 * on the first lookup. Each entry waits to create its window through Windows::show until the
 * returned function is called. Names must match the keys exactly, case included, so "frmheater"
 * and "frmHeater" differ.
 */
#include "wayin/LauncherTargets.h"

#include "framework/Windows.h"
#include "tools/checklists/frmElec.h"
#include "tools/checklists/frmHVAC.h"
#include "tools/demand/Usage.h"
#include "tools/demand/frmCooling.h"
#include "tools/demand/frmFixture.h"
#include "tools/demand/frmSoftner.h"
#include "tools/fuelgas/frmGas.h"
#include "tools/heaters/frmheater.h"
#include "tools/heaters/frmkitchen2.h"
#include "tools/hotwater/Formmix.h"
#include "tools/hotwater/Volume.h"
#include "tools/hotwater/frmExpand.h"
#include "tools/hotwater/frmRecirc.h"
#include "tools/hotwater/thermal.h"
#include "tools/medgas/frmMEDADD.h"
#include "tools/medgas/frmMed.h"
#include "tools/pumps_fire/Street2.h"
#include "tools/pumps_fire/frmBooster3.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/pumps_fire/frmFireflow.h"
#include "tools/sanitary/frmLift.h"
#include "tools/sanitary/frmSump.h"
#include "tools/sanitary/frmsanSizer.h"
#include "tools/about/frmAbout.h"
#include "tools/horsepower/frmHorsepower.h"
#include "tools/storm/SiteSTorm.h"
#include "tools/storm/frmStorm2.h"
#include "tools/water/frmPSizer.h"
#include "tools/water/frmVelocity.h"

// One include and one table line per tool window.

#include <QHash>

namespace {
// Each instantiation yields a captureless lambda, so an entry carries no state of its own; T must
// be a type Windows::show accepts.
template <class T> std::function<void()> shows() {
    return [] { Windows::show<T>(); };
}

const QHash<QString, std::function<void()>>& targets() {
    // A function-local static, so the table is filled on the first call only and shared by every
    // later lookup.
    static const QHash<QString, std::function<void()>> table = {
        {"frmAbout", shows<frmAbout>()},
        {"frmFixture", shows<frmFixture>()},
        {"Usage", shows<Usage>()},
        {"frmSoftner", shows<frmSoftner>()},
        {"frmCooling", shows<frmCooling>()},
        {"frmBooster3", shows<frmBooster3>()},
        {"Street2", shows<Street2>()},
        {"frmFPump", shows<frmFPump>()},
        {"frmFireflow", shows<frmFireflow>()},
        {"frmElec", shows<frmElec>()},
        {"frmHVAC", shows<frmHVAC>()},
        {"frmheater", shows<frmheater>()},
        {"frmkitchen2", shows<frmkitchen2>()},
        {"frmRecirc", shows<frmRecirc>()},
        {"Formmix", shows<Formmix>()},
        {"thermal", shows<thermal>()},
        {"frmExpand", shows<frmExpand>()},
        {"Volume", shows<Volume>()},
        {"frmGas", shows<frmGas>()},
        {"frmMed", shows<frmMed>()},
        {"frmMEDADD", shows<frmMEDADD>()},
        {"frmHorsepower", shows<frmHorsepower>()},
        {"frmPSizer", shows<frmPSizer>()},
        {"frmVelocity", shows<frmVelocity>()},
        {"frmsanSizer", shows<frmsanSizer>()},
        {"frmSump", shows<frmSump>()},
        {"frmLift", shows<frmLift>()},
        {"frmStorm2", shows<frmStorm2>()},
        {"SiteSTorm", shows<SiteSTorm>()},
    };
    return table;
}
} // namespace

std::function<void()> launcherTarget(const QString& windowName) {
    // QHash::value returns a default-constructed, empty std::function for a name not in the table.
    // For example, "frmWtrGrid" has no entry, so the result tests false and calling it would throw
    // std::bad_function_call.
    return targets().value(windowName);
}
