// The variables of the SIL locking sequence: the lock command, the start and
// confirmation codes as the device holds them, and their host-side entry fields.
#include "items/safety/safety.h"
#include "rules/safety_rules.h"
#include "rules/sil_tables.h"
#include "rules/write_lock.h"

namespace items::safety {

using namespace model;

namespace {

// Each label serves two variables, the code held in the device and its local entry field, so
// editing one constant renames both.
constexpr std::string_view kStartLabel = "|en|SAFETY PASSWORD|de|SICHERH.PASSWORT|fr|CODE ACC. SURETE|it|ACCESSO SICUR.";
constexpr std::string_view kEndLabel = "|en|CONF. PASSWORD|de|BEST. PASSWORT|fr|CONF. CODE ACCES|it|CONF. PASSWORD";

// The type of the four code variables: four decimal digits.
void codeType(Var& Obj) {
    // A two-byte unsigned can hold up to 65535; only the 0 to 9999 limits below keep a code to
    // four digits, so 10000 lies outside the range.
    TypeUnsigned(Obj, 2);
    DisplayFormat(Obj, "5u");
    MinValue(Obj, lim(0));
    MaxValue(Obj, lim(9999));
}

}  // namespace

// ---------------------------------------------------------------- SilLock

Var VarAttrs_SilLock(Kernel k, Model cm, Var& Obj) {
    // The lock command has its own validity group, unlike the codes below, and the attribute and
    // validity routines call the same group so both give one answer.
    rules::SilLockValidityGroup(k, Obj);
    Label(Obj, "|en|SAFETY LOCK|de|SICH.VERRIEGEL.|fr|VERROU SURETE|it|BLOCCO SICUR.");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    // Writability comes from the SIL lock rule in its device form instead of plain read-write
    // handling.
    rules::SilLockWriteLockRule(k, cm, Obj, rules::SilLockForm::Device);
    TypeEnum(Obj, rules::kSilTableSize, rules::kSilTableMaxEnum, rules::LockCommandTable);
    // The lock command attaches named actions to its writes and reads; none of the code variables
    // below does.
    PostWriteActions(Obj, {"post_write_SilLock"});
    PostReadActions(Obj, {"sync_SilLock_local"});
    return Obj;
}
Var VarValidity_SilLock(Kernel k, Model, Var& Obj) {
    rules::SilLockValidityGroup(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- the codes in the device

Var VarAttrs_SilPasswordStart(Kernel k, Model cm, Var& Obj) {
    rules::SilSequenceValidityGroup(k, Obj);
    Label(Obj, kStartLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingReadWrite(k, cm, Obj);
    codeType(Obj);
    return Obj;
}
Var VarValidity_SilPasswordStart(Kernel k, Model, Var& Obj) {
    rules::SilSequenceValidityGroup(k, Obj);
    return Obj;
}

Var VarAttrs_SilPasswordEnd(Kernel k, Model cm, Var& Obj) {
    rules::SilSequenceValidityGroup(k, Obj);
    Label(Obj, kEndLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingReadWrite(k, cm, Obj);
    codeType(Obj);
    return Obj;
}
Var VarValidity_SilPasswordEnd(Kernel k, Model, Var& Obj) {
    rules::SilSequenceValidityGroup(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- the entry fields

Var VarAttrs_SilPasswordStart_LOCAL(Kernel k, Model cm, Var& Obj) {
    // The start entry field is always valid, while the end entry field below appears only under
    // the SIL confirmation condition.
    Validity(Obj, true);
    Label(Obj, kStartLabel);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    // Its writability follows the start-entry lock rule, whereas the end entry field is read-write
    // whatever the lock state.
    rules::SilStartLocalWriteLockRule(k, cm, Obj);
    codeType(Obj);
    // Editing the field triggers the write_SilPasswordStart action; no other post-edit action is
    // listed for it.
    PostEditActions(Obj, {"write_SilPasswordStart"});
    return Obj;
}
Var VarValidity_SilPasswordStart_LOCAL(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

Var VarAttrs_SilPasswordEnd_LOCAL(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(rules::SilConfirmationCondition));
    Label(Obj, kEndLabel);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    HandlingReadWrite(k, cm, Obj);
    codeType(Obj);
    // The three actions are listed with both reads before the write of the end code.
    PostEditActions(Obj, {"read_SilLock", "read_SilLockStatus", "write_SilPasswordEnd"});
    return Obj;
}
Var VarValidity_SilPasswordEnd_LOCAL(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(rules::SilConfirmationCondition));
    return Obj;
}

}  // namespace items::safety
