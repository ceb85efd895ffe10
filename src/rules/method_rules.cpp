#include "rules/method_rules.h"

#include "rules/access_codes.h"
#include "rules/level_rules.h"
#include "rules/write_lock.h"

namespace rules {

using model::And;
using model::Eq;
using model::Or;

bool DeviceWritableCondition(const Kernel& k) {
    if (!BasicUnlockCondition(k)) return false;
    // Outside the configurations the SIL sequence applies to, the device is open.
    if (!SilSequenceCondition(k)) return true;
    // A running SIL sequence closes it, only when all five of its tests hold.
    if (!Eq("SilPasswordStart", SilStartCode())(k)) return true;
    if (!Eq("SilLock", 0)(k)) return true;
    if (!Eq("SilLockStatus", 0)(k)) return true;
    if (!Eq("SilModeAllowed", 1)(k)) return true;
    return !Eq("PollingAddress", 0)(k);
}

bool EditorTableMethodCondition(const Kernel& k) {
    if (!Eq("OperatingMode", 1)(k)) return false;
    if (!Eq("ConfigurationType", 0)(k)) return false;
    return Or(And(Eq("LevelType", 1), Eq("LinearizationTableSelection", 1)),
              And(Eq("LevelType", 2), Eq("LinearizationTableSelection", 1)))(k);
}

}  // namespace rules
