#include "rules/output_rules.h"

#include "rules/access_codes.h"
#include "rules/level_rules.h"
#include "rules/write_lock.h"

namespace rules {

using model::Eq;
using model::Or;
using Access = model::Access;

namespace {

// SWLock holds unlock code 1 or the service code; both comparisons read SWLock.
bool narrowUnlockCode(const Kernel& k) { return Or(Eq("SWLock", UnlockCode1()), Eq("SWLock", ServiceCode()))(k); }

// A SIL locking sequence has been started and is waiting for its confirmation, as
// the polling address sees it (the plain SIL variables, not their _DIAG copies).
bool silSequencePending(const Kernel& k) {
    if (!Eq("SilPasswordStart", SilStartCode())(k)) return false;
    if (!Eq("SilLock", 0)(k)) return false;
    if (!Eq("SilLockStatus", 0)(k)) return false;
    return Eq("SilModeAllowed", 1)(k);
}

}  // namespace

bool PressureModeCondition(const Kernel& k) { return Eq("OperatingMode", 0)(k); }

// ---------------------------------------------------------------- operating mode

Access OperatingModeWriteLockAccess(const Kernel& k) {
    if (Or(Eq("SilLockStatus_DIAG", 1), Eq("SwitchStatus_DIAG", 1))(k)) return Access::Read;
    if (!narrowUnlockCode(k)) return Access::Read;
    return SilSequenceActiveCondition(k) ? Access::Read : Access::ReadWrite;
}

void OperatingModeWriteLockRule(const Kernel& k, const Model& cm, Var& Obj) {
    model::ClearHandling(k, cm, Obj);
    model::SetAccess(Obj, OperatingModeWriteLockAccess(k));
}

// ---------------------------------------------------------------- current trim

Access CurrentTrimWriteLockAccess(const Kernel& k) {
    if (!narrowUnlockCode(k)) return Access::Read;
    if (!Eq("SwitchStatus_DIAG", 0)(k)) return Access::Read;
    if (!Eq("SimulationMode", 5)(k)) return Access::Read;
    return Eq("SilLockStatus", 0)(k) ? Access::ReadWrite : Access::Read;
}

void CurrentTrimWriteLockRule(const Kernel& k, const Model& cm, Var& Obj) {
    model::ClearHandling(k, cm, Obj);
    model::SetAccess(Obj, CurrentTrimWriteLockAccess(k));
}

// ---------------------------------------------------------------- polling address

Access PollingAddressWriteLockAccess(const Kernel& k) {
    if (!BasicUnlockCondition(k)) return Access::Read;
    auto silStep = [&k] { return silSequencePending(k) ? Access::Read : Access::ReadWrite; };
    switch (model::Select(k, "OperatingMode")) {
        case 0:
        case 2: return silStep();
        case 1:
            if (Eq("ConfigurationType", 1)(k)) return silStep();
            return Access::ReadWrite;
        default:
            // An operating mode the rule does not know: neither flag.
            return Access::None;
    }
}

void PollingAddressWriteLockRule(const Kernel& k, const Model& cm, Var& Obj) {
    model::ClearHandling(k, cm, Obj);
    model::SetAccess(Obj, PollingAddressWriteLockAccess(k));
}

}  // namespace rules
