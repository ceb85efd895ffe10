// The lock inputs: the software lock code and its host-side backup, the hardware
// write-protection switch, the SIL lock status, the SIL-mode permission and their
// second copies read through the dynamic parameter array, the device's overall
// locking state, and three read-only values of the SIL configuration. All are
// always valid; only the lock code and its backup can be written.
#include "items/safety/safety.h"
#include "rules/safety_rules.h"
#include "rules/sil_tables.h"
#include "rules/unit_tables.h"

namespace items::safety {

using namespace model;

namespace {

// SWLock and SWLock_BACKUP share this label through lockCodeAttrs.
constexpr std::string_view kPinLabel = "|en|INSERT PIN No|de|FREIGABECODE|fr|ENTRÉE CODE DÉBL|it|INSERIMENTO PIN";
// Carried by SilLockStatus and by all three second copies.
constexpr std::string_view kLockStateLabel =
    "|en|SAFETY LOCKSTATE|de|SICH.VERR.STATUS|fr|ETAT VER.SURETE|it|STATO BLOCCO SEC";

// The 14 locking states of the device.
constexpr Entry kLockingStates[] = {
    {0, "|en|HW Locked"},
    {1, "|en|Reserved 1"},
    {2, "|en|SW Locked|de|SW Verriegelt"},
    {3, rules::LockStatusTable[0].description},
    {4, "|en|Service Unlocked"},
    {5, "|en|Production Unlocked"},
    {6, "|en|Reserved 2"},
    {7, "|en|SIL Locked|de|SIL Verriegelt"},
    {8, "|en|Reserved 3"},
    {9, "|en|Reserved 4"},
    {10, "|en|Reserved 5"},
    {11, "|en|Reserved 6"},
    {12, "|en|Upload Active"},
    {13, "|en|Download Active"},
};

// The lock code and its backup differ only in their class.
void lockCodeAttrs(const Kernel& k, const Model& cm, Var& Obj, std::int32_t variableClass) {
    // Both copies are always valid and use plain read-write handling with no write-lock rule. The
    // class passed in, DeviceSpecific or LOCAL, is their only difference.
    Validity(Obj, true);
    Label(Obj, kPinLabel);
    Classes(k, cm, Obj, {variableClass});
    HandlingReadWrite(k, cm, Obj);
    TypeUnsigned(Obj, 2);
    DisplayFormat(Obj, "5u");
    // Before an edit, the actions read_SilLockStatus and read_SwitchStatus run, listed in that
    // order.
    PreEditActions(Obj, {"read_SilLockStatus", "read_SwitchStatus"});
}

// Every always-valid validity procedure in this file uses this helper. It sets the flag and
// returns the variable by value.
Var alwaysValid(Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

}  // namespace

// ---------------------------------------------------------------- software lock code

Var VarAttrs_SWLock(Kernel k, Model cm, Var& Obj) {
    lockCodeAttrs(k, cm, Obj, VariableClass::DeviceSpecific);
    return Obj;
}
Var VarValidity_SWLock(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

Var VarAttrs_SWLock_BACKUP(Kernel k, Model cm, Var& Obj) {
    lockCodeAttrs(k, cm, Obj, VariableClass::LOCAL);
    return Obj;
}
Var VarValidity_SWLock_BACKUP(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

// ---------------------------------------------------------------- hardware switch

Var VarAttrs_SwitchStatus(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|DIP STATUS|de|SCHREIBSCHUTZ HW|fr|PROTECT.ÉCRITURE|it|PROTEZ.DI SCRITT");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    // This is a read-only Off/On value flagged DYNAMIC, and update_SwitchStatus_DIAG runs after
    // each read. SwitchStatus_DIAG uses the same Off/On table, so both keep one type.
    TypeEnum(Obj, 1, 1, rules::OffOnTable);
    PostReadActions(Obj, {"update_SwitchStatus_DIAG"});
    return Obj;
}
Var VarValidity_SwitchStatus(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

Var VarAttrs_SwitchStatus_DIAG(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    // The second copy carries the shared lock-state label instead of the switch label and drops
    // DYNAMIC, but keeps the Off/On type of SwitchStatus.
    Label(Obj, kLockStateLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingRead(k, cm, Obj);
    TypeEnum(Obj, 1, 1, rules::OffOnTable);
    return Obj;
}
Var VarValidity_SwitchStatus_DIAG(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

// ---------------------------------------------------------------- SIL lock status

Var VarAttrs_SilLockStatus(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, kLockStateLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    // Size, highest value and entries come from the SIL tables in the rules layer.
    // SilLockStatus_DIAG passes the identical three arguments, and entry 3 of kLockingStates
    // borrows the first description of this table, so a change to LockStatusTable reaches all
    // three.
    TypeEnum(Obj, rules::kSilTableSize, rules::kSilTableMaxEnum, rules::LockStatusTable);
    // After each read, update_SilLockStatus_DIAG runs.
    PostReadActions(Obj, {"update_SilLockStatus_DIAG"});
    return Obj;
}
Var VarValidity_SilLockStatus(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

Var VarAttrs_SilLockStatus_DIAG(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, kLockStateLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingRead(k, cm, Obj);
    TypeEnum(Obj, rules::kSilTableSize, rules::kSilTableMaxEnum, rules::LockStatusTable);
    return Obj;
}
Var VarValidity_SilLockStatus_DIAG(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

// ---------------------------------------------------------------- SIL mode permission

Var VarAttrs_SilModeAllowed(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    // This is one byte with No/Yes entries. Its second copy, SilModeAllowed_DIAG, keeps the same
    // table, and update_SilModeAllowed_DIAG runs after each read.
    TypeEnum(Obj, 1, 1, rules::NoYesTable);
    PostReadActions(Obj, {"update_SilModeAllowed_DIAG"});
    return Obj;
}
Var VarValidity_SilModeAllowed(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

Var VarAttrs_SilModeAllowed_DIAG(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, kLockStateLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingRead(k, cm, Obj);
    TypeEnum(Obj, 1, 1, rules::NoYesTable);
    return Obj;
}
Var VarValidity_SilModeAllowed_DIAG(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

// ---------------------------------------------------------------- locking state

Var VarAttrs_StatusLocking(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|STATUS LOCKING|de|VERR.STATUS|fr|STATUS LOCKING|it|STATUS LOCKING");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    // This is one byte with highest value 13, matching the last of the 14 kLockingStates entries
    // numbered 0 to 13, so adding a state means raising 13 as well. After each read,
    // update_SwitchStatus_DIAG runs, the same action SwitchStatus uses.
    TypeEnum(Obj, 1, 13, kLockingStates);
    PostReadActions(Obj, {"update_SwitchStatus_DIAG"});
    return Obj;
}
Var VarValidity_StatusLocking(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

// ---------------------------------------------------------------- read-only device values

Var VarAttrs_SwitchStatus2(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|DAMP SWITCH|de|DÄMPFNG SCHALTER|fr|DAMP SWITCH|it|DAMP SWITCH");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    // This is a one-byte number limited to 0..1, shown as digits rather than as an Off/On
    // enumeration like SwitchStatus.
    TypeUnsigned(Obj, 1);
    DisplayFormat(Obj, "3u");
    MinValue(Obj, lim(0));
    MaxValue(Obj, lim(1));
    return Obj;
}
Var VarValidity_SwitchStatus2(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

Var VarAttrs_SilConfigSegCrc(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|-|de|-|fr|-|it|-");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingRead(k, cm, Obj);
    // This is two bytes with limits 0..65535, covering the whole range. It is read-only and,
    // unlike the lock status readings, not flagged DYNAMIC.
    TypeUnsigned(Obj, 2);
    DisplayFormat(Obj, "5u");
    MinValue(Obj, lim(0));
    MaxValue(Obj, lim(65535));
    return Obj;
}
Var VarValidity_SilConfigSegCrc(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

Var VarAttrs_SilDigitsTestString(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|DIGITS SET|de|ZEICHENFOLGE|fr|SERIE NUMERIQUE|it|IMP. DIGITS");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingRead(k, cm, Obj);
    // The value is sixteen read-only ASCII characters, the same text type as the alarm tables.
    TypeText(Obj, TypeCode::ASCII, 16);
    return Obj;
}
Var VarValidity_SilDigitsTestString(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

}  // namespace items::safety
