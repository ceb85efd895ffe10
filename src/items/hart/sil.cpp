// The SIL lock variables of the HART area: the host-side SIL lock command that the
// user edits, the SIL lock status as the indexed-parameter command returns it, and
// the host-side copy of the SIL start code that the SIL methods maintain.
#include "items/hart/hart.h"
#include "rules/sil_tables.h"
#include "rules/write_lock.h"

namespace items::hart {

using namespace model;

Var VarAttrs_SilLock_local(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(rules::SilLockValidity));
    Label(Obj, "|en|SAFETY LOCK|de|SICH.VERRIEGEL.|fr|VERROU SURETE|it|BLOCCO SICUR.");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    rules::SilLockWriteLockRule(k, cm, Obj, rules::SilLockForm::Local);
    TypeEnum(Obj, 1, 1, rules::LockCommandTable);
    PostEditActions(Obj, {"sync_SilLock"});
    return Obj;
}
Var VarValidity_SilLock_local(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(rules::SilLockValidity));
    return Obj;
}

Var VarAttrs_SilLockStatus_DIAGNOSTIC(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|SAFETY LOCKSTATE|de|SICH.VERR.STATUS|fr|ETAT VER.SURETE|it|STATO BLOCCO SEC");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    TypeEnum(Obj, 1, 1, rules::LockStatusTable);
    return Obj;
}
Var VarValidity_SilLockStatus_DIAGNOSTIC(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

Var VarAttrs_is_SilPasswordStart(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "is_SilPasswordStart");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeUnsigned(Obj, 2);
    return Obj;
}
Var VarValidity_is_SilPasswordStart(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

}  // namespace items::hart
