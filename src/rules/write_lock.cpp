#include "rules/write_lock.h"

#include "rules/access_codes.h"

namespace rules {

using model::And;
using model::Eq;
using model::Gt;
using model::Or;
using Access = model::Access;

// ---------------------------------------------------------------- standard rule

Access WriteLockAccess(const Kernel& k) {
    // Locked by the SIL lock or the hardware switch: read only.
    if (Or(Eq("SilLockStatus_DIAG", 1), Eq("SwitchStatus_DIAG", 1))(k)) return Access::Read;

    // No unlock code entered: read only. SWLock is read for each code.
    const bool unlocked = Or(Eq("SWLock", UnlockCode1()), Eq("SWLock", ServiceCode()), Eq("SWLock", UnlockCode3()))(k);
    if (!unlocked) return Access::Read;

    // The SIL step applies where the SIL sequence does; a running sequence makes
    // the parameter read only.
    auto silStep = [&k] { return SilSequenceActiveCondition(k) ? Access::Read : Access::ReadWrite; };
    switch (model::Select(k, "OperatingMode")) {
        case 0: return silStep();
        case 2: return silStep();
        case 1:
            if (Eq("ConfigurationType", 1)(k)) return silStep();
            return Access::ReadWrite;
        default:
            // An operating mode the rule does not know: neither flag.
            return Access::None;
    }
}

void WriteLockRule(const Kernel& k, const Model& cm, Var& Obj) {
    model::ClearHandling(k, cm, Obj);
    model::SetAccess(Obj, WriteLockAccess(k));
}

// ---------------------------------------------------------------- SIL predicates

bool SilSequenceCondition(const Kernel& k) {
    if (Or(Eq("OperatingMode", 0), Eq("OperatingMode", 2))(k)) return true;
    if (Eq("OperatingMode", 1)(k)) return Eq("ConfigurationType", 1)(k);
    return false;
}

void SilSequenceValidityGroup(const Kernel& k, Var& Obj) {
    model::ValidityIf(k, Obj, model::Cond(SilSequenceCondition));
}

bool SilSequenceActiveCondition(const Kernel& k) {
    // Four nested tests: each variable is read only when every test before it held.
    if (!Eq("SilModeAllowed_DIAG", 1)(k)) return false;
    if (!Eq("SilPasswordStart", SilStartCode())(k)) return false;
    if (!Eq("SilLock", 0)(k)) return false;
    return Eq("PollingAddress", 0)(k);
}

// ---------------------------------------------------------------- SIL lock variant

Access SilLockWriteLockAccess(const Kernel& k, SilLockForm form) {
    switch (form) {
        case SilLockForm::Local:
            return And(Eq("SwitchStatus", 0), Eq("SilModeAllowed", 1))(k) ? Access::ReadWrite : Access::Read;
        case SilLockForm::Device:
            if (!Eq("SwitchStatus_DIAG", 0)(k)) return Access::Read;
            return Eq("SilModeAllowed", 1)(k) ? Access::ReadWrite : Access::Read;
    }
    return Access::Read;
}

void SilLockWriteLockRule(const Kernel& k, const Model& cm, Var& Obj, SilLockForm form) {
    model::ClearHandling(k, cm, Obj);
    model::SetAccess(Obj, SilLockWriteLockAccess(k, form));
}

// ---------------------------------------------------------------- service access

bool ServiceAccessCondition(const Kernel& k) {
    return Or(Eq("SWLock", ServiceCode()), Gt("PrintActivate", 0))(k);
}

bool SilLockValidity(const Kernel& k) {
    if (ServiceAccessCondition(k)) return !Eq("Pressure1InputInversion", 1)(k);
    return true;
}

void SilLockValidityGroup(const Kernel& k, Var& Obj) {
    model::ValidityIf(k, Obj, model::Cond(SilLockValidity));
}

}  // namespace rules
