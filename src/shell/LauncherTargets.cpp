/*
 * Maps each tool window's name to a function that shows that window through Windows::show<T>. The
 * table is a function-local static, built once on the first lookup and never changed after.
 * launcherTarget compares the name exactly, case included, and for an unknown name returns an
 * empty std::function, so a caller must test the result before it calls it.
 */
#include "shell/LauncherTargets.h"

#include "checklists/frmElec.h"
#include "checklists/frmHVAC.h"
#include "demand/Usage.h"
#include "demand/frmCooling.h"
#include "demand/frmFixture.h"
#include "demand/frmSoftner.h"
#include "fuelgas/frmGas.h"
#include "heaters/frmheater.h"
#include "heaters/frmkitchen2.h"
#include "hotwater/Formmix.h"
#include "hotwater/Volume.h"
#include "hotwater/frmExpand.h"
#include "hotwater/frmRecirc.h"
#include "hotwater/thermal.h"
#include "medgas/frmMEDADD.h"
#include "medgas/frmMed.h"
#include "pumps_fire/Street2.h"
#include "pumps_fire/frmBooster3.h"
#include "pumps_fire/frmFPump.h"
#include "pumps_fire/frmFireflow.h"
#include "sanitary/frmLift.h"
#include "sanitary/frmSump.h"
#include "sanitary/frmsanSizer.h"
#include "shell/Windows.h"
#include "shell/frmAbout.h"
#include "shell/frmHorsepower.h"
#include "storm/SiteSTorm.h"
#include "storm/frmStorm2.h"
#include "water/frmPSizer.h"
#include "water/frmVelocity.h"

// One include and one table line per tool window.

#include <QHash>

namespace {
// The lambda captures nothing and only names T, so no window is touched while the table is built;
// Windows::show<T> runs only when the returned function is called.
template <class T> std::function<void()> shows() {
    return [] { Windows::show<T>(); };
}

// A function-local static is initialised on first use, and C++ makes that initialisation happen
// once even under concurrent first calls.
const QHash<QString, std::function<void()>>& targets() {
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

// QHash::value returns a default-constructed std::function for a missing key; calling that empty
// function throws std::bad_function_call.
std::function<void()> launcherTarget(const QString& windowName) {
    return targets().value(windowName);
}
